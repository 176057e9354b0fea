// Fuzzes the number texts: no crash on any text, and every number that reads back is written
// as a text that reads back to the same 15-digit text.
#include "platform/convert.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the separator, the rest is the text.
    SetDecimalSeparator(data[0] & 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    int whole = 0;
    if (TryStrToInt(text, whole)) {
        int again = 0;
        if (!TryStrToInt(IntToStr(whole), again) || again != whole)
            std::abort();
    }
    double value = 0;
    if (TryStrToFloat(text, value)) {
        if (!std::isfinite(value))
            std::abort();
        const QString written = FloatToStr(value);
        double back = 0;
        if (!TryStrToFloat(written, back) || FloatToStr(back) != written)
            std::abort();
    }
    return 0;
}
