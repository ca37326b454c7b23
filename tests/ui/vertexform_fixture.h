#pragma once
// The vertex-form window opened from its menu entry, driven through its
// named controls as a learner would.

#include "driver.h"
#include "windows/vertexform.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <vector>

namespace quadrivo::testing {

class VertexFormWindowTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open() { w = static_cast<VertexFormWindow *>(d.open("MenuItem7")); }

    template <class T> T *c(const char *name) const { return d.control<T>(name); }
    QString text(const char *label) const { return d.text(label); }
    QString edit(const char *name) const { return d.text(name); }
    void click(const char *button) { d.click(button); }
    // Key presses at the end of the box's text.
    void type(const char *name, const QString &keys) { d.append(name, keys); }
    void setBars(int stretchHalves, int vertexX, int vertexY)
    {
        c<QSlider>("TrackBar1")->setValue(stretchHalves);
        c<QSlider>("TrackBar2")->setValue(vertexX);
        c<QSlider>("TrackBar3")->setValue(vertexY);
    }
    // "Neu" with the draws of a, d and e scripted.
    void newTask(const std::vector<int> &draws) { d.clickWithDraws("Button1", draws); }
    QImage picture() const { return d.picture(); }
    QFrame *panel() const { return c<QFrame>("HilfePanel1"); }

    Driver d;
    VertexFormWindow *w = nullptr;
};

} // namespace quadrivo::testing
