#include "explanationwindow.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/look.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// A table shows every row, with no scroll bar of its own: the window scrolls as a whole. The
// column `stretched` takes the width the others leave; a text too long for it is shortened on
// screen and shown whole in its tooltip, and a screen reader reads it whole.
void fitTable(QTableWidget *table, int stretched)
{
    QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < table->columnCount(); ++column) {
        header->setSectionResizeMode(
            column, column == stretched ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    int height = header->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    table->setFixedHeight(height);
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setToolTip(plainTextToolTip(text));
    return item;
}

} // namespace

ExplanationWindow::ExplanationWindow(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    setPixelFont(this, 12);
    setWindowModality(Qt::ApplicationModal);
    for (QLabel *heading :
        { plusHeading, minusHeading, chartHeading, comparisonHeading, changesHeading }) {
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
    }
    QFont balance = balanceLabel->font();
    balance.setBold(true);
    balance.setPixelSize(15);
    balanceLabel->setFont(balance);
    setTextColor(closeCallLabel, Qt::red);
    for (QTableWidget *table : { plusTable, minusTable }) {
        table->setColumnCount(int(rowColumnTitles().size()));
        table->setHorizontalHeaderLabels(rowColumnTitles());
    }
    comparisonTable->setColumnCount(2);
    comparisonTable->setHorizontalHeaderLabels(comparisonColumnTitles());
    for (QTableWidget *table : { plusTable, minusTable, comparisonTable }) {
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setWordWrap(false);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    }

    connectGuarded(copyButton, &QPushButton::clicked, this, &ExplanationWindow::copyToClipboard);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ExplanationWindow::explainCurrentDecision(int shownItem)
{
    try {
        showExplanation(explainDecision(currentDecisionInput(shownItem)));
    } catch (const AppError &error) {
        // The verdict on screen was weighed from these rows, so this is not expected; if it
        // happens, the window says why rather than showing figures of another decision.
        showExplanation({});
        balanceLabel->setText(QStringLiteral("Результат не вычисляется: ") + error.message());
        m_plainText = balanceLabel->text() + QLatin1Char('\n');
    }
    show();
    raise();
    activateWindow();
    // The focus on the whole explanation, which the arrow keys and Page Down scroll; Tab goes on
    // to the tables and the buttons.
    scrollArea->setFocus();
    scrollArea->verticalScrollBar()->setValue(0);
}

void ExplanationWindow::showExplanation(const Explanation &e)
{
    const bool weighed = e.weighed();
    balanceLabel->setText(QStringLiteral("Результат „%1“. %2.")
                              .arg(verdictCaption(e.weighing.verdict), balanceText(e.weighing)));
    totalsLabel->setText(totalsText(e.weighing));
    closeCallLabel->setText(closeCallText());
    closeCallLabel->setVisible(weighed && e.closeCall());
    fillRows(plusTable, e, DecisionList::Pluses);
    fillRows(minusTable, e, DecisionList::Minuses);
    const QList<ChartBar> bars = weighed ? chartBars(e) : QList<ChartBar>();
    chart->setBars(bars);
    QStringList figures;
    for (const ChartBar &bar : bars)
        figures << bar.label + QStringLiteral(": ") + figureText(bar.value);
    chart->setAccessibleDescription(figures.join(QStringLiteral("; ")));
    comparisonLabel->setText(weighed ? comparisonText(e) : QString());
    numbersLabel->setText(numbersText(e));
    numbersLabel->setVisible(weighed && e.numbersUsed());
    fillComparisons(e);
    changesLabel->setText(weighed ? gradeChangeLines(e).join(QLatin1Char('\n')) : QString());
    m_plainText = weighed ? explanationText(e) : QString();
}

void ExplanationWindow::fillRows(QTableWidget *table, const Explanation &e, DecisionList list)
{
    const qsizetype rows
        = (list == DecisionList::Pluses ? e.weighing.pluses : e.weighing.minuses).size();
    table->setRowCount(int(rows));
    for (int row = 0; row < rows; ++row) {
        const QStringList cells = rowCells(e, list, row);
        for (int column = 0; column < cells.size(); ++column) {
            // The figures right-aligned, so that their places line up.
            const bool figure = column == 0 || column >= 4;
            table->setItem(
                row, column, cell(cells[column], figure ? Qt::AlignRight : Qt::AlignLeft));
        }
    }
    fitTable(table, 1); // the title
}

void ExplanationWindow::fillComparisons(const Explanation &e)
{
    comparisonTable->setRowCount(ComparisonCount);
    for (int item = 0; item < ComparisonCount; ++item) {
        QTableWidgetItem *comparison = cell(ComparisonItems.at(item));
        QTableWidgetItem *outcome = cell(comparisonOutcome(e, item));
        if (e.comparisons[item])
            outcome->setForeground(verdictColour(*e.comparisons[item]));
        if (item == e.input.chosenItem) {
            QFont font = comparisonTable->font();
            font.setBold(true);
            comparison->setFont(font);
            outcome->setFont(font);
        }
        comparisonTable->setItem(item, 0, comparison);
        comparisonTable->setItem(item, 1, outcome);
    }
    fitTable(comparisonTable, 0);
}

void ExplanationWindow::copyToClipboard() { QGuiApplication::clipboard()->setText(m_plainText); }
