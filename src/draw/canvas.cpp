#include "draw/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

namespace quadrivo {

Canvas::Canvas(int width, int height)
    : image_(width, height, QImage::Format_RGB32), font_(defaultFont())
{
    // 96 pixels per inch, whatever the screen says.
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
    image_.fill(qRgb(255, 255, 255));
}

QFont Canvas::defaultFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    return f;
}

void Canvas::extend(int width, int height)
{
    width = std::max(width, image_.width());
    height = std::max(height, image_.height());
    if (width == image_.width() && height == image_.height())
        return;
    QImage wider(width, height, image_.format());
    wider.setDotsPerMeterX(image_.dotsPerMeterX());
    wider.setDotsPerMeterY(image_.dotsPerMeterY());
    wider.fill(qRgb(255, 255, 255));
    const auto rowBytes = static_cast<std::size_t>(image_.width()) * sizeof(QRgb);
    for (int y = 0; y < image_.height(); ++y)
        std::memcpy(wider.scanLine(y), image_.constScanLine(y), rowBytes);
    image_ = std::move(wider);
}

QRgb Canvas::pixel(int x, int y) const
{
    return image_.pixel(x, y) | 0xff000000u;
}

void Canvas::moveTo(int x, int y)
{
    pos_ = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    const qint64 x0 = pos_.x(), y0 = pos_.y();
    const qint64 dx = qint64(x) - x0, dy = qint64(y) - y0;
    pos_ = QPoint(x, y);
    const qint64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0)
        return;
    const qint64 sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;

    // Step along the major axis; the minor coordinate of step k is the
    // nearest to the ideal line, halves going back toward the start. Only
    // the steps whose major coordinate lies on the bitmap are walked.
    const bool xMajor = adx >= ady;
    const qint64 major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    const qint64 m0 = xMajor ? x0 : y0, n0 = xMajor ? y0 : x0;
    const qint64 sm = xMajor ? sx : sy, sn = xMajor ? sy : sx;
    const qint64 limit = xMajor ? image_.width() : image_.height();
    const qint64 minorLimit = xMajor ? image_.height() : image_.width();
    qint64 kFirst = 0, kLast = major - 1;
    if (sm > 0) {
        kFirst = std::max(kFirst, -m0);
        kLast = std::min(kLast, limit - 1 - m0);
    } else {
        kFirst = std::max(kFirst, m0 - (limit - 1));
        kLast = std::min(kLast, m0);
    }
    if (kFirst > kLast)
        return;

    // One detach for the whole line, then steps through the raw rows: along
    // x a step is one pixel, along y one row.
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *const bits = reinterpret_cast<QRgb *>(image_.bits());
    const QRgb ink = pen_ | 0xff000000u;
    const qsizetype majorStep = xMajor ? 1 : stride, minorStep = xMajor ? stride : 1;

    if (minor == 0) {
        // A row or a column: the minor coordinate never changes.
        if (n0 < 0 || n0 >= minorLimit)
            return;
        const qint64 first = m0 + sm * (sm > 0 ? kFirst : kLast);
        QRgb *p = bits + n0 * minorStep + first * majorStep;
        for (qint64 k = kFirst; k <= kLast; ++k, p += majorStep)
            *p = ink;
        return;
    }

    // The minor offset of step k is floor((2 k minor + major - 1) / (2 major));
    // it is carried from step to step as a quotient and a remainder.
    const qint64 den = 2 * major;
    const __int128 num = __int128(2) * kFirst * minor + major - 1;
    qint64 q = static_cast<qint64>(num / den);
    qint64 rem = static_cast<qint64>(num % den);
    for (qint64 k = kFirst; k <= kLast; ++k) {
        const qint64 n = n0 + sn * q;
        if (n >= 0 && n < minorLimit)
            bits[n * minorStep + (m0 + sm * k) * majorStep] = ink;
        rem += 2 * minor;
        if (rem >= den) {
            rem -= den;
            ++q;
        }
    }
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void Canvas::rectangle(int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    const int x0 = std::max(left, 0), x1 = std::min(right, image_.width());
    const int y0 = std::max(top, 0), y1 = std::min(bottom, image_.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const QRgb outline = pen_ | 0xff000000u, inside = brush_ | 0xff000000u;
    uchar *const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        QRgb *const row = reinterpret_cast<QRgb *>(bits + y * stride);
        if (y == top || y == bottom - 1) {
            std::fill(row + x0, row + x1, outline);
            continue;
        }
        std::fill(row + x0, row + x1, inside);
        if (left >= x0)
            row[left] = outline;
        if (right - 1 < x1)
            row[right - 1] = outline;
    }
}

void Canvas::setFontSize(int points)
{
    font_.setPixelSize(std::max(1, (points * 96 + 36) / 72));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QFontMetrics fm(font_, &image_);
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), QColor(brush_));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, y + fm.ascent()), text);
}

void Canvas::floodFill(int x, int y, QRgb surface)
{
    const int w = image_.width(), h = image_.height();
    surface |= 0xff000000u;
    const QRgb fill = brush_ | 0xff000000u;
    if (x < 0 || y < 0 || x >= w || y >= h || fill == surface)
        return;
    // One detach for the whole fill, then plain pointers into the rows.
    uchar *const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    auto row = [bits, stride](int py) { return reinterpret_cast<QRgb *>(bits + py * stride); };
    auto open = [surface](QRgb pixel) { return (pixel | 0xff000000u) == surface; };
    if (!open(row(y)[x]))
        return;
    // Scanline fill with an explicit stack of seeds: each seed fills its
    // run and leaves one seed per open run in the rows above and below.
    std::vector<QPoint> seeds{QPoint(x, y)};
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        QRgb *const line = row(s.y());
        if (!open(line[s.x()]))
            continue;
        int l = s.x(), r = s.x();
        while (l > 0 && open(line[l - 1]))
            --l;
        while (r < w - 1 && open(line[r + 1]))
            ++r;
        std::fill(line + l, line + r + 1, fill);
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb *const next = row(ny);
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                const bool free = open(next[i]);
                if (free && !inRun)
                    seeds.emplace_back(i, ny);
                inRun = free;
            }
        }
    }
}

} // namespace quadrivo
