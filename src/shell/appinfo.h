#pragma once
// Who the program is to the desktop: its name, version, reverse-domain id
// (the name of its desktop entry, AppStream metadata and icon) and window
// icon. The version and the id come from CMakeLists.txt.

namespace quadrivo {

const char *AppVersion();
const char *AppId();

// Sets the application's name, version, desktop file name and window icon;
// needs the application object.
void SetApplicationInfo();

} // namespace quadrivo
