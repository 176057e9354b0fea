#include "explanation.h"

#include "bivars.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

QString quoted(const QString &text)
{
    // The interface language's marks: «» with „“ inside in Russian, “” with ‘’ inside in English.
    const QLocale locale = textLocale();
    const QString outer = locale.quoteString(QString());
    const QString inner = locale.quoteString(QString(), QLocale::AlternateQuotation);
    const QChar outerOpen = outer.front();
    const QChar outerClose = outer.back();
    const QChar innerOpen = inner.front();
    const QChar innerClose = inner.back();
    QString result;
    result.reserve(text.size() + 2);
    result += outerOpen;
    bool opening = true;
    for (const QChar c : text) {
        if (c == u'"') {
            result += opening ? innerOpen : innerClose;
            opening = !opening;
        } else if (c == u'«' || c == outerOpen) {
            result += innerOpen;
        } else if (c == u'»' || c == outerClose) {
            result += innerClose;
        } else {
            result += c;
        }
    }
    result += outerClose;
    return result;
}

namespace {

VariantVerdict weighVariant(
    const DecisionInput &input, const ListTexts &pluses, const ListTexts &minuses, double topRatio)
{
    try {
        return weighDecision(pluses, minuses, input.plusValue, input.minusValue, topRatio, input)
            .verdict;
    } catch (const AppError &) {
        return std::nullopt; // a variant that cannot be weighed has no verdict, and no error box
    }
}

// What one variant gives: its verdict, or why it could not be weighed.
struct Outcome
{
    VariantVerdict verdict;
    WeighingFailure failure = WeighingFailure::None;
    bool operator==(const Outcome &) const = default;
};

Outcome weighOutcome(const DecisionInput &input, const ListTexts &pluses, const ListTexts &minuses,
    double plusValue, double minusValue)
{
    try {
        return {
            weighDecision(pluses, minuses, plusValue, minusValue, input.topRatio, input).verdict,
            WeighingFailure::None
        };
    } catch (const DivisionByZeroError &) {
        return { std::nullopt, WeighingFailure::DivisionByZero };
    } catch (const InvalidFloatOperationError &) {
        return { std::nullopt, WeighingFailure::DivisionByZero }; // 0 / 0
    } catch (const AppError &) {
        return { std::nullopt, WeighingFailure::Other };
    }
}

// The runs of `values` (from `first` on) whose outcome is not `verdict`.
QList<ValueRun> otherRuns(const QList<Outcome> &outcomes, int first, int verdict)
{
    QList<ValueRun> runs;
    for (int i = 0; i < outcomes.size(); ++i) {
        const Outcome &o = outcomes[i];
        if (o.verdict == VariantVerdict(verdict))
            continue;
        const int value = first + i;
        if (!runs.isEmpty() && runs.last().last == value - 1 && runs.last().verdict == o.verdict
            && runs.last().failure == o.failure)
            runs.last().last = value;
        else
            runs << ValueRun { value, value, o.verdict, o.failure };
    }
    return runs;
}

const ListTexts &textsOf(const DecisionInput &input, DecisionList list)
{
    return list == DecisionList::Pluses ? input.pluses : input.minuses;
}

} // namespace

DecisionInput decisionInputOf(const DecisionRecord &record, const CoefficientTable &table)
{
    DecisionInput input;
    static_cast<CoefficientTable &>(input) = table;
    input.pluses = listTextsOf(record.pluses);
    input.minuses = listTextsOf(record.minuses);
    const qsizetype item = ComparisonItems.indexOf(record.comparison);
    input.chosenItem = item >= 0 ? int(item) : SameWeightItem;
    input.topRatio = input.scale[input.chosenItem];
    // Numbers count only as a pair: one of them alone, or one that is no number, must not decide
    // the verdict instead of the comparison.
    double plus = 0;
    double minus = 0;
    if (tryStrToFloat(record.plusNumber, plus) && tryStrToFloat(record.minusNumber, minus)) {
        input.plusValue = plus;
        input.minusValue = minus;
    }
    return input;
}

TippingPoints tippingPointsOf(const DecisionInput &input, int verdict)
{
    TippingPoints points;
    if (input.pluses.probabilities.isEmpty() || input.minuses.probabilities.isEmpty())
        return points; // nothing to weigh
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        const bool plus = list == DecisionList::Pluses;
        // One copy of the list, each grade set in turn and put back after its values.
        ListTexts changed = textsOf(input, list);
        const int rows = int(changed.probabilities.size());
        for (int row = 0; row < rows; ++row) {
            bool steady = true;
            for (const Grade grade : { Grade::Probability, Grade::Priority }) {
                const bool priority = grade == Grade::Priority;
                if (priority && row == rows - 1)
                    continue; // the bottom row's priority weighs nothing
                QString &text = (priority ? changed.priorities : changed.probabilities)[row];
                const QString current = text;
                const int first = priority ? LowestTippingPriority : LowestTippingProbability;
                const int last = priority ? MaxCustomPriority : MaxCustomProbability;
                QList<Outcome> outcomes;
                outcomes.reserve(last - first + 1);
                for (int value = first; value <= last; ++value) {
                    text = priority ? QString::number(value) : customProbabilityText(value);
                    outcomes << (plus ? weighOutcome(input, changed, input.minuses, input.plusValue,
                                     input.minusValue)
                                      : weighOutcome(input, input.pluses, changed, input.plusValue,
                                          input.minusValue));
                }
                text = current;
                GradeTipping tipping { list, row, grade, current,
                    otherRuns(outcomes, first, verdict) };
                if (!tipping.runs.isEmpty()) {
                    steady = false;
                    points.grades << tipping;
                }
            }
            if (steady)
                points.steady << RowPlace { list, row };
        }
    }

    // Step 3's numbers as a ratio R of the plus's over the minus's: every minus is weighed from
    // the top minus's contribution, which is the top plus's weight over R, so the minuses' total
    // at R is their total at 1 over R, and the verdict tips where that equals the pluses' total.
    try {
        const Weighing atOne
            = weighDecision(input.pluses, input.minuses, 1, 1, input.topRatio, input);
        const double ratio = atOne.minusTotal / atOne.plusTotal;
        if (atOne.plusTotal > 0 && atOne.minusTotal > 0 && std::isfinite(ratio) && ratio > 0) {
            NumbersTipping &numbers = points.numbers;
            numbers.ratio = ratio;
            // Each side weighed a hundredth away, by the weighing itself.
            numbers.above
                = weighOutcome(input, input.pluses, input.minuses, ratio * 1.01, 1).verdict;
            numbers.below
                = weighOutcome(input, input.pluses, input.minuses, ratio / 1.01, 1).verdict;
            numbers.found = numbers.above && numbers.below && numbers.above != numbers.below;
        }
    } catch (const AppError &) {
        // no ratio of the numbers gives a verdict: none is said
    }
    return points;
}

bool Explanation::closeCall() const
{
    const double plus = std::abs(weighing.plusTotal);
    const double minus = std::abs(weighing.minusTotal);
    // Totals of 10 and 9.5 differ by 0.5, less than 1, and are close; 10 and 9 are not, since the
    // comparison is strict. Two zero totals are not close either, because 0 is not less than 0.
    return std::abs(weighing.plusTotal - weighing.minusTotal) < 0.1 * std::max(plus, minus);
}

Explanation explainDecision(const DecisionInput &input)
{
    Explanation e;
    e.input = input;
    e.weighing = weighDecision(
        input.pluses, input.minuses, input.plusValue, input.minusValue, input.topRatio, input);
    for (int item = 0; item < ComparisonCount; ++item)
        e.comparisons[item] = weighVariant(input, input.pluses, input.minuses, input.scale[item]);

    const VariantVerdict verdict = e.weighing.verdict;
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        const ListTexts &texts = textsOf(input, list);
        for (int row = 0; row < texts.probabilities.size(); ++row) {
            for (const Grade grade : { Grade::Priority, Grade::Probability }) {
                const bool priority = grade == Grade::Priority;
                const QString &from
                    = priority ? texts.priorities.at(row) : texts.probabilities.at(row);
                for (const QString &to : priority ? PriorityGrades : ProbabilityGrades) {
                    if (to == from)
                        continue;
                    ListTexts changed = texts;
                    (priority ? changed.priorities : changed.probabilities)[row] = to;
                    const VariantVerdict outcome = list == DecisionList::Pluses
                        ? weighVariant(input, changed, input.minuses, input.topRatio)
                        : weighVariant(input, input.pluses, changed, input.topRatio);
                    if (outcome != verdict)
                        e.flips.append({ list, row, grade, from, to, outcome });
                }
            }
        }
    }
    e.tipping = tippingPointsOf(input, e.weighing.verdict);
    return e;
}

// ---- texts ------------------------------------------------------------------------------------

QString figureText(double value)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    // Rounding goes through text and back so that FloatToStr formats an already rounded number:
    // 1.3751 becomes 1.38, and 1234.5 becomes "1.23e+03" and then 1230.
    return FloatToStr(QString::number(value, 'g', 3).toDouble());
}

QString variantText(const VariantVerdict &verdict)
{
    //: What a variant of the decision that cannot be weighed gives instead of a result.
    return verdict ? verdictCaption(*verdict)
                   : QCoreApplication::translate("Explanation", "не вычисляется");
}
