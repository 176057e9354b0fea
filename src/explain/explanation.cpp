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

bool Explanation::closeCall() const
{
    const double plus = std::abs(weighing.plusTotal);
    const double minus = std::abs(weighing.minusTotal);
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
    return e;
}

// ---- texts ------------------------------------------------------------------------------------

QString figureText(double value)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    return FloatToStr(QString::number(value, 'g', 3).toDouble());
}

QString variantText(const VariantVerdict &verdict)
{
    //: What a variant of the decision that cannot be weighed gives instead of a result.
    return verdict ? verdictCaption(*verdict)
                   : QCoreApplication::translate("Explanation", "не вычисляется");
}
