#pragma once
// Small builders for the controls of a window: each control gets its
// designer name as objectName, its place in pixels and its font.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QList>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QFrame;
class QPushButton;
class QWidget;

namespace quadrivo {

// A font by face, pixel height and weight. The faces are those of the
// designs ("MS Sans Serif", "System", "Arial", "Courier New", "Arial
// Narrow"); InstallFontSubstitutes() maps them to fonts present here.
QFont uiFont(const QString &family, int pixelSize, bool bold = false);

// Maps the design faces to metric-compatible fonts of the system.
void InstallFontSubstitutes();

// A label sized to its text, with its top-left corner at pos.
QLabel *makeLabel(QWidget *parent, const QString &name, QPoint pos, const QString &text,
                  const QFont *font = nullptr);
// A static text: a fixed box with its caption at the top left. Line breaks
// in the caption (LF or CR LF) start new lines. With a background colour the
// box is opaque.
QLabel *makeStaticText(QWidget *parent, const QString &name, const QRect &geometry,
                       const QString &text, const QFont *font = nullptr,
                       const QColor &background = QColor());
// An edit box. It holds at most MaxBoxLength characters (a longer paste is
// cut there), forgets its undo history when the learner leaves it, and
// keeps the undo steps of at most its last 50 key presses.
constexpr int MaxBoxLength = 255;
QLineEdit *makeEdit(QWidget *parent, const QString &name, const QRect &geometry,
                    const QFont *font = nullptr);
QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &geometry,
                        const QString &caption, const QFont *font = nullptr);

// The standard kinds of bitmap button: a standard glyph, and the kind's own
// caption unless a caption is given. The glyph comes from the icon theme,
// whose first reading takes several milliseconds, so a button gets it when
// its window is first shown, never while the windows are built.
enum class ButtonKind { Cancel, Close, Help, Ignore };
QPushButton *makeKindButton(QWidget *parent, const QString &name, const QRect &geometry,
                            ButtonKind kind, const QString &caption = QString(),
                            const QFont *font = nullptr);

// The one-time work that the first window with text in a design face would
// do while it is created: loading each design face in both weights. One
// step per face, a few milliseconds each; the program runs them one per idle
// turn after its first paint, before it creates the windows.
std::vector<std::function<void()>> PreloadSteps();

// A panel: raised bevel or no frame.
QFrame *makePanel(QWidget *parent, const QString &name, const QRect &geometry, bool bevel);
// Fills a panel with the colour of the buttons, so that it stands out from a
// white window and covers what lies under it.
void fillWithFaceColour(QFrame *panel);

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

// Texts between the task models (UTF-8) and the controls.
inline QString qtext(const std::string &text) { return QString::fromStdString(text); }
inline QString qtext(const char *utf8) { return QString::fromUtf8(utf8); }
std::string textOf(const QLineEdit *edit);

// Empties an edit box and forgets its undo history, so that a long text
// once pasted into it is not kept for undo. Like every change of the text
// from code, it raises the box's change event only when the text changes.
void emptyEdit(QLineEdit *edit);

// Turns the text "0,5" of a box into the fraction sign "½"; other texts
// stay. Boxes that take a half call it from their change event.
void OneHalfAsSign(QLineEdit *edit);

// Sets the text of a label and sizes the label to it.
void setLabelText(QLabel *label, const QString &text);

// A hidden window keeps no picture of itself: when the window is hidden its
// backing store (the window's size in pixels, 8 MB for a maximized one on
// a 1920 x 1080 screen) shrinks to one pixel, and the next paint after the
// window is shown again makes it whole and paints everything.
void ReleaseBackingStoreWhenHidden(QWidget *window);

// Shows a window modeless: visible, raised and activated; the main window
// stays usable.
void showModeless(QWidget *window);
// Shows a window modal: the rest of the application takes no input until
// the window is hidden. Returns at once (no nested event loop), so the
// caller's handler ends while the window is open.
void showModal(QWidget *window);

} // namespace quadrivo
