#include "widgets/fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace quadrivo {

QFont uiFont(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // The stand-in for MS Sans Serif has narrower blanks than the face the
    // layouts were set in; rule lines such as "f (x) =          x" leave
    // their gaps for edit boxes with blanks, so widen them by about a
    // tenth of the font height.
    if (family == QLatin1String("MS Sans Serif"))
        f.setWordSpacing(qRound(pixelSize / 10.0));
    return f;
}

namespace {

// The faces of the designs and the fonts that stand in for them.
struct DesignFace {
    const char *face;
    const char *substitutes[2];
};
constexpr DesignFace DesignFaces[] = {
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"System", {"Liberation Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"Arial Narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"Courier", {"Liberation Mono", "DejaVu Sans Mono"}},
};

} // namespace

void InstallFontSubstitutes()
{
    for (const DesignFace &f : DesignFaces)
        QFont::insertSubstitutions(QString::fromLatin1(f.face), {QString::fromLatin1(f.substitutes[0]),
                                                                 QString::fromLatin1(f.substitutes[1])});
}

std::vector<std::function<void()>> PreloadSteps()
{
    std::vector<std::function<void()>> steps;
    // A face is loaded at its first text; each weight is a font file of its own.
    for (const DesignFace &f : DesignFaces)
        steps.push_back([face = f.face] {
            for (const bool bold : {false, true})
                (void)QFontMetrics(uiFont(QString::fromLatin1(face), 13, bold)).horizontalAdvance(QStringLiteral("x"));
        });
    return steps;
}

} // namespace quadrivo
