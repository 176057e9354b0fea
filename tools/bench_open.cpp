// Opening a decision file, as the user sees it: the file read and checked, the decision entered
// into the windows, then the main window, both list windows and the result window painted (the
// description laid out once in the main window and again in the result window). Times the largest
// decision the program accepts against a small ordinary one, both in this run.
//   ww_bench_open [runs]            the worst accepted file against the small one (median of runs)
//   ww_bench_open --line N [runs]   a description of one unbroken line of N characters instead
// scripts/bench-open.sh runs it.
#include "bivars.h"
#include "keep/decisionfile.h"
#include "keep/decisionstore.h"
#include "keep/userstate.h"
#include "platform/application.h"
#include "testsupport.h"
#include "platform/files.h"
#include "wizardsupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

DecisionRecord smallDecision()
{
    DecisionRecord r;
    r.description = QStringLiteral("Купить дачу за городом");
    r.pluses = { { QStringLiteral("Свежий воздух"), QStringLiteral("существенный"),
        QStringLiteral("высокая") } };
    r.minuses = { { QStringLiteral("Дорога"), QStringLiteral("одинаковый"),
        QStringLiteral("достоверно") } };
    return r;
}

// One line that cannot be broken at a word: the layout's worst case.
QString unbrokenLine(qsizetype length) { return QString(length, QChar(0x0436)); }

// Every list full, every text as long as a window holds it, the description as long as a file may
// hold it.
DecisionRecord largestDecision()
{
    DecisionRecord r;
    r.description = unbrokenLine(MaxDescriptionLength);
    const QString title = unbrokenLine(MaxDecisionLineLength);
    // A priority is kept as typed: blanks before the number are part of it.
    const QString priority = QString(MaxDecisionLineLength - 1, QLatin1Char(' ')) + u'7';
    for (int i = 0; i < MaxRows; ++i) {
        r.pluses.append({ title, priority, QStringLiteral("100%") });
        r.minuses.append({ title, priority, QStringLiteral("100%") });
    }
    r.plusNumber = unbrokenLine(MaxDecisionLineLength);
    r.minusNumber = unbrokenLine(MaxDecisionLineLength);
    return r;
}

void paint(QWidget *window)
{
    window->show();
    window->grab(); // lays out and paints the whole window now
}

// Seconds from the open to the last window painted. With no file the record is entered straight
// into the windows, as an open would after its checks: so a description longer than a file may
// hold can be measured too.
double openSeconds(const QString &path, const DecisionRecord &record)
{
    windBack();
    MessageLog messages; // a message box would wait for an answer
    QElapsedTimer clock;
    clock.start();
    if (path.isEmpty())
        loadDecisionRecord(record);
    else if (!openDecisionFile(path))
        qFatal("the program refused %s: %s", qPrintable(path), qPrintable(messages.texts().join(' ')));
    paint(Form1);
    paint(plusListWindow());
    paint(minusListWindow());
    paint(frmResult); // copies the description from the main window
    return double(clock.nsecsElapsed()) / 1e9;
}

double medianSeconds(const QString &path, const DecisionRecord &record, int runs)
{
    QList<double> times;
    openSeconds(path, record); // warm-up: fonts, caches
    for (int i = 0; i < runs; ++i)
        times.append(openSeconds(path, record));
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    prepareScratchProgram(scratch);
    WwApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    qsizetype line = -1;
    if (args.size() >= 2 && args.first() == QLatin1String("--line")) {
        line = args.at(1).toLongLong();
        args = args.mid(2);
    }
    const int runs = args.isEmpty() ? 5 : std::max(1, args.first().toInt());
    createWindows(FormBuild::Now);

    DecisionRecord big = largestDecision();
    QString what = QStringLiteral("the largest accepted decision (%1 rows per list, every text "
                                  "at its longest, a description of %2 characters on one line)")
                       .arg(MaxRows)
                       .arg(MaxDescriptionLength);
    if (line >= 0) {
        big = smallDecision();
        big.description = unbrokenLine(line);
        what = QStringLiteral("a description of one unbroken line of %1 characters").arg(line);
    }
    // A description over the limit is no file the program opens: it is entered directly.
    const QString bigPath = line > MaxDescriptionLength
        ? QString()
        : savedDecision(scratch, QStringLiteral("big.wwd"), big);
    const QString smallPath = savedDecision(scratch, QStringLiteral("small.wwd"), smallDecision());
    const double baseline = medianSeconds(smallPath, smallDecision(), runs);
    const double measured = medianSeconds(bigPath, big, runs);
    const QString size = bigPath.isEmpty()
        ? QStringLiteral("entered without a file")
        : QStringLiteral("%1 bytes").arg(QFileInfo(bigPath).size());

    QTextStream out(stdout);
    out << "Opening a decision file and painting its windows, median of " << runs
        << " runs (offscreen):\n"
        << "  a small ordinary decision: " << QString::number(baseline, 'f', 4) << " s\n"
        << "  " << what << ", " << size << ": "
        << QString::number(measured, 'f', 4) << " s\n"
        << "  ratio: " << QString::number(measured / baseline, 'f', 1) << '\n';
    windBack();
    return 0;
}
