#include "explanationcontent.h"

#include "platform/convert.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// ---- words -----------------------------------------------------------------------------------

// About three significant digits, as figureText rounds them, with the thousands grouped as the
// locale groups them: "1,38", "0,656", "150 000".
QString groupedFigure(double value)
{
    const QString plain = figureText(value);
    // Grouping makes sense only for plain digits, so infinities, NaN and figures with an exponent
    // are returned as they stand.
    if (!std::isfinite(value) || plain.contains(QLatin1Char('E'))
        || plain.contains(QLatin1Char('e')))
        return plain;
    // The program's decimal separator is kept apart from the locale's, so the two could coincide
    // with the group separator and make a figure ambiguous; then, or when the locale has none, a
    // no-break space is used.
    QString group = QLocale().groupSeparator();
    if (group.isEmpty() || group == QString(decimalSeparator()))
        group = QString(QChar(0x00a0));
    const qsizetype point = plain.indexOf(decimalSeparator());
    QString whole = point < 0 ? plain : plain.left(point);
    const QString rest = point < 0 ? QString() : plain.mid(point);
    const qsizetype digitsStart = whole.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Working from the right keeps the positions still to come valid after each insertion.
    // "150000" gets one separator at 3 and becomes "150 000"; for "-150000" the loop stops at
    // position 1, so none lands right after the sign.
    for (qsizetype at = whole.size() - 3; at > digitsStart; at -= 3)
        whole.insert(at, group);
    return whole + rest;
}

// Whole percents of each contribution in its list's total that add up to exactly 100: each share
// rounded down, and the points left given to the largest remainders. "—" where there is no total.
QStringList sharesOf(const QList<RowWeight> &rows, double total)
{
    QStringList shares;
    if (total == 0 || !std::isfinite(total)) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            shares << QStringLiteral("—");
        return shares;
    }
    QList<double> exact;
    bool usable = true;
    for (const RowWeight &row : rows) {
        const double share = row.contribution / total * 100;
        usable = usable && std::isfinite(share) && share >= 0;
        exact << share;
    }
    QList<long long> whole;
    if (!usable) {
        // Contributions of both signs, or figures beyond a double: each rounded on its own.
        for (const double share : exact)
            whole << (std::isfinite(share) ? std::llround(share) : 0);
    } else {
        long long left = 100;
        for (const double share : exact) {
            whole << static_cast<long long>(std::floor(share));
            left -= whole.last();
        }
        QList<qsizetype> order(exact.size());
        for (qsizetype i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return exact[a] - std::floor(exact[a]) > exact[b] - std::floor(exact[b]);
        });
        for (qsizetype k = 0; k < order.size() && left > 0; ++k, --left)
            ++whole[order[k]];
    }
    for (qsizetype i = 0; i < rows.size(); ++i)
        shares << (std::isfinite(exact[i])
                ? QCoreApplication::translate("ExplanationContent", "%1 %",
                    "a share in whole percent; Russian puts a no-break space before the sign")
                      .arg(whole[i])
                : QStringLiteral("—"));
    return shares;
}

} // namespace

// A ratio above 1 as the headline gives it, with as many digits as it takes not to read as 1:
// "1,38", "2", "1\u00a0230", "1,0001".
QString ratioFigure(double ratio)
{
    QString figure = groupedFigure(ratio);
    for (int digits = 4; figure == QLatin1String("1") && digits <= 15; ++digits)
        figure = FloatToStr(QString::number(ratio, 'g', digits).toDouble());
    return figure;
}

// The count that picks the plural form for a figure that is a whole number ("в 2 раза", "в 5
// раз"); none for a fraction or a figure in E notation, which reads "в 1,38 раза". The count is
// kept within an int with its last nine digits, which are all a plural rule looks at.
std::optional<int> pluralCount(const QString &figure)
{
    if (figure.contains(decimalSeparator()) || figure.contains(QLatin1Char('E')))
        return std::nullopt;
    QString digits = figure;
    digits.remove(QChar(0x00a0)).remove(QLocale().groupSeparator());
    const long long whole = digits.toLongLong(); // 0 for a figure that is no number ("inf")
    return whole <= INT_MAX ? int(whole) : int(whole % 1000000000 + 1000000000);
}

namespace {

// The verdict and by how much. The figure is a placeholder of its own rather than %n, so that it
// keeps the grouping of the tables ("1\u00a0230") and any size; the count only picks the form.
QString headlineOf(const Weighing &w)
{
    const QString verdict = quoted(verdictCaption(w.verdict));
    if (w.verdict == 0) {
        return QCoreApplication::translate(
            "ExplanationContent", "Результат %1. «Плюсы» и «минусы» весят одинаково.")
            .arg(verdict);
    }
    const bool plus = w.verdict > 0;
    const QString figure = ratioFigure(plus ? w.ratio : 1 / w.ratio);
    const std::optional<int> n = pluralCount(figure);
    QString text;
    if (plus && n) {
        //: %1 is the result in quotes, %2 a whole number: how many times the pros outweigh
        //: the cons.
        text = QCoreApplication::translate(
            "ExplanationContent", "Результат %1. «Плюсы» весомее «минусов» в %2 раз.", nullptr, *n);
    } else if (n) {
        //: %1 is the result in quotes, %2 a whole number: how many times the cons outweigh
        //: the pros.
        text = QCoreApplication::translate(
            "ExplanationContent", "Результат %1. «Минусы» весомее «плюсов» в %2 раз.", nullptr, *n);
    } else if (plus) {
        //: %1 is the result in quotes, %2 a fraction such as 1,38: how many times the pros
        //: outweigh the cons.
        text = QCoreApplication::translate(
            "ExplanationContent", "Результат %1. «Плюсы» весомее «минусов» в %2 раза.");
    } else {
        //: %1 is the result in quotes, %2 a fraction such as 1,38: how many times the cons
        //: outweigh the pros.
        text = QCoreApplication::translate(
            "ExplanationContent", "Результат %1. «Минусы» весомее «плюсов» в %2 раза.");
    }
    return text.arg(verdict, figure);
}

// ---- the tables ------------------------------------------------------------------------------

QList<ContentColumn> rowColumns()
{
    return {
        //: The column of the items' numbers in a table.
        { QCoreApplication::translate("ExplanationContent", "№"),
            QCoreApplication::translate("ExplanationContent", "Место пункта в списке, сверху вниз"),
            true },
        { QCoreApplication::translate("ExplanationContent", "Пункт"),
            QCoreApplication::translate("ExplanationContent", "Наименование пункта"), false },
        { QCoreApplication::translate("ExplanationContent", "Приоритет"),
            QCoreApplication::translate(
                "ExplanationContent", "Во сколько раз пункт весомее пункта под ним"),
            false },
        { QCoreApplication::translate("ExplanationContent", "Вероятность"),
            QCoreApplication::translate(
                "ExplanationContent", "Насколько вероятно, что это случится"),
            false },
        { QCoreApplication::translate("ExplanationContent", "Вес"),
            QCoreApplication::translate("ExplanationContent",
                "Важность пункта: нижний «плюс» весит 1, каждый пункт выше — вес пункта под ним, "
                "умноженный на приоритет"),
            true },
        { QCoreApplication::translate("ExplanationContent", "Вклад"),
            QCoreApplication::translate("ExplanationContent",
                "Вес, умноженный на вероятность: сколько пункт добавляет к сумме своего списка"),
            true },
        { QCoreApplication::translate("ExplanationContent", "Доля"),
            QCoreApplication::translate("ExplanationContent",
                "Какую часть суммы вкладов своего списка составляет вклад пункта"),
            true },
    };
}

ContentTable rowTable(const Explanation &e, DecisionList list)
{
    const bool plus = list == DecisionList::Pluses;
    const ListTexts &texts = plus ? e.input.pluses : e.input.minuses;
    const QList<RowWeight> &weights = plus ? e.weighing.pluses : e.weighing.minuses;
    ContentTable table;
    table.heading = plus
        ? QCoreApplication::translate("ExplanationContent", "Плюсы: вклад каждого пункта")
        : QCoreApplication::translate("ExplanationContent", "Минусы: вклад каждого пункта");
    table.columns = rowColumns();
    table.stretched = 1;
    const QStringList shares
        = sharesOf(weights, plus ? e.weighing.plusTotal : e.weighing.minusTotal);
    for (qsizetype row = 0; row < weights.size(); ++row) {
        table.rows << QStringList { QString::number(row + 1), texts.titles.value(row),
            shownGrade(texts.priorities.value(row)), shownGrade(texts.probabilities.value(row)),
            groupedFigure(weights[row].weight), groupedFigure(weights[row].contribution),
            shares.at(row) };
    }
    return table;
}

ContentTable comparisonTable(const Explanation &e)
{
    ContentTable table;
    table.heading = QCoreApplication::translate(
        "ExplanationContent", "Результат при каждом сравнении на шаге 3");
    table.columns = {
        { QCoreApplication::translate("ExplanationContent", "Сравнение на шаге 3"),
            QCoreApplication::translate("ExplanationContent",
                "Во сколько раз самый важный «плюс» весомее самого важного «минуса» или наоборот"),
            false },
        //: The column of the results in the table of step 3's comparisons.
        { QCoreApplication::translate("ExplanationContent", "Результат"),
            QCoreApplication::translate("ExplanationContent",
                "Какой был бы результат при этом сравнении, если всё остальное оставить как "
                "есть"),
            false },
    };
    table.marked = e.input.chosenItem;
    for (int item = 0; item < ComparisonCount; ++item) {
        QString outcome = variantText(e.comparisons[item]);
        if (item == e.input.chosenItem) {
            //: The result of the comparison chosen in step 3, in the table of comparisons.
            outcome
                = QCoreApplication::translate("ExplanationContent", "%1 (выбрано)").arg(outcome);
        }
        // The item with the quotes inside it as they are within quotes, without the outer ones.
        table.rows << QStringList { quoted(shownGrade(ComparisonItems.at(item))).mid(1).chopped(1),
            outcome };
        table.verdicts << e.comparisons[item];
    }
    return table;
}

// ---- step 3 in words -------------------------------------------------------------------------

QString itemText(int item) { return quoted(shownGrade(ComparisonItems.at(item))); }

// The comparisons from `first` to `last`, as the summary names them after "при".
QString itemRange(int first, int last)
{
    if (first == last) {
        //: One comparison of step 3 (in quotes) in the summary of the comparisons.
        return QCoreApplication::translate("ExplanationContent", "при сравнении %1")
            .arg(itemText(first));
    }
    //: A run of step 3's comparisons (in quotes) in the summary of the comparisons.
    return QCoreApplication::translate("ExplanationContent", "при сравнениях от %1 до %2")
        .arg(itemText(first), itemText(last));
}

QString comparisonSummaryOf(const Explanation &e)
{
    struct Run
    {
        int first;
        int last;
    };
    // The verdicts in the order the comparisons first give them, each with its runs of items.
    QList<VariantVerdict> verdicts;
    QList<QList<Run>> runs;
    for (int item = 0; item < ComparisonCount; ++item) {
        const VariantVerdict v = e.comparisons[item];
        qsizetype k = verdicts.indexOf(v);
        if (k < 0) {
            verdicts << v;
            runs << QList<Run>();
            k = verdicts.size() - 1;
        }
        if (!runs[k].isEmpty() && runs[k].last().last == item - 1)
            runs[k].last().last = item;
        else
            runs[k] << Run { item, item };
    }
    if (verdicts.size() == 1) {
        return QCoreApplication::translate(
            "ExplanationContent", "При любом сравнении на шаге 3 результат один: %1.")
            .arg(quoted(variantText(verdicts.first())));
    }
    // The verdict of the chosen comparison first; the last verdict is "the rest".
    if (const qsizetype chosen
        = e.input.chosenItem >= 0 ? verdicts.indexOf(e.comparisons[e.input.chosenItem]) : -1;
        chosen > 0) {
        verdicts.move(chosen, 0);
        runs.move(chosen, 0);
    }
    // "при сравнении «…» — «50/50», при сравнениях от «…» до «…» и при сравнении «…» — «Принять»,
    // при остальных — «Не принимать».": each verdict with its runs, the last one as the rest.
    QString parts;
    for (qsizetype k = 0; k + 1 < verdicts.size(); ++k) {
        QString ranges;
        for (const Run &run : runs[k]) {
            const QString range = itemRange(run.first, run.last);
            //: Two or more runs of comparisons that give one result: "при …" and "при …".
            ranges = ranges.isEmpty() ? range
                                      : QCoreApplication::translate(
                                          "ExplanationContent", "%1 и %2", "runs of comparisons")
                                            .arg(ranges, range);
        }
        //: The runs of comparisons and the result in quotes that they give.
        const QString part = QCoreApplication::translate(
            "ExplanationContent", "%1 — %2", "runs of comparisons and their result")
                                 .arg(ranges, quoted(variantText(verdicts[k])));
        //: The parts of the summary of the comparisons, one after another.
        parts = parts.isEmpty() ? part
                                : QCoreApplication::translate("ExplanationContent", "%1, %2",
                                    "parts of the comparisons' summary")
                                      .arg(parts, part);
    }
    //: The end of the summary of the comparisons: %1 the parts before, %2 the result in quotes
    //: that every other comparison gives.
    QString text = QCoreApplication::translate("ExplanationContent", "%1, при остальных — %2.")
                       .arg(parts, quoted(variantText(verdicts.last())));
    text[0] = text[0].toUpper();
    return text;
}

QString numbersOf(const Explanation &e)
{
    if (!e.numbersUsed())
        return QString();
    return QCoreApplication::translate("ExplanationContent",
        "На шаге 3 введены числа: %1 для «плюса» и %2 для «минуса». Поэтому вклад самого важного "
        "«минуса» взят из веса самого важного «плюса» через отношение этих чисел и выбранное "
        "сравнение, без вероятности «плюса».")
        .arg(groupedFigure(e.input.plusValue), groupedFigure(e.input.minusValue));
}

// ---- single changes --------------------------------------------------------------------------

double gradeValue(Grade grade, const QString &text, const CoefficientTable &table)
{
    try {
        return grade == Grade::Priority ? PriorityCoefficient(text, table)
                                        : ProbabilityCoefficient(text, table);
    } catch (...) {
        return std::nan("");
    }
}

// Why a change goes against intuition, in the words of "Как считается"; empty when it does not.
QString reasonOf(const GradeChange &change, const Explanation &e)
{
    if (!change.verdict)
        return QString();
    const int verdict = e.weighing.verdict;
    const double from = gradeValue(change.grade, change.from, e.input);
    const double to = gradeValue(change.grade, change.to, e.input);
    if (!(from != to)) // also a grade that does not convert
        return QString();
    const bool weaker = to < from;
    const bool better = *change.verdict > verdict;
    const bool plus = change.list == DecisionList::Pluses;
    // A weaker plus or a stronger minus should make the result worse, and the reverse.
    if (plus ? weaker != better : weaker == better)
        return QString();
    if (plus) {
        return QCoreApplication::translate("ExplanationContent",
            "Все «минусы» взвешиваются через самый важный «плюс»: эта оценка меняет его вклад, а с "
            "ним — вклады всех «минусов», сильнее, чем сумму «плюсов».");
    }
    if (change.grade == Grade::Probability) {
        return QCoreApplication::translate("ExplanationContent",
            "Вклад самого важного «минуса» задан сравнением на шаге 3, а его вероятность меняет "
            "только вес; от этого веса считаются веса «минусов» под ним.");
    }
    return QCoreApplication::translate("ExplanationContent",
        "Приоритет говорит, во сколько раз пункт весомее пункта под ним, поэтому он меняет веса "
        "«минусов» ниже, а не вес самого пункта.");
}

// "Плюс 1 «Надёжность»: приоритет «незначительный» → «одинаковый» — «Принять»": each kind of
// change a sentence of its own, with the row's title in quotes when it has one.
QString changeText(const Explanation &e, const GradeChange &change)
{
    const bool plus = change.list == DecisionList::Pluses;
    const bool priority = change.grade == Grade::Priority;
    const QString title = (plus ? e.input.pluses : e.input.minuses).titles.value(change.row);
    const QString number = QString::number(change.row + 1);
    const QString from = quoted(shownGrade(change.from));
    const QString to = quoted(shownGrade(change.to));
    const QString verdict = quoted(variantText(change.verdict));
    // [a pro][a priority][with the row's title]: %1 the row's number, (%2 its title,) then the
    // grade before and after and the result it gives, each but the number in quotes.
    static const char *const sentences[2][2][2] = {
        { { QT_TRANSLATE_NOOP("ExplanationContent", "Минус %1: вероятность %2 → %3 — %4"),
              QT_TRANSLATE_NOOP("ExplanationContent", "Минус %1 %2: вероятность %3 → %4 — %5") },
            { QT_TRANSLATE_NOOP("ExplanationContent", "Минус %1: приоритет %2 → %3 — %4"),
                QT_TRANSLATE_NOOP("ExplanationContent", "Минус %1 %2: приоритет %3 → %4 — %5") } },
        { { QT_TRANSLATE_NOOP("ExplanationContent", "Плюс %1: вероятность %2 → %3 — %4"),
              QT_TRANSLATE_NOOP("ExplanationContent", "Плюс %1 %2: вероятность %3 → %4 — %5") },
            { QT_TRANSLATE_NOOP("ExplanationContent", "Плюс %1: приоритет %2 → %3 — %4"),
                QT_TRANSLATE_NOOP("ExplanationContent", "Плюс %1 %2: приоритет %3 → %4 — %5") } },
    };
    const QString text = QCoreApplication::translate(
        "ExplanationContent", sentences[plus][priority][!title.isEmpty()]);
    return title.isEmpty() ? text.arg(number, from, to, verdict)
                           : text.arg(number, quoted(title), from, to, verdict);
}

// ---- tipping points --------------------------------------------------------------------------

// A row as a tipping point's sentence names it: its title in quotes, or "плюса 2" for a row
// without one (the sentences stand under the heading of their list).
QString tippingRowName(const Explanation &e, DecisionList list, int row)
{
    const bool plus = list == DecisionList::Pluses;
    const QString title = (plus ? e.input.pluses : e.input.minuses).titles.value(row);
    if (!title.isEmpty())
        return quoted(title);
    return plus ? QCoreApplication::translate("ExplanationContent", "плюса %1",
               "an untitled pro in a tipping point: \"the probability of pro 2\"")
                      .arg(row + 1)
                : QCoreApplication::translate("ExplanationContent", "минуса %1",
                    "an untitled con in a tipping point: \"the probability of con 2\"")
                      .arg(row + 1);
}

// What a grade is now: "«высокая», 75 %", "30 %", "«значительный», 2", "3".
QString currentGradeText(const GradeTipping &t, const CoefficientTable &table)
{
    const bool priority = t.grade == Grade::Priority;
    const double value = gradeValue(t.grade, t.current, table);
    QString figure;
    if (priority) {
        figure = groupedFigure(value);
    } else {
        //: A probability in percent; Russian puts a no-break space before the sign.
        figure = QCoreApplication::translate(
            "ExplanationContent", "%1\u00a0%", "a probability in a tipping point")
                     .arg(groupedFigure(value * 100));
    }
    const QStringList &words = priority ? PriorityGrades : ProbabilityGrades;
    if (!words.contains(t.current))
        return figure;
    //: A grade word in quotes and its number: "«высокая», 75 %".
    return QCoreApplication::translate(
        "ExplanationContent", "%1, %2", "a grade word and its number")
        .arg(quoted(shownGrade(t.current)), figure);
}

// "результат — «Принять»", or why there is none.
QString tippingOutcome(const ValueRun &run)
{
    if (run.verdict) {
        //: How a tipping point ends: the result in quotes.
        return QCoreApplication::translate("ExplanationContent", "результат — %1")
            .arg(quoted(verdictCaption(*run.verdict)));
    }
    if (run.failure == WeighingFailure::DivisionByZero) {
        return QCoreApplication::translate(
            "ExplanationContent", "результат не вычисляется: деление на ноль");
    }
    return QCoreApplication::translate(
        "ExplanationContent", "результат не вычисляется: число выходит за пределы");
}

// "Если вероятность «Прибыль» будет от 1 до 28 % (сейчас «высокая», 75 %), результат —
// «Принять»".
QString tippingText(const Explanation &e, const GradeTipping &t, const ValueRun &run)
{
    const QString name = tippingRowName(e, t.list, t.row);
    const QString now = currentGradeText(t, e.input);
    const QString outcome = tippingOutcome(run);
    const bool one = run.first == run.last;
    if (t.grade == Grade::Probability) {
        if (one) {
            //: %1 the item, %2 a whole percent, %3 its probability now, %4 the result.
            return QCoreApplication::translate(
                "ExplanationContent", "Если вероятность %1 будет %2\u00a0% (сейчас %3), %4")
                .arg(name, QString::number(run.first), now, outcome);
        }
        //: %1 the item, %2 and %3 the whole percents of the run, %4 its probability now, %5 the
        //: result.
        return QCoreApplication::translate(
            "ExplanationContent", "Если вероятность %1 будет от %2 до %3\u00a0% (сейчас %4), %5")
            .arg(name, QString::number(run.first), QString::number(run.last), now, outcome);
    }
    if (one) {
        //: %1 the item, %2 a whole number, %3 its priority now, %4 the result.
        return QCoreApplication::translate(
            "ExplanationContent", "Если приоритет %1 будет %2 (сейчас %3), %4")
            .arg(name, QString::number(run.first), now, outcome);
    }
    //: %1 the item, %2 and %3 the whole numbers of the run, %4 its priority now, %5 the result.
    return QCoreApplication::translate(
        "ExplanationContent", "Если приоритет %1 будет от %2 до %3 (сейчас %4), %5")
        .arg(name, QString::number(run.first), QString::number(run.last), now, outcome);
}

QList<ContentChangeGroup> tippingGroups(const Explanation &e)
{
    QList<ContentChangeGroup> groups;
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        ContentChangeGroup group;
        group.heading = list == DecisionList::Pluses
            ? QCoreApplication::translate("ExplanationContent", "Плюсы")
            : QCoreApplication::translate("ExplanationContent", "Минусы");
        for (const GradeTipping &t : e.tipping.grades) {
            if (t.list != list)
                continue;
            for (const ValueRun &run : t.runs) {
                // The reason of the single change to the run's first value: every value of a
                // run moves the weighing the same way.
                const QString to = t.grade == Grade::Priority ? QString::number(run.first)
                                                              : customProbabilityText(run.first);
                const GradeChange change { t.list, t.row, t.grade, t.current, to, run.verdict };
                group.changes << ContentChange { tippingText(e, t, run), reasonOf(change, e),
                    run.verdict };
            }
        }
        if (!group.changes.isEmpty())
            groups << group;
    }
    return groups;
}

// "«плюс» весомее «минуса» больше чем в 1,27 раза": a sentence of its own for each side and
// direction, in the plural form its figure takes when it is a whole number.
QString numbersText(bool plusHeavier, bool more, double times, const QString &verdict)
{
    const QString figure = ratioFigure(times);
    if (figure == QLatin1String("1")) {
        // Exactly as heavy at the tip: the side that is heavier says it all.
        return (plusHeavier ? more : !more) ? QCoreApplication::translate(
                   "ExplanationContent", "Если «плюс» весомее «минуса», результат — %1")
                                                  .arg(verdict)
                                            : QCoreApplication::translate("ExplanationContent",
                                                "Если «минус» весомее «плюса», результат — %1")
                                                  .arg(verdict);
    }
    // [the plus heavier][more][a whole number]
    static const char *const sentences[2][2][2] = {
        { { QT_TRANSLATE_NOOP("ExplanationContent",
                "Если «минус» весомее «плюса» меньше чем в %1 раза, результат — %2"),
              QT_TRANSLATE_N_NOOP("ExplanationContent",
                  "Если «минус» весомее «плюса» меньше чем в %1 раз, результат — %2") },
            { QT_TRANSLATE_NOOP("ExplanationContent",
                  "Если «минус» весомее «плюса» больше чем в %1 раза, результат — %2"),
                QT_TRANSLATE_N_NOOP("ExplanationContent",
                    "Если «минус» весомее «плюса» больше чем в %1 раз, результат — %2") } },
        { { QT_TRANSLATE_NOOP("ExplanationContent",
                "Если «плюс» весомее «минуса» меньше чем в %1 раза, результат — %2"),
              QT_TRANSLATE_N_NOOP("ExplanationContent",
                  "Если «плюс» весомее «минуса» меньше чем в %1 раз, результат — %2") },
            { QT_TRANSLATE_NOOP("ExplanationContent",
                  "Если «плюс» весомее «минуса» больше чем в %1 раза, результат — %2"),
                QT_TRANSLATE_N_NOOP("ExplanationContent",
                    "Если «плюс» весомее «минуса» больше чем в %1 раз, результат — %2") } },
    };
    const std::optional<int> n = pluralCount(figure);
    const char *source = sentences[plusHeavier][more][n.has_value()];
    const QString text = n ? QCoreApplication::translate("ExplanationContent", source, nullptr, *n)
                           : QCoreApplication::translate("ExplanationContent", source);
    return text.arg(figure, verdict);
}

QStringList tippingNumbersOf(const Explanation &e)
{
    const NumbersTipping &numbers = e.tipping.numbers;
    if (!numbers.found)
        return {};
    QStringList sentences;
    if (!e.numbersUsed()) {
        sentences << QCoreApplication::translate("ExplanationContent",
            "Если на шаге 3 ввести числа для «плюса» и «минуса», при выбранном сравнении:");
    }
    const double r = numbers.ratio;
    const int verdict = e.weighing.verdict;
    // Above the ratio: the plus's number more than r times the minus's; below: less.
    for (const bool above : { true, false }) {
        const VariantVerdict outcome = above ? numbers.above : numbers.below;
        if (outcome == VariantVerdict(verdict))
            continue;
        const QString said = quoted(variantText(outcome));
        if (r >= 1)
            sentences << numbersText(true, above, r, said);
        else // the minus heavier than the plus by 1 / r: less of it above, more below
            sentences << numbersText(false, !above, 1 / r, said);
    }
    return sentences.size() == (e.numbersUsed() ? 0 : 1) ? QStringList() : sentences;
}

QString tippingSteadyOf(const Explanation &e)
{
    const QList<RowPlace> &steady = e.tipping.steady;
    if (steady.isEmpty())
        return QString();
    QString names;
    for (const RowPlace &place : steady) {
        const bool plus = place.list == DecisionList::Pluses;
        const QString title = (plus ? e.input.pluses : e.input.minuses).titles.value(place.row);
        const QString number = QString::number(place.row + 1);
        QString name;
        if (title.isEmpty()) {
            name = plus ? QCoreApplication::translate("ExplanationContent", "плюс %1").arg(number)
                        : QCoreApplication::translate("ExplanationContent", "минус %1").arg(number);
        } else {
            name = plus ? QCoreApplication::translate("ExplanationContent", "плюс %1 %2")
                              .arg(number, quoted(title))
                        : QCoreApplication::translate("ExplanationContent", "минус %1 %2")
                              .arg(number, quoted(title));
        }
        //: Rows named one after another in the closing sentence of the tipping points.
        names = names.isEmpty() ? name
                                : QCoreApplication::translate(
                                    "ExplanationContent", "%1, %2", "rows named one after another")
                                      .arg(names, name);
    }
    if (steady.size() == 1) {
        return QCoreApplication::translate(
            "ExplanationContent", "Ни одно значение этого пункта не меняет результат: %1.")
            .arg(names);
    }
    return QCoreApplication::translate(
        "ExplanationContent", "Ни одно значение этих пунктов не меняет результат: %1.")
        .arg(names);
}

QList<ChartBar> chartOf(const Explanation &e)
{
    QList<ChartBar> bars;
    // Keeping each side's bars together gives the chart a single change of side, which is what
    // chartHeight allows for.
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        const bool plus = list == DecisionList::Pluses;
        const ListTexts &texts = plus ? e.input.pluses : e.input.minuses;
        const QList<RowWeight> &weights = plus ? e.weighing.pluses : e.weighing.minuses;
        for (qsizetype row = 0; row < weights.size(); ++row) {
            // A sign and a number, no words: "+1 Надёжность", "−2".
            QString label
                = (plus ? QStringLiteral("+") : QStringLiteral("−")) + QString::number(row + 1);
            const QString title = texts.titles.value(row);
            if (!title.isEmpty())
                label += QLatin1Char(' ') + title;
            // The bare title is passed beside the numbered label so that the tool tip can show it
            // without the number; when it is empty, the chart falls back on the label.
            bars.append({ label, title, weights[row].contribution, plus,
                groupedFigure(weights[row].contribution) });
        }
    }
    return bars;
}

} // namespace

namespace {

// The window's title, as the content gives it to the window and the copy.
QString explanationTitle()
{
    return QCoreApplication::translate("ExplanationContent", "Почему такой результат");
}

} // namespace

ExplanationContent explanationContent(const Explanation &e)
{
    ExplanationContent c;
    c.title = explanationTitle();
    c.verdict = e.weighing.verdict;
    c.headline = headlineOf(e.weighing);
    if (!e.weighed())
        return c;
    c.totals = QCoreApplication::translate(
        "ExplanationContent", "Сумма вкладов: «плюсы» — %1; «минусы» — %2.")
                   .arg(groupedFigure(e.weighing.plusTotal), groupedFigure(e.weighing.minusTotal));
    if (e.closeCall()) {
        c.closeCall = QCoreApplication::translate("ExplanationContent",
            "Суммы «плюсов» и «минусов» различаются меньше чем на 10\u00a0%: результат неустойчив, "
            "его может изменить небольшая поправка оценок.");
    }

    c.howHeading = QCoreApplication::translate("ExplanationContent", "Как считается");
    c.how = {
        QCoreApplication::translate("ExplanationContent",
            "Вес показывает, насколько пункт важен: нижний «плюс» весит 1, а каждый пункт выше "
            "весит больше пункта под ним во столько раз, сколько говорит его приоритет."),
        QCoreApplication::translate("ExplanationContent",
            "Вклад — это вес, умноженный на вероятность, а доля — часть, которую вклад пункта "
            "составляет в сумме вкладов своего списка."),
        QCoreApplication::translate("ExplanationContent",
            "«Минусы» привязаны к «плюсам» сравнением на шаге 3: вклад самого важного «минуса» "
            "равен вкладу самого важного «плюса», умноженному на это сравнение, а веса «минусов» "
            "ниже считаются от его веса по их приоритетам."),
        QCoreApplication::translate("ExplanationContent",
            "Если сумма вкладов «плюсов» больше суммы вкладов «минусов», решение стоит принять, "
            "если меньше — не стоит, если они равны — 50/50."),
    };

    c.pluses = rowTable(e, DecisionList::Pluses);
    c.minuses = rowTable(e, DecisionList::Minuses);

    c.chartHeading = QCoreApplication::translate(
        "ExplanationContent", "Вклады на одной шкале: «плюсы» и «минусы»");
    c.chart = chartOf(e);

    c.comparisonHeading = QCoreApplication::translate(
        "ExplanationContent", "Если бы на шаге 3 было выбрано другое сравнение");
    c.comparisonSummary = comparisonSummaryOf(e);
    c.numbers = numbersOf(e);
    c.comparisons = comparisonTable(e);

    c.changesHeading = QCoreApplication::translate(
        "ExplanationContent", "Результат изменится, если заменить одну оценку:");
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        ContentChangeGroup group;
        if (list == DecisionList::Pluses) {
            //: The heading of the pros' single changes.
            group.heading = QCoreApplication::translate("ExplanationContent", "Плюсы");
        } else {
            //: The heading of the cons' single changes.
            group.heading = QCoreApplication::translate("ExplanationContent", "Минусы");
        }
        for (const GradeChange &change : e.flips) {
            if (change.list == list)
                group.changes << ContentChange { changeText(e, change), reasonOf(change, e),
                    change.verdict };
        }
        if (!group.changes.isEmpty())
            c.changes << group;
    }
    if (c.changes.isEmpty()) {
        c.noChanges = QCoreApplication::translate(
            "ExplanationContent", "Ни одна замена одной оценки не меняет результат.");
    }

    c.tippingHeading
        = QCoreApplication::translate("ExplanationContent", "При каких значениях результат другой");
    c.tipping = tippingGroups(e);
    c.tippingNumbers = tippingNumbersOf(e);
    c.tippingSteady = tippingSteadyOf(e);
    return c;
}

ExplanationContent failedExplanationContent(const QString &reason)
{
    ExplanationContent c;
    c.title = explanationTitle();
    //: %1 is the reason, a sentence of its own.
    c.failure = QCoreApplication::translate("ExplanationContent", "Результат не вычисляется: %1")
                    .arg(reason);
    c.headline = c.failure;
    return c;
}

ExplanationContent failedExplanationContent(const QString &reason, const DecisionInput &input)
{
    ExplanationContent c = failedExplanationContent(reason);
    Explanation e;
    e.input = input;
    e.weighing.pluses.resize(input.pluses.probabilities.size());
    e.weighing.minuses.resize(input.minuses.probabilities.size());
    for (ContentTable *table : { &c.pluses, &c.minuses }) {
        *table = rowTable(e, table == &c.pluses ? DecisionList::Pluses : DecisionList::Minuses);
        for (QStringList &row : table->rows) {
            for (int column = 0; column < row.size(); ++column) {
                if (table->columns.at(column).figure && column > 0)
                    row[column] = QStringLiteral("—");
            }
        }
    }
    return c;
}

QString whatIfHeadline(const VariantVerdict &whatIf, const VariantVerdict &entered)
{
    if (whatIf && whatIf == entered) {
        //: The what-if gives the decision's own result, in quotes.
        return QCoreApplication::translate(
            "ExplanationContent", "Что если: результат %1, как и в решении")
            .arg(quoted(verdictCaption(*whatIf)));
    }
    const QString said = whatIf
        ? QCoreApplication::translate("ExplanationContent", "результат %1")
              .arg(quoted(verdictCaption(*whatIf)))
        : QCoreApplication::translate("ExplanationContent", "результат не вычисляется");
    //: %1 what the what-if gives ("результат «Принять»"), %2 the decision's result in quotes.
    return QCoreApplication::translate("ExplanationContent", "Что если: %1 (в решении — %2)")
        .arg(said, quoted(variantText(entered)));
}

namespace {

void appendTable(QStringList &lines, const ContentTable &table)
{
    // An empty line sets the table off from the text before it. Cells are separated by tabs, one
    // row to a line, under a line of column titles.
    lines << QString() << table.heading;
    QStringList titles;
    for (const ContentColumn &column : table.columns)
        titles << column.title;
    lines << titles.join(QLatin1Char('\t'));
    for (const QStringList &row : table.rows)
        lines << row.join(QLatin1Char('\t'));
}

} // namespace

QString explanationPlainText(const ExplanationContent &c, const QString &description)
{
    QStringList lines { c.title };
    if (!description.trimmed().isEmpty())
        lines << QString()
              //: Above the description of the decision in the copied explanation.
              << QCoreApplication::translate("ExplanationContent", "Решение:")
              << description.trimmed();
    lines << QString() << c.headline;
    if (!c.whatIf.isEmpty())
        lines << c.whatIf;
    if (!c.failure.isEmpty() || c.totals.isEmpty())
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    lines << c.totals;
    if (!c.closeCall.isEmpty())
        lines << c.closeCall;
    lines << QString() << c.howHeading << c.how.join(QLatin1Char(' '));
    appendTable(lines, c.pluses);
    appendTable(lines, c.minuses);
    lines << QString() << c.comparisonHeading << c.comparisonSummary;
    if (!c.numbers.isEmpty())
        lines << c.numbers;
    appendTable(lines, c.comparisons);
    lines << QString() << c.changesHeading;
    if (!c.noChanges.isEmpty())
        lines << c.noChanges;
    for (const ContentChangeGroup &group : c.changes) {
        lines << group.heading + QLatin1Char(':');
        for (const ContentChange &change : group.changes) {
            lines << QStringLiteral("  ") + change.text;
            if (!change.reason.isEmpty())
                lines << QStringLiteral("    ")
                        //: A single change's reason in the copied explanation.
                        + QCoreApplication::translate("ExplanationContent", "Почему: %1")
                              .arg(change.reason);
        }
    }
    lines << QString() << c.tippingHeading;
    for (const ContentChangeGroup &group : c.tipping) {
        lines << group.heading + QLatin1Char(':');
        for (const ContentChange &change : group.changes) {
            lines << QStringLiteral("  ") + change.text;
            if (!change.reason.isEmpty())
                lines << QStringLiteral("    ")
                        + QCoreApplication::translate("ExplanationContent", "Почему: %1")
                              .arg(change.reason);
        }
    }
    for (const QString &sentence : c.tippingNumbers)
        lines << sentence;
    if (!c.tippingSteady.isEmpty())
        lines << c.tippingSteady;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
