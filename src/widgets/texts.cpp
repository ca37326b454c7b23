#include "widgets/texts.h"

#include <QLabel>
#include <QLineEdit>

namespace quadrivo {

std::string textOf(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

void emptyEdit(QLineEdit *edit)
{
    // setText() starts a new history; clear() would record the removed text
    // as an undo step.
    edit->setText(QString());
}

void OneHalfAsSign(QLineEdit *edit)
{
    if (edit->text() == QStringLiteral("0,5"))
        edit->setText(QStringLiteral("½"));
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace quadrivo
