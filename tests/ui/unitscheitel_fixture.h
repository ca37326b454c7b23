/*
 * SetUp() makes the shell first; open() then triggers the menu item and stores the window in w,
 * which the other helpers search by object name. A test can call open() again to reopen the
 * window. neu() ties one click to a script of random draws.
 */
#pragma once
// The vertex-form window opened from its menu entry, driven through its
// named controls as a learner would.

#include "core/random.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "windows/unitscheitel.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quadrivo::testing {

class ScheitelWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell = std::make_unique<Shell>();
        open();
    }

    void open()
    {
        shell->Main->item(QStringLiteral("MenuItem7"))->trigger();
        w = shell->Unitscheitel;
    }

    template <class T> T *c(const char *name) const
    {
        T *p = w->findChild<T *>(QString::fromLatin1(name));
        // ADD_FAILURE() records the missing name without ending the test and null is still
        // returned, so helpers that use the result at once need a name that exists.
        if (!p)
            ADD_FAILURE() << "no control " << name;
        return p;
    }
    QString text(const char *label) const { return c<QLabel>(label)->text(); }
    QString edit(const char *name) const { return c<QLineEdit>(name)->text(); }
    void click(const char *button) { QTest::mouseClick(c<QPushButton>(button), Qt::LeftButton); }
    void type(const char *name, const QString &keys) { QTest::keyClicks(c<QLineEdit>(name), keys); }
    void setBars(int p1, int p2, int p3)
    {
        c<QSlider>("TrackBar1")->setValue(p1);
        c<QSlider>("TrackBar2")->setValue(p2);
        c<QSlider>("TrackBar3")->setValue(p3);
    }
    // "Neu" with the draws of a, d and e scripted.
    void neu(const std::vector<int> &draws)
    {
        // The script is not handed to the click, so it has to be alive while the button is
        // pressed; a remainder of 0 shows that each scripted draw was used.
        ScriptedDraws script(draws);
        click("Button1");
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_FALSE(script.faulted());
    }
    QImage picture() const { return w->Image1->picture(); }
    QFrame *panel() const { return c<QFrame>("HilfePanel1"); }

    std::unique_ptr<Shell> shell;
    TUnitscheitel *w = nullptr;
};

} // namespace quadrivo::testing
