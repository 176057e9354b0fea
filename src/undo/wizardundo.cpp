#include "wizardundo.h"

#include "bicalc.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "bivars.h"
#include "explain/explanationwindow.h"
#include "keep/decisiononscreen.h"
#include "keep/decisionstate.h"
#include "platform/dialogs.h"
#include "platform/focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

const QKeySequence UndoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence RedoKeys[] = { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
    QKeySequence(Qt::CTRL | Qt::Key_Y) };

DecisionHistory &history()
{
    static DecisionHistory kept;
    return kept;
}

bool isWizardWindow(const QWidget *window)
{
    return window
        && (window == Form1 || window == PlusForm || window == MinusForm || window == frmReduct
            || window == frmResult);
}

// The control that holds the one text `change` touched; none when there is no such control.
QWidget *fieldControl(const DecisionChange &change)
{
    switch (change.field) {
    case DecisionField::Description:
        return Form1 ? Form1->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")) : nullptr;
    case DecisionField::Title:
    case DecisionField::Priority:
    case DecisionField::Probability: {
        const std::uint8_t list = change.part == DecisionPart::Pluses ? 0 : 1;
        if (change.rowAfter < 1 || change.rowAfter > listCount(list))
            return nullptr;
        const ItemRow &row = listRows(list)[change.rowAfter - 1];
        if (change.field == DecisionField::Title)
            return row.TitleEdit;
        return change.field == DecisionField::Priority ? row.PriorityBox : row.ProbabilityBox;
    }
    case DecisionField::Comparison:
        return frmReduct ? frmReduct->findChild<QComboBox *>(QStringLiteral("ComboBox1")) : nullptr;
    case DecisionField::PlusNumber:
    case DecisionField::MinusNumber:
        return frmReduct ? frmReduct->findChild<QLineEdit *>(
                   change.field == DecisionField::PlusNumber ? QStringLiteral("Edit3")
                                                             : QStringLiteral("Edit4"))
                         : nullptr;
    case DecisionField::Many:
        break;
    }
    return nullptr;
}

bool hasFocusIn(const QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    return control && focus && (focus == control || control->isAncestorOf(focus));
}

// A text field's own undo or redo of its typing, when it has some: true when it did it.
bool ownUndo(QWidget *focus, bool redo)
{
    if (auto *box = qobject_cast<QComboBox *>(focus))
        focus = box->lineEdit();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (line->isReadOnly() || !(redo ? line->isRedoAvailable() : line->isUndoAvailable()))
            return false;
        redo ? line->redo() : line->undo();
        return true;
    }
    const auto own = [redo](auto *edit) {
        const QTextDocument *document = edit->document();
        if (edit->isReadOnly()
            || !(redo ? document->isRedoAvailable() : document->isUndoAvailable()))
            return false;
        redo ? edit->redo() : edit->undo();
        return true;
    };
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return own(plain);
    if (auto *rich = qobject_cast<QTextEdit *>(focus))
        return own(rich);
    return false;
}

// The typing of the control the focus is in, once undo or redo has shown the decision there, is
// no longer the field's own to undo: the next key goes on through the decision's steps.
void forgetOwnTyping(QWidget *focus)
{
    if (auto *box = qobject_cast<QComboBox *>(focus))
        focus = box->lineEdit();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (line->isUndoAvailable() || line->isRedoAvailable()) {
            const int cursor = line->cursorPosition();
            line->setText(line->text()); // the same text, its history gone
            line->setCursorPosition(cursor);
        }
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        plain->document()->clearUndoRedoStacks();
    }
}

// The keys of undo and redo in every window of the wizard. The key is taken before any control
// or shortcut sees it (a text field would take Ctrl+Z for itself even with nothing to undo), and
// the text field's own typing is undone first.
class HistoryKeys final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !isWizardWindow(widget->window()))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(
            QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        const bool undo = pressed == UndoKey;
        const bool redo = pressed == RedoKeys[0] || pressed == RedoKeys[1];
        if (!undo && !redo)
            return false;
        event->accept();
        // Claimed for the control with the focus, the key comes back here as a key press.
        if (event->type() == QEvent::KeyPress) {
            // The key's receiver is the control with the focus. The decision's own step runs once
            // the key's event is done: it may take that control away (a row added, undone).
            if (!ownUndo(widget, redo)) {
                QTimer::singleShot(0, this, [redo] {
                    runGuarded([redo] { redo ? redoDecisionChange() : undoDecisionChange(); });
                });
            }
        }
        return true;
    }
};

// Puts `record` on screen: only what differs is touched, the list windows keep their rows'
// controls where they can.
void showRecord(const DecisionRecord &record)
{
    const DecisionRecord now = currentDecisionRecord();
    if (Form1 && now.description != record.description)
        Form1->setDescription(record.description);
    if (now.pluses != record.pluses)
        showListRows(0, record.pluses);
    if (now.minuses != record.minuses)
        showListRows(1, record.minuses);
    if (frmReduct) {
        if (now.plusNumber != record.plusNumber || now.minusNumber != record.minusNumber)
            frmReduct->setNumberTexts(record.plusNumber, record.minusNumber);
        const int item = int(ComparisonItems.indexOf(record.comparison));
        if (frmReduct->decisionComparison() != item) {
            frmReduct->setNextComparison(item);
            if (frmReduct->isVisible())
                frmReduct->FormShow();
        }
    }
}

// Brings the window of the change to the front, every other step of the wizard hidden, with the
// row of the change current and the focus on its control.
void showPlace(const DecisionHistory::Move &move)
{
    QWidget *target = Form1;
    switch (move.part) {
    case DecisionPart::Pluses:
        target = plusListWindow();
        ActiveList = 0;
        break;
    case DecisionPart::Minuses:
        target = minusListWindow();
        ActiveList = 1;
        break;
    case DecisionPart::Step3:
        target = frmReduct;
        ActiveList = 1;
        break;
    case DecisionPart::None:
    case DecisionPart::Description:
        ActiveList = 0;
        break;
    }
    if (frmResult) {
        if (ExplanationWindow *why = frmResult->explanationWindow())
            why->hide();
    }
    for (QWidget *window : { static_cast<QWidget *>(Form1), static_cast<QWidget *>(PlusForm),
             static_cast<QWidget *>(MinusForm), static_cast<QWidget *>(frmReduct),
             static_cast<QWidget *>(frmResult) }) {
        if (!window || window == target)
            continue;
        // A list window is left as its "Далее >>" leaves it: the focus there, not in a row that
        // would become current again when the window comes back.
        if (window == PlusForm || window == MinusForm) {
            const auto *rows = window->findChild<QWidget *>(QStringLiteral("ScrollBox1"));
            auto *next = window->findChild<QWidget *>(QStringLiteral("BitBtn4"));
            if (rows && next && rows->isAncestorOf(window->focusWidget()))
                next->setFocus(Qt::OtherFocusReason);
        }
        window->hide();
    }
    if (target == frmReduct && !frmReduct->isVisible())
        // The showing shows the record's comparison, not the middle item.
        frmReduct->setNextComparison(int(ComparisonItems.indexOf(move.record.comparison)));
    bringToFront(target);
    // No row (an added row undone, the top row deleted) is no current row, as after a deletion.
    if (move.part == DecisionPart::Pluses || move.part == DecisionPart::Minuses)
        CurrentRow = std::clamp(move.row, 0, listCount(ActiveList));
    DecisionChange place { move.part, move.field, move.row, move.row };
    if (place.field == DecisionField::Many && move.row >= 1)
        place.field = DecisionField::Title;
    QWidget *control = fieldControl(place);
    // No row current: the focus goes to the list's entry field, not to a row it would make
    // current again.
    if (!control && CurrentRow == 0
        && (move.part == DecisionPart::Pluses || move.part == DecisionPart::Minuses))
        control = target->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    forgetOwnTyping(target->focusWidget());
}

// The row drop-down the focus is in, in the list window on screen; none when it is elsewhere.
QComboBox *focusedRowBox(TForm2 *&form)
{
    for (const std::uint8_t list : { std::uint8_t(0), std::uint8_t(1) }) {
        TForm2 *window = list == 0 ? PlusForm.data() : MinusForm.data();
        if (!window || !window->isVisible())
            continue;
        const ItemRow *rows = listRows(list);
        for (int i = 0; i < listCount(list); ++i) {
            for (QComboBox *box : { rows[i].PriorityBox.data(), rows[i].ProbabilityBox.data() }) {
                if (box && window->focusWidget() == box) {
                    form = window;
                    return box;
                }
            }
        }
    }
    return nullptr;
}

bool moveHistory(bool redo)
{
    noteDecisionHistory(); // a change not seen yet is the last step
    if (!(redo ? history().canRedo() : history().canUndo()))
        return false;
    // The focus leaves the row drop-down it is in: what was typed there is checked now, as when
    // the focus leaves it, and a refused value stops the step with the check's message.
    TForm2 *form = nullptr;
    if (QComboBox *box = focusedRowBox(form); box && !form->checkRowEntry(box))
        return false;
    noteDecisionHistory(); // what the checks rewrote belongs to its typing
    const std::optional<DecisionHistory::Move> move
        = redo ? history().redo() : history().undo();
    if (!move)
        return false;
    showRecord(move->record);
    showPlace(*move);

    return true;
}

} // namespace

void startDecisionHistory()
{
    static HistoryKeys *keys = nullptr;
    if (!keys && qApp) {
        keys = new HistoryKeys(qApp);
        qApp->installEventFilter(keys);
    }
    history().start(currentDecisionRecord());
}

void noteDecisionHistory()
{
    const DecisionRecord now = currentDecisionRecord();
    if (now == history().current())
        return;
    const DecisionChange change = decisionChange(history().current(), now, CurrentRow);
    history().note(now, CurrentRow, hasFocusIn(fieldControl(change)));
}

bool undoDecisionChange() { return moveHistory(false); }
bool redoDecisionChange() { return moveHistory(true); }

const DecisionHistory &decisionHistory() { return history(); }

void installDecisionHistory()
{
    setDecisionHistoryHooks(startDecisionHistory, noteDecisionHistory);
}
