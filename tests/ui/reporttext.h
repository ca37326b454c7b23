#pragma once
// A printed report read back: its text by pdftotext, page by page, and the
// boxes of its words; and the promise that it prints a table whole.

#include "core/figuretable.h"
#include "qstringprint.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quadrivo::testing {

// What pdftotext reads of a PDF (with its options), pages split.
inline QStringList PdfText(const QString &path, const QStringList &options = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A word of a PDF page and its box, as pdftotext -bbox gives them.
struct Word {
    QString text;
    QRectF box;
};
inline std::vector<std::vector<Word>> PdfWords(const QString &path)
{
    const QString html = PdfText(path, {QStringLiteral("-bbox")}).join(QString());
    std::vector<std::vector<Word>> pages;
    const QRegularExpression tag(QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
            continue;
        }
        if (!pages.empty())
            pages.back().push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return pages;
}

// A report that prints whole: every pupil's name, every cell's text, every
// line of every head, no text cut short, and no word printed over another.
inline void ExpectTheReportHoldsTheTableWhole(const QString &pdf, const FigureTable &table)
{
    const QStringList pages = PdfText(pdf);
    ASSERT_FALSE(pages.isEmpty());
    const QString all = pages.join(u'\n');
    EXPECT_FALSE(all.contains(u'…')) << all.toStdString();
    for (const FigureColumn &column : table.columns)
        for (const QString &line : QString::fromStdString(column.head).split(u'\n'))
            EXPECT_TRUE(all.contains(line)) << line.toStdString();
    for (const FigureRow &row : table.rows)
        for (const FigureCell &cell : row.cells) {
            const QString text = QString::fromStdString(cell.text);
            for (const QString &part : row.wraps ? text.split(u' ', Qt::SkipEmptyParts) : QStringList{text})
                EXPECT_TRUE(all.contains(part)) << part.toStdString();
        }
    // The names on every page, in a column of their own.
    for (qsizetype p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Name"))) << "page " << p + 1;
    const auto words = PdfWords(pdf);
    EXPECT_EQ(qsizetype(words.size()), pages.size());
    for (std::size_t p = 0; p < words.size(); ++p)
        for (std::size_t i = 0; i < words[p].size(); ++i)
            for (std::size_t j = i + 1; j < words[p].size(); ++j) {
                const QRectF both = words[p][i].box.intersected(words[p][j].box);
                const double lower = std::min(words[p][i].box.height(), words[p][j].box.height());
                EXPECT_FALSE(both.width() > 0.5 && both.height() > 0.4 * lower)
                    << "page " << p + 1 << ": " << words[p][i].text.toStdString() << " over "
                    << words[p][j].text.toStdString();
            }
}

} // namespace quadrivo::testing
