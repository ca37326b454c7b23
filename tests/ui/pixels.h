#pragma once
// Pixel helpers for the drawing tests.

#include "draw/canvas.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QtGui/qrgb.h>
#include <gtest/gtest.h>

namespace quadrivo::testing {

constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Green = 0xff008000;
// The green of the large plot's parabola.
constexpr QRgb ParabolaGreen = 0xff1cb31c;

inline QRgb px(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xff000000u;
}

// Counts the pixels of one colour inside a rectangle.
inline int countColor(const QImage &image, const QRect &area, QRgb color)
{
    int n = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += px(image, x, y) == (color | 0xff000000u);
    return n;
}

// True when some pixel inside the rectangle is neither white nor the given
// background: a text or a line stands there.
inline bool hasInk(const QImage &image, const QRect &area, QRgb background = White)
{
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = px(image, x, y);
            if (c != White && c != (background | 0xff000000u))
                return true;
        }
    return false;
}

// Checks that a text stands exactly where Canvas::textOut at `at` in `font`
// writes it on white: every pixel that the text, written so on a white
// canvas, inks has the same colour in the picture. A letter moved by a
// pixel fails.
inline void expectTextAt(const QImage &picture, QPoint at, const QString &text, const QFont &font)
{
    Canvas reference(picture.width(), picture.height());
    reference.setFont(font);
    reference.setBrushColor(0xffffff);
    reference.textOut(at.x(), at.y(), text);
    int glyph = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QRgb ink = px(reference.image(), x, y); ink != White) {
                ++glyph;
                if (px(picture, x, y) != ink) {
                    ADD_FAILURE() << "\"" << text.toStdString() << "\" written at (" << at.x() << ", "
                                  << at.y() << ") lacks its pixel (" << x << ", " << y << ")";
                    return;
                }
            }
    EXPECT_GT(glyph, 0) << text.toStdString();
}

} // namespace quadrivo::testing
