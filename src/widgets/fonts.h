#pragma once
// The fonts of the designs and the fonts of this system that stand in for
// them.

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

namespace quadrivo {

// A font by face, pixel height and weight. The faces are those of the
// designs ("MS Sans Serif", "System", "Arial", "Courier New", "Arial
// Narrow"); InstallFontSubstitutes() maps them to fonts present here.
QFont uiFont(const QString &family, int pixelSize, bool bold = false);

// Maps the design faces to metric-compatible fonts of the system.
void InstallFontSubstitutes();

// The one-time work that the first window with text in a design face would
// do while it is created: loading each design face in both weights. One
// step per face, a few milliseconds each; the program runs them one per idle
// turn after its first paint, before it creates the windows.
std::vector<std::function<void()>> PreloadSteps();

} // namespace quadrivo
