#pragma once
// The topics of the program: one per menu entry that opens an exercise, each
// declared once, here, by its descriptor.
//
// A topic id names an exercise for good: the learner's record stores it and
// worksheets print it, so an id is never renamed and never reused for
// another exercise. New exercises get new ids. The ids are lower-case ASCII:
// the class ("klasse8", "klasse9", "klasse9.demo", "klasse10"), a dot, and
// the menu entry's words joined by "-".
//
// Everything else a topic is made of is found from its descriptor, and the
// build stops where a part is missing:
// - its window: the row of the window table (shell/windowtable.cpp) whose
//   objectName the descriptor names, whose Mode is the descriptor's mode's
//   type; the row's entry for the topic enters that mode;
// - its task: the model of the mode's exercise (core/<exercise>task.h),
//   drawn by Draw(draws, mode);
// - its hints: the posed task's table of typical mistakes (hints/), chosen
//   by the task's type;
// - its paper form and the rule that makes a task well-posed on paper: the
//   maker of the mode's exercise (worksheet/papertask.cpp), none for a
//   demonstration;
// - its bench steps: the steps of the mode's exercise (bench/steps.cpp).

#include "core/functiongraphtask.h"
#include "core/inequalitiestask.h"
#include "core/lineintersectiontask.h"
#include "core/parabolalinetask.h"
#include "core/pointcoordinatestask.h"
#include "core/quadraticequationtask.h"
#include "core/righttriangletask.h"
#include "core/valuetabletask.h"
#include "core/vertexformtask.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quadrivo {

// The exercise a topic opens, and its mode there: a value of the exercise's
// own Mode enum.
using ExerciseMode = std::variant<pointcoordinates::Mode, valuetable::Mode, functiongraph::Mode,
                                  lineintersection::Mode, inequalities::Mode, quadraticequation::Mode,
                                  vertexform::Mode, parabolaline::Mode, righttriangle::Mode>;

struct Topic {
    std::string_view id;          // the stable id, e.g. "klasse9.normalparabel"
    std::string_view item = {};   // the objectName of the menu entry that opens it
    std::string_view window = {}; // the objectName of the exercise window it opens
    ExerciseMode mode = {};       // the window's mode for it, and its task's
    bool reseed = false;          // the menu entry re-seeds the program's draws first
    bool demo = false;            // a demonstration: it fills in answers and judges none
};

// Every topic, in the order of the menu.
inline constexpr Topic TopicTable[] = {
    {.id = "klasse8.koordinatensystem",
     .item = "Koordinatensystem1",
     .window = "Funktion",
     .mode = pointcoordinates::Mode::CoordinateSystem},
    {.id = "klasse8.proportionale-funktionen",
     .item = "ProportiohnaleFunktionen1",
     .window = "BtnBottomDlg2",
     .mode = valuetable::Mode::ProportionalFunctions},
    {.id = "klasse8.lineare-funktionen",
     .item = "Funktionen1",
     .window = "BtnBottomDlg3",
     .mode = valuetable::Mode::LinearFunctions},
    {.id = "klasse8.geraden",
     .item = "Geraden1",
     .window = "Parabel",
     .mode = functiongraph::Mode::Line,
     .reseed = true},
    {.id = "klasse8.schnittpunkt-aus-graphen",
     .item = "MenuSPausGr",
     .window = "gleichung",
     .mode = lineintersection::Mode::FromGraphs,
     .reseed = true},
    {.id = "klasse8.schnittpunkt-aus-funktionsgleichung",
     .item = "MenuSPausFgl",
     .window = "gleichung",
     .mode = lineintersection::Mode::FromEquations,
     .reseed = true},
    {.id = "klasse8.ungleichungen",
     .item = "Ungleichungen1",
     .window = "BtnBottomDlg1",
     .mode = inequalities::Mode::Inequalities},
    {.id = "klasse9.quadratische-gleichung",
     .item = "QuadratischeGleichung2",
     .window = "qgleichung",
     .mode = quadraticequation::Mode::Exercise,
     .reseed = true},
    {.id = "klasse9.normalparabel",
     .item = "Normalparabel",
     .window = "Parabel",
     .mode = functiongraph::Mode::NormalParabola,
     .reseed = true},
    {.id = "klasse9.allgemeine-parabel",
     .item = "AllgemeineParabeln",
     .window = "Parabel",
     .mode = functiongraph::Mode::GeneralParabola,
     .reseed = true},
    {.id = "klasse9.scheitelpunktform",
     .item = "MenuItem7",
     .window = "Unitscheitel",
     .mode = vertexform::Mode::VertexForm},
    {.id = "klasse9.schnittpunkte-parabel-gerade",
     .item = "SchnParGer",
     .window = "KoSchnParGer",
     .mode = parabolaline::Mode::ParabolaLineIntersections},
    {.id = "klasse9.potenzfunktionen",
     .item = "Potenzfunktionen1",
     .window = "Parabel",
     .mode = functiongraph::Mode::PowerFunction,
     .reseed = true},
    {.id = "klasse9.demo.normalparabeln",
     .item = "Normalparabeln1",
     .window = "Parabel",
     .mode = functiongraph::Mode::DemoNormalParabola,
     .reseed = true,
     .demo = true},
    {.id = "klasse9.demo.allgemeine-parabel",
     .item = "MenuItem6",
     .window = "Parabel",
     .mode = functiongraph::Mode::DemoGeneralParabola,
     .reseed = true,
     .demo = true},
    {.id = "klasse9.demo.quadratische-gleichung",
     .item = "QuadratischeGleichung3",
     .window = "qgleichung",
     .mode = quadraticequation::Mode::Demo,
     .reseed = true,
     .demo = true},
    {.id = "klasse9.demo.potenzfunktionen",
     .item = "Potenzfunktionen3",
     .window = "Parabel",
     .mode = functiongraph::Mode::DemoPowerFunction,
     .reseed = true,
     .demo = true},
    {.id = "klasse9.demo.exponentialfunktionen",
     .item = "Exponentialfunktionen1",
     .window = "Parabel",
     .mode = functiongraph::Mode::DemoExponentialFunction,
     .reseed = true,
     .demo = true},
    {.id = "klasse10.rechtwinklige-dreiecke",
     .item = "MenuItem5",
     .window = "TrigForm",
     .mode = righttriangle::Mode::RightTriangles,
     .reseed = true},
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
