/*
 * Turns a finished Explanation into Russian sentences, tables and chart bars, and those into one
 * plain text. explanationContent fills an ExplanationContent part by part from the helpers above
 * it, which share groupedFigure so that a figure reads the same in the headline, the tables and
 * the chart. A part that does not apply stays empty, and explanationPlainText decides what to
 * print by testing for that. When there is no result to explain, failedExplanationContent fills
 * the same structure with the reason alone. No weighing is done here: verdicts, weights and totals
 * are taken from the Explanation as they are.
 */
#include "explanationcontent.h"

#include "platform/convert.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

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
    // Dividing by a zero or non-finite total would give no meaningful share, so every row gets a
    // dash and the list still has one entry per row.
    if (total == 0 || !std::isfinite(total)) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            shares << QStringLiteral("—");
        return shares;
    }
    QList<double> exact;
    bool usable = true;
    for (const RowWeight &row : rows) {
        const double share = row.contribution / total * 100;
        // A negative share appears when a contribution and the total have opposite signs. One such
        // share, or one that is not finite, rules out the distribution to exactly 100 for the
        // whole list.
        usable = usable && std::isfinite(share) && share >= 0;
        exact << share;
    }
    QList<long long> whole;
    if (!usable) {
        // Contributions of both signs, or figures beyond a double: each rounded on its own.
        for (const double share : exact)
            whole << (std::isfinite(share) ? std::llround(share) : 0);
    } else {
        // Contributions 4, 2 and 1 give 57.14, 28.57 and 14.29; rounded down they make 57 + 28 +
        // 14 = 99, and the one point left goes to the second row, whose remainder is the largest:
        // 57, 29, 14.
        long long left = 100;
        for (const double share : exact) {
            whole << static_cast<long long>(std::floor(share));
            left -= whole.last();
        }
        // Row indexes are sorted instead of the shares, so the points can be handed out by
        // remainder while the rows keep their place.
        QList<qsizetype> order(exact.size());
        for (qsizetype i = 0; i < order.size(); ++i)
            order[i] = i;
        // The sort must be stable so that equal remainders favour the upper row: three equal
        // contributions give 34, 33, 33, the same on every run.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return exact[a] - std::floor(exact[a]) > exact[b] - std::floor(exact[b]);
        });
        for (qsizetype k = 0; k < order.size() && left > 0; ++k, --left)
            ++whole[order[k]];
    }
    for (qsizetype i = 0; i < rows.size(); ++i)
        shares << (std::isfinite(exact[i]) ? QString::number(whole[i]) + QStringLiteral("\u00a0%")
                                           : QStringLiteral("—"));
    return shares;
}

const QString Pluses = QStringLiteral("«плюсы»");
const QString Minuses = QStringLiteral("«минусы»");

// "в 1,38 раза", "в 2 раза", "в 10 раз": a ratio above 1, with as many digits as it takes not to
// read as 1.
QString times(double ratio)
{
    QString figure = groupedFigure(ratio);
    // A ratio of 1.0004 reads "1" with three and four digits, so the loop goes on to five and
    // shows 1.0004. It ends at 15 digits, about as many as a double holds reliably, so a ratio
    // even closer to 1 can still read as 1.
    for (int digits = 4; figure == QLatin1String("1") && digits <= 15; ++digits)
        figure = FloatToStr(QString::number(ratio, 'g', digits).toDouble());
    // A figure with a decimal part takes this form whatever its digits are; only whole figures are
    // looked at further.
    QString word = QStringLiteral("раза");
    if (!figure.contains(decimalSeparator()) && !figure.contains(QLatin1Char('E'))) {
        QString digits = figure;
        // groupedFigure may have used either the locale's separator or the no-break space, and one
        // left in would make toLongLong fail and return 0.
        digits.remove(QChar(0x00a0)).remove(QLocale().groupSeparator());
        const long long whole = digits.toLongLong();
        const long long lastTwo = whole % 100;
        const long long last = whole % 10;
        // 2, 3, 4 and 22 keep "раза"; 5, 10 and 21 take "раз", and so do 12 to 14 although they
        // end in 2 to 4, which is why the last two digits are tested as well.
        if ((lastTwo >= 11 && lastTwo <= 14) || last < 2 || last > 4)
            word = QStringLiteral("раз");
    }
    return QStringLiteral("в ") + figure + QLatin1Char(' ') + word;
}

QString headlineOf(const Weighing &w)
{
    // The ratio is inverted when the minuses win, so the sentence names the heavier side first
    // with a factor above 1: a ratio of 0.5 reads as the minuses being weightier "в 2 раза".
    QString balance;
    if (w.verdict > 0)
        balance = QStringLiteral("«Плюсы» весомее «минусов» ") + times(w.ratio);
    else if (w.verdict < 0)
        balance = QStringLiteral("«Минусы» весомее «плюсов» ") + times(1 / w.ratio);
    else
        balance = QStringLiteral("«Плюсы» и «минусы» весят одинаково");
    return QStringLiteral("Результат %1. %2.").arg(quoted(verdictCaption(w.verdict)), balance);
}

// ---- the tables ------------------------------------------------------------------------------

QList<ContentColumn> rowColumns()
{
    // The order of these columns must match the order of the cells that rowTable puts in each row;
    // nothing else ties them together.
    return {
        { QStringLiteral("№"), QStringLiteral("Место пункта в списке, сверху вниз"), true },
        { QStringLiteral("Пункт"), QStringLiteral("Наименование пункта"), false },
        { QStringLiteral("Приоритет"),
            QStringLiteral("Во сколько раз пункт весомее пункта под ним"), false },
        { QStringLiteral("Вероятность"), QStringLiteral("Насколько вероятно, что это случится"),
            false },
        { QStringLiteral("Вес"),
            QStringLiteral("Важность пункта: нижний «плюс» весит 1, каждый пункт выше — вес "
                           "пункта под ним, умноженный на приоритет"),
            true },
        { QStringLiteral("Вклад"),
            QStringLiteral("Вес, умноженный на вероятность: сколько пункт добавляет к сумме "
                           "своего списка"),
            true },
        { QStringLiteral("Доля"),
            QStringLiteral("Какую часть суммы вкладов своего списка составляет вклад пункта"),
            true },
    };
}

ContentTable rowTable(const Explanation &e, DecisionList list)
{
    const bool plus = list == DecisionList::Pluses;
    const ListTexts &texts = plus ? e.input.pluses : e.input.minuses;
    const QList<RowWeight> &weights = plus ? e.weighing.pluses : e.weighing.minuses;
    ContentTable table;
    table.heading = plus ? QStringLiteral("Плюсы: вклад каждого пункта")
                         : QStringLiteral("Минусы: вклад каждого пункта");
    table.columns = rowColumns();
    // Counted from 0, this is the "Пункт" column, which holds the user's titles.
    table.stretched = 1;
    const QStringList shares
        = sharesOf(weights, plus ? e.weighing.plusTotal : e.weighing.minusTotal);
    // The weights set the number of rows. The texts are read with value(), which gives an empty
    // cell where a text is absent, while at() is enough for the shares because sharesOf returns
    // one for each weight.
    for (qsizetype row = 0; row < weights.size(); ++row) {
        table.rows << QStringList { QString::number(row + 1), texts.titles.value(row),
            texts.priorities.value(row), texts.probabilities.value(row),
            groupedFigure(weights[row].weight), groupedFigure(weights[row].contribution),
            shares.at(row) };
    }
    return table;
}

ContentTable comparisonTable(const Explanation &e)
{
    ContentTable table;
    table.heading = QStringLiteral("Результат при каждом сравнении на шаге 3");
    table.columns = {
        { QStringLiteral("Сравнение на шаге 3"),
            QStringLiteral("Во сколько раз самый важный «плюс» весомее самого важного «минуса» "
                           "или наоборот"),
            false },
        { QStringLiteral("Результат"),
            QStringLiteral("Какой был бы результат при этом сравнении, если всё остальное "
                           "оставить как есть"),
            false },
    };
    // This is -1 when no item matches the ratio in use; then no row gets the "(выбрано)" note
    // either.
    table.marked = e.input.chosenItem;
    for (int item = 0; item < ComparisonCount; ++item) {
        QString outcome = variantText(e.comparisons[item]);
        if (item == e.input.chosenItem)
            outcome += QStringLiteral(" (выбрано)");
        // quoted() is used here only to turn the quotes inside the item into the inner kind; the
        // outer pair it adds is cut off again.
        table.rows << QStringList { quoted(ComparisonItems.at(item)).mid(1).chopped(1), outcome };
        // One verdict is added per row, so both lists share an index.
        table.verdicts << e.comparisons[item];
    }
    return table;
}

// ---- step 3 in words -------------------------------------------------------------------------

QString itemRange(int first, int last, bool plural)
{
    // The wording is in the case needed after "при", which the caller puts in front. A run of one
    // item is named by itself, a longer one by its first and last item.
    if (first == last)
        return (plural ? QStringLiteral("сравнении ") : QString())
            + quoted(ComparisonItems.at(first));
    return QStringLiteral("сравнениях от %1 до %2")
        .arg(quoted(ComparisonItems.at(first)), quoted(ComparisonItems.at(last)));
}

// Groups the comparisons by verdict and names the groups as ranges. If items 0 to 4 give -1, item
// 5 gives 0 and items 6 to 10 give 1, there are three verdicts with one run each; with item 7
// chosen, the group of 1 is moved to the front, the group of -1 follows with its range, and 0, now
// last, becomes "при остальных".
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
        // A run grows only when the item just before this one had the same verdict. If another
        // verdict came between, a second run starts, and the two are later joined with "и при".
        if (!runs[k].isEmpty() && runs[k].last().last == item - 1)
            runs[k].last().last = item;
        else
            runs[k] << Run { item, item };
    }
    // With a single verdict there would be nothing to set "the rest" against, so it gets its own
    // sentence.
    if (verdicts.size() == 1) {
        return QStringLiteral("При любом сравнении на шаге 3 результат один: %1.")
            .arg(quoted(variantText(verdicts.first())));
    }
    // The verdict of the chosen comparison first; the last verdict is "the rest".
    if (const qsizetype chosen
        = e.input.chosenItem >= 0 ? verdicts.indexOf(e.comparisons[e.input.chosenItem]) : -1;
        chosen > 0) {
        // Both lists must be moved alike, since a verdict and its runs are matched by index alone.
        verdicts.move(chosen, 0);
        runs.move(chosen, 0);
    }
    QStringList parts;
    for (qsizetype k = 0; k + 1 < verdicts.size(); ++k) {
        QStringList ranges;
        for (const Run &run : runs[k])
            ranges << itemRange(run.first, run.last, true);
        parts << QStringLiteral("при ") + ranges.join(QStringLiteral(" и при "))
                + QStringLiteral(" — ") + quoted(variantText(verdicts[k]));
    }
    parts << QStringLiteral("при остальных — ") + quoted(variantText(verdicts.last()));
    QString text = parts.join(QStringLiteral(", ")) + QLatin1Char('.');
    // The last part is added unconditionally, so the text has a first character to raise.
    text[0] = text[0].toUpper();
    return text;
}

QString numbersOf(const Explanation &e)
{
    if (!e.numbersUsed())
        return QString();
    return QStringLiteral(
        "На шаге 3 введены числа: %1 для «плюса» и %2 для «минуса». Поэтому вклад "
        "самого важного «минуса» взят из веса самого важного «плюса» через "
        "отношение этих чисел и выбранное сравнение, без вероятности "
        "«плюса».")
        .arg(groupedFigure(e.input.plusValue), groupedFigure(e.input.minusValue));
}

// ---- single changes --------------------------------------------------------------------------

double gradeValue(Grade grade, const QString &text)
{
    try {
        return grade == Grade::Priority ? PriorityCoefficient(text) : ProbabilityCoefficient(text);
    } catch (...) {
        return std::nan("");
    }
}

// Why a change goes against intuition, in the words of "Как считается"; empty when it does not.
QString reasonOf(const GradeChange &change, int verdict)
{
    // A variant that could not be weighed has no verdict to compare, and reading the empty
    // optional below would be undefined.
    if (!change.verdict)
        return QString();
    const double from = gradeValue(change.grade, change.from);
    const double to = gradeValue(change.grade, change.to);
    if (!(from != to)) // also a grade that does not convert
        return QString();
    const bool weaker = to < from;
    // Verdicts are ordered -1, 0, 1, so a larger number means a result more in favour of the
    // decision. A plus made weaker that still gives a better verdict has both flags true and goes
    // on to an explanation, as does a minus made weaker that gives a worse one.
    const bool better = *change.verdict > verdict;
    const bool plus = change.list == DecisionList::Pluses;
    // A weaker plus or a stronger minus should make the result worse, and the reverse.
    if (plus ? weaker != better : weaker == better)
        return QString();
    if (plus) {
        return QStringLiteral("Все «минусы» взвешиваются через самый важный «плюс»: эта оценка "
                              "меняет его вклад, а с ним — вклады всех «минусов», сильнее, чем "
                              "сумму «плюсов».");
    }
    // For a minus the two grades act in different ways, so each has its own text, unlike the
    // pluses above.
    if (change.grade == Grade::Probability) {
        return QStringLiteral("Вклад самого важного «минуса» задан сравнением на шаге 3, а его "
                              "вероятность меняет только вес; от этого веса считаются веса "
                              "«минусов» под ним.");
    }
    return QStringLiteral("Приоритет говорит, во сколько раз пункт весомее пункта под ним, "
                          "поэтому он меняет веса «минусов» ниже, а не вес самого пункта.");
}

QString changeText(const Explanation &e, const GradeChange &change)
{
    const bool plus = change.list == DecisionList::Pluses;
    // value() gives an empty title for a row outside the list, and an empty title is left out of
    // the text below. The row is stored from 0 but shown from 1.
    const QString title = (plus ? e.input.pluses : e.input.minuses).titles.value(change.row);
    QString text = (plus ? QStringLiteral("Плюс ") : QStringLiteral("Минус "))
        + QString::number(change.row + 1);
    if (!title.isEmpty())
        text += QLatin1Char(' ') + quoted(title);
    text += change.grade == Grade::Priority ? QStringLiteral(": приоритет ")
                                            : QStringLiteral(": вероятность ");
    return text + quoted(change.from) + QStringLiteral(" → ") + quoted(change.to)
        + QStringLiteral(" — ") + quoted(variantText(change.verdict));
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

ExplanationContent explanationContent(const Explanation &e)
{
    ExplanationContent c;
    c.title = QStringLiteral("Почему такой результат");
    c.verdict = e.weighing.verdict;
    c.headline = headlineOf(e.weighing);
    // Without rows on both sides there is nothing to tabulate. The totals stay empty, and
    // explanationPlainText takes that as the sign to stop after the headline.
    if (!e.weighed())
        return c;
    c.totals = QStringLiteral("Сумма вкладов: %1 — %2; %3 — %4.")
                   .arg(Pluses, groupedFigure(e.weighing.plusTotal), Minuses,
                       groupedFigure(e.weighing.minusTotal));
    // Left empty otherwise, which readers of the content take as no warning to show.
    if (e.closeCall()) {
        c.closeCall = QStringLiteral("Суммы «плюсов» и «минусов» различаются меньше чем на "
                                     "10\u00a0%: результат неустойчив, его может изменить "
                                     "небольшая поправка оценок.");
    }

    c.howHeading = QStringLiteral("Как считается");
    c.how = {
        QStringLiteral("Вес показывает, насколько пункт важен: нижний «плюс» весит 1, а каждый "
                       "пункт выше весит больше пункта под ним во столько раз, сколько говорит "
                       "его приоритет."),
        QStringLiteral("Вклад — это вес, умноженный на вероятность, а доля — часть, которую "
                       "вклад пункта составляет в сумме вкладов своего списка."),
        QStringLiteral("«Минусы» привязаны к «плюсам» сравнением на шаге 3: вклад самого важного "
                       "«минуса» равен вкладу самого важного «плюса», умноженному на это "
                       "сравнение, а веса «минусов» ниже считаются от его веса по их "
                       "приоритетам."),
        QStringLiteral("Если сумма вкладов «плюсов» больше суммы вкладов «минусов», решение "
                       "стоит принять, если меньше — не стоит, если они равны — 50/50."),
    };

    c.pluses = rowTable(e, DecisionList::Pluses);
    c.minuses = rowTable(e, DecisionList::Minuses);

    c.chartHeading = QStringLiteral("Вклады на одной шкале: «плюсы» и «минусы»");
    c.chart = chartOf(e);

    c.comparisonHeading = QStringLiteral("Если бы на шаге 3 было выбрано другое сравнение");
    c.comparisonSummary = comparisonSummaryOf(e);
    c.numbers = numbersOf(e);
    c.comparisons = comparisonTable(e);

    c.changesHeading = QStringLiteral("Результат изменится, если заменить одну оценку:");
    // The flips come as one flat list; each pass picks out one side and keeps the order in which
    // they were found.
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        ContentChangeGroup group;
        group.heading
            = list == DecisionList::Pluses ? QStringLiteral("Плюсы") : QStringLiteral("Минусы");
        for (const GradeChange &change : e.flips) {
            if (change.list == list)
                group.changes << ContentChange { changeText(e, change),
                    reasonOf(change, e.weighing.verdict), change.verdict };
        }
        // A side without changes adds no group, so an empty list of groups means that no single
        // change alters the verdict, and exactly then the sentence below is set.
        if (!group.changes.isEmpty())
            c.changes << group;
    }
    if (c.changes.isEmpty())
        c.noChanges = QStringLiteral("Ни одна замена одной оценки не меняет результат.");
    return c;
}

ExplanationContent failedExplanationContent(const QString &reason)
{
    ExplanationContent c;
    c.title = QStringLiteral("Почему такой результат");
    c.failure = QStringLiteral("Результат не вычисляется: ") + reason;
    // The reason is repeated as the headline, so code that prints only the headline still shows
    // it.
    c.headline = c.failure;
    return c;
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
    // A description of nothing but white space counts as absent, so its heading is not printed
    // over an empty text.
    if (!description.trimmed().isEmpty())
        lines << QString() << QStringLiteral("Решение:") << description.trimmed();
    lines << QString() << c.headline;
    // Both a failed weighing and a decision with an empty side end here, with the same final line
    // break as the full text.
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
    // Either this sentence or the groups below are filled by explanationContent, not both, so the
    // heading above is followed by one of them.
    if (!c.noChanges.isEmpty())
        lines << c.noChanges;
    for (const ContentChangeGroup &group : c.changes) {
        lines << group.heading + QLatin1Char(':');
        for (const ContentChange &change : group.changes) {
            lines << QStringLiteral("  ") + change.text;
            // Only a change that goes against intuition carries a reason; it is indented further
            // to show which change it belongs to.
            if (!change.reason.isEmpty())
                lines << QStringLiteral("    Почему: ") + change.reason;
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
