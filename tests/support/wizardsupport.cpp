/*
 * Sets up, drives and checks the program's windows for tests and tools, working on shared globals:
 * the window pointers, the two consequence lists, ActiveList and DescriptionLines. A run starts
 * with createWindows, goes through bringUp, which clicks the real buttons from window to window
 * and enters a decision on the way, and ends with closeProgram, or with windBack when the fixed
 * windows are to stay. The row helpers read whichever list ActiveList selects at the moment of the
 * call, so their results change as the wizard moves between steps. rowFault compares the row
 * array, its count and the controls on screen, which must agree.
 */
#include "wizardsupport.h"

#include "compare/comparisonwindow.h"
#include "explain/explanationwindow.h"
#include "help/guidewindow.h"
#include "platform/files.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>

// ---- the program's start and end around a test ----------------------------------------------

void createWindows(FormBuild hiddenWindows)
{
    // The shared state is reset before any window is created, so a window built at once meets an
    // empty decision and not the one of the previous test.
    clearDecision();
    ActiveList = 0;
    DescriptionLines = nullptr;
    createFixedWindows(hiddenWindows);
}

// The list is a snapshot of plain pointers. It does not follow windows created or destroyed later,
// so take it just before use.
QList<QWidget *> programWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : { static_cast<QWidget *>(Form1), static_cast<QWidget *>(PlusForm),
             static_cast<QWidget *>(MinusForm), static_cast<QWidget *>(frmReduct),
             static_cast<QWidget *>(frmResult), static_cast<QWidget *>(frmSetting),
             static_cast<QWidget *>(frmAbout),
             frmResult ? static_cast<QWidget *>(frmResult->explanationWindow()) : nullptr,
             static_cast<QWidget *>(guideWindow()),
             static_cast<QWidget *>(existingComparisonWindow()),
             existingComparisonWindow()
                 ? static_cast<QWidget *>(existingComparisonWindow()->explanationWindow())
                 : nullptr }) {
        // A window that does not exist yet is a null entry and is dropped, so callers may use each
        // pointer without a check.
        if (w)
            windows << w;
    }
    return windows;
}

QString leftOpen(const QList<QWidget *> &mayStayOpen)
{
    QStringList faults;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (!mayStayOpen.contains(modal))
            faults << QStringLiteral("modal window left open: ") + modal->windowTitle();
        // Closed even when it may stay open, and before the visible windows are listed, so that a
        // modal window that closes is not reported a second time below.
        modal->close();
    }
    for (QWidget *w : visibleTopLevels()) {
        if (!mayStayOpen.contains(w))
            faults << QStringLiteral("window left open: ") + w->windowTitle();
    }
    return faults.join(QStringLiteral("; "));
}

QString closeProgram(const QList<QWidget *> &mayStayOpen)
{
    // Must come before the windows are destroyed: it reads their titles and compares them with the
    // pointers in mayStayOpen.
    QString faults = leftOpen(mayStayOpen);
    destroyFixedWindows();
    clearDecision();
    ActiveList = 0;
    DescriptionLines = nullptr;
    // mayStayOpen no longer counts here: with the program's windows destroyed, anything still
    // visible is a fault.
    if (!visibleTopLevels().isEmpty()) {
        if (!faults.isEmpty())
            faults += QStringLiteral("; ");
        faults += QStringLiteral("a window outlived the program's own");
    }
    return faults;
}

void windBack()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    for (QWidget *w : visibleTopLevels())
        w->hide();
    // Deleting a null pointer does nothing, so this also works when step 1 was never opened.
    delete PlusForm; // with it the minus list window
    clearDecision();
    ActiveList = 0;
}

// ---- the rows of the consequence lists -----------------------------------------------------

void showGrade(QComboBox *box, const QString &text)
{
    // The match is exact, case included: "высокая" selects its entry, while "30%" gives -1 and
    // goes in as typed text. That branch needs an editable box.
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(text); // a custom value, shown with no list entry selected
}

namespace {

QComboBox *makeGradeBox(const QStringList &grades, const QString &text, QWidget *holder)
{
    auto *box = new QComboBox(holder);
    box->setEditable(true);
    // Without this, Enter on a typed value would add it to the list, and rowFault expects the
    // lists to keep their length.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The words go in before the text is shown, because showGrade looks it up among them.
    box->addItems(grades);
    showGrade(box, text);
    return box;
}

} // namespace

// The array must have room for every entry of `texts`. Slots past the new count keep what they
// held.
void fillRows(ItemRow *rows, int &count, const QList<RowTexts> &texts, QWidget *holder)
{
    count = int(texts.size());
    for (int i = 0; i < count; ++i) {
        auto *title = new QLineEdit(texts[i].title, holder);
        // Row numbers in the names start at 1: the first row is le1, c11, c21 and the tenth le10,
        // c110, c210. rowFault expects the same scheme.
        title->setObjectName(QStringLiteral("le%1").arg(i + 1));
        QComboBox *priority = makeGradeBox(PriorityGrades, texts[i].priority, holder);
        priority->setObjectName(QStringLiteral("c1%1").arg(i + 1));
        QComboBox *probability = makeGradeBox(ProbabilityGrades, texts[i].probability, holder);
        probability->setObjectName(QStringLiteral("c2%1").arg(i + 1));
        rows[i] = { title, priority, probability };
    }
}

ListTexts listTexts(const QString &table)
{
    ListTexts t;
    // Empty parts are kept, so an empty table gives one row with empty grades, not an empty list.
    for (const QString &row : table.split(QLatin1Char(';'))) {
        const QStringList cells = row.split(QLatin1Char('|'));
        t.priorities.append(cells.value(0));
        // A row without '|' gets an empty probability, since value() returns an empty text past
        // the end.
        t.probabilities.append(cells.value(1));
        // An empty title per row keeps the three lists equally long.
        t.titles.append(QString());
    }
    return t;
}

// The grades repeat ExampleOnePlusTable row by row; change both together.
QList<RowTexts> exampleOnePluses()
{
    return { { QStringLiteral("Отпуск"), QStringLiteral("существенный"),
                 QStringLiteral("высокая") },
        { QStringLiteral("Загар"), QStringLiteral("одинаковый"), QStringLiteral("50 на 50") } };
}

QList<RowTexts> exampleOneMinuses()
{
    return { { QStringLiteral("Расходы"), QStringLiteral("одинаковый"),
        QStringLiteral("достоверно") } };
}

DecisionRecord movingHouse()
{
    // The comparison and step 3's numbers keep the record's defaults.
    DecisionRecord r;
    r.description = QStringLiteral("Переезд в Казань\nвесной");
    r.pluses = { { QStringLiteral("Работа"), QStringLiteral("существенный"),
                     QStringLiteral("высокая") },
        { QStringLiteral("Климат"), QStringLiteral("одинаковый"), QStringLiteral("50 на 50") } };
    r.minuses = { { QStringLiteral("Расходы"), QStringLiteral("одинаковый"),
                      QStringLiteral("достоверно") },
        { QStringLiteral("Друзья далеко"), QStringLiteral("незначительный"),
            QStringLiteral("высокая") } };
    return r;
}

QString savedDecision(const QTemporaryDir &dir, const QString &name, const DecisionRecord &record)
{
    const QString path = dir.filePath(name);
    // An empty reason means the file was written. The path is good only while `dir` lives, because
    // a QTemporaryDir normally removes its directory when destroyed.
    const QString reason = saveFileAtomically(path, writeDecisionFile(record));
    if (!reason.isEmpty())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(reason));
    return path;
}

DecisionRecord balancedDecision(const QString &numbers, const QString &description)
{
    DecisionRecord record;
    record.description = description;
    // Both sides get the same grades, so only the numbers tell them apart.
    record.pluses << RowTexts { QStringLiteral("Зарплата"), PriorityGrades.first(),
        ProbabilityGrades.first() };
    record.minuses << RowTexts { QStringLiteral("Переезд"), PriorityGrades.first(),
        ProbabilityGrades.first() };
    // "202:100" gives "202" here and "100" below. Without a colon the whole text becomes the plus
    // number and the minus number is empty.
    record.plusNumber = numbers.section(QLatin1Char(':'), 0, 0);
    record.minusNumber = numbers.section(QLatin1Char(':'), 1, 1);
    return record;
}

ItemRow *activeRows() { return listRows(ActiveList); }
int activeCount() { return listCount(ActiveList); }

void addRows(TForm2 *form, const QStringList &titles)
{
    for (const QString &title : titles) {
        // Replaces whatever was in the entry field, including a title typed but not yet added.
        ui(form).Edit1->setText(title);
        QTest::mouseClick(ui(form).btnAdd, Qt::LeftButton);
    }
}

QStringList numbered(int count)
{
    QStringList titles;
    for (int n = 1; n <= count; ++n)
        titles << QString::number(n);
    return titles;
}

QStringList titles()
{
    QStringList list;
    // Each slot below the count must be filled; rowFault is the check for that.
    for (int n = 0; n < activeCount(); ++n)
        list << activeRows()[n].TitleEdit->text();
    return list;
}

QStringList rowTexts()
{
    QStringList list;
    for (int n = 0; n < activeCount(); ++n) {
        const ItemRow &row = activeRows()[n];
        // The first plus of the worked example reads "Отпуск/существенный/высокая" here.
        list << row.TitleEdit->text() + QLatin1Char('/') + row.PriorityBox->currentText()
                + QLatin1Char('/') + row.ProbabilityBox->currentText();
    }
    return list;
}

QString rowFault(TForm2 *form, const ItemRow *rows, int count)
{
    QWidget *area = ui(form).ScrollBox1->widget();
    // The row controls are the list area's own children; each name must be there once.
    QHash<QString, int> names;
    for (const QObject *child : area->children())
        ++names[child->objectName()];
    // Checked before any slot is read, so that the loops below stay inside the array of MaxRows
    // slots.
    if (count < 0 || count > MaxRows)
        return QStringLiteral("count %1").arg(count);
    for (int n = 1; n <= count; ++n) {
        const ItemRow &row = rows[n - 1];
        if (!row.TitleEdit || !row.PriorityBox || !row.ProbabilityBox)
            return QStringLiteral("slot %1 is not filled").arg(n);
        // Rows are 20 high and the first starts at 1, so row 3 starts at 41.
        const int top = 20 * (n - 1) + 1;
        const struct
        {
            QWidget *w;
            QString name;
            QRect place;
        } expected[] = {
            { row.TitleEdit, QStringLiteral("le%1").arg(n), QRect(1, top, 210, 20) },
            { row.PriorityBox, QStringLiteral("c1%1").arg(n), QRect(211, top, 100, 20) },
            { row.ProbabilityBox, QStringLiteral("c2%1").arg(n), QRect(311, top, 100, 20) },
        };
        for (const auto &e : expected) {
            if (e.w->objectName() != e.name)
                return QStringLiteral("row %1 has %2 for %3").arg(n).arg(e.w->objectName(), e.name);
            // isVisibleTo asks whether the control would show if the area did, so the check also
            // holds while the form itself is hidden.
            if (e.w->parentWidget() != area || !e.w->isVisibleTo(area))
                return QStringLiteral("%1 is not shown in the list area").arg(e.name);
            if (e.w->geometry() != e.place)
                return QStringLiteral("%1 is not at its place").arg(e.name);
            // A control left behind by a deleted row would share its name with the row renumbered
            // into its place.
            if (names.value(e.name) != 1)
                return QStringLiteral("%1 is not unique").arg(e.name);
        }
        if (row.PriorityBox->count() != 5 || row.ProbabilityBox->count() != 3)
            return QStringLiteral("row %1 lists have grown").arg(n);
    }
    for (int n = count + 1; n <= MaxRows; ++n) {
        const ItemRow &row = rows[n - 1];
        if (row.TitleEdit || row.PriorityBox || row.ProbabilityBox)
            return QStringLiteral("slot %1 past the count is filled").arg(n);
    }
    if (names.contains(QStringLiteral("le%1").arg(count + 1)))
        return QStringLiteral("a row past the count exists");
    // Direct children only: each editable drop-down has a line edit of its own inside, which must
    // not be counted.
    if (area->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly).size() != count)
        return QStringLiteral("stray row controls");
    // Three rows need 61, where the third one ends; an empty list leaves 1.
    if (area->height() != 20 * count + 1)
        return QStringLiteral("list area height %1").arg(area->height());
    return {};
}

QString rowFault(TForm2 *form) { return rowFault(form, activeRows(), activeCount()); }

void tabAway() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

// ---- the road through the wizard -----------------------------------------------------------

namespace {

// Enters a list into the list window that shows it: the titles added, then the grades shown.
void enterList(TForm2 *form, const QList<RowTexts> &rows)
{
    QStringList titles;
    for (const RowTexts &row : rows)
        titles << row.title;
    addRows(form, titles);
    // Row n of the decision is taken to be row n on screen, so the list must start empty. The
    // second bound stops at the last row really added.
    for (int n = 0; n < rows.size() && n < activeCount(); ++n) {
        // The decision holds the list words; the drop-downs show them in the interface's language.
        showGrade(activeRows()[n].PriorityBox, shownGrade(rows[n].priority));
        showGrade(activeRows()[n].ProbabilityBox, shownGrade(rows[n].probability));
    }
}

// The next window of the road, made active by the move to it.
bool arrivedAt(QWidget *window) { return window && window->isVisible() && activate(window); }

} // namespace

// The road is cumulative: each stage enters its part of the decision, then returns if its window
// was the one asked for. An unknown name walks the whole road and gives none.
QWidget *bringUp(const QString &window, const Decision &decision)
{
    if (window == QLatin1String("about") || window == QLatin1String("settings")) {
        QDialog *dialog
            = window == QLatin1String("about") ? static_cast<QDialog *>(frmAbout) : frmSetting;
        dialog->show();
        return activate(dialog) ? dialog : nullptr;
    }
    Form1->show();
    if (!activate(Form1))
        return nullptr;
    // A null description leaves the memo alone, while an empty one that is not null clears it.
    if (!decision.description.isNull())
        ui(Form1).Memo1->setPlainText(decision.description);
    if (window == QLatin1String("main"))
        return Form1;
    if (window == QLatin1String("guide")) {
        ui(Form1).guideAction->trigger();
        return arrivedAt(guideWindow()) ? guideWindow() : nullptr;
    }
    if (window == QLatin1String("compare")) {
        // The decision as the one option on screen, and a file that is not there: a row and a
        // problem line.
        DecisionRecord record;
        record.description = decision.description;
        record.pluses = decision.pluses;
        record.minuses = decision.minuses;
        // An index outside the list keeps the record's default comparison.
        record.comparison = ComparisonItems.value(decision.comparison, record.comparison);
        ComparisonWindow *comparison = comparisonWindow(Form1);
        comparison->compare({ ComparedOption { {}, record, currentDecisionName() },
            ComparedOption { QDir::temp().filePath(QStringLiteral("ww-no-such-decision.wwd")),
                std::nullopt, {} } });
        return arrivedAt(comparison) ? comparison : nullptr;
    }

    click(ui(Form1).BitBtn1);
    if (!arrivedAt(PlusForm))
        return nullptr;
    enterList(PlusForm, decision.pluses);
    // Comes after the list, since addRows writes each title into the same field.
    if (!decision.nextPlus.isEmpty())
        ui(PlusForm).Edit1->setText(decision.nextPlus);
    if (window == QLatin1String("step 1"))
        return PlusForm;

    click(ui(PlusForm).BitBtn4);
    if (!arrivedAt(MinusForm))
        return nullptr;
    // Entered only once step 2 is up, because enterList finds the rows through ActiveList and not
    // through the form.
    enterList(MinusForm, decision.minuses);
    if (window == QLatin1String("step 2"))
        return MinusForm;

    click(ui(MinusForm).BitBtn4);
    if (!arrivedAt(frmReduct))
        return nullptr;
    // Set after step 3 has appeared, as its showing would put the drop-down back to 5.
    ui(frmReduct).ComboBox1->setCurrentIndex(decision.comparison);
    if (window == QLatin1String("step 3"))
        return frmReduct;

    click(ui(frmReduct).BitBtn2);
    if (!arrivedAt(frmResult))
        return nullptr;
    if (window == QLatin1String("result"))
        return frmResult;

    click(ui(frmResult).whyButton);
    // Asked for after the click, which is what brings the window up.
    QWidget *why = frmResult->explanationWindow();
    return window == QLatin1String("why") && arrivedAt(why) ? why : nullptr;
}

// The cast holds because "step 1" yields either PlusForm or null, and null passes through
// unchanged.
TForm2 *openStepOne() { return static_cast<TForm2 *>(bringUp(QStringLiteral("step 1"))); }
