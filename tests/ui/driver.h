#pragma once
// Drives the real program as a learner would: chooses menu entries, types
// with key presses, pastes, clicks, and reads texts and picture pixels.
// Controls are found by their objectName in the current window, which is
// the window the last menu entry showed.

#include "core/random.h"
#include "qstringprint.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "shell/windowtable.h"
#include "widgets/imageview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>


namespace quadrivo::testing {

// One row of a window's layout table: a control, its place and size in its
// parent, its caption or text (nullptr: not checked), its font's pixel size
// (0: not checked), family (nullptr: not checked) and weight (unset: not
// checked), and the objectName of its parent (nullptr: not checked).
struct LayoutRow {
    const char *name;
    QRect geometry;
    const char *caption;
    int fontPixels = 0;
    const char *fontFamily = nullptr;
    std::optional<bool> bold = std::nullopt;
    const char *parent = nullptr;
};

class Driver {
public:
    // A program with every window created, its tasks timed by a clock that
    // stands still.
    Driver() : shell_(std::make_unique<Shell>(stillClock_)) {}
    // The same, its tasks timed by `clock`, which must outlive the driver.
    explicit Driver(const TaskClock &clock) : shell_(std::make_unique<Shell>(clock)) {}

    Shell &shell() const { return *shell_; }
    QWidget *window() const { return window_; }

    // Chooses a menu entry by its item name and makes the window it shows
    // the current one (active, so that focus moves count).
    QWidget *open(const char *item)
    {
        QAction *action = shell_->Main->item(QString::fromLatin1(item));
        EXPECT_NE(action, nullptr) << "no menu entry " << item;
        if (!action)
            return nullptr;
        if (!shell_->Main->isVisible())
            shell_->Main->show();
        action->trigger();
        window_ = shell_->window(QString::fromLatin1(windowOf(item)));
        EXPECT_NE(window_, nullptr) << item;
        rememberDesignTexts();
        if (window_ && window_->isVisible() && !window_->isActiveWindow()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(window_, 2000)) << item;
        }
        return window_;
    }

    // Makes a window the current one without showing it.
    QWidget *use(const char *name)
    {
        window_ = shell_->window(QString::fromLatin1(name));
        EXPECT_NE(window_, nullptr) << name;
        rememberDesignTexts();
        return window_;
    }

    template <class T = QWidget> T *control(const char *name) const
    {
        T *c = window_ ? window_->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        if (!c)
            ADD_FAILURE() << "no control " << name;
        return c;
    }

    // Replaces the text of an edit box by key presses: select all, then the
    // characters one by one (an empty text deletes). The focus stays where
    // it is, so no box is left.
    void type(const char *edit, const QString &text)
    {
        QLineEdit *e = control<QLineEdit>(edit);
        if (!e)
            return;
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(e, Qt::Key_Delete);
            return;
        }
        for (const char32_t c : text.toUcs4())
            keyChar(e, c);
        expectMessagesShownWhole();
    }
    void type(const char *edit, const char *utf8) { type(edit, QString::fromUtf8(utf8)); }

    // Appends by key presses at the cursor.
    void append(const char *edit, const QString &text)
    {
        if (QLineEdit *e = control<QLineEdit>(edit)) {
            QTest::keyClick(e, Qt::Key_End);
            for (const char32_t c : text.toUcs4())
                keyChar(e, c);
        }
        expectMessagesShownWhole();
    }

    // Replaces the text of an edit box by pasting from the clipboard.
    void paste(const char *edit, const QString &text)
    {
        QLineEdit *e = control<QLineEdit>(edit);
        if (!e)
            return;
        QApplication::clipboard()->setText(text);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        expectMessagesShownWhole();
    }

    void key(const char *name, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QWidget *c = control(name))
            QTest::keyClick(c, k, modifiers);
        expectMessagesShownWhole();
    }

    // Moves the focus into a control, as a click into it would.
    void focus(const char *name)
    {
        if (QWidget *c = control(name))
            c->setFocus(Qt::MouseFocusReason);
    }

    void click(const char *button)
    {
        QAbstractButton *b = control<QAbstractButton>(button);
        if (!b)
            return;
        EXPECT_TRUE(b->isVisible()) << button << " is not visible";
        QTest::mouseClick(b, Qt::LeftButton);
        expectMessagesShownWhole();
    }

    // Presses and releases a mouse button at a pixel of an image control.
    // The pixel (0, 0) cannot be clicked: QTest takes it for the centre.
    void clickAt(const char *image, QPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        if (ImageView *view = control<ImageView>(image))
            QTest::mouseClick(view, button, Qt::NoModifier, pixel);
        expectMessagesShownWhole();
    }

    // The message box that a handler opened and that waits for an answer;
    // nullptr when none is open.
    static QMessageBox *messageBox()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                return box;
        return nullptr;
    }

    // Answers the open message box with one of its buttons.
    void answer(QMessageBox::StandardButton button)
    {
        QMessageBox *box = messageBox();
        QAbstractButton *b = box ? box->button(button) : nullptr;
        if (!b || !b->isVisible()) {
            ADD_FAILURE() << "no message box with the button " << button;
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        expectMessagesShownWhole();
    }

    // Closes the open message box as its close box does, choosing no button.
    void dismiss()
    {
        if (QMessageBox *box = messageBox())
            box->close();
        else
            ADD_FAILURE() << "no message box";
        expectMessagesShownWhole();
    }

    // Presses Alt + key in the current window, as the access key of a
    // caption ("&Neu": Alt+N). A button pressed so shows itself down for a
    // moment and is clicked when it comes up again; this waits for that.
    void accessKey(Qt::Key k)
    {
        if (!window_)
            return;
        QWidget *target = window_->focusWidget() ? window_->focusWidget() : window_;
        QTest::keyClick(target, k, Qt::AltModifier);
        const auto buttons = window_->findChildren<QAbstractButton *>();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return std::none_of(buttons.begin(), buttons.end(),
                                    [](QAbstractButton *b) { return b->isDown(); });
            },
            2000))
            << "a button stays down";
        expectMessagesShownWhole();
    }

    // Clicks a button while the shell's draws give exactly these values;
    // every draw must be taken, in its range.
    void clickWithDraws(const char *button, std::vector<int> draws)
    {
        ScriptedDraws script(shell_->draws(), std::move(draws));
        click(button);
        EXPECT_EQ(script.remaining(), 0u) << button;
        EXPECT_FALSE(script.faulted()) << button;
    }

    // The text of a label, edit box or button.
    QString text(const char *name) const
    {
        QWidget *c = control(name);
        if (auto *l = qobject_cast<QLabel *>(c))
            return l->text();
        if (auto *e = qobject_cast<QLineEdit *>(c))
            return e->text();
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            return b->text();
        return QString();
    }

    // Checks a control's place and, unless caption is null, its caption or
    // text. A geometry of width 0 stands for a label sized to its text: only
    // its top-left corner counts.
    void expectPlace(const char *name, const QRect &geometry, const char *caption) const
    {
        QWidget *c = control(name);
        if (!c)
            return;
        if (geometry.width() > 0) {
            EXPECT_EQ(c->geometry(), geometry) << name;
        } else {
            EXPECT_EQ(c->pos(), geometry.topLeft()) << name;
        }
        if (caption) {
            EXPECT_EQ(text(name), QString::fromUtf8(caption)) << name;
        }
    }

    // Checks each row of a layout table against the current window.
    void expectLayout(std::span<const LayoutRow> rows) const
    {
        for (const LayoutRow &row : rows) {
            expectPlace(row.name, row.geometry, row.caption);
            QWidget *c = control(row.name);
            if (!c)
                continue;
            if (row.fontPixels) {
                EXPECT_EQ(c->font().pixelSize(), row.fontPixels) << row.name;
            }
            if (row.fontFamily) {
                EXPECT_EQ(c->font().family(), QString::fromUtf8(row.fontFamily)) << row.name;
            }
            if (row.bold) {
                EXPECT_EQ(c->font().bold(), *row.bold) << row.name;
            }
            if (row.parent) {
                EXPECT_EQ(c->parentWidget()->objectName(), QString::fromUtf8(row.parent)) << row.name;
            }
        }
    }

    // The controls the Tab key visits from `first` on, by name: those that
    // take the focus (with shownOnly, only those shown in their window), up
    // to count of them, or once round the chain when count is 0.
    QString tabOrder(const char *first, int count = 0, bool shownOnly = false) const
    {
        QWidget *start = control(first);
        QStringList order;
        QWidget *next = start;
        for (int steps = 0; next && steps < 1000; ++steps) {
            if ((next->focusPolicy() & Qt::TabFocus) && (!shownOnly || next->isVisibleTo(window_)))
                order << next->objectName();
            if (count > 0 && order.size() == count)
                break;
            next = next->nextInFocusChain();
            if (count == 0 && next == start)
                break;
        }
        return order.join(QLatin1Char(' '));
    }

    // The text of a cell of a text table ("" for an empty cell).
    QString cell(const char *table, int row, int column) const
    {
        auto *t = control<QTableView>(table);
        return t && t->model() ? t->model()->index(row, column).data().toString() : QString();
    }

    bool visible(const char *name) const
    {
        QWidget *c = control(name);
        return c && c->isVisible();
    }

    // The bitmap of an image control (null before its first drawing).
    QImage picture(const char *image = "Image1") const
    {
        auto *view = control<ImageView>(image);
        return view ? view->picture() : QImage();
    }

    QRgb pixel(int x, int y, const char *image = "Image1") const
    {
        return picture(image).pixel(x, y) | 0xff000000u;
    }

    // Whether each step checks the messages (expectMessagesShownWhole); on
    // unless turned off.
    void setCheckMessages(bool check) { checkMessages_ = check; }

    // A message is a label whose text differs from the one it had when the
    // driver first met its window. No character of a shown message runs
    // under or over a shown control beside it (a button, box, track bar,
    // table or picture with the same parent) so far that the control covers
    // the middle of its ink. A formula line that leaves gaps of blanks for
    // the boxes set into it is no message. Each step of a window test
    // checks this.
    void expectMessagesShownWhole() const
    {
        if (!checkMessages_ || !window_ || !window_->isVisible())
            return;
        for (QLabel *label : window_->findChildren<QLabel *>()) {
            const auto design = designTexts_.find(label);
            if (!label->isVisible() || label->text().isEmpty()
                || (design != designTexts_.end() && design->second == label->text())
                || label->text().contains(QLatin1String("  ")))
                continue;
            QList<QWidget *> controls;
            for (QObject *o : label->parentWidget()->children()) {
                auto *c = qobject_cast<QWidget *>(o);
                if (c && c != label && !c->isWindow() && c->isVisible()
                    && (qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c)
                        || qobject_cast<QAbstractSlider *>(c) || qobject_cast<QAbstractItemView *>(c)
                        || qobject_cast<ImageView *>(c)))
                    controls << c;
            }
            for (const QRect &ink : glyphs(label))
                for (QWidget *c : controls)
                    if (c->geometry().contains(ink.center())) {
                        ADD_FAILURE() << "the message \"" << label->text().toStdString() << "\" of "
                                      << label->objectName().toStdString() << " runs under "
                                      << c->objectName().toStdString();
                        return;
                    }
        }
    }

private:
    // The ink of each character of a label that is not blank, as the label
    // lays it out, in its parent's coordinates.
    static QList<QRect> glyphs(const QLabel *label)
    {
        QList<QRect> result;
        const QRect area = label->contentsRect();
        const QFontMetrics metrics(label->font());
        int lineTop = 0;
        for (const QString &paragraph : label->text().split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, label->font());
            QTextOption option;
            option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(area.width());
                line.setPosition(QPointF(0, lineTop));
                lineTop += metrics.lineSpacing();
            }
            layout.endLayout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                for (int k = line.textStart(); k < line.textStart() + line.textLength(); ++k) {
                    if (paragraph.at(k).isSpace())
                        continue;
                    const int x = qRound(line.cursorToX(k));
                    const int baseline = qRound(line.y() + line.ascent());
                    result << metrics.boundingRect(paragraph.at(k)).translated(x, baseline);
                }
            }
        }
        // Vertically the block stands where the label's alignment puts it.
        int top = area.top();
        if (label->alignment() & Qt::AlignVCenter)
            top += (area.height() - lineTop) / 2;
        else if (label->alignment() & Qt::AlignBottom)
            top += area.height() - lineTop;
        for (QRect &r : result)
            r = r.translated(area.left(), top).intersected(label->rect()).translated(label->pos());
        result.removeIf([](const QRect &r) { return r.isEmpty(); });
        return result;
    }

    void rememberDesignTexts()
    {
        if (!window_)
            return;
        for (QLabel *label : window_->findChildren<QLabel *>())
            designTexts_.try_emplace(label, label->text());
    }

    // The window whose row lists the menu item.
    static const char *windowOf(const char *item)
    {
        if (qstrcmp(item, "ExtrasLernstand") == 0)
            return "Lernstand";
        if (qstrcmp(item, "ExtrasArbeitsblatt") == 0)
            return "Arbeitsblatt";
        if (qstrcmp(item, "ExtrasKlassenuebersicht") == 0)
            return "Klassenuebersicht";
        if (qstrcmp(item, "ExtrasWasUeben") == 0)
            return "WasUeben";
        for (const WindowRow &row : WindowTable())
            for (const MenuEntry &entry : row.entries)
                if (qstrcmp(entry.item, item) == 0)
                    return row.name;
        ADD_FAILURE() << "menu entry " << item << " opens no window";
        return "";
    }

    static void keyChar(QWidget *w, char32_t c)
    {
        const QString text = QString::fromUcs4(&c, 1);
        // Printable ASCII as its key; DEL, control characters and the rest
        // as text of an unknown key.
        if (c < 0x7f && c >= 0x20)
            QTest::keyClick(w, static_cast<char>(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, Qt::NoModifier);
    }

    ScriptedClock stillClock_; // made before the shell
    std::unique_ptr<Shell> shell_;
    QWidget *window_ = nullptr;
    std::map<const QLabel *, QString> designTexts_;
    bool checkMessages_ = true;
};

} // namespace quadrivo::testing
