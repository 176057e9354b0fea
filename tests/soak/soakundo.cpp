// The random user undoing and redoing: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in whichever window of the
// wizard is up. What an undo shows is the program's own history, which the soak does not model
// step by step; it checks what must hold whatever the steps were: an undo then a redo gives the
// same record, undoing everything gives the record the decision was opened or started with, and
// redoing everything then gives the record undone from. After each action the model takes what
// the windows show.
#include "soakrun.h"

#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"
#include "undo/wizardundo.h"
#include "keep/decisiononscreen.h"

#include <QPlainTextEdit>

namespace soak {

namespace {

// Whether the key goes to the text field's own typing: the field with the focus has some to
// undo (or redo).
bool ownTypingLeft(QWidget *focus, bool redo)
{
    if (auto *box = qobject_cast<QComboBox *>(focus))
        focus = box->lineEdit();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        return !line->isReadOnly() && (redo ? line->isRedoAvailable() : line->isUndoAvailable());
    if (auto *memo = qobject_cast<QPlainTextEdit *>(focus))
        return !memo->isReadOnly()
            && (redo ? memo->document()->isRedoAvailable() : memo->document()->isUndoAvailable());
    return false;
}

} // namespace

// Where the user presses the key: the control with the focus in the window of the wizard on
// screen (an undo may have brought up another one).
QWidget *Soak::historyKeyTarget() const
{
    QWidget *window = uiWindow(m.visible);
    for (const Window w :
        { Window::Main, Window::Plus, Window::Minus, Window::Step3, Window::Result }) {
        if (uiWindow(w) && uiWindow(w)->isVisible())
            window = uiWindow(w);
    }
    activate(window, 0);
    return window->focusWidget() ? window->focusWidget() : window;
}

// One key: Ctrl+Z, or Ctrl+Shift+Z or Ctrl+Y for a redo. The decision's own undo checks a row
// value typed that its check has not seen first (as when the focus leaves it); a refused value
// stops it. True when the key undid or redid a step of the decision; `m_beforeKey` is the record
// the key started from, as the check left the value typed.
bool Soak::pressHistoryKey(bool redo)
{
    // The program sees the last change once its event is done, as before any key of the user.
    QCoreApplication::processEvents();
    QWidget *target = historyKeyTarget();
    const bool own = ownTypingLeft(target, redo);
    const bool step = !own && (redo ? decisionHistory().canRedo() : decisionHistory().canUndo());
    bool refused = false;
    m_beforeKey = currentDecisionRecord();
    if (step && m_pending && m_pending->box) {
        Pending &p = *m_pending;
        const CheckOutcome outcome = shownRowCheck(p.priority, p.box->currentText());
        Box &b = modelBox(p.list, p.row, p.priority);
        b.text = outcome.text;
        if (outcome.refused)
            b.index = 0;
        p.text = outcome.text;
        refused = outcome.refused;
        DecisionRow &row = (p.list == 0 ? m_beforeKey.pluses : m_beforeKey.minuses)[p.row - 1];
        (p.priority ? row.priority : row.probability) = storedGrade(outcome.text);
        if (refused) {
            expect(MessageKind::Plain, rowValueMessage());
            ++m_report.refusals;
            ++m_report.undoRefusals;
        }
    }
    if (redo && chance(50))
        QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    else
        QTest::keyClick(
            target, Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QCoreApplication::processEvents();
    const DecisionRecord now = currentDecisionRecord();
    if (own) {
        ++m_report.ownUndos;
        return false;
    }
    if (!step || refused) {
        check(now == m_beforeKey, [&] {
            return QStringLiteral("a key with nothing to %1 changed the decision")
                .arg(redo ? "redo" : "undo");
        });
        return false;
    }
    // The checks ran on every row before the step, and the step showed checked values only.
    m_pending.reset();
    // Every step changed the decision.
    check(now != m_beforeKey, [&] {
        return QStringLiteral("a step %1 left the decision as it was").arg(redo ? "redone" : "undone");
    });
    ++(redo ? m_report.redos : m_report.undos);
    return true;
}

// The model takes what the windows show after an undo or a redo: the record, where the wizard is,
// its row and step 3's next comparison.
void Soak::modelFromScreen()
{
    for (int list = 0; list < 2; ++list) {
        TForm2 *form = listForm(list);
        m.listWindow[list] = form != nullptr;
        m.lists[list].clear();
        for (int n = 1; n <= uiCount(list); ++n) {
            const ItemRow &row = uiRows(list)[n - 1];
            m.lists[list].append({ row.TitleEdit->text(),
                { row.PriorityBox->currentText(), row.PriorityBox->currentIndex() },
                { row.ProbabilityBox->currentText(), row.ProbabilityBox->currentIndex() } });
        }
        m.titleToAdd[list] = form ? ui(form).Edit1->text() : QString();
    }
    for (const Window w :
        { Window::Main, Window::Plus, Window::Minus, Window::Step3, Window::Result }) {
        if (uiWindow(w) && uiWindow(w)->isVisible())
            m.visible = w;
    }
    m.activeList = ActiveList;
    m.currentRow = CurrentRow;
    m.description = ui(Form1).Memo1->toPlainText();
    m.numbers[0] = ui(frmReduct).Edit3->text();
    m.numbers[1] = ui(frmReduct).Edit4->text();
    // Step 3's drop-down as the undo left it; it is the decision's comparison while the tops it
    // was chosen for are the decision's tops (else the decision holds the middle item).
    m.compareItem = ui(frmReduct).ComboBox1->currentIndex();
    if (m.visible == Window::Step3 || frmReduct->decisionComparison() == m.compareItem)
        m.comparedTops = m.topTitles();
    else
        m.comparedTops = { QStringLiteral("\u0001other tops"), QStringLiteral("\u0001other tops") };
    m.resetNotice = !frmReduct->comparisonResetNotice().isEmpty();
    if (m.visible == Window::Step3) {
        m.tops[0] = ui(frmReduct).Edit1->text();
        m.tops[1] = ui(frmReduct).Edit2->text();
    }
    m_pending.reset(); // what the checks made of it is on screen now
    m_visit.reset();
}

void Soak::actUndo()
{
    // The program sees the last change once its event is done.
    QCoreApplication::processEvents();
    const int r = rnd(0, 99);
    if (r < 40) {
        beginAction(QStringLiteral("undo: Ctrl+Z and redo"),
            QStringLiteral("window %1: Ctrl+Z, then redo").arg(int(m.visible)));
        if (pressHistoryKey(false)) {
            const DecisionRecord was = m_beforeKey;
            pressHistoryKey(true);
            check(currentDecisionRecord() == was, [&] {
                return QStringLiteral("undone and redone, the decision is not what it was: ")
                    + difference(currentDecisionRecord(), was);
            });
        }
    } else if (r < 75) {
        beginAction(QStringLiteral("undo: Ctrl+Z"),
            QStringLiteral("window %1: Ctrl+Z").arg(int(m.visible)));
        pressHistoryKey(false);
    } else if (r < 88) {
        beginAction(QStringLiteral("undo: redo"),
            QStringLiteral("window %1: Ctrl+Shift+Z or Ctrl+Y").arg(int(m.visible)));
        pressHistoryKey(true);
    } else {
        beginAction(QStringLiteral("undo: to the start and back"),
            QStringLiteral("window %1: Ctrl+Z to the start, then redo to the end")
                .arg(int(m.visible)));
        // The field's own typing first, then the decision's steps.
        for (int i = 0; i < 200 && ownTypingLeft(historyKeyTarget(), false); ++i)
            pressHistoryKey(false);
        const DecisionRecord before = currentDecisionRecord();
        const qsizetype steps = decisionHistory().steps();
        const bool redoLeft = decisionHistory().canRedo();
        int undone = 0;
        bool stopped = false;
        while (decisionHistory().canUndo() && undone <= steps && !stopped) {
            stopped = !pressHistoryKey(false);
            undone += stopped ? 0 : 1;
        }
        if (!stopped) {
            check(currentDecisionRecord() == m_historyStart, [&] {
                return QStringLiteral("undone %1 times, the decision is not the one it started as: ")
                           .arg(undone)
                    + difference(currentDecisionRecord(), m_historyStart);
            });
            ++m_report.undoneToStart;
            for (int i = 0; i < undone; ++i)
                pressHistoryKey(true);
            check(currentDecisionRecord() == before, [&] {
                return QStringLiteral("redone %1 times, the decision is not the one undone from: ")
                           .arg(undone)
                    + difference(currentDecisionRecord(), before);
            });
            check(decisionHistory().canRedo() == redoLeft,
                "redone to where it was, the steps left to redo are not the ones left before");
        }
    }
    modelFromScreen();
}

} // namespace soak
