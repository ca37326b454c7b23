#pragma once
// Small builders for the controls of a window: each control gets its
// designer name as objectName, its place in pixels and its font.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QFrame;
class QPushButton;
class QWidget;

namespace quadrivo {

// A label sized to its text, with its top-left corner at pos.
QLabel *makeLabel(QWidget *parent, const QString &name, QPoint pos, const QString &text,
                  const QFont *font = nullptr);
// A static text: a fixed box with its caption at the top left. Line breaks
// in the caption (LF or CR LF) start new lines. With a background colour the
// box is opaque.
QLabel *makeStaticText(QWidget *parent, const QString &name, const QRect &geometry,
                       const QString &text, const QFont *font = nullptr,
                       const QColor &background = QColor());

// The line «Tipp: …» of a window that names the typical mistake behind a
// wrong answer (hints/): objectName "Tipp", word-wrapped in its place, its
// texts announced to a screen reader like the verdicts.
QLabel *makeHintLine(QWidget *parent, const QRect &geometry, const QFont *font = nullptr);
// Where that line stands in a window with the small plot at its top left
// (8, 0, 353 × 321) and a panel of boxes along its bottom: under the plot,
// over the panel, as wide as the window, its text at its foot, next to the
// boxes it speaks of. `area` is the surface's size, `view` what is seen of
// it at once (smaller on a scrolling surface): the line is no wider than
// the view unless its text needs the whole width to be seen whole. The
// window places it anew when it is resized and when its text changes.
void PlaceHintUnderPlot(QLabel *hint, QSize area, QSize view, int panelHeight);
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

// A panel: raised bevel or no frame.
QFrame *makePanel(QWidget *parent, const QString &name, const QRect &geometry, bool bevel);
// Fills a panel with the colour of the buttons, so that it stands out from a
// white window and covers what lies under it.
void fillWithFaceColour(QFrame *panel);

} // namespace quadrivo
