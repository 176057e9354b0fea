/*
 * Turns the priority and probability texts of the rows into numbers and weighs the pluses against
 * the minuses. listTextsOf gathers the texts, putting words read from controls back into list
 * words through storedGrade, because a coefficient is looked up by the word's position in its
 * list. weighDecision climbs the pluses, carries the top plus over to the top minus, then descends
 * the minuses; the ratio of the two totals decides the verdict. CalculateDecision runs this on the
 * shared row arrays and keeps just the verdict.
 */
#include "bicalc.h"

#include "bivars.h"
#include "platform/convert.h"
#include "platform/errors.h"

#include <QCoreApplication>

#include <cmath>

namespace {

template <std::size_t N> QStringList textsOf(const char *const (&words)[N])
{
    QStringList texts;
    texts.reserve(qsizetype(N));
    for (const char *word : words)
        texts.append(QString::fromUtf8(word));
    return texts;
}

} // namespace

// The words are the data that the weighing, the decision files and the checks know; what a
// drop-down shows is each word in the interface's language (shownGrade).
const QStringList PriorityGrades = textsOf(PriorityWords);
// A word's index here is also its index in the table's probability array, so the order of the
// words and of the table must change together; the same holds for the priorities.
const QStringList ProbabilityGrades = textsOf(ProbabilityWords);
const QStringList ComparisonItems = textsOf(ComparisonWords);

QString shownGrade(const QString &word)
{
    // Text outside the three lists, such as a typed "30%", skips the translation lookup and comes
    // back untouched.
    if (!PriorityGrades.contains(word) && !ProbabilityGrades.contains(word)
        && !ComparisonItems.contains(word))
        return word;
    return QCoreApplication::translate("Grades", word.toUtf8().constData());
}

QStringList shownGrades(const QStringList &words)
{
    QStringList shown;
    shown.reserve(words.size());
    for (const QString &word : words)
        shown.append(shownGrade(word));
    return shown;
}

QString storedGrade(const QString &shown)
{
    // There is no reverse lookup in Qt's translations, so each list word is translated and
    // compared. If two words are shown alike, the first one in this order wins.
    for (const QStringList *list : { &PriorityGrades, &ProbabilityGrades, &ComparisonItems })
        for (const QString &word : *list)
            if (shownGrade(word) == shown)
                return word;
    return shown;
}

bool isRowPriority(const QString &text)
{
    if (PriorityGrades.contains(text))
        return true;
    int value = 0;
    // Zero is refused because a priority multiplies the weights of the pluses and divides those of
    // the minuses.
    return tryStrToInt(text, value) && value >= 1 && value <= MaxCustomPriority;
}

bool readTypedProbability(const QString &text, int &value)
{
    return tryStrToInt(text.endsWith(QLatin1Char('%')) ? text.chopped(1) : text, value);
}

QString rowValueMessage()
{
    // The list window's own text, in its context.
    return QCoreApplication::translate("TForm2", "Вы должны ввести целое число от 0 до 100");
}

QString customProbabilityText(int value) { return IntToStr(value) + QLatin1Char('%'); }

bool isRowProbability(const QString &text)
{
    if (ProbabilityGrades.contains(text))
        return true;
    int value = 0;
    // The text must equal its own rewritten form, so "30" and "030%" are refused although both
    // read as 30. ProbabilityCoefficient depends on this: it drops the last character unseen and
    // would take "30" for 3, that is 0.03.
    return readTypedProbability(text, value) && value >= 0 && value <= MaxCustomProbability
        && customProbabilityText(value) == text;
}

double PriorityCoefficient(const QString &text, const CoefficientTable &table)
{
    const qsizetype grade = PriorityGrades.indexOf(text);
    if (grade >= 0)
        return table.priority[grade];
    return StrToInt(text);
}

double ProbabilityCoefficient(const QString &text, const CoefficientTable &table)
{
    const qsizetype grade = ProbabilityGrades.indexOf(text);
    if (grade >= 0)
        return table.probability[grade];
    return StrToInt(text.left(text.size() - 1)) / 100.0;
}

double PriorityCoefficient(const QString &text)
{
    return PriorityCoefficient(text, programCoefficients());
}

double ProbabilityCoefficient(const QString &text)
{
    return ProbabilityCoefficient(text, programCoefficients());
}

namespace {

// The weighing never produces an infinite or undefined value: it fails instead.
double checked(double value)
{
    if (std::isnan(value))
        throw InvalidFloatOperationError();
    if (std::isinf(value))
        throw FloatOverflowError();
    return value;
}

double divide(double dividend, double divisor)
{
    // Tested before dividing, since floating-point division by zero would give an infinity or NaN
    // and lose the difference between 0/0 and x/0.
    if (divisor == 0) {
        if (dividend == 0)
            throw InvalidFloatOperationError();
        throw DivisionByZeroError();
    }
    return checked(dividend / divisor);
}

} // namespace

// Example: pluses "3" with "50%" above a row with "100%" weigh 3 and 1, total 1.5 + 1 = 2.5. With
// topRatio 1 and no magnitudes the top minus term is 1.5. Minuses "2" with "50%" above "100%" then
// weigh 3 and 1.5, total 1.5 + 1.5 = 3. The ratio is about 0.83, so the verdict is -1.
Weighing weighDecision(const ListTexts &pluses, const ListTexts &minuses, double plusValue,
    double minusValue, double topRatio, const CoefficientTable &table)
{

    const qsizetype n = pluses.probabilities.size();
    const qsizetype m = minuses.probabilities.size();
    Weighing w;
    w.pluses.resize(n);
    w.minuses.resize(m);

    // The bottom plus has weight 1; each row above weighs its priority times the row below.
    double p = ProbabilityCoefficient(pluses.probabilities[n - 1], table);
    double plusTotal = p;
    double plusWeight = 1.0;
    w.pluses[n - 1] = { plusWeight, p, p };
    // A row's priority relates it to the row below, so the bottom row's is not read. After the
    // loop plusWeight and p belong to the top plus, which the top minus term needs; with a single
    // plus they already do.
    for (qsizetype r = n - 2; r >= 0; --r) {
        const double k = PriorityCoefficient(pluses.priorities[r], table);
        p = ProbabilityCoefficient(pluses.probabilities[r], table);
        plusWeight = checked(plusWeight * k);
        const double contribution = checked(plusWeight * p);
        plusTotal = checked(contribution + plusTotal);
        w.pluses[r] = { plusWeight, p, contribution };
    }

    // The top minus is tied to the top plus by the step-3 comparison; typed magnitudes replace
    // the top plus's probability when both are given.
    double term;
    // Zero in either magnitude means none was given. With plusWeight 3 and magnitudes 200 and 100
    // the term is 3 / 2 = 1.5.
    if (plusValue != 0 && minusValue != 0)
        term = divide(plusWeight, divide(plusValue, minusValue));
    else
        term = checked(plusWeight * p);
    term = checked(term * topRatio);
    double minusTotal = term;
    double q = ProbabilityCoefficient(minuses.probabilities[0], table);
    // The weight is worked back from the term, so a top minus of "0%" fails here, while lower
    // minuses may have it.
    double minusWeight = divide(term, q);
    w.minuses[0] = { minusWeight, q, term };

    for (qsizetype r = 1; r < m; ++r) {
        // The priority comes from the row above, as it says how much that row outweighs this one.
        const double k = PriorityCoefficient(minuses.priorities[r - 1], table);
        q = ProbabilityCoefficient(minuses.probabilities[r], table);
        minusWeight = divide(minusWeight, k);
        const double contribution = checked(minusWeight * q);
        minusTotal = checked(contribution + minusTotal);
        w.minuses[r] = { minusWeight, q, contribution };
    }

    // Fails when the minuses total zero, for example when a "0%" top plus without magnitudes makes
    // the term zero.
    const double ratio = divide(plusTotal, minusTotal);
    w.plusTotal = plusTotal;
    w.topMinusTerm = term;
    w.minusTotal = minusTotal;
    w.ratio = ratio;
    w.verdict = ratio > 1 ? 1 : (ratio < 1 ? -1 : 0);
    return w;
}

Weighing weighDecision(const ListTexts &pluses, const ListTexts &minuses, double plusValue,
    double minusValue, double topRatio)
{
    return weighDecision(pluses, minuses, plusValue, minusValue, topRatio, programCoefficients());
}

ListTexts listTextsOf(const QList<RowTexts> &rows)
{
    ListTexts texts;
    texts.priorities.reserve(rows.size());
    texts.probabilities.reserve(rows.size());
    texts.titles.reserve(rows.size());
    for (const RowTexts &row : rows) {
        texts.priorities.append(row.priority);
        texts.probabilities.append(row.probability);
        texts.titles.append(row.title);
    }
    return texts;
}

ListTexts listTextsOf(const ItemRow *rows, int count)
{
    ListTexts texts;
    texts.priorities.reserve(count);
    texts.probabilities.reserve(count);
    texts.titles.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The weighing sees the list words whatever language the drop-downs show them in.
        texts.priorities.append(
            rows[i].PriorityBox ? storedGrade(rows[i].PriorityBox->currentText()) : QString());
        texts.probabilities.append(
            rows[i].ProbabilityBox ? storedGrade(rows[i].ProbabilityBox->currentText()) : QString());
        texts.titles.append(rows[i].TitleEdit ? rows[i].TitleEdit->text() : QString());
    }
    return texts;
}

QString verdictCaption(int verdict)
{
    if (verdict > 0)
        return QCoreApplication::translate("Verdict", "Принять");
    return verdict < 0 ? QCoreApplication::translate("Verdict", "Не принимать")
                       : QCoreApplication::translate("Verdict", "50/50");
}

void CalculateDecision()
{
    if (PlusCount < 1 || MinusCount < 1)
        return; // the comparison window calls only with both lists filled
    // The result goes into a local first, so an exception leaves before Verdict is touched.
    const Weighing w = weighDecision(listTextsOf(PlusRows, PlusCount),
        listTextsOf(MinusRows, MinusCount), PlusValue, MinusValue, TopRatio, programCoefficients());
    Verdict = w.verdict;
}
