// The colours of the two sides of a decision, declared once: the pluses blue, the minuses red. A
// verdict takes its side's colour («Принять» the pluses'; «Не принимать» and «50/50» the minuses',
// since a tie is no reason to take the decision either), and so does the warning of a close call
// (the minuses'). Each colour has its forms:
// - on screen, on a light window: as designed (pure blue, pure red), which the designed texts keep
//   (the result window's verdict); where a text must be read (the explanation, the chart's
//   figures), the same hue made just as much darker as it takes;
// - on screen, on a dark window: the same hue made lighter until it reads;
// - on paper: the print form, which stands out from white by at least 4.5:1 (pure red only by 4:1;
//   this darker red by 6.5:1, the blue by 8.6:1).
#pragma once

#include "platform/look.h"

#include <QColor>

struct SideColour
{
    QRgb designed;
    QRgb print;
};

inline constexpr SideColour PlusColour { qRgb(0x00, 0x00, 0xff), qRgb(0x00, 0x00, 0xff) };
inline constexpr SideColour MinusColour { qRgb(0xff, 0x00, 0x00), qRgb(0xc0, 0x00, 0x00) };

inline const SideColour &sideColour(bool plus) { return plus ? PlusColour : MinusColour; }

// The side whose colour a verdict takes: the pluses' for «Принять», the minuses' otherwise.
constexpr bool verdictSide(int verdict) { return verdict > 0; }

// The designed colour, kept on a light `background` and made readable on a dark one.
inline QColor designedSideColour(bool plus, const QColor &background)
{
    return designedColourOn(QColor(sideColour(plus).designed), background);
}

// The colour made readable on `background`, a window's, light or dark.
inline QColor screenSideColour(bool plus, const QColor &background)
{
    return readableColour(QColor(sideColour(plus).designed), background);
}

// The colour on white paper.
inline QColor printSideColour(bool plus) { return QColor(sideColour(plus).print); }

// A verdict's colour as designed.
inline QColor verdictColour(int verdict)
{
    return QColor(sideColour(verdictSide(verdict)).designed);
}
