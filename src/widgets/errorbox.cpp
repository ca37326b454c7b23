/*
 * Passes an error message to one replaceable function shared by the whole program, or opens a
 * non-blocking message box while that function is empty.
 */
#include "widgets/errorbox.h"

#include "widgets/texts.h"

#include <QMessageBox>

namespace quadrivo {

namespace {
ErrorReporter &reporter()
{
    static ErrorReporter r;
    return r;
}
} // namespace

void ReportError(QWidget *parent, const QString &message)
{
    if (reporter()) {
        reporter()(parent, message);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Fehler"), message,
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("ErrorBox"));
    keepDesignedCaptions(box);
    // Nobody keeps the pointer, so the box deletes itself on closing.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

ErrorReporter SetErrorReporter(ErrorReporter r)
{
    // Moved out first, because the next line overwrites it.
    ErrorReporter previous = std::move(reporter());
    reporter() = std::move(r);
    return previous;
}

} // namespace quadrivo
