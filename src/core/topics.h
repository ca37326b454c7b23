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

// Every topic, in the order of the menu.
std::span<const Topic> Topics();

// A topic by its id or by its menu entry; nullptr if there is none.
const Topic *TopicById(std::string_view id);
const Topic *TopicByItem(std::string_view item);

// The captions on the way to the topic's menu entry without their "&"
// access keys, joined by " > ": «Klasse 9 > Demo > Normalparabeln».
std::string MenuPath(const Topic &topic);
// The entry's own caption without "&": «Normalparabeln».
std::string MenuCaption(const Topic &topic);
// The caption of the class menu the topic lies in: «Klasse 9».
std::string ClassCaption(const Topic &topic);

} // namespace quadrivo
