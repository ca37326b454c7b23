#pragma once
// The score of the timed parabola exercises, kept in memory for the whole
// run: right answers, the wrong-answer counter (counted downward, so it reads
// 0 or less) and the seconds counted by the function-graph window's timer.

#include <array>
#include <cstdint>
#include <string>

namespace quadrivo {

struct Score {
    // Indices 1 .. 10; only index 3 is used. Index 0 stays unused.
    std::array<std::int32_t, 11> Punkte{};
    std::array<std::int32_t, 11> Fehler{};
    std::int32_t Zeit = 0;

    void rightAnswer();  // Punkte[3] + 1
    void wrongAnswer();  // Fehler[3] - 1
    void tick();         // Zeit + 1
    // "Löschen" of the evaluation dialog: Punkte[3], Fehler[3] and Zeit to 0.
    void loeschen();
};

// The one score of the process.
Score &TheScore();
// Sets every counter of the process-wide score to 0 (a fresh start; tests).
void ResetScore();

// The four value texts of the evaluation dialog, taken from a score.
struct EvaluationTexts {
    std::string richtig;       // Punkte[3]
    std::string zeit;          // Zeit followed by " sec."
    std::string punkteProZeit; // right answers per 100 seconds, "0" without time
    std::string fehler;        // Fehler[3]
};
EvaluationTexts Evaluation(const Score &score);

} // namespace quadrivo
