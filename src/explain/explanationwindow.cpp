#include "explanationwindow.h"

#include "bivars.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "sidecolours.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBoundaryFinder>
#include <QTimer>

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

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setToolTip(plainTextToolTip(text));
    return item;
}

void setBold(QWidget *widget, int pixels = 0)
{
    QFont font = widget->font();
    font.setBold(true);
    if (pixels > 0)
        font.setPixelSize(pixels);
    widget->setFont(font);
}

// A word wider than this is given places to break (most lines of a change are wider).
constexpr int LongWordPixels = 200;

// `text` with every word wider than LongWordPixels given a place to break after each of its
// characters (an invisible zero-width space). A label breaks its lines between words only, so a
// word too long for a line (a title of one word of thousands of letters) pushed the label, and
// with it every sentence of the window, past the right edge; so such a word wraps anywhere, as in
// the report, and the other words keep to whole-word breaks.
QString withLongWordsBreakable(const QString &text, const QFontMetrics &metrics)
{
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        const bool space = text[start].isSpace();
        while (end < text.size() && text[end].isSpace() == space)
            ++end;
        const QStringView word = QStringView(text).mid(start, end - start);
        if (space || metrics.horizontalAdvance(word.toString()) <= LongWordPixels) {
            result += word;
        } else {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = characters.toNextBoundary(); to > 0;
                 to = characters.toNextBoundary()) {
                result += word.mid(from, to - from);
                if (to < word.size())
                    result += QChar(0x200b);
                from = to;
            }
        }
        start = end;
    }
    return result;
}

QLabel *listLabel(QWidget *parent, const QString &name, const QString &text, int indent)
{
    auto *label = new QLabel(parent);
    label->setText(withLongWordsBreakable(text, label->fontMetrics()));
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setContentsMargins(indent, 0, 0, 0);
    return label;
}

// The colour between `a` and `b`, `part` of the way to `b`.
QColor between(const QColor &a, const QColor &b, double part)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * part),
        float(a.greenF() + (b.greenF() - a.greenF()) * part),
        float(a.blueF() + (b.blueF() - a.blueF()) * part));
}

} // namespace

ExplanationWindow::ExplanationWindow(QWidget *parent)
    : QDialog(parent)
    , m_copiedTimer(new QTimer(this))
{
    m_ui.setupUi(this);
    buildTippingPart();
    setPixelFont(this, 12);
    setWindowModality(Qt::ApplicationModal);
    for (QLabel *heading : { m_ui.howHeading, m_ui.plusHeading, m_ui.minusHeading,
             m_ui.chartHeading, m_ui.comparisonHeading, m_ui.changesHeading })
        setBold(heading);
    setBold(m_ui.headlineLabel, 15);
    // Selectable by keyboard, the headline takes the focus first: a screen reader speaks it when
    // the window comes up, and reads it again on Tab round to it.
    m_ui.headlineLabel->setFocusPolicy(Qt::StrongFocus);
    for (QTableWidget *table : { m_ui.plusTable, m_ui.minusTable, m_ui.comparisonTable }) {
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setWordWrap(false);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    }
    m_copiedTimer->setSingleShot(true);
    m_copiedTimer->setInterval(CopiedNoticeMs);
    connect(m_copiedTimer, &QTimer::timeout, this, &ExplanationWindow::endCopiedNotice);

    connectGuarded(
        m_ui.copyButton, &QPushButton::clicked, this, &ExplanationWindow::copyToClipboard);
    connect(m_ui.closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ExplanationWindow::explain(const DecisionInput &input)
{
    showMadeContent([input] {
        try {
            return explanationContent(explainDecision(input));
        } catch (const AppError &error) {
            // The verdict on screen was weighed from these rows, so this is not expected; if it
            // happens, the window says why rather than showing figures of another decision.
            return failedExplanationContent(error.message());
        }
    });
    endCopiedNotice();
    show();
    raise();
    activateWindow();
    // The focus on the headline, so that a screen reader speaks it first; Tab goes on to the
    // whole explanation, which the arrow keys and Page Down scroll, then the tables and buttons.
    m_ui.headlineLabel->setFocus(Qt::ActiveWindowFocusReason);
    m_ui.scrollArea->verticalScrollBar()->setValue(0);
}

void ExplanationWindow::showExplanation(const ExplanationContent &content)
{
    showMadeContent([content] { return content; });
}

void ExplanationWindow::showExplanation(const Explanation &explanation)
{
    showMadeContent([explanation] { return explanationContent(explanation); });
}

void ExplanationWindow::showMadeContent(std::function<ExplanationContent()> makeContent)
{
    m_makeContent = std::move(makeContent);
    fill(m_makeContent());
}

void ExplanationWindow::fill(const ExplanationContent &content)
{
    m_content = content;
    const ExplanationContent &c = m_content;
    const bool whole = c.failure.isEmpty() && !c.totals.isEmpty();

    setWindowTitle(c.title);
    m_ui.headlineLabel->setText(c.headline);
    // What a screen reader says of the window when it comes up.
    setAccessibleDescription(c.headline);
    m_ui.totalsLabel->setText(c.totals);
    m_ui.closeCallLabel->setText(c.closeCall);
    m_ui.howHeading->setText(c.howHeading);
    m_ui.howLabel->setText(c.how.join(QLatin1Char(' ')));
    m_ui.plusHeading->setText(c.pluses.heading);
    fillTable(m_ui.plusTable, c.pluses);
    m_ui.minusHeading->setText(c.minuses.heading);
    fillTable(m_ui.minusTable, c.minuses);
    m_ui.chartHeading->setText(c.chartHeading);
    m_ui.chart->setBars(c.chart);
    QStringList figures;
    for (const ChartBar &bar : c.chart) {
        //: A bar of the chart as a screen reader reads it: its label and its contribution.
        figures << tr("%1: %2").arg(bar.label, bar.figure);
    }
    m_ui.chart->setAccessibleDescription(figures.join(QStringLiteral("; ")));
    m_ui.comparisonHeading->setText(c.comparisonHeading);
    m_ui.comparisonLabel->setText(c.comparisonSummary);
    m_ui.numbersLabel->setText(c.numbers);
    fillTable(m_ui.comparisonTable, c.comparisons);
    m_ui.changesHeading->setText(c.changesHeading);
    m_ui.noChangesLabel->setText(c.noChanges);
    fillChanges();
    fillTipping();

    for (QWidget *part : std::initializer_list<QWidget *> { m_ui.totalsLabel, m_ui.howHeading,
             m_ui.howLabel, m_ui.plusHeading, m_ui.plusTable, m_ui.minusHeading, m_ui.minusTable,
             m_ui.chartHeading, m_ui.chart, m_ui.comparisonHeading, m_ui.comparisonLabel,
             m_ui.comparisonTable, m_ui.changesHeading, m_ui.changesList, m_tippingHeading,
             m_tippingList })
        part->setVisible(whole);
    m_ui.closeCallLabel->setVisible(whole && !c.closeCall.isEmpty());
    m_ui.numbersLabel->setVisible(whole && !c.numbers.isEmpty());
    m_ui.noChangesLabel->setVisible(whole && !c.noChanges.isEmpty());
    applyColours();
}

void ExplanationWindow::fillTable(QTableWidget *table, const ContentTable &content)
{
    table->clear();
    table->setAccessibleName(content.heading);
    table->setColumnCount(int(content.columns.size()));
    for (int column = 0; column < content.columns.size(); ++column) {
        const ContentColumn &meaning = content.columns[column];
        auto *header = new QTableWidgetItem(meaning.title);
        header->setToolTip(plainTextToolTip(meaning.meaning));
        // Figures right-aligned, so that their places line up, and their titles over them.
        header->setTextAlignment(
            (meaning.figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        table->setHorizontalHeaderItem(column, header);
    }
    table->setRowCount(int(content.rows.size()));
    QFont bold = table->font();
    bold.setBold(true);
    for (int row = 0; row < content.rows.size(); ++row) {
        const QStringList &cells = content.rows[row];
        for (int column = 0; column < cells.size() && column < content.columns.size(); ++column) {
            QTableWidgetItem *item = cell(cells[column],
                content.columns[column].figure ? Qt::AlignRight : Qt::AlignLeft);
            if (row == content.marked)
                item->setFont(bold);
            table->setItem(row, column, item);
        }
    }
    fitTable(table, content.stretched);
}

void ExplanationWindow::fillChanges()
{
    fillChangeGroups(m_ui.changesList, m_ui.changesLayout, m_content.changes);
}

void ExplanationWindow::fillChangeGroups(
    QWidget *list, QVBoxLayout *layout, const QList<ContentChangeGroup> &groups)
{
    QLayoutItem *item = nullptr;
    while ((item = layout->takeAt(0)) != nullptr) {
        delete item->widget();
        delete item;
    }
    const int indent = fontMetrics().averageCharWidth() * 3;
    for (const ContentChangeGroup &group : groups) {
        QLabel *heading = listLabel(list, QStringLiteral("changeGroup"), group.heading, 0);
        setBold(heading);
        layout->addWidget(heading);
        for (const ContentChange &change : group.changes) {
            layout->addWidget(listLabel(list, QStringLiteral("change"), change.text, indent));
            if (change.reason.isEmpty())
                continue;
            // The reason under its change, smaller and a little dimmer: it is there for those
            // who wonder, and reads as part of the change above it.
            QLabel *reason
                = listLabel(list, QStringLiteral("changeReason"), change.reason, indent * 2);
            QFont font = reason->font();
            font.setPixelSize(std::max(10, font.pixelSize() - 1));
            font.setItalic(true);
            reason->setFont(font);
            layout->addWidget(reason);
        }
    }
}

void ExplanationWindow::buildTippingPart()
{
    // After the designed parts, before the space that ends the content.
    auto *content = static_cast<QVBoxLayout *>(m_ui.content->layout());
    const int at = content->indexOf(m_ui.changesList) + 1;
    m_tippingHeading = new QLabel(m_ui.content);
    m_tippingHeading->setObjectName(QStringLiteral("tippingHeading"));
    m_tippingHeading->setTextFormat(Qt::PlainText);
    m_tippingHeading->setWordWrap(true);
    m_tippingHeading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setBold(m_tippingHeading);
    m_tippingList = new QWidget(m_ui.content);
    m_tippingList->setObjectName(QStringLiteral("tippingList"));
    m_tippingLayout = new QVBoxLayout(m_tippingList);
    m_tippingLayout->setContentsMargins(0, 0, 0, 0);
    content->insertWidget(at, m_tippingHeading);
    content->insertWidget(at + 1, m_tippingList);
}

void ExplanationWindow::fillTipping()
{
    m_tippingHeading->setText(m_content.tippingHeading);
    fillChangeGroups(m_tippingList, m_tippingLayout, m_content.tipping);
    // Step 3's numbers and the closing sentence, as plain lines after the lists' groups.
    const int indent = 0;
    for (const QString &sentence : m_content.tippingNumbers)
        m_tippingLayout->addWidget(
            listLabel(m_tippingList, QStringLiteral("tippingNumbers"), sentence, indent));
    if (!m_content.tippingSteady.isEmpty())
        m_tippingLayout->addWidget(listLabel(
            m_tippingList, QStringLiteral("tippingSteady"), m_content.tippingSteady, indent));
}

void ExplanationWindow::applyColours()
{
    const QColor window = palette().color(QPalette::Window);
    const QColor text = palette().color(QPalette::WindowText);
    const bool verdictShown = m_content.failure.isEmpty() && !m_content.totals.isEmpty();
    setTextColor(m_ui.headlineLabel,
        verdictShown ? screenSideColour(verdictSide(m_content.verdict), window) : text);
    setTextColor(m_ui.closeCallLabel, screenSideColour(false, window));
    const QColor dimmer = readableColour(between(text, window, 0.3), window);
    for (QWidget *list : { m_ui.changesList, m_tippingList }) {
        for (QLabel *reason : list->findChildren<QLabel *>(QStringLiteral("changeReason")))
            setTextColor(reason, dimmer);
    }

    const QColor base = m_ui.comparisonTable->palette().color(QPalette::Base);
    const ContentTable &comparisons = m_content.comparisons;
    const int verdictColumn = int(comparisons.columns.size()) - 1;
    for (int row = 0; row < comparisons.verdicts.size() && row < m_ui.comparisonTable->rowCount();
         ++row) {
        QTableWidgetItem *item = m_ui.comparisonTable->item(row, verdictColumn);
        if (!item)
            continue;
        if (const VariantVerdict &verdict = comparisons.verdicts[row])
            item->setForeground(screenSideColour(verdictSide(*verdict), base));
        else
            item->setForeground(QBrush());
    }
}

void ExplanationWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    else if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ExplanationWindow::retranslate()
{
    const int scrolled = m_ui.scrollArea->verticalScrollBar()->value();
    struct Selection
    {
        QTableWidget *table;
        QList<int> rows;
        int currentRow;
        int currentColumn;
    };
    QList<Selection> selections;
    for (QTableWidget *table : { m_ui.plusTable, m_ui.minusTable, m_ui.comparisonTable }) {
        Selection selection { table, {}, table->currentRow(), table->currentColumn() };
        for (const QModelIndex &index : table->selectionModel()->selectedRows())
            selection.rows << index.row();
        selections << selection;
    }
    // A change's label that had the focus (a click on it to select its text) is made anew.
    QWidget *focused = focusWidget();
    const int focusedChange = focused && focused->parentWidget() == m_ui.changesList
        ? m_ui.changesLayout->indexOf(focused)
        : -1;

    m_ui.retranslateUi(this);
    fill(m_makeContent ? m_makeContent() : m_content);
    if (m_copiedTimer->isActive())
        showCopiedNotice();

    for (const Selection &selection : selections) {
        QTableWidget *table = selection.table;
        if (selection.currentRow >= 0 && selection.currentRow < table->rowCount())
            table->setCurrentCell(
                selection.currentRow, selection.currentColumn, QItemSelectionModel::NoUpdate);
        for (const int row : selection.rows) {
            if (row < table->rowCount())
                table->selectRow(row);
        }
    }
    if (focusedChange >= 0 && focusedChange < m_ui.changesLayout->count()) {
        if (QWidget *label = m_ui.changesLayout->itemAt(focusedChange)->widget())
            label->setFocus(Qt::OtherFocusReason);
    }
    // The new texts are laid out before the scroll bar takes its old place again.
    m_ui.content->layout()->activate();
    m_ui.scrollArea->verticalScrollBar()->setValue(scrolled);
}

QString ExplanationWindow::plainText() const
{
    return explanationPlainText(
        m_content, DescriptionLines ? DescriptionLines->toPlainText() : QString());
}

void ExplanationWindow::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(plainText());
    showCopiedNotice();
    m_copiedTimer->start();
}

void ExplanationWindow::showCopiedNotice()
{
    m_ui.copiedLabel->setText(tr("Скопировано"));
    m_ui.copyButton->setAccessibleDescription(tr("Скопировано: всё объяснение в буфере обмена"));
}

void ExplanationWindow::endCopiedNotice()
{
    m_copiedTimer->stop();
    m_ui.copiedLabel->clear();
    m_ui.copyButton->setAccessibleDescription(tr("Скопировать всё объяснение в буфер обмена"));
}
