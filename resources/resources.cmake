# The icon, the desktop entry, the AppStream metadata and the manual page:
# built into the build folder and installed to their freedesktop places.

# Every PNG size of the icon is rendered from the one SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(QUADRIVO_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/resources/${QUADRIVO_APP_ID}.svg)
set(QUADRIVO_ICON_SIZES 16 32 48 64 128 256)
set(QUADRIVO_ICON_PNGS)
foreach(size IN LISTS QUADRIVO_ICON_SIZES)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/apps)
  set(png ${dir}/${QUADRIVO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${QUADRIVO_ICON_SVG}
    DEPENDS ${QUADRIVO_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND QUADRIVO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QUADRIVO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_custom_target(quadrivo_icon_pngs ALL DEPENDS ${QUADRIVO_ICON_PNGS})

# The window icon comes from the same PNGs up to 128 pixels, compiled into
# the program as :/icons/NxN/apps/<id>.png. Every window sends its icon to
# the display in each of its sizes; the 256-pixel one alone would be three
# quarters of those bytes, and a task bar that wants it that large finds it
# in the theme through the desktop id.
set(QUADRIVO_WINDOW_ICON_PNGS ${QUADRIVO_ICON_PNGS})
list(FILTER QUADRIVO_WINDOW_ICON_PNGS EXCLUDE REGEX "/256x256/")
qt_add_resources(quadrivo_shell quadrivo_icons
  PREFIX /icons
  BASE ${CMAKE_CURRENT_BINARY_DIR}/icons
  FILES ${QUADRIVO_WINDOW_ICON_PNGS})

install(FILES resources/${QUADRIVO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The release entry of the metadata carries the project's version and date.
configure_file(resources/${QUADRIVO_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${QUADRIVO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUADRIVO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, gzipped without a time stamp as Debian wants it.
configure_file(resources/quadrivo.1.in ${CMAKE_CURRENT_BINARY_DIR}/man/quadrivo.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/man/quadrivo.1.gz
  COMMAND gzip -9nkf ${CMAKE_CURRENT_BINARY_DIR}/man/quadrivo.1
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/man/quadrivo.1
  VERBATIM)
add_custom_target(quadrivo_manpage ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/man/quadrivo.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/quadrivo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
