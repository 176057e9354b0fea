#include "explanation.h"

#include "bivars.h"
#include "platform/convert.h"
#include "platform/errors.h"

#include <algorithm>
#include <cmath>

QString quoted(const QString &text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

const QString ComparisonHeading = QStringLiteral("Сравнение на шаге 3");

QStringList comparisonColumnTitles() { return { ComparisonHeading, QStringLiteral("Результат") }; }

namespace {

VariantVerdict weighVariant(
    const DecisionInput &input, const ListTexts &pluses, const ListTexts &minuses, double topRatio)
{
    try {
        return weighDecision(pluses, minuses, input.plusValue, input.minusValue, topRatio).verdict;
    } catch (const AppError &) {
        return std::nullopt; // a variant that cannot be weighed has no verdict, and no error box
    }
}

const ListTexts &textsOf(const DecisionInput &input, DecisionList list)
{
    return list == DecisionList::Pluses ? input.pluses : input.minuses;
}

const QList<RowWeight> &weightsOf(const Weighing &weighing, DecisionList list)
{
    return list == DecisionList::Pluses ? weighing.pluses : weighing.minuses;
}

} // namespace

DecisionInput currentDecisionInput(int shownItem)
{
    DecisionInput input;
    input.pluses = listTextsOf(PlusRows, PlusCount);
    input.minuses = listTextsOf(MinusRows, MinusCount);
    input.plusValue = PlusValue;
    input.minusValue = MinusValue;
    input.topRatio = TopRatio;
    std::copy(std::begin(CompareScale), std::end(CompareScale), input.scale.begin());
    if (shownItem >= 0 && shownItem < ComparisonCount && input.scale[shownItem] == TopRatio) {
        input.chosenItem = shownItem;
    } else {
        const auto found = std::find(input.scale.begin(), input.scale.end(), TopRatio);
        input.chosenItem = found == input.scale.end() ? -1 : int(found - input.scale.begin());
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
        input.pluses, input.minuses, input.plusValue, input.minusValue, input.topRatio);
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

QString shareText(double part, double total)
{
    if (total == 0)
        return QStringLiteral("—");
    const double share = part / total * 100;
    if (!std::isfinite(share))
        return QStringLiteral("—");
    return QString::number(std::llround(share)) + QStringLiteral("\u00a0%");
}

QString variantText(const VariantVerdict &verdict)
{
    return verdict ? verdictCaption(*verdict) : QStringLiteral("не вычисляется");
}

namespace {

// "в 1,38 раза", "в 2 раза", "в 10 раз": a ratio above 1, with as many digits as it takes not to
// read as 1.
QString timesText(double times)
{
    QString figure = figureText(times);
    for (int digits = 4; figure == QLatin1String("1") && digits <= 15; ++digits)
        figure = FloatToStr(QString::number(times, 'g', digits).toDouble());
    QString word = QStringLiteral("раза");
    if (!figure.contains(decimalSeparator()) && !figure.contains(QLatin1Char('E'))) {
        const long long whole = figure.toLongLong();
        const long long lastTwo = whole % 100;
        const long long last = whole % 10;
        if ((lastTwo >= 11 && lastTwo <= 14) || last < 2 || last > 4)
            word = QStringLiteral("раз");
    }
    return QStringLiteral("в ") + figure + QLatin1Char(' ') + word;
}

} // namespace

QString balanceText(const Weighing &weighing)
{
    if (weighing.verdict > 0)
        return QStringLiteral("„Плюсы“ весомее „минусов“ ") + timesText(weighing.ratio);
    if (weighing.verdict < 0)
        return QStringLiteral("„Минусы“ весомее „плюсов“ ") + timesText(1 / weighing.ratio);
    return QStringLiteral("„Плюсы“ и „минусы“ весят одинаково");
}

QString totalsText(const Weighing &weighing)
{
    return QStringLiteral("Сумма вкладов „плюсов“: %1, „минусов“: %2.")
        .arg(figureText(weighing.plusTotal), figureText(weighing.minusTotal));
}

QStringList rowColumnTitles()
{
    return { QStringLiteral("№"), QStringLiteral("Пункт"), QStringLiteral("Приоритет"),
        QStringLiteral("Вероятность"), QStringLiteral("Вес"), QStringLiteral("Вклад"),
        QStringLiteral("Доля") };
}

QStringList rowCells(const Explanation &explanation, DecisionList list, int row)
{
    const ListTexts &texts = textsOf(explanation.input, list);
    const RowWeight &weight = weightsOf(explanation.weighing, list).at(row);
    const double total = list == DecisionList::Pluses ? explanation.weighing.plusTotal
                                                      : explanation.weighing.minusTotal;
    return { QString::number(row + 1), texts.titles.value(row), texts.priorities.at(row),
        texts.probabilities.at(row), figureText(weight.weight), figureText(weight.contribution),
        shareText(weight.contribution, total) };
}

QString comparisonText(const Explanation &e)
{
    struct Run
    {
        int first;
        int last;
        VariantVerdict verdict;
    };
    QList<Run> runs;
    for (int item = 0; item < ComparisonCount; ++item) {
        if (!runs.isEmpty() && runs.last().verdict == e.comparisons[item])
            runs.last().last = item;
        else
            runs.append({ item, item, e.comparisons[item] });
    }
    const auto item = [](int i) { return quoted(ComparisonItems.at(i)); };
    const auto outcome = [](const Run &run) { return quoted(variantText(run.verdict)); };
    if (runs.size() == 1)
        return QStringLiteral("Результат %1 при любом выборе сравнения на шаге 3.")
            .arg(outcome(runs.first()));

    qsizetype chosen = -1;
    for (qsizetype k = 0; k < runs.size(); ++k) {
        if (e.input.chosenItem >= runs[k].first && e.input.chosenItem <= runs[k].last)
            chosen = k;
    }
    const auto span = [&](const Run &run, qsizetype k) {
        if (run.first == run.last)
            return QStringLiteral("при ") + item(run.first);
        if (chosen >= 0 && k > chosen && run.last == ComparisonCount - 1)
            return QStringLiteral("начиная с ") + item(run.first);
        if (chosen >= 0 && k < chosen && run.first == 0)
            return QStringLiteral("до ") + item(run.last);
        return QStringLiteral("от ") + item(run.first) + QStringLiteral(" до ") + item(run.last);
    };

    QStringList parts;
    if (chosen >= 0) {
        const Run &run = runs[chosen];
        parts << (run.first == run.last
                ? QStringLiteral("Результат %1 только %2").arg(outcome(run), span(run, chosen))
                : QStringLiteral("Результат остаётся %1 %2").arg(outcome(run), span(run, chosen)));
    }
    for (qsizetype k = 0; k < runs.size(); ++k) {
        if (k != chosen)
            parts << span(runs[k], k) + QStringLiteral(" — ") + outcome(runs[k]);
    }
    QString text = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    text[0] = text[0].toUpper();
    return text;
}

QString numbersText(const Explanation &e)
{
    if (!e.numbersUsed())
        return QString();
    return QStringLiteral("На шаге 3 введены численные показатели (%1 для „плюса“ и %2 для "
                          "„минуса“): самый большой „минус“ сопоставлен с самым большим „плюсом“ "
                          "по ним и по выбранному сравнению, а вероятность самого большого "
                          "„плюса“ в сравнение не вошла.")
        .arg(FloatToStr(e.input.plusValue), FloatToStr(e.input.minusValue));
}

QString gradeChangeText(const Explanation &e, const GradeChange &change)
{
    const QString title = textsOf(e.input, change.list).titles.value(change.row);
    QString text
        = (change.list == DecisionList::Pluses ? QStringLiteral("Плюс ") : QStringLiteral("Минус "))
        + QString::number(change.row + 1);
    if (!title.isEmpty())
        text += QLatin1Char(' ') + quoted(title);
    text += change.grade == Grade::Priority ? QStringLiteral(": приоритет ")
                                            : QStringLiteral(": вероятность ");
    return text + quoted(change.from) + QStringLiteral(" → ") + quoted(change.to)
        + QStringLiteral(" — ") + quoted(variantText(change.verdict));
}

QStringList gradeChangeLines(const Explanation &e, int shown)
{
    if (e.flips.isEmpty())
        return { QStringLiteral("Ни одна замена одной оценки не меняет результат.") };
    QStringList lines;
    for (qsizetype i = 0; i < e.flips.size() && i < shown; ++i)
        lines << gradeChangeText(e, e.flips[i]);
    if (e.flips.size() > shown)
        lines << QStringLiteral("и ещё %1").arg(e.flips.size() - shown);
    return lines;
}

QString closeCallText()
{
    return QStringLiteral("Суммы „плюсов“ и „минусов“ различаются меньше чем на 10\u00a0%: "
                          "результат неустойчив, его может изменить небольшая поправка оценок.");
}

QString comparisonOutcome(const Explanation &e, int item)
{
    const QString verdict = variantText(e.comparisons[item]);
    return item == e.input.chosenItem ? verdict + QStringLiteral(" (выбрано)") : verdict;
}

QString comparisonLine(const Explanation &e, int item)
{
    return ComparisonItems.at(item) + QStringLiteral(" — ") + comparisonOutcome(e, item);
}

QString explanationText(const Explanation &e)
{
    QStringList lines;
    lines << QStringLiteral("Почему такой результат")
          << QStringLiteral("Результат %1. %2.")
                 .arg(quoted(verdictCaption(e.weighing.verdict)), balanceText(e.weighing))
          << totalsText(e.weighing);
    if (e.closeCall())
        lines << closeCallText();
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        lines << QString()
              << (list == DecisionList::Pluses ? QStringLiteral("Плюсы") : QStringLiteral("Минусы"))
              << rowColumnTitles().join(QLatin1Char('\t'));
        for (int row = 0; row < weightsOf(e.weighing, list).size(); ++row)
            lines << rowCells(e, list, row).join(QLatin1Char('\t'));
    }
    lines << QString() << ComparisonHeading << comparisonText(e);
    if (e.numbersUsed())
        lines << numbersText(e);
    for (int item = 0; item < ComparisonCount; ++item)
        lines << comparisonLine(e, item);
    lines << QString() << QStringLiteral("Замена одной оценки") << gradeChangeLines(e);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
