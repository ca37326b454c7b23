#pragma once
// Scripted draws of the line-intersection task, shared by the model and
// window tests: line(1, 2) + line(-1, 4) draws f(x) = x + 2, then
// g(x) = -x + 4.

#include <vector>

namespace quadrivo::testing {

// The draws of one line: intercept c + 5, then slope m + 5.
inline std::vector<int> line(int m, int c)
{
    return {c + 5, m + 5};
}

inline std::vector<int> operator+(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace quadrivo::testing
