// Fuzzes the number texts: no crash on any text, every number that reads back is written as a
// text that reads back to the same 15-digit text, and so is every finite double at all (the input's
// bytes taken as one), since the settings dialog shows whatever the table holds.
#include "platform/convert.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the separator, the rest is the text.
    setDecimalSeparator(data[0] & 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    int whole = 0;
    if (tryStrToInt(text, whole)) {
        int again = 0;
        if (!tryStrToInt(IntToStr(whole), again) || again != whole)
            std::abort();
    }
    double value = 0;
    if (tryStrToFloat(text, value)) {
        if (!std::isfinite(value))
            std::abort();
        const QString written = FloatToStr(value);
        double back = 0;
        if (!tryStrToFloat(written, back) || FloatToStr(back) != written)
            std::abort();
    }
    double raw = 0;
    if (size - 1 >= sizeof raw) {
        std::memcpy(&raw, data + 1, sizeof raw);
        if (std::isfinite(raw)) {
            const QString written = FloatToStr(raw);
            double back = 0;
            if (!tryStrToFloat(written, back) || FloatToStr(back) != written)
                std::abort();
        }
    }
    return 0;
}
