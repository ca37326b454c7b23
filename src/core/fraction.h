#pragma once
// An exact rational number and the texts the exercises write with it.
//
// A Fraction is always reduced, with a positive denominator. Arithmetic is
// exact; a result whose numerator or denominator does not fit into 63 bits
// raises FractionOverflow instead of wrapping, and a zero denominator raises
// FloatError like any other division by zero of a task.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quadrivo {

class FractionOverflow : public std::overflow_error {
public:
    FractionOverflow() : std::overflow_error("fraction out of range") {}
};

class Fraction {
public:
    constexpr Fraction() = default;
    Fraction(std::int64_t whole); // NOLINT: a whole number is a fraction
    Fraction(std::int64_t numerator, std::int64_t denominator);

    std::int64_t num() const { return num_; }
    std::int64_t den() const { return den_; }
    bool isWhole() const { return den_ == 1; }
    int sign() const { return num_ < 0 ? -1 : num_ > 0 ? 1 : 0; }
    double toDouble() const { return double(num_) / double(den_); }

    Fraction operator-() const;
    friend Fraction operator+(const Fraction &a, const Fraction &b);
    friend Fraction operator-(const Fraction &a, const Fraction &b);
    friend Fraction operator*(const Fraction &a, const Fraction &b);
    friend Fraction operator/(const Fraction &a, const Fraction &b);
    friend bool operator==(const Fraction &, const Fraction &) = default;
    friend bool operator<(const Fraction &a, const Fraction &b);

private:
    static Fraction reduced(__int128 numerator, __int128 denominator);

    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

// The nearest whole number, halves to the even neighbour: 5/2 -> 2,
// 7/2 -> 4, -5/2 -> -2, -7/3 -> -2.
std::int64_t RoundHalfEven(const Fraction &value);

// Reduced: "-8/3", "1/2", "2", "0".
std::string FractionText(const Fraction &value);

// Mixed number, the whole part joined to the rest by "_": "3_1/2",
// "-1_2/5", "-1/4", "10_1/3", "4", "0".
std::string MixedText(const Fraction &value);

// The difference quotient as it stands, not reduced: the sign of the
// quotient, then |numerator| "/" |denominator| ("-20/10", "2/4", "0/3").
// A zero denominator raises FloatError.
std::string QuotientText(std::int64_t numerator, std::int64_t denominator);

} // namespace quadrivo
