#pragma once
// The standard error box for an error met inside an event handler: the
// handler stops, the box tells the learner, and the program goes on.

#include <QString>
#include <functional>

class QWidget;

namespace quadrivo {

// Shows the error. The box does not block: the handler that reports returns
// at once and the box stays open until the learner closes it.
void ReportError(QWidget *parent, const QString &message);

// Replaces how errors are shown (tests record them instead); an empty
// function restores the error box. Returns the previous reporter.
using ErrorReporter = std::function<void(QWidget *parent, const QString &message)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

} // namespace quadrivo
