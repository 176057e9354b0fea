// Writes the report of a sample comparison (three jobs weighed against staying, a decision with
// typed markup in its name and description, and a file that is not a decision) as compare.pdf and
// compare.html into a folder, to look at how it reads on paper and in a browser
// (scripts/compare-sample.sh). With "en", in English (the decisions' own words stay as typed).
// Usage: ww_compare_sample <output folder> [ru|en]
#include "bivars.h"
#include "compare/comparisonreport.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/language.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds one sample decision; the texts come from the caller and the grades from each row's
// position, so the same arguments give the same record. `comparison` indexes ComparisonItems
// directly with no range check, so a caller must pass an existing index (main uses 2, 4, 7 and 9).
DecisionRecord job(const QString &description, int comparison, const QStringList &pluses,
    const QStringList &minuses)
{
    DecisionRecord r;
    r.description = description;
    // The remainder wraps the index, so a list may have more rows than there are grades.
    for (qsizetype i = 0; i < pluses.size(); ++i)
        r.pluses.append({ pluses[i], PriorityGrades[int(i % PriorityGrades.size())],
            ProbabilityGrades[int(i % ProbabilityGrades.size())] });
    // Shifted by one priority and two probabilities, so that the sides differ: the first plus
    // takes grades 0 and 0, the first minus 1 and 2.
    for (qsizetype i = 0; i < minuses.size(); ++i)
        r.minuses.append({ minuses[i], PriorityGrades[int((i + 1) % PriorityGrades.size())],
            ProbabilityGrades[int((i + 2) % ProbabilityGrades.size())] });
    r.comparison = ComparisonItems[comparison];
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    WwApplication app(argc, argv);
    // argv[2] is read only when it was given; with the folder alone the reports are in Russian.
    const QString language = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("ru");
    if (argc < 2 || (language != QLatin1String("ru") && language != QLatin1String("en"))) {
        std::fprintf(stderr, "Usage: ww_compare_sample <output folder> [ru|en]\n");
        return 2;
    }
    // Set before the comparison content is made, so that its texts are already in the chosen
    // language.
    applyLanguage(language == QLatin1String("en") ? Language::English : Language::Russian, &app);
    // Holds the sample decisions and deletes them when main returns, so it has to outlive the
    // comparison that is given their paths.
    QTemporaryDir scratch;
    // Writes one sample file and hands back its path. An empty string from saveFileAtomically
    // means success; any other ends the program with 1, since the sample would lack an option.
    const auto saved = [&](const QString &name, const QByteArray &bytes) {
        const QString path = scratch.filePath(name);
        if (!saveFileAtomically(path, bytes).isEmpty())
            std::exit(1);
        return path;
    };
    QList<ComparedOption> options;
    options << ComparedOption { saved(QStringLiteral("Берлин.wwd"),
        writeDecisionFile(job(QStringLiteral("Работа в Берлине\nс переездом"), 2,
            { QStringLiteral("Зарплата выше"), QStringLiteral("Большой город"),
                QStringLiteral("Интересные проекты") },
            { QStringLiteral("Переезд"), QStringLiteral("Чужой язык") }))), std::nullopt, {} };
    options << ComparedOption { saved(QStringLiteral("Мюнхен.wwd"),
        writeDecisionFile(job(QStringLiteral("Работа в Мюнхене"), 4,
            { QStringLiteral("Горы рядом"), QStringLiteral("Зарплата выше") },
            { QStringLiteral("Дорогое жильё"), QStringLiteral("Переезд") }))), std::nullopt, {} };
    options << ComparedOption { saved(QStringLiteral("Остаться.wwd"),
        writeDecisionFile(job(QStringLiteral("Остаться на нынешней работе"), 7,
            { QStringLiteral("Всё знакомо") },
            { QStringLiteral("Нет роста"), QStringLiteral("Зарплата ниже") }))), std::nullopt, {} };
    // Markup also stands in a minus title, so the reports have to show tags, an ampersand and
    // quotes as plain characters in all three places.
    options << ComparedOption { saved(QStringLiteral("<b>Фриланс & \"свобода\".wwd"),
        writeDecisionFile(job(QStringLiteral("<script>alert(1)</script> работать на себя"), 9,
            { QStringLiteral("Свободный график") },
            { QStringLiteral("Нестабильный доход"), QStringLiteral("<i>Нет отпуска</i>") }))),
        std::nullopt, {} };
    // JSON broken off after its first key, which cannot be parsed.
    options << ComparedOption { saved(QStringLiteral("Черновик.wwd"), "{\"format\": "), std::nullopt, {} };
    // Made once, with the standard coefficients, so both reports show the same figures.
    const ComparisonContent content
        = comparisonContent(compareDecisions(options, standardCoefficients()));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    // Only the file name differs between the two calls, so its extension selects the format. The
    // fixed date keeps the reports from changing with the day they are made.
    for (const QString name : { QStringLiteral("compare.pdf"), QStringLiteral("compare.html") }) {
        const QString reason
            = saveComparisonReport(folder.filePath(name), content, QDate(2027, 1, 3));
        // A failure is counted and the loop goes on, so the HTML page is still tried when the PDF
        // fails.
        if (!reason.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(folder.filePath(name)), qPrintable(reason));
            ++failures;
        }
    }
    // 0 when both reports were written, otherwise how many failed.
    return failures;
}
