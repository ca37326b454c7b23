#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include <cstring>

namespace quadrivo {

void setAccessible(QWidget *control, const QString &name, const QString &description)
{
    // An empty name leaves Qt's own: a button's caption without its "&".
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void setAccessible(QWidget *control, const char *name, const char *description)
{
    setAccessible(control, QString::fromUtf8(name), QString::fromUtf8(description));
}

namespace {

// The first class of Qt's own an object's class derives from.
const char *QtBase(const QObject *object)
{
    const QMetaObject *m = object->metaObject();
    while (m && std::strncmp(m->className(), "quadrivo::", 10) == 0)
        m = m->superClass();
    return m ? m->className() : "";
}

constexpr const char *Announced = "quadrivoAnnouncesTexts";

// A label announced as a notification, named by its text.
class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(QLabel *label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

private:
    const QLabel *label() const { return static_cast<const QLabel *>(widget()); }
};

bool IsEmptyAnnouncing(QObject *object)
{
    const auto *label = qobject_cast<const QLabel *>(object);
    return label && label->property(Announced).toBool() && label->text().isEmpty();
}

// Passes every event on to the screen reader, but for the showing of an
// announcing label without a text (when its window opens), which would be
// read as a notification that says nothing.
void PassUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ObjectShow && IsEmptyAnnouncing(event->object()))
        return;
    // Without a handler Qt gives the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(PassUpdate);
}

QAccessibleInterface *RoleInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *label = qobject_cast<QLabel *>(widget); label && label->property(Announced).toBool())
        return new NotificationInterface(label);
    if (widget->isWindow() && std::strcmp(QtBase(object), "QWidget") == 0)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    // Once, however often it is called; asked before Qt's own factory.
    QAccessible::removeFactory(RoleInterface);
    QAccessible::installFactory(RoleInterface);
    QAccessible::installUpdateHandler(PassUpdate);
}

void AnnounceTexts(QLabel *label)
{
    label->setProperty(Announced, true);
    // A label that reached the screen reader already (its text was set with
    // one listening) has Qt's own interface; it is made again as ours.
    if (QAccessible::isActive())
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
            face && !dynamic_cast<NotificationInterface *>(face))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void Announce(QLabel *label)
{
    // A text set while the label is hidden is told when it shows: Qt tells
    // the screen reader of every widget that shows.
    if (label->property(Announced).toBool() && label->isVisible() && !label->text().isEmpty()
        && QAccessible::isActive()) {
        QAccessibleEvent shown(label, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void setTabChain(const QList<QWidget *> &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace quadrivo
