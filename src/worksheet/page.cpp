/*
 * Lays out page content in mm and writes finished pages to a PDF. Pen converts between mm and the
 * dots of its device; its measuring methods work with or without a painter, while its painting
 * ones do nothing without one, so the same layout code can run once to measure and once to paint.
 * WritePagesPdf lets a callback paint the pages and commits the file only after that has
 * succeeded.
 */
#include "worksheet/page.h"

#include "files/savefile.h"
#include "worksheet/sheet.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

namespace quadrivo::worksheet {

QFont SheetFont(double points, bool bold)
{
    QFont f(QString::fromLatin1(FontFamily));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The font is made at the first call, not while the program loads, because a QFont needs the
// application object; later calls return the same object.
const QFont &BodyFont()
{
    static const QFont f = SheetFont(11);
    return f;
}

// dots_ is dots per mm: at 600 dpi it is 600 / 25.4, about 23.6, so 10 mm become 236 dots. The
// vertical resolution serves both directions. The device is held by reference and must outlive the
// pen.
Pen::Pen(QPaintDevice &device, QPainter *painter)
    : device_(device), painter_(painter), dots_(device.logicalDpiY() / 25.4)
{
}

double Pen::width(const QFont &font, const QString &text) const
{
    return mm(QFontMetricsF(font, &device_).horizontalAdvance(text));
}

double Pen::lineHeight(const QFont &font) const
{
    return mm(QFontMetricsF(font, &device_).height());
}

QString Pen::elided(const QFont &font, const QString &text, double width) const
{
    return QFontMetricsF(font, &device_).elidedText(text, Qt::ElideRight, px(width));
}

double Pen::paragraph(const QFont &font, const QString &text, double left, double top, double width) const
{
    // One layout serves measuring and painting, so a height found without a painter matches the
    // painted one on the same device.
    QTextLayout layout(text, font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(px(width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter_) {
        painter_->setPen(Qt::black);
        layout.draw(painter_, QPointF(px(left), px(top)));
    }
    return mm(height);
}

void Pen::text(const QFont &font, const QRectF &mmRect, int flags, const QString &text) const
{
    if (!painter_)
        return;
    painter_->setFont(font);
    painter_->setPen(Qt::black);
    painter_->drawText(toPx(mmRect), flags, text);
}

void Pen::box(const QRectF &mmRect, double lineWidth) const
{
    if (!painter_)
        return;
    painter_->setPen(QPen(Qt::black, px(lineWidth)));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(toPx(mmRect));
}

void Pen::fill(const QRectF &mmRect, const QColor &colour) const
{
    if (painter_)
        painter_->fillRect(toPx(mmRect), colour);
}

void Pen::rule(double x1, double y, double x2, double lineWidth) const
{
    if (!painter_)
        return;
    painter_->setPen(QPen(Qt::black, px(lineWidth)));
    painter_->drawLine(QPointF(px(x1), px(y)), QPointF(px(x2), px(y)));
}

void Pen::picture(const picture::Picture &picture, const QRectF &mmRect) const
{
    if (painter_)
        PaintPicture(*painter_, picture, toPx(mmRect));
}

void PaintFooter(const Pen &pen, double width, double height, int page, int pages)
{
    // The text box begins 2 mm below the top of the footer's band: at a height of 267 mm it
    // reaches from 261 to 267.
    pen.text(BodyFont(), QRectF(0, height - FooterHeight + 2, width, FooterHeight - 2),
             Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
}

bool WritePagesPdf(const QString &path, const QString &title, QPageLayout::Orientation orientation,
                   const PagePainting &paint, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Cannot write '%1': %2.").arg(Quoted(path, 400), file.errorString());
        return false;
    }
    {
        // The block ends the writer's life before the file is committed, so the writer cannot
        // touch the file after that.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quadrivo"));
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                         QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter));
        if (!paint(writer)) {
            // The temporary file is dropped, and a file that already stood at path stays as it
            // was.
            file.cancelWriting();
            *error = QStringLiteral("Cannot write '%1'.").arg(Quoted(path, 400));
            return false;
        }
    }
    QString reason;
    if (!CommitWhole(file, &reason)) {
        *error = QStringLiteral("Cannot write '%1': %2.").arg(Quoted(path, 400), reason);
        return false;
    }
    return true;
}

} // namespace quadrivo::worksheet
