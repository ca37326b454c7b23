#pragma once
// The score of the timed parabola exercises, kept for the whole run by the
// shell: right answers, the wrong-answer counter (counted downward, so it
// reads 0 or less) and the seconds counted by the function-graph window's
// timer.

#include "core/answer.h"

#include <cstdint>
#include <string>

namespace quadrivo {

struct Score {
    std::int32_t right = 0;   // right answers
    std::int32_t wrong = 0;   // the wrong-answer counter, 0 or less
    std::int32_t seconds = 0; // seconds of the timer

    void rightAnswer(); // right + 1
    void wrongAnswer(); // wrong - 1
    // A judged answer: right or wrong as its outcome says; a revealed
    // solution counts for neither.
    void count(Outcome outcome);
    void tick();        // seconds + 1
    // "Löschen" of the evaluation dialog: every counter to 0.
    void clear();
};

// The four value texts of the evaluation dialog, taken from a score.
struct EvaluationTexts {
    std::string richtig;       // right answers
    std::string zeit;          // seconds followed by " sec."
    std::string punkteProZeit; // right answers per 100 seconds, "0" without time
    std::string fehler;        // the wrong-answer counter
};
EvaluationTexts Evaluation(const Score &score);

} // namespace quadrivo
