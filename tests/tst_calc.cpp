// The weighing of the pluses against the minuses and the verdict.
#include "bicalc.h"
#include "bivars.h"
#include "platform/errors.h"
#include "wizardsupport.h"

#include <memory>

namespace {

// The same table as rows for CalculateDecision, which reads what the drop-downs show.
QList<RowTexts> rowsOf(const QString &table)
{
    // The table text holds "priority|probability" rows joined by semicolons, top row first.
    // listTexts splits it into two parallel lists, and the shared index below pairs them again, so
    // both must have the same length.
    const ListTexts texts = listTexts(table);
    QList<RowTexts> list;
    for (qsizetype i = 0; i < texts.priorities.size(); ++i)
        list.append({ QString(), texts.priorities[i], texts.probabilities[i] });
    return list;
}

// A reference, so the tests weigh the very table that ExampleOnePlusTable holds. Its bottom row
// gives 1 × 0.5 and its top row 1.75 × 0.75 = 1.3125, together the 1.8125 expected below.
const QString &Example1Pluses = ExampleOnePlusTable;

} // namespace

// Tests the weighing on texts through weighDecision, then on filled rows and global settings
// through CalculateDecision. Pluses are weighed from the bottom up: the last row weighs 1 and a
// row above it multiplies the weight below by its own priority. Minuses go from the top down and
// divide by the priority instead. The top minus is tied to the top plus by the ratio or by two
// typed magnitudes. Coefficients, rows and verdict are globals, so init and cleanup must bracket
// the tests.
class TestCalc : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void coefficients_data();
    void coefficients();
    void workedExamples_data();
    void workedExamples();
    void failures_data();
    void failures();
    void edgeCases();
    void calculateDecisionReadsShownTexts();
    void calculateDecisionKeepsVerdictOnFailure();
    void tableChangesReachTheWeighing();

private:
    std::unique_ptr<QWidget> m_rows; // holds the rows' controls
};

void TestCalc::init()
{
    // tableChangesReachTheWeighing overwrites the global coefficients. Qt Test calls init before
    // each test function and each data row, so the standard values are back before the next one
    // runs.
    SetStandardCoefficients();
    Verdict = 0;
    m_rows = std::make_unique<QWidget>();
}

void TestCalc::cleanup()
{
    // Runs while the controls still exist: the rows reach their drop-downs through pointers, and
    // the widget holding those drop-downs is destroyed next.
    clearDecision();
    m_rows.reset();
}

void TestCalc::coefficients_data()
{
    QTest::addColumn<bool>("priority");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("одинаковый") << true << "одинаковый" << 1.0;
    QTest::newRow("несущественный") << true << "несущественный" << 1.25;
    QTest::newRow("незначительный") << true << "незначительный" << 1.5;
    QTest::newRow("существенный") << true << "существенный" << 1.75;
    QTest::newRow("значительный") << true << "значительный" << 2.0;
    QTest::newRow("custom priority") << true << "3" << 3.0;
    // A priority that is no list word is read by the whole-number rule, which lets a leading
    // blank, a plus sign and leading zeros through.
    QTest::newRow("custom priority as typed") << true << " +05" << 5.0;
    QTest::newRow("достоверно") << false << "достоверно" << 1.0;
    QTest::newRow("высокая") << false << "высокая" << 0.75;
    QTest::newRow("50 на 50") << false << "50 на 50" << 0.5;
    // A probability that is no list word loses its last character and the rest is taken as a
    // percentage: "30%" gives 30 / 100 = 0.3.
    QTest::newRow("30%") << false << "30%" << 0.3;
    QTest::newRow("0%") << false << "0%" << 0.0;
    QTest::newRow("100%") << false << "100%" << 1.0;
}

void TestCalc::coefficients()
{
    QFETCH(bool, priority);
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(priority ? PriorityCoefficient(text) : ProbabilityCoefficient(text), value);
}

void TestCalc::workedExamples_data()
{
    QTest::addColumn<QString>("pluses");
    QTest::addColumn<QString>("minuses");
    QTest::addColumn<double>("plusValue");
    QTest::addColumn<double>("minusValue");
    QTest::addColumn<double>("topRatio");
    QTest::addColumn<double>("plusTotal");
    QTest::addColumn<double>("topMinusTerm");
    QTest::addColumn<double>("minusTotal");
    QTest::addColumn<int>("verdict");

    const QString minus1 = QStringLiteral("одинаковый|достоверно");
    // The top plus term 1.3125 times the ratio 1.0 is the top minus term and, with one minus row,
    // the minus total too. 1.8125 / 1.3125 is above 1, hence the verdict 1.
    QTest::newRow("1 equal weight") << Example1Pluses << minus1 << 0.0 << 0.0 << 1.0 << 1.8125
                                    << 1.3125 << 1.3125 << 1;
    QTest::newRow("2 minus an order heavier")
        << Example1Pluses << minus1 << 0.0 << 0.0 << 10.0 << 1.8125 << 13.125 << 13.125 << -1;
    // A last row weighs 1 whatever its priority says, so the plus is 1 × 0.75. The minus gets 0.75
    // × 1.0 and its own 50% changes nothing; a quotient of exactly 1 gives the verdict 0.
    QTest::newRow("3 one row each, exactly equal")
        << "одинаковый|высокая" << "значительный|50 на 50" << 0.0 << 0.0 << 1.0 << 0.75 << 0.75
        << 0.75 << 0;
    // The top minus term is 1.3125 × 1.5 = 1.96875. Divided by its 0.75 it gives a weight of
    // 2.625, the priority 2 halves that to 1.3125 for the next row, and half of it, 0.65625,
    // brings the total to 2.625.
    QTest::newRow("4 two minuses") << Example1Pluses << "значительный|высокая;несущественный|50%"
                                   << 0.0 << 0.0 << 1.5 << 1.8125 << 1.96875 << 2.625 << -1;
    // With both magnitudes typed, the weights are compared before the top plus's 75% is applied:
    // 1.75 × 50 / 100 = 0.875. The term 1.3125 would have given 0.65625.
    QTest::newRow("5 typed magnitudes") << Example1Pluses << minus1 << 100.0 << 50.0 << 1.0
                                        << 1.8125 << 0.875 << 0.875 << 1;
    // Pluses from the bottom: 1, then 1.5 × 0.75 = 1.125, then 3 × 1.5 × 0.8 = 3.6, in all 5.725.
    // Minuses: 3.6 / 1.5 = 2.4, then 2.4 / 2 × 0.25 = 0.3, in all 2.7.
    QTest::newRow("6 custom texts")
        << "3|80%;незначительный|высокая;одинаковый|достоверно" << "2|достоверно;одинаковый|25%"
        << 0.0 << 0.0 << 1 / 1.5 << 5.725 << 2.4 << 2.7 << 1;
}

void TestCalc::workedExamples()
{
    QFETCH(QString, pluses);
    QFETCH(QString, minuses);
    QFETCH(double, plusValue);
    QFETCH(double, minusValue);
    QFETCH(double, topRatio);
    const Weighing w
        = weighDecision(listTexts(pluses), listTexts(minuses), plusValue, minusValue, topRatio);
    QTEST(w.plusTotal, "plusTotal");
    QTEST(w.topMinusTerm, "topMinusTerm");
    QTEST(w.minusTotal, "minusTotal");
    QCOMPARE(w.ratio, w.plusTotal / w.minusTotal);
    QTEST(w.verdict, "verdict");
}

void TestCalc::failures_data()
{
    QTest::addColumn<QString>("pluses");
    QTest::addColumn<QString>("minuses");
    QTest::addColumn<double>("plusValue");
    QTest::addColumn<double>("minusValue");
    QTest::addColumn<QString>("message");

    const QString minus1 = QStringLiteral("одинаковый|достоверно");
    QTest::newRow("bad custom priority") << "abc|высокая;одинаковый|достоверно" << minus1 << 0.0
                                         << 0.0 << "'abc' is not a valid integer value";
    // The last character is cut off whatever it is, and the message quotes what remains, here with
    // its trailing blank.
    QTest::newRow("probability without its last character")
        << "одинаковый|7 %" << minus1 << 0.0 << 0.0 << "'7 ' is not a valid integer value";
    QTest::newRow("empty probability")
        << "одинаковый|" << minus1 << 0.0 << 0.0 << "'' is not a valid integer value";
    QTest::newRow("capitalised grade is no grade")
        << "одинаковый|Высокая" << minus1 << 0.0 << 0.0
        << "'Высока' is not a valid integer value";
    // The bottom plus is read first, so its "bad" is reported ahead of the "x" above it and of
    // both minus texts.
    QTest::newRow("first bad text in weighing order is reported")
        << "x|высокая;одинаковый|bad%" << "y|z%" << 0.0 << 0.0
        << "'bad' is not a valid integer value";
    QTest::newRow("plus texts before minus texts")
        << "одинаковый|q%" << "одинаковый|r%" << 0.0 << 0.0 << "'q' is not a valid integer value";
    QTest::newRow("bad minus priority above the last row")
        << "одинаковый|достоверно" << "abc|достоверно;одинаковый|достоверно" << 0.0 << 0.0
        << "'abc' is not a valid integer value";
    // The top minus term is divided by its probability to get a weight, and that happens even when
    // no row below needs it.
    QTest::newRow("top minus at 0%") << Example1Pluses << "одинаковый|0%" << 0.0 << 0.0
                                     << "Floating point division by zero";
    QTest::newRow("division checked before lower minus texts")
        << Example1Pluses << "одинаковый|0%;одинаковый|bad%" << 0.0 << 0.0
        << "Floating point division by zero";
    // The top plus term is 0, so the minus total is 0 as well, and the final 0.5 / 0 fails.
    QTest::newRow("top plus at 0% without numbers")
        << "существенный|0%;одинаковый|50 на 50" << minus1 << 0.0 << 0.0
        << "Floating point division by zero";
    // Both totals are 0 here, and 0 / 0 is reported as an invalid operation, not as a division by
    // zero.
    QTest::newRow("nothing on either side")
        << "одинаковый|0%" << minus1 << 0.0 << 0.0 << "Invalid floating point operation";
    // The quotient of the two magnitudes would be 1e600, far above the largest double.
    QTest::newRow("magnitudes beyond the double range")
        << Example1Pluses << minus1 << 1e300 << 1e-300 << "Floating point overflow";
}

void TestCalc::failures()
{
    QFETCH(QString, pluses);
    QFETCH(QString, minuses);
    QFETCH(double, plusValue);
    QFETCH(double, minusValue);
    QFETCH(QString, message);
    try {
        weighDecision(listTexts(pluses), listTexts(minuses), plusValue, minusValue, 1.0);
        // Without this a weighing that returns normally would pass the row, since the message is
        // compared only in the handler.
        QFAIL("the weighing did not fail");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), message);
    }
}

void TestCalc::edgeCases()
{
    // The last row's priority is never read, so even a bad text there does not matter.
    const Weighing a = weighDecision(listTexts("существенный|высокая;garbage|50 на 50"),
        listTexts("одинаковый|достоверно;junk|высокая"), 0, 0, 1.0);
    const Weighing b = weighDecision(listTexts(Example1Pluses),
        listTexts("одинаковый|достоверно;значительный|высокая"), 0, 0, 1.0);
    QCOMPARE(a.plusTotal, b.plusTotal);
    QCOMPARE(a.minusTotal, b.minusTotal);

    // A single minus row: its probability only scales rows below it, which do not exist.
    for (const char *probability : { "достоверно", "50 на 50", "1%" }) {
        // The top minus term comes from the plus side alone, so even 1% leaves the total at
        // 1.3125; just 0% would fail, in the division.
        const Weighing w = weighDecision(listTexts(Example1Pluses),
            listTexts(QStringLiteral("одинаковый|") + probability), 0, 0, 1.0);
        QCOMPARE(w.minusTotal, 1.3125);
    }

    // One number alone counts as no numbers.
    QCOMPARE(
        weighDecision(listTexts(Example1Pluses), listTexts("одинаковый|достоверно"), 100, 0, 1.0)
            .topMinusTerm,
        1.3125);
    QCOMPARE(
        weighDecision(listTexts(Example1Pluses), listTexts("одинаковый|достоверно"), 0, 50, 1.0)
            .topMinusTerm,
        1.3125);

    // No tolerance: the smallest excess above 1 decides.
    const double justBelowOne = std::nextafter(1.0, 0.0);
    // The minus total becomes 1 - 2^-53, and 1 divided by it rounds to 1 + 2^-52, the next double
    // above 1.
    const Weighing above = weighDecision(
        listTexts("одинаковый|достоверно"), listTexts("одинаковый|достоверно"), 0, 0, justBelowOne);
    // A plain comparison is needed: QCOMPARE treats doubles this close to each other as equal.
    QVERIFY(above.ratio > 1);
    QCOMPARE(above.verdict, 1);
    const Weighing below = weighDecision(listTexts("одинаковый|достоверно"),
        listTexts("одинаковый|достоверно"), 0, 0, std::nextafter(1.0, 2.0));
    QVERIFY(below.ratio < 1);
    QCOMPARE(below.verdict, -1);
}

void TestCalc::calculateDecisionReadsShownTexts()
{
    fillRows(PlusRows, PlusCount, rowsOf("3|80%;незначительный|высокая;одинаковый|достоверно"),
        m_rows.get());
    fillRows(MinusRows, MinusCount, rowsOf("2|достоверно;одинаковый|25%"), m_rows.get());
    TopRatio = 1 / 1.5;
    PlusValue = MinusValue = 0;
    // Starts from the opposite verdict, so the 1 expected below must have been written by the
    // call.
    Verdict = -1;
    CalculateDecision();
    QCOMPARE(Verdict, 1);

    // A list word picked from the drop-down's list counts as well as a typed one.
    MinusRows[0].PriorityBox->setCurrentIndex(0);
    // Dividing by 0.01 makes the top minus weight a hundred times its term, which makes the row
    // below it heavy enough to turn the verdict.
    MinusRows[0].ProbabilityBox->setEditText(QStringLiteral("1%"));
    TopRatio = CompareScale[10];
    CalculateDecision();
    QCOMPARE(Verdict, -1);
}

void TestCalc::calculateDecisionKeepsVerdictOnFailure()
{
    fillRows(PlusRows, PlusCount, rowsOf(Example1Pluses), m_rows.get());
    fillRows(MinusRows, MinusCount, rowsOf("одинаковый|0%"), m_rows.get());
    TopRatio = 1.0;
    PlusValue = MinusValue = 0;
    // All three verdicts are tried, so a failure that reset Verdict to some fixed value would show
    // in at least two passes.
    for (const int previous : { -1, 0, 1 }) {
        Verdict = previous;
        QVERIFY_THROWS_EXCEPTION(DivisionByZeroError, CalculateDecision());
        QCOMPARE(Verdict, previous);
    }
    MinusRows[0].ProbabilityBox->setEditText(QStringLiteral("x%"));
    Verdict = 1;
    QVERIFY_THROWS_EXCEPTION(ConversionError, CalculateDecision());
    QCOMPARE(Verdict, 1);
}

void TestCalc::tableChangesReachTheWeighing()
{
    // The bottom plus takes its probability from the table like every other row.
    iKP2 = 0.8;
    QCOMPARE(weighDecision(
                 listTexts("одинаковый|высокая"), listTexts("одинаковый|достоверно"), 0, 0, 1.0)
                 .plusTotal,
        0.8);
    iKW4 = 3;
    // The top plus now weighs 3 and keeps the 0.8 set above, so its term is 2.4 and the total 2.9.
    QCOMPARE(weighDecision(listTexts(Example1Pluses), listTexts("одинаковый|достоверно"), 0, 0, 1.0)
                 .plusTotal,
        0.5 + 3 * 0.8);
    // A coefficient of 0 in the table makes the next minus weight a division by zero.
    iKW5 = 0;
    QVERIFY_THROWS_EXCEPTION(DivisionByZeroError,
        weighDecision(listTexts(Example1Pluses),
            listTexts("значительный|достоверно;одинаковый|высокая"), 0, 0, 1.0));
}

WW_TEST_MAIN(TestCalc)
#include "tst_calc.moc"
