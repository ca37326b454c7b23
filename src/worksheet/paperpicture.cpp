/*
 * Redraws a picture laid out in screen pixels as lines, shapes and text on paper. PaintPicture
 * sets up a transform from the picture's pixels to the target rectangle, and Paper then draws in
 * those pixels, choosing its steps by the picture's kind. The order of the steps matters because
 * later ones cover earlier ones: fills, then the grid with its labels and axes, then curves, lines
 * and their names. Line widths alone are given in mm and converted back through the scale.
 */
#include "worksheet/paperpicture.h"

#include "draw/largeplot.h"
#include "draw/screen.h"
#include "draw/smallplot.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quadrivo::worksheet {

namespace {

using picture::Kind;
using picture::Picture;

// These values carry no alpha byte; QColor made from a QRgb ignores it and is opaque.
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xffffff;

// Line widths on paper, in mm.
constexpr double HalfLineWidth = 0.08;
constexpr double GridWidth = 0.1;
constexpr double AxisWidth = 0.2;
constexpr double ItemWidth = 0.35; // curves, lines and triangle sides

// Every coordinate below is in the picture's pixels, as the plot routines
// place their pixels: pixel (i, j) covers i .. i + 1 and j .. j + 1, and a
// line of pixels runs through their centres.
class Paper {
public:
    Paper(QPainter &painter, const Picture &picture, double pixelsPerMm)
        : painter_(painter), picture_(picture), pixelsPerMm_(pixelsPerMm)
    {
        const QRect grid = picture::GridFrame(picture);
        // A grid rectangle that starts at 20 and is 301 pixels wide gives a frame from 20.5 to
        // 320.5, which are the ends of the small plot's grid lines.
        frame_ = QRectF(grid.left() + 0.5, grid.top() + 0.5, grid.width() - 1, grid.height() - 1);
    }

    void paint()
    {
        switch (picture_.kind) {
        case Kind::SmallPlot:
            fills();
            smallPlot();
            items();
            break;
        case Kind::LargePlot:
        case Kind::PointGrid:
            // A point grid has its own style and no half lines; the large plot takes the default
            // style with them.
            largePlot(picture_.kind == Kind::PointGrid ? largeplot::PointGrid : largeplot::GridStyle{},
                      picture_.kind == Kind::LargePlot);
            items();
            break;
        case Kind::Triangle:
            triangle();
            break;
        }
    }

private:
    // The painter is scaled, so a width in mm must be given in picture pixels: at 4 pixels per mm,
    // 0.35 mm is 1.4. Flat caps keep a line from jutting out past its ends, and round joins keep
    // sharp bends of a curve from growing spikes.
    QPen pen(QRgb colour, double mm) const
    {
        QPen p(QColor(PaperColour(colour)), mm * pixelsPerMm_);
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::RoundJoin);
        return p;
    }

    // The size is in picture pixels, so the text grows and shrinks with the picture; a point size
    // would depend on the device's resolution and then be scaled as well.
    static QFont font(int pixels, bool bold = false)
    {
        QFont f(QString::fromLatin1(FontFamily));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    }

    // The text's box: its top-left corner at (x, y), as the canvas writes it.
    QRectF box(const QFont &f, double x, double y, const QString &text) const
    {
        const QFontMetricsF metrics(f, painter_.device());
        return QRectF(x, y, metrics.horizontalAdvance(text), metrics.height());
    }

    // A text on a white box that hides the grid under it.
    void text(const QFont &f, const QRectF &where, const QString &text, QRgb colour = Black)
    {
        // This leaves its own pen and a white brush on the painter, so callers set a pen again
        // before they draw lines.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor(White));
        painter_.drawRect(where);
        painter_.setFont(f);
        painter_.setPen(QColor(PaperColour(colour)));
        painter_.drawText(where, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    }
    void text(const QFont &f, double x, double y, const QString &words)
    {
        text(f, box(f, x, y, words), words);
    }

    void line(double x1, double y1, double x2, double y2) { painter_.drawLine(QLineF(x1, y1, x2, y2)); }

    // An arrowhead at the tip, pointing along (dx, dy).
    void arrow(QPointF tip, double dx, double dy)
    {
        // (dx, dy) must have length 1, or the head changes its size. For a tip at (332, 170) and
        // direction (1, 0) the two strokes start at (326, 173.5) and (326, 166.5).
        const double length = 6, half = 3.5;
        const QPointF back = tip - QPointF(dx * length, dy * length);
        const QPointF across(-dy * half, dx * half);
        painter_.drawPolyline(QPolygonF{back + across, tip, back - across});
    }

    void fills()
    {
        // The clip cuts regions that reach past the frame. It must be undone afterwards, since the
        // arrows and some labels lie outside the frame.
        painter_.save();
        painter_.setClipRect(frame_, Qt::IntersectClip);
        painter_.setPen(Qt::NoPen);
        for (const picture::Fill &fill : picture_.fills) {
            painter_.setBrush(QColor(PaperColour(fill.colour)));
            for (const QPolygonF &polygon : picture::FilledRegion(picture_, fill))
                painter_.drawPolygon(polygon);
        }
        painter_.restore();
    }

    // Grid, axes, their arrows and labels, where smallplot::DrawAxes puts them.
    void smallPlot()
    {
        constexpr int unit = smallplot::Unit;
        painter_.setPen(pen(0xff0000, GridWidth));
        for (int i = 0; i <= 10; ++i) {
            line(20.5, 20.5 + unit * i, 320.5, 20.5 + unit * i);
            line(20.5 + unit * i, 20.5, 20.5 + unit * i, 320.5);
        }
        // The picture gives the axes' places in grid units from the left and top edges; the grid
        // itself begins at pixel 20.
        const int yAxisColumn = 20 + unit * picture_.yAxisColumn, xAxisRow = 20 + unit * picture_.xAxisRow;
        const QFont labels = font(11);
        text(labels, yAxisColumn + 5, 3, QStringLiteral("y"));
        text(labels, yAxisColumn - 13, xAxisRow - 38, QStringLiteral("1"));
        text(labels, 323, xAxisRow + 5, QStringLiteral("x"));
        // Ten units span 300 pixels, so the tick for 1 stands 30 to the right of the axis: the
        // label starts 3 pixels left of the tick, or 13 when it is not to stand under it.
        const int unitLabelColumn = picture_.unitLabelUnderTick ? yAxisColumn + 27 : yAxisColumn + 17;
        text(labels, unitLabelColumn, xAxisRow + 5, QStringLiteral("1"));
        const double ax = yAxisColumn + 0.5, ay = xAxisRow + 0.5;
        // The axes come after the labels, whose white boxes may thus hide grid lines but no axis
        // or tick.
        painter_.setPen(pen(Black, AxisWidth));
        line(ax, 10, ax, 327);
        line(20, ay, 330, ay);
        for (int i = 0; i <= 10; ++i) {
            line(ax - 5, 20.5 + unit * i, ax + 5, 20.5 + unit * i);
            line(20.5 + unit * i, ay - 5, 20.5 + unit * i, ay + 5);
        }
        arrow({ax, 8}, 0, -1);
        arrow({332, ay}, 1, 0);
    }

    // Grid, axes, their arrows, letters and numbers, where largeplot::DrawGrid
    // and DrawAxes put them.
    void largePlot(const largeplot::GridStyle &style, bool halfLines)
    {
        const int unit = style.unit;
        const double far = 20.5 + 20 * unit, farColumn = 50.5 + 20 * unit;
        if (halfLines) {
            painter_.setPen(pen(largeplot::HalfLineColor, HalfLineWidth));
            // Each of the 20 units has one half line. unit / 2 is a whole-number division: with a
            // unit of 25 the line lies 12 pixels past its unit line. The unit lines follow, so
            // they lie on top where they cross.
            for (int i = 0; i < 20; ++i) {
                line(50.5, 20.5 + unit * i + unit / 2, farColumn, 20.5 + unit * i + unit / 2);
                line(50.5 + unit * i + unit / 2, 20.5, 50.5 + unit * i + unit / 2, far);
            }
        }
        painter_.setPen(pen(style.unitColor, GridWidth));
        for (int i = 0; i <= 20; ++i) {
            line(50.5, 20.5 + unit * i, farColumn, 20.5 + unit * i);
            line(50.5 + unit * i, 20.5, 50.5 + unit * i, far);
        }
        const PlotFrame frame = largeplot::FrameFor(unit);
        const int originColumn = frame.originColumn(), originRow = frame.originRow();
        const QFont letters = font(11), numbers = font(13);
        text(letters, originColumn + style.yLetterOffset.x(), style.yLetterOffset.y(), QStringLiteral("y"));
        text(letters, 20 * unit + 64, originRow + 5, QStringLiteral("x"));
        // Grid line i stands for 10 - i on the y axis, as rows count downwards, and for i - 10 on
        // the x axis: i = 15 is -5 and 5. The origin, i = 10, gets no number. The offsets leave
        // more room for the wider 10 and -10.
        for (int i : {0, 5, 15, 20}) {
            const int yColumn = (i == 0 || i == 20) ? originColumn - 26 : originColumn - 18;
            text(numbers, yColumn, unit * i + 12, QString::number(10 - i));
            const int xOffset = i == 0 ? 36 : i == 15 ? 47 : 42;
            text(numbers, unit * i + xOffset, originRow + 8, QString::number(i - 10));
        }
        const double ax = originColumn + 0.5, ay = originRow + 0.5;
        painter_.setPen(pen(Black, AxisWidth));
        line(ax, style.yAxisTop, ax, 20 * unit + 30);
        line(20, ay, 20 * unit + 65, ay);
        for (int i = 0; i <= 20; ++i) {
            line(ax - 5, 20.5 + unit * i, ax + 5, 20.5 + unit * i);
            line(50.5 + unit * i, ay - 5, 50.5 + unit * i, ay + 5);
        }
        arrow({ax, style.yAxisTop - 2.0}, 0, -1);
        arrow({20 * unit + 67.0, ay}, 1, 0);
    }

    // The curves and lines inside the grid's frame, then their names.
    void items()
    {
        // The frame's edges in units; the half pixel is taken out because the origin is a pixel's
        // index. With the origin at column 300 and a unit of 25, an edge at 50.5 gives (50 - 300)
        // / 25 = -10.
        const PlotFrame frame = picture::UnitFrame(picture_);
        const double left = (frame_.left() - 0.5 - frame.originColumn()) / frame.unit();
        const double right = (frame_.right() - 0.5 - frame.originColumn()) / frame.unit();
        const double top = (frame.originRow() + 0.5 - frame_.top()) / frame.unit();
        const double bottom = (frame.originRow() + 0.5 - frame_.bottom()) / frame.unit();
        painter_.save();
        painter_.setClipRect(frame_, Qt::IntersectClip);
        painter_.setBrush(Qt::NoBrush);
        for (const picture::Curve &curve : picture_.curves) {
            // Points a hundredth of a unit apart; a point far above or below
            // the frame only ends the piece that leaves it.
            QPainterPath path;
            bool down = false, wasNear = false, wasFinite = false;
            QPointF previous;
            const int steps = int(std::lround((right - left) * 100));
            for (int i = 0; i <= steps; ++i) {
                // x is computed afresh from i, so rounding errors do not add up and the last point
                // falls on the right edge.
                const double x = left + (right - left) * i / steps, y = curve.f(x);
                const bool finite = std::isfinite(y);
                const bool near = finite && y > bottom - 1 && y < top + 1;
                const QPointF point = finite ? picture::PixelCentre(picture_, {x, y}) : QPointF();
                // A segment needs two finite ends, at least one of them near the frame. At a pole
                // where y jumps from 100 to -100, neither end is near a frame of -10 to 10, so no
                // false upright line joins the branches.
                if (finite && wasFinite && (near || wasNear)) {
                    if (!down)
                        path.moveTo(previous);
                    path.lineTo(point);
                    down = true;
                } else {
                    down = false;
                }
                // For a y that is not finite this is just (0, 0); wasFinite keeps it from being
                // used.
                previous = point;
                wasFinite = finite;
                wasNear = near;
            }
            painter_.setPen(pen(curve.colour, ItemWidth));
            painter_.drawPath(path);
        }
        // The two ends at the frame's left and right edges are enough, as the clip cuts the rest:
        // y = 3x from -10 to 10 runs from -30 to 30.
        for (const picture::Line &l : picture_.lines) {
            painter_.setPen(pen(l.colour, ItemWidth));
            painter_.drawLine(QLineF(picture::PixelCentre(picture_, {left, l.m * left + l.c}),
                                     picture::PixelCentre(picture_, {right, l.m * right + l.c})));
        }
        // Names come after all curves and lines, so none of these strikes through a name.
        for (const picture::Curve &curve : picture_.curves)
            name(curve.name, curve.colour);
        for (const picture::Line &l : picture_.lines)
            name(l.name, l.colour);
        painter_.restore();
    }

    // The name beside its point, seven pixels to the right of it (or
    // seventeen to the left), three below or nineteen above, kept inside
    // the frame.
    void name(const picture::Name &n, QRgb colour)
    {
        if (n.text.isEmpty())
            return;
        const QPointF p = picture::PixelCentre(picture_, n.at);
        const QFont f = font(15, true);
        // At a point with x = 318 in a frame ending at 320.5, a name 12 pixels wide would start at
        // 325; it is moved back to 308.5.
        QRectF where = box(f, n.left ? p.x() - 17 : p.x() + 7, n.above ? p.y() - 19 : p.y() + 3, n.text);
        where.moveLeft(std::clamp(where.left(), frame_.left(), frame_.right() - where.width()));
        where.moveTop(std::clamp(where.top(), frame_.top(), frame_.bottom() - where.height()));
        text(f, where, n.text, colour);
    }

    void triangle()
    {
        // No grid lies under a triangle, so its letters need no white box.
        const QFont f = font(11);
        painter_.setFont(f);
        painter_.setPen(QColor(Black));
        for (const picture::Letter &letter : picture_.letters)
            painter_.drawText(box(f, letter.at.X, letter.at.Y, letter.text), Qt::AlignLeft | Qt::AlignTop,
                              letter.text);
        QPolygonF sides;
        for (const Point &corner : picture_.corners)
            sides << QPointF(corner.X + 0.5, corner.Y + 0.5);
        painter_.setPen(pen(Black, ItemWidth));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolygon(sides);
    }

    QPainter &painter_;
    const Picture &picture_;
    double pixelsPerMm_;
    QRectF frame_; // the grid's frame through the centres of its outer pixels
};

} // namespace

// The alpha byte is masked off first, so 0xffff0000 counts as 0xff0000. The choice rests on the
// value alone, not on what is drawn with it.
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

QRect PaperArea(const picture::Picture &picture)
{
    const QRect whole(QPoint(0, 0), picture.size);
    if (picture.kind != Kind::Triangle)
        return whole;
    // The triangle fills only a part of the window's picture.
    const auto &[A, C, B] = picture.corners;
    // Both corner points belong to a QRect: corners from 100 to 200 give 76 to 224, 149 pixels.
    // The cut with the whole picture drops a margin that would reach past its edge.
    return QRect(QPoint(std::min({A.X, C.X, B.X}) - 24, std::min({A.Y, C.Y, B.Y}) - 24),
                 QPoint(std::max({A.X, C.X, B.X}) + 24, std::max({A.Y, C.Y, B.Y}) + 24))
        .intersected(whole);
}

void PaintPicture(QPainter &painter, const picture::Picture &picture, const QRectF &target)
{
    const QRect area = PaperArea(picture);
    // An empty area would make the scale below a division by zero.
    if (area.isEmpty())
        return;
    const double scale = target.width() / area.width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The last transform applies first: with the target at (100, 200), the area at (76, 50) and a
    // scale of 2, pixel (86, 60) becomes (10, 10), then (20, 20), then (120, 220).
    painter.translate(target.topLeft());
    painter.scale(scale, target.height() / area.height());
    painter.translate(-area.topLeft());
    painter.setClipRect(QRectF(area), Qt::IntersectClip);
    // Dots per mm divided by dots per picture pixel: at 600 dpi and a scale of 6 this is about
    // 3.94, so a 0.35 mm line is 1.38 pixels or 8.3 dots wide. It holds while the painter arrives
    // without a scale of its own.
    Paper(painter, picture, painter.device()->logicalDpiX() / 25.4 / scale).paint();
    painter.restore();
}

} // namespace quadrivo::worksheet
