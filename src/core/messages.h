#pragma once
// Message-line texts that several exercise windows write.

namespace quadrivo::messages {

inline constexpr const char *ErgebnisRichtig = "Das Ergebnis ist richtig";
inline constexpr const char *ErgebnisFalsch = "Das Ergebnis ist falsch";
// A check before the first task of the window.
inline constexpr const char *StartWithNewTask = "Bitte zuerst mit „Neu“ eine Aufgabe stellen.";

} // namespace quadrivo::messages
