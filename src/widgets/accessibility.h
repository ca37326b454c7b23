#pragma once
// What a screen reader announces for a control, and the order in which Tab
// reaches the controls.

#include <QList>
#include <QString>

class QWidget;

namespace quadrivo {

// What a screen reader announces for a control: its name, in German and in
// the terms of the window's own texts (what the box is for, what the picture
// shows), and where it helps a description. Every edit, button, track bar,
// table and picture gets a name beside its creation. A button's name is its
// caption without the access-key "&" (Qt keeps it in step with the caption),
// so a button whose caption says it all needs no call; one that needs a
// description passes CaptionAsName.
inline constexpr const char *CaptionAsName = nullptr;
// The description of the buttons that hide or close their window.
inline constexpr const char *ClosesTheWindow = "Schließt das Fenster";
void setAccessible(QWidget *control, const QString &name, const QString &description = QString());
void setAccessible(QWidget *control, const char *name, const char *description = nullptr);

// Chains the tab order through the widgets in the order given.
void setTabChain(const QList<QWidget *> &chain);

} // namespace quadrivo
