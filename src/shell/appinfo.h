#pragma once
// Who the program is to the desktop: its name, version, reverse-domain id
// (the name of its desktop entry, AppStream metadata and icon) and window
// icon. The version and the id come from CMakeLists.txt.

namespace quadrivo {

const char *AppVersion();
const char *AppId();

// Sets the application's name, version and desktop file name; needs the
// application object.
void SetApplicationInfo();
// Sets the application's window icon from every size compiled in. Reading
// the sizes takes a few milliseconds, so the program does it after its
// first paint.
void SetApplicationIcon();

} // namespace quadrivo
