#pragma once
// A pixel-exact canvas on a QImage.
//
// Lines, rectangles and the flood fill are written here pixel by pixel, so
// every picture is the same on every machine: a line is an unbroken chain of
// pixels from its start point that leaves out its end pixel, and whatever
// falls outside the bitmap is cut off. Only text goes through QPainter.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QtGui/qrgb.h>

namespace quadrivo {

class Canvas {
public:
    // A white bitmap of the given size.
    Canvas(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage &image() const { return image_; }
    // Widens the bitmap to at least width x height: the picture and the
    // drawing state stay, the new part is white.
    void extend(int width, int height);
    QRgb pixel(int x, int y) const;

    void setPenColor(QRgb color) { pen_ = color; }
    QRgb penColor() const { return pen_; }
    void setBrushColor(QRgb color) { brush_ = color; }
    QRgb brushColor() const { return brush_; }
    QPoint penPos() const { return pos_; }

    void moveTo(int x, int y);
    // Draws from the pen position to (x, y) without the end pixel, then
    // moves the pen there.
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2);

    // Outline in the pen colour, inside in the brush colour; the right and
    // bottom edges are exclusive.
    void rectangle(int left, int top, int right, int bottom);

    // Text with its top-left corner at (x, y), on a box of the brush colour.
    void textOut(int x, int y, const QString &text);
    QFont font() const { return font_; }
    void setFont(const QFont &font) { font_ = font; }
    // Font size in points, at the screen's 96 pixels per inch.
    void setFontSize(int points);

    // Every pixel of the surface colour that is connected to (x, y) through
    // pixels of that colour takes the brush colour. Nothing happens when the
    // start pixel has another colour.
    void floodFill(int x, int y, QRgb surface);

    // The canvas font before any size is set.
    static QFont defaultFont();

private:
    QImage image_;
    QRgb pen_ = qRgb(0, 0, 0);
    QRgb brush_ = qRgb(255, 255, 255);
    QPoint pos_;
    QFont font_;
};

} // namespace quadrivo
