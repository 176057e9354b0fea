// The grade vocabulary and the weighing of the pluses against the minuses.
#pragma once

#include "gradewords.h"

#include <QList>
#include <QString>
#include <QStringList>


struct ItemRow;

// The words above as texts.
extern const QStringList PriorityGrades; // "одинаковый" ... "значительный"
extern const QStringList ProbabilityGrades; // "достоверно", "высокая", "50 на 50"
extern const QStringList
    ComparisonItems; // ""плюс" на порядок весомее" ... ""минус" на порядок весомее"
// The list words above are data as well as text: the weighing, the checks and the decision files
// know them as they stand, in Russian, whatever the interface's language; the drop-downs show
// them in that language. shownGrade gives a list word as shown (any other text as it is), and
// storedGrade a shown word back as the list word (a text that is no shown word, such as a typed
// "3" or "30%", as it is).
QString shownGrade(const QString &word);
QStringList shownGrades(const QStringList &words);
QString storedGrade(const QString &shown);

// What a row's drop-downs hold once their checks have seen them: a list word, a priority typed as
// a whole number from 1 to 100 (kept as typed), or a probability typed as a whole number from 0 to
// 100, with or without "%", rewritten as digits and "%" (customProbabilityText).
bool isRowPriority(const QString &text);
bool isRowProbability(const QString &text);
// A typed probability's whole number, its last "%" taken off when it has one; false for no number.
bool readTypedProbability(const QString &text, int &value);
QString customProbabilityText(int value); // 30 gives "30%"
// The message of every refused row entry, in the interface's language: the list windows' checks
// and the what-if of «Почему?» give the same.
QString rowValueMessage();
constexpr int MaxCustomPriority = 100;
constexpr int MaxCustomProbability = 100;

// A priority grade's coefficient from `table`, or a custom whole number (StrToInt).
double PriorityCoefficient(const QString &text, const CoefficientTable &table);
// A probability grade's value from `table`, or a custom "N%": the text without its last
// character read as a whole number, divided by 100.
double ProbabilityCoefficient(const QString &text, const CoefficientTable &table);
// The same with the program's own table (programCoefficients).
double PriorityCoefficient(const QString &text);
double ProbabilityCoefficient(const QString &text);

// One row as its controls show it: the title and the two drop-downs' texts (a new row shows the
// first word of each list).
struct RowTexts
{
    QString title;
    QString priority = PriorityGrades.first();
    QString probability = ProbabilityGrades.first();
    bool operator==(const RowTexts &) const = default;
};

// The texts of one list, top row first, as its drop-downs show them. The weighing reads only the
// priorities and probabilities; the titles travel with them for those who explain the weighing.
struct ListTexts
{
    QStringList priorities;
    QStringList probabilities;
    QStringList titles;
};

// The texts of the first `count` rows, as their controls show them now.
ListTexts listTextsOf(const ItemRow *rows, int count);
// The texts of `rows`, top row first.
ListTexts listTextsOf(const QList<RowTexts> &rows);

// One row's part in the weighing.
struct RowWeight
{
    double weight = 0;
    double probability = 0;
    double contribution = 0; // weight × probability; for the top minus, the top-minus term
};

struct Weighing
{
    double plusTotal = 0;
    double topMinusTerm = 0;
    double minusTotal = 0;
    double ratio = 0;
    int verdict = 0;
    QList<RowWeight> pluses; // top row first
    QList<RowWeight> minuses;
};

// The weighing itself, over row texts and `table`. Texts are converted one by one in the order
// the weighing needs them, so the first bad text met is the one reported. Throws
// ConversionError, DivisionByZeroError, InvalidFloatOperationError or FloatOverflowError.
// Both lists must hold at least one row.
Weighing weighDecision(const ListTexts &pluses, const ListTexts &minuses, double plusValue,
    double minusValue, double topRatio, const CoefficientTable &table);
// The same with the program's own table (programCoefficients), as CalculateDecision weighs.
Weighing weighDecision(const ListTexts &pluses, const ListTexts &minuses, double plusValue,
    double minusValue, double topRatio);

// The verdict in words: 1 "Принять", -1 "Не принимать", 0 "50/50".
QString verdictCaption(int verdict);

// Weighs the rows of PlusRows and MinusRows as they stand, with PlusValue, MinusValue and
// TopRatio as step 3 set them from its record (decisionInputOf) and the program's own table, and
// stores the result in Verdict. On any failure Verdict keeps its value and the error passes to
// the caller.
void CalculateDecision();
