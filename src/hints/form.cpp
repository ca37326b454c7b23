#include "hints/form.h"

#include "algebra/notation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quadrivo::hints {

namespace {

// A term of GinacSyntax's output as a tree: numbers, x, sums (each part
// with its sign), products (each part multiplied or divided) and powers.
struct Node {
    enum Kind { Number, X, Sum, Product, Power } kind = Number;
    struct Part {
        bool inverse; // subtracted or divided
        std::unique_ptr<Node> node;
    };
    std::vector<Part> parts;
    int exponent = 1;

    bool hasX() const
    {
        if (kind == X)
            return true;
        for (const Part &p : parts)
            if (p.node->hasX())
                return true;
        return false;
    }
};

// Reads GinacSyntax's output: digits, x, + - * / ^(n) and brackets.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::unique_ptr<Node> all()
    {
        auto node = sum();
        return node && at_ == text_.size() ? std::move(node) : nullptr;
    }

private:
    bool next(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::unique_ptr<Node> sum()
    {
        auto node = std::make_unique<Node>();
        node->kind = Node::Sum;
        bool inverse = next('-');
        if (!inverse)
            next('+');
        for (;;) {
            auto part = product();
            if (!part)
                return nullptr;
            node->parts.push_back({inverse, std::move(part)});
            if (next('+'))
                inverse = false;
            else if (next('-'))
                inverse = true;
            else
                return node;
        }
    }

    std::unique_ptr<Node> product()
    {
        auto node = std::make_unique<Node>();
        node->kind = Node::Product;
        bool inverse = false;
        for (;;) {
            auto part = power();
            if (!part)
                return nullptr;
            node->parts.push_back({inverse, std::move(part)});
            if (next('*'))
                inverse = false;
            else if (next('/'))
                inverse = true;
            else
                return node;
        }
    }

    std::unique_ptr<Node> power()
    {
        // A sign inside a product («2*-3») is a factor −1.
        if (next('-')) {
            auto inner = power();
            if (!inner)
                return nullptr;
            auto node = std::make_unique<Node>();
            node->kind = Node::Product;
            auto minusOne = std::make_unique<Node>();
            node->parts.push_back({false, std::move(minusOne)});
            node->parts.push_back({false, std::move(inner)});
            return node;
        }
        auto base = primary();
        if (!base || !next('^'))
            return base;
        if (!next('('))
            return nullptr;
        const bool negative = next('-');
        int exponent = 0;
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            exponent = exponent * 10 + (text_[at_++] - '0');
        if (at_ == start || !next(')'))
            return nullptr;
        auto node = std::make_unique<Node>();
        node->kind = Node::Power;
        node->exponent = negative ? -exponent : exponent;
        node->parts.push_back({false, std::move(base)});
        return node;
    }

    std::unique_ptr<Node> primary()
    {
        if (next('x')) {
            auto node = std::make_unique<Node>();
            node->kind = Node::X;
            return node;
        }
        if (next('(')) {
            auto inner = sum();
            return inner && next(')') ? std::move(inner) : nullptr;
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start ? std::make_unique<Node>() : nullptr;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// A node without the sums and products of one part that wrap it.
const Node *Unwrapped(const Node *node)
{
    while ((node->kind == Node::Sum || node->kind == Node::Product) && node->parts.size() == 1
           && !node->parts.front().inverse)
        node = node->parts.front().node.get();
    return node;
}

// x with the factor 1 (a part subtracted from a sum is x with −1): «x»,
// «(x)».
bool IsBareX(const Node *node)
{
    return Unwrapped(node)->kind == Node::X;
}

// x + d in any order: one bare x among numbers.
bool IsShiftedX(const Node *node)
{
    node = Unwrapped(node);
    if (node->kind == Node::X)
        return true;
    if (node->kind != Node::Sum)
        return false;
    int xs = 0;
    for (const Node::Part &p : node->parts) {
        if (!p.node->hasX())
            continue;
        if (!IsBareX(p.node.get()))
            return false;
        ++xs;
    }
    return xs == 1;
}

// (x + d)²: the only factor with x of the term.
bool IsSquaredShift(const Node *node)
{
    node = Unwrapped(node);
    return node->kind == Node::Power && node->exponent == 2 && IsShiftedX(node->parts.front().node.get());
}

// a(x + d)²: numbers times one squared shift.
bool IsVertexTerm(const Node *node)
{
    node = Unwrapped(node);
    if (IsSquaredShift(node))
        return true;
    if (node->kind != Node::Product)
        return false;
    int squares = 0;
    for (const Node::Part &p : node->parts) {
        if (!p.node->hasX())
            continue;
        // A factor −1 of a sign wraps the square in a product of its own.
        if (p.inverse || !(IsSquaredShift(p.node.get()) || IsVertexTerm(p.node.get())))
            return false;
        ++squares;
    }
    return squares == 1;
}

} // namespace

bool HasVertexForm(std::string_view typed)
{
    const std::optional<std::string> syntax = algebra::GinacSyntax(typed, "x");
    if (!syntax)
        return false;
    const std::unique_ptr<Node> tree = Reader(*syntax).all();
    if (!tree)
        return false;
    const Node *top = Unwrapped(tree.get());
    if (top->kind != Node::Sum)
        return IsVertexTerm(top);
    int withX = 0;
    for (const Node::Part &p : top->parts) {
        if (!p.node->hasX())
            continue;
        if (!IsVertexTerm(p.node.get()))
            return false;
        ++withX;
    }
    return withX == 1;
}

} // namespace quadrivo::hints
