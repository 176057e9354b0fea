// The explanation of a verdict as content: every sentence, heading and table cell that the
// explanation window, its copy on the clipboard and the report show, built once from an
// Explanation, in the order they show them. The renderings only lay it out: a change of wording is
// made here and nowhere else.
#pragma once

#include "explanation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One bar of the contributions' chart: a row's number and title, and its contribution.
struct ChartBar
{
    QString label; // "+1 Надёжность", "−2 Расходы"
    QString title; // the row's title alone, whole (the label may be shortened where it is drawn)
    double value = 0;
    bool plus = true;
    QString figure; // the value as the tables show it
};

struct ContentColumn
{
    QString title; // "Вес"
    QString meaning; // what the column holds, in plain words: the header's tooltip
    bool figure = false; // right-aligned, and never broken over lines
};

struct ContentTable
{
    QString heading; // above the table, and its accessible name
    QList<ContentColumn> columns;
    QList<QStringList> rows; // cells as text, one list per row
    int stretched = 0; // the column that takes the width the others leave (the titles)
    int marked = -1; // a row shown in bold (the comparison chosen on step 3); -1 for none
    // The verdict each row stands for, where a row is one (the comparisons' table), to colour
    // its last cell; empty otherwise.
    QList<VariantVerdict> verdicts;
};

// One single grade change that gives another verdict, and, when it goes against intuition (a
// weaker plus giving a better result, a weaker minus a worse one), the one-line reason.
struct ContentChange
{
    QString text; // "Плюс 1 «Надёжность»: приоритет «незначительный» → «одинаковый» — «Принять»"
    QString reason; // empty when the change goes the way one expects
    VariantVerdict verdict;
};

struct ContentChangeGroup
{
    QString heading; // "Плюсы", "Минусы"
    QList<ContentChange> changes;
};

struct ExplanationContent
{
    QString title; // "Почему такой результат"
    // "Результат «Принять». «Плюсы» весомее «минусов» в 1,38 раза." What is shown and spoken
    // first.
    QString headline;
    int verdict = 0; // the headline's colour
    // In «Почему?»'s what-if, what the changed grades give against the decision as entered:
    // "Что если: результат «Принять» (в решении — «Не принимать»)"; empty for the decision itself.
    QString whatIf;
    QString totals; // "Сумма вкладов: «плюсы» — 10,5; «минусы» — 7,97."
    QString closeCall; // the warning when the totals are close; empty when they are not

    QString howHeading; // "Как считается"
    QStringList how; // a few plain sentences, one paragraph

    ContentTable pluses; // each row's part: number, title, grades, weight, contribution, share
    ContentTable minuses;

    QString chartHeading;
    QList<ChartBar> chart;

    QString comparisonHeading;
    QString comparisonSummary; // "При сравнениях от «…» до «…» — «Принять», при остальных — …"
    QString numbers; // what step 3's numbers did; empty when none were used
    ContentTable comparisons; // each step-3 item and the verdict it gives, the chosen one marked

    QString changesHeading; // "Результат изменится, если заменить одну оценку:"
    QList<ContentChangeGroup> changes; // every such change, grouped by list; none: noChanges
    QString noChanges; // said when no single change flips the verdict; empty otherwise

    QString tippingHeading; // "При каких значениях результат другой"
    // For each grade that counts, every run of its whole values that gives another verdict (or
    // cannot be weighed), a sentence each, grouped by list, with the reason where the direction
    // goes against intuition.
    QList<ContentChangeGroup> tipping;
    // Step 3's numbers: the ratio of the two at which the verdict changes, a sentence for each
    // verdict it gives other than the decision's (led by how to read them when no numbers were
    // typed); empty when no ratio changes it.
    QStringList tippingNumbers;
    QString tippingSteady; // the rows no value of which changes the verdict; empty when none

    // The decision could not be weighed: the reason, and nothing else is filled.
    QString failure;
};

// A ratio above 1 as the headline says it, with as many digits as it takes not to read as 1
// ("1,38", "2", "1\u00a0230", "1,0001"), and the count that picks the plural form of "в %n раз"
// for it: none for a fraction, which reads "в 1,38 раза".
QString ratioFigure(double ratio);
std::optional<int> pluralCount(const QString &figure);

// The content of `explanation`; an explanation of lists that were not both weighed gives a
// content with the title and the headline only.
ExplanationContent explanationContent(const Explanation &explanation);
// The content that says why the decision cannot be weighed.
ExplanationContent failedExplanationContent(const QString &reason);
// The same for a what-if that cannot be weighed: with the rows' tables of `input`, their grades as
// entered and "—" for every figure, so that its grades can be changed back in place.
ExplanationContent failedExplanationContent(const QString &reason, const DecisionInput &input);
// The what-if's headline: the verdict of the changed copy of the decision (none when it cannot
// be weighed) against the decision's own.
QString whatIfHeadline(const VariantVerdict &whatIf, const VariantVerdict &entered);

// The whole content as plain text, as «Копировать» puts it on the clipboard: the description of
// the decision first (when there is one), then every part in order, tables as tab-separated
// lines.
QString explanationPlainText(const ExplanationContent &content, const QString &description);
