#pragma once
// Scripted draws of value-table tasks, shared by the model and window tests.

#include <vector>

namespace quadrivo::testing {

// q = 3, given column 2, x = -3 5 23 36 50: y = -9 15 69 108 150.
inline const std::vector<int> Prop3{23, 1, 18, 4, 2, 5, 9};
// q = 0, given column 1, x = -21 1 21 31 41: every y is 0.
inline const std::vector<int> Prop0{20, 0, 0, 0, 0, 0, 0};
// m = -2, c = -4, given columns 5 and 3, x = -11 0 21 40 50:
// y = 18 -4 -46 -84 -104.
inline const std::vector<int> LinM2C4{17, 15, 2, 10, 0, 0, 9, 9};

} // namespace quadrivo::testing
