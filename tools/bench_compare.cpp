// Comparing decisions, as the user sees it: nine decision files read, checked and weighed (each
// with its explanation's single changes), and the window «Сравнение решений» filled and painted.
// Timed against one decision's weighing in the same run: the explanation of one 20 + 20 decision
// read from its file, as «Почему?» of one option makes it.
//   ww_bench_compare [runs]   the median of runs (5 unless told)
// scripts/bench-compare.sh runs it; it fails when nine ordinary decisions take half a second.
#include "bivars.h"
#include "compare/comparison.h"
#include "compare/comparisonwindow.h"
#include "keep/decisionfile.h"
#include "keep/userstate.h"
#include "platform/application.h"
#include "testsupport.h"
#include "platform/files.h"
#include "wizardsupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Full lists of 40-character titles with grades of every kind, from `seed`.
DecisionRecord ordinaryDecision(quint32 seed)
{
    QRandomGenerator random(seed);
    DecisionRecord r;
    r.description = QStringLiteral("Вариант %1: переезд, работа, жильё").arg(seed);
    for (QList<DecisionRow> *list : { &r.pluses, &r.minuses }) {
        for (int i = 0; i < MaxRows; ++i) {
            list->append({ QStringLiteral("Пункт %1 ").arg(i + 1).leftJustified(40, u'ж'),
                PriorityGrades[random.bounded(int(PriorityGrades.size()))],
                ProbabilityGrades[random.bounded(int(ProbabilityGrades.size()))] });
        }
    }
    r.comparison = ComparisonItems[random.bounded(int(ComparisonItems.size()))];
    return r;
}

// Every list full and every text as long as a file may hold it.
DecisionRecord largestDecision(quint32 seed)
{
    DecisionRecord r = ordinaryDecision(seed);
    r.description = QString(MaxDescriptionLength, QChar(0x0436));
    for (QList<DecisionRow> *list : { &r.pluses, &r.minuses }) {
        for (DecisionRow &row : *list)
            row.title = QString(MaxDecisionLineLength, QChar(0x0436));
    }
    return r;
}

double medianSeconds(const std::function<void()> &work, int runs)
{
    QList<double> times;
    work(); // warm-up: fonts, caches
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.append(double(clock.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// The files read and weighed, the window filled, laid out and painted.
void compareInWindow(const QStringList &paths)
{
    compareDecisionFiles(Form1, paths);
    ComparisonWindow *window = existingComparisonWindow();
    if (!window || window->comparison().options.size() != paths.size())
        qFatal("the comparison did not weigh every file");
    window->grab();
    window->hide();
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    prepareScratchProgram(scratch);
    WwApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const int runs = args.isEmpty() ? 5 : std::max(1, args.first().toInt());
    createWindows(FormBuild::Now);

    QStringList ordinary, largest;
    for (int i = 0; i < MaxComparedOptions; ++i) {
        ordinary << savedDecision(scratch, QStringLiteral("ordinary-%1.wwd").arg(i), ordinaryDecision(i + 1));
        largest << savedDecision(scratch, QStringLiteral("largest-%1.wwd").arg(i), largestDecision(i + 1));
    }
    const CoefficientTable table = programCoefficients();
    const double one = medianSeconds(
        [&] {
            const DecisionFileResult read = readDecisionFileAt(ordinary.first());
            if (!read.record)
                qFatal("%s", qPrintable(read.problem));
            explainDecision(decisionInputOf(*read.record, table));
        },
        runs);
    const double nine = medianSeconds(
        [&] {
            QList<ComparedOption> options;
            for (const QString &path : ordinary)
                options << ComparedOption { path, std::nullopt, {} };
            compareDecisions(options, table);
        },
        runs);
    const double window = medianSeconds([&] { compareInWindow(ordinary); }, runs);
    const double largestWindow = medianSeconds([&] { compareInWindow(largest); }, runs);

    QTextStream out(stdout);
    out << "Comparing " << MaxComparedOptions << " decisions of " << MaxRows << " + " << MaxRows
        << " rows, median of " << runs << " runs (offscreen):\n"
        << "  one decision read and explained:     " << QString::number(one, 'f', 4) << " s\n"
        << "  nine read, weighed and ranked:        " << QString::number(nine, 'f', 4)
        << " s (ratio " << QString::number(nine / one, 'f', 1) << ")\n"
        << "  nine in the window, painted:          " << QString::number(window, 'f', 4)
        << " s (ratio " << QString::number(window / one, 'f', 1) << ")\n"
        << "  nine of the largest, in the window:   " << QString::number(largestWindow, 'f', 4)
        << " s (ratio " << QString::number(largestWindow / one, 'f', 1) << ")\n";
    const QString left = closeProgram(programWindows());
    if (window >= 0.5) {
        out << "  too slow: nine ordinary decisions must open well under half a second\n";
        return 1;
    }
    return left.isEmpty() ? 0 : 1;
}
