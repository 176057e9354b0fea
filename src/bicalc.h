// The grade vocabulary and the weighing of the pluses against the minuses.
#pragma once

#include <QString>
#include <QStringList>

// The list words of a row's drop-downs, in the order they are listed everywhere.
extern const QStringList PriorityGrades; // "одинаковый" ... "значительный"
extern const QStringList ProbabilityGrades; // "достоверно", "высокая", "50 на 50"

// A priority grade's coefficient from the table, or a custom whole number (StrToInt).
double PriorityCoefficient(const QString &text);
// A probability grade's value from the table, or a custom "N%": the text without its last
// character read as a whole number, divided by 100.
double ProbabilityCoefficient(const QString &text);

// The texts of one list, top row first, as its drop-downs show them.
struct ListTexts
{
    QStringList priorities;
    QStringList probabilities;
};

struct Weighing
{
    double plusTotal = 0;
    double topMinusTerm = 0;
    double minusTotal = 0;
    double ratio = 0;
    int verdict = 0;
};

// The weighing itself, over row texts and the coefficient table. Texts are converted one by one
// in the order the weighing needs them, so the first bad text met is the one reported. Throws
// ConversionError, DivisionByZeroError, InvalidFloatOperationError or FloatOverflowError.
// Both lists must hold at least one row.
Weighing weighDecision(const ListTexts &pluses, const ListTexts &minuses, double plusValue,
                       double minusValue, double topRatio);

// Weighs the rows of PlusRows and MinusRows as they stand and stores the result in Verdict.
// On any failure Verdict keeps its value and the error passes to the caller.
void CalculateDecision();
