#pragma once
// The topics of the program: one per menu entry that opens an exercise.
//
// A topic id names an exercise for good: the learner's record stores it and
// worksheets print it, so an id is never renamed and never reused for
// another exercise. New exercises get new ids. The ids are lower-case ASCII:
// the class ("klasse8", "klasse9", "klasse9.demo", "klasse10"), a dot, and
// the menu entry's words joined by "-".

#include <span>
#include <string>
#include <string_view>

namespace quadrivo {

struct Topic {
    std::string_view id;   // the stable id, e.g. "klasse9.normalparabel"
    std::string_view item; // the objectName of the menu entry that opens it
    bool demo;             // a demonstration: it fills in answers and judges none
};

// Every topic, in the order of the menu. The shell's window table
// (shell/windowtable.cpp) gives each one its window and mode; it does not
// compile while a topic has no entry there, or two.
inline constexpr Topic TopicTable[] = {
    {"klasse8.koordinatensystem", "Koordinatensystem1", false},
    {"klasse8.proportionale-funktionen", "ProportiohnaleFunktionen1", false},
    {"klasse8.lineare-funktionen", "Funktionen1", false},
    {"klasse8.geraden", "Geraden1", false},
    {"klasse8.schnittpunkt-aus-graphen", "MenuSPausGr", false},
    {"klasse8.schnittpunkt-aus-funktionsgleichung", "MenuSPausFgl", false},
    {"klasse8.ungleichungen", "Ungleichungen1", false},
    {"klasse9.quadratische-gleichung", "QuadratischeGleichung2", false},
    {"klasse9.normalparabel", "Normalparabel", false},
    {"klasse9.allgemeine-parabel", "AllgemeineParabeln", false},
    {"klasse9.scheitelpunktform", "MenuItem7", false},
    {"klasse9.schnittpunkte-parabel-gerade", "SchnParGer", false},
    {"klasse9.potenzfunktionen", "Potenzfunktionen1", false},
    {"klasse9.demo.normalparabeln", "Normalparabeln1", true},
    {"klasse9.demo.allgemeine-parabel", "MenuItem6", true},
    {"klasse9.demo.quadratische-gleichung", "QuadratischeGleichung3", true},
    {"klasse9.demo.potenzfunktionen", "Potenzfunktionen3", true},
    {"klasse9.demo.exponentialfunktionen", "Exponentialfunktionen1", true},
    {"klasse10.rechtwinklige-dreiecke", "MenuItem5", false},
};

constexpr std::span<const Topic> Topics()
{
    return TopicTable;
}

// A topic by its id or by its menu entry; nullptr if there is none.
constexpr const Topic *TopicById(std::string_view id)
{
    for (const Topic &t : TopicTable)
        if (t.id == id)
            return &t;
    return nullptr;
}

constexpr const Topic *TopicByItem(std::string_view item)
{
    for (const Topic &t : TopicTable)
        if (t.item == item)
            return &t;
    return nullptr;
}

// The captions on the way to the topic's menu entry without their "&"
// access keys, joined by " > ": «Klasse 9 > Demo > Normalparabeln».
std::string MenuPath(const Topic &topic);
// The entry's own caption without "&": «Normalparabeln».
std::string MenuCaption(const Topic &topic);
// The caption of the class menu the topic lies in: «Klasse 9».
std::string ClassCaption(const Topic &topic);
// The path below its class menu, as the lists grouped by class show it:
// «Schnittpunkt von Geraden > Aus Graphen», «Demo > Normalparabeln».
std::string PathInClass(const Topic &topic);

} // namespace quadrivo
