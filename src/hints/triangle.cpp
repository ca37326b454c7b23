// The right triangle ABC with the right angle at C: the legs a = BC and
// b = AC, the hypotenuse c = AB, the angles α at A and β at B. Two are
// given; "Prüfen" shows the other three, and the hint follows what the
// learner typed. A mistake's value is worked out from the given values as
// the window shows them and rounded as the window writes it (cm to
// hundredths, degrees to tenths).

#include "hints/topics.h"

#include "core/numbertext.h"

#include <charconv>
#include <cmath>

namespace quadrivo::hints {

namespace {

using trig::Quantity;

bool IsAngle(Quantity q)
{
    return q == Quantity::alpha || q == Quantity::beta;
}

// A number typed into a box of the triangle: blanks, a unit «cm» or «°»
// after it, a decimal comma or point.
std::optional<double> TypedNumber(std::string_view text)
{
    const auto trim = [&text] {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
    };
    trim();
    for (std::string_view unit : {std::string_view("cm"), std::string_view("\xC2\xB0")})
        if (text.ends_with(unit))
            text.remove_suffix(unit.size());
    trim();
    std::string number(text);
    for (char &c : number)
        if (c == ',')
            c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double Cm(double value)
{
    return RoundHalfEven(value * 100) / 100.0;
}

std::string Name(Quantity q)
{
    static const char *const names[] = {"a", "b", "c", "α", "β"};
    return names[int(q)];
}

} // namespace

std::optional<Hint> TriangleHint(const trig::TrigTask &task, const std::array<std::string, trig::QuantityCount> &typed)
{
    if (task.givenPair().size() != 2)
        return std::nullopt;
    // Equal at the precision the window writes the quantity.
    const auto same = [](Quantity q, double a, double b) { return std::abs(a - b) < (IsAngle(q) ? 0.05 : 0.005); };
    const Quantity first = trig::QuantityOf(task.givenPair()[0]), second = trig::QuantityOf(task.givenPair()[1]);
    const bool angleGiven = IsAngle(first) || IsAngle(second);
    const Quantity angle = IsAngle(first) ? first : second;        // the given angle, if any
    const Quantity givenSide = IsAngle(first) ? second : first;    // a given side
    // What a pupil works out from a given angle taken as its complement:
    // sin α for cos α, tan α for 1 / tan α.
    std::optional<std::array<double, trig::QuantityCount>> complement;
    if (angleGiven) {
        const auto other = [&](Quantity q) { return IsAngle(q) ? 90 - task.value(q) : task.value(q); };
        complement = trig::SolvedFrom(first, other(first), second, other(second));
    }
    for (int i = 0; i < trig::QuantityCount; ++i) {
        const auto q = static_cast<Quantity>(i);
        const std::optional<double> t = TypedNumber(typed[i]);
        if (!task.asked(q) || !t || same(q, *t, task.value(q)))
            continue;
        if (q == Quantity::a || q == Quantity::b) {
            const Quantity other = q == Quantity::a ? Quantity::b : Quantity::a;
            if (same(q, *t, task.value(other)))
                return Hint{"triangle.legs-swapped",
                            "Tipp: a und b vertauscht? Die Kathete a liegt dem Winkel α gegenüber, b dem Winkel β."};
        }
        if (IsAngle(q)) {
            const Quantity other = q == Quantity::alpha ? Quantity::beta : Quantity::alpha;
            if (same(q, *t, task.value(other)))
                return Hint{"triangle.angle-corner",
                            "Tipp: Das ist der Winkel an der anderen Ecke: α liegt bei A, β bei B."};
            continue;
        }
        if (complement && same(q, *t, (*complement)[i])) {
            const std::string g = Name(angle);
            const std::string opposite = angle == Quantity::alpha ? "a" : "b";
            const std::string adjacent = angle == Quantity::alpha ? "b" : "a";
            // A ratio with the hypotenuse is a sine or a cosine, one of the
            // two legs a tangent.
            if (q == Quantity::c || givenSide == Quantity::c)
                return Hint{"triangle.sin-cos-swapped",
                            "Tipp: Sinus und Kosinus vertauscht? Zum Winkel " + g + " ist " + opposite
                                + " die Gegenkathete und " + adjacent + " die Ankathete: sin " + g + " = " + opposite
                                + " : c, cos " + g + " = " + adjacent + " : c."};
            return Hint{"triangle.tan-inverted", "Tipp: Tangens verkehrt herum? Zum Winkel " + g + " ist tan " + g
                                                     + " = Gegenkathete : Ankathete = " + opposite + " : " + adjacent
                                                     + "."};
        }
        // Pythagoras from the other two sides as the window shows them.
        const double a = task.value(Quantity::a), b = task.value(Quantity::b), c = task.value(Quantity::c);
        const double sum = q == Quantity::c ? a + b : c - (q == Quantity::a ? b : a);
        const double signSwapped = q == Quantity::c ? std::sqrt(std::abs(b * b - a * a))
                                                    : std::sqrt(c * c + (q == Quantity::a ? b * b : a * a));
        if (same(q, *t, Cm(sum)))
            return Hint{"triangle.pythagoras-sum",
                        "Tipp: Pythagoras gilt für die Quadrate der Seiten: c² = a² + b², nicht c = a + b."};
        if (same(q, *t, Cm(signSwapped)))
            return Hint{"triangle.pythagoras-sign",
                        "Tipp: Prüfe, was Du nach Pythagoras addierst und was Du abziehst: c² = a² + b², und die "
                        "Hypotenuse c gegenüber dem rechten Winkel bei C ist die längste Seite."};
    }
    return std::nullopt;
}

} // namespace quadrivo::hints
