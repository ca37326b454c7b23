// The window «Was üben?»: suggestions and reasons from a scripted record,
// the class remembered, and "Üben" opening the topic's exercise as the menu
// does.

#include "driver.h"
#include "record/record.h"

#include <QComboBox>
#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// Each test gets its own temporary directory and a path in it where no record exists yet. A test
// writes its history with practised() and revealed() first, then starts a Driver on the same path,
// chooses a class and reads the suggestions back with rows().
class WhatToPractise : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Initialised from dir, so dir must stay declared above it: members are built in the order of
    // their declaration.
    QString path = dir.filePath(QStringLiteral("lernstand.sqlite"));

    // Tasks of a topic on a day, each its own task, right or wrong at the
    // first try.
    void practised(const char *topic, int daysAgo, std::initializer_list<bool> results)
    {
        // The Record lives only as long as the call, so several calls add to the same file one
        // after another. A failed ASSERT leaves just this helper; the test itself goes on.
        Record r(path);
        ASSERT_TRUE(r.open());
        // Counts the minutes after 15:00, so the tasks keep the order of the list: {false, true}
        // is wrong at 15:00 and right at 15:01. Past 60 results QTime would be invalid.
        int k = 0;
        for (bool right : results)
            r.add(JudgedAnswer{TopicById(topic), right ? Outcome::Right : Outcome::Wrong, 20, {}, 1},
                  QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(15, k++)).toUTC());
    }

    // Tasks of a topic whose windows only reveal, each its own task.
    void revealed(const char *topic, int daysAgo, int tasks)
    {
        // These tasks lie in the hour from 14:00, before those of practised() on the same day, so
        // the two helpers never use the same moment.
        Record r(path);
        ASSERT_TRUE(r.open());
        for (int k = 0; k < tasks; ++k)
            r.add(JudgedAnswer{TopicById(topic), Outcome::Revealed, 20, {}, 1},
                  QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(14, k)).toUTC());
    }

    // Finds the class by the item's data, not by its position or caption. A class the box does not
    // have gives index -1, which clears the selection.
    void chooseClass(Driver &d, int level)
    {
        // setCurrentIndex() alone does not send activated(), which Qt keeps for a choice made by
        // the user, so the signal is sent by hand.
        auto *klasse = d.control<QComboBox>("Klasse");
        klasse->setCurrentIndex(klasse->findData(level));
        emit klasse->activated(klasse->currentIndex());
    }

    // Reads the labels Thema1 to Thema5 and leaves out empty ones, so the size of the list is the
    // number of suggestions shown.
    static QStringList rows(Driver &d)
    {
        QStringList texts;
        for (int r = 1; r <= 5; ++r)
            if (const QString t = d.text(qPrintable(QStringLiteral("Thema%1").arg(r))); !t.isEmpty())
                texts << t;
        return texts;
    }
};

} // namespace

TEST_F(WhatToPractise, TheRecordGivesTheSuggestionsAndTheirReasons)
{
    practised("klasse8.geraden", 1, {false, true, false, false});
    // Practised on two days: the reason below counts from the later one, so it says 12 days and
    // not 13.
    practised("klasse9.normalparabel", 13, {true});
    practised("klasse9.normalparabel", 12, {true});
    // Solved five times today, so the topic is missing from the expected rows, although one of its
    // three older tasks was wrong.
    practised("klasse8.koordinatensystem", 0, {true, true, true, true, true});
    practised("klasse8.koordinatensystem", 20, {true, false, true});
    Driver d;
    d.shell().keepRecord(path);
    d.open("ExtrasWasUeben");
    auto *klasse = d.control<QComboBox>("Klasse");
    klasse->setCurrentIndex(klasse->findData(9));
    emit klasse->activated(klasse->currentIndex());
    // Comparing the whole list fixes the order too: the weak topic first, though it is one class
    // below, then the one not practised for long, then new topics of the chosen class up to five
    // rows.
    EXPECT_EQ(rows(d), (QStringList{
                           QStringLiteral("Klasse 8 > Geraden – oft falsch: 1 von 4 richtig"),
                           QStringLiteral("Klasse 9 > Normalparabel – seit 12 Tagen nicht geübt"),
                           QStringLiteral("Klasse 9 > Quadratische Gleichung – noch nie geübt"),
                           QStringLiteral("Klasse 9 > Allgemeine Parabel – noch nie geübt"),
                           QStringLiteral("Klasse 9 > Scheitelpunktform – noch nie geübt"),
                       }));
    // Saves a picture of the window when the variable names a directory; the test's result does
    // not depend on it.
    if (const QByteArray shots = qgetenv("QUADRIVO_SHOTS"); !shots.isEmpty())
        d.window()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/was-ueben.png"));
}

TEST_F(WhatToPractise, WithoutARecordTheClassesFirstTopicsAndTheClassIsRemembered)
{
    {
        // The inner block ends this Driver before the next one starts, so class 10 can only come
        // from something that outlives the program's windows.
        Driver d;
        d.shell().keepRecord(path);
        d.open("ExtrasWasUeben");
        auto *klasse = d.control<QComboBox>("Klasse");
        klasse->setCurrentIndex(klasse->findData(10));
        emit klasse->activated(klasse->currentIndex());
        // An ASSERT, because front() must not be called on an empty list.
        ASSERT_FALSE(rows(d).isEmpty());
        EXPECT_TRUE(rows(d).front().startsWith(QStringLiteral("Klasse 10 > "))) << rows(d).front().toStdString();
    }
    Driver d;
    d.shell().keepRecord(path);
    d.open("ExtrasWasUeben");
    EXPECT_EQ(d.control<QComboBox>("Klasse")->currentData().toInt(), 10) << "remembered";
    // Class 8: no topic of a class above.
    auto *klasse = d.control<QComboBox>("Klasse");
    klasse->setCurrentIndex(klasse->findData(8));
    emit klasse->activated(klasse->currentIndex());
    for (const QString &row : rows(d))
        EXPECT_TRUE(row.startsWith(QStringLiteral("Klasse 8 > "))) << row.toStdString();
}

TEST_F(WhatToPractise, UebenOpensTheExerciseAsTheMenuDoes)
{
    practised("klasse8.geraden", 3, {false});
    Driver d;
    d.shell().keepRecord(path);
    d.open("ExtrasWasUeben");
    auto *klasse = d.control<QComboBox>("Klasse");
    klasse->setCurrentIndex(klasse->findData(8));
    emit klasse->activated(klasse->currentIndex());
    // Ueben1 belongs to the first row, so the test stops here if another topic stands there. The
    // reason after the name is left open.
    ASSERT_TRUE(d.text("Thema1").startsWith(QStringLiteral("Klasse 8 > Geraden")));
    d.click("Ueben1");
    // The function-graph window in the mode of «Geraden», as its menu entry opens it.
    QWidget *window = d.shell().window(QStringLiteral("Parabel"));
    // Stops before the title is read from a null pointer. The window is called «Parabel» whatever
    // the topic; only its title tells the mode.
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Geraden"));
}

// After a session of «Ungleichungen» revealed, «Normalparabel» mostly wrong
// and «Koordinatensystem» solved 3 of 3 today: the revealed topic counts as
// practised, the weak ones come first, nothing solved today is «noch nicht
// sicher», and the note names the order the window uses.
TEST_F(WhatToPractise, RevealedIsPractisedAndTheReasonsAreTheRecords)
{
    revealed("klasse8.ungleichungen", 0, 4);
    practised("klasse9.normalparabel", 0, {false, false, true, false, false, false, false, false});
    practised("klasse9.allgemeine-parabel", 0, {false, false, false});
    practised("klasse8.koordinatensystem", 0, {true, true, true});
    Driver d;
    d.shell().keepRecord(path);
    d.open("ExtrasWasUeben");
    chooseClass(d, 9);
    const QStringList shown = rows(d);
    ASSERT_EQ(shown.size(), 5);
    // Both weak topics were practised today and do not lead the list; in the next test the same
    // answers, one day older, do.
    EXPECT_EQ(shown[0], QStringLiteral("Klasse 9 > Quadratische Gleichung – noch nie geübt"));
    for (const QString &row : shown) {
        EXPECT_FALSE(row.contains(QStringLiteral("Ungleichungen – noch nie geübt"))) << row.toStdString();
        EXPECT_FALSE(row.contains(QStringLiteral("noch nicht sicher"))) << row.toStdString();
    }
    EXPECT_TRUE(d.text("Hinweis").contains(QStringLiteral("spätestens nach einer Woche")));
    EXPECT_TRUE(d.text("Hinweis").contains(QStringLiteral("noch nie geübt")));
}

TEST_F(WhatToPractise, TomorrowTheWeakTopicsOfTheSessionComeFirst)
{
    revealed("klasse8.ungleichungen", 1, 4);
    // 1 of 8 right is expected before 0 of 3, so the lower share of right answers does not decide
    // the order by itself.
    practised("klasse9.normalparabel", 1, {false, false, true, false, false, false, false, false});
    practised("klasse9.allgemeine-parabel", 1, {false, false, false});
    Driver d;
    d.shell().keepRecord(path);
    d.open("ExtrasWasUeben");
    chooseClass(d, 9);
    const QStringList shown = rows(d);
    // The two rows read next must exist.
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Klasse 9 > Normalparabel – oft falsch: 1 von 8 richtig"));
    EXPECT_EQ(shown[1], QStringLiteral("Klasse 9 > Allgemeine Parabel – oft falsch: 0 von 3 richtig"));
    // The revealed topic below the class is practised: due again, not new.
    chooseClass(d, 8);
    // contains() on a QStringList compares whole entries, so topic and reason must both match
    // exactly.
    EXPECT_TRUE(rows(d).contains(QStringLiteral("Klasse 8 > Ungleichungen – nur aufgedeckt, noch nicht selbst gelöst")))
        << rows(d).join(QLatin1Char('\n')).toStdString();
}

TEST_F(WhatToPractise, WithNoRecordItSaysItHasNothingToGoBy)
{
    Driver d;
    d.shell().keepRecord(QString());
    d.open("ExtrasWasUeben");
    chooseClass(d, 10);
    ASSERT_FALSE(rows(d).isEmpty());
    // Compared whole, so the row must end with the topic's name and carry no reason.
    EXPECT_EQ(rows(d).front(), QStringLiteral("Klasse 10 > Trigonometrie > Berechnungen in rechtwinkligen Dreiecken"));
    for (const QString &row : rows(d))
        EXPECT_FALSE(row.contains(QStringLiteral("noch nie geübt"))) << row.toStdString();
    EXPECT_TRUE(d.text("Hinweis").startsWith(QStringLiteral("Ohne Lernstand"))) << d.text("Hinweis").toStdString();
}
