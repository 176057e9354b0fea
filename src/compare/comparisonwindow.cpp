/*
 * Shows a comparison in a single reusable dialog and lets the user add, remove, open, explain,
 * copy, save and print its options. m_options holds what is compared; recompute weighs it into
 * m_comparison, and fill turns that into m_content and the widgets. A change of the set therefore
 * has to go through recompute, or the table, the chart and the buttons no longer match it. An
 * option with an empty path is the decision on screen, the others are files. The free functions at
 * the end choose the options and hand them to the window.
 */
#include "comparisonwindow.h"

#include "comparisonreport.h"
#include "bivars.h"
#include "explain/explanationwindow.h"
#include "explain/sidecolours.h"
#include "keep/decisiononscreen.h"
#include "keep/decisionstore.h"
#include "keep/userstate.h"
#include "platform/dialogs.h"
#include "platform/look.h"

#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>

static_assert(MaxComparedOptions == MaxComparedFiles, "the state file keeps a whole comparison");

namespace {

// Becomes null by itself when the window is destroyed, for instance together with its parent, and
// comparisonWindow() then builds a new one.
QPointer<ComparisonWindow> g_window;

// Two empty paths do not count as the same. An empty path means the decision on screen, so callers
// that look for that one have to test for it separately.
bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty()
        && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

QList<ComparedOption> fileOptions(const QStringList &paths)
{
    QList<ComparedOption> options;
    for (const QString &path : paths) {
        bool known = false;
        for (const ComparedOption &option : options)
            known = known || samePath(option.path, path);
        // The path is stored absolute, so it still names the same file if the working directory
        // changes. Repeated files are skipped, and so are those beyond the limit.
        if (!known && options.size() < MaxComparedOptions)
            options << ComparedOption { QFileInfo(path).absoluteFilePath(), std::nullopt, {} };
    }
    return options;
}

// The decision on screen as an option, when it has rows to weigh.
std::optional<ComparedOption> currentDecisionOption()
{
    const DecisionRecord record = currentDecisionRecord();
    if (record.pluses.isEmpty() && record.minuses.isEmpty())
        return std::nullopt;
    // The empty path marks this option as the decision on screen; opening, removing and
    // remembering all rely on it.
    return ComparedOption { {}, record, currentDecisionName() };
}

} // namespace

ComparisonWindow::ComparisonWindow(QWidget *parent)
    : QDialog(parent)
    , m_copiedTimer(new QTimer(this))
{
    m_ui.setupUi(this);
    setPixelFont(this, 12);
    QFont bold = m_ui.summaryLabel->font();
    bold.setBold(true);
    bold.setPixelSize(14);
    m_ui.summaryLabel->setFont(bold);
    bold.setPixelSize(12);
    m_ui.chartHeading->setFont(bold);
    // Reached by the keyboard (with no caret: it is no text to edit), the summary takes the focus
    // first: a screen reader speaks it when the window comes up.
    m_ui.summaryLabel->setFocusPolicy(Qt::StrongFocus);
    m_ui.optionTable->verticalHeader()->setVisible(false);
    m_ui.optionTable->verticalHeader()->setDefaultSectionSize(
        m_ui.optionTable->fontMetrics().height() + 8);
    m_ui.optionTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_copiedTimer->setSingleShot(true);
    m_copiedTimer->setInterval(CopiedNoticeMs);
    connect(m_copiedTimer, &QTimer::timeout, this, &ComparisonWindow::endCopiedNotice);

    connectGuarded(m_ui.whyButton, &QPushButton::clicked, this, &ComparisonWindow::whyClick);
    connectGuarded(m_ui.openButton, &QPushButton::clicked, this, &ComparisonWindow::openClick);
    connectGuarded(m_ui.addButton, &QPushButton::clicked, this, &ComparisonWindow::addClick);
    connectGuarded(m_ui.removeButton, &QPushButton::clicked, this, &ComparisonWindow::removeClick);
    connectGuarded(m_ui.copyButton, &QPushButton::clicked, this, &ComparisonWindow::copyToClipboard);
    connectGuarded(m_ui.reportButton, &QPushButton::clicked, this, &ComparisonWindow::reportClick);
    connectGuarded(m_ui.printButton, &QPushButton::clicked, this, &ComparisonWindow::printClick);
    connect(m_ui.closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Delete on a row or a problem line removes it, as «Убрать» does.
    for (QWidget *list : { static_cast<QWidget *>(m_ui.optionTable),
             static_cast<QWidget *>(m_ui.problemList) }) {
        // The shortcut works while its own list has the focus. With a wider context the two Delete
        // shortcuts of this window would be ambiguous and neither would fire normally.
        auto *remove = new QShortcut(QKeySequence::Delete, list, nullptr, nullptr,
            Qt::WidgetShortcut);
        connectGuarded(remove, &QShortcut::activated, this, &ComparisonWindow::removeClick);
    }
    // Enter on a row shows why.
    connectGuarded(m_ui.optionTable, &QTableWidget::itemActivated, this, &ComparisonWindow::whyClick);
    // One thing is current at a time, a row or a problem line: «Убрать» removes that one.
    connect(m_ui.optionTable, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Clearing the other list makes it report row -1, and this test stops the exchange there.
        // Choosing row 2 of the table clears the problem list, whose handler sees -1 and merely
        // updates the buttons.
        if (row >= 0)
            m_ui.problemList->setCurrentRow(-1);
        updateButtons();
    });
    connect(m_ui.problemList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_ui.optionTable->setCurrentCell(-1, -1);
        updateButtons();
    });
    endCopiedNotice();
}

void ComparisonWindow::takeOptions(const QList<ComparedOption> &options)
{
    // The set of files is remembered for the next «Сравнить решения...».
    m_options = options;
    // The decision on screen has no path and is not remembered; compareDecisionsInteractively adds
    // it afresh.
    QStringList files;
    for (const ComparedOption &option : m_options) {
        if (!option.path.isEmpty())
            files << option.path;
    }
    rememberComparedFiles(files);
    recompute();
}

void ComparisonWindow::compare(const QList<ComparedOption> &options)
{
    takeOptions(options);
    // Comes after takeOptions, which fills the table. With nothing weighed the row is -1, which
    // leaves no current cell.
    m_ui.optionTable->setCurrentCell(m_comparison.options.isEmpty() ? -1 : 0, 0);
    endCopiedNotice();
    show();
    raise();
    activateWindow();
    m_ui.summaryLabel->setFocus(Qt::ActiveWindowFocusReason);
}

// Relies on row n of the table showing option n of m_comparison, so the table must not be sorted
// on its own. The pointer leads into that list and is dangling after the next recompute; null
// means that no row is current.
const WeighedOption *ComparisonWindow::currentOption() const
{
    const int row = m_ui.optionTable->currentRow();
    return row >= 0 && row < m_comparison.options.size() ? &m_comparison.options[row] : nullptr;
}

void ComparisonWindow::recompute()
{
    // What identifies the current option is copied out first, as replacing m_comparison
    // invalidates the pointer.
    const WeighedOption *current = currentOption();
    const QString currentPath = current ? current->path : QString();
    const bool currentWasScreen = current && current->path.isEmpty();
    m_comparison = compareDecisions(m_options, programCoefficients());
    fill();
    // The order may have changed, so the option is found again by its identity. If the current one
    // moves from row 0 to row 2, fill() first restores row 0 and this loop then goes to row 2. If
    // the option is gone, the row that fill() chose stays.
    for (int row = 0; row < m_comparison.options.size(); ++row) {
        const WeighedOption &option = m_comparison.options[row];
        if ((currentWasScreen && option.path.isEmpty()) || samePath(option.path, currentPath))
            m_ui.optionTable->setCurrentCell(row, 0);
    }
    updateButtons();
}

void ComparisonWindow::fill()
{
    m_content = comparisonContent(m_comparison);
    const ComparisonContent &c = m_content;
    setWindowTitle(c.title);
    m_ui.summaryLabel->setText(c.summary);
    // What a screen reader says of the window when it comes up.
    setAccessibleDescription(c.summary);
    m_ui.summaryLabel->setAccessibleDescription(c.summary);
    m_ui.assumptionLabel->setText(c.assumption);

    m_ui.problemList->clear();
    m_ui.problemList->addItems(c.problems);
    m_ui.problemList->setVisible(!c.problems.isEmpty());
    // The list grows with its lines up to four; with six problems it is four lines high and
    // scrolls.
    const int lines = int(std::min<qsizetype>(c.problems.size(), 4));
    m_ui.problemList->setFixedHeight(lines * (m_ui.problemList->fontMetrics().height() + 4)
        + 2 * m_ui.problemList->frameWidth() + 2);

    QTableWidget *table = m_ui.optionTable;
    // Read before the table is emptied, and put back below if that row still exists. This keeps
    // the place, not the option; recompute() corrects it when the options have changed order.
    const int currentRow = table->currentRow();
    table->clear();
    table->setAccessibleName(c.table.heading);
    table->setColumnCount(int(c.table.columns.size()));
    for (int column = 0; column < c.table.columns.size(); ++column) {
        const ContentColumn &meaning = c.table.columns[column];
        auto *header = new QTableWidgetItem(meaning.title);
        header->setToolTip(plainTextToolTip(meaning.meaning));
        header->setTextAlignment(
            (meaning.figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        table->setHorizontalHeaderItem(column, header);
    }
    table->setRowCount(int(c.table.rows.size()));
    for (int row = 0; row < c.table.rows.size(); ++row) {
        const QStringList &cells = c.table.rows[row];
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(
                (c.table.columns[column].figure ? Qt::AlignRight : Qt::AlignLeft)
                | Qt::AlignVCenter);
            // Qt shows a tooltip that looks like markup as rich text, and the cells can hold names
            // and descriptions typed by the user, hence the conversion.
            item->setToolTip(plainTextToolTip(cells[column]));
            table->setItem(row, column, item);
        }
    }
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // Needs the cells in place, since it measures them.
    fitTable();
    if (currentRow >= 0 && currentRow < table->rowCount())
        table->setCurrentCell(currentRow, 0);

    m_ui.chartHeading->setText(c.chartHeading);
    m_ui.chart->setBars(c.chart, c.chartMiddle);
    // The chart's bars are given in words as well, so that a screen reader can tell what is
    // otherwise just drawn.
    QStringList bars;
    for (const BalanceBar &bar : c.chart) {
        //: A bar of the balance chart as a screen reader reads it: the option and its balance.
        bars << tr("%1: %2").arg(bar.label, bar.figure);
    }
    m_ui.chart->setAccessibleDescription(bars.join(QStringLiteral("; ")));
    m_ui.chartHeading->setVisible(!c.chart.isEmpty());
    m_ui.chart->setVisible(!c.chart.isEmpty());
    // Comes last because the items have just been created and have no colours of their own yet.
    applyColours();
}

void ComparisonWindow::fitTable()
{
    // Every column as wide as its cells, the description at most a fifth of the table (its whole
    // text in the tooltip), and the table as high as its rows: the window scrolls none of it but
    // the columns, when they are wider than the window.
    QTableWidget *table = m_ui.optionTable;
    QHeaderView *header = table->horizontalHeader();
    table->resizeColumnsToContents();
    // A table 1000 pixels wide allows the column 200. At 500 a fifth would be 100, so the lower
    // bound of 120 applies.
    const int widest = std::max(120, table->width() / 5);
    if (header->sectionSize(m_content.table.stretched) > widest)
        header->resizeSection(m_content.table.stretched, widest);
    int height = header->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    // When the columns are wider than the table, the horizontal scroll bar takes its height from
    // the rows; without this addition it would cover the last one.
    if (header->length() > table->width() - 2 * table->frameWidth())
        height += table->horizontalScrollBar()->sizeHint().height();
    // At least two header heights, so that a table without rows does not shrink to its header.
    table->setFixedHeight(std::max(height, header->sizeHint().height() * 2));
}

void ComparisonWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The limit of the description column and the need for a scroll bar both depend on the width,
    // so the table is fitted again.
    fitTable();
}

// Kept apart from fill() so that a change of palette can recolour the window without weighing
// anything again. The colours are chosen against the background of each list, and a row without a
// verdict keeps the default colour.
void ComparisonWindow::applyColours()
{
    const QColor base = m_ui.optionTable->palette().color(QPalette::Base);
    for (int row = 0; row < m_content.table.verdicts.size() && row < m_ui.optionTable->rowCount();
         ++row) {
        if (QTableWidgetItem *item = m_ui.optionTable->item(row, VerdictColumn)) {
            if (const VariantVerdict &verdict = m_content.table.verdicts[row])
                item->setForeground(screenSideColour(verdictSide(*verdict), base));
        }
    }
    const QColor listBase = m_ui.problemList->palette().color(QPalette::Base);
    for (int row = 0; row < m_ui.problemList->count(); ++row)
        m_ui.problemList->item(row)->setForeground(readableColour(Qt::red, listBase));
    m_ui.chart->update();
}

void ComparisonWindow::updateButtons()
{
    const WeighedOption *option = currentOption();
    m_ui.whyButton->setEnabled(option != nullptr);
    // The decision on screen is on screen already.
    m_ui.openButton->setEnabled(option && !option->path.isEmpty());
    m_ui.removeButton->setEnabled(option || m_ui.problemList->currentRow() >= 0);
    // Counts the options asked for, not the rows of the table: a file that could not be read still
    // takes a place until it is removed.
    m_ui.addButton->setEnabled(m_options.size() < MaxComparedOptions);
}

void ComparisonWindow::whyClick()
{
    const WeighedOption *option = currentOption();
    if (!option)
        return;
    // Created at the first request and used again for later ones; as a child of this window it is
    // destroyed with it.
    if (!m_explanation)
        m_explanation = new ExplanationWindow(this);
    // The input is the one stored with the weighed option, so the explanation belongs to the row
    // as shown.
    m_explanation->explain(option->explanation.input, option->record.description);
}

ExplanationWindow *ComparisonWindow::explanationWindow() const { return m_explanation; }

void ComparisonWindow::openClick()
{
    const WeighedOption *option = currentOption();
    if (!option || option->path.isEmpty())
        return;
    // A copy, because the option lives in m_comparison and a recompute while the question is open
    // would destroy it.
    const QString path = option->path;
    // The save question comes first, over this window; once the decision is on screen, the
    // comparison steps aside for it (it comes back with «Сравнить решения...»).
    if (openDecisionFile(path))
        close();
}

void ComparisonWindow::addClick()
{
    const QStringList picked = askForDecisionFiles(this);
    if (picked.isEmpty())
        return;
    // Works on a copy; m_options changes in takeOptions, together with the remembered files and
    // the table.
    QList<ComparedOption> options = m_options;
    // Despite its name, this collects the files left out for lack of room. With one place free and
    // three new files picked, the first joins the options and two end up here. A file already
    // compared goes to neither list and causes no message.
    QList<ComparedOption> added;
    for (const QString &path : picked) {
        bool known = false;
        for (const ComparedOption &option : options)
            known = known || samePath(option.path, path);
        if (!known && options.size() < MaxComparedOptions)
            options << ComparedOption { QFileInfo(path).absoluteFilePath(), std::nullopt, {} };
        else if (!known)
            added << ComparedOption { path, std::nullopt, {} };
    }
    if (!added.isEmpty()) {
        ShowMessage(tr("Сравнить можно не больше %n решений: остальные файлы не добавлены.",
            nullptr, MaxComparedOptions));
    }
    takeOptions(options);
}

void ComparisonWindow::removeClick()
{
    QString path;
    bool screen = false;
    // A current row comes first; without one the current problem line is meant. That line's index
    // is used as the index of the problem in m_comparison.
    if (!currentOption()) {
        const int row = m_ui.problemList->currentRow();
        if (row < 0 || row >= m_comparison.problems.size())
            return;
        path = m_comparison.problems[row].path;
        screen = path.isEmpty();
    } else {
        path = currentOption()->path;
        screen = path.isEmpty();
    }
    // The option is looked up by identity because m_options keeps the order of adding, while the
    // table is ordered by strength. The decision on screen is found by its empty path, which
    // samePath never matches.
    m_options.removeIf([&](const ComparedOption &option) {
        return screen ? option.path.isEmpty() : samePath(option.path, path);
    });
    QStringList files;
    for (const ComparedOption &option : m_options) {
        if (!option.path.isEmpty())
            files << option.path;
    }
    rememberComparedFiles(files);
    recompute();
    // Normally the next option moves up into the row just removed. Removing the last of three rows
    // leaves row 2 out of range, so the first row becomes current; the same happens after a
    // problem line is removed.
    if (!currentOption() && !m_comparison.options.isEmpty())
        m_ui.optionTable->setCurrentCell(0, 0);
}

void ComparisonWindow::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(plainText());
    showCopiedNotice();
    // Starting a running timer restarts it, so copying again keeps the notice for the full time.
    m_copiedTimer->start();
}

// The report and the printout take the content already on display, so they say the same as the
// window.
void ComparisonWindow::reportClick() { saveComparisonInteractively(this, m_content); }

void ComparisonWindow::printClick() { printComparisonInteractively(this, m_content); }

void ComparisonWindow::showCopiedNotice()
{
    m_ui.copiedLabel->setText(tr("Скопировано"));
    m_ui.copyButton->setAccessibleDescription(tr("Скопировано: всё сравнение в буфере обмена"));
}

void ComparisonWindow::endCopiedNotice()
{
    // Stopped here because the notice may also end early, as when compare() brings up a new
    // comparison.
    m_copiedTimer->stop();
    m_ui.copiedLabel->clear();
    m_ui.copyButton->setAccessibleDescription(tr("Скопировать всё сравнение в буфер обмена"));
}

void ComparisonWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
    } else if (event->type() == QEvent::LanguageChange) {
        // This puts back the form's own texts, so what is set from code must be written again
        // afterwards: the title, the summary and the headings by recompute(), the copy notice by
        // the branch below.
        m_ui.retranslateUi(this);
        // The decision on screen goes by its name in the new language; every option is weighed
        // again so that its figures and words are the new language's.
        for (ComparedOption &option : m_options) {
            if (option.path.isEmpty())
                option.name = currentDecisionName();
        }
        recompute();
        if (m_copiedTimer->isActive())
            showCopiedNotice();
        else
            endCopiedNotice();
    }
}

// The parent counts when the window is first created; later calls return the existing window
// whatever parent they pass.
ComparisonWindow *comparisonWindow(QWidget *parent)
{
    if (!g_window)
        g_window = new ComparisonWindow(parent);
    return g_window;
}

// Null when no window has been created yet or it has been destroyed; unlike comparisonWindow(), it
// does not create one.
ComparisonWindow *existingComparisonWindow() { return g_window; }

QString currentDecisionName()
{
    //: The decision on screen as an option of a comparison.
    return QCoreApplication::translate("ComparisonWindow", "Текущее решение");
}

QStringList askForDecisionFiles(QWidget *parent)
{
    QFileDialog dialog(parent,
        QCoreApplication::translate("ComparisonWindow", "Сравнить решения", "the dialog's title"),
        fileDialogFolder(),
        QCoreApplication::translate("DecisionStore", "Решения Weighwise (*.wwd)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const QStringList files = acceptedFiles(dialog);
    if (!files.isEmpty())
        rememberFileDialogFolder(files.first());
    return files;
}

void compareDecisionsInteractively(QWidget *parent)
{
    // The remembered files are compared at once, without a dialog. The user is asked when there
    // are none, and cancelling then leaves everything as it was.
    QStringList files = comparedFiles();
    if (files.isEmpty()) {
        files = askForDecisionFiles(parent);
        if (files.isEmpty())
            return;
    }
    QList<ComparedOption> options;
    if (const std::optional<ComparedOption> current = currentDecisionOption())
        options << *current;
    options << fileOptions(files);
    // The decision on screen stands first, so the cut falls on the files. If the remembered set is
    // already full, adding that decision makes one option too many, and the last file is dropped
    // and no longer remembered.
    comparisonWindow(parent)->compare(options.mid(0, MaxComparedOptions));
}

void compareDecisionFiles(QWidget *parent, const QStringList &paths)
{
    // Compares the given files alone: the decision on screen is not added here.
    comparisonWindow(parent)->compare(fileOptions(paths));
}
