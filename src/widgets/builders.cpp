#include "widgets/builders.h"

#include "widgets/accessibility.h"

#include "widgets/texts.h"
#include "widgets/windowsetup.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <iterator>

namespace quadrivo {

QLabel *makeLabel(QWidget *parent, const QString &name, QPoint pos, const QString &text,
                  const QFont *font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (font)
        label->setFont(*font);
    label->move(pos);
    setLabelText(label, text);
    return label;
}

QFrame *makePanel(QWidget *parent, const QString &name, const QRect &geometry, bool bevel)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(bevel ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    panel->setGeometry(geometry);
    return panel;
}

void fillWithFaceColour(QFrame *panel)
{
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    panel->setPalette(pal);
    panel->setAutoFillBackground(true);
}

QLabel *makeHintLine(QWidget *parent, const QRect &geometry, const QFont *font)
{
    QLabel *hint = makeStaticText(parent, QStringLiteral("Tipp"), geometry, QString(), font);
    hint->setWordWrap(true);
    // Its name is its text, which a screen reader reads when it appears.
    setAccessible(hint, QString(), QStringLiteral("Was hinter einer falschen Antwort stecken kann"));
    AnnounceTexts(hint);
    return hint;
}

void PlaceHintUnderPlot(QLabel *hint, QSize area, QSize view, int panelHeight)
{
    constexpr int Left = 8, Top = 326, Gap = 4;
    const int whole = std::max(area.width(), 728) - 2 * Left;
    const QRect room(Left, Top, std::max(200, std::min(whole, view.width() - 2 * Left)),
                     std::max(40, area.height() - panelHeight - Gap - Top));
    hint->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    hint->setGeometry(hint->heightForWidth(room.width()) <= room.height() ? room
                                                                          : QRect(room.topLeft(), QSize(whole, room.height())));
}

QLabel *makeStaticText(QWidget *parent, const QString &name, const QRect &geometry,
                       const QString &text, const QFont *font, const QColor &background)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    if (font)
        label->setFont(*font);
    if (background.isValid()) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, background);
        label->setPalette(pal);
        label->setAutoFillBackground(true);
    }
    return label;
}

namespace {

// A box keeps every typed or pasted character as an undo step for as long
// as it lives; a learner who pastes long texts again and again would fill
// the memory. So a box forgets its undo history when the learner leaves it
// (opening its context menu is no leaving), and keeps at most the steps of
// its last UndoKeys key presses while the learner stays in it. Its text,
// cursor and selection stay, and no change event is raised.
class BoundedUndo : public QObject {
public:
    using QObject::QObject;

    static constexpr int UndoKeys = 50;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *edit = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            forget(edit);
        } else if (event->type() == QEvent::KeyPress && ++keys_ > UndoKeys) {
            forget(edit);
        }
        return false;
    }

private:
    void forget(QLineEdit *edit)
    {
        keys_ = 0;
        if (!edit->isUndoAvailable() && !edit->isRedoAvailable())
            return;
        const int cursor = edit->cursorPosition();
        const int start = edit->selectionStart();
        const int length = edit->selectionLength();
        edit->setText(edit->text());
        if (start >= 0)
            edit->setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
        else
            edit->setCursorPosition(cursor);
    }

    int keys_ = 0;
};

} // namespace

QLineEdit *makeEdit(QWidget *parent, const QString &name, const QRect &geometry, const QFont *font)
{
    auto *edit = new QLineEdit(parent);
    edit->setMaxLength(MaxBoxLength);
    edit->installEventFilter(new BoundedUndo(edit));
    edit->setObjectName(name);
    if (font)
        edit->setFont(*font);
    edit->setGeometry(geometry);
    return edit;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &geometry,
                        const QString &caption, const QFont *font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (font)
        button->setFont(*font);
    button->setGeometry(geometry);
    return button;
}

namespace {

// A kind of button: its own caption and its glyph.
struct Kind {
    const char *caption;
    QStyle::StandardPixmap glyph;
};

Kind kindOf(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Cancel:
        return {"Cancel", QStyle::SP_DialogCancelButton};
    case ButtonKind::Close:
        return {"&Close", QStyle::SP_DialogCloseButton};
    case ButtonKind::Help:
        return {"&Help", QStyle::SP_DialogHelpButton};
    case ButtonKind::Ignore:
        return {"&Ignore", QStyle::SP_DialogDiscardButton};
    }
    return {"", QStyle::SP_DialogCancelButton};
}

constexpr ButtonKind AllKinds[] = {ButtonKind::Cancel, ButtonKind::Close, ButtonKind::Help, ButtonKind::Ignore};

// The glyph of each kind, made once and shared by every button of the kind:
// the style makes a new icon at every call and decodes its pictures anew,
// which took most of the time of making a window with such a button. Freed
// with the application object.
QIcon *glyphs = nullptr;

QIcon kindGlyph(ButtonKind kind)
{
    if (!glyphs) {
        glyphs = new QIcon[std::size(AllKinds)];
        qAddPostRoutine([] {
            delete[] glyphs;
            glyphs = nullptr;
        });
    }
    QIcon &glyph = glyphs[int(kind)];
    if (glyph.isNull())
        glyph = QApplication::style()->standardIcon(kindOf(kind).glyph);
    return glyph;
}

} // namespace

QPushButton *makeKindButton(QWidget *parent, const QString &name, const QRect &geometry,
                            ButtonKind kind, const QString &caption, const QFont *font)
{
    const Kind k = kindOf(kind);
    auto *button = makeButton(parent, name, geometry, caption.isNull() ? QString::fromLatin1(k.caption) : caption,
                              font);
    // When its window is first shown, hidden controls included. (Not at the
    // button's polish: Qt polishes a new window's controls in the next turn
    // of the event loop.)
    atFirstEvent(button->window(), QEvent::Show, button, [button, kind] { button->setIcon(kindGlyph(kind)); });
    return button;
}

} // namespace quadrivo
