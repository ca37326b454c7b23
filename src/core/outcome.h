#pragma once
// What a press of a window's «Prüfen» or of its button that shows the
// solution makes of the task on display.

namespace quadrivo {

enum class Outcome {
    Right,    // judged right (every box of the task right)
    Wrong,    // judged wrong
    Revealed, // the solution was shown instead of judging
};

} // namespace quadrivo
