// Why the weighing gave its verdict: each row's part in it, the step-3 comparisons and the single
// grade changes that would give another verdict, and whether it was a close call. Every figure
// and every variant comes from weighDecision itself, so the explanation cannot disagree with the
// verdict. Plain data and texts, no windows: the explanation window, its copy and the report all
// read from here.
#pragma once

#include "bicalc.h"
#include "bivars.h"
#include "keep/decisionfile.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// Everything the weighing reads: the coefficient table it weighs with (a copy, the base: the
// standard table unless set), the rows' texts, step 3's numbers and the comparison chosen.
struct DecisionInput : CoefficientTable
{
    DecisionInput()
        : CoefficientTable(standardCoefficients())
    {
    }

    ListTexts pluses;
    ListTexts minuses;
    double plusValue = 0; // step 3's numbers; 0 when they do not count
    double minusValue = 0;
    double topRatio = 1; // the comparison's coefficient, scale[chosenItem]
    int chosenItem = -1; // the step-3 item chosen; -1 for none (an input made by hand)
};

// A decision as the weighing takes it, wherever the record comes from (the windows' record,
// currentDecisionRecord, or a file's): the rows' texts, `table`, step 3's comparison as its item
// of the table's scale (an unknown text as the middle item, as step 3 shows it), and step 3's
// numbers, which count only as a pair: both read as numbers (tryStrToFloat), else neither.
// Step 3's "Далее >>", the explanation and the report all weigh what this gives.
DecisionInput decisionInputOf(const DecisionRecord &record, const CoefficientTable &table);

// The verdict of a variant of the decision; none when its weighing fails.
using VariantVerdict = std::optional<int>;

enum class DecisionList { Pluses, Minuses };
enum class Grade { Priority, Probability };

// One grade of one row changed to another word of its list, and what the weighing then says.
struct GradeChange
{
    DecisionList list = DecisionList::Pluses;
    int row = 0; // from 0, top first
    Grade grade = Grade::Priority;
    QString from;
    QString to;
    VariantVerdict verdict;
};

// Why a variant of the decision could not be weighed: a division by zero (0 / 0 included, a
// probability of 0 on the top minus, say), or a figure beyond a double.
enum class WeighingFailure { None, DivisionByZero, Other };

// A run of whole values of one grade, from `first` to `last`, that all give `verdict` (none and
// `failure` when their weighing fails).
struct ValueRun
{
    int first = 0;
    int last = 0;
    VariantVerdict verdict;
    WeighingFailure failure = WeighingFailure::None;
};

// One grade of one row weighed at every whole value it can take (a probability from 0 to 100 %, a
// priority from 1 to 100): the runs of values that give another verdict than the decision's, or
// fail, in rising order.
struct GradeTipping
{
    DecisionList list = DecisionList::Pluses;
    int row = 0;
    Grade grade = Grade::Probability;
    QString current; // the row's text now
    QList<ValueRun> runs;
};

// A row, as the tipping points name it.
struct RowPlace
{
    DecisionList list = DecisionList::Pluses;
    int row = 0;
    bool operator==(const RowPlace &) const = default;
};

// With step 3's comparison as chosen, the ratio of step 3's two numbers (the plus's over the
// minus's) at which the verdict changes, and the verdicts above and below it.
struct NumbersTipping
{
    bool found = false; // false when no ratio changes it (or the weighing fails)
    double ratio = 0;
    VariantVerdict above; // the plus's number more than `ratio` times the minus's
    VariantVerdict below;
};

// Where the verdict tips: every grade that counts (each row's probability, and the priority of
// every row but the bottom one of its list, whose priority the weighing does not read), the rows
// none of whose values changes the verdict, and step 3's numbers.
struct TippingPoints
{
    QList<GradeTipping> grades; // the grades with runs, in list order, each row's probability first
    QList<RowPlace> steady; // rows no value of which gives another verdict or fails
    NumbersTipping numbers;
};

// The lowest and highest whole values the tipping points weigh.
constexpr int LowestTippingProbability = 0;
constexpr int LowestTippingPriority = 1;

// Weighs every whole value of every grade of `input` that counts, each on its own with the rest
// as it is, and step 3's numbers, by weighDecision with the input's table; `verdict` is the
// decision's own.
TippingPoints tippingPointsOf(const DecisionInput &input, int verdict);

struct Explanation
{
    DecisionInput input;
    Weighing weighing;
    std::array<VariantVerdict, ComparisonCount> comparisons; // the verdict with each step-3 item
    QList<GradeChange> flips; // every single change that gives another verdict, in list order
    TippingPoints tipping; // the values of each grade and of step 3's numbers that tip it

    // Both lists had rows to weigh (an explanation made by hand, or left empty, has none).
    bool weighed() const { return !weighing.pluses.isEmpty() && !weighing.minuses.isEmpty(); }
    bool numbersUsed() const { return input.plusValue != 0 && input.minusValue != 0; }
    // The two totals differ by less than a tenth of the larger.
    bool closeCall() const;
};

// Weighs `input` with its own coefficient table, and every variant of it with the same table.
// Throws what weighDecision throws when the decision itself cannot be weighed; a variant that
// cannot be weighed is recorded as having no verdict.
Explanation explainDecision(const DecisionInput &input);

// ---- texts ------------------------------------------------------------------------------------

// A text in the quotes of the interface's language: «text» in Russian, “text” in English; quotes
// inside it become the inner ones, „лапки“ or ‘single’ (straight ones opening and closing in turn).
QString quoted(const QString &text);

// About three significant digits, with the user's decimal separator: "1,38", "0,656", "13,1".
QString figureText(double value);
// "Принять", "Не принимать", "50/50"; "не вычисляется" for a variant with no verdict (in the
// interface's language).
QString variantText(const VariantVerdict &verdict);
