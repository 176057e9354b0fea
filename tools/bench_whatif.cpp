// A what-if change in «Почему?», as the user makes it: one grade changed, the copy of the decision
// weighed with every variant and tipping point, the window filled anew and painted; against one
// bare weighing of the same decision in the same run. Times a small decision, 20 + 20 rows of
// 100-character titles and the largest decision (20 + 20 rows of titles as long as a title can
// be), and prints the medians.
//   ww_bench_whatif [runs]   (21 unless told)
// scripts/bench-whatif.sh runs it.
#include "bicalc.h"
#include "bivars.h"
#include "explain/explanation.h"
#include "explain/explanationcontent.h"
#include "explain/explanationwindow.h"
#include "keep/decisionfile.h"
#include "keep/userstate.h"
#include "platform/application.h"
#include "testsupport.h"
#include "platform/files.h"
#include "platform/settingsfile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// 20 + 20 rows whose titles are `length` characters of short words, the grades a mix of list words
// and typed values.
DecisionInput fullDecision(int length)
{
    DecisionRecord record;
    for (const bool plus : { true, false }) {
        QList<DecisionRow> &rows = plus ? record.pluses : record.minuses;
        for (int row = 1; row <= MaxRows; ++row) {
            QString title = QStringLiteral("%1 %2 ").arg(plus ? "Плюс" : "Минус").arg(row);
            while (title.size() < length)
                title += QStringLiteral("довод ");
            title.truncate(length);
            const QString priority = row % 4 == 0 ? QString::number(1 + row % 3)
                                                  : PriorityGrades.at(row % PriorityGrades.size());
            const QString probability = row % 5 == 0
                ? customProbabilityText(10 * (row % 9))
                : ProbabilityGrades.at((row + (plus ? 0 : 1)) % ProbabilityGrades.size());
            rows << DecisionRow { title, priority, probability };
        }
    }
    return decisionInputOf(record, programCoefficients());
}

DecisionInput smallDecision()
{
    DecisionRecord record;
    record.pluses = { { QStringLiteral("Отпуск"), QStringLiteral("существенный"),
                          QStringLiteral("высокая") },
        { QStringLiteral("Загар"), QStringLiteral("одинаковый"), QStringLiteral("50 на 50") } };
    record.minuses = { { QStringLiteral("Расходы"), QStringLiteral("одинаковый"),
        QStringLiteral("достоверно") } };
    return decisionInputOf(record, programCoefficients());
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void measure(const char *what, const DecisionInput &input, int runs)
{
    ExplanationWindow window;
    window.explain(input);
    window.repaint();
    QList<double> changes;
    QList<double> weighings;
    QList<double> explanations;
    const int bottom = int(input.pluses.probabilities.size()) - 1;
    for (int run = 0; run < runs; ++run) {
        // The bottom plus's probability back and forth, so that every run changes something.
        const QString value = run % 2 == 0 ? QStringLiteral("37") : QStringLiteral("64");
        QElapsedTimer timer;
        timer.start();
        window.changeWhatIfGrade(DecisionList::Pluses, bottom, Grade::Probability, value);
        window.repaint(); // painted now, not when the event loop comes round to it
        changes << timer.nsecsElapsed() / 1e6;

        timer.restart();
        const Weighing w = weighDecision(
            input.pluses, input.minuses, input.plusValue, input.minusValue, input.topRatio, input);
        weighings << timer.nsecsElapsed() / 1e6;
        if (w.pluses.isEmpty())
            std::abort(); // keeps the weighing from being optimized away

        // The part of the change that is no window: the explanation and its content.
        timer.restart();
        const ExplanationContent content
            = explanationContent(explainDecision(window.whatIfInput()));
        explanations << timer.nsecsElapsed() / 1e6;
        if (content.headline.isEmpty())
            std::abort();
    }
    std::printf("%s (medians of %d runs):\n"
                "  what-if change and re-render %9.2f ms\n"
                "    of which the explanation    %9.2f ms (every variant and tipping point weighed,"
                " the content made)\n"
                "  one bare weighing            %9.4f ms\n",
        what, runs, median(changes), median(explanations), median(weighings));
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    prepareScratchProgram(scratch);
    WwApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const int runs = args.isEmpty() ? 21 : std::max(1, args.first().toInt());
    measure("a small decision (2 + 1 rows)", smallDecision(), runs);
    measure("20 + 20 rows of 100-character titles", fullDecision(100), runs);
    measure("the largest (20 + 20 rows of 32,767-character titles)",
        fullDecision(int(MaxDecisionLineLength)), runs);
    return 0;
}
