#pragma once
// A worksheet: numbered random tasks of chosen topics with their pictures
// and answer boxes on A4 portrait pages, a header with the title, «Name:»
// and «Datum:», page numbers, and the answer key on pages of its own.
//
// The same topics, count and seed give the same tasks: the sheet draws
// from SeededDraws, one task after the other, the topics in turn.

#include "core/topics.h"
#include "worksheet/papertask.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace quadrivo::worksheet {

inline constexpr int MinCount = 1;
inline constexpr int MaxCount = 40;
inline constexpr int DefaultCount = 10;

struct SheetOptions {
    std::vector<const Topic *> topics; // at least one, each OnPaper
    int count = DefaultCount;          // MinCount .. MaxCount
    std::uint64_t seed = 1;
    QString title = QStringLiteral("Arbeitsblatt");
    bool key = true;
};

// At most 200 characters of a title, every control character a blank.
inline constexpr int MaxTitleLength = 200;
QString SheetTitle(const QString &title);

// A text quoted back in a one-line message: at most length characters,
// control characters shown as "?".
QString Quoted(const QString &text, int length = 40);

// The topics of a comma-separated list of ids, or nullopt with a one-line
// message: an unknown id, a demonstration, an empty list.
std::optional<std::vector<const Topic *>> TopicsFromIds(const QString &ids, QString *error);

// The seed of a text: a whole number from 0 to 2^64 - 1.
std::optional<std::uint64_t> SeedFromText(const QString &text);

// A new seed from the clock, for a sheet nobody asked to repeat.
std::uint64_t ClockSeed();

// The tasks of the sheet, in order.
std::vector<PaperTask> MakeTasks(const SheetOptions &options);

// Lays the sheet out on the device's pages (A4 portrait, which the caller
// sets) and paints it. False when the device takes no painting.
bool PaintSheet(QPagedPaintDevice &device, const SheetOptions &options,
                const std::vector<PaperTask> &tasks);

// Writes the sheet as a PDF to path: to a temporary file first, which takes
// the name only once it is complete, so a failure leaves no file. Returns
// false with a one-line message.
bool WritePdf(const SheetOptions &options, const QString &path, QString *error);
// The same with tasks made beforehand; the options give the title and
// whether the key is printed.
bool WritePdf(const SheetOptions &options, const std::vector<PaperTask> &tasks, const QString &path,
              QString *error);

} // namespace quadrivo::worksheet
