#pragma once
// The value table of a proportional function f(x) = q·x.

#include "windows/valuetable.h"

namespace quadrivo {

class ProportionalTableWindow : public ValueTableWindow {
    Q_OBJECT
public:
    // The window's one exercise.
    enum class Mode { ProportionalFunctions };

    explicit ProportionalTableWindow(ProgramDraws &draws);

    void enter(Mode mode);
};

} // namespace quadrivo
