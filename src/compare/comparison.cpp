/*
 * Turns a list of files and in-hand records into ranked, weighed options plus a list of problems.
 * Each option is named, read if it has no record, weighed, and then sorted by ratio. Failures to
 * read or weigh travel as problem texts in the results, so one bad option does not stop the
 * others.
 */
#include "comparison.h"

#include "keep/decisionstore.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

QString firstLine(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

// The strict comparison keeps the topmost row on a tie: contributions 1.5, 2, 2 give 1. An empty
// list also gives 0, which is no valid row, so weighOption rejects empty lists before calling
// this.
int heaviestOf(const QList<RowWeight> &rows)
{
    int heaviest = 0;
    for (int row = 1; row < rows.size(); ++row) {
        if (rows[row].contribution > rows[heaviest].contribution)
            heaviest = row;
    }
    return heaviest;
}

} // namespace

QString optionName(const ComparedOption &option)
{
    if (option.path.isEmpty())
        return option.name;
    const QFileInfo file(option.path);
    const QString suffix = QLatin1Char('.') + QString::fromLatin1(DecisionFileSuffix);
    QString name = file.fileName();
    // The suffix is matched in any letter case, and a file named by the suffix alone keeps its
    // full name rather than ending up with an empty one.
    if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size())
        name.chop(suffix.size());
    return name;
}

DecisionFileResult readDecisionFileAt(const QString &path)
{
    QByteArray content;
    const QString problem = decisionFileReadProblem(path, content);
    if (!problem.isEmpty())
        return { std::nullopt, problem };
    return readDecisionFile(content);
}

OptionWeighing weighOption(const DecisionRecord &record, const CoefficientTable &table)
{
    // The weighing needs a row in each list: a file may hold either list empty.
    if (record.pluses.isEmpty() && record.minuses.isEmpty())
        return { std::nullopt,
            QCoreApplication::translate("Comparison", "нет ни одного «плюса» и ни одного «минуса»") };
    if (record.pluses.isEmpty())
        return { std::nullopt, QCoreApplication::translate("Comparison", "нет ни одного «плюса»") };
    if (record.minuses.isEmpty())
        return { std::nullopt, QCoreApplication::translate("Comparison", "нет ни одного «минуса»") };
    WeighedOption option;
    option.record = record;
    option.descriptionLine = firstLine(record.description);
    // An AppError from building the input or from the explanation becomes this option's problem;
    // other exceptions pass through to the caller.
    try {
        option.explanation = explainDecision(decisionInputOf(record, table));
    } catch (const AppError &error) {
        return { std::nullopt, error.message() };
    }
    option.heaviestPlus = heaviestOf(option.explanation.weighing.pluses);
    option.heaviestMinus = heaviestOf(option.explanation.weighing.minuses);
    return { std::move(option), {} };
}

// A record in hand takes precedence over the path, so no file is read for it. The name is worked
// out first because problems carry it too.
Comparison compareDecisions(const QList<ComparedOption> &options, const CoefficientTable &table)
{
    Comparison comparison;
    for (const ComparedOption &given : options) {
        const QString name = optionName(given);
        DecisionFileResult read;
        if (given.record)
            read.record = given.record;
        else
            read = readDecisionFileAt(given.path);
        if (!read.record) {
            comparison.problems << OptionProblem { name, given.path, read.problem };
            continue;
        }
        OptionWeighing weighed = weighOption(*read.record, table);
        if (!weighed.option) {
            comparison.problems << OptionProblem { name, given.path, weighed.problem };
            continue;
        }
        // weighOption knows only the record, so the name and path are filled in here.
        weighed.option->name = name;
        weighed.option->path = given.path;
        comparison.options << std::move(*weighed.option);
    }
    // Stable, so equal ratios keep the given order: 0.8, 2, 2 becomes second, third, first.
    std::stable_sort(comparison.options.begin(), comparison.options.end(),
        [](const WeighedOption &a, const WeighedOption &b) { return a.ratio() > b.ratio(); });
    return comparison;
}
