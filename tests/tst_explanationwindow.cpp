// The explanation window: every part of the explanation's content laid out, the column meanings
// as header tooltips, the copy with the decision's description and its notice, the access keys,
// labels a screen reader reads as shown, coloured texts readable in a light and a dark palette,
// and the chart's labels.
#include "bicalc.h"
#include "bivars.h"
#include "explain/contributionchart.h"
#include "explain/explanationwindow.h"
#include "platform/language.h"
#include "platform/look.h"
#include "wizardsupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace {

DecisionInput input(const QString &pluses, const QString &minuses, int item)
{
    DecisionInput in;
    in.pluses = listTexts(pluses);
    in.minuses = listTexts(minuses);
    std::copy(std::begin(CompareScale), std::end(CompareScale), in.scale.begin());
    in.topRatio = in.scale[item];
    in.chosenItem = item;
    return in;
}

// Two sure pluses of equal weight against a sure minus "значительный" over one below it: four
// single changes flip the verdict, so the changes part has both lists in it.
const QString HandPluses = QStringLiteral("одинаковый|достоверно;одинаковый|достоверно");
const QString HandMinuses = QStringLiteral("значительный|достоверно;одинаковый|достоверно");

// More changes than the window once listed before cutting the list short, in both lists, some
// with a reason.
ExplanationContent manyChanges()
{
    ExplanationContent c
        = explanationContent(explainDecision(input(HandPluses, HandMinuses, SameWeightItem)));
    c.changes.clear();
    c.noChanges.clear();
    ContentChangeGroup pluses { QStringLiteral("Плюсы"), {} };
    for (int i = 1; i <= 11; ++i) {
        pluses.changes << ContentChange { QStringLiteral("Плюс %1: замена — «Не принимать»").arg(i),
            i % 3 == 0 ? QStringLiteral("Причина %1.").arg(i) : QString(), -1 };
    }
    ContentChangeGroup minuses { QStringLiteral("Минусы"),
        { { QStringLiteral("Минус 1: замена — «50/50»"), QStringLiteral("Причина минуса."), 0 },
            { QStringLiteral("Минус 2: замена — «50/50»"), QString(), 0 } } };
    c.changes = { pluses, minuses };
    return c;
}

QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QString plainTip(const QString &tip)
{
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every text the window shows or gives a screen reader, with where it is: the window's, each
// label's, each table's (name, headers with their tooltips, cells), the chart's and the buttons'.
QStringList windowTexts(ExplanationWindow &window)
{
    QStringList texts { window.windowTitle(), window.accessibleName(),
        window.accessibleDescription(), ui(window).scrollArea->accessibleName(),
        ui(window).chart->accessibleName(), ui(window).chart->accessibleDescription() };
    for (const ChartBar &bar : ui(window).chart->bars())
        texts << QStringLiteral("bar:") + bar.label;
    for (QLabel *label : window.findChildren<QLabel *>())
        texts << label->objectName() + QLatin1Char(':') + label->text();
    for (QTableWidget *table : window.findChildren<QTableWidget *>()) {
        texts << table->objectName() + QLatin1Char(':') + table->accessibleName();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *header = table->horizontalHeaderItem(column);
            texts << header->text() << plainTip(header->toolTip());
            for (int row = 0; row < table->rowCount(); ++row)
                texts << table->item(row, column)->text();
        }
    }
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text() + QLatin1Char('|') + button->accessibleDescription();
    return texts;
}

// The interface in English for one scope, and in Russian again after it, also when a check fails;
} // namespace

class TestExplanationWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyChangeWithItsReason();
    void tables_data();
    void tables();
    void comparisonsMarked();
    void noChangesAndFailure();
    void copyWithDescription();
    void accessKeys();
    void labelsReadAsShown();
    void contrast_data();
    void contrast();
    void chartLabels_data();
    void chartLabels();
    void languageChangeWhileOpen();
    void longWordsWrapInTheWindow();

private:
    std::unique_ptr<QTextDocument> m_description;
};

void TestExplanationWindow::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    m_description = std::make_unique<QTextDocument>(QStringLiteral("Взять ссуду\nна квартиру"));
    DescriptionLines = m_description.get();
}

void TestExplanationWindow::cleanup() { QApplication::setPalette(lightPalette()); }

// Every change of both lists, in order, under its list's heading, each reason right under its
// change in a smaller italic face; nothing cut short with "и ещё".
void TestExplanationWindow::everyChangeWithItsReason()
{
    const ExplanationContent content = manyChanges();
    ExplanationWindow window;
    window.showExplanation(content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList expected;
    for (const ContentChangeGroup &group : content.changes) {
        expected << QStringLiteral("changeGroup:") + group.heading;
        for (const ContentChange &change : group.changes) {
            expected << QStringLiteral("change:") + change.text;
            if (!change.reason.isEmpty())
                expected << QStringLiteral("changeReason:") + change.reason;
        }
    }
    QStringList shown;
    QFont changeFont;
    for (int i = 0; i < ui(window).changesLayout->count(); ++i) {
        auto *label = qobject_cast<QLabel *>(ui(window).changesLayout->itemAt(i)->widget());
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QVERIFY(!label->text().contains(QStringLiteral("и ещё")));
        shown << label->objectName() + QLatin1Char(':') + label->text();
        if (label->objectName() == QLatin1String("change"))
            changeFont = label->font();
        if (label->objectName() == QLatin1String("changeReason")) {
            QVERIFY(label->font().pixelSize() < changeFont.pixelSize());
            QVERIFY(label->font().italic());
            QVERIFY(label->wordWrap());
        }
    }
    QCOMPARE(shown, expected);
    QCOMPARE(ui(window).changesHeading->text(), content.changesHeading);
    QVERIFY(ui(window).noChangesLabel->isHidden());

    // Filled anew, the list holds the new changes only.
    window.showExplanation(
        explanationContent(explainDecision(input(HandPluses, HandMinuses, SameWeightItem))));
    QCOMPARE(ui(window).changesList->findChildren<QLabel *>(QStringLiteral("change")).size(), 4);
}

void TestExplanationWindow::tables_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("pluses") << QStringLiteral("plusTable");
    QTest::newRow("minuses") << QStringLiteral("minusTable");
    QTest::newRow("comparisons") << QStringLiteral("comparisonTable");
}

// Each table as its content has it: the heading as its name, the column titles with their
// meanings as header tooltips, every cell, the figures right-aligned under right-aligned titles.
void TestExplanationWindow::tables()
{
    QFETCH(QString, table);
    const ExplanationContent content
        = explanationContent(explainDecision(input(HandPluses, HandMinuses, SameWeightItem)));
    const ContentTable &expected = table == QLatin1String("plusTable") ? content.pluses
        : table == QLatin1String("minusTable")                         ? content.minuses
                                                                       : content.comparisons;
    ExplanationWindow window;
    window.showExplanation(content);
    auto *shown = window.findChild<QTableWidget *>(table);
    QVERIFY(shown);
    QCOMPARE(shown->accessibleName(), expected.heading);
    QCOMPARE(shown->columnCount(), expected.columns.size());
    QCOMPARE(shown->rowCount(), expected.rows.size());
    QVERIFY(shown->rowCount() > 0);
    for (int column = 0; column < shown->columnCount(); ++column) {
        const ContentColumn &meaning = expected.columns[column];
        const QTableWidgetItem *header = shown->horizontalHeaderItem(column);
        QCOMPARE(header->text(), meaning.title);
        QCOMPARE(plainTip(header->toolTip()), meaning.meaning);
        const Qt::Alignment side = meaning.figure ? Qt::AlignRight : Qt::AlignLeft;
        QCOMPARE(Qt::Alignment(header->textAlignment()) & Qt::AlignHorizontal_Mask, side);
        for (int row = 0; row < shown->rowCount(); ++row) {
            const QTableWidgetItem *cell = shown->item(row, column);
            QCOMPARE(cell->text(), expected.rows[row][column]);
            QCOMPARE(Qt::Alignment(cell->textAlignment()) & Qt::AlignHorizontal_Mask, side);
        }
    }
    QCOMPARE(
        shown->horizontalHeader()->sectionResizeMode(expected.stretched), QHeaderView::Stretch);
}

// The comparison chosen on step 3 in bold, the others not; each verdict cell in its verdict's
// colour (as readable on the table), one with no verdict in the table's text colour.
void TestExplanationWindow::comparisonsMarked()
{
    ExplanationContent content
        = explanationContent(explainDecision(input(HandPluses, HandMinuses, SameWeightItem)));
    content.comparisons.verdicts[0] = std::nullopt;
    ExplanationWindow window;
    window.showExplanation(content);
    QTableWidget *table = ui(window).comparisonTable;
    const QColor base = table->palette().color(QPalette::Base);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            QCOMPARE(table->item(row, column)->font().bold(), row == SameWeightItem);
        const QTableWidgetItem *verdict = table->item(row, 1);
        if (const VariantVerdict &v = content.comparisons.verdicts[row]) {
            QCOMPARE(verdict->foreground().color(), readableColour(verdictColour(*v), base));
        } else {
            QCOMPARE(verdict->foreground().style(), Qt::NoBrush);
        }
    }
}

// No single change flips the verdict: the content's sentence, no list. A decision that cannot be
// weighed: its reason as the headline and nothing else, which is also all the copy holds.
void TestExplanationWindow::noChangesAndFailure()
{
    ExplanationContent content = manyChanges();
    content.changes.clear();
    content.noChanges = QStringLiteral("Ни одна замена одной оценки не меняет результат.");
    ExplanationWindow window;
    window.showExplanation(content);
    QCOMPARE(ui(window).noChangesLabel->text(), content.noChanges);
    QVERIFY(!ui(window).noChangesLabel->isHidden());
    QCOMPARE(ui(window).changesLayout->count(), 0);

    const ExplanationContent failed = failedExplanationContent(QStringLiteral("деление на ноль"));
    window.showExplanation(failed);
    QCOMPARE(ui(window).headlineLabel->text(), failed.headline);
    QCOMPARE(window.accessibleDescription(), failed.headline);
    for (QWidget *part :
        std::initializer_list<QWidget *> { ui(window).totalsLabel, ui(window).closeCallLabel,
            ui(window).howLabel, ui(window).plusTable, ui(window).minusTable, ui(window).chart,
            ui(window).comparisonLabel, ui(window).numbersLabel, ui(window).comparisonTable,
            ui(window).changesHeading, ui(window).noChangesLabel, ui(window).changesList })
        QVERIFY2(part->isHidden(), qPrintable(part->objectName()));
    QCOMPARE(window.plainText(), explanationPlainText(failed, m_description->toPlainText()));
    QVERIFY(window.plainText().contains(QStringLiteral("деление на ноль")));
}

// "Копировать" puts the description of the decision first, then the explanation, and says that
// it copied, on screen and to a screen reader, for a moment.
void TestExplanationWindow::copyWithDescription()
{
    const ExplanationContent content = manyChanges();
    ExplanationWindow window;
    window.showExplanation(content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString before = ui(window).copyButton->accessibleDescription();
    QVERIFY(ui(window).copiedLabel->text().isEmpty());

    QGuiApplication::clipboard()->clear();
    click(ui(window).copyButton);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, explanationPlainText(content, m_description->toPlainText()));
    QVERIFY(copied.indexOf(QStringLiteral("Взять ссуду\nна квартиру"))
        < copied.indexOf(content.headline));
    QVERIFY(copied.contains(content.changes[0].changes[10].text));
    QCOMPARE(ui(window).copiedLabel->text(), QStringLiteral("Скопировано"));
    QVERIFY(ui(window).copyButton->accessibleDescription().contains(QStringLiteral("Скопировано")));
    QTRY_VERIFY_WITH_TIMEOUT(
        ui(window).copiedLabel->text().isEmpty(), ExplanationWindow::CopiedNoticeMs + 1000);
    QCOMPARE(ui(window).copyButton->accessibleDescription(), before);
}

// "&Копировать" and "&Закрыть", and no other access key in the window takes either letter.
void TestExplanationWindow::accessKeys()
{
    ExplanationWindow window;
    window.showExplanation(manyChanges());
    window.show();
    QVERIFY(activate(&window));
    QCOMPARE(ui(window).copyButton->text(), QStringLiteral("&Копировать"));
    QCOMPARE(ui(window).closeButton->text(), QStringLiteral("&Закрыть"));
    QList<QKeySequence> keys;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            continue;
        QVERIFY2(!keys.contains(key), qPrintable(button->text()));
        keys << key;
    }
    for (QLabel *label : window.findChildren<QLabel *>())
        QVERIFY2(!label->buddy() || !label->text().contains(QLatin1Char('&')),
            qPrintable(label->text()));

    // Alt and the letter, as a Russian keyboard gives it to the window.
    const auto pressAltWith = [&](QChar letter) {
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(),
            Qt::Key(letter.toUpper().unicode()), QString(letter.toLower()), Qt::AltModifier);
    };
    QGuiApplication::clipboard()->clear();
    // An access key presses its button as a click does, a moment later.
    pressAltWith(u'К');
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), window.plainText());
    pressAltWith(u'З');
    QTRY_VERIFY(!window.isVisible());
}

// A screen reader reads every label as it is shown: no accessible name or description put over
// its text. The window itself is described by the headline.
void TestExplanationWindow::labelsReadAsShown()
{
    ExplanationWindow window;
    window.showExplanation(manyChanges());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    QVERIFY(labels.size() > 20);
    for (QLabel *label : labels) {
        if (label->text().isEmpty())
            continue;
        QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
        QVERIFY2(label->accessibleDescription().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(accessibleName(label), label->text());
    }
    QCOMPARE(window.accessibleDescription(), ui(window).headlineLabel->text());
    QVERIFY(ui(window).headlineLabel->focusPolicy() & Qt::TabFocus);
    QCOMPARE(ui(window).headlineLabel->nextInFocusChain(), ui(window).scrollArea);
    // The headline takes the focus but is no text to edit: a label that takes keys blinks a caret
    // in it. The mouse still selects it.
    const Qt::TextInteractionFlags flags = ui(window).headlineLabel->textInteractionFlags();
    QVERIFY(!(flags & (Qt::TextSelectableByKeyboard | Qt::TextEditable)));
    QVERIFY(flags & Qt::TextSelectableByMouse);
}

void TestExplanationWindow::contrast_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("pluses");
    QTest::addColumn<QString>("minuses");
    QTest::addColumn<int>("item");
    for (const bool dark : { false, true }) {
        const char *palette = dark ? "dark" : "light";
        // A close call (1 against 0,9) for the close-call line; a tie; a clear "no".
        QTest::addRow("%s, accept", palette) << dark << QStringLiteral("одинаковый|достоверно")
                                             << QStringLiteral("одинаковый|достоверно") << 4;
        QTest::addRow("%s, 50/50", palette) << dark << QStringLiteral("одинаковый|достоверно")
                                            << QStringLiteral("одинаковый|достоверно") << 5;
        QTest::addRow("%s, reject", palette)
            << dark << HandPluses << QStringLiteral("одинаковый|достоверно") << 10;
    }
}

// Every coloured text of the window against what it is drawn on, at least 4,5:1, in a light and a
// dark palette: the headline, the close-call line, the verdict cells, the chart's figures and the
// changes' reasons.
void TestExplanationWindow::contrast()
{
    QFETCH(bool, dark);
    QFETCH(QString, pluses);
    QFETCH(QString, minuses);
    QFETCH(int, item);
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    ExplanationContent content = explanationContent(explainDecision(input(pluses, minuses, item)));
    content.closeCall = QStringLiteral("Близко.");
    content.changes = manyChanges().changes;
    ExplanationWindow window;
    window.showExplanation(content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto check = [](const QString &what, const QColor &text, const QColor &background) {
        const double ratio = contrastRatio(text, background);
        QVERIFY2(ratio >= ReadableContrast,
            qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                           .arg(what, text.name(), background.name())
                           .arg(ratio)));
    };
    const auto onWindow = [&](QWidget *widget) {
        check(widget->objectName(), widget->palette().color(QPalette::WindowText),
            ui(window).content->palette().color(QPalette::Window));
    };
    onWindow(ui(window).headlineLabel);
    QVERIFY(ui(window).headlineLabel->palette().color(QPalette::WindowText)
        != window.palette().color(QPalette::WindowText));
    onWindow(ui(window).closeCallLabel);
    for (QLabel *reason :
        ui(window).changesList->findChildren<QLabel *>(QStringLiteral("changeReason")))
        onWindow(reason);
    QTableWidget *table = ui(window).comparisonTable;
    for (int row = 0; row < table->rowCount(); ++row)
        check(QStringLiteral("verdict %1").arg(row), table->item(row, 1)->foreground().color(),
            table->palette().color(QPalette::Base));
    for (const bool plus : { true, false })
        check(plus ? QStringLiteral("chart plus") : QStringLiteral("chart minus"),
            readableChartColour(plus, ui(window).chart->palette().color(QPalette::Window)),
            ui(window).content->palette().color(QPalette::Window));

    // A palette changed while the window is open colours it anew.
    QApplication::setPalette(dark ? lightPalette() : darkPalette());
    onWindow(ui(window).headlineLabel);
    onWindow(ui(window).closeCallLabel);
}

void TestExplanationWindow::chartLabels_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << QStringLiteral("Загар") << true;
    // Wider than a third of the chart, narrower than half.
    QTest::newRow("longer than a third")
        << QStringLiteral("Своя квартира через пять лет и ремонт") << true;
    QTest::newRow("longer than half") << QStringLiteral(
        "Своя квартира через пять лет, ремонт можно сделать сразу, не надо "
        "копить на первый взнос") << false;
}

// A label takes the width it needs, up to half the chart, shortened beyond that; the bars start
// after the widest label; the mouse on a label shows its row's whole title.
void TestExplanationWindow::chartLabels()
{
    QFETCH(QString, title);
    QFETCH(bool, whole);
    const QList<ChartBar> bars {
        { QStringLiteral("+1 ") + title, title, 2, true, QStringLiteral("2") },
        { QStringLiteral("−1 Расходы"), QStringLiteral("Расходы"), 1, false, QStringLiteral("1") }
    };
    ContributionChart chart;
    chart.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    chart.resize(600, chart.sizeHint().height());
    chart.setBars(bars);
    const QFontMetricsF metrics(chart.font());
    const QRectF area(chart.rect());
    const QList<ChartRow> rows = chartLayout(metrics, area, bars);
    QCOMPARE(rows.size(), 2);
    const qreal wanted = std::max(
        metrics.horizontalAdvance(bars[0].label), metrics.horizontalAdvance(bars[1].label));
    QCOMPARE(rows[0].label == bars[0].label, whole);
    QVERIFY(rows[0].labelRect.width() <= area.width() / 2);
    QCOMPARE(rows[0].labelRect.width(), whole ? std::ceil(wanted) : area.width() / 2);
    QVERIFY(rows[0].barRect.left() >= rows[0].labelRect.right());
    QCOMPARE(rows[1].barRect.left(), rows[0].barRect.left());
    if (title.size() > 20) // wider than a third
        QVERIFY(rows[0].labelRect.width() > area.width() / 3);

    QCOMPARE(chart.titleAt(rows[0].labelRect.center().toPoint()), title);
    QCOMPARE(chart.titleAt(rows[1].labelRect.center().toPoint()), QStringLiteral("Расходы"));
    QVERIFY(chart.titleAt(rows[0].barRect.center().toPoint()).isEmpty());
}

// The language changed while the window is open: every text at once in English, the explanation
// made anew from its decision, and what the user did kept (a selected row, the scroll place, the
// copy's notice); back in Russian, every text is as it was.
void TestExplanationWindow::languageChangeWhileOpen()
{
    SeparatorScope point(QLatin1Char('.'));
    DecisionInput in = input(HandPluses, HandMinuses, SameWeightItem);
    in.pluses.titles[1] = QStringLiteral("Второй плюс");
    ExplanationWindow window;
    window.showExplanation(explainDecision(in));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ui(window).minusTable->selectRow(1);
    QScrollBar *scroll = ui(window).scrollArea->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum() / 2);
    const int scrolled = scroll->value();
    click(ui(window).copyButton);
    QCOMPARE(ui(window).copiedLabel->text(), QStringLiteral("Скопировано"));
    const QStringList russian = windowTexts(window);

    {
        const LanguageScope english(Language::English);
        QCOMPARE(window.windowTitle(), QStringLiteral("Why this result"));
        QCOMPARE(ui(window).headlineLabel->text(),
            QStringLiteral("Result: “Accept”. The pros weigh 1.33 times as much as the cons."));
        QCOMPARE(window.accessibleDescription(), ui(window).headlineLabel->text());
        QCOMPARE(
            ui(window).scrollArea->accessibleName(), QStringLiteral("Explanation of the result"));
        QCOMPARE(ui(window).chart->accessibleName(), QStringLiteral("Contributions chart"));
        QCOMPARE(ui(window).plusTable->accessibleName(),
            QStringLiteral("Pros: each item's contribution"));
        QCOMPARE(ui(window).plusTable->horizontalHeaderItem(2)->text(), QStringLiteral("Priority"));
        QCOMPARE(plainTip(ui(window).plusTable->horizontalHeaderItem(3)->toolTip()),
            QStringLiteral("How likely it is to happen"));
        QCOMPARE(ui(window).plusTable->item(0, 2)->text(), QStringLiteral("equal"));
        QCOMPARE(ui(window).plusTable->item(1, 3)->text(), QStringLiteral("certain"));
        QCOMPARE(ui(window).comparisonTable->item(SameWeightItem, 1)->text(),
            QStringLiteral("Accept (chosen)"));
        QCOMPARE(
            ui(window).changesList->findChildren<QLabel *>(QStringLiteral("change")).at(1)->text(),
            QStringLiteral("Pro 2 “Второй плюс”: probability “certain” → “fifty-fifty” — “50/50”"));
        QCOMPARE(ui(window).copyButton->text(), QStringLiteral("&Copy"));
        QCOMPARE(ui(window).closeButton->text(), QStringLiteral("C&lose"));
        QCOMPARE(ui(window).copiedLabel->text(), QStringLiteral("Copied"));
        QVERIFY(
            ui(window).copyButton->accessibleDescription().startsWith(QStringLiteral("Copied")));
        QVERIFY(window.plainText().contains(
            QStringLiteral("\nDecision:\nВзять ссуду\nна квартиру\n\nResult: “Accept”.")));
        // Nothing Russian is left but the decision's own words.
        for (const QString &text : windowTexts(window)) {
            QString rest = text;
            rest.remove(QStringLiteral("Второй плюс"));
            QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[«»а-яА-ЯёЁ]"))),
                qPrintable(text));
        }
        QCOMPARE(ui(window).minusTable->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(ui(window).minusTable->selectionModel()->selectedRows().first().row(), 1);
        QCOMPARE(scroll->value(), scrolled);
        QVERIFY(window.isVisible());
    }

    QCOMPARE(windowTexts(window), russian);
    QCOMPARE(ui(window).minusTable->selectionModel()->selectedRows().first().row(), 1);
    QCOMPARE(scroll->value(), scrolled);
    // The notice ends as always, in the language of the moment.
    QTRY_VERIFY_WITH_TIMEOUT(
        ui(window).copiedLabel->text().isEmpty(), ExplanationWindow::CopiedNoticeMs + 1000);
    QCOMPARE(ui(window).copyButton->accessibleDescription(),
        QStringLiteral("Скопировать всё объяснение в буфер обмена"));
}

WW_TEST_MAIN(TestExplanationWindow)
// A title of one word as long as a title runs, on both pluses: every sentence still fits the
// window's width, and the sentences that name the title break it over as many lines as it takes
// and show it whole.
void TestExplanationWindow::longWordsWrapInTheWindow()
{
    DecisionInput decision = input(HandPluses, HandMinuses, SameWeightItem);
    const QString word(32767, QChar(u'ж'));
    decision.pluses.titles = QStringList { word, QStringLiteral("Второй") + word };
    const ExplanationContent content = explanationContent(explainDecision(decision));
    ExplanationWindow window;
    window.showExplanation(content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ui(window).content->layout()->activate();

    const int viewport = ui(window).scrollArea->viewport()->width();
    QVERIFY(viewport > 300);
    QVERIFY2(ui(window).content->width() <= viewport,
        qPrintable(QStringLiteral("%1 wide in %2").arg(ui(window).content->width()).arg(viewport)));
    int sentences = 0;
    for (QLabel *label : ui(window).content->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        ++sentences;
        const QRect place(label->mapTo(ui(window).scrollArea->viewport(), QPoint()), label->size());
        QVERIFY2(place.left() >= 0 && place.right() < viewport,
            qPrintable(QStringLiteral("%1 from %2 to %3 in %4")
                           .arg(label->objectName())
                           .arg(place.left())
                           .arg(place.right())
                           .arg(viewport)));
        QVERIFY2(label->minimumSizeHint().width() <= viewport, qPrintable(label->objectName()));
    }
    QVERIFY(sentences > 10);
    // The changes name the long titles: each such sentence is whole, on many lines.
    QStringList expected;
    for (const ContentChangeGroup &group : content.changes) {
        for (const ContentChange &change : group.changes)
            expected << change.text;
    }
    QStringList shown;
    int named = 0;
    for (QLabel *label : ui(window).changesList->findChildren<QLabel *>(QStringLiteral("change"))) {
        shown << label->text().remove(QChar(0x200b)); // the places a long word may break
        if (shown.last().contains(word)) {
            ++named;
            QVERIFY(label->height() > 100 * label->fontMetrics().height());
        }
    }
    QCOMPARE(shown, expected);
    QVERIFY(named >= 2);
}

#include "tst_explanationwindow.moc"
