// Writes the report of the first worked example as report.pdf and report.html into a folder, for
// the user's guide's picture, and that of the largest decision (twenty rows on each side, titles
// of a hundred characters) as large.pdf and large.html, to look at how it breaks over pages
// (scripts/report-sample.sh). With "en", the reports are in English (the decision's own words
// stay as typed), to look at how the English texts fit the page.
// Usage: ww_report_sample <output folder> [ru|en]
#include "bivars.h"
#include "report/decisionreport.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/language.h"

#include <QDir>

#include <cstdio>

namespace {

ListTexts list(const QList<QStringList> &rows)
{
    ListTexts texts;
    for (const QStringList &row : rows) {
        texts.titles << row[0];
        texts.priorities << row[1];
        texts.probabilities << row[2];
    }
    return texts;
}

} // namespace

int main(int argc, char **argv)
{
    WwApplication app(argc, argv);
    const QString language = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("ru");
    if ((argc != 2 && argc != 3)
        || (language != QLatin1String("ru") && language != QLatin1String("en"))) {
        std::fprintf(stderr, "Usage: ww_report_sample <output folder> [ru|en]\n");
        return 2;
    }
    applyLanguage(language == QLatin1String("en") ? Language::English : Language::Russian, &app);
    // The standard coefficients and the Russian decimal comma, whatever this machine has.
    setDecimalSeparator(QLatin1Char(','));
    SetStandardCoefficients();
    DecisionInput decision;
    decision.pluses = list({ { QStringLiteral("Отпуск"), QStringLiteral("существенный"),
                                 QStringLiteral("высокая") },
        { QStringLiteral("Загар"), QStringLiteral("одинаковый"), QStringLiteral("50 на 50") } });
    decision.minuses = list({ { QStringLiteral("Расходы"), QStringLiteral("одинаковый"),
        QStringLiteral("достоверно") } });
    std::copy(std::begin(CompareScale), std::end(CompareScale), decision.scale.begin());
    decision.chosenItem = SameWeightItem;
    decision.topRatio = decision.scale[SameWeightItem];

    ReportInput input;
    input.description = QStringLiteral("Поехать летом в отпуск на море\n"
                                       "или остаться дома и сэкономить.");
    input.explanation = explainDecision(decision);
    input.date = QDate(2024, 7, 1);

    // Twenty rows on each side, each title a hundred characters of words, grades of every kind.
    DecisionInput large = decision;
    large.pluses = {};
    large.minuses = {};
    for (int row = 0; row < MaxRows; ++row) {
        for (ListTexts *texts : { &large.pluses, &large.minuses }) {
            const bool plus = texts == &large.pluses;
            QString title = QStringLiteral("%1 %2: довод с длинным наименованием из многих слов, "
                                           "которое займёт несколько строк таблицы и графика")
                                .arg(plus ? QStringLiteral("Плюс") : QStringLiteral("Минус"))
                                .arg(row + 1);
            title = title.leftJustified(100, QLatin1Char('.'), true);
            texts->titles << title;
            texts->priorities << PriorityGrades.at((row * (plus ? 3 : 5)) % PriorityGrades.size());
            texts->probabilities
                << ProbabilityGrades.at((row * (plus ? 2 : 3)) % ProbabilityGrades.size());
        }
    }
    ReportInput largeInput = input;
    largeInput.explanation = explainDecision(large);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const QString &name : { QStringLiteral("report.pdf"), QStringLiteral("report.html"),
             QStringLiteral("large.pdf"), QStringLiteral("large.html") }) {
        const QString reason = saveReport(
            folder.filePath(name), name.startsWith(QLatin1String("large")) ? largeInput : input);
        if (!reason.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(folder.filePath(name)), qPrintable(reason));
            return 1;
        }
    }
    return 0;
}
