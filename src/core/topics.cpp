#include "core/topics.h"

#include "core/menudata.h"

#include <string_view>
#include <utility>

namespace quadrivo {

namespace {

constexpr const MenuRow *row(std::string_view name)
{
    for (const MenuRow &r : MenuTree)
        if (name == r.name)
            return &r;
    return nullptr;
}

// Every topic has an id and a menu item of its own, and the item is an item
// of the menu tree. (Written with indices and values only: a compiler that
// instruments pointers for the sanitizers cannot evaluate pointer
// comparisons at compile time.)
constexpr bool EachTopicHasItsOwnMenuItem()
{
    for (const Topic &t : TopicTable) {
        int items = 0, sameId = 0, sameItem = 0;
        for (const MenuRow &r : MenuTree)
            items += t.item == std::string_view(r.name) && r.kind == Entry::Item;
        for (const Topic &other : TopicTable) {
            sameId += other.id == t.id;
            sameItem += other.item == t.item;
        }
        if (items != 1 || sameId != 1 || sameItem != 1)
            return false;
    }
    return true;
}
static_assert(EachTopicHasItsOwnMenuItem());

// The menu keeps its captions as designed, one of them misspelled; our own
// texts (the record, its export, the worksheets, --list-topics) spell it.
constexpr std::pair<std::string_view, std::string_view> OwnSpelling[] = {
    {"Trigonometie", "Trigonometrie"},
};

// A menu caption as our own texts write it: without its "&" access key,
// spelt right.
std::string withoutAccessKey(std::string_view caption)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i; // "&&" stands for one "&"; "&x" for "x"
        text += caption[i];
    }
    for (const auto &[designed, spelt] : OwnSpelling)
        if (text == designed)
            return std::string(spelt);
    return text;
}

} // namespace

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

std::string PathInClass(const Topic &topic)
{
    const std::string path = MenuPath(topic), klasse = ClassCaption(topic) + " > ";
    return path.starts_with(klasse) ? path.substr(klasse.size()) : path;
}

} // namespace quadrivo
