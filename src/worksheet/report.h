#pragma once
// The printed class report: a title, a few lines about the class and the
// period, the notes (the weak topics, who has not practised) and the
// legend, then a table of figures (core/figuretable.h) as a grid on A4
// landscape pages, and «Seite x von y» on every page.
//
// No text is ever cut: each column is as wide as its widest text (a row
// that wraps, by its longest word), a head is turned upright with its lines
// side by side where it does not fit across, and a text wider than a page
// allows breaks into lines. Columns that do not fit beside the fixed ones
// (the names) go on further pages, which repeat the fixed columns; rows
// that do not fit go on further pages, which repeat the head. A share's
// band is its colour and, for black-and-white print, a mark at the cell's
// left edge: solid under 50 %, hatched from 50 to 79 %, none from 80 %.

#include "core/classfigures.h"
#include "core/figuretable.h"

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace quadrivo::worksheet {

struct ReportOptions {
    QString title;     // «Klassenübersicht 9a»
    QStringList lines; // «Klasse: 9a», «Zeitraum: …», «Stand: …», a line each
    QString notesHead; // «Schwache Themen» over the notes; empty: no notes
    QStringList notes; // paragraphs
    QString legend;    // what a coloured cell says, before the bands' marks
};

// Lays the report out on the device's pages (A4 landscape, which the caller
// sets) and paints it: the title, the lines, the notes and the legend on the
// first page, the table's head and its fixed columns again on every page.
// False when the device takes no painting.
bool PaintReport(QPagedPaintDevice &device, const ReportOptions &options, const FigureTable &table);

// Writes the report as a PDF to path, titled with the report's title: to a
// temporary file first, which takes the name only once it is complete, so
// a failure leaves no file. Returns false with a one-line message.
bool WriteReportPdf(const ReportOptions &options, const FigureTable &table, const QString &path,
                    QString *error);

// A class report (core/classfigures.h) printed, as a PDF, or as CSV; the
// window «Klassenübersicht» and `--class-report` write it through these.
ReportOptions ClassReportOptions(const ClassReport &report);
bool PaintClassReport(QPagedPaintDevice &device, const ClassReport &report);
bool WriteClassReportPdf(const ClassReport &report, const QString &path, QString *error);
bool WriteClassReportCsv(const ClassReport &report, const QString &path, QString *error);

} // namespace quadrivo::worksheet
