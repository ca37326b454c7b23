// The dialog «Arbeitsblatt» as a teacher uses it: the topics as check boxes
// in the classes of the main menu, the preview that follows the controls a
// moment after the last change, and the choices it remembers between runs.

#include "core/topics.h"
#include "driver.h"
#include "windows/worksheetdialog.h"
#include "worksheet/papertask.h"
#include "worksheet/sheet.h"

#include <QAccessible>
#include <QCheckBox>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// The captions from the menu bar down to a menu entry, as the main window
// shows them, without the access keys.
QStringList CaptionsTo(const MainWindow &main, QAction *action)
{
    QStringList path;
    while (action) {
        path.prepend(action->text().remove(u'&'));
        QAction *up = nullptr;
        // The menu of the main window that holds the entry (the menu bar
        // keeps a pop-up of its own for entries it has no room for).
        for (QObject *o : action->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(o); menu && main.submenu(menu->objectName()) == menu)
                up = menu->menuAction();
        action = up;
    }
    return path;
}

QString Id(const QTreeWidgetItem *item)
{
    return item->data(0, Qt::UserRole).toString();
}

int PdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(p.waitForFinished(30000));
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.captured(1).toInt();
}

// The dialog opened from its menu entry, with the paints of its preview
// counted.
class Dialog : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open()
    {
        d.reset();
        d = std::make_unique<Driver>();
        d->open("ExtrasArbeitsblatt");
        ASSERT_NE(d->window(), nullptr);
        topics = d->control<QTreeWidget>("TopicList");
        preview = d->control<QPrintPreviewWidget>("Preview");
        timer = d->control<QTimer>("PreviewTimer");
        ASSERT_TRUE(topics && preview && timer);
        QObject::connect(preview, &QPrintPreviewWidget::paintRequested, [this] { ++painted; });
        settle();
        painted = 0;
    }

    // Waits until the preview shows what the controls say: no change waits
    // on the timer.
    void settle() { ASSERT_TRUE(QTest::qWaitFor([this] { return !timer->isActive(); }, 10000)); }

    QTreeWidgetItem *entry(const char *caption) const
    {
        const auto found = topics->findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << caption;
        return found.value(0);
    }

    // Toggles an entry from the keyboard, as a teacher does: the entry
    // becomes the current one and Space checks or unchecks it.
    void toggle(const char *caption)
    {
        topics->setFocus(Qt::TabFocusReason);
        topics->setCurrentItem(entry(caption));
        QTest::keyClick(topics, Qt::Key_Space);
    }

    QStringList checkedIds() const
    {
        QStringList ids;
        for (QTreeWidgetItemIterator it(topics, QTreeWidgetItemIterator::Checked); *it; ++it)
            if (!Id(*it).isEmpty())
                ids << Id(*it);
        return ids;
    }

    std::unique_ptr<Driver> d;
    QTreeWidget *topics = nullptr;
    QPrintPreviewWidget *preview = nullptr;
    QTimer *timer = nullptr;
    int painted = 0;
};

// The topics stand in groups named as the class menus of the main window,
// each under the captions that lead to it in that menu, in the menu's
// order; every topic on paper once, no demonstration.
TEST_F(Dialog, TopicsAreGroupedByClassAsInTheMainMenu)
{
    QStringList groups, expectedOrder, shownOrder;
    for (const Topic &topic : Topics())
        if (worksheet::OnPaper(topic))
            expectedOrder << QString::fromLatin1(topic.id.data(), qsizetype(topic.id.size()));
    for (int g = 0; g < topics->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = topics->topLevelItem(g);
        groups << group->text(0);
        EXPECT_TRUE(group->flags() & Qt::ItemIsUserCheckable) << group->text(0).toStdString();
        EXPECT_TRUE(group->isExpanded());
        for (int i = 0; i < group->childCount(); ++i) {
            const QTreeWidgetItem *item = group->child(i);
            shownOrder << Id(item);
            const Topic *topic = TopicById(Id(item).toStdString());
            ASSERT_NE(topic, nullptr) << Id(item).toStdString();
            EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
            EXPECT_EQ(item->checkState(0), Qt::Unchecked);
            const QStringList menu = CaptionsTo(*d->shell().Main, d->shell().Main->item(QString::fromLatin1(topic->item)));
            EXPECT_EQ(menu.value(0), group->text(0)) << Id(item).toStdString();
            // Our texts spell right the one caption the menu keeps misspelt.
            EXPECT_EQ(menu.mid(1).join(QStringLiteral(" > ")).replace(QStringLiteral("Trigonometie"), QStringLiteral("Trigonometrie")),
                      item->text(0))
                << Id(item).toStdString();
        }
    }
    EXPECT_EQ(groups, (QStringList{QStringLiteral("Klasse 8"), QStringLiteral("Klasse 9"), QStringLiteral("Klasse 10")}));
    EXPECT_EQ(shownOrder, expectedOrder);
}

// Space checks and unchecks the current entry; a class checks or unchecks
// all of its topics and shows whether some or all of them are chosen. The
// sheet takes the checked topics in the order of the list.
TEST_F(Dialog, CheckingATopicOrAWholeClass)
{
    const QStringList klasse9{QStringLiteral("klasse9.quadratische-gleichung"), QStringLiteral("klasse9.normalparabel"),
                              QStringLiteral("klasse9.allgemeine-parabel"), QStringLiteral("klasse9.scheitelpunktform"),
                              QStringLiteral("klasse9.schnittpunkte-parabel-gerade"),
                              QStringLiteral("klasse9.potenzfunktionen")};
    QStringList klasse9WithoutParabola = klasse9;
    klasse9WithoutParabola.removeOne(QStringLiteral("klasse9.normalparabel"));
    const QString graphs = QStringLiteral("klasse8.schnittpunkt-aus-graphen");
    const QString triangles = QStringLiteral("klasse10.rechtwinklige-dreiecke");
    struct Step {
        const char *toggled;
        QStringList checked;
        Qt::CheckState klasse8, klasse9, klasse10;
    } steps[] = {
        {"Klasse 9", klasse9, Qt::Unchecked, Qt::Checked, Qt::Unchecked},
        {"Normalparabel", klasse9WithoutParabola, Qt::Unchecked, Qt::PartiallyChecked, Qt::Unchecked},
        {"Schnittpunkt von Geraden > Aus Graphen", QStringList{graphs} + klasse9WithoutParabola,
         Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::Unchecked},
        // A class of which some topics are chosen: all of them.
        {"Klasse 9", QStringList{graphs} + klasse9, Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked},
        {"Trigonometrie > Berechnungen in rechtwinkligen Dreiecken", QStringList{graphs} + klasse9 + QStringList{triangles},
         Qt::PartiallyChecked, Qt::Checked, Qt::Checked},
        {"Klasse 9", QStringList{graphs, triangles}, Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.toggled);
        toggle(step.toggled);
        EXPECT_EQ(checkedIds(), step.checked);
        EXPECT_EQ(entry("Klasse 8")->checkState(0), step.klasse8);
        EXPECT_EQ(entry("Klasse 9")->checkState(0), step.klasse9);
        EXPECT_EQ(entry("Klasse 10")->checkState(0), step.klasse10);
    }
    // What the sheet is made of, as the dialog remembers it.
    settle();
    EXPECT_EQ(WorksheetDialog::Settings()->value(QStringLiteral("Arbeitsblatt/Themen")).toStringList(),
              (QStringList{graphs, triangles}));
}

// Several quick changes give one new preview, a moment after the last of
// them: typing never waits for a sheet. The preview shows the pages of the
// sheet the controls describe.
TEST_F(Dialog, ThePreviewFollowsOnceAfterTheLastOfSeveralQuickChanges)
{
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_LE(timer->interval(), 300);
    const auto pause = [] { QTest::qWait(WorksheetDialog::PreviewDelayMs / 5); };
    toggle("Quadratische Gleichung");
    pause();
    toggle("Klasse 10");
    pause();
    d->focus("CountBox");
    QTest::keyClick(d->control("CountBox"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d->control("CountBox"), QStringLiteral("12"));
    pause();
    d->type("TitleEdit", "Probe");
    pause();
    d->type("SeedEdit", "2718");
    EXPECT_EQ(painted, 0) << "nothing is painted while the teacher types";
    EXPECT_TRUE(timer->isActive());

    ASSERT_TRUE(QTest::qWaitFor([this] { return painted > 0; }, 10000));
    settle();
    QTest::qWait(3 * WorksheetDialog::PreviewDelayMs);
    EXPECT_EQ(painted, 1);

    worksheet::SheetOptions o;
    o.topics = {TopicById("klasse9.quadratische-gleichung"), TopicById("klasse10.rechtwinklige-dreiecke")};
    o.count = 12;
    o.seed = 2718;
    o.title = QStringLiteral("Probe");
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(worksheet::WritePdf(o, dir.filePath(QStringLiteral("same.pdf")), &error));
    EXPECT_EQ(preview->pageCount(), PdfPages(dir.filePath(QStringLiteral("same.pdf"))));
    EXPECT_GE(preview->pageCount(), 3);

    // Without the key the sheet has fewer pages.
    d->key("KeyBox", Qt::Key_Space);
    settle();
    EXPECT_EQ(painted, 2);
    o.key = false;
    ASSERT_TRUE(worksheet::WritePdf(o, dir.filePath(QStringLiteral("bare.pdf")), &error));
    EXPECT_EQ(preview->pageCount(), PdfPages(dir.filePath(QStringLiteral("bare.pdf"))));
}

// Without a sheet to make the preview is one page, which tells what is
// missing; the message line stays for saving and printing. A sheet has a
// page of tasks and one of the key at least.
TEST_F(Dialog, ThePreviewIsEmptyWithoutASheet)
{
    struct Case {
        const char *toggled; // nullptr: none
        const char *seed;
        bool pages;
    } cases[] = {
        {"Geraden", "5", true},
        {nullptr, "fünf", false},
        {nullptr, "5", true},
        {"Geraden", "5", false}, // no topic left
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seed);
        if (c.toggled)
            toggle(c.toggled);
        d->type("SeedEdit", c.seed);
        settle();
        EXPECT_EQ(preview->pageCount() >= 2, c.pages);
        if (!c.pages) {
            EXPECT_EQ(preview->pageCount(), 1);
        }
        EXPECT_TRUE(d->text("MessageLabel").isEmpty());
    }
}

// The topics, the count and the title come back in the next run, also when
// the program ends right after the last change; the seed is new. They are
// kept in the settings of the test's own folder.
TEST_F(Dialog, TopicsCountAndTitleAreRememberedBetweenRuns)
{
    EXPECT_TRUE(WorksheetDialog::Settings()->fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/'))
        << WorksheetDialog::Settings()->fileName().toStdString();
    for (const bool waits : {true, false}) {
        SCOPED_TRACE(waits ? "ends after the preview" : "ends at once");
        WorksheetDialog::Settings()->clear();
        open();
        toggle("Geraden");
        toggle("Klasse 10");
        d->focus("CountBox");
        QTest::keyClick(d->control("CountBox"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->control("CountBox"), QStringLiteral("7"));
        d->type("TitleEdit", "Klasse 8b – Wiederholung");
        if (waits)
            settle();
        d.reset(); // the program ends

        open();
        EXPECT_EQ(checkedIds(), (QStringList{QStringLiteral("klasse8.geraden"),
                                             QStringLiteral("klasse10.rechtwinklige-dreiecke")}));
        EXPECT_EQ(d->control<QSpinBox>("CountBox")->value(), 7);
        EXPECT_EQ(d->text("TitleEdit"), QStringLiteral("Klasse 8b – Wiederholung"));
        // The remembered sheet is shown at once.
        EXPECT_GT(preview->pageCount(), 0);
    }
}

// What the settings hold is taken as far as it makes a sheet: unknown
// topics and demonstrations are left out, the count kept in its range, the
// title cut as the sheet prints it.
TEST_F(Dialog, RememberedChoicesAreTakenAsFarAsTheyMakeASheet)
{
    struct Case {
        QVariant topics, count, title;
        QStringList checked;
        int shownCount;
        QString shownTitle;
    } cases[] = {
        {QStringList{QStringLiteral("klasse7.brueche"), QStringLiteral("klasse9.normalparabel"),
                     QStringLiteral("klasse9.demo.normalparabeln")},
         99, QStringLiteral("Ü\tben"), {QStringLiteral("klasse9.normalparabel")}, worksheet::MaxCount,
         QStringLiteral("Ü ben")},
        {QStringLiteral("klasse8.geraden"), -3, QString(300, u'W'), {QStringLiteral("klasse8.geraden")},
         worksheet::MinCount, QString(worksheet::MaxTitleLength, u'W')},
        {42, QStringLiteral("zehn"), QVariant(), {}, worksheet::DefaultCount, QStringLiteral("Arbeitsblatt")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shownTitle.left(10).toStdString());
        d.reset();
        {
            const auto settings = WorksheetDialog::Settings();
            settings->clear();
            settings->setValue(QStringLiteral("Arbeitsblatt/Themen"), c.topics);
            settings->setValue(QStringLiteral("Arbeitsblatt/Anzahl"), c.count);
            if (c.title.isValid())
                settings->setValue(QStringLiteral("Arbeitsblatt/Titel"), c.title);
        }
        open();
        EXPECT_EQ(checkedIds(), c.checked);
        EXPECT_EQ(d->control<QSpinBox>("CountBox")->value(), c.shownCount);
        EXPECT_EQ(d->text("TitleEdit"), c.shownTitle);
    }
}

// The access keys reach the controls, the Tab key visits them in the order
// in which they stand, and a screen reader names the preview.
TEST_F(Dialog, AccessKeysTabOrderAndThePreviewsName)
{
    // The Tab key itself, from the list once round.
    QStringList visited;
    d->control("TopicList")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 11; ++i) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        visited << (qobject_cast<QAbstractSpinBox *>(focused->parentWidget()) ? focused->parentWidget() : focused)
                       ->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(visited.join(u' '), QStringLiteral("TopicList CountBox SeedEdit NewSeedButton TitleEdit KeyBox "
                                                 "PreviewPages SaveButton PrintButton CloseButton TopicList"));
    struct Key {
        Qt::Key key;
        const char *control;
    } keys[] = {
        {Qt::Key_T, "TopicList"}, {Qt::Key_A, "CountBox"}, {Qt::Key_S, "SeedEdit"},
        {Qt::Key_I, "TitleEdit"}, {Qt::Key_V, "Preview"},
    };
    for (const Key &k : keys) {
        d->accessKey(k.key);
        QWidget *focused = QApplication::focusWidget();
        QWidget *control = d->control(k.control);
        EXPECT_TRUE(focused && (focused == control || focused == control->focusProxy()
                                || control->isAncestorOf(focused)))
            << k.control << " has not the focus but " << (focused ? focused->objectName().toStdString() : "none");
    }
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(preview);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Vorschau des Arbeitsblatts"));
}

} // namespace
