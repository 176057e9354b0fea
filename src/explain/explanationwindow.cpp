#include "explanationwindow.h"

#include "bivars.h"
#include "help/guidewindow.h"
#include "keep/decisiononscreen.h"
#include "keep/decisionstate.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "sidecolours.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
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

// The columns of a row table that the what-if changes (rowColumns in the content).
constexpr int PriorityColumn = 2;
constexpr int ProbabilityColumn = 3;

// A grade of a row table changed in place: a drop-down over the list words that takes a typed
// value too, as the list windows' row drop-downs do. Its text goes to the window, which checks
// it, once the editor has closed.
class WhatIfGradeDelegate final : public QStyledItemDelegate
{
public:
    WhatIfGradeDelegate(ExplanationWindow *window, DecisionList list, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_window(window)
        , m_list(list)
    {
    }

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const Grade grade = index.column() == PriorityColumn ? Grade::Priority : Grade::Probability;
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("whatIfEditor"));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr); // the check sees the text exactly as typed
        box->addItems(shownGrades(grade == Grade::Priority ? PriorityGrades : ProbabilityGrades));
        box->setAccessibleName(m_window->whatIfFieldName(m_list, index.row(), grade));
        // A word picked from the list is taken at once, as a typed value is on Enter; a step
        // through the words with the arrow keys waits for Enter.
        QObject::connect(box, &QComboBox::activated, box, [this, box] {
            if (box->property(SteppingProperty).toBool())
                box->setProperty(SteppingProperty, false);
            else
                finish(box);
        });
        box->lineEdit()->installEventFilter(const_cast<WhatIfGradeDelegate *>(this));
        return box;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        const QString text = index.data(Qt::DisplayRole).toString();
        const int entry = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry >= 0)
            box->setCurrentIndex(entry);
        box->setEditText(text);
        // A key that opened the editor types in place of the value, as a key typed over it does.
        box->lineEdit()->selectAll();
    }

    void setModelData(
        QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        // The table is filled anew from the weighing: the change goes to the window, after the
        // editor has gone.
        const QString text = static_cast<QComboBox *>(editor)->currentText();
        const Grade grade = index.column() == PriorityColumn ? Grade::Priority : Grade::Probability;
        const QPointer<ExplanationWindow> window(m_window);
        const DecisionList list = m_list;
        const int row = index.row();
        QMetaObject::invokeMethod(
            m_window,
            [window, list, row, grade, text] {
                if (window)
                    runGuarded([&] { window->changeWhatIfGrade(list, row, grade, text); });
            },
            Qt::QueuedConnection);
    }

    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        QRect rect = option.rect;
        rect.setHeight(std::max(rect.height(), editor->sizeHint().height()));
        editor->setGeometry(rect);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Enter takes the value and stays in the window: it never reaches the window's default
        // button ("Закрыть").
        // The editor's own line edit: only its keys are seen here; the editor itself (the
        // drop-down) has the delegate's usual filter.
        auto *edit = qobject_cast<QLineEdit *>(watched);
        auto *box = edit ? qobject_cast<QComboBox *>(edit->parentWidget()) : nullptr;
        if (!box)
            return QStyledItemDelegate::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finish(box);
                return true;
            }
            box->setProperty(SteppingProperty,
                key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
                    || key == Qt::Key_PageDown);
        }
        return false;
    }

private:
    void finish(QComboBox *box) const
    {
        auto *self = const_cast<WhatIfGradeDelegate *>(this);
        // Taken once: the focus leaving the closed editor commits nothing more.
        box->removeEventFilter(self);
        box->lineEdit()->removeEventFilter(self);
        emit self->commitData(box);
        emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
    }

    // Set on the editor while the arrow keys step through its words.
    static constexpr char SteppingProperty[] = "whatIfStepping";
    ExplanationWindow *m_window;
    DecisionList m_list;
};

bool sameGrades(const DecisionInput &a, const DecisionInput &b)
{
    return a.chosenItem == b.chosenItem && a.pluses.priorities == b.pluses.priorities
        && a.pluses.probabilities == b.pluses.probabilities
        && a.minuses.priorities == b.minuses.priorities
        && a.minuses.probabilities == b.minuses.probabilities;
}

// The verdict of `input`, none when it cannot be weighed (or has a list without rows).
VariantVerdict verdictOf(const DecisionInput &input)
{
    if (input.pluses.probabilities.isEmpty() || input.minuses.probabilities.isEmpty())
        return std::nullopt;
    try {
        return weighDecision(
            input.pluses, input.minuses, input.plusValue, input.minusValue, input.topRatio, input)
            .verdict;
    } catch (const AppError &) {
        return std::nullopt;
    }
}

} // namespace

ExplanationWindow::ExplanationWindow(QWidget *parent)
    : QDialog(parent)
    , m_copiedTimer(new QTimer(this))
{
    m_ui.setupUi(this);
    buildTippingPart();
    buildWhatIfPart();
    setPixelFont(this, 12);
    setWindowModality(Qt::ApplicationModal);
    for (QLabel *heading : { m_ui.howHeading, m_ui.plusHeading, m_ui.minusHeading,
             m_ui.chartHeading, m_ui.comparisonHeading, m_ui.changesHeading })
        setBold(heading);
    setBold(m_ui.headlineLabel, 15);
    // Reached by the keyboard (with no caret: it is no text to edit), the headline takes the focus
    // first: a screen reader speaks it when the window comes up, and reads it again on Tab round
    // to it.
    m_ui.headlineLabel->setFocusPolicy(Qt::StrongFocus);
    addGuideShortcut(this); // F1: "Справка"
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

void ExplanationWindow::explain(const DecisionInput &input, std::optional<QString> description)
{
    m_description = std::move(description);
    // A what-if left when the window closed is forgotten: the decision as it is now.
    m_entered = input;
    m_whatIf = input;
    m_enteredVerdict = verdictOf(input);
    m_shownWhatIfVerdict = m_enteredVerdict;
    m_whatIfOn = true;
    showWhatIf();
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
    m_whatIfOn = false;
    showMadeContent([content] { return content; });
}

void ExplanationWindow::showExplanation(const Explanation &explanation)
{
    m_whatIfOn = false;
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

    for (QWidget *part :
        std::initializer_list<QWidget *> { m_ui.totalsLabel, m_ui.howHeading, m_ui.howLabel,
            m_ui.plusHeading, m_ui.plusTable, m_ui.minusHeading, m_ui.minusTable, m_ui.chartHeading,
            m_ui.chart, m_ui.comparisonHeading, m_ui.comparisonLabel, m_ui.comparisonTable,
            m_ui.changesHeading, m_ui.changesList, m_tippingHeading, m_tippingList })
        part->setVisible(whole);
    // A what-if that cannot be weighed keeps its rows' grades on view, to be changed back.
    for (QWidget *part : std::initializer_list<QWidget *> {
             m_ui.plusHeading, m_ui.plusTable, m_ui.minusHeading, m_ui.minusTable })
        part->setVisible(whole || !c.pluses.rows.isEmpty());
    m_ui.closeCallLabel->setVisible(whole && !c.closeCall.isEmpty());
    m_ui.numbersLabel->setVisible(whole && !c.numbers.isEmpty());
    m_ui.noChangesLabel->setVisible(whole && !c.noChanges.isEmpty());
    markWhatIf();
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
    if (m_description)
        return explanationPlainText(m_content, *m_description);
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

// ---- the what-if ------------------------------------------------------------------------------

void ExplanationWindow::buildWhatIfPart()
{
    // Its headline under the window's headline, shown only while the what-if differs.
    auto *content = static_cast<QVBoxLayout *>(m_ui.content->layout());
    m_whatIfLabel = new QLabel(m_ui.content);
    m_whatIfLabel->setObjectName(QStringLiteral("whatIfLabel"));
    m_whatIfLabel->setTextFormat(Qt::PlainText);
    m_whatIfLabel->setWordWrap(true);
    m_whatIfLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setBold(m_whatIfLabel);
    m_whatIfLabel->hide();
    content->insertWidget(content->indexOf(m_ui.headlineLabel) + 1, m_whatIfLabel);

    // Its buttons in the free space left of "Копировать", after "Закрыть" in the tab order.
    m_resetButton = new QPushButton(this);
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    m_resetButton->setAutoDefault(false);
    m_applyButton = new QPushButton(this);
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_applyButton->setAutoDefault(false);
    m_ui.buttonLayout->insertWidget(0, m_resetButton);
    m_ui.buttonLayout->insertWidget(1, m_applyButton);
    setTabOrder(m_ui.closeButton, m_resetButton);
    setTabOrder(m_resetButton, m_applyButton);
    connectGuarded(m_resetButton, &QPushButton::clicked, this, &ExplanationWindow::resetWhatIf);
    connectGuarded(m_applyButton, &QPushButton::clicked, this, &ExplanationWindow::applyWhatIf);

    // The grades are changed in the rows' tables, step 3's comparison in its table: a double
    // click, F2 or typing on a grade's cell opens its drop-down; Enter or a double click on a
    // comparison chooses it.
    const auto triggers = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed;
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        QTableWidget *table = list == DecisionList::Pluses ? m_ui.plusTable : m_ui.minusTable;
        auto *delegate = new WhatIfGradeDelegate(this, list, table);
        table->setItemDelegateForColumn(PriorityColumn, delegate);
        table->setItemDelegateForColumn(ProbabilityColumn, delegate);
        table->setEditTriggers(triggers);
        table->installEventFilter(this);
    }
    m_ui.comparisonTable->installEventFilter(this);
    connect(m_ui.comparisonTable, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &index) {
            if (m_whatIfOn && index.isValid())
                runGuarded([&] { chooseWhatIfComparison(index.row()); });
        });
    m_resetButton->hide();
    m_applyButton->hide();
}

bool ExplanationWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (whatIfKey(watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Enter on a table (not while a drop-down is open in it) works the what-if rather than the
// window's default button: it opens the grade's drop-down, or chooses the comparison.
bool ExplanationWindow::whatIfKey(QObject *watched, QEvent *event)
{
    if (!m_whatIfOn || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    auto *table = qobject_cast<QTableWidget *>(watched);
    if (!table) // keys go to a drop-down open in a table, not to the table
        return false;
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return false;
    if (table == m_ui.comparisonTable) {
        runGuarded([&] { chooseWhatIfComparison(current.row()); });
        return true;
    }
    if (table->item(current.row(), current.column())
        && (table->item(current.row(), current.column())->flags() & Qt::ItemIsEditable)) {
        table->edit(current);
        return true;
    }
    return false;
}

bool ExplanationWindow::whatIfDiffers() const
{
    return m_whatIfOn && !sameGrades(m_whatIf, m_entered);
}

QString ExplanationWindow::whatIfFieldName(DecisionList list, int row, Grade grade) const
{
    const bool plus = list == DecisionList::Pluses;
    const QString title = (plus ? m_whatIf.pluses : m_whatIf.minuses).titles.value(row);
    const QString number = QString::number(row + 1);
    QString name;
    if (title.isEmpty())
        name = plus ? tr("Плюс %1").arg(number) : tr("Минус %1").arg(number);
    else
        name = plus ? tr("Плюс %1 %2").arg(number, quoted(title))
                    : tr("Минус %1 %2").arg(number, quoted(title));
    //: A what-if field's accessible name: the row, then the field.
    return grade == Grade::Priority ? tr("%1: приоритет").arg(name)
                                    : tr("%1: вероятность").arg(name);
}

bool ExplanationWindow::changeWhatIfGrade(
    DecisionList list, int row, Grade grade, const QString &shown)
{
    ListTexts &texts = list == DecisionList::Pluses ? m_whatIf.pluses : m_whatIf.minuses;
    if (!m_whatIfOn || row < 0 || row >= texts.probabilities.size())
        return false;
    // The list windows' checks: a list word, a priority typed as a whole number from 1 to 100
    // (kept as typed), a probability typed as a whole number from 0 to 100 (with or without
    // "%", kept as digits and "%").
    const QString stored = storedGrade(shown);
    QString value;
    if (grade == Grade::Priority) {
        if (isRowPriority(stored))
            value = stored;
    } else if (ProbabilityGrades.contains(stored)) {
        value = stored;
    } else if (int typed = 0;
               readTypedProbability(stored, typed) && typed >= 0 && typed <= MaxCustomProbability) {
        value = customProbabilityText(typed);
    }
    if (value.isEmpty()) {
        ShowMessage(rowValueMessage());
        return false;
    }
    QString &text = (grade == Grade::Priority ? texts.priorities : texts.probabilities)[row];
    if (text != value) {
        text = value;
        showWhatIf();
    }
    return true;
}

void ExplanationWindow::chooseWhatIfComparison(int item)
{
    if (!m_whatIfOn || item < 0 || item >= ComparisonCount || item == m_whatIf.chosenItem)
        return;
    m_whatIf.chosenItem = item;
    m_whatIf.topRatio = m_whatIf.scale[item];
    showWhatIf();
}

void ExplanationWindow::resetWhatIf()
{
    if (!m_whatIfOn)
        return;
    m_whatIf = m_entered;
    showWhatIf();
}

void ExplanationWindow::applyWhatIf()
{
    if (!whatIfDiffers() || m_description)
        return;
    DecisionRecord record = currentDecisionRecord();
    // The window is modal: the decision on screen is the one explained, row for row.
    if (record.pluses.size() != m_whatIf.pluses.probabilities.size()
        || record.minuses.size() != m_whatIf.minuses.probabilities.size())
        throw AppError(
            tr("Решение изменилось, пока было открыто объяснение: что если не перенесено."));
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        QList<DecisionRow> &rows = list == DecisionList::Pluses ? record.pluses : record.minuses;
        const ListTexts &texts = list == DecisionList::Pluses ? m_whatIf.pluses : m_whatIf.minuses;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            rows[row].priority = texts.priorities.at(row);
            rows[row].probability = texts.probabilities.at(row);
        }
    }
    if (m_whatIf.chosenItem >= 0)
        record.comparison = ComparisonItems.at(m_whatIf.chosenItem);
    m_whatIfOn = false;
    hide();
    // Through the road an opened decision takes (the list windows made anew with these rows,
    // step 3's comparison held for its next showing, the main window in front), as an edit.
    editDecisionOnScreen(record);
}

void ExplanationWindow::showWhatIf()
{
    const int scrolled = m_ui.scrollArea->verticalScrollBar()->value();
    QTableWidget *focusedTable = nullptr;
    QModelIndex focusedCell;
    for (QTableWidget *table : { m_ui.plusTable, m_ui.minusTable, m_ui.comparisonTable }) {
        if (table->hasFocus()) {
            focusedTable = table;
            focusedCell = table->currentIndex();
        }
    }
    const int focusedRow = focusedCell.row();
    const int focusedColumn = focusedCell.column();

    const DecisionInput whatIf = m_whatIf;
    const VariantVerdict entered = m_enteredVerdict;
    const bool differs = whatIfDiffers();
    const VariantVerdict verdict = verdictOf(whatIf);
    showMadeContent([whatIf, entered, differs, verdict] {
        ExplanationContent c;
        try {
            c = explanationContent(explainDecision(whatIf));
        } catch (const AppError &error) {
            // A what-if can be one the weighing refuses (a probability of 0 on the top minus
            // divides by zero): it says so, and "Сбросить" brings the decision back.
            c = failedExplanationContent(error.message(), whatIf);
        }
        if (differs)
            c.whatIf = whatIfHeadline(verdict, entered);
        return c;
    });

    if (focusedTable && focusedRow >= 0 && focusedRow < focusedTable->rowCount())
        focusedTable->setCurrentCell(focusedRow, focusedColumn);
    m_ui.content->layout()->activate();
    m_ui.scrollArea->verticalScrollBar()->setValue(scrolled);

    // A new verdict is spoken: the what-if's headline is announced as it changes.
    if (verdict != m_shownWhatIfVerdict) {
        m_shownWhatIfVerdict = verdict;
        if (isVisible()) {
            QAccessibleEvent event(m_whatIfLabel, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
            QAccessibleEvent alert(m_whatIfLabel, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
    }
}

void ExplanationWindow::markWhatIf()
{
    const bool differs = m_whatIfOn && !m_content.whatIf.isEmpty();
    m_whatIfLabel->setText(m_content.whatIf);
    m_whatIfLabel->setAccessibleName(m_content.whatIf);
    m_whatIfLabel->setVisible(differs);
    if (differs)
        setAccessibleDescription(m_content.whatIf + QLatin1Char(' ') + m_content.headline);
    m_resetButton->setText(tr("&Сбросить"));
    m_resetButton->setToolTip(tr("Вернуть оценки и сравнение, как в решении"));
    m_applyButton->setText(tr("&Перенести в решение"));
    m_applyButton->setToolTip(
        tr("Записать эти оценки и сравнение в решение: в списки «плюсов» и «минусов» и на шаг 3"));
    m_resetButton->setVisible(m_whatIfOn);
    // An option of a comparison is no decision on screen: its what-if has nowhere to go.
    m_applyButton->setVisible(m_whatIfOn && !m_description);
    m_resetButton->setEnabled(differs);
    m_applyButton->setEnabled(differs);

    // Only the grades' cells are edited, and only in the decision's own explanation; a value
    // that differs from the decision is in bold italics, with the decision's in its tooltip.
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        QTableWidget *table = list == DecisionList::Pluses ? m_ui.plusTable : m_ui.minusTable;
        const ListTexts &now = list == DecisionList::Pluses ? m_whatIf.pluses : m_whatIf.minuses;
        const ListTexts &was = list == DecisionList::Pluses ? m_entered.pluses : m_entered.minuses;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QTableWidgetItem *item = table->item(row, column);
                if (!item)
                    continue;
                const bool grade = column == PriorityColumn || column == ProbabilityColumn;
                const bool editable = m_whatIfOn && grade;
                item->setFlags(editable ? item->flags() | Qt::ItemIsEditable
                                        : item->flags() & ~Qt::ItemIsEditable);
                if (!editable)
                    continue;
                const Grade kind = column == PriorityColumn ? Grade::Priority : Grade::Probability;
                const QStringList &nowTexts
                    = kind == Grade::Priority ? now.priorities : now.probabilities;
                const QStringList &wasTexts
                    = kind == Grade::Priority ? was.priorities : was.probabilities;
                const QString name = whatIfFieldName(list, row, kind);
                if (row < nowTexts.size() && row < wasTexts.size()
                    && nowTexts.at(row) != wasTexts.at(row)) {
                    QFont font = table->font();
                    font.setBold(true);
                    font.setItalic(true);
                    item->setFont(font);
                    //: A changed what-if value's tooltip: the value in the decision, in quotes.
                    const QString changed
                        = tr("Изменено, в решении — %1").arg(quoted(shownGrade(wasTexts.at(row))));
                    item->setToolTip(changed);
                    item->setData(Qt::AccessibleDescriptionRole,
                        tr("%1, %2; изменить — F2").arg(name, changed));
                } else {
                    item->setData(Qt::AccessibleDescriptionRole, tr("%1; изменить — F2").arg(name));
                }
            }
        }
    }
    QTableWidget *comparisons = m_ui.comparisonTable;
    for (int row = 0; row < comparisons->rowCount(); ++row) {
        for (int column = 0; column < comparisons->columnCount(); ++column) {
            if (QTableWidgetItem *item = comparisons->item(row, column))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
    }
    if (m_whatIfOn && m_whatIf.chosenItem != m_entered.chosenItem && m_entered.chosenItem >= 0
        && m_whatIf.chosenItem >= 0 && m_whatIf.chosenItem < comparisons->rowCount()) {
        if (QTableWidgetItem *item = comparisons->item(m_whatIf.chosenItem, 0)) {
            QFont font = comparisons->font();
            font.setBold(true);
            font.setItalic(true);
            item->setFont(font);
            item->setToolTip(
                tr("Изменено, в решении — %1")
                    .arg(quoted(shownGrade(ComparisonItems.at(m_entered.chosenItem)))));
        }
    }
}
