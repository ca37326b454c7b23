#include "widgets/fitting.h"

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quadrivo {

namespace {

constexpr const char *DesignSizeProperty = "quadrivoDesignSize";
const QString ScrollAreaName = QStringLiteral("FitScrollArea");

// The size the window was designed for: its minimum size where it sets
// one, else its size together with the places of its controls.
QSize designSize(QWidget *window)
{
    const QVariant known = window->property(DesignSizeProperty);
    if (known.isValid())
        return known.toSize();
    QSize size = window->minimumSize();
    if (size.isEmpty()) {
        QRect extent(QPoint(0, 0), window->size());
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                extent |= QRect(QPoint(0, 0), child->geometry().bottomRight() + QPoint(1, 1));
        size = extent.size();
    }
    window->setProperty(DesignSizeProperty, size);
    return size;
}

// The room the desktop's frame takes around the window. A window system
// tells it only once the window is on the screen; until then a title bar
// is assumed.
QMargins frameMargins(QWidget *window)
{
    window->winId();
    QMargins margins = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (window->isVisible())
        margins = QMargins(window->geometry().left() - window->frameGeometry().left(),
                           window->geometry().top() - window->frameGeometry().top(),
                           window->frameGeometry().right() - window->geometry().right(),
                           window->frameGeometry().bottom() - window->geometry().bottom());
    const QString platform = QGuiApplication::platformName();
    if (margins.isNull() && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")
        && !(window->windowFlags() & Qt::FramelessWindowHint))
        margins = QMargins(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    return margins;
}

// The scrolling surface of a window larger than its screen: holds the
// window's controls at their design places, fills the window, scrolls the
// focused control into view, and has the window lay out its controls
// again when the surface changes its size.
class Surface : public QObject {
public:
    Surface(QWidget *window, QSize design) : QObject(window), window_(window)
    {
        QWidget *focused = window->focusWidget();
        // Moving a control to another parent moves it in the Tab chain;
        // the chain is laid again as it was.
        QList<QWidget *> chain;
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            chain << w;
        scroll_ = new QScrollArea(window);
        scroll_->setObjectName(ScrollAreaName);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
        scroll_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
        scroll_->setWidgetResizable(true);
        surface_ = new QWidget;
        surface_->setObjectName(QStringLiteral("FitSurface"));
        surface_->setMinimumSize(design);
        surface_->resize(design);
        // In stacking order, so that what lay on top stays on top.
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child == scroll_ || child->isWindow())
                continue;
            const bool hidden = child->isHidden();
            child->setParent(surface_);
            if (!hidden)
                child->show();
        }
        scroll_->setWidget(surface_);
        scroll_->setGeometry(window->rect());
        scroll_->lower();
        for (qsizetype i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
        if (focused)
            focused->setFocus();
        window->installEventFilter(this);
        surface_->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && surface_->isAncestorOf(now))
                bringIntoView(now);
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The surface's own new size (below) reaches the window as a resize
        // of the same size: it moves nothing the learner sees, so it leaves
        // the view where the window put it (a task and its boxes).
        const bool resized = event->type() == QEvent::Resize
                             && static_cast<QResizeEvent *>(event)->oldSize() != static_cast<QResizeEvent *>(event)->size();
        if (watched == window_ && (event->type() == QEvent::Show || resized)) {
            // Once the surface has its size, the focus is in view.
            QTimer::singleShot(0, this, [this] {
                if (QWidget *focused = window_->focusWidget(); focused && surface_->isAncestorOf(focused))
                    bringIntoView(focused);
            });
        }
        if (event->type() != QEvent::Resize)
            return false;
        if (watched == window_) {
            scroll_->setGeometry(window_->rect());
        } else if (watched == surface_) {
            // A window that places its controls by its size places them by
            // the surface's (surfaceSize).
            QResizeEvent again(window_->size(), window_->size());
            QCoreApplication::sendEvent(window_, &again);
        }
        return false;
    }

    // Scrolls the whole control into view (Qt's own ensureWidgetVisible
    // shows only the text cursor of an edit), its top left first where
    // it is larger than the view.
    void bringIntoView(QWidget *control)
    {
        const QRect r(control->mapTo(surface_, QPoint(0, 0)), control->size());
        constexpr int Margin = 8;
        scroll_->ensureVisible(r.right(), r.bottom(), Margin, Margin);
        scroll_->ensureVisible(r.left(), r.top(), Margin, Margin);
    }

private:
    QWidget *window_;
    QScrollArea *scroll_;
    QWidget *surface_;
};

} // namespace

void fitToScreen(QWidget *window)
{
    const QSize design = designSize(window);
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameMargins(window);
    const QRect room = screen->availableGeometry().marginsRemoved(frame);
    const bool wrapped = window->findChild<QScrollArea *>(ScrollAreaName, Qt::FindDirectChildrenOnly);
    if (!wrapped && design.width() <= room.width() && design.height() <= room.height()) {
        // It fits: only a place partly off the screen is moved onto it.
        if (window->testAttribute(Qt::WA_Moved) && !window->isMaximized()) {
            QRect place = window->geometry();
            place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
            place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
            if (place != window->geometry())
                window->setGeometry(place);
        }
        return;
    }
    if (!wrapped)
        new Surface(window, design);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!window->isMaximized())
        window->setGeometry(room);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void scrollIntoView(QWidget *control, int margin)
{
    for (QWidget *w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control))
            continue;
        const QRect r(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
        area->ensureVisible(r.right(), r.bottom(), margin, margin);
        area->ensureVisible(r.left(), r.top(), margin, margin);
    }
}

void scrollIntoView(const std::vector<QWidget *> &controls, int margin)
{
    if (controls.empty() || !controls.front())
        return;
    for (QWidget *w = controls.front()->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget())
            continue;
        QRect united;
        for (QWidget *c : controls)
            if (c && area->widget()->isAncestorOf(c))
                united |= QRect(c->mapTo(area->widget(), QPoint(0, 0)), c->size());
        if (united.isEmpty())
            continue;
        const QRect first(controls.front()->mapTo(area->widget(), QPoint(0, 0)), controls.front()->size());
        for (const QRect &r : {united, first}) {
            area->ensureVisible(r.right(), r.bottom(), margin, margin);
            area->ensureVisible(r.left(), r.top(), margin, margin);
        }
    }
}

void growTo(QWidget *window, QSize design)
{
    if (designSize(window) == design)
        return;
    window->setProperty(DesignSizeProperty, design);
    if (auto *scroll = window->findChild<QScrollArea *>(ScrollAreaName, Qt::FindDirectChildrenOnly)) {
        if (QWidget *surface = scroll->widget()) {
            surface->setMinimumSize(design);
            surface->resize(design);
        }
        return;
    }
    window->setFixedSize(design);
    fitToScreen(window);
}

QSize viewSize(const QWidget *window)
{
    if (const auto *scroll = window->findChild<QScrollArea *>(ScrollAreaName, Qt::FindDirectChildrenOnly))
        return scroll->viewport()->size();
    return window->size();
}

QSize surfaceSize(const QWidget *window)
{
    if (const auto *scroll = window->findChild<QScrollArea *>(ScrollAreaName, Qt::FindDirectChildrenOnly))
        if (const QWidget *surface = scroll->widget())
            return surface->size();
    return window->size();
}

} // namespace quadrivo
