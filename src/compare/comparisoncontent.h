// The comparison of several decisions as content: every sentence, table cell and chart bar that
// the comparison window, its copy on the clipboard and its report show, built once from a
// Comparison in the interface's language. The renderings only lay it out.
#pragma once

#include "comparison.h"
#include "explain/explanationcontent.h"

#include <QList>
#include <QString>
#include <QStringList>

// One option's bar on the balance scale: the 50/50 line at 0, the pluses' side to the right.
struct BalanceBar
{
    QString label; // the option's name
    QString figure; // its balance, as the table says it
    double value = 0; // log10 of the ratio of pluses to minuses, within ±MaxBalanceDecades
    int verdict = 0;
};
// A bar stops at a thousand times either way; the figure still says the whole ratio.
constexpr double MaxBalanceDecades = 3;

// The columns of the comparison's table, in order.
enum ComparisonColumn {
    OptionColumn,
    DescriptionColumn,
    VerdictColumn,
    BalanceColumn,
    PlusTotalColumn,
    MinusTotalColumn,
    HeaviestPlusColumn,
    HeaviestMinusColumn,
    FragilityColumn,
    ComparisonColumnCount
};

struct ComparisonContent
{
    QString title; // "Сравнение решений"
    // "Сильнее всего «плюсы» перевешивают у «Берлин»: в 2,02 раза; затем …": what is shown and
    // spoken first.
    QString summary;
    QString assumption; // what the comparison takes for granted
    ContentTable table; // one row per option weighed, strongest first; verdicts colour column 2
    QStringList problems; // one line per option that could not be read or weighed
    QString chartHeading;
    QString chartMiddle; // the 50/50 line's label
    QList<BalanceBar> chart; // in the table's order
};

// The balance in words: "«плюсы» весомее в 2,02 раза", "«минусы» весомее в 1,45 раза",
// "«плюсы» и «минусы» весят одинаково".
QString balanceText(const Weighing &weighing);

ComparisonContent comparisonContent(const Comparison &comparison);

// The whole content as plain text, as «Копировать» puts it on the clipboard: the title, the
// summary, the assumption, the table as tab-separated lines, then the problems.
QString comparisonPlainText(const ComparisonContent &content);
