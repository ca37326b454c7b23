#pragma once
// The printed class report: a title and a few lines about the class and the
// period, then a table of figures (core/figuretable.h) as a grid on A4
// landscape pages, its heads turned upright so that a column per topic
// fits, coloured cells in their band's colour, a legend of the bands, and
// «Seite x von y» on every page.

#include "core/figuretable.h"

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace quadrivo::worksheet {

struct ReportOptions {
    QString title;     // «Klassenübersicht 9a»
    QStringList lines; // «Klasse: 9a», «Zeitraum: …», «Stand: …», a line each
};

// Lays the report out on the device's pages (A4 landscape, which the caller
// sets) and paints it: the title and the lines on the first page, the
// table's head again on every page the rows go on. False when the device
// takes no painting.
bool PaintReport(QPagedPaintDevice &device, const ReportOptions &options, const FigureTable &table);

// Writes the report as a PDF to path, titled with the report's title: to a
// temporary file first, which takes the name only once it is complete, so
// a failure leaves no file. Returns false with a one-line message.
bool WriteReportPdf(const ReportOptions &options, const FigureTable &table, const QString &path,
                    QString *error);

} // namespace quadrivo::worksheet
