#include "widgets/imageview.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace quadrivo {

namespace {

// Screen readers announce an image control as a picture (with the name its
// window gives it), not as an empty area.
QAccessibleInterface *pictureAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ImageView::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

ImageView::ImageView(QWidget *parent, const QString &name, const QRect &geometry)
    : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(pictureAccessible), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Canvas &ImageView::canvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(width(), height());
    update();
    return *canvas_;
}

QImage ImageView::picture() const
{
    if (canvas_)
        return canvas_->image();
    return white_ ? Canvas(width(), height()).image() : QImage();
}

void ImageView::showWhite()
{
    if (!canvas_) {
        white_ = true;
        update();
    }
}

void ImageView::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void ImageView::setGrowing(bool growing)
{
    growing_ = growing;
    if (growing_ && canvas_)
        canvas_->extend(width(), height());
}

void ImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (growing_ && canvas_)
        canvas_->extend(width(), height());
}

void ImageView::paintEvent(QPaintEvent *)
{
    if (!canvas_) {
        if (white_)
            QPainter(this).fillRect(rect(), Qt::white);
        return;
    }
    QPainter painter(this);
    // At a scale factor (--scale) each picture pixel becomes a square block
    // of screen pixels: no smoothing between them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stretch_)
        painter.drawImage(rect(), canvas_->image());
    else
        painter.drawImage(QPoint(0, 0), canvas_->image());
}

} // namespace quadrivo
