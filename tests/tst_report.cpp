// The report of a decision: what the PDF and the HTML page say (the PDF read back with poppler's
// pdftotext), that typed text never becomes markup and the document loads nothing, that the
// chart stays vectors and nothing runs off a page, the save through the checked atomic save, and
// the save and print dialogs.
#include "bicalc.h"
#include "bivars.h"
#include "explain/contributionchart.h"
#include "explain/explanationcontent.h"
#include "keep/decisiononscreen.h"
#include "platform/look.h"
#include "report/decisionreport.h"
#include "platform/files.h"
#include "platform/language.h"
#include "report/reportactions.h"
#include "testsupport.h"
#include "wizardsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rows "title|priority|probability", top row first.
ListTexts rows(const QStringList &table)
{
    ListTexts texts;
    for (const QString &row : table) {
        const QStringList cells = row.split(QLatin1Char('|'));
        texts.titles << cells.value(0);
        texts.priorities << cells.value(1);
        texts.probabilities << cells.value(2);
    }
    return texts;
}

ReportInput report(const ListTexts &pluses, const ListTexts &minuses, int item,
    double plusValue = 0, double minusValue = 0)
{
    DecisionInput decision;
    decision.pluses = pluses;
    decision.minuses = minuses;
    decision.plusValue = plusValue;
    decision.minusValue = minusValue;
    std::copy(std::begin(CompareScale), std::end(CompareScale), decision.scale.begin());
    decision.chosenItem = item;
    decision.topRatio = decision.scale[item];
    ReportInput input;
    input.description = QStringLiteral("Поехать летом в отпуск на море\nили остаться дома.");
    input.explanation = explainDecision(decision);
    input.date = QDate(2024, 7, 1);
    return input;
}

const QStringList ExamplePluses = { QStringLiteral("Отпуск|существенный|высокая"),
    QStringLiteral("Загар|одинаковый|50 на 50") };
const QStringList ExampleMinuses = { QStringLiteral("Расходы|одинаковый|достоверно") };

// The worked example: pluses 1,8125 against the minus's 1,3125 with equal weight on step 3.
ReportInput workedExample(int item = SameWeightItem, double plusValue = 0, double minusValue = 0)
{
    return report(rows(ExamplePluses), rows(ExampleMinuses), item, plusValue, minusValue);
}

// The decisions the contents are checked on, by name.
ReportInput namedDecision(const QString &name)
{
    if (name == QLatin1String("tie"))
        return report(rows({ QStringLiteral("Море|одинаковый|высокая") }),
            rows({ QStringLiteral("Дорога|значительный|50 на 50") }), SameWeightItem);
    if (name == QLatin1String("minus an order heavier"))
        return workedExample(10);
    if (name == QLatin1String("numbers typed"))
        return workedExample(SameWeightItem, 100, 50);
    // Pluses 1 + 1 against minuses 1 + 1/2: four single changes give "50/50", and the first, a
    // stronger top plus, goes against intuition and has its reason.
    if (name == QLatin1String("single changes"))
        return report(rows({ QStringLiteral("Первый|одинаковый|достоверно"),
                          QStringLiteral("Второй|одинаковый|достоверно") }),
            rows({ QStringLiteral("Расход|значительный|достоверно"),
                QStringLiteral("Хлопоты|одинаковый|достоверно") }),
            SameWeightItem);
    return workedExample();
}

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

#define REQUIRE_POPPLER()                                                                          \
    do {                                                                                           \
        if (!havePoppler())                                                                        \
            QSKIP("pdftotext and pdfimages are missing (Debian package poppler-utils, which "      \
                  "scripts/install-deps.sh installs)");                                            \
    } while (false)

// Runs a poppler tool on a PDF written to a temporary folder; its standard output.
QString popplerOutput(const QString &tool, const QStringList &options, const QByteArray &pdf,
    const QStringList &after = {})
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    writeFile(path, pdf);
    QProcess process;
    process.start(tool, options + QStringList { path } + after);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << tool << "failed:" << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QByteArray &pdf)
{
    return popplerOutput(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8") }, pdf,
        { QStringLiteral("-") });
}

// The text as a reader meets it, whatever the line breaks and spacing of the layout.
QString flat(const QString &text) { return text.simplified(); }

// The text of the HTML page, read as XML, so that a fault in the escaping (which leaves the page
// ill-formed) fails as well; `elements` gets the name of every element.
QString htmlText(const QString &html, QSet<QString> *elements = nullptr, QString *error = nullptr)
{
    QXmlStreamReader reader(html);
    QString text;
    bool inStyle = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (elements)
                elements->insert(reader.name().toString());
            inStyle = reader.name() == QLatin1String("style");
            text += QLatin1Char(' ');
            break;
        case QXmlStreamReader::EndElement:
            inStyle = false;
            text += QLatin1Char(' ');
            break;
        case QXmlStreamReader::Characters:
            if (!inStyle)
                text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError() && error)
        *error = reader.errorString() + QStringLiteral(" at line ")
            + QString::number(reader.lineNumber());
    return text;
}

// Every text the report must show for `input`: the report's own header, the description, and
// every part of the explanation's content.
QStringList expectedTexts(const ReportInput &input)
{
    const ExplanationContent c = explanationContent(input.explanation);
    QStringList texts = { QStringLiteral("Weighwise"), QStringLiteral("Отчёт о решении"),
        reportDateText(input.date), c.title, c.headline, c.totals, c.howHeading,
        c.how.join(QLatin1Char(' ')), c.chartHeading, c.comparisonHeading, c.comparisonSummary,
        c.changesHeading };
    texts << input.description.split(QLatin1Char('\n'));
    for (const ContentTable *table : { &c.pluses, &c.minuses, &c.comparisons }) {
        texts << table->heading;
        for (const ContentColumn &column : table->columns)
            texts << column.title;
        for (const QStringList &row : table->rows)
            texts << row.join(QLatin1Char(' '));
    }
    for (const ChartBar &bar : c.chart)
        texts << bar.label;
    for (const ContentChangeGroup &group : c.changes) {
        texts << group.heading;
        for (const ContentChange &change : group.changes)
            texts << change.text << change.reason;
    }
    for (const QString &optional : { c.closeCall, c.numbers, c.noChanges }) {
        if (!optional.isEmpty())
            texts << optional;
    }
    texts << c.tippingHeading << c.tippingNumbers << c.tippingSteady;
    for (const ContentChangeGroup &group : c.tipping) {
        texts << group.heading;
        for (const ContentChange &change : group.changes)
            texts << change.text << change.reason;
    }
    texts.removeAll(QString());
    return texts;
}

// The texts of `expected` that `text` lacks, each as one line.
QString missing(const QString &text, const QStringList &expected)
{
    QStringList absent;
    const QString haystack = flat(text);
    for (const QString &wanted : expected) {
        if (!haystack.contains(flat(wanted)))
            absent << wanted;
    }
    return absent.join(QLatin1Char('\n'));
}

// The texts of the HTML page's second-level headings, in order, and the language its root element
// names.
QStringList htmlHeadings(const QString &html, QString *language)
{
    QXmlStreamReader reader(html);
    QStringList headings;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("html")) {
            const QString lang = reader.attributes().value(QLatin1String("lang")).toString();
            // Both attributes, for HTML and for XML readers, say the same.
            *language = lang
                    == reader.attributes()
                           .value(QStringLiteral("http://www.w3.org/XML/1998/namespace"),
                               QLatin1String("lang"))
                           .toString()
                ? lang
                : QStringLiteral("(lang and xml:lang differ)");
        } else if (reader.name() == QLatin1String("h2")) {
            headings << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return headings;
}

// The image formats in a text document: the pictures it would load when laid out.
int imagesIn(const QTextDocument &document)
{
    int images = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            images += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    }
    return images;
}

// One word of `pdftotext -bbox`, in points from the page's top left.
struct Word
{
    int page;
    QRectF box;
    QString text;
};

QList<Word> pdfWords(const QByteArray &pdf, QSizeF *pageSize)
{
    const QString xhtml = popplerOutput(
        QStringLiteral("pdftotext"), { QStringLiteral("-bbox") }, pdf, { QStringLiteral("-") });
    QList<Word> words;
    QXmlStreamReader reader(xhtml);
    int page = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("page")) {
            ++page;
            *pageSize = { a.value(QLatin1String("width")).toDouble(),
                a.value(QLatin1String("height")).toDouble() };
        } else if (reader.name() == QLatin1String("word")) {
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(),
                a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(),
                a.value(QLatin1String("yMax")).toDouble());
            words.append({ page, QRectF(topLeft, bottomRight), reader.readElementText() });
        }
    }
    return words;
}

// A title of `length` characters: `piece` over and over, then `end`.
QString longTitle(const QString &piece, qsizetype length, const QString &end)
{
    QString title = piece.repeated(length / piece.size() + 1);
    title.truncate(length - end.size());
    return title + end;
}

// A text with no white space in it: what stays of a paragraph however its lines are broken.
QString unspaced(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The title cells of the report's first two tables (the pluses and the minuses), in order.
QStringList titleCells(const QTextDocument &document)
{
    QStringList cells;
    QList<const QTextTable *> tables;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextTable *table = QTextCursor(block).currentTable();
        if (table && !tables.contains(table))
            tables << table;
    }
    for (qsizetype t = 0; t < 2 && t < tables.size(); ++t) {
        for (int row = 1; row < tables[t]->rows(); ++row) { // below the header row
            const QTextTableCell cell = tables[t]->cellAt(row, 1);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells << cursor.selectedText();
        }
    }
    return cells;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void contents_data();
    void contents();
    void verdictColour_data();
    void verdictColour();
    void typedTextIsNeverMarkup_data();
    void typedTextIsNeverMarkup();
    void charactersThatAreNotText();
    void documentLoadsNothing();
    void chartIsVectors();
    void htmlChartDrawsTheFigures();
    void htmlFitsANarrowScreen();
    void fullDecisionStaysOnItsPages();
    void longTitlesShortenedAndGivenInFull();
    void everyLineOnce();
    void rowsNeverSplitAcrossPages_data();
    void rowsNeverSplitAcrossPages();
    void wordsAndFiguresStayWhole();
    void coloursStandOutOnWhite_data();
    void coloursStandOutOnWhite();
    void dateInRussian();
    void saveBySuffix_data();
    void saveBySuffix();
    void failedSaveLeavesNothing();
    void stoppedReportWritesNothing_data();
    void stoppedReportWritesNothing();
    void progressPerPage();
    void longDescriptionInShortParagraphs();
    void descriptionLinesEvenlySpaced();
    void saveDialog();
    void openWrittenReport_data();
    void openWrittenReport();
    void desktopProgramForTheType_data();
    void desktopProgramForTheType();
    void noDesktopProgramIsSaid();
    void printDialogIntoFile();
    void printedRangeOfPages();
    void currentDecision();
    void reportInTheChosenLanguage_data();
    void reportInTheChosenLanguage();
    void dialogsInEnglish();

private:
    std::optional<SeparatorScope> m_separator;
    std::unique_ptr<QWidget> m_rows; // holds the rows' controls
};

void TestReport::init()
{
    SetStandardCoefficients();
    m_separator.emplace(QLatin1Char(','));
}

void TestReport::cleanup()
{
    m_separator.reset();
    clearDecision();
    m_rows.reset();
    DescriptionLines = nullptr;
}

void TestReport::contents_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("decision");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("balance");

    const struct
    {
        const char *name;
        const char *verdict;
        const char *balance;
    } decisions[] = {
        { "worked example", "Принять", "«Плюсы» весомее «минусов» в 1,38 раза" },
        { "minus an order heavier", "Не принимать", "«Минусы» весомее «плюсов» в 7,24 раза" },
        { "numbers typed", "Принять", "«Плюсы» весомее «минусов» в 2,07 раза" },
        { "tie", "50/50", "«Плюсы» и «минусы» весят одинаково" },
        { "single changes", "Принять", "«Плюсы» весомее «минусов» в 1,33 раза" },
    };
    for (const char *format : { "PDF", "HTML" }) {
        for (const auto &d : decisions) {
            QTest::addRow("%s, %s", d.name, format)
                << format << d.name << QString::fromUtf8(d.verdict) << QString::fromUtf8(d.balance);
        }
    }
}

void TestReport::contents()
{
    QFETCH(QString, format);
    QFETCH(QString, decision);
    QFETCH(QString, verdict);
    QFETCH(QString, balance);
    const ReportInput input = namedDecision(decision);

    QString text;
    if (format == QLatin1String("PDF")) {
        REQUIRE_POPPLER();
        text = pdfText(reportPdf(input));
        // The description's line break is kept: its two lines are two lines of the page.
        QVERIFY2(QRegularExpression(QStringLiteral("на море *\\n *или остаться дома"))
                     .match(text)
                     .hasMatch(),
            qPrintable(text));
    } else {
        const QString html = reportHtml(input);
        QString error;
        text = htmlText(html, nullptr, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(html.contains(QStringLiteral("на море<br/>или остаться дома")));
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));
    }
    QVERIFY2(!text.isEmpty(), "no text came back");
    QVERIFY2(missing(text, expectedTexts(input)).isEmpty(),
        qPrintable(QStringLiteral("missing:\n") + missing(text, expectedTexts(input))
            + QStringLiteral("\nin:\n") + text));
    // The figures worked by hand and the date as written in Russian.
    QVERIFY2(missing(text, { verdict, balance, QStringLiteral("1 июля 2024") }).isEmpty(),
        qPrintable(text));
    QVERIFY(flat(text).contains(QStringLiteral("(выбрано)")));
    // The step-3 numbers are spoken of only when they were typed.
    QCOMPARE(flat(text).contains(QStringLiteral("введены числа")), input.explanation.numbersUsed());
    // Every single change is there, with a reason under the one that goes against intuition.
    const ExplanationContent content = explanationContent(input.explanation);
    if (decision == QLatin1String("single changes")) {
        QCOMPARE(content.changes.size(), 2);
        QVERIFY(!content.changes.first().changes.first().reason.isEmpty());
        // The reason follows its change.
        const QString first = content.changes.first().changes.first().text;
        QVERIFY(flat(text).indexOf(flat(content.changes.first().changes.first().reason))
            > flat(text).indexOf(flat(first)));
    } else {
        QCOMPARE(flat(text).contains(content.noChanges), content.changes.isEmpty());
    }
    // 1,0 against 1,0: a close call is said; 1,81 against 1,31 is not one.
    QCOMPARE(flat(text).contains(QStringLiteral("результат неустойчив")),
        decision == QLatin1String("tie"));
}

void TestReport::verdictColour_data()
{
    QTest::addColumn<QString>("decision");
    QTest::addColumn<QColor>("colour");
    // On paper: the blue, and a red darker than pure red, which is too light on white.
    QTest::newRow("Принять") << "worked example" << QColor(0x00, 0x00, 0xff);
    QTest::newRow("Не принимать") << "minus an order heavier" << QColor(0xc0, 0x00, 0x00);
    QTest::newRow("50/50") << "tie" << QColor(0xc0, 0x00, 0x00);
}

void TestReport::verdictColour()
{
    QFETCH(QString, decision);
    QFETCH(QColor, colour);
    const ReportInput input = namedDecision(decision);
    const QString verdict = verdictCaption(input.explanation.weighing.verdict);

    // In the document the PDF and the printout are painted from: the first mention is the verdict.
    const auto document = reportDocument(input);
    const QTextCursor found = document->find(verdict);
    QVERIFY(!found.isNull());
    QCOMPARE(found.charFormat().foreground().color(), colour);
    QVERIFY(found.charFormat().font().bold());

    // The page: the headline, which names the verdict, in the colour.
    const QString html = reportHtml(input);
    const QString headline = explanationContent(input.explanation).headline;
    QVERIFY(headline.contains(verdict));
    QVERIFY2(html.contains(QStringLiteral("color:%1\">%2</p>").arg(colour.name(), headline)),
        qPrintable(html));
}

void TestReport::typedTextIsNeverMarkup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("bold") << "<b>Жирный</b>";
    QTest::newRow("image from a file") << "<img src=\"file:///etc/passwd\">";
    QTest::newRow("entities") << "&lt;i&gt; &amp; &#60;";
    QTest::newRow("argument markers") << "%1 %2 %L1";
    QTest::newRow("closing the table") << "</td></table><h1>Чужое";
    QTest::newRow("script") << "<script>alert(1)</script>";
    QTest::newRow("comment and quotes") << "]]><!-- \"да\" 'нет' -->";
}

void TestReport::typedTextIsNeverMarkup()
{
    QFETCH(QString, typed);
    // The typed text everywhere the user types: the description, a title of each list, and a
    // typed priority that does not weigh (the plus's), so the decision still weighs.
    ReportInput input = report(rows({ typed + QStringLiteral("|существенный|высокая"),
                                   QStringLiteral("Загар|одинаковый|50 на 50") }),
        rows({ typed + QStringLiteral("|одинаковый|достоверно") }), SameWeightItem);
    input.description = QStringLiteral("Описание: ") + typed;
    const QStringList expected = { input.description, typed };

    // The HTML page: escaped, so the page is well-formed, its text holds the typed text as it
    // is, and it has only the report's own elements.
    const QString html = reportHtml(input);
    if (typed.contains(QRegularExpression(QStringLiteral("[<>&\"]"))))
        QVERIFY(!html.contains(typed));
    QVERIFY(!html.contains(QStringLiteral("<img")));
    QSet<QString> elements;
    QString error;
    const QString text = htmlText(html, &elements, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing(text, expected).isEmpty(), qPrintable(text));
    const QSet<QString> ours
        = { "html", "head", "meta", "title", "style", "body", "h1", "h2", "p", "br", "span", "div",
              "table", "thead", "tbody", "tr", "th", "td", "svg", "g", "rect", "text" };
    QVERIFY2(
        ours.contains(elements), qPrintable((elements - ours).values().join(QLatin1Char(' '))));
    // The title is in the table once, whole, in a cell of its own.
    QCOMPARE(
        html.count(QStringLiteral("<td>") + typed.toHtmlEscaped() + QStringLiteral("</td>")), 2);

    // The text document: the typed text is text, and it holds no picture to load.
    const auto document = reportDocument(input);
    QVERIFY2(
        missing(document->toPlainText(), expected).isEmpty(), qPrintable(document->toPlainText()));
    QCOMPARE(imagesIn(*document), 0);

    // The PDF, read back.
    REQUIRE_POPPLER();
    const QByteArray pdf = reportPdf(input);
    const QString pdfContent = pdfText(pdf);
    QVERIFY2(missing(pdfContent, expected).isEmpty(), qPrintable(pdfContent));
    const QStringList images
        = popplerOutput(QStringLiteral("pdfimages"), { QStringLiteral("-list") }, pdf)
              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2); // the two header lines, no image
}

void TestReport::charactersThatAreNotText()
{
    // A control character, the text document's own object and frame marks, a non-character:
    // each is shown as the replacement character, so the page stays well-formed and the chart
    // stays the document's only object.
    ReportInput input = workedExample();
    input.description = QStringLiteral("Звонок\u0007, объект\uFFFC, рамка\uFDD1, конец\uFFFF.");
    const QString shown = QStringLiteral("Звонок\uFFFD, объект\uFFFD, рамка\uFFFD, конец\uFFFD.");

    QString error;
    const QString text = htmlText(reportHtml(input), nullptr, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(text.contains(shown));

    const auto document = reportDocument(input);
    QVERIFY(document->toPlainText().contains(shown));
    // The chart's bars, one object each, are the document's only objects.
    QCOMPARE(document->toPlainText().count(QChar(QChar::ObjectReplacementCharacter)),
        explanationContent(input.explanation).chart.size());
}

void TestReport::documentLoadsNothing()
{
    // A file that a plain text document would read when asked for it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secret.txt"));
    writeFile(path, "не для отчёта");
    const QUrl url = QUrl::fromLocalFile(path);
    QTextDocument plain;
    QVERIFY(plain.resource(QTextDocument::ImageResource, url).isValid());

    const auto document = reportDocument(workedExample());
    for (const int type : { int(QTextDocument::ImageResource),
             int(QTextDocument::StyleSheetResource), int(QTextDocument::HtmlResource) })
        QVERIFY(!document->resource(type, url).isValid());
}

void TestReport::chartIsVectors()
{
    REQUIRE_POPPLER();
    const QByteArray pdf = reportPdf(workedExample());
    const QStringList images
        = popplerOutput(QStringLiteral("pdfimages"), { QStringLiteral("-list") }, pdf)
              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2); // "page num type ..." and the dashes: no image at all
    // The chart's labels and figures are text of the page, on the lines of their bars.
    const QString text = pdfText(pdf);
    for (const char *line : { "+1 Отпуск 1,31", "+2 Загар 0,5", "−1 Расходы 1,31" })
        QVERIFY2(flat(text).contains(QString::fromUtf8(line)), qPrintable(text));
}

void TestReport::htmlChartDrawsTheFigures()
{
    const ReportInput input = workedExample();
    const QList<ChartBar> bars = explanationContent(input.explanation).chart;
    QXmlStreamReader reader(reportHtml(input));
    QList<double> widths;
    QStringList fills;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("rect")) {
            widths << reader.attributes().value(QLatin1String("width")).toDouble();
            fills << reader.attributes().value(QLatin1String("fill")).toString();
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(widths.size(), bars.size());
    for (qsizetype i = 0; i < bars.size(); ++i) {
        QCOMPARE(fills[i], reportColour(bars[i].plus ? 1 : -1).name());
        // One scale: each bar against the first in the ratio of their contributions (1,3125 and
        // 0,5), to the SVG's tenth of a pixel.
        QVERIFY2(std::abs(widths[i] - widths[0] * bars[i].value / bars[0].value) <= 0.2,
            qPrintable(
                QStringLiteral("bar %1: %2 against %3").arg(i).arg(widths[i]).arg(widths[0])));
    }
}

void TestReport::fullDecisionStaysOnItsPages()
{
    REQUIRE_POPPLER();
    // Twenty rows on each side, titles of many words and one very long word, numbers typed: the
    // longest report the program can make.
    QStringList pluses, minuses;
    for (int row = 1; row <= MaxRows; ++row) {
        pluses << QStringLiteral("Плюс номер %1 с длинным названием из многих слов, которое "
                                 "не уместится в одну строку таблицы|%2|высокая")
                      .arg(row)
                      .arg(PriorityGrades.at(row % PriorityGrades.size()));
        minuses << QStringLiteral("Минус%1|одинаковый|50 на 50").arg(row);
    }
    minuses[3] = QStringLiteral("%1|одинаковый|50 на 50").arg(QString(300, QChar(u'ж')));
    ReportInput input = report(rows(pluses), rows(minuses), 7, 10, 20);
    input.description = QStringList(40, QStringLiteral("Строка описания.")).join(QLatin1Char('\n'));
    const QByteArray pdf = reportPdf(input);

    QSizeF page;
    const QList<Word> words = pdfWords(pdf, &page);
    QVERIFY(!words.isEmpty());
    QCOMPARE(page.toSize(), QSize(595, 842)); // A4 in points
    const int pages
        = std::max_element(words.begin(), words.end(), [](const Word &a, const Word &b) {
              return a.page < b.page;
          })->page;
    QVERIFY(pages >= 2);
    const QPageLayout layout = reportPageLayout();
    const QRectF paintArea = layout.paintRect(QPageLayout::Point).adjusted(-1, -1, 1, 1);
    for (int p = 1; p <= pages; ++p) {
        QList<Word> onPage;
        for (const Word &word : words) {
            if (word.page == p)
                onPage << word;
        }
        // The foot of the page is its lowest line, "Страница N из M"; all else stays above it.
        const qreal footTop
            = std::max_element(onPage.begin(), onPage.end(), [](const Word &a, const Word &b) {
                  return a.box.top() < b.box.top();
              })->box.top();
        for (const Word &word : onPage) {
            QVERIFY2(paintArea.contains(word.box),
                qPrintable(
                    QStringLiteral("page %1: „%2“ outside the margins").arg(p).arg(word.text)));
            if (word.box.top() < footTop - 1)
                QVERIFY2(word.box.bottom() <= footTop,
                    qPrintable(
                        QStringLiteral("page %1: „%2“ runs into the foot").arg(p).arg(word.text)));
        }
    }
    const QString text = pdfText(pdf);
    QVERIFY(flat(text).contains(QStringLiteral("Страница %1 из %1").arg(pages)));
    // Every bar of the chart made it onto a page.
    for (const ChartBar &bar : explanationContent(input.explanation).chart) {
        if (bar.label.size() < 12)
            QVERIFY2(flat(text).contains(bar.label), qPrintable(bar.label));
    }
}

void TestReport::longTitlesShortenedAndGivenInFull()
{
    // The longest titles a decision holds: one of short words with markup typed into them, one
    // single word of letters; a title just at the limit stays whole everywhere.
    constexpr qsizetype longest = 32767;
    const QString words = longTitle(QStringLiteral("<b>довод</b> &amp; слово "), longest,
        QStringLiteral(" конец плюса"));
    const QString letters = longTitle(QStringLiteral("ж"), longest, QStringLiteral("конецминуса"));
    const QString atLimit = QString(ReportTitleChars, QChar(u'ю'));
    const ReportInput input = report(
        rows({ words + QStringLiteral("|существенный|высокая"),
            atLimit + QStringLiteral("|одинаковый|50 на 50") }),
        rows({ QStringLiteral("Расходы|одинаковый|достоверно"),
            letters + QStringLiteral("|одинаковый|высокая") }),
        SameWeightItem);
    const QString fullTitles = QStringLiteral("Наименования полностью");
    const QString inFull = QStringLiteral("Плюс 1. ") + words + QStringLiteral("Минус 2. ") + letters;

    // The document: each long title's beginning and «…» in its cell, on a whole word where it
    // has words; the others as typed.
    const auto document = reportDocument(input);
    const QStringList cells = titleCells(*document);
    QCOMPARE(cells.size(), 4);
    for (const int i : { 0, 3 }) {
        const QString whole = i == 0 ? words : letters;
        QVERIFY2(cells[i].endsWith(QChar(0x2026)) && cells[i].size() <= ReportTitleChars + 1
                && cells[i].size() > ReportTitleChars / 2
                && whole.startsWith(cells[i].chopped(1)),
            qPrintable(cells[i]));
    }
    QVERIFY2(words.at(cells[0].size() - 1).isSpace(), qPrintable(cells[0]));
    QCOMPARE(cells[1], atLimit);
    QCOMPARE(cells[2], QStringLiteral("Расходы"));
    // The shortened titles whole, after everything else, each led by the name of its row: the
    // blocks from the section's heading to the end hold them and nothing more.
    QTextBlock heading = document->begin();
    while (heading.isValid() && heading.text() != fullTitles)
        heading = heading.next();
    QVERIFY(heading.isValid());
    QCOMPARE(heading.blockFormat().headingLevel(), 2);
    QString section;
    for (QTextBlock block = heading.next(); block.isValid(); block = block.next()) {
        QVERIFY(!QTextCursor(block).currentTable());
        section += block.text();
    }
    QCOMPARE(unspaced(section), unspaced(inFull));
    QCOMPARE(imagesIn(*document), 0);

    // The page: the same cells and section, escaped, one paragraph to a title.
    const QString html = reportHtml(input);
    QSet<QString> elements;
    QString error;
    htmlText(html, &elements, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!elements.contains(QStringLiteral("b")) && !elements.contains(QStringLiteral("img")));
    for (const QString &cell : cells)
        QVERIFY2(html.contains(QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>")),
            qPrintable(cell));
    QVERIFY(html.contains(QStringLiteral("Плюс 1.</span> ") + words.toHtmlEscaped()
        + QStringLiteral("</p>")));
    QVERIFY(html.contains(QStringLiteral("Минус 2.</span> ") + letters + QStringLiteral("</p>")));
    QCOMPARE(html.count(fullTitles), 2); // the heading, and the note under the tables
    const QString changesHeading = explanationContent(input.explanation).changesHeading;
    QVERIFY(html.contains(changesHeading));
    QVERIFY(html.lastIndexOf(fullTitles) > html.indexOf(changesHeading));

    // A report with no long title has no such section nor note.
    QVERIFY(!reportHtml(workedExample()).contains(fullTitles));
    QVERIFY(!reportDocument(workedExample())->toPlainText().contains(fullTitles));

    // The PDF, read back: the text on the pages' bodies holds the shortened cells and every long
    // title whole, the last one to its end; the foot (one line of its own height above the page's
    // bottom margin, the body ending one more such line above it) is no title's.
    REQUIRE_POPPLER();
    QSizeF page;
    const QList<Word> pdf = pdfWords(reportPdf(input), &page);
    const qreal top = reportPageLayout().paintRect(QPageLayout::Point).top();
    QMap<int, QRectF> feet; // the lowest word of each page: a word of its foot
    for (const Word &word : pdf) {
        if (word.box.top() > feet.value(word.page).top())
            feet[word.page] = word.box;
    }
    QString body;
    for (const Word &word : pdf) {
        const QRectF foot = feet[word.page];
        if (word.box.bottom() > top + 1 && word.box.top() < foot.top() - foot.height() - 0.5)
            body += word.text + QLatin1Char(' ');
    }
    // A cell's lines stand among the other columns' words: its last line, with «…», is found.
    for (const QString &cell : cells)
        QVERIFY2(unspaced(body).contains(unspaced(cell.right(12))), qPrintable(cell));
    QVERIFY(unspaced(body).contains(unspaced(fullTitles + inFull)));
}

// A paragraph that runs over a page break has its lines on two pages: the PDF's text holds each
// of them once, on the page it is drawn on, and nothing outside the pages' bodies. The
// description's lines and the words of a long title, each numbered, are counted.
void TestReport::everyLineOnce()
{
    REQUIRE_POPPLER();
    QStringList words;
    for (int word = 1; word <= 3000; ++word)
        words << QStringLiteral("слово%1к").arg(word);
    const QString title = words.join(QLatin1Char(' '));
    ReportInput input = report(rows({ title + QStringLiteral("|существенный|высокая"),
                                   QStringLiteral("Загар|одинаковый|50 на 50") }),
        rows(ExampleMinuses), SameWeightItem);
    QStringList lines;
    for (int line = 1; line <= 400; ++line)
        lines << QStringLiteral("строка%1конец").arg(line);
    input.description = lines.join(QLatin1Char('\n'));
    const QByteArray pdf = reportPdf(input);

    QSizeF page;
    const QList<Word> onPages = pdfWords(pdf, &page);
    QVERIFY(!onPages.isEmpty() && onPages.last().page >= 5);
    QMap<QString, int> seen;
    for (const Word &word : onPages)
        seen[word.text] += 1;
    const auto times = [&](const QString &text) {
        return QStringLiteral("„%1“ %2 times").arg(text).arg(seen.value(text));
    };
    for (const QString &line : std::as_const(lines))
        QVERIFY2(seen.value(line) == 1, qPrintable(times(line)));
    // The title's beginning is also in the plus's cell and the chart; the rest only in the full
    // title at the end.
    qsizetype at = 0;
    for (const QString &word : std::as_const(words)) {
        if (at >= ReportTitleChars)
            QVERIFY2(seen.value(word) == 1, qPrintable(times(word)));
        at += word.size() + 1;
    }
    // Nothing on a page lies above its body, where a line of the page before would be.
    const qreal top = reportPageLayout().paintRect(QPageLayout::Point).top();
    for (const Word &word : onPages)
        QVERIFY2(word.box.bottom() > top + 1,
            qPrintable(
                QStringLiteral("page %1: „%2“ above the body").arg(word.page).arg(word.text)));
}

// Twenty rows on each side, each title a hundred characters of words, so that each row takes a few
// lines and rows meet the foot of every page in different places.
ReportInput hundredCharacterRows(int length = 100)
{
    QStringList pluses, minuses;
    for (int row = 1; row <= MaxRows; ++row) {
        const QString words = QStringLiteral(" довод с длинным наименованием из многих слов, "
                                             "которое займёт несколько строк");
        pluses << longTitle(QStringLiteral("Плюс %1").arg(row) + words, length, QStringLiteral("."))
                + QStringLiteral("|%1|высокая").arg(PriorityGrades.at(row % PriorityGrades.size()));
        minuses << longTitle(QStringLiteral("Минус %1").arg(row) + words, length, QStringLiteral("."))
                + QStringLiteral("|одинаковый|50 на 50");
    }
    return report(rows(pluses), rows(minuses), SameWeightItem);
}

void TestReport::rowsNeverSplitAcrossPages_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("100 characters") << 100;
    // Titles over the table's limit: shortened in the tables and given whole in a last section,
    // which the rows are kept whole without (and are laid out again after the moves only once).
    QTest::newRow("2000 characters, the full titles after the tables") << 2000;
}

void TestReport::rowsNeverSplitAcrossPages()
{
    QFETCH(int, length);
    const ReportInput input = hundredCharacterRows(length);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setPageLayout(reportPageLayout());
    const auto document = reportDocument(input);
    const qreal pageHeight = layOutReportPages(*document, writer);
    QVERIFY(pageHeight > 0);
    QVERIFY(document->pageCount() >= 3);

    const QAbstractTextDocumentLayout &layout = *document->documentLayout();
    const auto pageOf = [&](qreal y) { return int(std::floor(y / pageHeight)); };
    int tables = 0;
    int rowsSeen = 0;
    for (QTextFrame *frame : document->rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        ++tables;
        for (int row = 0; row < table->rows(); ++row) {
            qreal top = std::numeric_limits<qreal>::max();
            qreal bottom = std::numeric_limits<qreal>::lowest();
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                top = std::min(
                    top, layout.blockBoundingRect(cell.firstCursorPosition().block()).top());
                bottom = std::max(bottom,
                    layout.blockBoundingRect(cell.lastCursorPosition().block()).bottom());
            }
            ++rowsSeen;
            QVERIFY2(pageOf(top) == pageOf(bottom - 0.5),
                qPrintable(QStringLiteral("table %1, row %2: from %3 to %4, pages of %5")
                        .arg(tables)
                        .arg(row)
                        .arg(top)
                        .arg(bottom)
                        .arg(pageHeight)));
        }
    }
    QCOMPARE(tables, 3);
    QCOMPARE(rowsSeen, 2 * (MaxRows + 1) + ComparisonCount + 1);

    // The rest of the report is still there in the PDF (the lines of a row's cells stand side
    // by side in its text, so the rows are not looked for as lines).
    REQUIRE_POPPLER();
    const QString text = flat(pdfText(reportPdf(input)));
    for (const QString &wanted : expectedTexts(input)) {
        if (!wanted.contains(QStringLiteral("довод")))
            QVERIFY2(text.contains(flat(wanted)), qPrintable(wanted));
    }
}

void TestReport::wordsAndFiguresStayWhole()
{
    const ReportInput input = hundredCharacterRows();
    const QString html = reportHtml(input);
    // A long word breaks only where it must: no break anywhere in a word that would fit.
    QVERIFY(!html.contains(QStringLiteral("anywhere")));
    QVERIFY(html.contains(QStringLiteral("overflow-wrap: break-word")));

    // Every header and every cell of figures keeps to one line; the titles do wrap.
    QXmlStreamReader reader(html);
    int headers = 0, figures = 0;
    int column = 0;
    const QList<ContentColumn> columns = explanationContent(input.explanation).pluses.columns;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString style = reader.attributes().value(QLatin1String("style")).toString();
        const bool nowrap = style.contains(QLatin1String("white-space:nowrap"));
        if (reader.name() == QLatin1String("tr")) {
            column = 0;
        } else if (reader.name() == QLatin1String("th")) {
            ++headers;
            QVERIFY2(nowrap, qPrintable(style));
            // The column's meaning in its title.
            QVERIFY(!reader.attributes().value(QLatin1String("title")).isEmpty());
        } else if (reader.name() == QLatin1String("td")) {
            const bool right = reader.attributes().value(QLatin1String("align")) == QLatin1String("right");
            if (right) {
                ++figures;
                QVERIFY2(nowrap, qPrintable(style));
            }
            QCOMPARE(right && nowrap, right);
            ++column;
        }
    }
    QVERIFY(!reader.hasError());
    QCOMPARE(headers, 2 * columns.size() + 2);
    QCOMPARE(figures, 2 * MaxRows * 4); // №, weight, contribution and share of every row

    // The document the PDF is laid out from: a figure such as «1 240» or «4,9» on one line.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setPageLayout(reportPageLayout());
    const auto document = reportDocument(input);
    QVERIFY(layOutReportPages(*document, writer) > 0);
    const QList<QTextFrame *> frames = document->rootFrame()->childFrames();
    const auto *pluses = qobject_cast<QTextTable *>(frames.value(0));
    QVERIFY(pluses);
    for (int row = 0; row < pluses->rows(); ++row) {
        for (int c = 0; c < pluses->columns(); ++c) {
            if (row > 0 && !columns.at(c).figure)
                continue; // a title may take many lines
            const QTextBlock block = pluses->cellAt(row, c).firstCursorPosition().block();
            QVERIFY2(block.layout()->lineCount() == 1,
                qPrintable(QStringLiteral("row %1, column %2: „%3“ on %4 lines")
                        .arg(row)
                        .arg(c)
                        .arg(block.text())
                        .arg(block.layout()->lineCount())));
        }
    }
}

// A colour's contrast against the report's white paper, as the windows measure theirs.
double contrastOnWhite(const QColor &colour) { return contrastRatio(colour, Qt::white); }

void TestReport::coloursStandOutOnWhite_data()
{
    QTest::addColumn<QString>("decision");
    QTest::newRow("Принять") << "worked example";
    QTest::newRow("Не принимать") << "minus an order heavier";
    QTest::newRow("50/50, a close call") << "tie";
    QTest::newRow("single changes") << "single changes";
}

void TestReport::coloursStandOutOnWhite()
{
    QFETCH(QString, decision);
    // The measure itself, on colours worked by hand: pure red is too light, black the most.
    QVERIFY(contrastOnWhite(Qt::red) < 4.5);
    QCOMPARE(qRound(contrastOnWhite(Qt::black)), 21);
    const ReportInput input = namedDecision(decision);

    // Every colour a text of the page is given.
    const QString html = reportHtml(input);
    QSet<QString> colours;
    QRegularExpressionMatchIterator css
        = QRegularExpression(QStringLiteral("(?<![-\\w])color:\\s*(#[0-9a-fA-F]{6})")).globalMatch(html);
    while (css.hasNext())
        colours.insert(css.next().captured(1));
    QRegularExpressionMatchIterator svg
        = QRegularExpression(QStringLiteral("<text [^>]*fill=\"(#[0-9a-fA-F]{6})\"")).globalMatch(html);
    while (svg.hasNext())
        colours.insert(svg.next().captured(1));
    QVERIFY(colours.size() >= 2);
    // And every colour of the text document's characters.
    const auto document = reportDocument(input);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QBrush brush = it.fragment().charFormat().foreground();
            if (brush.style() != Qt::NoBrush)
                colours.insert(brush.color().name());
        }
    }
    // The chart's figures are painted in the colours of their sides.
    colours.insert(reportColour(1).name());
    colours.insert(reportColour(-1).name());
    for (const QString &name : std::as_const(colours)) {
        QVERIFY2(contrastOnWhite(QColor(name)) >= 4.5,
            qPrintable(QStringLiteral("%1: %2:1").arg(name).arg(contrastOnWhite(QColor(name)))));
    }
}

void TestReport::dateInRussian()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = reportDateText(QDate(2024, 7, 1));
    QLocale::setDefault(before);
    QVERIFY2(text.contains(QStringLiteral("1 июля 2024")), qPrintable(text));
}

void TestReport::saveBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start"); // none: nothing may be written
    QTest::newRow("pdf") << "отчёт.pdf" << QByteArray("%PDF-");
    QTest::newRow("PDF in capitals") << "ОТЧЁТ.PDF" << QByteArray("%PDF-");
    QTest::newRow("html") << "отчёт.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("htm") << "отчёт.Htm" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("another suffix") << "отчёт.txt" << QByteArray();
    QTest::newRow("no suffix") << "отчёт" << QByteArray();
}

void TestReport::saveBySuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const ReportInput input = workedExample();
    const QString reason = saveReport(path, input);
    if (start.isEmpty()) {
        QVERIFY(!reason.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith(start));
        if (reportFormatOf(path) == ReportFormat::Html)
            QCOMPARE(bytes, reportHtml(input).toUtf8()); // UTF-8, no byte-order mark
    }
    QVERIFY(saveLeftovers(path).isEmpty());
}

void TestReport::failedSaveLeavesNothing()
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.pdf"));
    writeFile(old, "the report of yesterday");
    const UnwritableFolder unwritable(dir.path());
    if (!unwritable.reallyUnwritable())
        QSKIP("This folder stays writable here (no chattr as root)");
    for (const QString &name :
        { QStringLiteral("new.pdf"), QStringLiteral("new.html"), QStringLiteral("old.pdf") }) {
        const QString path = dir.filePath(name);
        QVERIFY(!saveReport(path, workedExample()).isEmpty());
        QVERIFY(saveLeftovers(path).isEmpty());
    }
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("new.pdf"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("new.html"))));
    QCOMPARE(fileBytes(old), QByteArray("the report of yesterday"));
}

void TestReport::stoppedReportWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("stopAt"); // the call of the progress that answers stop, from 1
    QTest::newRow("PDF, at once") << "отчёт.pdf" << 1;
    QTest::newRow("PDF, while laid out") << "отчёт.pdf" << 3;
    QTest::newRow("PDF, after the first page") << "отчёт.pdf" << -1;
    QTest::newRow("HTML, at once") << "отчёт.html" << 1;
    QTest::newRow("HTML, when made") << "отчёт.html" << 2;
}

void TestReport::stoppedReportWritesNothing()
{
    QFETCH(QString, name);
    QFETCH(int, stopAt);
    QTemporaryDir dir;
    const QString old = dir.filePath(name);
    const QString fresh = dir.filePath(QStringLiteral("новый.") + QFileInfo(name).suffix());
    writeFile(old, "the report of yesterday");
    ReportInput input = workedExample();
    input.description = QStringList(150, QStringLiteral("Строка описания.")).join(QLatin1Char('\n'));
    for (const QString &path : { old, fresh }) {
        int calls = 0;
        bool stopped = false;
        const QString reason = saveReport(path, input, [&](int done, int total) {
            ++calls;
            // -1: once the first page is drawn.
            stopped = stopAt > 0 ? calls == stopAt : (total > 0 && done == 1);
            return !stopped;
        });
        QVERIFY(stopped);
        QCOMPARE(reason, reportStopped());
        QVERIFY(saveLeftovers(path).isEmpty());
    }
    QCOMPARE(fileBytes(old), QByteArray("the report of yesterday"));
    QVERIFY(!QFileInfo::exists(fresh));
    // Not stopped, the same save writes the report.
    QVERIFY(saveReport(fresh, input, [](int, int) { return true; }).isEmpty());
    QVERIFY(QFileInfo::exists(fresh));
}

void TestReport::progressPerPage()
{
    REQUIRE_POPPLER();
    ReportInput input = workedExample();
    input.description = QStringList(400, QStringLiteral("Строка описания.")).join(QLatin1Char('\n'));
    QList<QPair<int, int>> calls;
    const QByteArray pdf = reportPdf(input, reportPageLayout(), [&](int done, int total) {
        calls.append({ done, total });
        return true;
    });
    QVERIFY(!pdf.isEmpty());
    // While the document is made and laid out the number of pages is not known, then each page
    // is told once, in order, up to the number of pages the PDF has.
    const qsizetype known = std::find_if(calls.begin(), calls.end(),
                                [](const QPair<int, int> &c) { return c.second > 0; })
        - calls.begin();
    QVERIFY(known >= 1 && known < calls.size());
    for (qsizetype i = 0; i < known; ++i)
        QCOMPARE(calls[i], qMakePair(0, 0));
    const int pages = calls.last().second;
    QVERIFY(pages >= 8);
    QCOMPARE(calls.size() - known, qsizetype(pages) + 1);
    for (int page = 0; page <= pages; ++page)
        QCOMPARE(calls[known + page], qMakePair(page, pages));
    QVERIFY(flat(pdfText(pdf)).contains(QStringLiteral("Страница %1 из %1").arg(pages)));

    // Stopped after the third page: no further page is drawn, and there is no PDF.
    int last = -1;
    const QByteArray stopped = reportPdf(input, reportPageLayout(), [&](int done, int total) {
        if (total > 0)
            last = done;
        return !(total > 0 && done == 3);
    });
    QVERIFY(stopped.isEmpty());
    QCOMPARE(last, 3);
}

void TestReport::longDescriptionInShortParagraphs()
{
    // Qt walks every line of a paragraph whenever it draws any of it, so a description held as
    // one paragraph of many lines made each page cost as much as the whole description: no
    // paragraph may run over much more than a page.
    ReportInput input = workedExample();
    QStringList lines;
    for (int line = 1; line <= 3000; ++line)
        lines << QStringLiteral("Строка %1").arg(line);
    input.description = lines.join(QLatin1Char('\n'));
    const auto document = reportDocument(input);
    document->setPageSize(reportPageLayout().paintRectPixels(300).size());
    QCOMPARE(document->documentLayout()->pageCount(), document->pageCount());
    int most = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        most = std::max(most, block.layout()->lineCount());
    QVERIFY2(most <= 64, qPrintable(QStringLiteral("a paragraph of %1 lines").arg(most)));
    // Every line is there, in its order, a line of its own.
    QString text = document->toPlainText();
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    QVERIFY(text.contains(lines.join(QLatin1Char('\n'))));
}

void TestReport::descriptionLinesEvenlySpaced()
{
    REQUIRE_POPPLER();
    // The description's lines, however it is held in the document, stand one under another at
    // one line's distance, as the lines of one paragraph do.
    ReportInput input = workedExample();
    QStringList lines;
    for (int line = 1; line <= 150; ++line)
        lines << QStringLiteral("Описание%1").arg(line);
    input.description = lines.join(QLatin1Char('\n'));
    QSizeF page;
    const QList<Word> words = pdfWords(reportPdf(input), &page);
    QMap<int, QList<qreal>> tops; // page: the tops of the description's lines on it
    int found = 0;
    for (const Word &word : words) {
        if (word.text.startsWith(QStringLiteral("Описание"))) {
            QCOMPARE(word.text, lines.at(found)); // in order, each once
            tops[word.page] << word.box.top();
            ++found;
        }
    }
    QCOMPARE(found, lines.size());
    QVERIFY(tops.size() >= 2);
    const qreal step = tops.first()[1] - tops.first()[0];
    QVERIFY(step > 5 && step < 20);
    for (const QList<qreal> &onPage : tops) {
        for (qsizetype i = 1; i < onPage.size(); ++i)
            QVERIFY2(std::abs(onPage[i] - onPage[i - 1] - step) < 0.1,
                qPrintable(QStringLiteral("%1 after %2, not %3 apart")
                               .arg(onPage[i]).arg(onPage[i - 1]).arg(step)));
    }
}

void TestReport::saveDialog()
{
#ifdef Q_OS_WIN
    // Windows takes the documents folder from the user's profile, never from HOME.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir::isAbsolutePath(documents));
#else
    // The documents folder of a home of the test's own.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(home.path()));
#endif
    QVERIFY(QDir().mkpath(documents));
    QTemporaryDir target;
    const ReportInput input = workedExample();
    MessageLog messages;

    // Each step: the name typed and the kind chosen in the dialog; the folder it must open in;
    // the file that must come of it.
    struct Step
    {
        QString typed; // none: the dialog is cancelled
        QString filter;
        QString startFolder;
        QString written;
    };
    const QString pdf = QStringLiteral("Документ PDF (*.pdf)");
    const QString html = QStringLiteral("Страница HTML (*.html *.htm)");
    const QList<Step> steps = {
        { QString(), pdf, documents, QString() },
        // No suffix typed: the chosen kind's.
        { target.filePath(QStringLiteral("отчёт")), html, documents,
            target.filePath(QStringLiteral("отчёт.html")) },
        // The last folder saved to is where the dialog opens next; a report suffix typed stays.
        { target.filePath(QStringLiteral("второй.pdf")), html, target.path(),
            target.filePath(QStringLiteral("второй.pdf")) },
        { target.filePath(QStringLiteral("v1.2")), pdf, target.path(),
            target.filePath(QStringLiteral("v1.2.pdf")) },
    };
    for (const Step &step : steps) {
        QString caption, startFolder, proposed;
        QStringList filters;
        ModalAnswerer answerer([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
            [&](QWidget *w) {
                auto *dialog = static_cast<QFileDialog *>(w);
                caption = dialog->windowTitle();
                filters = dialog->nameFilters();
                startFolder = dialog->directory().absolutePath();
                proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                if (step.typed.isEmpty()) {
                    dialog->reject();
                    return;
                }
                answerFileDialog(dialog, step.typed, step.filter);
            });
        messages.clear();
        messages.queueAnswer(QMessageBox::No);
        saveReportInteractively(nullptr, input);
        QVERIFY(answerer.acted());
        QCOMPARE(caption, QStringLiteral("Сохранить отчёт"));
        QCOMPARE(filters, QStringList({ pdf, html }));
        QCOMPARE(startFolder, QDir(step.startFolder).absolutePath());
        // Named after the description's first line, as no decision file is open.
        QCOMPARE(proposed, QStringLiteral("Поехать летом в отпуск на море — отчёт.pdf"));
        // A written report is offered to be opened; a cancelled dialog says nothing.
        QCOMPARE(messages.texts(), step.written.isEmpty() ? QStringList()
                : QStringList { QStringLiteral("Отчёт сохранён в файл %1. Открыть его?")
                          .arg(QDir::toNativeSeparators(step.written)) });
        if (!step.written.isEmpty()) {
            const QByteArray bytes = fileBytes(step.written);
            QVERIFY2(bytes.startsWith(reportFormatOf(step.written) == ReportFormat::Pdf
                             ? QByteArray("%PDF-")
                             : QByteArray("<!DOCTYPE html>")),
                qPrintable(step.written));
        }
    }
    QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 3);
    messages.clear();

    // A save that fails says so, with the file and the reason.
    const UnwritableFolder unwritable(target.path());
    if (!unwritable.reallyUnwritable())
        QSKIP("This folder stays writable here (no chattr as root)");
    const QString refused = target.filePath(QStringLiteral("третий.html"));
    ModalAnswerer answerer([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
        [&](QWidget *w) { answerFileDialog(static_cast<QFileDialog *>(w), refused); });
    saveReportInteractively(nullptr, input);
    QVERIFY(answerer.acted());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.records().first().kind, MessageKind::Error);
    QVERIFY2(messages.texts().first().startsWith(QStringLiteral("Не удалось сохранить отчёт ")
                 + QDir::toNativeSeparators(refused) + QStringLiteral(": ")),
        qPrintable(messages.texts().first()));
    QVERIFY(!QFileInfo::exists(refused));
}

void TestReport::openWrittenReport_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("programThere");
    QTest::addColumn<bool>("errorShown");

    QTest::newRow("yes") << QMessageBox::Yes << true << false;
    QTest::newRow("yes, no program for the type") << QMessageBox::Yes << false << true;
    QTest::newRow("no") << QMessageBox::No << true << false;
}

// Once written, the report is offered to be opened, and opened only when the user says Yes;
// its name comes from the decision's file.
void TestReport::openWrittenReport()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, programThere);
    QFETCH(bool, errorShown);

    QTemporaryDir dir;
    currentDecisionFile = dir.filePath(QStringLiteral("Переезд в Казань.wwd"));
    const auto noFile = qScopeGuard([] { currentDecisionFile.clear(); });
    QList<QUrl> openedUrls;
    bool progressLeft = false;
    setReportOpener([&](const QUrl &url) {
        openedUrls << url;
        // The question and what follows it come once «Создание отчёта...» is gone.
        const QWidgetList windows = QApplication::topLevelWidgets();
        progressLeft = std::any_of(windows.begin(), windows.end(),
            [](QWidget *w) { return qobject_cast<QProgressDialog *>(w) != nullptr; });
        return programThere;
    });
    const auto restoreOpener = qScopeGuard([] {
        setReportOpener([](const QUrl &) { return false; });
    });
    MessageLog messages;
    messages.queueAnswer(answer);
    QString proposed;
    ModalAnswerer answerer([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
        [&](QWidget *w) {
            auto *dialog = static_cast<QFileDialog *>(w);
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            answerFileDialog(dialog, dir.filePath(proposed));
        });
    saveReportInteractively(nullptr, workedExample());
    QVERIFY(answerer.acted());
    QCOMPARE(proposed, QStringLiteral("Переезд в Казань — отчёт.pdf"));
    const QString path = dir.filePath(proposed);
    QVERIFY(fileBytes(path).startsWith("%PDF-"));

    const QString shown = QDir::toNativeSeparators(path);
    QStringList expected = { QStringLiteral("Отчёт сохранён в файл %1. Открыть его?").arg(shown) };
    if (errorShown)
        expected << QStringLiteral("Не удалось открыть файл %1: нет программы для файлов этого типа.")
                        .arg(shown);
    QCOMPARE(messages.texts(), expected);
    QCOMPARE(messages.records().first().kind, MessageKind::Question);
    if (errorShown)
        QCOMPARE(messages.records().last().kind, MessageKind::Error);
    QCOMPARE(openedUrls, answer == QMessageBox::Yes ? QList<QUrl> { QUrl::fromLocalFile(path) }
                                                    : QList<QUrl>());
    QVERIFY(!progressLeft);
}

namespace {

// An xdg-mime of the test's own, alone on PATH for as long as the object lives: it notes its
// arguments in a file beside it and runs `body` (a shell script's lines; none: no xdg-mime at
// all). Nothing else can be started by name meanwhile, a viewer least of all.
class FakeXdgMime
{
public:
    explicit FakeXdgMime(const QString &body)
        : m_oldPath(qgetenv("PATH"))
    {
        if (!body.isEmpty()) {
            const QString script = m_dir.filePath(QStringLiteral("xdg-mime"));
            writeFile(script,
                "#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(argumentsFile()) + "'\n"
                    + body.toUtf8() + '\n');
            QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                    | QFileDevice::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    ~FakeXdgMime() { qputenv("PATH", m_oldPath); }
    QString argumentsFile() const { return m_dir.filePath(QStringLiteral("arguments")); }
    QByteArray arguments() const { return fileBytes(argumentsFile()).trimmed(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

} // namespace

void TestReport::desktopProgramForTheType_data()
{
    QTest::addColumn<QString>("xdgMime"); // the fake's script; none: no xdg-mime
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("answer"); // 1: a program, 0: none, -1: unknown
    QTest::addColumn<QByteArray>("asked");
    const QString program = QStringLiteral("echo org.example.Viewer.desktop");
    QTest::newRow("PDF, a program") << program << "отчёт.pdf" << 1
                                    << QByteArray("query default application/pdf");
    QTest::newRow("HTML, a program") << program << "отчёт.html" << 1
                                     << QByteArray("query default text/html");
    QTest::newRow("no program: nothing said") << "true" << "отчёт.pdf" << 0
                                              << QByteArray("query default application/pdf");
    QTest::newRow("no program: blanks said") << "echo '  '" << "отчёт.pdf" << 0
                                             << QByteArray("query default application/pdf");
    QTest::newRow("xdg-mime fails") << "echo broken >&2; exit 4" << "отчёт.pdf" << -1
                                    << QByteArray("query default application/pdf");
    QTest::newRow("xdg-mime never answers") << "exec /bin/sleep 60" << "отчёт.pdf" << -1
                                            << QByteArray("query default application/pdf");
    QTest::newRow("no xdg-mime") << QString() << "отчёт.pdf" << -1 << QByteArray();
}

// Whether the desktop has a program for a report's type, as xdg-mime tells it: only a clear
// "none" counts as none; a tool missing, failing or stuck leaves the answer to the opening itself.
void TestReport::desktopProgramForTheType()
{
#ifdef Q_OS_WIN
    QSKIP("the desktop's program for a type is asked of xdg-mime, which Windows has not");
#endif
    QFETCH(QString, xdgMime);
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(QByteArray, asked);
    const FakeXdgMime fake(xdgMime);
    QElapsedTimer clock;
    clock.start();
    const std::optional<bool> has = desktopHasProgramFor(QDir::temp().filePath(file));
    QCOMPARE(has ? int(*has) : -1, answer);
    QCOMPARE(fake.arguments(), asked);
    QVERIFY2(clock.elapsed() < 20000, "the question waited on xdg-mime");
}

// «Да» to «Открыть его?» on a desktop with no program for PDF files: the desktop is asked, the
// user is told so, and nothing is started (QDesktopServices::openUrl would have said yes once
// xdg-open ran, whatever xdg-open found).
void TestReport::noDesktopProgramIsSaid()
{
#ifdef Q_OS_WIN
    QSKIP("the desktop's program for a type is asked of xdg-mime, which Windows has not");
#endif
    QTemporaryDir dir;
    const FakeXdgMime fake(QStringLiteral("true"));
    setReportOpener({}); // the program's own opener
    const auto restoreOpener = qScopeGuard([] {
        setReportOpener([](const QUrl &) { return false; });
    });
    MessageLog messages;
    messages.queueAnswer(QMessageBox::Yes);
    const QString path = dir.filePath(QStringLiteral("отчёт.pdf"));
    FileDialogAnswer answer(path);
    saveReportInteractively(nullptr, workedExample());
    QVERIFY(answer.asked());
    QVERIFY(fileBytes(path).startsWith("%PDF-"));
    const QString shown = QDir::toNativeSeparators(path);
    QCOMPARE(messages.texts(),
        QStringList({ QStringLiteral("Отчёт сохранён в файл %1. Открыть его?").arg(shown),
            QStringLiteral("Не удалось открыть файл %1: нет программы для файлов этого типа.")
                .arg(shown) }));
    QCOMPARE(messages.records().last().kind, MessageKind::Error);
    QCOMPARE(fake.arguments(), QByteArray("query default application/pdf"));
}

void TestReport::printDialogIntoFile()
{
#ifdef Q_OS_WIN
    QSKIP(SystemPrintDialog);
#endif
    REQUIRE_POPPLER();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("печать.pdf"));
    QString caption, documentName;
    QList<int> range; // the dialog's first and last page, and the pages it proposes
    bool intoFile = false;
    MessageLog messages;
    ModalAnswerer answerer([](QWidget *w) { return qobject_cast<QPrintDialog *>(w) != nullptr; },
        [&](QWidget *w) {
            auto *dialog = static_cast<QPrintDialog *>(w);
            caption = dialog->windowTitle();
            documentName = dialog->printer()->docName();
            range = { dialog->minPage(), dialog->maxPage(), dialog->fromPage(), dialog->toPage() };
            // The dialog's own field for the file to print into.
            if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
                file && file->isEnabled()) {
                file->setText(path);
                intoFile = true;
            }
            if (intoFile)
                dialog->accept();
            else
                dialog->reject();
        });
    printReportInteractively(nullptr, workedExample());
    QVERIFY(answerer.acted());
    QCOMPARE(caption, QStringLiteral("Печать отчёта"));
    QCOMPARE(documentName, QStringLiteral("Поехать летом в отпуск на море — отчёт"));
    // The report's two pages are the range there is to choose from.
    QCOMPARE(reportPageCount(workedExample(), reportPageLayout()), 2);
    QCOMPARE(range, QList<int>({ 1, 2, 1, 2 }));
    // A printout, even into a file, is not offered to be opened.
    QCOMPARE(messages.count(), 0);
    if (!intoFile)
        QSKIP("This print dialog offers no printing into a file here (a printer is set up)");
    QVERIFY(saveLeftovers(path).isEmpty());
    const QString text = pdfText(fileBytes(path));
    QVERIFY2(missing(text, expectedTexts(workedExample())).isEmpty(), qPrintable(text));
}

// A range of pages chosen in the print dialog (the printer's page ranges) prints those pages
// alone, each with its own number; none chosen prints them all.
void TestReport::printedRangeOfPages()
{
    REQUIRE_POPPLER();
    const ReportInput input = workedExample();
    for (const QString &pages : { QString(), QStringLiteral("2"), QStringLiteral("1") }) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(300);
            writer.setPageLayout(reportPageLayout());
            writer.setPageRanges(QPageRanges::fromString(pages));
            QVERIFY(paintReport(writer, input, {}));
        }
        const QString text = pdfText(pdf);
        const bool all = pages.isEmpty();
        QCOMPARE(text.contains(QStringLiteral("Страница 1 из 2")), all || pages == "1");
        QCOMPARE(text.contains(QStringLiteral("Страница 2 из 2")), all || pages == "2");
        QVERIFY(popplerOutput(QStringLiteral("pdfinfo"), {}, pdf)
                .contains(QRegularExpression(all ? QStringLiteral("Pages:\\s+2\\b")
                                                 : QStringLiteral("Pages:\\s+1\\b"))));
    }
}

// On a phone the page takes the screen's width, and each table scrolls sideways in a box of its
// own instead of running off the screen.
void TestReport::htmlFitsANarrowScreen()
{
    const QString page = reportHtml(workedExample());
    QXmlStreamReader xml(page);
    QStringList open; // the elements around the one read, outermost first
    QStringList openClasses;
    bool viewport = false;
    int tables = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("meta")
                && xml.attributes().value("name") == QLatin1String("viewport"))
                viewport = xml.attributes().value("content")
                    == QLatin1String("width=device-width, initial-scale=1");
            if (name == QLatin1String("table")) {
                ++tables;
                QVERIFY2(!open.isEmpty() && open.last() == QLatin1String("div")
                        && openClasses.last() == QLatin1String("wide"),
                    qPrintable(open.join(QLatin1Char('/'))));
            }
            open << name;
            openClasses << xml.attributes().value("class").toString();
        } else if (xml.isEndElement()) {
            open.removeLast();
            openClasses.removeLast();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(viewport);
    QVERIFY(tables >= 3);
    QVERIFY(page.contains(QStringLiteral("div.wide { overflow-x: auto; }")));
}

void TestReport::currentDecision()
{
    QTextDocument description(QStringLiteral("Ехать ли\nв отпуск?"));
    DescriptionLines = &description;

    // The windows give the record: here the first example's rows, step 3 at its middle item.
    DecisionRecord record;
    record.pluses = exampleOnePluses();
    record.minuses = exampleOneMinuses();
    const DecisionInput decision = decisionInputOf(record, programCoefficients());
    const ReportInput input = currentReportInput(decision);
    QCOMPARE(input.description, QStringLiteral("Ехать ли\nв отпуск?"));
    QCOMPARE(input.date, QDate::currentDate());
    QCOMPARE(input.explanation.input.pluses.titles, QStringList({ "Отпуск", "Загар" }));
    QCOMPARE(input.explanation.input.minuses.titles, QStringList({ "Расходы" }));
    QCOMPARE(input.explanation.input.chosenItem, SameWeightItem);
    QCOMPARE(input.explanation.weighing.verdict, 1);

    // Without a main window there is no description, and the report says so.
    DescriptionLines = nullptr;
    const ReportInput bare = currentReportInput(decision);
    QVERIFY(bare.description.isEmpty());
    QVERIFY(flat(htmlText(reportHtml(bare))).contains(QStringLiteral("Описание не введено.")));
}

void TestReport::reportInTheChosenLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page"); // the foot of a page, for the page's number and the count
    QTest::addColumn<QStringList>("texts"); // the report's own texts, its first heading first
    QTest::addColumn<QStringList>("foreign"); // what belongs to the other language

    // The date, "no description", the note on the long title, the heading of the titles in full
    // and the row named there.
    const QStringList russian = { QStringLiteral("Решение"), QStringLiteral("1 июля 2024 г."),
        QStringLiteral("Описание не введено."),
        QStringLiteral("Длинные наименования сокращены; полностью они приведены в конце отчёта, "
                       "в разделе «Наименования полностью»."),
        QStringLiteral("Наименования полностью"), QStringLiteral("Плюс 2.") };
    const QStringList english = { QStringLiteral("Decision"),
        QStringLiteral("Monday, July 1, 2024"), QStringLiteral("No description entered."),
        QStringLiteral("Long titles are shortened; they are given in full at the end of the "
                       "report, in the section “Full titles”."),
        QStringLiteral("Full titles"), QStringLiteral("Pro 2.") };
    const QStringList russianOnly = { QStringLiteral("Отчёт о решении"), QStringLiteral("июля"),
        QStringLiteral("Описание не введено"), QStringLiteral("Длинные наименования"),
        QStringLiteral("Наименования полностью"), QStringLiteral("Плюс 2."),
        QStringLiteral("Страница") };
    const QStringList englishOnly = { QStringLiteral("Decision report"), QStringLiteral("July"),
        QStringLiteral("No description"), QStringLiteral("Long titles"),
        QStringLiteral("Full titles"), QStringLiteral("Pro 2."), QStringLiteral("Page ") };
    for (const char *format : { "PDF", "HTML" }) {
        QTest::addRow("Russian, %s", format)
            << Language::Russian << format << "ru" << QStringLiteral("Отчёт о решении")
            << QStringLiteral("Страница %1 из %2") << russian << englishOnly;
        QTest::addRow("English, %s", format)
            << Language::English << format << "en" << QStringLiteral("Decision report")
            << QStringLiteral("Page %1 of %2") << english << russianOnly;
    }
}

// The report's own words, its date and its page's language follow the interface's language; a
// report with a long title and no description, so that every text of its own is in it.
void TestReport::reportInTheChosenLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, format);
    QFETCH(QString, lang);
    QFETCH(QString, title);
    QFETCH(QString, page);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, foreign);
    const LanguageScope scope(language);
    QStringList pluses = ExamplePluses;
    pluses[1] = longTitle(QStringLiteral("Загар на всё лето "), 500, QStringLiteral("конец"))
        + QStringLiteral("|одинаковый|50 на 50");
    ReportInput input = report(rows(pluses), rows(ExampleMinuses), SameWeightItem);
    input.description.clear();
    texts << title << QStringLiteral("Weighwise — ") + title;

    QString text;
    if (format == QLatin1String("PDF")) {
        REQUIRE_POPPLER();
        const QByteArray pdf = reportPdf(input);
        text = pdfText(pdf);
        // Every page's foot counts the pages in the language: the first and the last.
        const QRegularExpressionMatch first
            = QRegularExpression(page.arg(QStringLiteral("1"), QStringLiteral("(\\d+)")))
                  .match(text);
        QVERIFY2(first.hasMatch(), qPrintable(text));
        const int pages = first.captured(1).toInt();
        QVERIFY(pages >= 2);
        QVERIFY2(text.contains(page.arg(pages).arg(pages)), qPrintable(text));
        // The PDF's own title, as a viewer shows it.
        QVERIFY2(popplerOutput(QStringLiteral("pdfinfo"), {}, pdf)
                     .contains(QStringLiteral("Weighwise — ") + title),
            qPrintable(popplerOutput(QStringLiteral("pdfinfo"), {}, pdf)));
    } else {
        const QString html = reportHtml(input);
        QString error;
        text = htmlText(html, nullptr, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QString pageLanguage;
        const QStringList headings = htmlHeadings(html, &pageLanguage);
        QCOMPARE(pageLanguage, lang);
        QVERIFY(html.contains(QStringLiteral("<title>Weighwise — %1</title>").arg(title)));
        // The report's own headings open and close it; the explanation's come between.
        QVERIFY(headings.size() > 2);
        QCOMPARE(headings.first(), texts.first());
        QCOMPARE(headings.last(), texts.at(4));
    }
    QVERIFY2(missing(text, texts).isEmpty(),
        qPrintable(QStringLiteral("missing:\n") + missing(text, texts) + QStringLiteral("\nin:\n")
            + text));
    for (const QString &other : std::as_const(foreign))
        QVERIFY2(!flat(text).contains(other), qPrintable(other));
    // The title in full after its row's name, however its lines are broken.
    QVERIFY(unspaced(text).contains(unspaced(texts.at(5) + rows(pluses).titles[1])));
}

// The save and print dialogs, their questions, the messages and the reasons, in English.
void TestReport::dialogsInEnglish()
{
    const LanguageScope scope(Language::English);
    QTemporaryDir dir;
    const ReportInput input = workedExample();
    const QString existing = dir.filePath(QStringLiteral("report.html"));
    writeFile(existing, "the report of yesterday");

    // The kind chosen is HTML, the name typed has no suffix, and the file of the full name is
    // there already: replaced when the user says so, then offered to be opened, and there is no
    // program to open it (the tests' opener fails).
    QString caption;
    QStringList filters;
    ModalAnswerer answerer([](QWidget *w) { return qobject_cast<QFileDialog *>(w) != nullptr; },
        [&](QWidget *w) {
            auto *dialog = static_cast<QFileDialog *>(w);
            caption = dialog->windowTitle();
            filters = dialog->nameFilters();
            answerFileDialog(dialog, dir.filePath(QStringLiteral("report")),
                QStringLiteral("HTML page (*.html *.htm)"));
        });
    MessageLog messages;
    messages.queueAnswer(QMessageBox::Yes);
    messages.queueAnswer(QMessageBox::Yes);
    saveReportInteractively(nullptr, input);
    QVERIFY(answerer.acted());
    QCOMPARE(caption, QStringLiteral("Save report"));
    QCOMPARE(filters,
        QStringList({ QStringLiteral("PDF document (*.pdf)"),
            QStringLiteral("HTML page (*.html *.htm)") }));
    const QString shown = QDir::toNativeSeparators(existing);
    QCOMPARE(messages.texts(),
        QStringList({ QStringLiteral("The file %1 already exists. Replace it?").arg(shown),
            QStringLiteral("The report has been saved to %1. Open it?").arg(shown),
            QStringLiteral("Could not open %1: there is no program for files of this type.")
                .arg(shown) }));
    QCOMPARE(messages.records().last().kind, MessageKind::Error);
    QVERIFY(fileBytes(existing).contains("lang=\"en\""));

    // The reasons a save gives.
    QCOMPARE(saveReport(dir.filePath(QStringLiteral("report.txt")), input),
        QStringLiteral("a report can only be saved as a .pdf, .html or .htm file"));
    QCOMPARE(
        saveReport(dir.filePath(QStringLiteral("new.pdf")), input, [](int, int) { return false; }),
        QStringLiteral("creating the report was cancelled"));

#ifndef Q_OS_WIN // SystemPrintDialog
    // The print dialog's title.
    QString printCaption;
    ModalAnswerer printAnswerer(
        [](QWidget *w) { return qobject_cast<QPrintDialog *>(w) != nullptr; },
        [&](QWidget *w) {
            printCaption = w->windowTitle();
            static_cast<QDialog *>(w)->reject();
        });
    messages.clear();
    printReportInteractively(nullptr, input);
    QVERIFY(printAnswerer.acted());
    QCOMPARE(printCaption, QStringLiteral("Print report"));
    QCOMPARE(messages.count(), 0);
#endif
}

WW_TEST_MAIN(TestReport)
#include "tst_report.moc"
