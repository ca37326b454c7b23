#pragma once
// Who the program is to the desktop: its name, version, reverse-domain id
// (the name of its desktop entry, AppStream metadata and icon) and window
// icon. The version and the id come from CMakeLists.txt.

#include <functional>
#include <vector>

namespace quadrivo {

const char *AppVersion();
const char *AppId();

// Sets the application's name, version and desktop file name; needs the
// application object.
void SetApplicationInfo();
// Sets the application's window icon from every size compiled in.
void SetApplicationIcon();
// The same in steps for the idle turns after the first paint: reading each
// size is a step, and handing the icon to the windows the last one (each
// a few milliseconds; all at once they kept input waiting too long).
std::vector<std::function<void()>> ApplicationIconSteps();

} // namespace quadrivo
