#include "core/topics.h"

#include "core/menudata.h"

#include <string_view>

namespace quadrivo {

namespace {

constexpr Topic TopicTable[] = {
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

const MenuRow *row(std::string_view name)
{
    for (const MenuRow &r : MenuTree)
        if (name == r.name)
            return &r;
    return nullptr;
}

std::string withoutAccessKey(std::string_view caption)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i; // "&&" stands for one "&"; "&x" for "x"
        text += caption[i];
    }
    return text;
}

} // namespace

std::span<const Topic> Topics()
{
    return TopicTable;
}

const Topic *TopicById(std::string_view id)
{
    for (const Topic &t : TopicTable)
        if (t.id == id)
            return &t;
    return nullptr;
}

const Topic *TopicByItem(std::string_view item)
{
    for (const Topic &t : TopicTable)
        if (t.item == item)
            return &t;
    return nullptr;
}

std::string MenuPath(const Topic &topic)
{
    std::string path;
    for (const MenuRow *r = row(topic.item); r; r = row(r->parent))
        path = path.empty() ? withoutAccessKey(r->caption)
                            : withoutAccessKey(r->caption) + " > " + path;
    return path;
}

std::string MenuCaption(const Topic &topic)
{
    const MenuRow *r = row(topic.item);
    return r ? withoutAccessKey(r->caption) : std::string();
}

std::string ClassCaption(const Topic &topic)
{
    const MenuRow *r = row(topic.item);
    while (r && *r->parent)
        r = row(r->parent);
    return r ? withoutAccessKey(r->caption) : std::string();
}

} // namespace quadrivo
