# The Debian package, built by CPack from the install rules:
#   cpack -G DEB --config <build>/CPackConfig.cmake
# scripts/package-deb.sh builds it and checks it.

set(QUADRIVO_DEB_REVISION 1)
set(QUADRIVO_DEB_VERSION ${PROJECT_VERSION}-${QUADRIVO_DEB_REVISION})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrivo)
set(CPACK_PACKAGE_VENDOR "The Quadrivo developers")
set(CPACK_PACKAGE_CONTACT "Quadrivo developers <quadrivo@users.noreply.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maths trainer for school grades 8 to 10")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Quadrivo poses random maths tasks for grades 8 to 10, mostly as graphs on\n"
  "a coordinate grid: parabolas, straight lines, intersections, inequalities,\n"
  "value tables, quadratic equations, the vertex form and right-angled\n"
  "triangles. It checks the typed answers or shows the solution.\n"
  "\n"
  "The user interface is in German. For a classroom projector every window\n"
  "can be shown at a whole multiple of its size.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUADRIVO_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps, which reads the program, its
# start-up's library and its modules (in /usr/lib/<multiarch>/quadrivo: the
# program after its first paint, GiNaC's algebra of the hints); the platform plugins, the SQLite driver of the
# learner's record, the PostgreSQL driver and client library (libpq, which
# the program loads itself when a school server is configured) and Qt's
# German translation (Qt's own dialogs in German) are loaded at run time,
# where it cannot see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, libqt6sql6-psql, libpq5, qt6-translations-l10n")
# The fonts the windows were laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

# The copyright file and the Debian changelog go to /usr/share/doc/quadrivo.
execute_process(COMMAND date -u -R -d "${QUADRIVO_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE QUADRIVO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(QUADRIVO_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.Debian)
configure_file(packaging/changelog.Debian.in ${QUADRIVO_CHANGELOG} @ONLY)
add_custom_command(OUTPUT ${QUADRIVO_CHANGELOG}.gz
  COMMAND gzip -9nkf ${QUADRIVO_CHANGELOG}
  DEPENDS ${QUADRIVO_CHANGELOG}
  VERBATIM)
add_custom_target(quadrivo_changelog ALL DEPENDS ${QUADRIVO_CHANGELOG}.gz)
install(FILES packaging/copyright ${QUADRIVO_CHANGELOG}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
