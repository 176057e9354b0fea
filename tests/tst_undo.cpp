// Undo and redo of the decision through the real windows: each kind of change undone and redone
// with the keys, in the window it was made in or from the result, shown where it was made; a text
// field's own typing undone first; back to the decision as it was opened, and no further.
#include "undo/wizardundo.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/userstate.h"
#include "platform/language.h"
#include "wizardsupport.h"

#include <QTemporaryDir>

#include <optional>

// QTest::addColumn and QFETCH carry their values in a QVariant, so the record needs a metatype for
// the "after" column of changeSeenFromTheRecords. The macro has to stand at global scope, outside
// the namespace below.
Q_DECLARE_METATYPE(DecisionRecord)

namespace {

// The step of the wizard on screen.
QString shownStep()
{
    // Every visible window adds its name, so a window left open behind another gives "step
    // 1+result", which equals no step name. Comparing with one name thus also checks that no other
    // window of the wizard is shown. With none visible the text is empty.
    QStringList shown;
    if (Form1 && Form1->isVisible())
        shown << QStringLiteral("main");
    if (PlusForm && PlusForm->isVisible())
        shown << QStringLiteral("step 1");
    if (MinusForm && MinusForm->isVisible())
        shown << QStringLiteral("step 2");
    if (frmReduct && frmReduct->isVisible())
        shown << QStringLiteral("step 3");
    if (frmResult && frmResult->isVisible())
        shown << QStringLiteral("result");
    return shown.join(QLatin1Char('+'));
}

QWidget *shownWindow()
{
    // The casts give the list one element type, as the windows are of different classes. The first
    // visible window in the wizard's order wins; null when none is.
    for (QWidget *w : { static_cast<QWidget *>(Form1), static_cast<QWidget *>(PlusForm),
             static_cast<QWidget *>(MinusForm), static_cast<QWidget *>(frmReduct),
             static_cast<QWidget *>(frmResult) }) {
        if (w && w->isVisible())
            return w;
    }
    return nullptr;
}

// The events the program has queued run, as between any two things the user does.
void settle() { QCoreApplication::processEvents(); }

// Typing as the user types, one character after another with the program's events between them;
// `over` types over the whole text.
void typeSlowly(QWidget *control, const QString &text, bool over = false)
{
    // Only the first character replaces the old text, the others follow it: "30" typed over "50%"
    // is typeOver with "3", then typeText with "0". An empty text types nothing, even with `over`,
    // and so leaves the field as it was.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == 0 && over)
            typeOver(control, text.left(1));
        else
            typeText(control, text.mid(i, 1));
        settle();
    }
}

// A key pressed as the user presses it: to the control with the focus in the window on screen.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The window is looked up at each press, since an undo or redo may have brought another one to
    // the screen. QVERIFY returns without a value, which is why the helpers that use it return
    // void.
    QWidget *window = shownWindow();
    QVERIFY(window);
    QVERIFY(activate(window));
    // The window itself takes the key when none of its controls has had the focus.
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    // What the activation queued runs before the key, and what the key queued runs before the
    // caller reads the record or the windows.
    settle();
    QTest::keyClick(target, key, modifiers);
    settle();
}

void undoKey() { press(Qt::Key_Z, Qt::ControlModifier); }
// Redo has two key combinations: true presses Ctrl+Y, false Ctrl+Shift+Z. The tests use both so
// that neither goes unchecked.
void redoKey(bool y)
{
    if (y)
        press(Qt::Key_Y, Qt::ControlModifier);
    else
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// On from the window on screen to the result, changing nothing.
void walkToTheResult()
{
    // Each pass clicks the forward button of the one window on screen. From the main window four
    // clicks reach the result, so the limit of five ends the loop if a button stops leading on.
    // Already at the result, nothing is clicked.
    for (int i = 0; i < 5 && !frmResult->isVisible(); ++i) {
        if (Form1->isVisible())
            click(ui(Form1).BitBtn1);
        else if (PlusForm && PlusForm->isVisible())
            click(ui(PlusForm).BitBtn4);
        else if (MinusForm && MinusForm->isVisible())
            click(ui(MinusForm).BitBtn4);
        else if (frmReduct->isVisible())
            click(ui(frmReduct).BitBtn2);
    }
    QVERIFY(frmResult->isVisible());
}

// From the main window to `step` ("main", "step 1", "step 2", "step 3") by "Далее >>".
void walkTo(const QString &step)
{
    // The main window must be the one on screen, since the walk starts with its button. Each step
    // is reached through those before it, and a name other than the first three ends at step 3.
    QVERIFY(activate(Form1));
    if (step == QLatin1String("main"))
        return;
    click(ui(Form1).BitBtn1);
    if (step == QLatin1String("step 1")) {
        QVERIFY(activate(PlusForm));
        return;
    }
    click(ui(PlusForm).BitBtn4);
    if (step == QLatin1String("step 2")) {
        QVERIFY(activate(MinusForm));
        return;
    }
    click(ui(MinusForm).BitBtn4);
    QVERIFY(activate(frmReduct));
}

QString rowsFault()
{
    // List 0 belongs to PlusForm and list 1 to MinusForm, the numbering makeChangeNow uses too. A
    // form not there is passed over. The first fault found is returned, and an empty text means
    // that neither form had one.
    for (TForm2 *form : { PlusForm.data(), MinusForm.data() }) {
        if (!form)
            continue;
        const std::uint8_t list = form == PlusForm ? 0 : 1;
        const QString fault = rowFault(form, listRows(list), listCount(list));
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}

// The asterisk stands for a decision that differs from its file. The tests wait for it with
// QTRY_VERIFY instead of reading it once, so the title may be updated a little after the change.
bool titleMarked() { return shownTitle(Form1).startsWith(QLatin1Char('*')); }

// One change the user makes, through the windows, from the main window of the opened decision;
// returns the step it is made on.
QString makeChangeNow(const QString &change);

QString makeChange(const QString &change)
{
    // Events queued by the last click or key run before the caller takes the record, whichever
    // branch made the change.
    const QString step = makeChangeNow(change);
    settle();
    return step;
}

QString makeChangeNow(const QString &change)
{
    // n counts from 1, as CurrentRow does, while listRows counts from 0: rowOf(1, 2) is
    // listRows(1)[1], the second minus.
    const auto rowOf = [](int list, int n) -> const ItemRow & { return listRows(list)[n - 1]; };
    if (change == QLatin1String("description typed")) {
        walkTo(QStringLiteral("main"));
        click(ui(Form1).Memo1);
        // The click may put the caret anywhere in the text; Ctrl+End makes the new words follow
        // the old ones.
        QTest::keyClick(ui(Form1).Memo1, Qt::Key_End, Qt::ControlModifier);
        typeSlowly(ui(Form1).Memo1, QStringLiteral(" или летом"));
        tabAway();
        return QStringLiteral("main");
    }
    if (change == QLatin1String("description cleared")) {
        walkTo(QStringLiteral("main"));
        click(ui(Form1).BitBtn3);
        return QStringLiteral("main");
    }
    if (change == QLatin1String("plus added")) {
        walkTo(QStringLiteral("step 1"));
        typeSlowly(ui(PlusForm).Edit1, QStringLiteral("Сад"));
        click(ui(PlusForm).btnAdd);
        return QStringLiteral("step 1");
    }
    if (change == QLatin1String("plus deleted")) {
        walkTo(QStringLiteral("step 1"));
        click(rowOf(0, 1).TitleEdit);
        click(ui(PlusForm).BitBtn5);
        return QStringLiteral("step 1");
    }
    if (change == QLatin1String("minus deleted by key")) {
        walkTo(QStringLiteral("step 2"));
        click(rowOf(1, 2).ProbabilityBox);
        // Sent to whatever control took the focus from the click, be it the drop-down or a child
        // of it, as a real key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete,
            Qt::ControlModifier | Qt::ShiftModifier);
        return QStringLiteral("step 2");
    }
    if (change == QLatin1String("minus moved up")) {
        walkTo(QStringLiteral("step 2"));
        click(rowOf(1, 2).TitleEdit);
        // The second minus becomes the first, so the tests expect the current row to be 1 after
        // the change and 2 once it is undone.
        QTest::keyClick(rowOf(1, 2).TitleEdit, Qt::Key_Up, Qt::ControlModifier);
        return QStringLiteral("step 2");
    }
    if (change == QLatin1String("plus moved down")) {
        walkTo(QStringLiteral("step 1"));
        click(rowOf(0, 1).TitleEdit);
        clickHalf(ui(PlusForm).UpDown1, UpDown::Down);
        return QStringLiteral("step 1");
    }
    if (change == QLatin1String("plus title typed")) {
        walkTo(QStringLiteral("step 1"));
        click(rowOf(0, 2).TitleEdit);
        // Typed over the old title one character at a time; changeUndoneAndRedone then expects all
        // of it to be a single step.
        typeSlowly(rowOf(0, 2).TitleEdit, QStringLiteral("Тёплая зима"), true);
        tabAway();
        return QStringLiteral("step 1");
    }
    if (change == QLatin1String("plus priority picked")) {
        walkTo(QStringLiteral("step 1"));
        // The first plus opens with entry 3 of its list chosen (see gradesInEnglish), so picking 4
        // is a real change. An entry equal to the old one would leave nothing to undo.
        pickFromList(rowOf(0, 1).PriorityBox, 4);
        return QStringLiteral("step 1");
    }
    if (change == QLatin1String("minus probability typed")) {
        walkTo(QStringLiteral("step 2"));
        click(rowOf(1, 1).ProbabilityBox);
        typeSlowly(rowOf(1, 1).ProbabilityBox, QStringLiteral("30"), true);
        tabAway(); // rewritten as "30%" by the check: the same step
        return QStringLiteral("step 2");
    }
    if (change == QLatin1String("comparison picked")) {
        walkTo(QStringLiteral("step 3"));
        pickFromList(ui(frmReduct).ComboBox1, 7);
        return QStringLiteral("step 3");
    }
    if (change == QLatin1String("number typed")) {
        walkTo(QStringLiteral("step 3"));
        click(ui(frmReduct).Edit4);
        typeSlowly(ui(frmReduct).Edit4, QStringLiteral("250000"));
        tabAway();
        return QStringLiteral("step 3");
    }
    // An unknown name changes nothing and returns a text that shownStep never gives, so the
    // calling test fails instead of passing without a change.
    return QStringLiteral("(no such change)");
}

} // namespace

// Each test starts from the decision movingHouse(), written to a file and opened by init(), and
// works the program's own windows with clicks and keys. Results are compared as whole
// DecisionRecords, so a side effect on some other field of the record fails a test too. The
// MessageLog of a test shows which messages came up, and most often there must be none.
class TestUndo : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init() and cleanup() around every data row too, so no row sees the windows or
    // files of the one before it.
    void init();
    void cleanup();

    void changeUndoneAndRedone_data();
    void changeUndoneAndRedone();
    void stepByStepToTheOpenedDecision();
    void textFieldUndoesItsOwnTypingFirst_data();
    void textFieldUndoesItsOwnTypingFirst();
    void refusedValueIsNoStepOfItsOwn();
    void uncheckedValueIsCheckedFirst();
    void newChangeDropsTheRedo();
    void startingAgainForgetsTheHistory_data();
    void startingAgainForgetsTheHistory();
    void gradesInEnglish();
    void changeSeenFromTheRecords_data();
    void changeSeenFromTheRecords();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Optional so that init() can replace the folder: emplace destroys the old one, with its
    // files, and makes a new one. path() may be used only after that.
    std::optional<QTemporaryDir> m_dir;
    QString m_file;
};

void TestUndo::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    // The state folder is the test's own and is set before any window is created.
    setStateFolder(path(QStringLiteral("state")));
    createWindows(FormBuild::Now);
    Form1->show();
    QVERIFY(activate(Form1));
    m_file = path(QStringLiteral("Переезд.wwd"));
    // The decision goes through a real file, and the comparison after the opening proves that the
    // round trip keeps it whole. The other tests rely on this when they take movingHouse() for the
    // state as opened.
    writeFile(m_file, writeDecisionFile(movingHouse()));
    MessageLog messages;
    QVERIFY(openDecisionFile(m_file));
    QCOMPARE(currentDecisionRecord(), movingHouse());
    QVERIFY(activate(Form1));
}

void TestUndo::cleanup()
{
    // Runs after a failed test too, so the next init() does not meet windows left open halfway
    // through the wizard.
    const QString fault = closeProgram(programWindows());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestUndo::changeUndoneAndRedone_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("fromResult"); // the keys pressed on the result window
    QTest::addColumn<bool>("ctrlY"); // redo with Ctrl+Y rather than Ctrl+Shift+Z
    QTest::addColumn<int>("rowUndone"); // the current row after the undo; -1 no list
    QTest::addColumn<int>("rowRedone");

    // Rows count from 1, and 0 means no current row. movingHouse() has two pluses and two minuses,
    // so an added plus is row 3, and undoing it leaves 0. After a deletion the row above becomes
    // current: deleting plus 1 gives 0, deleting minus 2 gives 1, and the undo returns to the row
    // restored.
    const struct
    {
        const char *change;
        int undone, redone;
    } changes[] = {
        { "description typed", -1, -1 },
        { "description cleared", -1, -1 },
        { "plus added", 0, 3 },
        { "plus deleted", 1, 0 },
        { "minus deleted by key", 2, 1 },
        { "minus moved up", 2, 1 },
        { "plus moved down", 1, 2 },
        { "plus title typed", 2, 2 },
        { "plus priority picked", 1, 1 },
        { "minus probability typed", 1, 1 },
        { "comparison picked", -1, -1 },
        { "number typed", -1, -1 },
    };
    // Twelve changes in two places make 24 rows. The redo key is tied to the place, which covers
    // both combinations without doubling the rows again.
    for (const auto &c : changes) {
        for (const bool fromResult : { false, true }) {
            const bool ctrlY = fromResult;
            QTest::addRow("%s, %s", c.change, fromResult ? "from the result" : "where made")
                << QString::fromUtf8(c.change) << fromResult << ctrlY << c.undone << c.redone;
        }
    }
}

void TestUndo::changeUndoneAndRedone()
{
    QFETCH(QString, change);
    QFETCH(bool, fromResult);
    QFETCH(bool, ctrlY);
    QFETCH(int, rowUndone);
    QFETCH(int, rowRedone);

    MessageLog messages;
    const DecisionRecord opened = currentDecisionRecord();
    const QString step = makeChange(change);
    settle();
    const DecisionRecord changed = currentDecisionRecord();
    // Without a real change the comparisons after the undo would hold of themselves and prove
    // nothing.
    QVERIFY(changed != opened);
    QTRY_VERIFY(titleMarked());
    QCOMPARE(decisionHistory().steps(), 1); // typing in one field is one step
    if (fromResult)
        walkToTheResult();

    undoKey();
    QCOMPARE(currentDecisionRecord(), opened);
    // Also when the key was pressed on the result window: the undo has to bring back the step the
    // change was made on and hide the result.
    QCOMPARE(shownStep(), step);
    if (rowUndone >= 0)
        QCOMPARE(CurrentRow, rowUndone);
    QCOMPARE(rowsFault(), QString());
    QTRY_VERIFY(!titleMarked());

    // At the decision as opened, the key changes nothing.
    undoKey();
    QCOMPARE(currentDecisionRecord(), opened);

    redoKey(ctrlY);
    QCOMPARE(currentDecisionRecord(), changed);
    QCOMPARE(shownStep(), step);
    if (rowRedone >= 0)
        QCOMPARE(CurrentRow, rowRedone);
    QCOMPARE(rowsFault(), QString());
    QTRY_VERIFY(titleMarked());
    // The other redo key, with nothing left to redo: it must stop at the last state just as the
    // first one does.
    redoKey(!ctrlY);
    QCOMPARE(currentDecisionRecord(), changed);

    // Once more both ways: the same records.
    undoKey();
    QCOMPARE(currentDecisionRecord(), opened);
    redoKey(ctrlY);
    QCOMPARE(currentDecisionRecord(), changed);
    QCOMPARE(messages.texts(), QStringList());
}

void TestUndo::stepByStepToTheOpenedDecision()
{
    MessageLog messages;
    // states[0] is the decision as opened; steps[i - 1] is the window in which states[i - 1]
    // became states[i].
    QList<DecisionRecord> states { currentDecisionRecord() };
    QStringList steps;
    for (const char *change : { "plus added", "plus title typed", "plus priority picked",
             "minus moved up", "minus probability typed", "number typed", "comparison picked",
             "description typed", "plus deleted" }) {
        // Each change from the main window, as the walk in makeChange starts there.
        steps << makeChange(QString::fromUtf8(change));
        settle();
        states << currentDecisionRecord();
        // Each change must differ from the state before it, or the count of steps below would not
        // match the count of states.
        QVERIFY2(states.last() != states.at(states.size() - 2), change);
        // The windows are hidden directly, not left by their buttons, to put the main window back
        // on screen for the next change. Some may not exist yet, hence the check.
        for (QWidget *w : { static_cast<QWidget *>(PlusForm), static_cast<QWidget *>(MinusForm),
                 static_cast<QWidget *>(frmReduct), static_cast<QWidget *>(frmResult) }) {
            if (w)
                w->hide();
        }
        Form1->show();
    }
    // Nine changes give ten states and nine steps.
    QCOMPARE(decisionHistory().steps(), states.size() - 1);
    // The undo from states[i] must give states[i - 1] and show the window where the undone change
    // was made. At i = 9 that is the deleted plus, so step 1 appears, not the main window where
    // the change before it was typed.
    for (qsizetype i = states.size() - 1; i > 0; --i) {
        undoKey();
        QCOMPARE(currentDecisionRecord(), states.at(i - 1));
        QCOMPARE(shownStep(), steps.at(i - 1));
        QCOMPARE(rowsFault(), QString());
    }
    undoKey();
    QCOMPARE(currentDecisionRecord(), movingHouse());
    QTRY_VERIFY(!titleMarked());
    for (qsizetype i = 1; i < states.size(); ++i) {
        // Ctrl+Y for even i and Ctrl+Shift+Z for odd, so the two redo keys work on one history in
        // turn.
        redoKey(i % 2 == 0);
        QCOMPARE(currentDecisionRecord(), states.at(i));
        QCOMPARE(shownStep(), steps.at(i - 1));
    }
    redoKey(false);
    QCOMPARE(currentDecisionRecord(), states.last());
    QCOMPARE(messages.texts(), QStringList());
}

void TestUndo::textFieldUndoesItsOwnTypingFirst_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("description") << QStringLiteral("description");
    QTest::newRow("title") << QStringLiteral("title");
    QTest::newRow("priority") << QStringLiteral("priority");
    QTest::newRow("number") << QStringLiteral("number");
}

void TestUndo::textFieldUndoesItsOwnTypingFirst()
{
    QFETCH(QString, field);
    MessageLog messages;
    // An earlier change, made elsewhere.
    makeChange(QStringLiteral("minus moved up"));
    const DecisionRecord moved = currentDecisionRecord();
    // Back from step 2 to the main window, where walkTo starts. On these two windows BitBtn3 goes
    // back; on Form1 the button of that name clears the description.
    click(ui(MinusForm).BitBtn3);
    click(ui(PlusForm).BitBtn3);

    QWidget *control = nullptr;
    if (field == QLatin1String("description")) {
        walkTo(QStringLiteral("main"));
        control = ui(Form1).Memo1;
    } else if (field == QLatin1String("number")) {
        walkTo(QStringLiteral("step 3"));
        control = ui(frmReduct).Edit3;
    } else {
        walkTo(QStringLiteral("step 1"));
        const ItemRow &row = listRows(0)[1];
        // The cast gives both branches of the conditional a common type, as the two controls are
        // of different classes.
        control = field == QLatin1String("title") ? static_cast<QWidget *>(row.TitleEdit)
                                                  : row.PriorityBox;
    }
    click(control);
    typeSlowly(control, QStringLiteral("12"));
    const DecisionRecord typed = currentDecisionRecord();
    // The field has not been left, yet the record already holds what was typed in it.
    QVERIFY(typed != moved);
    // A key of another kind: the field undoes it apart from the typing, while the decision holds
    // all of it as one step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    settle();
    const DecisionRecord erased = currentDecisionRecord();
    // Backspace removes one of the two characters typed and leaves the other, so the record equals
    // neither earlier state.
    QVERIFY(erased != typed && erased != moved);
    // The moved minus is one step, the typing together with the erasing the other.
    QCOMPARE(decisionHistory().steps(), 2);
    const QString window = shownStep();

    // The field's own typing goes first, a group at a time, and the focus stays in it.
    undoKey();
    QCOMPARE(currentDecisionRecord(), typed);
    QCOMPARE(shownStep(), window);
    // In an editable drop-down the focus may be on the box or on the line edit inside it; either
    // counts as staying in the field.
    QVERIFY(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
    undoKey();
    QCOMPARE(currentDecisionRecord(), moved);
    redoKey(false);
    QCOMPARE(currentDecisionRecord(), typed);
    redoKey(true);
    QCOMPARE(currentDecisionRecord(), erased);
    undoKey();
    undoKey();
    QCOMPARE(currentDecisionRecord(), moved);
    // Nothing left to undo in the field: the decision's own step.
    undoKey();
    // The step left is the moved minus, so the wizard leaves the field's window for step 2, with
    // the minus back in row 2.
    QCOMPARE(currentDecisionRecord(), movingHouse());
    QCOMPARE(shownStep(), QStringLiteral("step 2"));
    QCOMPARE(CurrentRow, 2);
    redoKey(true);
    QCOMPARE(currentDecisionRecord(), moved);
    QCOMPARE(messages.texts(), QStringList());
}

void TestUndo::refusedValueIsNoStepOfItsOwn()
{
    MessageLog messages;
    walkTo(QStringLiteral("step 1"));
    // The first plus, whose probability reads "высокая" in the opened decision. The check puts
    // "достоверно" in place of a refused text and not the old value, so the three texts can be
    // told apart below.
    QComboBox *box = listRows(0)[0].ProbabilityBox;
    click(box);
    typeSlowly(box, QStringLiteral("много"), true);
    tabAway();
    settle();
    QCOMPARE(messages.texts(), QStringList { rowValueMessage() });
    QCOMPARE(box->currentText(), QStringLiteral("достоверно"));
    // The refused typing and the value the check put in its place make one step together; a single
    // undo therefore goes straight back to "высокая".
    QCOMPARE(decisionHistory().steps(), 1);

    undoKey();
    QCOMPARE(currentDecisionRecord(), movingHouse());
    QCOMPARE(box->currentText(), QStringLiteral("высокая"));
    redoKey(false);
    // What the check left, never the refused text.
    QCOMPARE(box->currentText(), QStringLiteral("достоверно"));
    // Still the one message from leaving the field: neither the undo nor the redo brought up
    // another.
    QCOMPARE(messages.count(), 1);
}

void TestUndo::uncheckedValueIsCheckedFirst()
{
    MessageLog messages;
    makeChange(QStringLiteral("plus added"));
    // A value whose check has not run, in the drop-down with the focus, and no typing of the
    // drop-down's own left to undo (its text set again, as the program sets a text).
    QComboBox *box = listRows(0)[0].PriorityBox;
    click(box);
    typeSlowly(box, QStringLiteral("0"), true);
    // Setting the text of a line edit clears its undo history, so Ctrl+Z finds nothing to take
    // back in the field and goes on to the decision.
    box->setEditText(QStringLiteral("0")); // no typing of its own left to undo
    undoKey();
    // The check runs first and refuses: the undo does not happen.
    QCOMPARE(messages.texts(), QStringList { rowValueMessage() });
    QCOMPARE(box->currentText(), QStringLiteral("одинаковый"));
    // Two pluses of the opened decision and the one added: the step of the added row has not been
    // undone.
    QCOMPARE(listCount(0), 3);
    // The next undo takes back what the check left with the typing, then the row added.
    undoKey();
    // The grade returns to what it was before the typing while the added row stays, so the two
    // changes are separate steps.
    QCOMPARE(listCount(0), 3);
    QCOMPARE(box->currentText(), QStringLiteral("существенный"));
    undoKey();
    QCOMPARE(currentDecisionRecord(), movingHouse());
    QCOMPARE(messages.count(), 1);
}

void TestUndo::newChangeDropsTheRedo()
{
    MessageLog messages;
    makeChange(QStringLiteral("plus deleted"));
    undoKey();
    QCOMPARE(currentDecisionRecord(), movingHouse());
    // No walk is needed: the undo of the deletion has left step 1 on screen.
    typeSlowly(ui(PlusForm).Edit1, QStringLiteral("Сад"));
    click(ui(PlusForm).btnAdd);
    const DecisionRecord added = currentDecisionRecord();
    QCOMPARE(added.pluses.size(), 3);
    // The redo of the deletion went with the new change. Were it still kept, it would delete a
    // plus from a list that is no longer the one it was made on.
    redoKey(false);
    QCOMPARE(currentDecisionRecord(), added);
    undoKey();
    QCOMPARE(currentDecisionRecord(), movingHouse());
    // The deletion undone earlier is no step either: after the added plus is taken back, the
    // decision is as opened and stays so.
    undoKey();
    QCOMPARE(currentDecisionRecord(), movingHouse());
}

void TestUndo::startingAgainForgetsTheHistory_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Новое решение") << QStringLiteral("new");
    QTest::newRow("opened") << QStringLiteral("open");
    QTest::newRow("restart") << QStringLiteral("restart");
    // The counter-case: saving keeps the steps and only changes which state counts as unmodified.
    QTest::newRow("saved: the history stays") << QStringLiteral("save");
}

void TestUndo::startingAgainForgetsTheHistory()
{
    QFETCH(QString, how);
    MessageLog messages;
    makeChange(QStringLiteral("plus added"));
    if (how == QLatin1String("save")) {
        QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
        QTRY_VERIFY(!titleMarked());
        // The file now holds the added plus, so taking it back sets the mark, and the redo, which
        // makes the decision equal to its file again, removes it.
        undoKey();
        // The decision now differs from its file.
        QCOMPARE(currentDecisionRecord(), movingHouse());
        QTRY_VERIFY(titleMarked());
        redoKey(false);
        QTRY_VERIFY(!titleMarked());
        return;
    }
    if (how == QLatin1String("new")) {
        // Answers are queued before the action that asks, because the question comes up while that
        // action is still running. Discard gives up the added plus.
        messages.queueAnswer(QMessageBox::Discard);
        press(Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(Form1->isVisible() && listCount(0) == 0);
    } else if (how == QLatin1String("open")) {
        messages.queueAnswer(QMessageBox::Discard);
        QVERIFY(openDecisionFile(m_file));
    } else {
        walkToTheResult();
        // Two questions come here, and the answers are taken in the order queued: Yes first, then
        // Discard for the unsaved change.
        messages.queueAnswer(QMessageBox::Yes);
        messages.queueAnswer(QMessageBox::Discard);
        QVERIFY(frmResult->FormClose());
    }
    // What a fresh start holds depends on the way taken, an empty decision or the file's, so the
    // undo is compared with this record and not with movingHouse().
    const DecisionRecord started = currentDecisionRecord();
    QCOMPARE(decisionHistory().steps(), 0);
    QVERIFY(activate(Form1));
    undoKey();
    QCOMPARE(currentDecisionRecord(), started);
    QCOMPARE(shownStep(), QStringLiteral("main"));
}

// Undone and redone, a grade shows in the interface's language; the record holds the word itself.
void TestUndo::gradesInEnglish()
{
    LanguageScope english(Language::English);
    MessageLog messages;
    makeChange(QStringLiteral("plus priority picked"));
    QComboBox *box = listRows(0)[0].PriorityBox;
    QCOMPARE(box->currentText(), QStringLiteral("considerable"));
    undoKey();
    QCOMPARE(box->currentText(), QStringLiteral("substantial"));
    QCOMPARE(box->currentIndex(), 3);
    // movingHouse() has its grades in Russian, so this equality holds only if the English texts of
    // the drop-down stay out of the record.
    QCOMPARE(currentDecisionRecord(), movingHouse());
    redoKey(true);
    QCOMPARE(box->currentText(), QStringLiteral("considerable"));
    QCOMPARE(currentDecisionRecord().pluses.first().priority, QStringLiteral("значительный"));
    QCOMPARE(messages.texts(), QStringList());
}

void TestUndo::changeSeenFromTheRecords_data()
{
    QTest::addColumn<DecisionRecord>("after");
    QTest::addColumn<int>("currentRow");
    // The enums travel as int, so they need no metatype of their own.
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("rowBefore");
    QTest::addColumn<int>("rowAfter");

    const DecisionRecord r = movingHouse();
    // Each case changes a copy of the opened decision, so the cases do not build on one another.
    const auto with = [&r](auto change) {
        DecisionRecord c = r;
        change(c);
        return c;
    };
    const int pluses = int(DecisionPart::Pluses), minuses = int(DecisionPart::Minuses);
    QTest::newRow("nothing") << r << 0 << int(DecisionPart::None) << int(DecisionField::Many) << 0
                             << 0;
    // The current row is 1, yet both rows are expected as 0, since a description belongs to no row
    // of a list.
    QTest::newRow("description")
        << with([](DecisionRecord &c) { c.description += QLatin1Char('!'); }) << 1
        << int(DecisionPart::Description) << int(DecisionField::Description) << 0 << 0;
    // Index 1 of the list is row 2. The title changes in place, so the row is the same before and
    // after.
    QTest::newRow("title")
        << with([](DecisionRecord &c) { c.pluses[1].title = QStringLiteral("x"); }) << 2
        << pluses << int(DecisionField::Title) << 2 << 2;
    QTest::newRow("priority")
        << with([](DecisionRecord &c) { c.minuses[0].priority = QStringLiteral("7"); }) << 1
        << minuses << int(DecisionField::Priority) << 1 << 1;
    // The list grows from two minuses to three: the new row had no place before, hence 0, and is
    // row 3 after.
    QTest::newRow("added") << with([](DecisionRecord &c) {
        c.minuses.append({ QStringLiteral("y"), PriorityGrades.first(), ProbabilityGrades.first() });
    }) << 0 << minuses << int(DecisionField::Many) << 0 << 3;
    QTest::newRow("deleted top") << with([](DecisionRecord &c) { c.pluses.removeFirst(); }) << 0
                                 << pluses << int(DecisionField::Many) << 1 << 0;
    // This case and the next have the same records, as swapping two neighbours looks alike in both
    // directions. Only the current row tells them apart: 1 means that row 2 went up, 2 that row 1
    // went down.
    QTest::newRow("moved up") << with([](DecisionRecord &c) { c.pluses.swapItemsAt(0, 1); }) << 1
                              << pluses << int(DecisionField::Many) << 2 << 1;
    QTest::newRow("moved down") << with([](DecisionRecord &c) { c.pluses.swapItemsAt(0, 1); })
                                << 2 << pluses << int(DecisionField::Many) << 1 << 2;
    QTest::newRow("comparison")
        << with([](DecisionRecord &c) { c.comparison = ComparisonItems.at(2); }) << 0
        << int(DecisionPart::Step3) << int(DecisionField::Comparison) << 0 << 0;
    QTest::newRow("minus number")
        << with([](DecisionRecord &c) { c.minusNumber = QStringLiteral("5"); }) << 0
        << int(DecisionPart::Step3) << int(DecisionField::MinusNumber) << 0 << 0;
    // One changed number is named by its own field; two at once have no single field to show, so
    // Many is expected.
    QTest::newRow("both numbers") << with([](DecisionRecord &c) {
        c.plusNumber = QStringLiteral("5");
        c.minusNumber = QStringLiteral("5");
    }) << 0 << int(DecisionPart::Step3) << int(DecisionField::Many) << 0 << 0;
}

void TestUndo::changeSeenFromTheRecords()
{
    QFETCH(DecisionRecord, after);
    QFETCH(int, currentRow);
    QFETCH(int, part);
    QFETCH(int, field);
    QFETCH(int, rowBefore);
    QFETCH(int, rowAfter);
    // The change is worked out from the two records and the current row alone; no window is
    // touched for it here.
    const DecisionChange change = decisionChange(movingHouse(), after, currentRow);
    QCOMPARE(int(change.part), part);
    QCOMPARE(int(change.field), field);
    QCOMPARE(change.rowBefore, rowBefore);
    QCOMPARE(change.rowAfter, rowAfter);
}

WW_TEST_MAIN(TestUndo)
#include "tst_undo.moc"
