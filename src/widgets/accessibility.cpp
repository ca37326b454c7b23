#include "widgets/accessibility.h"

#include <QWidget>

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

void setTabChain(const QList<QWidget *> &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace quadrivo
