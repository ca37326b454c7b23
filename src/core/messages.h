#pragma once
// Message-line texts that several exercise windows write.

namespace quadrivo::messages {

inline constexpr const char *ErgebnisRichtig = "Das Ergebnis ist richtig";
inline constexpr const char *ErgebnisFalsch = "Das Ergebnis ist falsch";
// "Prüfen" while no task has been drawn yet.
inline constexpr const char *ZuerstNeu = "Bitte zuerst mit „Neu“ eine Aufgabe stellen.";

} // namespace quadrivo::messages
