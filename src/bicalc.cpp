#include "bicalc.h"

#include "bivars.h"
#include "platform/convert.h"
#include "platform/errors.h"

#include <QCoreApplication>

#include <cmath>

// The words are the data that the weighing, the decision files and the checks know; what a
// drop-down shows is each word in the interface's language (shownGrade).
const QStringList PriorityGrades = {
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "одинаковый")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "несущественный")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "незначительный")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "существенный")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "значительный")),
};

const QStringList ProbabilityGrades = {
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "достоверно")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "высокая")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "50 на 50")),
};

const QStringList ComparisonItems = {
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"плюс\" на порядок весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"плюс\" значительно весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"плюс\" существенно весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"плюс\" незначительно весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"плюс\" несущественно весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"плюс\" и \"минус\" имеют одинаковый вес")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"минус\" несущественно весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"минус\" незначительно весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"минус\" существенно весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"минус\" значительно весомее")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("Grades", "\"минус\" на порядок весомее")),
};

QString shownGrade(const QString &word)
{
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
    return tryStrToInt(text, value) && value >= 1 && value <= MaxCustomPriority;
}

bool readTypedProbability(const QString &text, int &value)
{
    return tryStrToInt(text.endsWith(QLatin1Char('%')) ? text.chopped(1) : text, value);
}

QString customProbabilityText(int value) { return IntToStr(value) + QLatin1Char('%'); }

bool isRowProbability(const QString &text)
{
    if (ProbabilityGrades.contains(text))
        return true;
    int value = 0;
    return readTypedProbability(text, value) && value >= 0 && value <= MaxCustomProbability
        && customProbabilityText(value) == text;
}

double PriorityCoefficient(const QString &text)
{
    const double coefficients[] = { SameCoefficient, iKW2, iKW3, iKW4, iKW5 };
    const qsizetype grade = PriorityGrades.indexOf(text);
    if (grade >= 0)
        return coefficients[grade];
    return StrToInt(text);
}

double ProbabilityCoefficient(const QString &text)
{
    const double values[] = { iKP1, iKP2, iKP3 };
    const qsizetype grade = ProbabilityGrades.indexOf(text);
    if (grade >= 0)
        return values[grade];
    return StrToInt(text.left(text.size() - 1)) / 100.0;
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
    if (divisor == 0) {
        if (dividend == 0)
            throw InvalidFloatOperationError();
        throw DivisionByZeroError();
    }
    return checked(dividend / divisor);
}

} // namespace

Weighing weighDecision(const ListTexts &pluses, const ListTexts &minuses, double plusValue,
                       double minusValue, double topRatio)
{
    const qsizetype n = pluses.probabilities.size();
    const qsizetype m = minuses.probabilities.size();
    Weighing w;
    w.pluses.resize(n);
    w.minuses.resize(m);

    // The bottom plus has weight 1; each row above weighs its priority times the row below.
    double p = ProbabilityCoefficient(pluses.probabilities[n - 1]);
    double plusTotal = p;
    double plusWeight = 1.0;
    w.pluses[n - 1] = { plusWeight, p, p };
    for (qsizetype r = n - 2; r >= 0; --r) {
        const double k = PriorityCoefficient(pluses.priorities[r]);
        p = ProbabilityCoefficient(pluses.probabilities[r]);
        plusWeight = checked(plusWeight * k);
        const double contribution = checked(plusWeight * p);
        plusTotal = checked(contribution + plusTotal);
        w.pluses[r] = { plusWeight, p, contribution };
    }

    // The top minus is tied to the top plus by the step-3 comparison; typed magnitudes replace
    // the top plus's probability when both are given.
    double term;
    if (plusValue != 0 && minusValue != 0)
        term = divide(plusWeight, divide(plusValue, minusValue));
    else
        term = checked(plusWeight * p);
    term = checked(term * topRatio);
    double minusTotal = term;
    double q = ProbabilityCoefficient(minuses.probabilities[0]);
    double minusWeight = divide(term, q);
    w.minuses[0] = { minusWeight, q, term };

    for (qsizetype r = 1; r < m; ++r) {
        const double k = PriorityCoefficient(minuses.priorities[r - 1]);
        q = ProbabilityCoefficient(minuses.probabilities[r]);
        minusWeight = divide(minusWeight, k);
        const double contribution = checked(minusWeight * q);
        minusTotal = checked(contribution + minusTotal);
        w.minuses[r] = { minusWeight, q, contribution };
    }

    const double ratio = divide(plusTotal, minusTotal);
    w.plusTotal = plusTotal;
    w.topMinusTerm = term;
    w.minusTotal = minusTotal;
    w.ratio = ratio;
    w.verdict = ratio > 1 ? 1 : (ratio < 1 ? -1 : 0);
    return w;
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
    const Weighing w = weighDecision(listTextsOf(PlusRows, PlusCount),
        listTextsOf(MinusRows, MinusCount), PlusValue, MinusValue, TopRatio);
    Verdict = w.verdict;
}
