// The consequence list window. One class serves both steps: PlusForm lists the pluses, MinusForm
// the minuses, and every list operation works on the list that ActiveList names, never on "its
// own" list. A row is three controls in ScrollBox1, named "le", "c1" and "c2" followed by the
// row number; the checks on leaving a drop-down read its kind and number back from those names.
#pragma once

#include "bicalc.h"
#include "ui_bipmwin.h"

#include <QComboBox>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <optional>

class QKeyEvent;

class TForm2 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)
public:
    // The window is owned by `owner` (destroyed with it) but is a window of its own.
    explicit TForm2(QWidget *owner = nullptr);

    // The caption and the instruction of the list it shows: 0 step 1, the pluses; 1 step 2, the
    // minuses. They, and the rows of that list, follow the interface's language.
    void showListTexts(std::uint8_t list);

    void AddEdits(const QString &title);
    void ListItemEnter(QObject *sender);
    void ListItemExit(QObject *sender);
    // The check on leaving a row drop-down: a value the row cannot hold gets the row message and
    // the list's first word (false); a typed probability is rewritten as digits and "%".
    bool checkRowEntry(QComboBox *box);

    void btnAddClick();
    void Edit1KeyDown(int key, Qt::KeyboardModifiers shift);
    void BitBtn5Click(); // "Удалить"
    void UpDown1Click(UpDown::Button button);
    void BitBtn3Click(); // "<< Назад"
    void BitBtn4Click(); // "Далее >>"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool rowKey(QObject *control, const QKeyEvent *key);
    void showCodeTexts(); // the texts of the form's own controls that the form cannot hold

    std::optional<std::uint8_t> m_list; // none until showListTexts

    // The form's controls. Other units go through the accessors above; the tests and
    // tools through WindowControls (tests/support).
    Ui::TForm2 m_ui {};
    friend struct WindowControls;
};

// Shows `text` in a row drop-down, selecting the list entry when it is one.
void showEntry(QComboBox *box, const QString &text);

// Gives the entries of a drop-down listing `grades` the words of the interface's language; the
// entry selected stays selected.
void showGradeEntries(QComboBox *box, const QStringList &grades);

// What a row drop-down over `grades` shows, in the interface's language now: a list word as that
// language's word (also while the box still shows the language before), a typed value as typed.
QString shownRowText(QComboBox *box, const QStringList &grades);

// Exchange the current row of the active list with the row above or below it.
void MoveRowUp();
void MoveRowDown();

// The keys a row control takes for its row: the spinner's halves and "Удалить".
extern const QKeySequence MoveRowUpKey;
extern const QKeySequence MoveRowDownKey;
extern const QKeySequence DeleteRowKey;

// The instructions of step 1 and step 2, in the interface's language.
QString plusInstruction();
QString minusInstruction();

// The rows of `list` (0 the pluses, 1 the minuses) as their controls show them, top row first.
QList<RowTexts> rowTextsOf(std::uint8_t list);
// Adds `rows` to `list` as the user's titles are added, through the list window's own AddEdits,
// then shows their grades in the drop-downs. The list the wizard is on stays as it was.
void fillList(std::uint8_t list, const QList<RowTexts> &rows);
// The rows of `list` become `rows`, in place: rows taken off or added at the bottom by the list
// window's own code, and every row showing its texts (undo and redo of the decision).
void showListRows(std::uint8_t list, const QList<RowTexts> &rows);
// A row drop-down may still hold a value its check has not seen (the focus has not left it, or
// left for another window). Each such value of `list` is checked now, as when the focus leaves
// it: a value the check rewrites ("30" to "30%") passes; one it refuses gets the check's message,
// and its window comes to the front with the focus on it. True when every row passed.
bool checkListRows(std::uint8_t list);
// A fresh decision: both list windows go with their rows (step 1's window owns step 2's), and
// the decision data is cleared (clearDecision).
void startFreshDecision();

// None until the wizard first reaches the step; destroying an owner clears them by itself.
extern QPointer<TForm2> PlusForm;
extern QPointer<TForm2> MinusForm;

// The list window of step 1 (owned by the main window) and of step 2 (owned by step 1's), made
// hidden with their captions and instructions when they do not exist yet.
TForm2 *plusListWindow();
TForm2 *minusListWindow();
TForm2 *listWindow(std::uint8_t list);
