// Number texts: the whole-number rule and the locale's decimal numbers.
#include "platform/convert.h"
#include "platform/errors.h"
#include "testsupport.h"

#include <limits>

// Pins down how texts and numbers turn into each other, with a table of cases for most directions.
// The decimal tests run under a separator that a SeparatorScope sets for one test body or loop
// pass; the whole-number tests set none. Each parser has a form that returns false and a form that
// throws ConversionError, and both get the same text so that they cannot drift apart. The round
// trip at the end joins FloatToStr and StrToFloat.
class TestConvert : public QObject
{
    Q_OBJECT
private slots:
    void strToInt_data();
    void strToInt();
    void strToIntMessage();
    void intToStr();
    void strToFloat_data();
    void strToFloat();
    void floatToStr_data();
    void floatToStr();
    void floatRoundTrip_data();
    void floatRoundTrip();
};

void TestConvert::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    // Compared only where ok is true; refused rows carry 0 as a filler.
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("leading zeros") << "007" << true << 7;
    // Blanks are skipped at the front only, before a sign or a hex prefix. After the sign or at
    // the end they refuse the text, and a tab does not count as a blank.
    QTest::newRow("blanks before") << "   5" << true << 5;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("minus sign") << "-3" << true << -3;
    QTest::newRow("blank then sign") << " -3" << true << -3;
    // The four rows from here stand on both sides of the int limits: the limits themselves are
    // read, one step beyond is refused instead of wrapping round.
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    QTest::newRow("min") << "-2147483648" << true << std::numeric_limits<int>::min();
    QTest::newRow("max + 1") << "2147483648" << false << 0;
    QTest::newRow("min - 1") << "-2147483649" << false << 0;
    QTest::newRow("huge") << "99999999999999999999" << false << 0;
    // Hex is written with $, x or 0x, in either letter case. It takes no sign, and a prefix needs
    // at least one digit after it.
    QTest::newRow("dollar hex") << "$1F" << true << 31;
    QTest::newRow("x hex") << "x10" << true << 16;
    QTest::newRow("X hex") << "XfF" << true << 255;
    QTest::newRow("0x hex") << "0x7FFFFFFF" << true << 2147483647;
    QTest::newRow("0X hex") << "0X0a" << true << 10;
    QTest::newRow("blank before hex") << " $10" << true << 16;
    // This is 2147483648, one more than the largest int; the bit pattern is not reinterpreted as a
    // negative number.
    QTest::newRow("hex beyond int") << "$80000000" << false << 0;
    QTest::newRow("signed hex") << "-$10" << false << 0;
    QTest::newRow("plus hex") << "+0x10" << false << 0;
    QTest::newRow("hex prefix alone") << "$" << false << 0;
    QTest::newRow("0x alone") << "0x" << false << 0;
    QTest::newRow("bad hex digit") << "$1G" << false << 0;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("blank after") << "5 " << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("decimal") << "1,5" << false << 0;
    QTest::newRow("percent") << "30%" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("tab before") << "\t5" << false << 0;
    // Unicode classes this Arabic character as a decimal digit, but just 0 to 9 are accepted.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("٣") << false << 0;
    QTest::newRow("cyrillic") << "Высокая" << false << 0;
}

void TestConvert::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // No row expects this value, so a parser that reports success without storing its result is
    // caught by the comparison below.
    int parsed = -12345;
    QCOMPARE(tryStrToInt(text, parsed), ok);
    if (ok) {
        QCOMPARE(parsed, value);
        QCOMPARE(StrToInt(text), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(ConversionError, StrToInt(text));
    }
}

void TestConvert::strToIntMessage()
{
    try {
        // The message must quote the text as it was given, with the blank and the percent sign in
        // place.
        StrToInt(QStringLiteral("7 %"));
        QFAIL("no error");
    } catch (const ConversionError &e) {
        QCOMPARE(e.message(), QStringLiteral("'7 %' is not a valid integer value"));
    }
}

void TestConvert::intToStr()
{
    QCOMPARE(IntToStr(0), QStringLiteral("0"));
    QCOMPARE(IntToStr(30), QStringLiteral("30"));
    QCOMPARE(IntToStr(-7), QStringLiteral("-7"));
    // The smallest int has no positive counterpart, so a conversion that negated the number before
    // writing its digits would overflow here.
    QCOMPARE(IntToStr(std::numeric_limits<int>::min()), QStringLiteral("-2147483648"));
}

void TestConvert::strToFloat_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    // Builds the whole table twice, since what is a separator in one pass is a foreign character
    // in the other.
    for (const QChar sep : { QLatin1Char(','), QLatin1Char('.') }) {
        const QChar other = sep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        // Names the row after the pass, such as "comma, whole", and streams the separator as its
        // first column. It returns the row by reference so that the caller can stream the other
        // three columns.
        const auto row = [sep](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", sep == QLatin1Char(',') ? "comma" : "point", name)
                << sep;
        };
        // Puts the separator of the pass in place of '#', which lets one spelling serve both
        // passes: "1#25" becomes "1,25" or "1.25".
        const auto s = [sep](const char *t) { return QString::fromUtf8(t).replace('#', sep); };
        row("whole") << s("10") << true << 10.0;
        row("fraction") << s("1#25") << true << 1.25;
        // Digits may be absent on one side of the separator or on both; the separator alone reads
        // as 0.
        row("trailing separator") << s("1#") << true << 1.0;
        row("leading separator") << s("#5") << true << 0.5;
        row("separator alone") << s("#") << true << 0.0;
        row("blanks around") << s("  1#5  ") << true << 1.5;
        row("signs") << s("-0#75") << true << -0.75;
        row("plus") << s("+2") << true << 2.0;
        row("exponent") << s("1#5E3") << true << 1500.0;
        row("small exponent") << s("25e-2") << true << 0.25;
        row("exponent plus") << s("1e+2") << true << 100.0;
        // The bare separator is a mantissa of 0, so an exponent may follow it, while "e5" has no
        // mantissa at all and is refused.
        row("separator then exponent") << s("#e5") << true << 0.0;
        row("exponent without mantissa") << s("e5") << false << 0.0;
        row("exponent without digits") << s("1e") << false << 0.0;
        row("exponent sign only") << s("1e+") << false << 0.0;
        row("other separator") << QString("1%12").arg(other) << false << 0.0;
        row("two separators") << s("1#2#3") << false << 0.0;
        row("empty") << "" << false << 0.0;
        row("blanks") << "   " << false << 0.0;
        row("sign only") << "-" << false << 0.0;
        row("letters") << "abc" << false << 0.0;
        row("group separator") << "1 000" << false << 0.0;
        row("inf word") << "inf" << false << 0.0;
        row("nan word") << "nan" << false << 0.0;
        row("hex") << "0x10" << false << 0.0;
        // A number too large for a double is an error, never infinity. One too small is accepted
        // as 0, as the underflow row further down shows.
        row("overflow") << "1e309" << false << 0.0;
        row("huge exponent") << "1e99999999999999999999" << false << 0.0;
        row("long mantissa overflow") << QString(400, QLatin1Char('9')) << false << 0.0;
        // The text has a literal point, so it is the largest double in the point pass and a
        // foreign separator in the comma pass.
        row("largest double") << "1.7976931348623157e308" << (sep == QLatin1Char('.'))
                              << (sep == QLatin1Char('.') ? 1.7976931348623157e308 : 0.0);
        row("underflow is zero") << "1e-400" << true << 0.0;
        row("zero with big exponent") << "0e99999" << true << 0.0;
    }
}

void TestConvert::strToFloat()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // Needs a name: an unnamed temporary would be gone at the end of this line, before any
    // conversion ran.
    SeparatorScope scope(separator);
    QCOMPARE(decimalSeparator(), separator);
    double parsed = -12345;
    QCOMPARE(tryStrToFloat(text, parsed), ok);
    if (ok) {
        QCOMPARE(parsed, value);
        QCOMPARE(StrToFloat(text), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(ConversionError, StrToFloat(text));
    }
}

void TestConvert::floatToStr_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const QChar comma = QLatin1Char(','), point = QLatin1Char('.');
    QTest::newRow("comma 1.25") << comma << 1.25 << "1,25";
    QTest::newRow("point 1.25") << point << 1.25 << "1.25";
    QTest::newRow("whole") << comma << 10.0 << "10";
    QTest::newRow("0.75") << comma << 0.75 << "0,75";
    QTest::newRow("negative") << comma << -0.5 << "-0,5";
    QTest::newRow("zero") << comma << 0.0 << "0";
    // The sign of a zero is dropped, so a result of -0.0 never shows as "-0".
    QTest::newRow("negative zero") << comma << -0.0 << "0";
    // The subtraction may leave an error in the last binary digits; writing at most 15 significant
    // digits hides it.
    QTest::newRow("no residue after step") << comma << (1.25 - 0.05) << "1,2";
    QTest::newRow("no residue 0.1+0.2") << point << (0.1 + 0.2) << "0.3";
    QTest::newRow("15 digits") << comma << (1.0 / 3) << "0,333333333333333";
    QTest::newRow("rounded up") << point << 0.6666666666666666 << "0.666666666666667";
    QTest::newRow("no group separator") << comma << 1234567.0 << "1234567";
    QTest::newRow("large") << point << 1e20 << "1E20";
    QTest::newRow("small") << comma << 1.5e-7 << "1,5E-7";
    // Ordinary rounding to 15 digits would give 1.79769313486232E308, which is above the largest
    // double and could not be read back, so the last digit is rounded down.
    QTest::newRow("largest double rounds toward zero")
        << comma << std::numeric_limits<double>::max() << "1,79769313486231E308";
    QTest::newRow("lowest double rounds toward zero")
        << point << std::numeric_limits<double>::lowest() << "-1.79769313486231E308";
    QTest::newRow("largest 15-digit number unchanged") << point << 1.79769313486231e308
                                                       << "1.79769313486231E308";
}

void TestConvert::floatToStr()
{
    QFETCH(QChar, separator);
    QFETCH(double, value);
    QFETCH(QString, text);
    SeparatorScope scope(separator);
    QCOMPARE(FloatToStr(value), text);
}

void TestConvert::floatRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("default coefficient") << 1.75;
    QTest::newRow("reciprocal") << 1 / 1.75;
    QTest::newRow("large") << 1.5e300;
    QTest::newRow("tiny") << 2.5e-300;
    QTest::newRow("negative") << -123.456;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    // Ordinary rounding would carry this one past the largest double as well, though it is not the
    // largest itself.
    QTest::newRow("just below the largest double") << 1.7976931348623155e308;
    // Nothing lies between this value and 0, and its neighbour is twice as large, so the fuzzy
    // comparison accepts nothing but an exact return.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
}

// What the program writes it reads back, under either separator (up to 15 digits).
void TestConvert::floatRoundTrip()
{
    QFETCH(double, value);
    for (const QChar sep : { QLatin1Char(','), QLatin1Char('.') }) {
        SeparatorScope scope(sep);
        const QString text = FloatToStr(value);
        const double back = StrToFloat(text);
        // The text has to come back exactly, but the value only nearly: 1 / 1.75 needs more than
        // 15 digits, so its last bits are lost in the first writing.
        QCOMPARE(FloatToStr(back), text);
        QVERIFY(qFuzzyCompare(back, value));
    }
}

WW_TEST_MAIN(TestConvert)
#include "tst_convert.moc"
