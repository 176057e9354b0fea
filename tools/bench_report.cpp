// Makes one report of a given decision as a PDF or an HTML page in memory and prints the time it
// took and the size of the result. scripts/bench-report.sh runs it on the largest decisions the
// program takes and on a small one, each in a process of its own so that its peak memory is its
// own.
// Usage: ww_bench_report small|titles|words|description|lines pdf|html [file to keep it in]
// ("lines": a description of 150 lines of different lengths, to look at)
#include "bicalc.h"
#include "bivars.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/files.h"
#include "report/decisionreport.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

namespace {

constexpr int MaxTitle = 32767; // the longest title a decision holds

// A title of `length` characters: words of a few letters, or one long run of letters.
QString title(int row, int length, bool words)
{
    QString text = QStringLiteral("Пункт %1 ").arg(row);
    const QString piece = words ? QStringLiteral("довод ") : QStringLiteral("ж");
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

ListTexts fullList(bool plus, int length, bool words)
{
    ListTexts texts;
    for (int row = 1; row <= MaxRows; ++row) {
        texts.titles << title(row, length, words);
        texts.priorities << PriorityGrades.at(row % PriorityGrades.size());
        texts.probabilities << ProbabilityGrades.at((row + (plus ? 0 : 1)) % 3);
    }
    return texts;
}

ReportInput benchInput(const char *kind)
{
    DecisionInput decision;
    std::copy(std::begin(CompareScale), std::end(CompareScale), decision.scale.begin());
    decision.chosenItem = SameWeightItem;
    decision.topRatio = decision.scale[SameWeightItem];
    ReportInput input;
    input.date = QDate(2024, 7, 1);
    input.description = QStringLiteral("Поехать летом в отпуск на море\nили остаться дома.");
    const bool titles = std::strcmp(kind, "titles") == 0;
    const bool words = std::strcmp(kind, "words") == 0;
    if (titles || words) {
        // 20 + 20 rows, every title as long as a title can be.
        decision.pluses = fullList(true, MaxTitle, words);
        decision.minuses = fullList(false, MaxTitle, words);
    } else {
        decision.pluses.titles = QStringList { QStringLiteral("Отпуск"), QStringLiteral("Загар") };
        decision.pluses.priorities
            = QStringList { QStringLiteral("существенный"), QStringLiteral("одинаковый") };
        decision.pluses.probabilities
            = QStringList { QStringLiteral("высокая"), QStringLiteral("50 на 50") };
        decision.minuses.titles = QStringList { QStringLiteral("Расходы") };
        decision.minuses.priorities = QStringList { QStringLiteral("одинаковый") };
        decision.minuses.probabilities = QStringList { QStringLiteral("достоверно") };
        if (std::strcmp(kind, "description") == 0) {
            // 340,000 lines of one letter: what a decision file of 1 MiB can hold.
            input.description = QStringLiteral("ж\n").repeated(340000);
        } else if (std::strcmp(kind, "lines") == 0) {
            QStringList lines;
            for (int line = 1; line <= 150; ++line)
                lines << QStringLiteral("Строка %1 ").arg(line) + QStringLiteral("слово ").repeated(line % 23);
            input.description = lines.join(QLatin1Char('\n'));
        } else if (std::strcmp(kind, "small") != 0) {
            std::fprintf(stderr, "unknown decision: %s\n", kind);
            std::exit(2);
        }
    }
    input.explanation = explainDecision(decision);
    return input;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    WwApplication app(argc, argv);
    if (argc < 3 || argc > 4
        || (std::strcmp(argv[2], "pdf") != 0 && std::strcmp(argv[2], "html") != 0)) {
        std::fprintf(stderr,
            "Usage: ww_bench_report small|titles|words|description|lines pdf|html [file]\n");
        return 2;
    }
    setDecimalSeparator(QLatin1Char(','));
    SetStandardCoefficients();
    const ReportInput input = benchInput(argv[1]);

    QElapsedTimer timer;
    timer.start();
    const QByteArray bytes
        = std::strcmp(argv[2], "pdf") == 0 ? reportPdf(input) : reportHtml(input).toUtf8();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%.3f %lld\n", seconds, static_cast<long long>(bytes.size()));
    if (argc == 4) {
        const QString reason = saveFileAtomically(QString::fromLocal8Bit(argv[3]), bytes);
        if (!reason.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", argv[3], qPrintable(reason));
            return 1;
        }
    }
    return bytes.isEmpty() ? 1 : 0;
}
