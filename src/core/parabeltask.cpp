/*
 * Draws parabola and power-function tasks, computes the curve, and judges the formula row by
 * comparing texts. Neu sets the fields that all other methods read, so it has to run first.
 * Erwartet is the single source of the expected texts: DemoLoesung hands them out and Pruefen
 * compares or returns them. The caption selects the branch in each step, so the same one must be
 * passed from drawing to checking. The task does not hold the score; Pruefen changes the one it is
 * given.
 */
#include "core/parabeltask.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/random.h"
#include "core/score.h"

namespace quadrivo::parabel {

bool IsAllgemein(std::string_view caption)
{
    return caption == AllgemeineParabeln || caption == DemoAllgemeineParabeln;
}

void Bruch(std::string &TT1)
{
    const auto comma = TT1.rfind(',');
    if (comma == std::string::npos)
        return;
    // The replacements contain a "/", so no later test in this chain matches a text that has
    // already been replaced.
    std::string ST = TT1.substr(comma + 1);
    if (ST == "5")
        ST = "1/2";
    if (ST == "2")
        ST = "1/5";
    if (ST == "4")
        ST = "2/5";
    if (ST == "6")
        ST = "3/5";
    if (ST == "8")
        ST = "4/5";
    if (ST == "25")
        ST = "1/4";
    if (ST == "75")
        ST = "3/4";
    // Thirds are known by their second and third decimal.
    if (ST.size() >= 3 && ST[1] == '3' && ST[2] == '3')
        ST = "1/3";
    if (ST.size() >= 3 && ST[1] == '6' && ST[2] == '6')
        ST = "2/3";
    TT1 = TT1.substr(0, comma) + "_" + ST;
    // A whole part of 0 is dropped: "0,5" has become "0_1/2" and ends as "1/2", and "-0_1/4" ends
    // as "-1/4".
    if (TT1.starts_with("0"))
        TT1.erase(0, 2);
    if (TT1.starts_with("-0_"))
        TT1 = "-" + TT1.substr(3);
}

std::string FactorText(double F)
{
    return F > 1 ? FloatText(F) : "1/" + FloatText(1 / F);
}

void ParabelTask::Neu(std::string_view caption)
{
    R = Random(2);
    T = 1;
    VX = Random(9);
    VY = Random(9);
    if (IsAllgemein(caption)) {
        do {
            F = Random(9) - 4;
        } while (F == 0 || F == 1 || F == -1);
        // Negative draws stand for the flat parabolas: -2, -3, -4 become 1/2, 1/3, 1/4. F is
        // therefore positive after a draw, and the mirroring rests on R alone.
        if (F < 0)
            F = -1 / F;
    }
    EX = Random(3) + 2;
}

double ParabelTask::Kurve(double x, bool VI5, std::string_view caption) const
{
    double y;
    if (VI5) {
        y = x * x;
    } else {
        y = 1;
        for (int i = 1; i <= EX; ++i)
            y = y * x;
    }
    if (R == 1)
        y = -y;
    if (IsAllgemein(caption))
        y = y * F;
    return y;
}

void ParabelTask::ErgBerechnung(double W1, std::string &T1, std::string &T2) const
{
    // The vertex lies at (h | VY - 5), and the texts come from expanding ±W1·(x - h)² + VY - 5.
    // With VX = 3, VY = 6, W1 = 1/3 and R = 0, h is 2, so T1 is -4/3, written "-1_1/3", and T2 is
    // 4/3 + 1, written "2_1/3".
    const double h = 5 - VX;
    if (R == 1) {
        T1 = FloatText(2 * h * W1);
        T2 = FloatText(-(h * h) * W1 + (VY - 5));
    } else {
        T1 = FloatText(-2 * h * W1);
        T2 = FloatText(h * h * W1 + (VY - 5));
    }
    Bruch(T1);
    Bruch(T2);
}

Expected ParabelTask::Erwartet(bool VI5, std::string_view caption) const
{
    Expected e;
    const std::int32_t h = 5 - VX;
    e.S1 = R == 1 ? "-" : "";
    // Tested before VI5, which therefore has no influence on general parabolas. S4 stays empty
    // except in the power form, where S2 is the number added to x inside the bracket, -h.
    if (IsAllgemein(caption)) {
        e.S1 += FactorText(F);
        ErgBerechnung(F, e.S2, e.S3);
    } else if (!VI5) {
        e.S2 = IntText(VX - 5);
        e.S3 = IntText(VY - 5);
        e.S4 = IntText(EX);
    } else if (R == 1) {
        e.S2 = IntText(2 * h);
        e.S3 = IntText(-h * h + (VY - 5));
    } else {
        e.S2 = IntText(-2 * h);
        e.S3 = IntText(h * h + (VY - 5));
    }
    return e;
}

std::optional<Expected> ParabelTask::DemoLoesung(bool VI5, std::string_view caption) const
{
    // General parabolas get no solution here, even in a demo; theirs comes through fill in
    // Pruefen.
    if (!Uebung || IsAllgemein(caption))
        return std::nullopt;
    return Erwartet(VI5, caption);
}

CheckOutcome ParabelTask::Pruefen(bool VI5, std::string_view caption,
                                  const std::array<std::string, 4> &edits, Score &score) const
{
    const Expected e = Erwartet(VI5, caption);
    const bool firstThree = edits[0] == e.S1 && edits[1] == e.S2 && edits[2] == e.S3;
    CheckOutcome out;
    // Demo captions return before any comparison counts: they set no message and leave the score
    // alone.
    if (caption == DemoAllgemeineParabeln || caption == DemoNormalparabeln) {
        out.fill = e;
    } else if (caption == AllgemeineParabeln) {
        if (firstThree) {
            out.message = messages::ErgebnisRichtig;
            score.rightAnswer();
        } else {
            out.message = std::string(messages::ErgebnisFalsch) + ": y=" + e.S1 + "x²+" + e.S2
                          + "x+" + e.S3;
            score.wrongAnswer();
        }
    } else if (caption == Normalparabeln) {
        // The fourth box matters only in the power layout. Every call in this branch counts as an
        // answer, so checking the same input twice moves the score twice.
        if (firstThree && (VI5 || edits[3] == e.S4)) {
            out.message = messages::ErgebnisRichtig;
            score.rightAnswer();
        } else {
            out.message = messages::ErgebnisFalsch;
            score.wrongAnswer();
        }
    } else if (caption == Potenzfunktionen || caption == Exponentialfunktionen) {
        // Power tasks are judged on all four boxes; they move no counter.
        out.message = firstThree && edits[3] == e.S4 ? messages::ErgebnisRichtig
                                                     : messages::ErgebnisFalsch;
    }
    return out;
}

} // namespace quadrivo::parabel
