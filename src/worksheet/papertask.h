#pragma once
// One exercise on paper: what the window shows (its picture, described by
// the same routine as the window's, and its given texts), the rows in which
// the pupil writes the answers into boxes, and what the answer key shows.

#include "core/random.h"
#include "core/topics.h"
#include "draw/picture.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quadrivo::worksheet {

// One piece of a row: a text, a box for an answer, a box that shows a
// given value (as the window shows it in a box), or a text that only the
// key shows (the whole solution as a teacher writes it).
struct Piece {
    enum class Kind { Text, Answer, Given, KeyText };
    Kind kind = Kind::Text;
    QString text;       // the text, the expected answer, or the given value
    double width = 0;   // of a box, in mm
    bool raised = false; // a small box raised like an exponent
};
using Row = std::vector<Piece>;

Piece Text(const QString &text);
Piece Answer(const QString &expected, double width = 16);
Piece Given(const QString &value, double width = 16);
Piece Exponent(const QString &expected);
Piece KeyText(const QString &text);

struct PaperTask {
    QString heading;    // the window's caption or the topic's menu caption
    QStringList given;  // given texts and hints, one paragraph each
    std::optional<picture::Picture> picture; // none without a picture
    double pictureWidth = 0; // printed width in mm
    // A table of value cells (the value tables); answer cells are empty on
    // the sheet and filled in the key.
    std::vector<Row> table;
    std::vector<Row> rows; // the answer rows
    // The key: the answer rows with their boxes filled, or, for topics whose
    // window reveals a solution instead of judging, the revealed lines.
    bool answersInKey = true;
    QStringList revealed;
};

// The topics that make sense on paper: every one but the demonstrations.
bool OnPaper(const Topic &topic);

// Draws one task of the topic from the given draws, by the maker of the
// topic's exercise and mode (papertask.cpp). The topic must be one OnPaper
// accepts.
//
// A sheet is handed out unchecked: every task must be answerable from what
// is printed, and every key entry must follow from it. A window may show a
// task that is not (it draws as it was designed); on paper a draw that is
// not well-posed is replaced by the next draw of the same draws, so one
// seed still gives one fixed sheet. What is well-posed for each exercise is
// written beside its maker; for every picture the grid and the axes never
// hide a line or a curve (they are drawn over them in their colour, each
// named one with its name beside it), nothing of a curve, a line, a fill or
// a name leaves the grid's frame, and a line or curve the picture names (f,
// g, P, B, G) has room for its name inside the frame, or the draw is
// replaced. tests/ui/worksheet_topics_test.cpp checks every topic over 200
// seeds from the written PDFs.
PaperTask MakePaperTask(Draws &draws, const Topic &topic);

} // namespace quadrivo::worksheet
