// Long texts pasted into a box and emptied again by the window must not
// pile up: an emptied box keeps no undo history of what it held.
#include "driver.h"
#include "widgets/builders.h"
#include "widgets/texts.h"

#include <gtest/gtest.h>

#include <malloc.h>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

// Bytes the allocator has handed out and not got back.
std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

TEST(Memory, PastingLongTextsAndStartingOverStaysFlat)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps its own books of the heap";
#endif
    Driver d;
    d.open("ProportiohnaleFunktionen1");
    const QString full(MaxBoxLength, QLatin1Char('7'));
    auto round = [&] {
        d.focus("Edit11");
        d.paste("Edit11", full);
        d.focus("Edit1");   // leaving the factor box judges it
        d.click("Button2"); // "Neu" empties the factor box
    };
    for (int i = 0; i < 20; ++i)
        round();
    const std::size_t before = heapInUse();
    // Each round would keep a few kilobytes of undo steps.
    for (int i = 0; i < 500; ++i)
        round();
    const long grown = long(heapInUse()) - long(before);
    EXPECT_LT(grown, 256 * 1024) << "bytes grown over 500 rounds";
    EXPECT_EQ(d.text("Edit11"), "");
}

// A box holds at most MaxBoxLength characters, however long the paste.
TEST(Memory, ABoxTakesAMegabytePasteCutToItsLength)
{
    Driver d;
    d.open("ProportiohnaleFunktionen1");
    d.focus("Edit11");
    d.paste("Edit11", QString(1 << 20, QLatin1Char('9')));
    EXPECT_EQ(d.text("Edit11").size(), MaxBoxLength);
    d.focus("Edit1");
    EXPECT_TRUE(d.text("Label1").startsWith("Der Proportionalitätsfaktor ist")) << d.text("Label1").toStdString();
}

TEST(Memory, EmptyingABoxOrLeavingItEndsItsUndoHistory)
{
    Driver d;
    d.open("ProportiohnaleFunktionen1");
    auto *box = d.control<QLineEdit>("Edit11");
    d.focus("Edit11");
    d.type("Edit11", "12");
    EXPECT_TRUE(box->isUndoAvailable());
    emptyEdit(box);
    EXPECT_FALSE(box->isUndoAvailable());
    d.type("Edit11", "34");
    d.focus("Edit1");
    EXPECT_FALSE(box->isUndoAvailable());
    EXPECT_EQ(d.text("Edit11"), "34");
}

TEST(Memory, ABoxKeepsTheUndoStepsOfItsLastFiftyKeys)
{
    Driver d;
    d.open("ProportiohnaleFunktionen1");
    auto *box = d.control<QLineEdit>("Edit11");
    d.focus("Edit11");
    d.append("Edit11", QString(80, QLatin1Char('7')));
    for (int i = 0; i < 100; ++i)
        d.key("Edit11", Qt::Key_Z, Qt::ControlModifier);
    // The older steps are gone: undo stops with some of the text left.
    EXPECT_FALSE(box->text().isEmpty());
    EXPECT_LT(box->text().size(), 80);
    // Forgetting keeps the cursor and the selection where they were.
    d.type("Edit11", "12345");
    box->setSelection(1, 2);
    for (int i = 0; i < 60; ++i)
        d.key("Edit11", Qt::Key_Shift);
    EXPECT_EQ(box->selectedText(), "23");
    d.key("Edit11", Qt::Key_9);
    EXPECT_EQ(box->text(), "1945");
}

} // namespace
