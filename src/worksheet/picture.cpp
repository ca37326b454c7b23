#include "worksheet/picture.h"

#include "draw/largeplot.h"

#include <QPainter>
#include <QVector>

#include <map>
#include <vector>

namespace quadrivo::worksheet {

namespace {

// A run of pixels of one colour, open while the rows below repeat it.
struct Run {
    int left, right; // columns, right exclusive
    QRgb colour;
    int top;         // first row
    bool operator==(const Run &o) const
    {
        return left == o.left && right == o.right && colour == o.colour;
    }
};

} // namespace

// Items pass through here as well as grids, so a curve in pure red would come out as pale as the
// red grid. Masking drops the alpha bits, so a colour matches with or without them.
QRgb PaperColour(QRgb screen)
{
    switch (screen & 0xffffff) {
    case 0xff0000: // the red grid of the small plot and the point grid
        return 0xffb4b4;
    case 0x808080: // the unit lines of the large plot
        return 0xc4c4c4;
    case largeplot::HalfLineColor:
        return 0xe8e8ea;
    default:
        return screen & 0xffffff;
    }
}

void PaintPicture(QPainter &painter, const QImage &source, const QRectF &target)
{
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const double sx = target.width() / image.width();
    const double sy = target.height() / image.height();
    // Neighbouring rectangles overlap by a tenth of a pixel, so that no
    // hairline of white shows between them in a viewer that smooths edges.
    const double overlapX = sx / 10, overlapY = sy / 10;
    // By colour, in a fixed order: the same picture gives the same file.
    std::map<QRgb, QVector<QRectF>> rects;
    const auto close = [&](const Run &run, int bottom) {
        rects[run.colour].append(QRectF(target.left() + run.left * sx, target.top() + run.top * sy,
                                        (run.right - run.left) * sx + overlapX,
                                        (bottom - run.top) * sy + overlapY));
    };

    std::vector<Run> open, row;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        row.clear();
        for (int x = 0; x < image.width();) {
            const QRgb c = line[x] & 0xffffff;
            int end = x + 1;
            while (end < image.width() && (line[end] & 0xffffff) == c)
                ++end;
            if (c != 0xffffff)
                row.push_back({x, end, c, y});
            x = end;
        }
        // Both lists run from left to right: a run that the new row repeats
        // stays open with its first row, any other one ends.
        std::size_t i = 0;
        for (Run &run : row) {
            while (i < open.size() && open[i].left < run.left)
                close(open[i++], y);
            if (i < open.size() && open[i] == run)
                run.top = open[i++].top;
        }
        while (i < open.size())
            close(open[i++], y);
        open.swap(row);
    }
    for (const Run &run : open)
        close(run, image.height());

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &[colour, list] : rects) {
        painter.setBrush(QColor(PaperColour(colour)));
        painter.drawRects(list);
    }
    painter.restore();
}

} // namespace quadrivo::worksheet
