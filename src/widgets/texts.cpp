/*
 * Reads and sets the texts of boxes, labels and message boxes for the windows, keeping no state of
 * its own. The label setters announce only once the new text is in place.
 */
#include "widgets/texts.h"

#include "widgets/accessibility.h"

#include <QDateTime>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace quadrivo {

std::string textOf(const QLineEdit *edit)
{
    return utf8(edit->text());
}

void emptyEdit(QLineEdit *edit)
{
    // setText() starts a new history; clear() would record the removed text
    // as an undo step.
    edit->setText(QString());
}

void OneHalfAsSign(QLineEdit *edit)
{
    // setText() raises the change event again; that second call finds "½", matches nothing and
    // ends there.
    if (edit->text() == QStringLiteral("0,5"))
        edit->setText(QStringLiteral("½"));
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
    Announce(label);
}

void setStaticText(QLabel *label, const QString &text)
{
    label->setText(text);
    Announce(label);
}

void keepDesignedCaptions(QMessageBox *box)
{
    static constexpr struct {
        QMessageBox::StandardButton button;
        const char *caption;
    } Designed[] = {
        {QMessageBox::Yes, "&Yes"},
        {QMessageBox::No, "&No"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Cancel"},
    };
    // A button that the box lacks comes back as null and is skipped.
    for (const auto &d : Designed)
        if (QAbstractButton *button = box->button(d.button))
            button->setText(QString::fromLatin1(d.caption));
}

std::string LocalDayText(std::int64_t utc)
{
    return QDateTime::fromSecsSinceEpoch(utc).date().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

} // namespace quadrivo
