// Runs CalculateDecision on full lists (20 pluses, 20 minuses, custom texts among the list words)
// a given number of times. scripts/bench-calc.sh counts its instructions with callgrind.
#include "bicalc.h"
#include "bivars.h"
#include "platform/application.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void fill(ItemRow *rows, int &count, QWidget *owner, bool plus)
{
    for (int i = 0; i < MaxRows; ++i) {
        auto *title = new QLineEdit(owner);
        auto *priority = new QComboBox(owner);
        auto *probability = new QComboBox(owner);
        priority->setEditable(true);
        priority->addItems(PriorityGrades);
        probability->setEditable(true);
        probability->addItems(ProbabilityGrades);
        // Every third row carries typed values, the others list words.
        if (i % 3 == 0) {
            priority->setEditText(QStringLiteral("%1").arg(2 + i % 5));
            probability->setEditText(QStringLiteral("%1%").arg(plus ? 80 - i : 30 + i));
        } else {
            priority->setCurrentIndex(i % PriorityGrades.size());
            probability->setCurrentIndex(i % ProbabilityGrades.size());
        }
        rows[i] = { title, priority, probability };
    }
    count = MaxRows;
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
    fill(PlusRows, PlusCount, &owner, true);
    fill(MinusRows, MinusCount, &owner, false);
    TopRatio = CompareScale[7];
    int sum = 0;
    for (int i = 0; i < calls; ++i) {
        CalculateDecision();
        sum += Verdict;
    }
    std::printf("%d calls, verdict %d\n", calls, Verdict);
    return sum == calls * Verdict ? 0 : 1;
}
