/*
 * Converts integers and floating point numbers to text and back by fixed rules, with one decimal
 * separator shared by the whole program. Two strict parsers do the reading and report refusal as
 * false; the public functions either pass that on or turn it into a ConversionError that quotes
 * the text. The separator is a point until it is loaded from the locale or set, and each floating
 * point conversion uses the value current at its call. Text written under one separator may
 * therefore be refused under another, which the reader for stored text allows for.
 */
#include "convert.h"

#include "errors.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

QChar g_decimalSeparator = QLatin1Char('.');

// ASCII digits only: QChar::isDigit would also take digits of other scripts, and the subtraction
// of '0' and the casts to char below would then give wrong values.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// Leading blanks are skipped but trailing ones refused: " 12" reads as 12, "12 " does not. "$1F",
// "x1F" and "0x1F" all give 31. `value` is written only on success.
bool parseInt(const QString &text, int &value)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i == n)
        return false;

    // Hexadecimal forms take no sign.
    qsizetype hexStart = -1;
    if (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))
        hexStart = i + 1;
    else if (text[i] == QLatin1Char('0') && i + 1 < n
             && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X')))
        hexStart = i + 2;

    if (hexStart >= 0) {
        if (hexStart == n)
            return false;
        // The sum is 64 bits wide and checked after each digit, so it cannot overflow however long
        // the text is. "$7FFFFFFF" is the largest value taken; "$80000000" is refused rather than
        // wrapped to a negative number.
        std::int64_t v = 0;
        for (qsizetype j = hexStart; j < n; ++j) {
            const int d = hexValue(text[j]);
            if (d < 0)
                return false;
            v = v * 16 + d;
            if (v > std::numeric_limits<int>::max())
                return false;
        }
        value = static_cast<int>(v);
        return true;
    }

    bool negative = false;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        return false;
    std::int64_t v = 0;
    // The negative range reaches one further: "-2147483648" is read, while "2147483648" is
    // refused. The limit is negated in 64 bits because its positive value does not fit an int.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    for (; i < n; ++i) {
        if (!isDigit(text[i]))
            return false;
        v = v * 10 + (text[i].unicode() - '0');
        if (v > limit)
            return false;
    }
    value = static_cast<int>(negative ? -v : v);
    return true;
}

// Decimal number with `decimal` as its separator: returns false for any text the rule refuses,
// including overflow.
bool parseFloat(const QString &text, double &value, QChar decimal)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Unlike in the integer parser, blanks are dropped at both ends.
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    if (begin == end)
        return false;

    std::string ascii; // sign, digits, '.', digits, 'e', sign, digits: what from_chars reads
    qsizetype i = begin;
    bool negative = false;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string intDigits, fracDigits;
    while (i < end && isDigit(text[i]))
        intDigits += char(text[i++].unicode());
    bool separator = false;
    if (i < end && text[i] == decimal) {
        separator = true;
        ++i;
        while (i < end && isDigit(text[i]))
            fracDigits += char(text[i++].unicode());
    }
    // Digits may be missing on either side of the separator, and a separator alone passes too and
    // reads as zero; "e5", with neither, is refused.
    if (intDigits.empty() && fracDigits.empty() && !separator)
        return false;

    long long exponent = 0;
    bool hasExponent = false;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            expNegative = text[i] == QLatin1Char('-');
            ++i;
        }
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (i == end || !isDigit(text[i]))
            return false;
        while (i < end && isDigit(text[i])) {
            // Saturate: anything this large is out of range either way.
            if (exponent < 1000000000)
                exponent = exponent * 10 + (text[i].unicode() - '0');
            ++i;
        }
        if (expNegative)
            exponent = -exponent;
        hasExponent = true;
    }
    // Whatever is left over makes the whole text invalid: a second separator, a blank inside, a
    // unit after the number.
    if (i != end)
        return false;

    // A mantissa of zeros only is zero whatever its exponent.
    const bool allZero = intDigits.find_first_not_of('0') == std::string::npos
        && fracDigits.find_first_not_of('0') == std::string::npos;
    // Returning here also guarantees a nonzero digit to the range check below, whose search
    // through the fraction must find one. The sign survives as -0.0.
    if (allZero) {
        value = negative ? -0.0 : 0.0;
        return true;
    }

    // from_chars gets a point whatever the separator was, and a zero for a missing side: ",5"
    // becomes "0.5" and "5," becomes "5.0". The sign is left out, since from_chars refuses a
    // leading plus, and is applied to the result at the end.
    ascii = (intDigits.empty() ? std::string("0") : intDigits) + "."
        + (fracDigits.empty() ? std::string("0") : fracDigits);
    if (hasExponent) {
        ascii += 'e';
        ascii += std::to_string(exponent);
    }

    double result = 0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Position of the first significant digit decides between too large and too small:
        // a number too small for a double is as good as zero, one too large does not fit.
        const auto firstInt = intDigits.find_first_not_of('0');
        // The power of ten of the first significant digit. "123e400" gives 3 - 0 - 1 + 400 = 402
        // and is refused; "0.001e-400" gives -2 - 1 - 400 = -403 and becomes zero.
        long long magnitude;
        if (firstInt != std::string::npos)
            magnitude = static_cast<long long>(intDigits.size() - firstInt) - 1 + exponent;
        else
            magnitude = -static_cast<long long>(fracDigits.find_first_not_of('0')) - 1 + exponent;
        if (magnitude >= 0)
            return false;
        result = 0.0;
    } else if (ec != std::errc() || ptr != ascii.data() + ascii.size()) {
        return false;
    }
    if (!std::isfinite(result))
        return false;
    value = negative ? -result : result;
    return true;
}

} // namespace

int StrToInt(const QString &text)
{
    int value = 0;
    if (!parseInt(text, value))
        throw ConversionError(
            QCoreApplication::translate("Conversion", "'%1' is not a valid integer value")
                .arg(text));
    return value;
}

// On false, `value` keeps what the caller had in it.
bool tryStrToInt(const QString &text, int &value) { return parseInt(text, value); }

QString IntToStr(int value)
{
    // The longest result, "-2147483648", takes 11 characters. to_chars writes no terminator, so
    // the length comes from the returned pointer.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double StrToFloat(const QString &text)
{
    double value = 0;
    if (!parseFloat(text, value, g_decimalSeparator))
        throw ConversionError(
            QCoreApplication::translate("Conversion", "'%1' is not a valid floating point value")
                .arg(text));
    return value;
}

bool tryStrToFloat(const QString &text, double &value)
{
    return parseFloat(text, value, g_decimalSeparator);
}

// Reads numbers written under either separator. A single point or comma is taken as the decimal
// mark, so "1.5" and "1,5" both give 1.5, and "1,234" is 1.234, not a thousand. With several marks
// the current separator applies and the parser refuses the rest, as in "1.234,5".
bool tryStoredStrToFloat(const QString &text, double &value)
{
    const auto isMark = [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char(',') || c == g_decimalSeparator;
    };
    qsizetype marks = 0;
    QChar mark = g_decimalSeparator;
    for (const QChar c : text) {
        if (isMark(c)) {
            ++marks;
            mark = c;
        }
    }
    return parseFloat(text, value, marks == 1 ? mark : g_decimalSeparator);
}

QString FloatToStr(double value)
{
    // The words for NaN and the infinities are for display only: the parser above refuses them.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0"); // also for -0

    // Rounded to nearest, the few numbers just below the largest double would come out as
    // "1,79769313486232E308", a text beyond the double range that reads back as no number; they
    // round toward zero instead, so every text written here reads back.
    constexpr double Largest15Digits = 1.79769313486231e308;
    if (std::fabs(value) > Largest15Digits)
        value = std::copysign(Largest15Digits, value);

    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives 0.3, but a value read
    // back may differ from the original in its last bits.
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    const std::string text(buffer, result.ptr);

    // to_chars writes "1.5e-07": the mantissa keeps its form, the exponent loses "+" and
    // leading zeros ("1,5E-7", "1E20").
    std::string mantissa = text, exponent;
    if (const auto e = text.find('e'); e != std::string::npos) {
        mantissa = text.substr(0, e);
        std::string digits = text.substr(e + 1);
        std::string sign;
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
            if (digits[0] == '-')
                sign = "-";
            digits.erase(0, 1);
        }
        // Stops short of the last digit, so the exponent can never become empty: "07" turns into
        // "7" and "20" stays.
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        exponent = "E" + sign + digits;
    }
    QString out = QString::fromLatin1(mantissa.data(), qsizetype(mantissa.size()));
    out.replace(QLatin1Char('.'), g_decimalSeparator);
    return out + QString::fromLatin1(exponent.data(), qsizetype(exponent.size()));
}

QChar decimalSeparator() { return g_decimalSeparator; }

void loadDecimalSeparator()
{
    // Takes the default QLocale as it is at this call; a later change of the default has no effect
    // until this runs again. Only the first character of the locale's mark is kept, as the parser
    // compares a single one.
    const QString point = QLocale().decimalPoint();
    g_decimalSeparator = point.isEmpty() ? QLatin1Char('.') : point.front();
}

void setDecimalSeparator(QChar separator) { g_decimalSeparator = separator; }
