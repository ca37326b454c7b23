#pragma once
// The completing-the-square worksheet of the vertex-form exercise: the
// texts of its five formula lines and the copy of its result. The lines
// leave gaps of blanks where the worksheet's small edits sit; a line that
// the worksheet rebuilds breaks with CR LF.

#include <array>
#include <string>

namespace quadrivo::vertexformhelp {

// The five lines as the worksheet first shows them (lines break with LF).
std::array<std::string, 5> StartLines();
// The five lines that a new task puts back.
std::array<std::string, 5> ResetLines();

// The lines take the task's blanks beside the factor (padding), its
// constant c, and signOfC, the text before c ("+" or empty).

// Step 1 once the help is opened: the constant c of the task at the end.
std::string Step1Line(const std::string &signOfC, double c);
// Step 2 from the typed factor and coefficient in the bracket.
std::string Step2Line(const std::string &padding, const std::string &factor,
                      const std::string &coefficient, const std::string &signOfC, double c);
// Step 3 from the factor.
std::string Step3Line(const std::string &padding, const std::string &factor,
                      const std::string &signOfC, double c);
// Step 4 from the factor and the typed d.
std::string Step4Line(const std::string &padding, const std::string &factor, const std::string &d,
                      const std::string &signOfC, double c);
// Step 5 from the factor and d.
std::string Step5Line(const std::string &padding, const std::string &factor, const std::string &d);

// The answer that "Kopieren" puts into the vertex-form edit: the step-5
// line without its leading "f(x)= ", then the typed e; at most 20 bytes of
// UTF-8, cut before a character that would not fit whole; no blanks.
std::string CopiedAnswer(const std::string &step5Line, const std::string &e);

} // namespace quadrivo::vertexformhelp
