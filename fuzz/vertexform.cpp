// The vertex-form verdicts on any typed texts and track-bar positions: each
// is right exactly for the task's own answer, the expected vertex is exactly
// (-d | e), and the worksheet, filled in with the task's values, copies
// exactly the vertex form that is judged right.
//
// Line 1: the draws of the task (stretch 0 .. 8 for -2.5 .. 2 without 0,
// d 0 .. 16 for -9 .. 8 without 0, e 0 .. 18 for -10 .. 9 without 0, each
// taken into its range), then the three track-bar positions (any 32-bit
// numbers). Line 2: the typed vertex form. Line 3: the typed vertex.

#include "core/numbertext.h"
#include "core/random.h"
#include "core/vertexformhelp.h"
#include "core/vertexformtask.h"
#include "support/fuzzinput.h"

using namespace quadrivo;
using namespace quadrivo::fuzz;
using namespace quadrivo::vertexform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto lines = Pieces(data, size, 3);
    const auto n = Numbers(lines[0], 6);
    Task task;
    {
        // Each value is taken into the draws that are not drawn again (the
        // ones that would give a = 0, d = 0 or e = 0).
        const auto skip = [](int draw, int zero) { return draw < zero ? draw : draw + 1; };
        ScriptedDraws draws{skip(Pick(n[0], 9), 5), skip(Pick(n[1], 17), 9),
                            skip(Pick(n[2], 19), 10)};
        task = Draw(draws, Mode::VertexForm);
        FUZZ_CHECK(!draws.faulted() && draws.remaining() == 0);
    }
    // The vertex computed from the general form is exactly (-d | e).
    FUZZ_CHECK(task.vertex() == "S(" + IntText(-task.bracketNumber()) + "|" + IntText(task.vertexY()) + ")");

    const std::string &form = lines[1];
    const std::string &vertex = lines[2];

    const std::string formVerdict = VertexFormVerdict(task, form);
    FUZZ_CHECK(formVerdict == (form == task.vertexForm() ? "Die Scheitelpunktform ist richtig."
                                                         : "Die Scheitelpunktform ist falsch."));
    const std::string vertexVerdict = VertexVerdict(task, vertex);
    FUZZ_CHECK(vertexVerdict == (vertex == task.vertex() ? "Der Scheitelpunkt ist richtig."
                                                         : "Der Scheitelpunkt ist falsch."));

    const std::int32_t stretchHalves = Int32(n[3]), vertexX = Int32(n[4]), vertexY = Int32(n[5]);
    const bool parabolaRight = stretchHalves == 2 * task.stretchFactor() && vertexX == -task.bracketNumber()
                               && vertexY == task.vertexY();
    FUZZ_CHECK(ParabolaVerdict(task, stretchHalves, vertexX, vertexY)
               == (parabolaRight ? "Die Parabel ist richtig." : "Die Parabel ist falsch."));
    FUZZ_CHECK(ParabolaVerdict(task, static_cast<int>((2 * task.stretchFactor()).num()), -task.bracketNumber(),
                               task.vertexY())
               == "Die Parabel ist richtig.");

    // The worksheet route: factor (empty for a = 1), d and e with their signs.
    const std::string factor = task.stretchFactor() == 1 ? "" : FloatText(task.stretchFactor().toDouble());
    const std::string d = PlusSign(task.bracketNumber()) + IntText(task.bracketNumber());
    const std::string e = PlusSign(task.vertexY()) + IntText(task.vertexY());
    const std::string copied = vertexformhelp::CopiedAnswer(vertexformhelp::Step5Line(task.factorPadding(), factor, d), e);
    FUZZ_CHECK(VertexFormVerdict(task, copied) == "Die Scheitelpunktform ist richtig.");
    return 0;
}
