/*
 * Fits a window to its screen before showing it, with modality set beforehand for modal ones, and
 * shrinks a hidden window's backing store through an event filter.
 */
#include "widgets/showing.h"

#include "widgets/fitting.h"

#include <QBackingStore>
#include <QEvent>
#include <QWidget>

namespace quadrivo {

namespace {
class BackingStoreRelease : public QObject {
public:
    explicit BackingStoreRelease(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window that is only minimized stays visible and keeps its store.
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible())
            if (QBackingStore *store = window_->backingStore())
                store->resize(QSize(1, 1));
        return false;
    }

private:
    QWidget *window_;
};
} // namespace

void ReleaseBackingStoreWhenHidden(QWidget *window)
{
    // The window owns the filter as its QObject child and deletes it.
    new BackingStoreRelease(window);
}

void showModeless(QWidget *window)
{
    fitToScreen(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void showModal(QWidget *window)
{
    // Qt applies a changed modality only at the next show, so a visible window keeps its own.
    if (!window->isVisible())
        window->setWindowModality(Qt::ApplicationModal);
    showModeless(window);
}

} // namespace quadrivo
