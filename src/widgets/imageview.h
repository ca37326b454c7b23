#pragma once
// An image control: shows its bitmap one to one at the control's size; at a
// scale factor every bitmap pixel is a sharp square block.
//
// The bitmap is created at the first drawing (canvas()), white, of the
// control's size at that moment; until then the control shows nothing, or
// white after showWhite().
//
// Screen readers see the control as a picture; its window says what it shows
// (setAccessible of widgets/accessibility.h).

#include "draw/canvas.h"

#include <QWidget>
#include <memory>

namespace quadrivo {

class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(QWidget *parent, const QString &name, const QRect &geometry);

    // The drawing surface; creates the bitmap on first use. Drawing through
    // it schedules a repaint of the control.
    Canvas &canvas();
    bool hasPicture() const { return canvas_ != nullptr || white_; }
    // The bitmap, or a null image before the first drawing (a white one of
    // the control's size after showWhite()).
    QImage picture() const;

    // Shows a white picture before the first drawing without making the
    // bitmap yet: a window that starts with an empty white picture keeps no
    // bitmap until the learner asks for a drawing.
    void showWhite();

    // Stretches the bitmap over the control instead of showing it one to one.
    void setStretch(bool stretch);
    // Lets the bitmap grow with the control: when the control becomes larger
    // than its bitmap, the bitmap is widened with white and keeps its picture.
    void setGrowing(bool growing);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<Canvas> canvas_;
    bool white_ = false; // white until the first drawing
    bool stretch_ = false;
    bool growing_ = false;
};

} // namespace quadrivo
