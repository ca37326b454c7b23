#pragma once
// What a screen reader announces for a control, and the order in which Tab
// reaches the controls.

#include <QList>
#include <QString>

class QLabel;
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

// The roles a screen reader needs that Qt does not give by itself,
// installed once the application exists and before the first window is
// made:
// - every window reaches a screen reader as a window: a top-level QWidget
//   that is no dialog and no main window would be a "filler" without a
//   role of its own, so a screen reader would not announce it when it
//   opens; it is named by its title, as Qt names windows;
// - a label marked with AnnounceTexts is a notification (see there), whose
//   showing without a text is not passed on.
void InstallAccessibleRoles();

// A label whose texts are verdicts or hints: each new text is announced
// by a screen reader as it appears, while the focus stays where it is (in
// the answer box). Over AT-SPI that is a notification whose "showing"
// state is set: the one event Orca speaks without a focus change (a
// changed name or text of a label it leaves unsaid); one set while the
// label is hidden is told when the label shows; an empty one is not
// shown to the screen reader when its window opens. Mark a label when it
// is made; setLabelText and setStaticText then
// announce its texts.
void AnnounceTexts(QLabel *label);
// Announces the label's text now, if it is marked, shown and not empty.
void Announce(QLabel *label);

// Chains the tab order through the widgets in the order given.
void setTabChain(const QList<QWidget *> &chain);

} // namespace quadrivo
