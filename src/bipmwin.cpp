#include "bipmwin.h"

#include "bicalc.h"
#include "bimain.h"
#include "bireduct.h"
#include "bivars.h"
#include "help/guidewindow.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/focus.h"
#include "platform/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

QPointer<TForm2> PlusForm;
QPointer<TForm2> MinusForm;

// None of these is a key that a line edit or an editable drop-down uses itself.
const QKeySequence MoveRowUpKey(Qt::CTRL | Qt::Key_Up);
const QKeySequence MoveRowDownKey(Qt::CTRL | Qt::Key_Down);
const QKeySequence DeleteRowKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete);

QString plusInstruction()
{
    return QCoreApplication::translate("TForm2",
        "Опишите положительные стороны решения, отсортировав их по приорететам так, чтобы наиболее "
        "значимые \"плюсы\" оказались вверху списка. Для каждого пункта определите насколько он "
        "приоритетнее предыдущего. Приблизительно оцените, вероятность каждого пункта.");
}

QString minusInstruction()
{
    return QCoreApplication::translate("TForm2",
        "Опишите отрицательные стороны решения, отсортировав их по приорететам так, чтобы наиболее "
        "существенные \"минусы\" оказались вверху списка. Определите приоритетность каждого пункта "
        "относительно предыдущего. Приблизительно оцените, вероятность каждого пункта.");
}

namespace {

// Named as the keyboard shows them ("Ctrl+Shift+Del").
QString keyName(const QKeySequence &key) { return key.toString(QKeySequence::NativeText); }

QString rowKeysDescription()
{
    return QCoreApplication::translate(
        "TForm2", "Ctrl+стрелка вверх или вниз перемещает пункт, %1 удаляет его")
        .arg(keyName(DeleteRowKey));
}

constexpr int RowHeight = 20;
constexpr int RowOffset = 1; // row 1 starts one pixel below the top of the list area
constexpr int TitleLeft = 1, TitleWidth = 210;
constexpr int PriorityLeft = 211, ProbabilityLeft = 311, BoxWidth = 100;

// Neither list window knows which list it shows: ActiveList decides for every operation.
ItemRow *activeRows() { return listRows(ActiveList); }
int &activeCount() { return listCount(ActiveList); }

int rowTop(int n) { return RowHeight * (n - 1) + RowOffset; }

QList<QWidget *> rowControls(const ItemRow &row)
{
    return { row.TitleEdit, row.PriorityBox, row.ProbabilityBox };
}

// Over the accessibility bus of a Linux desktop a drop-down is named by the text it shows, and its
// own accessible name is not passed on: its description and the name of its text field say
// which column and row it is there.
void nameRowBox(QComboBox *box, const QString &name)
{
    box->setAccessibleName(name);
    box->setAccessibleDescription(name);
    box->lineEdit()->setAccessibleName(name);
}

void nameRow(const ItemRow &row, int n)
{
    row.TitleEdit->setObjectName(QStringLiteral("le%1").arg(n));
    row.PriorityBox->setObjectName(QStringLiteral("c1%1").arg(n));
    row.ProbabilityBox->setObjectName(QStringLiteral("c2%1").arg(n));
    // A screen reader names each control by its column and row, renumbered with the names, and
    // hears what the row keys do from its title.
    const QString item = IntToStr(n);
    row.TitleEdit->setAccessibleName(
        QCoreApplication::translate("TForm2", "Наименование, пункт %1").arg(item));
    row.TitleEdit->setAccessibleDescription(rowKeysDescription());
    nameRowBox(
        row.PriorityBox, QCoreApplication::translate("TForm2", "Приоритет, пункт %1").arg(item));
    nameRowBox(row.ProbabilityBox,
        QCoreApplication::translate("TForm2", "Вероятность, пункт %1").arg(item));
}

// A row drop-down in the language now in use: its list holds that language's words, and a list
// word it shows becomes the same word in that language. Nothing the decision holds changes.
void retranslateRowBox(QComboBox *box, const QStringList &grades)
{
    const QString text = shownRowText(box, grades);
    const QSignalBlocker quiet(box);
    showGradeEntries(box, grades);
    showEntry(box, text);
}

QComboBox *newRowBox(QWidget *area, int left, int top)
{
    auto *box = new QComboBox(area);
    box->setEditable(true);
    // The list keeps exactly its designed entries, whatever is typed and confirmed with Enter.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The checks must see the text exactly as typed: no completion that could turn "Высокая"
    // into the list word "высокая" behind the user's back.
    box->setCompleter(nullptr);
    // The longest grade, "несущественный", fits the designed width only in a condensed face;
    // the opened list has room to spare and keeps the window's font.
    QFont condensed = box->font();
    condensed.setStretch(70);
    box->view()->setFont(box->font());
    box->setFont(condensed);
    box->setGeometry(left, top, BoxWidth, RowHeight);
    // The wheel over a row scrolls the list; only the box the user is in turns with it.
    wheelOnlyWhenFocused(box);
    return box;
}

// Selects the first entry and shows its text over whatever was typed, also when that entry was
// still the selected one.
void selectFirstEntry(QComboBox *box) { showEntry(box, box->itemText(0)); }

void moveRow(int step)
{
    const int c = CurrentRow;
    const int k = activeCount();
    if (k < 2 || c < 1 || c > k)
        return;
    const int p = c + step;
    if (p < 1 || p > k)
        return;
    ItemRow *rows = activeRows();
    const ItemRow &current = rows[c - 1];
    const ItemRow &partner = rows[p - 1];

    // Contents travel, controls stay: every entry goes with its item, typed numbers included.
    const QString title = current.TitleEdit->text();
    const QString priority = current.PriorityBox->currentText();
    const QString probability = current.ProbabilityBox->currentText();
    const QString partnerTitle = partner.TitleEdit->text();
    showFromBeginning(current.TitleEdit, partnerTitle);
    showEntry(current.PriorityBox, partner.PriorityBox->currentText());
    showEntry(current.ProbabilityBox, partner.ProbabilityBox->currentText());
    showFromBeginning(partner.TitleEdit, title);
    showEntry(partner.PriorityBox, priority);
    showEntry(partner.ProbabilityBox, probability);

    // The focus follows the item, so repeated moves carry it on step by step.
    CurrentRow = p;
    partner.TitleEdit->setFocus(Qt::OtherFocusReason);
}

} // namespace

void MoveRowUp() { moveRow(-1); }
void MoveRowDown() { moveRow(+1); }

TForm2::TForm2(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    presentAsWindow(this);
    m_ui.setupUi(this);
    setDialogFont(this);
    setWizardWindowFrame(this);
    setFixedSize(size()); // as the form gives it
    m_ui.Edit1->setFocus();
    showCodeTexts();

    m_ui.Edit1->installEventFilter(this);
    connectGuarded(m_ui.btnAdd, &QPushButton::clicked, this, &TForm2::btnAddClick);
    connectGuarded(m_ui.BitBtn5, &QPushButton::clicked, this, &TForm2::BitBtn5Click);
    connectGuarded(m_ui.UpDown1, &UpDown::clicked, this, &TForm2::UpDown1Click);
    connectGuarded(m_ui.BitBtn3, &QPushButton::clicked, this, &TForm2::BitBtn3Click);
    connectGuarded(m_ui.BitBtn4, &QPushButton::clicked, this, &TForm2::BitBtn4Click);
    addFileShortcuts(this);
    addGuideShortcut(this); // F1: "Справка"
}

void TForm2::showListTexts(std::uint8_t list)
{
    m_list = list;
    if (list == 0) {
        setWindowTitle(tr("Шаг 1"));
        m_ui.Label1->setText(plusInstruction());
    } else {
        setWindowTitle(tr("Шаг 2"));
        m_ui.Label1->setText(minusInstruction());
    }
}

void TForm2::showCodeTexts()
{
    const QString deleteKey = keyName(DeleteRowKey);
    m_ui.BitBtn5->setToolTip(tr("Удалить текущий пункт (%1)").arg(deleteKey));
    m_ui.BitBtn5->setAccessibleDescription(
        tr("Удалить текущий пункт; в строке списка то же делает %1").arg(deleteKey));
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui.retranslateUi(this);
        showCodeTexts();
        if (m_list) {
            showListTexts(*m_list);
            // The rows of this window's list: names and keys in the new language, each grade
            // shown as the same word in it, titles and typed numbers as they were.
            const ItemRow *rows = listRows(*m_list);
            for (int n = 1; n <= listCount(*m_list); ++n) {
                const ItemRow &row = rows[n - 1];
                nameRow(row, n);
                retranslateRowBox(row.PriorityBox, PriorityGrades);
                retranslateRowBox(row.ProbabilityBox, ProbabilityGrades);
            }
        }
    }
    QWidget::changeEvent(event);
}

void TForm2::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        centreOnItsScreen(this);
    QWidget::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // The window leaves only through "<< Назад" and "Далее >>", or with the whole program.
    event->ignore();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.Edit1) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            runGuarded([&] { Edit1KeyDown(key->key(), key->modifiers()); });
        }
        return false; // the key goes on to the edit unchanged
    }
    if (event->type() == QEvent::KeyPress)
        return rowKey(watched, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::FocusIn) {
        // Whichever way the focus arrives, its row is the current one. That includes the focus
        // coming back with the window: a click into another row that made a refused entry's
        // message come up lands there only once the message is answered.
        runGuarded([&] { ListItemEnter(watched); });
    } else if (event->type() == QEvent::FocusOut) {
        // Focus that leaves for another window (a message box among them) or for a popup (the
        // drop-down's own list, which moves the focus around inside itself once open) comes back
        // to the same control: the row was not left, so nothing is checked. This is what keeps a
        // refused entry from being checked again while its message is up.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
            || QApplication::activePopupWidget())
            return false;
        runGuarded([&] { ListItemExit(watched); });
    }
    return false;
}

// The spinner and "Удалить" act on the current row, but the keyboard reaches them only through
// the rows below or above, each of which becomes current on the way. So a row control takes
// the row keys as the spinner's halves and as "Удалить", for its own row; they go through the
// controls' own clicks, as the mouse does. Every other key stays with the control: Ctrl+Delete
// in a title deletes the next word, as in any text field.
bool TForm2::rowKey(QObject *control, const QKeyEvent *key)
{
    const QKeySequence pressed(
        QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    if (pressed == MoveRowUpKey || pressed == MoveRowDownKey) {
        // The spinner's click takes the focus from the drop-down, whose entry is checked (a
        // custom one rewritten, a refused one replaced) before the move carries it away; the
        // keys leave the focus where it is, so they check the entry themselves first.
        if (auto *box = qobject_cast<QComboBox *>(control))
            checkRowEntry(box);
        m_ui.UpDown1->click(pressed == MoveRowUpKey ? UpDown::Up : UpDown::Down);
    } else if (pressed == DeleteRowKey)
        m_ui.BitBtn5->click();
    else
        return false;
    return true;
}

void TForm2::AddEdits(const QString &title)
{
    int &count = activeCount();
    ItemRow *rows = activeRows();
    if (count >= MaxRows)
        return;
    QWidget *area = m_ui.ScrollBox1->widget();
    // After an add the view shows the top of the list; the new row is not scrolled into view.
    if (count > 0)
        m_ui.ScrollBox1->verticalScrollBar()->setValue(0);

    const int n = count + 1;
    const int top = rowTop(n);
    auto *edit = new QLineEdit(area);
    edit->setGeometry(TitleLeft, top, TitleWidth, RowHeight);
    connect(edit, &QLineEdit::textChanged, edit,
        [edit](const QString &text) { edit->setToolTip(plainTextToolTip(text)); });
    showFromBeginning(edit, title);
    QComboBox *priority = newRowBox(area, PriorityLeft, top);
    QComboBox *probability = newRowBox(area, ProbabilityLeft, top);
    const ItemRow row { edit, priority, probability };
    nameRow(row, n);

    // The list area grows with its rows, so its scroll bar appears once they no longer fit.
    area->resize(area->width(), rowTop(n + 1));
    QWidget *before
        = n == 1 ? static_cast<QWidget *>(m_ui.btnAdd) : rows[n - 2].ProbabilityBox.data();
    for (QWidget *w : rowControls(row)) {
        setTabOrder(before, w);
        before = w;
        w->installEventFilter(this);
        w->show();
    }
    // The list words in the interface's language; the weighing reads them back as list words.
    priority->addItems(shownGrades(PriorityGrades));
    selectFirstEntry(priority);
    probability->addItems(shownGrades(ProbabilityGrades));
    selectFirstEntry(probability);
    // Every text of the row is part of the decision kept in a file.
    connect(edit, &QLineEdit::textChanged, this, noteDecisionEdited);
    for (QComboBox *box : { priority, probability })
        connect(box, &QComboBox::currentTextChanged, this, noteDecisionEdited);

    ++count;
    rows[n - 1] = row;
    noteDecisionEdited();
}

void TForm2::btnAddClick()
{
    const int before = activeCount();
    AddEdits(m_ui.Edit1->text());
    // A full list takes no row: the typed title stays where it was, so nothing is lost.
    if (activeCount() != before)
        m_ui.Edit1->setText(QString()); // the title went into the row: nothing left to undo here
    m_ui.Edit1->setFocus();
}

void TForm2::Edit1KeyDown(int key, Qt::KeyboardModifiers)
{
    // Enter adds the row whatever modifier keys are held.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        btnAddClick();
}

void TForm2::ListItemEnter(QObject *sender)
{
    // The row number is read back from the control's name: "le12" is row 12.
    CurrentRow = StrToInt(sender->objectName().mid(2, 2));
}

namespace {

void refuseEntry(QComboBox *box)
{
    const QPointer<QComboBox> guard(box);
    ShowMessage(rowValueMessage());
    if (guard)
        selectFirstEntry(guard);
}

} // namespace

void TForm2::ListItemExit(QObject *sender)
{
    if (auto *box = qobject_cast<QComboBox *>(sender))
        checkRowEntry(box);
    // titles are free text
}

bool TForm2::checkRowEntry(QComboBox *box)
{
    const QString kind = box->objectName().left(2);
    const QString text = box->currentText();
    if (kind == QLatin1String("c1")) {
        // A custom priority stays as typed: the computation reads it with the same conversion.
        if (isRowPriority(storedGrade(text)))
            return true;
        refuseEntry(box);
        return false;
    }
    if (kind != QLatin1String("c2") || ProbabilityGrades.contains(storedGrade(text)))
        return true;
    int value = 0;
    if (!readTypedProbability(text, value)) {
        refuseEntry(box);
        return false;
    }
    // The computation reads a custom probability as digits followed by "%"; the rewritten
    // form is what stays on screen while an out-of-range message is up.
    box->setEditText(customProbabilityText(value));
    if (value < 0 || value > MaxCustomProbability) {
        refuseEntry(box);
        return false;
    }
    return true;
}

void TForm2::BitBtn5Click()
{
    const int c = CurrentRow;
    int &k = activeCount();
    ItemRow *rows = activeRows();
    if (c < 1 || k == 0 || c > k)
        return;

    // The focus stays on "Удалить", never on a control that is about to go.
    for (QWidget *w : rowControls(rows[c - 1])) {
        if (w->hasFocus())
            m_ui.BitBtn5->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget *w : rowControls(rows[c - 1])) {
        w->removeEventFilter(this);
        delete w;
    }
    for (int i = c + 1; i <= k; ++i) {
        for (QWidget *w : rowControls(rows[i - 1]))
            w->move(w->x(), w->y() - RowHeight);
        rows[i - 2] = rows[i - 1];
    }
    rows[k - 1] = {};
    --k;
    --CurrentRow;
    // Top down, so each name is free by the time it is given.
    for (int j = 1; j <= k; ++j)
        nameRow(rows[j - 1], j);
    QWidget *area = m_ui.ScrollBox1->widget();
    area->resize(area->width(), rowTop(k + 1));
    noteDecisionEdited();
}

void TForm2::UpDown1Click(UpDown::Button button)
{
    if (button == UpDown::Up)
        MoveRowUp();
    else
        MoveRowDown();
}

void TForm2::BitBtn3Click()
{
    if (ActiveList == 1) {
        bringToFront(PlusForm);
        ActiveList = 0;
    } else {
        bringToFront(Form1);
    }
    hide();
}

void showEntry(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    box->setEditText(text);
}

void showGradeEntries(QComboBox *box, const QStringList &grades)
{
    const QStringList shown = shownGrades(grades);
    for (int i = 0; i < box->count() && i < shown.size(); ++i)
        box->setItemText(i, shown.at(i));
}

QString shownRowText(QComboBox *box, const QStringList &grades)
{
    // The box's list holds the words of `grades` in their order, in the language it was last
    // given, so a shown list word is found there by its place whichever language that was.
    const QString text = box->currentText();
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index >= 0 && index < grades.size() ? shownGrade(grades.at(index)) : text;
}

TForm2 *plusListWindow()
{
    if (!PlusForm) {
        PlusForm = new TForm2(Form1);
        PlusForm->showListTexts(0);
    }
    return PlusForm;
}

TForm2 *minusListWindow()
{
    if (!MinusForm) {
        MinusForm = new TForm2(plusListWindow());
        MinusForm->showListTexts(1);
    }
    return MinusForm;
}

TForm2 *listWindow(std::uint8_t list) { return list == 0 ? plusListWindow() : minusListWindow(); }

QList<RowTexts> rowTextsOf(std::uint8_t list)
{
    const int count = listCount(list);
    const ListTexts texts = listTextsOf(listRows(list), count);
    QList<RowTexts> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({ texts.titles[i], texts.priorities[i], texts.probabilities[i] });
    return rows;
}

void fillList(std::uint8_t list, const QList<RowTexts> &rows)
{
    TForm2 *form = listWindow(list);
    const std::uint8_t wizardList = ActiveList;
    ActiveList = list; // every list operation works on the list ActiveList names
    for (const RowTexts &row : rows) {
        form->AddEdits(row.title);
        const ItemRow &added = listRows(list)[listCount(list) - 1];
        showEntry(added.PriorityBox, shownGrade(row.priority));
        showEntry(added.ProbabilityBox, shownGrade(row.probability));
    }
    ActiveList = wizardList;
}

void showListRows(std::uint8_t list, const QList<RowTexts> &rows)
{
    TForm2 *form = listWindow(list);
    const std::uint8_t wizardList = ActiveList;
    const int current = CurrentRow;
    ActiveList = list;
    while (listCount(list) > rows.size()) {
        CurrentRow = listCount(list);
        form->BitBtn5Click();
    }
    while (listCount(list) < rows.size())
        form->AddEdits(rows.at(listCount(list)).title);
    for (int i = 0; i < rows.size(); ++i) {
        const ItemRow &shown = listRows(list)[i];
        if (shown.TitleEdit->text() != rows.at(i).title)
            showFromBeginning(shown.TitleEdit, rows.at(i).title);
        if (storedGrade(shown.PriorityBox->currentText()) != rows.at(i).priority)
            showEntry(shown.PriorityBox, shownGrade(rows.at(i).priority));
        if (storedGrade(shown.ProbabilityBox->currentText()) != rows.at(i).probability)
            showEntry(shown.ProbabilityBox, shownGrade(rows.at(i).probability));
    }
    ActiveList = wizardList;
    CurrentRow = std::min(current, listCount(list));
}

bool checkListRows(std::uint8_t list)
{
    TForm2 *form = list == 0 ? PlusForm.data() : MinusForm.data();
    const ItemRow *rows = listRows(list);
    for (int i = 0; i < listCount(list); ++i) {
        for (QComboBox *box : { rows[i].PriorityBox.data(), rows[i].ProbabilityBox.data() }) {
            if (form->checkRowEntry(box))
                continue;
            bringToFront(form);
            box->setFocus();
            return false;
        }
    }
    return true;
}

void startFreshDecision()
{
    // Step 1's window owns step 2's: destroying it first would destroy step 2's under us.
    delete MinusForm;
    delete PlusForm;
    clearDecision();
    // Step 3's numbers stay for the next decision; its comparison starts from the middle item.
    if (frmReduct)
        frmReduct->setNextComparison(SameWeightItem);
    noteDecisionEdited();
}

void TForm2::BitBtn4Click()
{
    if (ActiveList == 0) {
        ActiveList = 1;
        bringToFront(minusListWindow());
    } else {
        // Whether both lists hold rows is step 3's question, not this window's.
        bringToFront(frmReduct);
    }
    hide();
}
