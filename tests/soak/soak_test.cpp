// A seeded random learner: chooses menu entries, clicks buttons, moves track
// bars and spin boxes, picks entries of lists and checks and unchecks
// entries of check lists, types and pastes texts of
// every kind into every box, clicks on pictures, answers message boxes, file
// dialogs and print dialogs, closes windows and opens them again, over every
// window of the window table, the window «Lernstand» and the dialog
// «Arbeitsblatt». The run fails on any warning Qt or the program prints, on an action that blocks the event loop for more than a
// second, on a window left where the learner cannot reach it, and on memory
// that keeps growing; a crash or a sanitizer report ends it anyway.
//
// QUADRIVO_SOAK_SEED and QUADRIVO_SOAK_ACTIONS choose the run; the seed and
// the last actions are printed when it fails, so that it can be replayed.

#include "driver.h"
#include "record/record.h"
#include "shell/menutree.h"
#include "soak.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QFileDialog>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPixmapCache>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <iostream>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's allocator (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <random>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// The longest an action may keep the program busy before the soak calls it
// a hang. Under the sanitizers the program runs 20 to 40 times slower, and
// writing or printing a sheet of 40 tasks alone takes over a second there.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 HangMs = 10000;
#else
constexpr qint64 HangMs = 1000;
#endif

// The memory the program holds, in KiB, measured with every exercise
// window closed (an open window holds a screen-sized backing store) and the
// clipboard empty (the learner's last paste may be a megabyte): the
// resident memory after the
// allocator has given back to the system what it holds free (long texts
// come and go, and what they leave free is no growth). Under the address
// sanitizer, whose allocator keeps freed blocks in quarantine and never
// gives them back, the bytes the program has allocated and not freed
// instead.
long residentKiB()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != QLatin1String("Main"))
            w->close();
    QApplication::clipboard()->clear();
    QPixmapCache::clear();
    QApplication::processEvents();
#if defined(__SANITIZE_ADDRESS__)
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#endif
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// What a learner may type or paste.
QStringList Texts()
{
    QStringList texts{
        QString(), QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("-"),
        QStringLiteral("0/0"), QStringLiteral("1/0"), QStringLiteral("9999999999999999999999"),
        QStringLiteral("-2147483648"), QStringLiteral("2147483648"), QStringLiteral("1e308"),
        QStringLiteral("nan"), QStringLiteral("1,5"), QStringLiteral("0,5"), QStringLiteral("½"),
        QStringLiteral("²"), QStringLiteral("1_1/2"), QStringLiteral("-1/3"), QStringLiteral("+8"),
        QStringLiteral(" 8"), QStringLiteral("3"), QStringLiteral("-3"), QStringLiteral("0"),
        QStringLiteral("S(1|3)"), QStringLiteral("(x+3)²+5"), QStringLiteral("x"),
        QStringLiteral("1234567890123456789012345678901234567890"),
        QStringLiteral("a\tb\x01\x1b\x7f"), QStringLiteral("\r\n"),
        QString::fromUtf8("\xF0\x9F\x98\x80"),                 // an emoji
        QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"), // right to left
        QString::fromUtf8("\xFF\xFE\xC3\x28\xE2\x82"),         // invalid UTF-8
    };
    return texts;
}

class Learner {
public:
    explicit Learner(unsigned seed) : rng_(seed), texts_(Texts())
    {
        // Where a message stands is for the window tests; the learner's
        // texts here are of any length.
        d_.setCheckMessages(false);
        for (const MenuRow &row : MenuTree)
            if (row.kind == Entry::Item && qstrcmp(row.name, "Beenden1") != 0)
                items_.push_back(row.name);
        items_.push_back("ExtrasLernstand");
        items_.push_back("ExtrasArbeitsblatt");
        items_.push_back("ExtrasKlassenuebersicht");
        items_.push_back("ExtrasWasUeben");
        megabyte_ = QString(1 << 20, QLatin1Char('9'));
    }

    Driver &driver() { return d_; }

    // One random action; returns its description.
    std::string act()
    {
        QApplication::processEvents();
        if (QMessageBox *box = openMessageBox(); box && chance(50))
            return answer(box);
        // Only ever a file in the test's own folder: the dialog is answered
        // at once, never clicked through.
        if (QFileDialog *dialog = openFileDialog())
            return chooseFile(dialog);
        // Likewise a print dialog: it prints into a file of that folder.
        if (QPrintDialog *dialog = openPrintDialog())
            return choosePrinter(dialog);
        const std::vector<QWidget *> scope = windowsInReach();
        const int roll = pick(100);
        if (roll < 10 || scope.empty())
            return chooseMenuEntry();
        QWidget *w = scope[pick(scope.size())];
        if (roll < 40)
            return clickButton(w);
        if (roll < 65)
            return typeText(w, false);
        if (roll < 73)
            return typeText(w, true);
        if (roll < 83) {
            if (chance(50) && !visibleChildren<QListWidget>(w).empty())
                return pickInList(w);
            if (chance(50) && !visibleChildren<QTreeWidget>(w).empty())
                return checkInTree(w);
            return moveTrackBar(w);
        }
        if (roll < 93)
            return clickPicture(w);
        return closeWindow(w);
    }

    // Opens every window through each of its menu entries and presses each
    // of its buttons once, so that what a window makes at its first use
    // (its picture, its texts) exists before memory is first measured.
    void warmUp()
    {
        for (const WindowRow &row : WindowTable())
            for (const MenuEntry &entry : row.entries)
                pressEveryButton(entry.item, row.name);
        for (const auto &[item, name] : Extras)
            pressEveryButton(item, name);
    }

    // Opens a window through a menu item, presses each of its buttons once
    // and closes it.
    void pressEveryButton(const char *item, const char *name)
    {
        d_.shell().Main->item(QString::fromLatin1(item))->trigger();
        QWidget *w = d_.shell().window(QString::fromLatin1(name));
        for (QAbstractButton *b : visibleChildren<QAbstractButton>(w)) {
            if (b->isVisible() && w->isVisible())
                QTest::mouseClick(b, Qt::LeftButton);
            closeQuestions();
        }
        w->close();
        QApplication::processEvents();
    }

    // Every visible window can be reached: a modal window in front is
    // visible, and every window lies on the screen.
    std::string unreachable() const
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && !modal->isVisible())
            return "a hidden modal window blocks the others";
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->frameGeometry().intersects(screen))
                return "window " + w->objectName().toStdString() + " lies off the screen";
        if (!d_.shell().Main->isVisible())
            return "the main window is gone";
        return {};
    }

private:
    // The windows of the menu "E&xtras": menu item, window.
    static constexpr std::pair<const char *, const char *> Extras[] = {
        {"ExtrasLernstand", "Lernstand"},
        {"ExtrasArbeitsblatt", "Arbeitsblatt"},
    };

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    bool chance(int percent) { return int(pick(100)) < percent; }

    static void closeQuestions()
    {
        while (QMessageBox *box = openMessageBox())
            box->close();
        while (QFileDialog *dialog = openFileDialog())
            dialog->reject();
        while (QPrintDialog *dialog = openPrintDialog())
            dialog->reject();
    }

    static QFileDialog *openFileDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    static QPrintDialog *openPrintDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QPrintDialog *>(w); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    // The temporary data folder of the test program.
    static QString folder() { return QFileInfo(Record::DefaultPath()).absolutePath(); }

    // A file dialog is cancelled, or chooses a file in the temporary data
    // folder, never one that the dialog offers; of the type it asks for.
    std::string chooseFile(QFileDialog *dialog)
    {
        if (chance(30)) {
            dialog->reject();
            return "file dialog cancelled";
        }
        const QString suffix = dialog->defaultSuffix().isEmpty() ? QStringLiteral("csv") : dialog->defaultSuffix();
        const QString file = folder() + QStringLiteral("/export-%1.%2").arg(pick(3)).arg(suffix);
        // A save dialog asks before it replaces a file, in a message box of
        // its own event loop; the learner's earlier file goes first. A
        // question it asks all the same is noted and closed from that loop.
        if (!dialog->testOption(QFileDialog::DontConfirmOverwrite))
            QFile::remove(file);
        std::string asked;
        QTimer::singleShot(0, dialog, [&asked] {
            if (QMessageBox *box = openMessageBox()) {
                asked = ", asked \"" + box->text().toStdString() + "\"";
                box->close();
            }
        });
        dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
        return "file dialog " + file.toStdString() + asked;
    }

    // A print dialog is cancelled, or prints into a PDF file in the
    // temporary data folder; it is never clicked through, so that no
    // printer of the machine is used.
    std::string choosePrinter(QPrintDialog *dialog)
    {
        if (chance(30)) {
            dialog->reject();
            return "print dialog cancelled";
        }
        const QString file = folder() + QStringLiteral("/printed-%1.pdf").arg(pick(3));
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(file);
        dialog->done(QDialog::Accepted);
        return "print dialog " + file.toStdString();
    }

    static QMessageBox *openMessageBox()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                return box;
        return nullptr;
    }

    // While a modal window is open only it takes input; otherwise every
    // visible window of the program does.
    std::vector<QWidget *> windowsInReach() const
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return {modal};
        std::vector<QWidget *> windows;
        for (const WindowRow &row : WindowTable())
            if (QWidget *w = d_.shell().window(QString::fromLatin1(row.name)); w && w->isVisible())
                windows.push_back(w);
        for (const auto &extra : Extras)
            if (QWidget *w = d_.shell().window(QString::fromLatin1(extra.second)); w && w->isVisible())
                windows.push_back(w);
        return windows;
    }

    template <class T> std::vector<T *> visibleChildren(QWidget *w) const
    {
        std::vector<T *> found;
        for (T *c : w->findChildren<T *>())
            if (c->isVisible() && c->isEnabled() && !c->objectName().isEmpty())
                found.push_back(c);
        return found;
    }

    static std::string where(QWidget *w, QObject *c)
    {
        return w->objectName().toStdString() + "." + c->objectName().toStdString();
    }

    std::string chooseMenuEntry()
    {
        if (QApplication::activeModalWidget())
            return "menu blocked by a modal window";
        const char *item = items_[pick(items_.size())];
        QAction *action = d_.shell().Main->item(QString::fromLatin1(item));
        action->trigger();
        return std::string("menu ") + item;
    }

    std::string answer(QMessageBox *box)
    {
        const auto buttons = box->buttons();
        if (buttons.isEmpty() || chance(20)) {
            box->close();
            return "message box closed";
        }
        QAbstractButton *b = buttons[pick(buttons.size())];
        QTest::mouseClick(b, Qt::LeftButton);
        return "message box " + b->text().toStdString();
    }

    std::string clickButton(QWidget *w)
    {
        const auto buttons = visibleChildren<QAbstractButton>(w);
        if (buttons.empty())
            return "no button";
        QAbstractButton *b = buttons[pick(buttons.size())];
        const std::string what = "click " + where(w, b);
        QTest::mouseClick(b, Qt::LeftButton);
        return what;
    }

    std::string typeText(QWidget *w, bool pasted)
    {
        const auto edits = visibleChildren<QLineEdit>(w);
        if (edits.empty())
            return "no edit";
        QLineEdit *e = edits[pick(edits.size())];
        const std::string name = e->objectName().toStdString();
        d_.use(w->objectName().toLatin1().constData());
        std::string what;
        // Into the box as a learner does: click into it first.
        e->setFocus(Qt::MouseFocusReason);
        if (pasted) {
            const QString text = chance(30) ? megabyte_ : texts_[pick(texts_.size())];
            d_.paste(name.c_str(), text);
            what = "paste " + std::to_string(text.size()) + " chars into " + where(w, e);
        } else {
            const QString text = texts_[pick(texts_.size())];
            d_.type(name.c_str(), text);
            what = "type \"" + text.toStdString() + "\" into " + where(w, e);
        }
        if (e->isVisible()) {
            const bool tab = chance(60);
            QTest::keyClick(e, tab ? Qt::Key_Tab : Qt::Key_Return);
            what += tab ? ", Tab" : ", Return";
        }
        return what;
    }

    // A key on a track bar or a spin box.
    std::string moveTrackBar(QWidget *w)
    {
        std::vector<QWidget *> bars;
        for (QSlider *s : visibleChildren<QSlider>(w))
            bars.push_back(s);
        for (QAbstractSpinBox *s : visibleChildren<QAbstractSpinBox>(w))
            bars.push_back(s);
        if (bars.empty())
            return "no track bar";
        QWidget *s = bars[pick(bars.size())];
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key k = keys[pick(std::size(keys))];
        QTest::keyClick(s, k);
        return "key " + std::to_string(int(k)) + " on " + where(w, s);
    }

    // A click on an entry of a list (in a list of several choices it
    // toggles the entry), now and then with Ctrl+A for all of them.
    std::string pickInList(QWidget *w)
    {
        const auto lists = visibleChildren<QListWidget>(w);
        QListWidget *list = lists[pick(lists.size())];
        if (list->count() == 0)
            return "empty list " + where(w, list);
        if (chance(10)) {
            list->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
            return "Ctrl+A on " + where(w, list);
        }
        const int row = int(pick(std::size_t(list->count())));
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(item).center());
        return "click on entry " + std::to_string(row) + " of " + where(w, list);
    }

    // An entry of a check list (the topics in their classes) becomes the
    // current one by a click and is checked or unchecked with Space.
    std::string checkInTree(QWidget *w)
    {
        const auto trees = visibleChildren<QTreeWidget>(w);
        QTreeWidget *tree = trees[pick(trees.size())];
        std::vector<QTreeWidgetItem *> items;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            items.push_back(*it);
        if (items.empty())
            return "empty check list " + where(w, tree);
        const std::size_t n = pick(items.size());
        QTreeWidgetItem *item = items[n];
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        if (chance(50))
            return "click on entry " + std::to_string(n) + " of " + where(w, tree);
        QTest::keyClick(tree, Qt::Key_Space);
        return "Space on entry " + std::to_string(n) + " of " + where(w, tree);
    }

    std::string clickPicture(QWidget *w)
    {
        const auto images = visibleChildren<ImageView>(w);
        if (images.empty())
            return "no picture";
        ImageView *v = images[pick(images.size())];
        const QPoint at(int(pick(v->width())), int(pick(v->height())));
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        QTest::mouseClick(v, buttons[pick(3)], Qt::NoModifier, at);
        return "click at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ") of "
               + where(w, v);
    }

    std::string closeWindow(QWidget *w)
    {
        w->close();
        return "close " + w->objectName().toStdString();
    }

    Driver d_;
    std::mt19937 rng_;
    QStringList texts_;
    QString megabyte_;
    std::vector<const char *> items_;
};

unsigned envNumber(const char *name, unsigned fallback)
{
    bool ok = false;
    const unsigned v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

TEST(Soak, RandomLearnerOverEveryWindow)
{
    const unsigned seed = envNumber("QUADRIVO_SOAK_SEED", 1);
    const unsigned actions = envNumber("QUADRIVO_SOAK_ACTIONS", 3000);
    soak::Begin(seed);
    Learner learner(seed);
    // The record in the temporary data folder of the test program.
    learner.driver().shell().keepRecord(Record::DefaultPath());
    learner.driver().shell().Main->show();
    learner.warmUp();
    long baseline = 0;
    std::map<std::string, unsigned> kinds; // actions by their first word
    QElapsedTimer clock;
    for (unsigned i = 1; i <= actions; ++i) {
        clock.start();
        const std::string what = learner.act();
        QApplication::processEvents();
        // The event loop of the program deletes what was closed for good
        // (message boxes); without that loop it is done here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 ms = clock.elapsed();
        soak::Record(i, what);
        ++kinds[what.substr(0, what.find(' '))];
        ASSERT_LE(ms, HangMs) << "blocked for " << ms << " ms\n" << soak::Trail();
        ASSERT_TRUE(soak::Warnings().empty()) << soak::Warnings() << soak::Trail();
        const std::string lost = learner.unreachable();
        ASSERT_TRUE(lost.empty()) << lost << "\n" << soak::Trail();
        if (i == std::min(actions, 1000u))
            baseline = residentKiB();
    }
    const long end = residentKiB();
    std::cout << "soak: seed " << seed << ", " << actions << " actions, memory " << baseline
              << " KiB after the first thousand, " << end << " KiB at the end\nsoak: actions by kind:";
    for (const auto &[kind, count] : kinds)
        std::cout << " " << kind << " " << count;
    std::cout << "\n";
    EXPECT_LE(end, baseline * 11 / 10) << soak::Trail();
}

} // namespace
