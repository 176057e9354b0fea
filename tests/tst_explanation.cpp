// The explanation of a verdict: each row's weight and contribution, the verdict with every step-3
// comparison, the single grade changes that flip it, and the words that say so.
#include "bicalc.h"
#include "bivars.h"
#include "explain/explanation.h"
#include "explain/explanationcontent.h"
#include "explain/explanationwindow.h"
#include "platform/errors.h"
#include "platform/language.h"
#include "wizardsupport.h"

#include <algorithm>

namespace {

// The decision with step-3 item `item` chosen, on the standard coefficients.
DecisionInput input(const QString &pluses, const QString &minuses, int item, double plusValue = 0,
    double minusValue = 0)
{
    DecisionInput in;
    in.pluses = listTexts(pluses);
    in.minuses = listTexts(minuses);
    in.plusValue = plusValue;
    in.minusValue = minusValue;
    std::copy(std::begin(CompareScale), std::end(CompareScale), in.scale.begin());
    in.topRatio = in.scale[item];
    in.chosenItem = item;
    return in;
}

// '+' "Принять", '-' "Не принимать", '0' "50/50", '?' no verdict: one sign per step-3 item.
QString signs(const std::array<VariantVerdict, ComparisonCount> &verdicts)
{
    QString text;
    for (const VariantVerdict &v : verdicts)
        text += !v   ? QLatin1Char('?')
            : *v > 0 ? QLatin1Char('+')
            : *v < 0 ? QLatin1Char('-')
                     : QLatin1Char('0');
    return text;
}

// "weight:contribution" per row, rows separated by ';'.
QString checkRows(const QList<RowWeight> &actual, const QString &expected)
{
    const QStringList wanted = expected.split(QLatin1Char(';'));
    if (wanted.size() != actual.size())
        return QStringLiteral("%1 rows, expected %2").arg(actual.size()).arg(wanted.size());
    for (qsizetype r = 0; r < actual.size(); ++r) {
        const QStringList pair = wanted[r].split(QLatin1Char(':'));
        if (!near(actual[r].weight, pair[0].toDouble())
            || !near(actual[r].contribution, pair[1].toDouble()))
            return QStringLiteral("row %1: %2:%3, expected %4")
                .arg(r + 1)
                .arg(actual[r].weight, 0, 'g', 17)
                .arg(actual[r].contribution, 0, 'g', 17)
                .arg(wanted[r]);
    }
    return {};
}

const QString &Example1Pluses = ExampleOnePlusTable;
const QString Example1Minuses = QStringLiteral("одинаковый|достоверно");

// Worked by hand: two sure pluses of equal weight against a sure minus that outweighs the one
// below it "значительный". Pluses 1 + 1 = 2; the top minus takes the top plus's 1 and the one below
// it 1 / 2: minuses 1,5, so "Принять". Four single changes bring both sides to exactly the same
// total: the top plus "значительный" (3 against 3), the bottom plus "50 на 50" (1,5 against
// 1,5), the top minus "одинаковый" (2 against 2) or "50 на 50" (2 against 2).
const QString HandPluses = QStringLiteral("одинаковый|достоверно;одинаковый|достоверно");
const QString HandMinuses = QStringLiteral("значительный|достоверно;одинаковый|достоверно");

// "+1p 0-0:z, 1-49:-": each grade with runs, its list's sign, its row, p for its probability or k
// for its priority, then each run with its verdict's sign ('+', '-', '0'), z for a division by
// zero or o for another failure; grades separated by "; ".
QString tippingSigns(const TippingPoints &points)
{
    QStringList grades;
    for (const GradeTipping &t : points.grades) {
        QStringList runs;
        for (const ValueRun &run : t.runs) {
            const char16_t sign = run.verdict ? (*run.verdict > 0 ? u'+' : *run.verdict < 0 ? u'-' : u'0')
                : run.failure == WeighingFailure::DivisionByZero ? u'z'
                                                                 : u'o';
            runs << QStringLiteral("%1-%2:%3").arg(run.first).arg(run.last).arg(QChar(sign));
        }
        grades << QStringLiteral("%1%2%3 %4")
                      .arg(QChar(t.list == DecisionList::Pluses ? u'+' : u'-'))
                      .arg(t.row + 1)
                      .arg(QChar(t.grade == Grade::Probability ? u'p' : u'k'))
                      .arg(runs.join(QStringLiteral(", ")));
    }
    return grades.join(QStringLiteral("; "));
}

QString steadySigns(const TippingPoints &points)
{
    QStringList rows;
    for (const RowPlace &place : points.steady)
        rows << QStringLiteral("%1%2")
                    .arg(QChar(place.list == DecisionList::Pluses ? u'+' : u'-'))
                    .arg(place.row + 1);
    return rows.join(u' ');
}

} // namespace

class TestExplanation : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void recordAsTheWeighingTakesIt_data();
    void recordAsTheWeighingTakesIt();
    void workedExamples_data();
    void workedExamples();
    void singleChanges();
    void failingVariantsHaveNoVerdict();
    void numbersNamedWhenUsed();
    void closeCall_data();
    void closeCall();
    void typedTextInTheWindowIsPlainText();
    void headline_data();
    void headline();
    void comparisonSummary_data();
    void comparisonSummary();
    void sharesAddUpToAHundred_data();
    void sharesAddUpToAHundred();
    void quotesWithinQuotes();
    void everyChangeWithItsReason();
    void howItCountsAndColumnMeanings();
    void plainTextCopy();
    void russianPluralForms_data();
    void russianPluralForms();
    void englishHeadline_data();
    void englishHeadline();
    void englishWorkedExample();
    void englishChanges();
    void tippingPoints_data();
    void tippingPoints();
    void tippingSentences();
    void tippingNumbersSentences_data();
    void tippingNumbersSentences();
    void tippingEverywhere();
    void englishTipping();
};

void TestExplanation::init() { SetStandardCoefficients(); }

// A record becomes what the weighing reads: its rows' texts, the table it is given (not the
// program's), its comparison as that table's coefficient, and step 3's numbers only as a pair.
void TestExplanation::recordAsTheWeighingTakesIt_data()
{
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("plusNumber");
    QTest::addColumn<QString>("minusNumber");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("plusValue");
    QTest::addColumn<double>("minusValue");

    const QString middle = ComparisonItems.at(SameWeightItem);
    QTest::newRow("middle item, no numbers") << middle << "" << "" << SameWeightItem << 0.0 << 0.0;
    QTest::newRow("first item, a pair")
        << ComparisonItems.first() << "150" << "40" << 0 << 150.0 << 40.0;
    QTest::newRow("last item, fractions")
        << ComparisonItems.last() << "2,5" << " 0,5 " << ComparisonCount - 1 << 2.5 << 0.5;
    QTest::newRow("the plus's number alone") << middle << "150" << "" << SameWeightItem << 0.0 << 0.0;
    QTest::newRow("the minus's number alone") << middle << "" << "40" << SameWeightItem << 0.0 << 0.0;
    QTest::newRow("one of them no number")
        << middle << "150" << "abc" << SameWeightItem << 0.0 << 0.0;
    QTest::newRow("a point under a comma locale is no number")
        << middle << "2.5" << "1" << SameWeightItem << 0.0 << 0.0;
    QTest::newRow("a zero is taken, the weighing ignores it")
        << middle << "0" << "40" << SameWeightItem << 0.0 << 40.0;
    QTest::newRow("an unknown comparison is the middle item")
        << "\"плюс\" весомее" << "" << "" << SameWeightItem << 0.0 << 0.0;
}

void TestExplanation::recordAsTheWeighingTakesIt()
{
    QFETCH(QString, comparison);
    QFETCH(QString, plusNumber);
    QFETCH(QString, minusNumber);
    QFETCH(int, item);
    QFETCH(double, plusValue);
    QFETCH(double, minusValue);
    SeparatorScope scope(QLatin1Char(','));

    DecisionRecord record;
    record.pluses = { { "Отпуск", "существенный", "высокая" }, { "Загар", "3", "30%" } };
    record.minuses = { { "Расходы", "одинаковый", "50 на 50" } };
    record.comparison = comparison;
    record.plusNumber = plusNumber;
    record.minusNumber = minusNumber;
    CoefficientTable table;
    table.priority = { 1, 1.1, 1.2, 1.3, 1.4 };
    table.probability = { 0.9, 0.8, 0.7 };
    for (int i = 0; i < ComparisonCount; ++i)
        table.scale[i] = 0.5 + i;

    const DecisionInput input = decisionInputOf(record, table);
    QCOMPARE(static_cast<const CoefficientTable &>(input), table);
    QCOMPARE(input.pluses.titles, QStringList({ "Отпуск", "Загар" }));
    QCOMPARE(input.pluses.priorities, QStringList({ "существенный", "3" }));
    QCOMPARE(input.pluses.probabilities, QStringList({ "высокая", "30%" }));
    QCOMPARE(input.minuses.probabilities, QStringList({ "50 на 50" }));
    QCOMPARE(input.chosenItem, item);
    QCOMPARE(input.topRatio, table.scale[item]);
    QCOMPARE(input.plusValue, plusValue);
    QCOMPARE(input.minusValue, minusValue);
    // Weighed with that table: the top plus "существенный" over the bottom one.
    QCOMPARE(explainDecision(input).weighing.pluses.first().weight, 1.3);
}

void TestExplanation::workedExamples_data()
{
    QTest::addColumn<QString>("pluses");
    QTest::addColumn<QString>("minuses");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("plusValue");
    QTest::addColumn<double>("minusValue");
    QTest::addColumn<double>("plusTotal");
    QTest::addColumn<double>("minusTotal");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("plusRows"); // weight:contribution, top first
    QTest::addColumn<QString>("minusRows");
    QTest::addColumn<QString>("comparisons"); // the verdict with each step-3 item

    // With one minus the ratio is 1,8125 / (1,3125 × ratio): above 1 up to 1,25 (item 6).
    QTest::newRow("1") << Example1Pluses << Example1Minuses << 5 << 0.0 << 0.0 << 1.8125 << 1.3125
                       << 1 << "1.75:1.3125;1:0.5"
                       << "1.3125:1.3125"
                       << "+++++++----";
    QTest::newRow("2") << Example1Pluses << Example1Minuses << 10 << 0.0 << 0.0 << 1.8125 << 13.125
                       << -1 << "1.75:1.3125;1:0.5"
                       << "13.125:13.125"
                       << "+++++++----";
    // One row each: the ratio is 1 / ratio, so only equal weight ties.
    QTest::newRow("3") << "одинаковый|высокая"
                       << "значительный|50 на 50" << 5 << 0.0 << 0.0 << 0.75 << 0.75 << 0
                       << "1:0.75"
                       << "1.5:0.75"
                       << "+++++0-----";
    // Minuses 1,75 × ratio: the pluses win while the ratio is below 1,0357.
    QTest::newRow("4") << Example1Pluses << "значительный|высокая;несущественный|50%" << 7 << 0.0
                       << 0.0 << 1.8125 << 2.625 << -1 << "1.75:1.3125;1:0.5"
                       << "2.625:1.96875;1.3125:0.65625"
                       << "++++++-----";
    // 100 against 50: minuses 0,875 × ratio, below the pluses up to 2 (item 9).
    QTest::newRow("5") << Example1Pluses << Example1Minuses << 5 << 100.0 << 50.0 << 1.8125 << 0.875
                       << 1 << "1.75:1.3125;1:0.5"
                       << "0.875:0.875"
                       << "++++++++++-";
    // Minuses 4,05 × ratio against pluses 5,725: the pluses win up to 1,25 (item 6).
    QTest::newRow("6") << "3|80%;незначительный|высокая;одинаковый|достоверно"
                       << "2|достоверно;одинаковый|25%" << 3 << 0.0 << 0.0 << 5.725 << 2.7 << 1
                       << "4.5:3.6;1.5:1.125;1:1"
                       << "2.4:2.4;1.2:0.3"
                       << "+++++++----";
}

void TestExplanation::workedExamples()
{
    QFETCH(QString, pluses);
    QFETCH(QString, minuses);
    QFETCH(int, item);
    QFETCH(double, plusValue);
    QFETCH(double, minusValue);
    QFETCH(double, plusTotal);
    QFETCH(double, minusTotal);
    QFETCH(QString, plusRows);
    QFETCH(QString, minusRows);
    const Explanation e = explainDecision(input(pluses, minuses, item, plusValue, minusValue));
    QVERIFY(near(e.weighing.plusTotal, plusTotal));
    QVERIFY(near(e.weighing.minusTotal, minusTotal));
    QCOMPARE(e.weighing.ratio, e.weighing.plusTotal / e.weighing.minusTotal);
    QTEST(e.weighing.verdict, "verdict");
    const QString plusFault = checkRows(e.weighing.pluses, plusRows);
    QVERIFY2(plusFault.isEmpty(), qPrintable(plusFault));
    const QString minusFault = checkRows(e.weighing.minuses, minusRows);
    QVERIFY2(minusFault.isEmpty(), qPrintable(minusFault));
    QCOMPARE(e.weighing.minuses.first().contribution, e.weighing.topMinusTerm);
    QTEST(signs(e.comparisons), "comparisons");
    // The chosen item's verdict is the verdict itself.
    QCOMPARE(e.comparisons[item], VariantVerdict(e.weighing.verdict));
}

// The four single changes of the hand-worked decision, and none for example 1. (Their words are
// the content's: everyChangeWithItsReason.)
void TestExplanation::singleChanges()
{
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem);
    const Explanation e = explainDecision(in);
    QCOMPARE(e.weighing.verdict, 1);
    QCOMPARE(e.weighing.plusTotal, 2.0);
    QCOMPARE(e.weighing.minusTotal, 1.5);
    QStringList changes;
    for (const GradeChange &change : e.flips) {
        changes << QStringLiteral("%1%2 %3 %4>%5 %6")
                       .arg(change.list == DecisionList::Pluses ? "+" : "-")
                       .arg(change.row + 1)
                       .arg(change.grade == Grade::Priority ? "priority" : "probability",
                           change.from, change.to, variantText(change.verdict));
    }
    QCOMPARE(changes,
        QStringList({ "+1 priority одинаковый>значительный 50/50",
            "+2 probability достоверно>50 на 50 50/50", "-1 priority значительный>одинаковый 50/50",
            "-1 probability достоверно>50 на 50 50/50" }));

    // Example 1: no single grade moves it.
    const Explanation one = explainDecision(input(Example1Pluses, Example1Minuses, SameWeightItem));
    QVERIFY(one.flips.isEmpty());
}

// A variant that cannot be weighed is told as such and raises nothing: a comparison coefficient of
// 0 empties the minuses, a probability coefficient of 0 on the top minus divides by zero.
void TestExplanation::failingVariantsHaveNoVerdict()
{
    // Pluses 1 + 1,3125 against 1,3125 × the comparison: "Принять" up to item 8.
    DecisionInput in = input(QStringLiteral("существенный|высокая;одинаковый|достоверно"),
        Example1Minuses, SameWeightItem);
    in.scale[10] = 0;
    in.probability[2] = 0; // "50 на 50"
    const Explanation e = explainDecision(in);
    QCOMPARE(signs(e.comparisons), QStringLiteral("+++++++++-?"));
    const ExplanationContent c = explanationContent(e);
    QVERIFY2(c.comparisonSummary.endsWith(QStringLiteral("при остальных — «не вычисляется».")),
        qPrintable(c.comparisonSummary));
    QCOMPARE(c.comparisons.rows.at(10).last(), QStringLiteral("не вычисляется"));
    QStringList failing;
    for (const ContentChangeGroup &group : c.changes) {
        for (const ContentChange &change : group.changes) {
            if (!change.verdict)
                failing << change.text;
        }
    }
    QCOMPARE(failing,
        QStringList({ "Плюс 1: вероятность «высокая» → «50 на 50» — «не вычисляется»",
            "Минус 1: вероятность «достоверно» → «50 на 50» — «не вычисляется»" }));
}

void TestExplanation::numbersNamedWhenUsed()
{
    const Explanation with
        = explainDecision(input(Example1Pluses, Example1Minuses, SameWeightItem, 100, 50));
    QVERIFY(with.numbersUsed());
    const QString numbers = explanationContent(with).numbers;
    QVERIFY2(numbers.contains(QStringLiteral("100 для «плюса» и 50 для «минуса»")),
        qPrintable(numbers));
    QVERIFY(numbers.contains(QStringLiteral("без вероятности «плюса»")));
    QVERIFY(explanationPlainText(explanationContent(with), QString()).contains(numbers));
    // One number alone is no numbers, as in the weighing.
    const Explanation without
        = explainDecision(input(Example1Pluses, Example1Minuses, SameWeightItem, 100, 0));
    QVERIFY(!without.numbersUsed());
    QCOMPARE(explanationContent(without).numbers, QString());
}

void TestExplanation::closeCall_data()
{
    QTest::addColumn<double>("plusTotal");
    QTest::addColumn<double>("minusTotal");
    QTest::addColumn<bool>("close");
    QTest::newRow("tie") << 0.75 << 0.75 << true;
    QTest::newRow("5 % apart") << 1.05 << 1.0 << true;
    QTest::newRow("minus 5 % heavier") << 1.0 << 1.05 << true;
    QTest::newRow("12,5 % apart") << 1.0 << 0.875 << false;
    QTest::newRow("example 1") << 1.8125 << 1.3125 << false;
}

void TestExplanation::closeCall()
{
    QFETCH(double, plusTotal);
    QFETCH(double, minusTotal);
    Explanation e;
    e.weighing.plusTotal = plusTotal;
    e.weighing.minusTotal = minusTotal;
    QTEST(e.closeCall(), "close");
    // Said exactly when the totals are close (the lists here have a row each).
    e.weighing.pluses << RowWeight { plusTotal, 1, plusTotal };
    e.weighing.minuses << RowWeight { minusTotal, 1, minusTotal };
    e.input.pluses = listTexts(QStringLiteral("одинаковый|достоверно"));
    e.input.minuses = listTexts(QStringLiteral("одинаковый|достоверно"));
    const ExplanationContent c = explanationContent(e);
    QCOMPARE(!c.closeCall.isEmpty(), e.closeCall());
    QCOMPARE(explanationPlainText(c, QString()).contains(QStringLiteral("неустойчив")),
        e.closeCall());
}

// A typed title is shown as typed in the window's tables and their tooltips: markup in it is never
// laid out, so an image it names is never read.
void TestExplanation::typedTextInTheWindowIsPlainText()
{
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem);
    const QString title = QStringLiteral("<img src=\"/etc/hostname\"><b>Дача</b> & <u>баня</u>");
    in.pluses.titles[0] = title;
    in.minuses.titles[0] = title;
    ExplanationWindow window;
    window.showExplanation(explainDecision(in));
    for (QTableWidget *table : { ui(window).plusTable, ui(window).minusTable }) {
        const QTableWidgetItem *cell = table->item(0, 1);
        QCOMPARE(cell->text(), title);
        QTextDocument tip;
        tip.setHtml(cell->toolTip());
        QCOMPARE(tip.toPlainText(), title);
        QVERIFY(!tip.toHtml().contains(QStringLiteral("<img")));
    }
    window.hide();
}

namespace {

QString guillemets(int i)
{
    QString text = ComparisonItems.at(i);
    for (bool opening = true; text.contains(QLatin1Char('"')); opening = !opening)
        text.replace(
            text.indexOf(QLatin1Char('"')), 1, opening ? QStringLiteral("„") : QStringLiteral("“"));
    return QStringLiteral("«") + text + QStringLiteral("»");
}

// A weighing whose contributions are `contributions` (pluses; one minus of 1).
Explanation withContributions(const QList<double> &contributions)
{
    Explanation e;
    for (const double c : contributions) {
        e.weighing.pluses << RowWeight { c, 1, c };
        e.weighing.plusTotal += c;
        e.input.pluses.priorities << PriorityGrades.first();
        e.input.pluses.probabilities << ProbabilityGrades.first();
    }
    e.weighing.minuses << RowWeight { 1, 1, 1 };
    e.weighing.minusTotal = 1;
    e.weighing.ratio = e.weighing.plusTotal;
    e.weighing.verdict = e.weighing.ratio > 1 ? 1 : e.weighing.ratio < 1 ? -1 : 0;
    e.input.minuses.priorities << PriorityGrades.first();
    e.input.minuses.probabilities << ProbabilityGrades.first();
    return e;
}

} // namespace

void TestExplanation::headline_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    const QString take = QStringLiteral("Результат «Принять». «Плюсы» весомее «минусов» ");
    const QString reject = QStringLiteral("Результат «Не принимать». «Минусы» весомее «плюсов» ");
    QTest::newRow("example 1") << 1.8125 / 1.3125 << take + "в 1,38 раза.";
    QTest::newRow("example 2") << 1.8125 / 13.125 << reject + "в 7,24 раза.";
    QTest::newRow("tie") << 1.0
                         << QStringLiteral(
                                "Результат «50/50». «Плюсы» и «минусы» весят одинаково.");
    QTest::newRow("two") << 2.0 << take + "в 2 раза.";
    QTest::newRow("five") << 5.0 << take + "в 5 раз.";
    QTest::newRow("twelve") << 12.0 << take + "в 12 раз.";
    QTest::newRow("twenty-one") << 21.0 << take + "в 21 раз.";
    QTest::newRow("twenty-two") << 1 / 22.0 << reject + "в 22 раза.";
    QTest::newRow("thousands, grouped") << 1234.0 << take + "в 1\u00a0230 раз.";
    QTest::newRow("just above 1") << 1.0001 << take + "в 1,0001 раза.";
}

// What is shown and spoken first: the verdict and by how much, in «ёлочки», thousands grouped as
// the locale groups them.
void TestExplanation::headline()
{
    QFETCH(double, ratio);
    SeparatorScope comma(QLatin1Char(','));
    Explanation e;
    e.weighing.ratio = ratio;
    e.weighing.verdict = ratio > 1 ? 1 : ratio < 1 ? -1 : 0;
    QTEST(explanationContent(e).headline, "text");
}

void TestExplanation::comparisonSummary_data()
{
    QTest::addColumn<QString>("pluses");
    QTest::addColumn<QString>("minuses");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("plusValue");
    QTest::addColumn<QString>("text");
    QTest::newRow("example 1") << Example1Pluses << Example1Minuses << 5 << 0.0
                               << "При сравнениях от " + guillemets(0) + " до " + guillemets(6)
            + " — «Принять», при остальных — «Не принимать».";
    // The chosen comparison's verdict is said first.
    QTest::newRow("example 2") << Example1Pluses << Example1Minuses << 10 << 0.0
                               << "При сравнениях от " + guillemets(7) + " до " + guillemets(10)
            + " — «Не принимать», при остальных — «Принять».";
    QTest::newRow("example 3, three verdicts")
        << "одинаковый|высокая"
        << "значительный|50 на 50" << 5 << 0.0
        << "При сравнении " + guillemets(5) + " — «50/50», при сравнениях от " + guillemets(0)
            + " до " + guillemets(4) + " — «Принять», при остальных — «Не принимать».";
    QTest::newRow("every item alike")
        << Example1Pluses << Example1Minuses << 5 << 1000.0
        << QStringLiteral("При любом сравнении на шаге 3 результат один: «Принять».");
}

void TestExplanation::comparisonSummary()
{
    QFETCH(QString, pluses);
    QFETCH(QString, minuses);
    QFETCH(int, item);
    QFETCH(double, plusValue);
    const Explanation e
        = explainDecision(input(pluses, minuses, item, plusValue, plusValue != 0 ? 1 : 0));
    QTEST(explanationContent(e).comparisonSummary, "text");
}

void TestExplanation::sharesAddUpToAHundred_data()
{
    QTest::addColumn<QList<double>>("contributions");
    QTest::addColumn<QStringList>("shares");
    // Rounded one by one these give 34 + 34 + 34 = 102 and 33 + 33 + 33 = 99.
    QTest::newRow("three alike") << QList<double> { 1, 1, 1 }
                                 << QStringList { "34\u00a0%", "33\u00a0%", "33\u00a0%" };
    QTest::newRow("101 one by one") << QList<double> { 33.5, 33.5, 33 }
                                    << QStringList { "34\u00a0%", "33\u00a0%", "33\u00a0%" };
    QTest::newRow("the largest remainder")
        << QList<double> { 1.6, 2.7, 95.7 } << QStringList { "1\u00a0%", "3\u00a0%", "96\u00a0%" };
    QTest::newRow("one row") << QList<double> { 0.75 } << QStringList { "100\u00a0%" };
}

void TestExplanation::sharesAddUpToAHundred()
{
    QFETCH(QList<double>, contributions);
    QFETCH(QStringList, shares);
    const ExplanationContent c = explanationContent(withContributions(contributions));
    QStringList shown;
    int sum = 0;
    for (const QStringList &row : c.pluses.rows) {
        shown << row.last();
        sum += row.last().chopped(2).toInt();
    }
    QCOMPARE(shown, shares);
    QCOMPARE(sum, 100);
}

// «ёлочки» outside, „лапки“ inside, also for a title that holds straight quotes or «ёлочки».
void TestExplanation::quotesWithinQuotes()
{
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem);
    in.pluses.titles[0] = QStringLiteral("Купить \"Газель\" у «Автодома»");
    const ExplanationContent c = explanationContent(explainDecision(in));
    QVERIFY(c.changes.first().changes.first().text.startsWith(
        QStringLiteral("Плюс 1 «Купить „Газель“ у „Автодома“»: приоритет")));
    QVERIFY(c.comparisonSummary.contains(QStringLiteral("«„плюс“ на порядок весомее»")));
    QVERIFY(!c.comparisonSummary.contains(QLatin1Char('"')));
    QCOMPARE(c.comparisons.rows.first().first(), QStringLiteral("„плюс“ на порядок весомее"));
}

// Every single change that flips the verdict, grouped by list; those that go against intuition
// say why in a line of their own: a stronger top plus giving a worse result, a weaker minus a
// worse one (its priority, or the top minus's probability). A weaker lower plus giving a worse
// result is what one expects and needs no reason.
void TestExplanation::everyChangeWithItsReason()
{
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem);
    in.pluses.titles[1] = QStringLiteral("Второй плюс");
    const ExplanationContent c = explanationContent(explainDecision(in));
    QCOMPARE(c.changesHeading, QStringLiteral("Результат изменится, если заменить одну оценку:"));
    QCOMPARE(c.changes.size(), 2);
    QCOMPARE(c.changes[0].heading, QStringLiteral("Плюсы"));
    QCOMPARE(c.changes[1].heading, QStringLiteral("Минусы"));
    QStringList texts;
    QList<bool> reasoned;
    for (const ContentChangeGroup &group : c.changes) {
        for (const ContentChange &change : group.changes) {
            texts << change.text;
            reasoned << !change.reason.isEmpty();
        }
    }
    QCOMPARE(texts,
        QStringList({ "Плюс 1: приоритет «одинаковый» → «значительный» — «50/50»",
            "Плюс 2 «Второй плюс»: вероятность «достоверно» → «50 на 50» — «50/50»",
            "Минус 1: приоритет «значительный» → «одинаковый» — «50/50»",
            "Минус 1: вероятность «достоверно» → «50 на 50» — «50/50»" }));
    QCOMPARE(reasoned, QList<bool>({ true, false, true, true }));
    QVERIFY(c.changes[0].changes[0].reason.contains(QStringLiteral("через самый важный «плюс»")));
    QVERIFY(c.changes[1].changes[1].reason.contains(QStringLiteral("задан сравнением на шаге 3")));
    QCOMPARE(c.noChanges, QString());

    // More changes than a window's page holds: all of them, no "и ещё".
    DecisionInput many = input(QStringLiteral("одинаковый|достоверно;одинаковый|достоверно;"
                                              "одинаковый|достоверно;одинаковый|достоверно"),
        QStringLiteral("одинаковый|достоверно;одинаковый|достоверно;одинаковый|достоверно;"
                       "одинаковый|достоверно"),
        SameWeightItem);
    const Explanation e = explainDecision(many);
    qsizetype listed = 0;
    for (const ContentChangeGroup &group : explanationContent(e).changes)
        listed += group.changes.size();
    QVERIFY(e.flips.size() > 8);
    QCOMPARE(listed, e.flips.size());
    QVERIFY(
        !explanationPlainText(explanationContent(e), QString()).contains(QStringLiteral("и ещё")));

    const Explanation none
        = explainDecision(input(Example1Pluses, Example1Minuses, SameWeightItem));
    QCOMPARE(explanationContent(none).noChanges,
        QStringLiteral("Ни одна замена одной оценки не меняет результат."));
}

void TestExplanation::howItCountsAndColumnMeanings()
{
    SeparatorScope point(QLatin1Char('.')); // the figures below, whatever the machine's locale
    const ExplanationContent c
        = explanationContent(explainDecision(input(Example1Pluses, Example1Minuses, 5)));
    QCOMPARE(c.howHeading, QStringLiteral("Как считается"));
    QVERIFY(c.how.size() >= 3 && c.how.size() <= 5);
    const QString how = c.how.join(QLatin1Char(' '));
    for (const char *word : { "Вес", "Вклад", "доля", "приоритет", "шаге 3" })
        QVERIFY2(how.contains(QString::fromUtf8(word)), word);
    for (const ContentTable *table : { &c.pluses, &c.minuses }) {
        QCOMPARE(table->columns.size(), 7);
        for (const ContentColumn &column : table->columns)
            QVERIFY2(!column.meaning.isEmpty(), qPrintable(column.title));
        QCOMPARE(table->rows.first().size(), table->columns.size());
    }
    QCOMPARE(c.totals, QStringLiteral("Сумма вкладов: «плюсы» — 1.81; «минусы» — 1.31."));
    QCOMPARE(c.comparisons.marked, 5);
    QCOMPARE(c.comparisons.rows.at(5).last(), QStringLiteral("Принять (выбрано)"));
    QCOMPARE(c.chart.size(), 3);
}

// «Копировать» puts the description first, then every part in order.
void TestExplanation::plainTextCopy()
{
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem, 100, 50);
    const ExplanationContent c = explanationContent(explainDecision(in));
    const QString text = explanationPlainText(c, QStringLiteral("Купить дачу\nза городом"));
    QStringList order = { c.title, QStringLiteral("Купить дачу\nза городом"), c.headline, c.totals,
        c.howHeading, c.pluses.heading, c.minuses.heading, c.comparisonHeading, c.comparisonSummary,
        c.numbers, c.comparisons.heading, c.changesHeading };
    qsizetype at = 0;
    for (const QString &part : order) {
        QVERIFY2(!part.isEmpty(), "a part to copy is empty");
        const qsizetype found = text.indexOf(part, at);
        QVERIFY2(found >= at, qPrintable(part));
        at = found + part.size();
    }
    QVERIFY(!explanationPlainText(c, QString()).contains(QStringLiteral("Решение:")));
}

// The headline's "раз" in each of its Russian forms, whichever side is heavier: a whole ratio is
// counted (its last digits pick the form, also beyond an int), a fraction reads "раза". (A ratio
// is never 1: the "one" form is that of 21 and 101.)
void TestExplanation::russianPluralForms_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("times");
    QTest::newRow("2") << 2.0 << "в 2 раза";
    QTest::newRow("5") << 5.0 << "в 5 раз";
    QTest::newRow("11") << 11.0 << "в 11 раз";
    QTest::newRow("21") << 21.0 << "в 21 раз";
    QTest::newRow("22") << 22.0 << "в 22 раза";
    QTest::newRow("25") << 25.0 << "в 25 раз";
    QTest::newRow("101") << 101.0 << "в 101 раз";
    QTest::newRow("104") << 104.0 << "в 104 раза";
    QTest::newRow("111") << 111.0 << "в 111 раз";
    QTest::newRow("112") << 112.0 << "в 112 раз";
    QTest::newRow("beyond an int") << 3.0e9 << "в 3\u00a0000\u00a0000\u00a0000 раз";
    QTest::newRow("a fraction") << 2.5 << "в 2,5 раза";
}

void TestExplanation::russianPluralForms()
{
    QFETCH(double, ratio);
    QFETCH(QString, times);
    SeparatorScope comma(QLatin1Char(','));
    Explanation e;
    e.weighing.ratio = ratio;
    e.weighing.verdict = 1;
    QCOMPARE(explanationContent(e).headline,
        QStringLiteral("Результат «Принять». «Плюсы» весомее «минусов» ") + times + u'.');
    e.weighing.ratio = 1 / ratio;
    e.weighing.verdict = -1;
    QCOMPARE(explanationContent(e).headline,
        QStringLiteral("Результат «Не принимать». «Минусы» весомее «плюсов» ") + times + u'.');
}

void TestExplanation::englishHeadline_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    const QString accept = QStringLiteral("Result: “Accept”. The pros weigh ");
    const QString reject = QStringLiteral("Result: “Do not accept”. The cons weigh ");
    const QString overCons = QStringLiteral(" as much as the cons.");
    const QString overPros = QStringLiteral(" as much as the pros.");
    QTest::newRow("example 1") << 1.8125 / 1.3125 << QChar(u'.')
                               << accept + "1.38 times" + overCons;
    // The words follow the interface, the numbers the system's locale.
    QTest::newRow("example 1, decimal comma")
        << 1.8125 / 1.3125 << QChar(u',') << accept + "1,38 times" + overCons;
    QTest::newRow("example 2") << 1.8125 / 13.125 << QChar(u'.')
                               << reject + "7.24 times" + overPros;
    QTest::newRow("2") << 2.0 << QChar(u'.') << accept + "2 times" + overCons;
    QTest::newRow("5") << 5.0 << QChar(u'.') << accept + "5 times" + overCons;
    QTest::newRow("21") << 21.0 << QChar(u'.') << accept + "21 times" + overCons;
    QTest::newRow("22, cons") << 1 / 22.0 << QChar(u'.') << reject + "22 times" + overPros;
    QTest::newRow("thousands, grouped")
        << 1234.0 << QChar(u'.') << accept + "1,230 times" + overCons;
    QTest::newRow("just above 1") << 1.0001 << QChar(u'.') << accept + "1.0001 times" + overCons;
    QTest::newRow("tie") << 1.0 << QChar(u'.')
                         << QStringLiteral(
                                "Result: “50/50”. The pros and the cons weigh the same.");
}

void TestExplanation::englishHeadline()
{
    QFETCH(double, ratio);
    QFETCH(QChar, separator);
    SeparatorScope numbers(separator);
    const LanguageScope english(Language::English);
    Explanation e;
    e.weighing.ratio = ratio;
    e.weighing.verdict = ratio > 1 ? 1 : ratio < 1 ? -1 : 0;
    QTEST(explanationContent(e).headline, "text");
}

// The first worked example in English: every part in English words, the grade words as the
// interface shows them, “quotes” with ‘quotes’ inside, the numbers as the system writes them.
void TestExplanation::englishWorkedExample()
{
    SeparatorScope point(QLatin1Char('.'));
    const LanguageScope english(Language::English);
    const ExplanationContent c
        = explanationContent(explainDecision(input(Example1Pluses, Example1Minuses, 5)));
    QCOMPARE(c.title, QStringLiteral("Why this result"));
    QCOMPARE(c.headline,
        QStringLiteral("Result: “Accept”. The pros weigh 1.38 times as much as the cons."));
    QCOMPARE(c.totals, QStringLiteral("Total contributions: pros 1.81, cons 1.31."));
    QCOMPARE(c.howHeading, QStringLiteral("How it is calculated"));
    QVERIFY2(
        c.how.first().startsWith(QStringLiteral("The weight shows")), qPrintable(c.how.first()));
    QCOMPARE(c.pluses.heading, QStringLiteral("Pros: each item's contribution"));
    QStringList titles;
    for (const ContentColumn &column : c.pluses.columns)
        titles << column.title;
    QCOMPARE(titles,
        QStringList(
            { "No.", "Item", "Priority", "Probability", "Weight", "Contribution", "Share" }));
    QCOMPARE(c.pluses.rows.at(0).mid(2, 2), QStringList({ "substantial", "high" }));
    QCOMPARE(c.pluses.rows.at(1).mid(2, 2), QStringList({ "equal", "fifty-fifty" }));
    QCOMPARE(c.pluses.rows.at(0).at(4), QStringLiteral("1.75"));
    QCOMPARE(c.comparisonSummary,
        QStringLiteral("With the comparisons from “‘pro’ is an order of magnitude weightier” to "
                       "“‘con’ is negligibly weightier”: “Accept”; with the others: “Do not "
                       "accept”."));
    QCOMPARE(c.comparisons.rows.first().first(),
        QStringLiteral("‘pro’ is an order of magnitude weightier"));
    QCOMPARE(c.comparisons.rows.at(5).last(), QStringLiteral("Accept (chosen)"));
    QCOMPARE(c.noChanges, QStringLiteral("No single grade change alters the result."));
    const QString copy = explanationPlainText(c, QStringLiteral("Buy a car"));
    QVERIFY2(copy.startsWith(QStringLiteral("Why this result\n\nDecision:\nBuy a car\n\n")),
        qPrintable(copy));
    QVERIFY(!copy.contains(QRegularExpression(QStringLiteral("[«»а-яА-Я]"))));
}

// The single changes in English, with the grade words the interface shows; a title's own quotes
// turned into the inner ones; a variant that cannot be weighed said so in English.
void TestExplanation::englishChanges()
{
    const LanguageScope english(Language::English);
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem);
    in.pluses.titles[0] = QStringLiteral("Buy \"Gazelle\" from «Avtodom»");
    in.pluses.titles[1] = QStringLiteral("Second pro");
    const ExplanationContent c = explanationContent(explainDecision(in));
    QCOMPARE(
        c.changesHeading, QStringLiteral("The result would change if one grade were replaced:"));
    QCOMPARE(c.changes.size(), 2);
    QCOMPARE(c.changes[0].heading, QStringLiteral("Pros"));
    QCOMPARE(c.changes[1].heading, QStringLiteral("Cons"));
    QStringList texts;
    for (const ContentChangeGroup &group : c.changes) {
        for (const ContentChange &change : group.changes)
            texts << change.text;
    }
    QCOMPARE(texts,
        QStringList({ "Pro 1 “Buy ‘Gazelle’ from ‘Avtodom’”: priority “equal” → “considerable” — "
                      "“50/50”",
            "Pro 2 “Second pro”: probability “certain” → “fifty-fifty” — “50/50”",
            "Con 1: priority “considerable” → “equal” — “50/50”",
            "Con 1: probability “certain” → “fifty-fifty” — “50/50”" }));
    QVERIFY2(c.changes[0].changes[0].reason.startsWith(
                 QStringLiteral("Every con is weighed through the top pro")),
        qPrintable(c.changes[0].changes[0].reason));
    QVERIFY(explanationPlainText(c, QString())
                .contains(QStringLiteral("\n    Why: ") + c.changes[1].changes[1].reason));

    // As in failingVariantsHaveNoVerdict: the last comparison and a probability of 0 on the top
    // minus cannot be weighed.
    DecisionInput failing = input(QStringLiteral("существенный|высокая;одинаковый|достоверно"),
        Example1Minuses, SameWeightItem);
    failing.scale[10] = 0;
    failing.probability[2] = 0; // "50 на 50"
    const ExplanationContent f = explanationContent(explainDecision(failing));
    QVERIFY2(
        f.comparisonSummary.endsWith(QStringLiteral("; with the others: “cannot be computed”.")),
        qPrintable(f.comparisonSummary));
    QCOMPARE(f.comparisons.rows.at(10).last(), QStringLiteral("cannot be computed"));
    QStringList failingChanges;
    for (const ContentChangeGroup &group : f.changes) {
        for (const ContentChange &change : group.changes) {
            if (!change.verdict)
                failingChanges << change.text;
        }
    }
    QCOMPARE(failingChanges,
        QStringList({ "Pro 1: probability “high” → “fifty-fifty” — “cannot be computed”",
            "Con 1: probability “certain” → “fifty-fifty” — “cannot be computed”" }));
}

// Every whole value of every grade that counts, weighed by hand (the totals as functions of the
// one value changed, the rest as entered):
void TestExplanation::tippingPoints_data()
{
    QTest::addColumn<QString>("pluses");
    QTest::addColumn<QString>("minuses");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("plusValue");
    QTest::addColumn<double>("minusValue");
    QTest::addColumn<QString>("grades");
    QTest::addColumn<QString>("steady");
    QTest::addColumn<double>("ratio"); // 0: no ratio of step 3's numbers changes it
    QTest::addColumn<int>("above");
    QTest::addColumn<int>("below");

    // Example 1: pluses 1,75p + 0,5 against 1,75p. The top plus's probability 0 leaves the
    // minuses nothing to divide by; the bottom plus's 0 ties; its priority k gives 0,75k + 0,5
    // against 0,75k, always "Принять". At the numbers' ratio 1 the minuses weigh 1,75 against
    // 1,8125: the verdict tips at 1,75 / 1,8125.
    QTest::newRow("example 1") << Example1Pluses << Example1Minuses << SameWeightItem << 0.0 << 0.0
                               << "+1p 0-0:z; +2p 0-0:0; -1p 0-0:z"
                               << "" << 1.75 / 1.8125 << 1 << -1;
    // The hand-worked decision: pluses 2 against minuses 1,5. The top plus's priority k: k + 1
    // against 1,5k, a tie at 2; the bottom plus's probability p: 1 + p against 1,5, a tie at
    // 50 %; the top minus's probability q: 2 against 1 + 0,5 / q, a tie at 50 % (a weaker top
    // minus a worse result); its priority k: 2 against 1 + 1 / k, a tie at 1. The bottom minus:
    // 2 against 1 + 0,5q, never another verdict.
    QTest::newRow("hand-worked") << HandPluses << HandMinuses << SameWeightItem << 0.0 << 0.0
                                 << "+1p 0-0:z; +1k 2-2:0, 3-100:-; +2p 0-49:-, 50-50:0; "
                                    "-1p 0-0:z, 1-49:-, 50-50:0; -1k 1-1:0"
                                 << "-2" << 0.75 << 1 << -1;
    // One row each, tied: the minus's contribution is the plus's, so no probability of either
    // unties it, and 0 leaves nothing to divide by. Numbers tip at 1.
    QTest::newRow("a tie") << "одинаковый|достоверно"
                           << "одинаковый|достоверно" << SameWeightItem << 0.0 << 0.0
                           << "+1p 0-0:z; -1p 0-0:z"
                           << "" << 1.0 << 1 << -1;
    // Numbers typed, 100 against 50: the minuses are the top plus's weight 1,75 over 2; the
    // top plus's probability p gives 1,75p + 0,5 against 0,875: below 21,4 % "Не принимать",
    // and its 0 no longer divides by zero. The numbers tip at 1,75 / 1,8125 as before.
    QTest::newRow("numbers typed") << Example1Pluses << Example1Minuses << SameWeightItem << 100.0
                                   << 50.0 << "+1p 0-21:-; -1p 0-0:z"
                                   << "+2" << 1.75 / 1.8125 << 1 << -1;
    // A custom priority and probability as typed: the top plus "3" over a bottom plus of 30 %:
    // pluses 3p + 0,3 against 3p × 1,25 ("минус" несущественно весомее): "Принять" only while
    // 0,75p < 0,3, below 40 %; its priority k gives 0,8k + 0,3 against k: "Принять" at 1; the
    // bottom plus's probability p gives 2,4 + p against 3, a tie at 60 %. Numbers: 3,75 at 1.
    QTest::newRow("typed grades") << "3|80%;одинаковый|30%"
                                  << "одинаковый|достоверно" << SameWeightItem + 1 << 0.0 << 0.0
                                  << "+1p 0-0:z, 1-39:+, 40-40:0; +1k 1-1:+; +2p 60-60:0, "
                                     "61-100:+; -1p 0-0:z"
                                  << "" << 3.75 / 2.7 << 1 << -1;
}

void TestExplanation::tippingPoints()
{
    QFETCH(QString, pluses);
    QFETCH(QString, minuses);
    QFETCH(int, item);
    QFETCH(double, plusValue);
    QFETCH(double, minusValue);
    QFETCH(double, ratio);
    const Explanation e = explainDecision(input(pluses, minuses, item, plusValue, minusValue));
    QTEST(tippingSigns(e.tipping), "grades");
    QTEST(steadySigns(e.tipping), "steady");
    QCOMPARE(e.tipping.numbers.found, ratio != 0);
    if (ratio != 0) {
        QVERIFY2(near(e.tipping.numbers.ratio, ratio),
            qPrintable(QString::number(e.tipping.numbers.ratio, 'g', 17)));
        QTEST(*e.tipping.numbers.above, "above");
        QTEST(*e.tipping.numbers.below, "below");
    }
    // Each run's verdict is a fresh weighing of the decision with that value, at both ends.
    for (const GradeTipping &t : e.tipping.grades) {
        for (const ValueRun &run : t.runs) {
            for (const int value : { run.first, run.last }) {
                DecisionInput changed = e.input;
                ListTexts &texts
                    = t.list == DecisionList::Pluses ? changed.pluses : changed.minuses;
                (t.grade == Grade::Priority ? texts.priorities : texts.probabilities)[t.row]
                    = t.grade == Grade::Priority ? QString::number(value)
                                                 : customProbabilityText(value);
                VariantVerdict verdict;
                try {
                    verdict = explainDecision(changed).weighing.verdict;
                } catch (const AppError &) {
                }
                QCOMPARE(verdict, run.verdict);
            }
        }
    }
}

// The sentences as a reader sees them: each run a sentence, the grade now, the result or why it
// has none, the reason under a run that goes against intuition, and the rows that never tip.
void TestExplanation::tippingSentences()
{
    SeparatorScope comma(QLatin1Char(','));
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem);
    in.pluses.titles = QStringList { "Прибыль", QString() };
    in.minuses.titles = QStringList { "Расходы", "Хлопоты" };
    const ExplanationContent c = explanationContent(explainDecision(in));
    QCOMPARE(c.tippingHeading, QStringLiteral("При каких значениях результат другой"));
    QCOMPARE(c.tipping.size(), 2);
    QCOMPARE(c.tipping[0].heading, QStringLiteral("Плюсы"));
    QCOMPARE(c.tipping[1].heading, QStringLiteral("Минусы"));
    QStringList texts;
    QStringList reasons;
    for (const ContentChangeGroup &group : c.tipping) {
        for (const ContentChange &change : group.changes) {
            texts << change.text;
            reasons << (change.reason.isEmpty() ? QStringLiteral("-") : QStringLiteral("reason"));
        }
    }
    QCOMPARE(texts,
        QStringList({
            "Если вероятность «Прибыль» будет 0\u00a0% (сейчас «достоверно», 100\u00a0%), "
            "результат не вычисляется: деление на ноль",
            "Если приоритет «Прибыль» будет 2 (сейчас «одинаковый», 1), результат — «50/50»",
            "Если приоритет «Прибыль» будет от 3 до 100 (сейчас «одинаковый», 1), результат — "
            "«Не принимать»",
            "Если вероятность плюса 2 будет от 0 до 49\u00a0% (сейчас «достоверно», 100\u00a0%), "
            "результат — «Не принимать»",
            "Если вероятность плюса 2 будет 50\u00a0% (сейчас «достоверно», 100\u00a0%), "
            "результат — «50/50»",
            "Если вероятность «Расходы» будет 0\u00a0% (сейчас «достоверно», 100\u00a0%), "
            "результат не вычисляется: деление на ноль",
            "Если вероятность «Расходы» будет от 1 до 49\u00a0% (сейчас «достоверно», "
            "100\u00a0%), результат — «Не принимать»",
            "Если вероятность «Расходы» будет 50\u00a0% (сейчас «достоверно», 100\u00a0%), "
            "результат — «50/50»",
            "Если приоритет «Расходы» будет 1 (сейчас «значительный», 2), результат — «50/50»",
        }));
    // A stronger top plus (its priority up) losing, a less probable top minus losing and a top
    // minus of a lower priority tying go against intuition; a weaker bottom plus losing does not.
    QCOMPARE(reasons,
        QStringList({ "-", "reason", "reason", "-", "-", "-", "reason", "reason", "reason" }));
    QCOMPARE(c.tipping[1].changes[1].reason,
        explanationContent(explainDecision(in)).tipping[1].changes[2].reason);
    QVERIFY(c.tipping[1].changes[1].reason.startsWith(
        QStringLiteral("Вклад самого важного «минуса» задан сравнением на шаге 3")));
    QCOMPARE(c.tippingSteady,
        QStringLiteral("Ни одно значение этого пункта не меняет результат: минус 2 «Хлопоты»."));
    QCOMPARE(c.tippingNumbers,
        QStringList({ "Если на шаге 3 ввести числа для «плюса» и «минуса», при выбранном "
                      "сравнении:",
            "Если «минус» весомее «плюса» больше чем в 1,33 раза, результат — «Не принимать»" }));

    // Two rows that never tip are named in one sentence: with the numbers typed, pluses 1 + p
    // (or k + 1) against a tenth of the top plus's weight.
    DecisionInput wide = input(HandPluses, Example1Minuses, 0, 1, 1);
    wide.pluses.titles = QStringList { QString(), "Шум" };
    const ExplanationContent w = explanationContent(explainDecision(wide));
    QCOMPARE(w.tippingSteady,
        QStringLiteral("Ни одно значение этих пунктов не меняет результат: плюс 1, плюс 2 «Шум»."));
}

// Step 3's numbers in words: the side that outweighs, more or fewer times, the plural form of a
// whole figure, and only the verdicts other than the decision's.
void TestExplanation::tippingNumbersSentences_data()
{
    QTest::addColumn<QString>("pluses");
    QTest::addColumn<QString>("minuses");
    QTest::addColumn<double>("plusValue");
    QTest::addColumn<double>("minusValue");
    QTest::addColumn<QStringList>("sentences");
    const QString intro = QStringLiteral(
        "Если на шаге 3 ввести числа для «плюса» и «минуса», при выбранном сравнении:");
    // Pluses 2 against a minus of 1 at the ratio 1: it tips at 1 / 2.
    QTest::newRow("the minus twice as heavy")
        << "одинаковый|достоверно;одинаковый|достоверно" << "одинаковый|достоверно" << 0.0 << 0.0
        << QStringList { intro,
               "Если «минус» весомее «плюса» больше чем в 2 раза, результат — «Не принимать»" };
    // A plus of 0,2 against a minus of the top plus's weight 1 over the ratio: it must pass 5.
    // Typed numbers drop the lead-in: 3 against 1 give "Не принимать".
    QTest::newRow("numbers typed, five times")
        << "одинаковый|20%" << "одинаковый|достоверно" << 3.0 << 1.0
        << QStringList { "Если «плюс» весомее «минуса» больше чем в 5 раз, результат — "
                         "«Принять»" };
    QTest::newRow("a tie, both sides")
        << "одинаковый|достоверно" << "одинаковый|достоверно" << 0.0 << 0.0
        << QStringList { intro, "Если «плюс» весомее «минуса», результат — «Принять»",
               "Если «минус» весомее «плюса», результат — «Не принимать»" };
    // Pluses 1,27 against a minus of 1 at the ratio 1: the minus may weigh up to 1,27 times.
    QTest::newRow("the minus more than 1,27 times")
        << "одинаковый|достоверно;одинаковый|27%" << "одинаковый|достоверно" << 1.0 << 1.0
        << QStringList { "Если «минус» весомее «плюса» больше чем в 1,27 раза, результат — «Не "
                         "принимать»" };
    // A plus of 1 against minuses of 1,27 at the ratio 1: 2 against 1 gives "Принять".
    QTest::newRow("the plus less than 1,27 times")
        << "одинаковый|достоверно" << "одинаковый|достоверно;одинаковый|27%" << 2.0 << 1.0
        << QStringList { "Если «плюс» весомее «минуса» меньше чем в 1,27 раза, результат — «Не "
                         "принимать»" };
    // A plus of 0,05 against minuses of 1,05 at the ratio 1: it tips at 21.
    QTest::newRow("the plus 21 times")
        << "одинаковый|5%" << "одинаковый|достоверно;одинаковый|5%" << 0.0 << 0.0
        << QStringList { intro,
               "Если «плюс» весомее «минуса» больше чем в 21 раз, результат — «Принять»" };
}

void TestExplanation::tippingNumbersSentences()
{
    QFETCH(QString, pluses);
    QFETCH(QString, minuses);
    QFETCH(double, plusValue);
    QFETCH(double, minusValue);
    SeparatorScope comma(QLatin1Char(','));
    const ExplanationContent c = explanationContent(
        explainDecision(input(pluses, minuses, SameWeightItem, plusValue, minusValue)));
    QTEST(c.tippingNumbers, "sentences");
}

// The part is in the copy, after the single changes, as it is in the window and the report.
void TestExplanation::tippingEverywhere()
{
    const ExplanationContent c
        = explanationContent(explainDecision(input(HandPluses, HandMinuses, SameWeightItem)));
    const QString copy = explanationPlainText(c, QString());
    const qsizetype part = copy.indexOf(QStringLiteral("\n") + c.tippingHeading + u'\n');
    QVERIFY(part > copy.indexOf(c.changesHeading));
    qsizetype at = part;
    for (const ContentChangeGroup &group : c.tipping) {
        for (const ContentChange &change : group.changes) {
            at = copy.indexOf(QStringLiteral("  ") + change.text, at);
            QVERIFY2(at > 0, qPrintable(change.text));
        }
    }
    QVERIFY(copy.indexOf(c.tippingNumbers.last(), at) > at);
    QVERIFY(copy.indexOf(c.tippingSteady, at) > at);

    // The window lays out the same sentences, in the part after the single changes.
    ExplanationWindow window;
    window.showExplanation(c);
    QStringList shown;
    for (const QLabel *label : ui(window).content->findChildren<QLabel *>()) {
        if (label->parentWidget()->objectName() == QLatin1String("tippingList"))
            shown << QString(label->text()).remove(QChar(0x200b));
    }
    for (const ContentChangeGroup &group : c.tipping) {
        for (const ContentChange &change : group.changes) {
            QVERIFY2(shown.contains(change.text), qPrintable(change.text));
            if (!change.reason.isEmpty())
                QVERIFY(shown.contains(change.reason));
        }
    }
    QVERIFY(shown.contains(c.tippingNumbers.last()));
    QVERIFY(shown.contains(c.tippingSteady));
}

void TestExplanation::englishTipping()
{
    const LanguageScope english(Language::English);
    SeparatorScope point(QLatin1Char('.'));
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem);
    in.pluses.titles = QStringList { "Profit", QString() };
    const ExplanationContent c = explanationContent(explainDecision(in));
    QCOMPARE(c.tippingHeading, QStringLiteral("Which values would give another result"));
    QCOMPARE(c.tipping[0].changes[2].text,
        QStringLiteral("If the priority of “Profit” were from 3 to 100 (now “equal”, 1), the "
                       "result would be “Do not accept”"));
    QCOMPARE(c.tipping[0].changes[3].text,
        QStringLiteral("If the probability of pro 2 were from 0 to 49% (now “certain”, 100%), "
                       "the result would be “Do not accept”"));
    QCOMPARE(c.tipping[0].changes[0].text,
        QStringLiteral("If the probability of “Profit” were 0% (now “certain”, 100%), the result "
                       "could not be worked out: division by zero"));
    QCOMPARE(c.tippingNumbers.last(),
        QStringLiteral("If the con outweighed the pro more than 1.33 times, the result would be "
                       "“Do not accept”"));
    QCOMPARE(c.tippingSteady,
        QStringLiteral("No value of this item changes the result: con 2."));
}

WW_TEST_MAIN(TestExplanation)
#include "tst_explanation.moc"
