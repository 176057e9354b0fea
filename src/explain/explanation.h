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

struct Explanation
{
    DecisionInput input;
    Weighing weighing;
    std::array<VariantVerdict, ComparisonCount> comparisons; // the verdict with each step-3 item
    QList<GradeChange> flips; // every single change that gives another verdict, in list order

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
