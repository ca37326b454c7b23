#pragma once
// Pixel helpers for the drawing tests.

#include "draw/canvas.h"

#include <QImage>
#include <QRect>
#include <QtGui/qrgb.h>

namespace quadrivo::testing {

constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb Red = 0xffff0000;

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

} // namespace quadrivo::testing
