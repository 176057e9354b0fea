// What the soak expects of the program, kept apart from the program's own code: the decision as
// the user has entered it so far, and the rules that say what a row check, a comparison and the
// coefficient dialog make of what was typed.
#pragma once

#include "bicalc.h"
#include "bivars.h"
#include "platform/convert.h"
#include "texts.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace soak {

// A row drop-down: the text it shows and the list entry it has selected.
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
constexpr int Coefficients = int(std::tuple_size_v<decltype(CoefficientTable)>);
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
    QString description = ExampleDescription;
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
    // The comparison step 3 will show at its next showing, when already chosen: an opened file's,
    // or the middle item after a restart; none while step 3's drop-down stands as it was left.
    std::optional<int> nextCompare;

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
        nextCompare = 5;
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

    ListTexts texts(int list) const
    {
        ListTexts t;
        for (const Row &row : lists[list]) {
            t.priorities << row.priority.text;
            t.probabilities << row.probability.text;
        }
        return t;
    }

    QString top(int list) const
    {
        if (lists[list].isEmpty())
            return {};
        const Row &row = lists[list].first();
        return row.title + QStringLiteral(" [") + row.probability.text + QLatin1Char(']');
    }
};

// What the check on leaving a row drop-down makes of a text: a list word passes; a priority must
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

// A coefficient the dialog's validated edits accept: a number of 1 or more.
inline bool acceptedCoefficient(const QString &text)
{
    double value = 0;
    return tryStrToFloat(text, value) && value >= 1;
}

} // namespace soak
