#include "core/topics.h"

#include "core/menudata.h"

#include <string_view>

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
// of the menu tree.
constexpr bool EachTopicHasItsOwnMenuItem()
{
    for (const Topic &t : TopicTable) {
        const MenuRow *r = row(t.item);
        if (!r || r->kind != Entry::Item || TopicById(t.id) != &t || TopicByItem(t.item) != &t)
            return false;
    }
    return true;
}
static_assert(EachTopicHasItsOwnMenuItem());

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
