#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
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
constexpr const char *Pending = "quadrivoTextToAnnounce";

// Announces the text of a label that was set while the label was hidden
// once the label itself is shown; showing its window again says nothing.
class ShownAnnouncer : public QObject {
public:
    explicit ShownAnnouncer(QLabel *label) : QObject(label) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = static_cast<QLabel *>(watched);
        if (event->type() == QEvent::Show && label->property(Pending).toBool())
            Announce(label);
        return false;
    }
};

// A label announced as a notification, named by its text.
class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(QLabel *label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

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
}

void AnnounceTexts(QLabel *label)
{
    label->setProperty(Announced, true);
    // A label that reached the screen reader already (its text was set with
    // one listening) has Qt's own interface; it is made again as ours.
    if (QAccessible::isActive())
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
            face && face->role() != QAccessible::Notification)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    label->installEventFilter(new ShownAnnouncer(label));
}

void Announce(QLabel *label)
{
    if (!label->property(Announced).toBool())
        return;
    // A text set while the label is hidden is announced when it shows.
    label->setProperty(Pending, label->isHidden() && !label->text().isEmpty());
    if (label->isVisible() && !label->text().isEmpty() && QAccessible::isActive()) {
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
