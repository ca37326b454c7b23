#pragma once
// What the printed pages share, the worksheet's and the class report's:
// the margins, the fonts, a pen that paints in mm, the footer «Seite x von
// y», and the writing of pages to a PDF file that is complete or not there.

#include "worksheet/paperpicture.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

namespace quadrivo::worksheet {

// Page margins and the footer's height, in mm.
inline constexpr double Margin = 15;
inline constexpr double FooterHeight = 8;

QFont SheetFont(double points, bool bold = false);
// The text of the tasks and the footer: 11 pt.
const QFont &BodyFont();

// Paints on a page in mm from the top-left corner of the printable area, or,
// without a painter, only measures.
class Pen {
public:
    Pen(QPaintDevice &device, QPainter *painter);

    QPaintDevice &device() const { return device_; }
    QPainter *painter() const { return painter_; }
    double px(double mm) const { return mm * dots_; }
    double mm(double px) const { return px / dots_; }
    QRectF toPx(const QRectF &r) const { return {px(r.x()), px(r.y()), px(r.width()), px(r.height())}; }

    // The width of a text in mm, and the height of a line of the font.
    double width(const QFont &font, const QString &text) const;
    double lineHeight(const QFont &font) const;
    // The text cut to width mm with an ellipsis, when it is wider.
    QString elided(const QFont &font, const QString &text, double width) const;

    // A paragraph wrapped to width mm, at word boundaries or, for a word
    // longer than a line, inside it; returns its height in mm and paints
    // it when there is a painter.
    double paragraph(const QFont &font, const QString &text, double left, double top, double width) const;

    void text(const QFont &font, const QRectF &mmRect, int flags, const QString &text) const;
    void box(const QRectF &mmRect, double lineWidth = 0.3) const;
    void fill(const QRectF &mmRect, const QColor &colour) const;
    void rule(double x1, double y, double x2, double lineWidth = 0.3) const;
    void picture(const picture::Picture &picture, const QRectF &mmRect) const;

private:
    QPaintDevice &device_;
    QPainter *painter_;
    double dots_;
};

// «Seite page von pages» centred at the bottom of a printable area of
// width × height mm; page counts from 1.
void PaintFooter(const Pen &pen, double width, double height, int page, int pages);

// Writes pages as an A4 PDF of that orientation to path: to a temporary
// file first, which takes the name only once it is complete, so a failure
// leaves no file. paint lays the pages out on the device it is given and
// returns false when the device takes no painting. Returns false with a
// one-line message.
using PagePainting = std::function<bool(QPagedPaintDevice &device)>;
bool WritePagesPdf(const QString &path, const QString &title, QPageLayout::Orientation orientation,
                   const PagePainting &paint, QString *error);

} // namespace quadrivo::worksheet
