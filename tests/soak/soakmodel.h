// What the soak expects of the program, kept apart from the program's own code: the decision as
// the user has entered it so far, and the rules that say what a row check, a comparison and the
// coefficient dialog make of what was typed.
#pragma once

#include "bicalc.h"
#include "bivars.h"
#include "platform/convert.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace soak {

// The words of a row drop-down's list, as the data has them.
inline const QStringList &gradeWords(bool priority)
{
    return priority ? PriorityGrades : ProbabilityGrades;
}

// What the user reads, in the language now in use.
inline QString exampleDescription()
{
    return QCoreApplication::translate("TForm1", "Пример: взять ссуду в банке");
}
inline QString emptyListWarning()
{
    return QCoreApplication::translate(
        "TfrmReduct", "Внимание! В списках \"плюсов\" и \"минусов\" должны присутствовать значения.");
}

// The refusal of a number below 1, by step 3 ("TfrmReduct") or the coefficient dialog
// ("TfrmSetting").
inline QString numberRefusal(const char *window)
{
    return QCoreApplication::translate(window, "Введенное значение должно быть больше 1");
}

// A row drop-down: the text it shows (a list word in the language now in use, or what was typed)
// and the list entry it has selected.
struct Box
{
    QString text;
    int index = 0;
};

struct Row
{
    QString title;
    Box priority;
    Box probability;
};

enum class Window { Main, Plus, Minus, Step3, Result };

// The coefficient table in the order the coefficient dialog fills its edits and takes them back:
// iKW2..iKW5, iChgVal11, iChgVal7..iChgVal10, iKP1..iKP3 (soakrun.h binds them to the edits).
constexpr int Coefficients = CoefficientCount;
using Table = std::array<double, Coefficients>;

struct Model
{
    QList<Row> lists[2]; // the pluses, the minuses
    bool listWindow[2] = {}; // PlusForm, MinusForm exist
    QString titleToAdd[2]; // Edit1 of each list window
    int activeList = 0;
    int currentRow = 0;
    int verdict = 0;
    Window visible = Window::Main;
    QString description; // the example, in the language the program started in
    int compareItem = 5;
    QString tops[2]; // step 3's Edit1 and Edit2, as of its last showing
    QString numbers[2]; // step 3's Edit3 and Edit4
    QString warning = QStringLiteral("   ");
    double plusValue = 0;
    double minusValue = 0;
    double topRatio = 0;
    bool resultMemoAsShown = false; // the result memo still holds the copied description
    Table table {};
    std::array<QString, Coefficients> settingTexts; // the dialog's edits
    QString file; // the decision's file, absolute; empty for a decision without one
    // The titles of the top plus and the top minus that step 3's comparison was chosen for (none
    // for an empty list): the comparison stays while they do, whatever their grades.
    std::array<std::optional<QString>, 2> comparedTops;
    bool resetNotice = false; // step 3 says its comparison went back to the middle item

    // The interface's language: the one in use, the choice the program keeps, and what the
    // settings file holds of it ("" before the first save) and of the coefficient table. They
    // last from one start of the program to the next; `system` is the seed's system, whose
    // locale "as the system" follows.
    Language language = Language::Russian;
    LanguageChoice kept = LanguageChoice::System;
    QString keptText;
    bool tableInFile = false;
    QLocale system { QLocale::Russian, QLocale::Russia };

    // A fresh decision after "Вернуться к началу?" Yes: ActiveList, the description, step 3's
    // texts and the table stay.
    void restart()
    {
        for (int l = 0; l < 2; ++l) {
            lists[l].clear();
            listWindow[l] = false;
            titleToAdd[l].clear();
        }
        currentRow = 0;
        verdict = 0;
        plusValue = minusValue = topRatio = 0;
        visible = Window::Main;
        file.clear();
        compareItem = 5;
        comparedTops = {};
        resetNotice = false;
    }

    std::array<std::optional<QString>, 2> topTitles() const
    {
        std::array<std::optional<QString>, 2> tops;
        for (int l = 0; l < 2; ++l) {
            if (!lists[l].isEmpty())
                tops[l] = lists[l].first().title;
        }
        return tops;
    }

    // The comparison the decision holds: step 3's, which its next showing keeps only for the
    // same top items.
    int decisionComparison() const
    {
        return visible == Window::Step3 || topTitles() == comparedTops ? compareItem : 5;
    }

    // CompareScale as the table gives it.
    double compareScale(int item) const
    {
        static constexpr int upper[] = { 5, 6, 7, 8, 4 }; // iChgVal7..iChgVal11 in the table
        if (item == 5)
            return 1.0;
        if (item > 5)
            return table[upper[item - 6]];
        return 1.0 / compareScale(10 - item);
    }

    // The rows as the weighing and the files see them: grades as stored words.
    ListTexts texts(int list) const
    {
        ListTexts t;
        for (const Row &row : lists[list]) {
            t.priorities << storedGrade(row.priority.text);
            t.probabilities << storedGrade(row.probability.text);
        }
        return t;
    }

    // The program now speaks another language; `before` are the lists' words as the drop-downs
    // showed them until now (priority, probability). A list word shown becomes the same word in
    // the new language, anything else stays as typed; a text that is now a list word is the one
    // selected. The warning of step 3 is said again, and its tops read the rows anew.
    void languageChanged(const QStringList (&before)[2], const QString &warningBefore)
    {
        for (QList<Row> &rows : lists) {
            for (Row &row : rows) {
                for (bool priority : { true, false }) {
                    Box &b = priority ? row.priority : row.probability;
                    const QStringList &was = before[priority ? 0 : 1];
                    if (const qsizetype i = was.indexOf(b.text); i >= 0)
                        b.text = shownGrade(gradeWords(priority).at(i));
                    if (const qsizetype i = shownGrades(gradeWords(priority)).indexOf(b.text); i >= 0)
                        b.index = int(i);
                }
            }
        }
        if (warning == warningBefore)
            warning = emptyListWarning();
        tops[0] = top(0);
        tops[1] = top(1);
    }

    QString top(int list) const
    {
        if (lists[list].isEmpty())
            return {};
        const Row &row = lists[list].first();
        return row.title + QStringLiteral(" [") + row.probability.text + QLatin1Char(']');
    }
};

// What the check on leaving a row drop-down makes of a stored text: a list word passes; a priority must
// be a whole number 1..100 and stays as typed; a probability must be a whole number 0..100, with
// or without one "%", and is rewritten as digits and "%". A refused text gives way to the first
// list word.
struct CheckOutcome
{
    bool refused = false;
    QString text;
};

inline CheckOutcome rowCheck(bool priority, const QString &text)
{
    const QStringList &words = priority ? PriorityGrades : ProbabilityGrades;
    if (words.contains(text))
        return { false, text };
    int value = 0;
    if (priority) {
        if (tryStrToInt(text, value) && value >= 1 && value <= 100)
            return { false, text };
        return { true, words.first() };
    }
    const QString number = text.endsWith(QLatin1Char('%')) ? text.chopped(1) : text;
    if (!tryStrToInt(number, value) || value < 0 || value > 100)
        return { true, words.first() };
    return { false, IntToStr(value) + QLatin1Char('%') };
}

// The same check of a shown text, in the language now in use: a list word shown (or the stored
// word itself) passes and stays as shown; a refused text gives way to the first list word as
// shown.
inline CheckOutcome shownRowCheck(bool priority, const QString &shown)
{
    const QStringList &words = gradeWords(priority);
    const CheckOutcome stored = rowCheck(priority, storedGrade(shown));
    if (stored.refused)
        return { true, shownGrade(words.first()) };
    if (words.contains(stored.text))
        return { false, shown };
    return stored;
}

// The entry of a row drop-down's list that shows `text` (-1: none).
inline int shownIndex(bool priority, const QString &text)
{
    return int(shownGrades(gradeWords(priority)).indexOf(text));
}

// A coefficient the dialog's validated edits accept: a number of 1 or more.
inline bool acceptedCoefficient(const QString &text)
{
    double value = 0;
    return tryStrToFloat(text, value) && value >= 1;
}

} // namespace soak
