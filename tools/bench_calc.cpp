// Runs CalculateDecision on full lists (20 pluses, 20 minuses, custom texts among the list words)
// a given number of times. scripts/bench-calc.sh counts its instructions with callgrind.
#include "bicalc.h"
#include "bivars.h"
#include "platform/application.h"
#include "wizardsupport.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A full list: every third row carries typed values, the others list words.
QList<RowTexts> fullList(bool plus)
{
    QList<RowTexts> rows;
    for (int i = 0; i < MaxRows; ++i) {
        if (i % 3 == 0)
            rows.append({ QString(), QStringLiteral("%1").arg(2 + i % 5),
                QStringLiteral("%1%").arg(plus ? 80 - i : 30 + i) });
        else
            rows.append({ QString(), PriorityGrades[i % PriorityGrades.size()],
                ProbabilityGrades[i % ProbabilityGrades.size()] });
    }
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setSettingsFilePath(QStringLiteral("/nonexistent/ww.ini")); // the standard table
    initializeDecisionData();
    WwApplication app(argc, argv);
    const int calls = argc > 1 ? std::atoi(argv[1]) : 1;
    QWidget owner;
    fillRows(PlusRows, PlusCount, fullList(true), &owner);
    fillRows(MinusRows, MinusCount, fullList(false), &owner);
    TopRatio = CompareScale[7];
    int sum = 0;
    for (int i = 0; i < calls; ++i) {
        CalculateDecision();
        sum += Verdict;
    }
    std::printf("%d calls, verdict %d\n", calls, Verdict);
    return sum == calls * Verdict ? 0 : 1;
}
