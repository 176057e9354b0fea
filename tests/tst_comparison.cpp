// Several decisions compared side by side, without windows: each file read and weighed with the
// table given, the options ranked strongest first, the files that cannot be read or weighed each
// one problem in the decision file's own words, and the sentences that say the result.
#include "compare/comparison.h"
#include "compare/comparisoncontent.h"
#include "keep/decisionfile.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/language.h"
#include "testsupport.h"
#include "wizardsupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A decision of one plus and one minus, both certain, whose balance is step 3's numbers:
// Rows "title/priority/probability" separated by ';'.
QList<RowTexts> rows(const QString &described)
{
    // The two splits treat gaps differently. Empty rows are dropped, so a trailing ';' adds
    // nothing, while empty fields inside a row are kept: "/одинаковый/достоверно" gives a row with
    // an empty title, not a shifted one. value() returns an empty text for a field that is absent,
    // so a short row is filled out with blanks.
    QList<RowTexts> list;
    for (const QString &row : described.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = row.split(QLatin1Char('/'));
        list << RowTexts { parts.value(0), parts.value(1), parts.value(2) };
    }
    return list;
}

// Owns a temporary folder that is deleted with everything in it when the object goes, so a Files
// must outlive every comparison that reads the paths it handed out. The record overload turns the
// record into bytes and passes them to the bytes overload, so both kinds of file reach the disk
// the same way.
class Files
{
public:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }
    QString write(const QString &name, const DecisionRecord &record)
    {
        return write(name, writeDecisionFile(record));
    }
    // Only builds the name and creates nothing, which is how a test gets the path of a file that
    // does not exist.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// A text with its figures' decimal commas ("2,02") as the user's locale writes them.
QString figures(const QString &text)
{
    QString result = text;
    // Matches only a comma with a digit on both sides, so commas in the prose around the figures
    // stay. With a point as separator "в 2,02 раза" becomes "в 2.02 раза".
    static const QRegularExpression comma(QStringLiteral("(\\d),(\\d)"));
    return result.replace(comma, QStringLiteral("\\1") + decimalSeparator() + QStringLiteral("\\2"));
}

QStringList figures(const QStringList &texts)
{
    QStringList result;
    for (const QString &text : texts)
        result << figures(text);
    return result;
}

// Options known by their path alone: no record is given and the name is left empty, so
// compareDecisions has to read the file and find the name itself. The summary and English tests do
// the opposite and give a record and a name with no path.
QList<ComparedOption> filesOf(const QStringList &paths)
{
    QList<ComparedOption> options;
    for (const QString &path : paths)
        options << ComparedOption { path, std::nullopt, {} };
    return options;
}

// Keeps the order of comparison.options, so one comparison of lists checks both the ranking and
// which options were left out.
QStringList namesOf(const Comparison &comparison)
{
    QStringList names;
    for (const WeighedOption &option : comparison.options)
        names << option.name;
    return names;
}

} // namespace

// Qt Test runs each private slot as a test; a slot with the same name and the ending _data fills
// the table first, and the test then runs once per row. The class is declared in a source file, so
// the moc output has to be included at the end of it.
class TestComparison : public QObject
{
    Q_OBJECT

private slots:
    // Options come strongest first, each with its verdict and its balance as the explanation
    // says it; options that weigh the same keep the order given.
    void ranking_data()
    {
        QTest::addColumn<QStringList>("given"); // name=plus:minus
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("balances");

        // The balances are 14/10 = 1.4, 202/100 = 2.02 and, on the side of the minuses, 145/100 =
        // 1.45. The last is a larger ratio than 1.4 yet must rank below it, so sorting by the bare
        // ratio without its side would fail here.
        QTest::newRow("three jobs") << QStringList { "Мюнхен=14:10", "Берлин=202:100",
            "Остаться=100:145" } << QStringList { "Берлин", "Мюнхен", "Остаться" }
                                    << QStringList { "«плюсы» весомее в 2,02 раза",
                                           "«плюсы» весомее в 1,4 раза",
                                           "«минусы» весомее в 1,45 раза" };
        // The Russian word changes with the number: 21 and 5 take "раз", 2 takes "раза". The 21
        // shows that the last digit matters, not just the size.
        QTest::newRow("whole numbers take their plural") << QStringList { "Два=2:1", "Пять=1:5",
            "Двадцать один=21:1" } << QStringList { "Двадцать один", "Два", "Пять" }
                                    << QStringList { "«плюсы» весомее в 21 раз",
                                           "«плюсы» весомее в 2 раза",
                                           "«минусы» весомее в 5 раз" };
        // "Б" is given before "А", against the alphabet, so a tie settled by name instead of by
        // the given order would be caught.
        QTest::newRow("a tie keeps the order given")
            << QStringList { "Б=1:1", "А=1:1", "В=3:1" } << QStringList { "В", "Б", "А" }
            << QStringList { "«плюсы» весомее в 3 раза", "«плюсы» и «минусы» весят одинаково",
                   "«плюсы» и «минусы» весят одинаково" };
    }
    void ranking()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, order);
        QFETCH(QStringList, balances);
        balances = figures(balances);
        Files files;
        QStringList paths;
        for (const QString &option : given) {
            const QStringList parts = option.split(QLatin1Char('='));
            // The part before '=' becomes the file's name and is expected back as the option's
            // name without the ".wwd" ending.
            paths << files.write(parts[0] + QStringLiteral(".wwd"), balancedDecision(parts[1]));
        }
        const Comparison comparison = compareDecisions(filesOf(paths), standardCoefficients());
        QVERIFY(comparison.problems.isEmpty());
        QCOMPARE(namesOf(comparison), order);
        const ComparisonContent content = comparisonContent(comparison);
        // A failed QCOMPARE leaves the test function, so this check keeps the loop below from
        // indexing past the rows.
        QCOMPARE(content.table.rows.size(), order.size());
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QStringList &row = content.table.rows[i];
            QCOMPARE(row[OptionColumn], order[i]);
            QCOMPARE(row[BalanceColumn], balances[i]);
            // The expected verdict is read off the expected sentence: 1 for the pluses, -1 for the
            // minuses, 0 for a tie. The first prefix needs the word "весомее", because a tie also
            // begins with "«плюсы»" and would otherwise count as 1.
            const int verdict = balances[i].startsWith(QStringLiteral("«плюсы» весомее")) ? 1
                : balances[i].startsWith(QStringLiteral("«минусы»"))                    ? -1
                                                                                         : 0;
            QCOMPARE(comparison.options[i].verdict(), verdict);
            QCOMPARE(row[VerdictColumn], verdictCaption(verdict));
            QCOMPARE(content.table.verdicts[i], VariantVerdict(verdict));
            QCOMPARE(content.chart[i].label, order[i]);
            QCOMPARE(content.chart[i].figure, balances[i]);
            // A bar is above zero exactly when the pluses win; for a tie and for winning minuses
            // it must be zero or less.
            QCOMPARE(content.chart[i].value > 0, verdict > 0);
        }
    }

    // A file that cannot be read or weighed is one problem, in the file's own words, and the
    // other options are still compared.
    void problems_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("problem");

        // The object is cut off after a comma and never closed. The expected text comes from
        // readDecisionFile itself, so the row checks that the reader's words are passed on
        // unchanged and does not fix their wording.
        const QByteArray notJson = "{\"format\": \"weighwise-decision\", ";
        QTest::newRow("damaged") << notJson << readDecisionFile(notJson).problem;
        QTest::newRow("missing") << QByteArray() << QStringLiteral("файл не найден");
        // Starting from a balanced decision and clearing one list leaves the other side filled, so
        // the missing side is the only thing to report.
        DecisionRecord noPluses = balancedDecision(QStringLiteral("1:1"));
        noPluses.pluses.clear();
        QTest::newRow("no pluses")
            << writeDecisionFile(noPluses) << QStringLiteral("нет ни одного «плюса»");
        DecisionRecord noMinuses = balancedDecision(QStringLiteral("1:1"));
        noMinuses.minuses.clear();
        QTest::newRow("no minuses")
            << writeDecisionFile(noMinuses) << QStringLiteral("нет ни одного «минуса»");
        // With both lists empty a single sentence names both sides; two separate problems would
        // break the count of one checked in the test.
        DecisionRecord empty;
        QTest::newRow("both lists empty") << writeDecisionFile(empty)
                                          << QStringLiteral("нет ни одного «плюса» и ни одного «минуса»");
        // A top minus with no chance at all has no weight to give the minuses below it.
        DecisionRecord impossible = balancedDecision(QString());
        impossible.minuses.first().probability = QStringLiteral("0%");
        QString division;
        // The same record is weighed directly to catch the message the comparison is expected to
        // repeat. If nothing is thrown, the text stays empty and the check after the block fails,
        // so the row is not added with an empty expectation.
        try {
            weighDecision(listTextsOf(impossible.pluses), listTextsOf(impossible.minuses), 0, 0, 1,
                standardCoefficients());
        } catch (const AppError &error) {
            division = error.message();
        }
        QVERIFY(!division.isEmpty());
        QTest::newRow("cannot be weighed") << writeDecisionFile(impossible) << division;
    }
    void problems()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        Files files;
        const QString good = files.write(QStringLiteral("Берлин.wwd"), balancedDecision(QStringLiteral("2:1")));
        // The bad file stands between two good ones, so the test also shows that reading goes on
        // after a failure. Empty bytes mean the path is handed over without a file being written.
        const QString bad = bytes.isEmpty() ? files.path(QStringLiteral("Плохой.wwd"))
                                            : files.write(QStringLiteral("Плохой.wwd"), bytes);
        const QString other = files.write(QStringLiteral("Остаться.wwd"), balancedDecision(QStringLiteral("1:2")));
        const Comparison comparison
            = compareDecisions(filesOf({ good, bad, other }), standardCoefficients());
        // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
        // separator of macro arguments.
        QCOMPARE(namesOf(comparison), (QStringList { "Берлин", "Остаться" }));
        QCOMPARE(comparison.problems.size(), 1);
        QCOMPARE(comparison.problems.first().path, bad);
        QCOMPARE(comparison.problems.first().problem, problem);
        const ComparisonContent content = comparisonContent(comparison);
        // The problem sentence names the file with its ending, unlike the ranked options, which
        // appear without it.
        QCOMPARE(content.problems,
            QStringList { QStringLiteral("«Плохой.wwd» не сравнивается: %1").arg(problem) });
        QVERIFY(comparisonPlainText(content).contains(content.problems.first()));
    }

    // The summary says the strongest first and the others in order; the table's other columns.
    void summary_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("summary");

        QTest::newRow("pluses ahead") << QStringList { "Мюнхен=14:10", "Берлин=202:100",
            "Остаться=100:145" } << QStringLiteral("Сильнее всего «плюсы» перевешивают у «Берлин»: "
                                                   "в 2,02 раза; затем «Мюнхен» — «плюсы» весомее "
                                                   "в 1,4 раза; «Остаться» — «минусы» весомее в "
                                                   "1,45 раза.");
        // At 1:1 neither side outweighs the other, so the opening that says the pluses outweigh
        // would be untrue and another one is expected.
        QTest::newRow("a tie at the top")
            << QStringList { "А=1:1", "Б=1:2" }
            << QStringLiteral("Лучше всех — «А»: «плюсы» и «минусы» весят одинаково; затем «Б» — "
                              "«минусы» весомее в 2 раза.");
        // When the minuses win everywhere, the option nearest to balance comes first: "Б" at 2
        // times goes ahead of "А" at 3 times, although "А" is given first.
        QTest::newRow("minuses everywhere") << QStringList { "А=1:3", "Б=1:2" }
                                            << QStringLiteral("«Плюсы» не перевешивают ни у одного "
                                                              "решения; слабее всего «минусы» "
                                                              "перевешивают у «Б»: в 2 раза; "
                                                              "затем «А» — «минусы» весомее в 3 раза.");
        QTest::newRow("one option")
            << QStringList { "А=3:1" }
            << QStringLiteral("Взвешено только одно решение, «А»: «плюсы» весомее в 3 раза.");
        QTest::newRow("none") << QStringList {}
                              << QStringLiteral("Ни одно решение не удалось взвесить.");
    }
    void summary()
    {
        QFETCH(QStringList, given);
        QFETCH(QString, summary);
        summary = figures(summary);
        QList<ComparedOption> options;
        for (const QString &option : given) {
            const QStringList parts = option.split(QLatin1Char('='));
            // The decision is given in memory under an explicit name, with an empty path, so no
            // files are needed here.
            options << ComparedOption { {}, balancedDecision(parts[1]), parts[0] };
        }
        const ComparisonContent content
            = comparisonContent(compareDecisions(options, standardCoefficients()));
        QCOMPARE(content.summary, summary);
        QVERIFY(comparisonPlainText(content).startsWith(
            QStringLiteral("Сравнение решений\n\n") + summary + QLatin1Char('\n')));
    }

    // The description's first line, the totals, the heaviest rows and how many single changes
    // flip each option; a close call is more fragile than a clear one.
    void columns()
    {
        DecisionRecord record;
        // The text opens with an empty line and the next one is padded with spaces. The expected
        // first line is therefore the first one that has text, trimmed, and not simply everything
        // before the first line break.
        record.description = QStringLiteral("\n  Работа в Берлине  \nвторая строка");
        // The top plus weighs as much as the one below it but is only half likely: the second
        // plus gives more.
        record.pluses = rows(QStringLiteral("Первый/одинаковый/50 на 50;Второй/одинаковый/достоверно"));
        // The second minus has no title but a valid priority and probability; the first has the
        // higher priority and must be found as the heaviest.
        record.minuses = rows(QStringLiteral("Переезд/значительный/достоверно;/одинаковый/достоверно"));
        Files files;
        const QString path = files.write(QStringLiteral("Берлин.wwd"), record);
        const QString close = files.write(QStringLiteral("Близко.wwd"), balancedDecision(QStringLiteral("101:100")));
        const QString clear = files.write(QStringLiteral("Ясно.wwd"), balancedDecision(QStringLiteral("100:1")));
        const Comparison comparison
            = compareDecisions(filesOf({ path, close, clear }), standardCoefficients());
        QCOMPARE(comparison.options.size(), 3);
        // Looks an option up by name, so the checks do not depend on the ranking. An unknown name
        // gives a default option, which then fails the comparisons instead of crashing the test.
        const auto find = [&](const QString &name) {
            for (const WeighedOption &option : comparison.options)
                if (option.name == name)
                    return option;
            return WeighedOption {};
        };
        const WeighedOption berlin = find(QStringLiteral("Берлин"));
        // The record must come back from the file equal to the one written, with the blank space
        // in its description intact; only descriptionLine is trimmed.
        QCOMPARE(berlin.record, record);
        QCOMPARE(berlin.descriptionLine, QStringLiteral("Работа в Берлине"));
        // These are positions in the lists counted from 0, so 1 is the second plus; the table
        // below shows the titles instead.
        QCOMPARE(berlin.heaviestPlus, 1);
        QCOMPARE(berlin.heaviestMinus, 0);
        QCOMPARE(berlin.fragility(), int(berlin.explanation.flips.size()));
        // 101:100 is almost even and 100:1 is far from it, so more single changes must be able to
        // flip the first.
        QVERIFY(find(QStringLiteral("Близко")).fragility() > find(QStringLiteral("Ясно")).fragility());

        const ComparisonContent content = comparisonContent(comparison);
        // The table's rows run parallel to comparison.options, so a position among the names is
        // also the row's number.
        const qsizetype at = namesOf(comparison).indexOf(QStringLiteral("Берлин"));
        const QStringList &row = content.table.rows[at];
        QCOMPARE(row.size(), int(ComparisonColumnCount));
        QCOMPARE(row[DescriptionColumn], QStringLiteral("Работа в Берлине"));
        QCOMPARE(row[PlusTotalColumn], figureText(berlin.explanation.weighing.plusTotal));
        QCOMPARE(row[MinusTotalColumn], figureText(berlin.explanation.weighing.minusTotal));
        QCOMPARE(row[HeaviestPlusColumn], QStringLiteral("Второй"));
        QCOMPARE(row[HeaviestMinusColumn], QStringLiteral("Переезд"));
        QCOMPARE(row[FragilityColumn], QString::number(berlin.fragility()));
        QCOMPARE(content.table.columns.size(), int(ComparisonColumnCount));
    }

    // The texts in English, the file's name kept as it is.
    void english()
    {
        // Has to stand before the content is built, since the sentences are put together there.
        LanguageScope english(Language::English);
        QList<ComparedOption> options { { {}, balancedDecision(QStringLiteral("202:100")), "Berlin" },
            { {}, balancedDecision(QStringLiteral("1:2")), "Stay" } };
        const ComparisonContent content
            = comparisonContent(compareDecisions(options, standardCoefficients()));
        QCOMPARE(content.title, QStringLiteral("Compare decisions"));
        // The figure goes from "2.02" to "2,02" first, because figures() only recognises a comma,
        // and then takes the locale's separator. The expected text thus follows the user's locale
        // even though the language is English.
        QCOMPARE(content.summary,
            figures(QStringLiteral("The pros outweigh the cons most in “Berlin”: 2.02 times; then “Stay” — "
                           "the cons weigh 2 times as much.").replace(QStringLiteral("2.02"), QStringLiteral("2,02"))));
    }
};

WW_TEST_MAIN(TestComparison)
#include "tst_comparison.moc"
