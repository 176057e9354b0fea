// Several decisions compared side by side: each option is a decision of its own (its pluses and
// minuses against the same alternative, usually leaving things as they are), weighed without
// windows with the coefficient table given, and ranked strongest first. Plain data and plain
// functions: the comparison window, its copy and its report read from here.
#pragma once

#include "explain/explanation.h"
#include "keep/decisionfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The most options compared at once (`ww --compare` takes 2 to this many files).
constexpr int MaxComparedOptions = 9;

// One option as given: a decision file, or a record in hand (the decision on screen).
struct ComparedOption
{
    QString path; // the file; empty for a record in hand
    std::optional<DecisionRecord> record; // set for a record in hand
    QString name; // shown for a record in hand; a file's name is its own
};

// The option's name: the file's name without its ".wwd", or the name given with a record.
QString optionName(const ComparedOption &option);

// An option weighed.
struct WeighedOption
{
    QString name;
    QString path; // empty for a record in hand
    QString descriptionLine; // the first non-empty line of the description, trimmed
    DecisionRecord record;
    Explanation explanation; // weighed with the comparison's table
    int heaviestPlus = 0; // the rows with the largest contribution, from 0 (the top one on a tie)
    int heaviestMinus = 0;

    int verdict() const { return explanation.weighing.verdict; }
    double ratio() const { return explanation.weighing.ratio; }
    // How many single grade changes give another verdict (the explanation's single changes).
    int fragility() const { return int(explanation.flips.size()); }
};

// An option that could not be read or weighed, and why, in the decision file's own words.
struct OptionProblem
{
    QString name;
    QString path;
    QString problem;
};

struct Comparison
{
    QList<WeighedOption> options; // strongest first: the largest ratio of pluses to minuses
    QList<OptionProblem> problems; // in the order given
};

// Reads and checks the decision file at `path` whole, as opening it does: the record, or the
// problem ("файл не найден", "нет ключа «pluses»"...).
DecisionFileResult readDecisionFileAt(const QString &path);

// Weighs one record: the option, or the problem that keeps it from being weighed (a list with no
// rows, a grade the weighing cannot read, a division by zero).
struct OptionWeighing
{
    std::optional<WeighedOption> option;
    QString problem;
};
OptionWeighing weighOption(const DecisionRecord &record, const CoefficientTable &table);

// Reads and weighs every option with `table`, ranking those weighed strongest first (options that
// weigh the same keep the order given); the others are problems.
Comparison compareDecisions(const QList<ComparedOption> &options, const CoefficientTable &table);
