// The random user in the wizard's windows: what they type, and what each action of the main
// window, the list windows, step 3 and the result window is expected to do.
#include "soakrun.h"

#include "biabout.h"
#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace soak {

// ---- random user input ----------------------------------------------------------------------

QString Soak::cyrillicWord(int shortest, int longest)
{
    // The length is drawn once, when the loop starts. Of the 41 values of c, 0 to 31 give a
    // lower-case letter from U+0430 on, 32 to 39 draw a capital from U+0410 on, and 40 gives
    // U+0451, which has its own case because it lies outside that run of 32 letters.
    QString word;
    for (int i = rnd(shortest, longest); i > 0; --i) {
        const int c = rnd(0, 40);
        word += c == 40 ? QChar(0x0451) : c >= 32 ? QChar(0x0410 + rnd(0, 31)) : QChar(0x0430 + c);
    }
    return word;
}

// Ten draws share five forms: empty, padded with blanks, at least 80 characters long, one random
// word, and for the remaining six draws one to three list words. The model keeps the text exactly
// as typed, so blanks, quotes, markup and ampersands have to come through the windows unchanged.
QString Soak::randomTitle()
{
    static const QStringList words = { "Отпуск", "Загар", "Расходы", "Долги", "Зарплата", "Опыт",
        "Коллектив", "Дорога", "Переработки", "Свобода", "Страховка", "ремонт", "новая работа",
        "переезд", "кредит", "здоровье", "\"плюс\"", "50%", "100", "le1", "c21", "Ёлка",
        "<b>жирный</b>", "a & b", "x" };
    switch (rnd(0, 9)) {
    case 0:
        return {};
    case 1:
        return QStringLiteral("  ") + oneOf(words) + QStringLiteral("  ");
    case 2: {
        QString longTitle;
        // The length is tested before a word is added, so the title may run past 80 and ends in a
        // blank: at 79 characters "x " still goes in and makes 81.
        while (longTitle.size() < 80)
            longTitle += oneOf(words) + QLatin1Char(' ');
        return longTitle;
    }
    case 3:
        return cyrillicWord(1, 20);
    default: {
        QStringList parts;
        for (int i = rnd(1, 3); i > 0; --i)
            parts << oneOf(words);
        return parts.join(QLatin1Char(' '));
    }
    }
}

// Empty for one draw in six, the example text for another, otherwise one to six random words. A
// quarter of those get a second line, which actMain enters with Return.
QString Soak::randomDescription()
{
    switch (rnd(0, 5)) {
    case 0:
        return {};
    case 1:
        return exampleDescription();
    default: {
        QStringList words;
        for (int i = rnd(1, 6); i > 0; --i)
            words << cyrillicWord(2, 9);
        QString text = words.join(QLatin1Char(' '));
        if (chance(25))
            text += QLatin1Char('\n') + cyrillicWord(3, 12);
        return text;
    }
    }
}

// Grade words, good custom values and bad ones in about equal shares.
QString Soak::randomRowText(bool priority)
{
    // Drawn once for the whole call. For a priority it matters only in the out-of-range case, as a
    // priority within range is written without a percent sign.
    const QString percent = chance(50) ? QStringLiteral("%") : QString();
    switch (rnd(0, 5)) {
    case 0: {
        // A list word as the drop-down shows it, now and then as stored (the same in Russian).
        const QString word = oneOf(gradeWords(priority));
        // The two forms differ only when the interface is not in Russian; the stored word then
        // tests what a row makes of a grade in the other language.
        return chance(85) ? shownGrade(word) : word;
    }
    case 1:
        // The conditional binds more loosely than the plus, so percent is added to the probability
        // alone. The lower bounds differ too: a priority starts at 1, a probability at 0.
        return priority ? IntToStr(rnd(1, 100)) : IntToStr(rnd(0, 100)) + percent;
    case 2:
        // Values within range in unusual spellings: a leading blank, a sign, leading zeros, or a
        // hexadecimal prefix. $A is 10, X1f is 31 and x32 is 50, so they stay inside the limits
        // once read.
        return priority ? oneOf({ " 5", "+5", "007", "$A", "0x10", "X1f", "100", "1" })
                        : oneOf({ " 7%", "+7%", "007", "$10", "0", "100%", "0%", "x32" });
    case 3:
        // Just outside the limits on either side. Zero belongs to the bad values for a priority
        // but not for a probability, hence the upper bound of 0 in one case and -1 in the other.
        return chance(50) ? IntToStr(rnd(-100, priority ? 0 : -1)) + percent
                          : IntToStr(rnd(101, 100000)) + percent;
    case 4:
        // Near misses: a trailing blank where the group above has a leading one, grade words cut
        // short or with a capital, fractions, a prefix without digits, and numbers too large for a
        // 32-bit integer, such as 2147483648.
        return priority ? oneOf({ "0", "101", "-3", "1,5", "1.5", "5 ", "abc", "", "Значительный",
                   "знач", "99999999999", "%", "одинаковый ", "$", "0x", "- 5", "Considerable",
                   "consid", "equal ", "high" })
                        : oneOf({ "150", "-5%", "101%", "7 %", "%", "5%%", "abc", "", "Высокая",
                            "выс", "50 на 50 ", "1,5%", "%50", "2147483648%", "High", "hig", "fifty-fifty ",
                            "slight" });
    default:
        return cyrillicWord(1, 12);
    }
}

// Step 3's magnitudes: numbers in the locale's form, and texts that are none.
QString Soak::randomNumber()
{
    // The separator is asked for on each call because the language can change during a run. other
    // is the mark that does not belong to the current form: with a comma in use, "12.5" goes among
    // the texts that are no numbers.
    const QString s = decimalSeparator();
    const QString other = s == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    switch (rnd(0, 3)) {
    case 0:
        return IntToStr(rnd(1, 10000));
    case 1:
        return IntToStr(rnd(0, 999)) + s + IntToStr(rnd(0, 99));
    case 2:
        return oneOf({ "1e2", "5E1", "2e-1", " 7 ", "-3", "0", s + "5", "5" + s, "+4" });
    default:
        // 1e999 is well formed but beyond the range of a double. The empty text is a special case
        // in compute(), where it means that no number was given.
        return oneOf({ "12" + other + "5", "abc", "сто", "   ", "1e999", "1" + s + "2" + s + "3",
            "--1", "1 000", "e5", "" });
    }
}

// The coefficient dialog's values: accepted, below 1, and no numbers at all.
QString Soak::randomCoefficient(bool high)
{
    const QString s = decimalSeparator();
    const QString other = s == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    // The fourth group can come up only for high, since the upper bound is then 3 instead of 2. A
    // new group has to move this bound as well, or it is never drawn.
    switch (rnd(0, high ? 3 : 2)) {
    case 0:
        return chance(50)
            ? oneOf({ "1", "1" + s + "25", "2", "10", "100", "1e1", " 3 ", "1" + s + "05" })
            : IntToStr(rnd(1, 20)) + s + IntToStr(rnd(0, 99));
    case 1:
        return oneOf({ "0", "0" + s + "5", "-1", "0" + s + "99", "1e-1" });
    case 2:
        return oneOf({ "", "abc", "1" + other + "5", "1e999", "раз", s });
    default:
        return oneOf({ "0" + s + "75", "-0" + s + "3", "0", "1" + s + "5" });
    }
}

// ---- choosing an action ---------------------------------------------------------------------

void Soak::act()
{
    // The window that the model holds to be visible is brought to the front before anything is
    // drawn, because the actions below send their clicks and keys to that window. An action that
    // changes the step must therefore set m.visible.
    activate(uiWindow(m.visible), 0);
    // Keeping the decision, from whichever window is up: a small share of the actions.
    if (chance(7))
        return actKeep();
    // Undo and redo, from whichever window is up.
    if (chance(4))
        return actUndo();
    // The draws above come one after the other, so undo gets 4 percent of the 93 left by keeping,
    // about 3.7, and the window's own actions get the rest.
    switch (m.visible) {
    case Window::Main:
        actMain();
        break;
    case Window::Plus:
    case Window::Minus:
        actList();
        break;
    case Window::Step3:
        actStep3();
        break;
    case Window::Result:
        actResult();
        break;
    }
}

// One draw from 0 to 99 is cut into bands, so the share of a branch is the gap between its bound
// and the one before: r < 46 after r < 2 gives "Далее" 44 in 100. Moving a bound takes share from
// one neighbour and gives it to the other.
void Soak::actMain()
{
    const int r = rnd(0, 99);
    if (r < 2) {
        // Now and then the files saved so far, compared.
        mainCompare();
    } else if (r < 46) {
        beginAction(QStringLiteral("main: Далее"), QStringLiteral("main window: \"Далее >>\""));
        click(ui(Form1).BitBtn1);
        // m.activeList and m.visible change together, here and in the other steps: actList serves
        // both list windows and learns from activeList which one it is in.
        m.activeList = 0;
        // Only the first entry starts with an empty list. Later ones find the flag set and keep
        // the rows and the title still waiting in Edit1, as the window does when the user comes
        // back to it.
        if (!m.listWindow[0]) {
            m.listWindow[0] = true;
            m.lists[0].clear();
            m.titleToAdd[0].clear();
        }
        m.visible = Window::Plus;
        if (PlusForm)
            check(PlusForm->windowTitle() == QCoreApplication::translate("TForm2", "Шаг 1"),
                "step 1's caption");
    } else if (r < 59) {
        const QString text = randomDescription();
        beginAction(QStringLiteral("main: description"),
            QStringLiteral("main window: description \"%1\"").arg(text));
        click(ui(Form1).Memo1);
        // The first key typed replaces the selected text. An empty description types nothing, so
        // it needs the Delete key to remove the old one.
        ui(Form1).Memo1->selectAll();
        if (text.isEmpty())
            QTest::keyClick(ui(Form1).Memo1, Qt::Key_Delete);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Splitting an empty text still gives one empty line, hence the extra condition. For two
        // lines the loop types the first, presses Return, then types the second.
        for (qsizetype i = 0; !text.isEmpty() && i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(ui(Form1).Memo1, Qt::Key_Return);
            typeText(ui(Form1).Memo1, lines[i]);
        }
        m.description = text;
    } else if (r < 63) {
        beginAction(QStringLiteral("main: Очистить"), QStringLiteral("main window: \"Очистить\""));
        click(ui(Form1).BitBtn3);
        m.description.clear();
    } else if (r < 74) {
        openSettings();
    } else if (r < 81) {
        chooseLanguage();
    } else if (r < 87) {
        // The About window and the guide in turn (the two draw alike from the seed).
        if (m_helps++ % 2 == 0)
            openAbout();
        else
            openGuide();
    } else if (r < 91) {
        // Half of the endings use the title bar; the others alternate between the menu and Ctrl+Q
        // by a counter that moves only when this half is drawn.
        const int how = chance(50) ? (m_quits++ % 2) : 2;
        beginAction(QStringLiteral("main: end the program"),
            QStringLiteral("main window: %1")
                .arg(how == 0      ? "\"Выход\""
                        : how == 1 ? "Ctrl+Q"
                                   : "close from the title bar"));
        // The order matters: old answers are dropped, modelMayLeave works out whether the decision
        // may be left, and the answers are armed before the close is triggered, because the
        // questions appear while that call is still running.
        freshAnswers();
        const bool leaves = modelMayLeave();
        armAnswers();
        CloseCounter closes(Form1);
        if (how == 0)
            ui(Form1).N3->trigger();
        else if (how == 1)
            QTest::keyClick(Form1, Qt::Key_Q, Qt::ControlModifier);
        else
            Form1->windowHandle()->close();
        // A close that the user then cancels was asked for too, so exactly one request is expected
        // in both cases and the check stands before the test of leaves.
        check(closes.closes == 1, "the main window was not asked to close");
        if (!leaves) {
            check(Form1->isVisible(), "the main window closed after «Отмена»");
            return;
        }
        checkMessages();
        programEnded();
    } else {
        beginAction(QStringLiteral("main: Tab"), QStringLiteral("main window: Tab"));
        if (QWidget *f = QApplication::focusWidget())
            QTest::keyClick(f, Qt::Key_Tab);
    }
}

void Soak::actList()
{
    const int list = m.activeList;
    const int count = int(m.lists[list].size());
    // Some visits to a list are brief, some long: short lists reach step 3 as often as full ones.
    if (m_visit != m.visible) {
        // The length of the stay is drawn on arrival: in 35 of 100 visits 0 to 3 actions,
        // otherwise 4 to 40.
        m_visit = m.visible;
        m_stay = chance(35) ? rnd(0, 3) : rnd(4, 40);
    }
    // The old value is tested before the decrement, so a stay of 3 allows three actions and the
    // fourth leaves the list; a stay of 0 leaves at once.
    if (m_stay-- <= 0) {
        // Forgetting the visit makes the next arrival draw a new stay. Without it, going back to
        // the main window and on to the same list again would find m_visit unchanged and m_stay
        // below zero, and leave immediately.
        m_visit.reset();
        return chance(75) ? listNext() : listBack();
    }
    int r = rnd(0, 93);
    // Numbers below 29 are the adding actions, so a list at its limit draws again from the others.
    // When the limit is MaxRows itself there is no second draw, and adding to a full list gets
    // tried as well.
    if (m_rowLimit < MaxRows && count >= m_rowLimit && r < 29)
        r = rnd(29, 93); // a small decision: no more rows
    // Rows are counted from 1 here, and 0 means that there is none. The row actions turn a 0 into
    // an add, so they may be called on an empty list.
    const int n = count > 0 ? rnd(1, count) : 0;
    if (r < 15 || (count == 0 && r < 60))
        listAdd(0);
    else if (r < 27)
        listAdd(1);
    else if (r < 29)
        listAdd(2);
    else if (r < 35)
        listTypeTitle(n);
    else if (r < 51)
        listTypeBox(n, chance(50));
    else if (r < 59)
        listPick(n, chance(50));
    else if (r < 62)
        listKeyStep(n, chance(50));
    else if (r < 64)
        listEnter(n, chance(50));
    else if (r < 71)
        listLeave();
    else if (r < 79)
        listDelete();
    else if (r < 91)
        listMove(chance(50) ? UpDown::Up : UpDown::Down);
    else if (r < 93) {
        beginAction(QStringLiteral("list: scroll"), QStringLiteral("list %1: scroll").arg(list));
        QScrollBar *bar = ui(listForm(list)).ScrollBox1->verticalScrollBar();
        bar->setValue(rnd(0, bar->maximum()));
    } else {
        beginAction(QStringLiteral("list: close"),
            QStringLiteral("list %1: close from the title bar").arg(list));
        // The model is left as it is: after this close the wizard is expected to show the same
        // step with the same rows, and the next action goes to that window again.
        listForm(list)->windowHandle()->close();
    }
}

// 0: title and "Добавить"; 1: title and Enter; 2: "Добавить" with whatever Edit1 holds.
void Soak::listAdd(int how)
{
    const int list = m.activeList;
    TForm2 *form = listForm(list);
    // The model's titleToAdd mirrors Edit1. It is empty after a successful add, so "Добавить" as
    // it is then adds a row without a title, while after an add to a full list it still holds the
    // refused title.
    const QString title = how == 2 ? m.titleToAdd[list] : randomTitle();
    static const char *hows[] = { "\"Добавить\"", "Enter", "\"Добавить\" as it is" };
    const QString with = QString::fromUtf8(hows[how]);
    beginAction(QStringLiteral("list: add ") + with,
        QStringLiteral("list %1: add \"%2\" with %3").arg(list).arg(title, with));
    if (how == 2) {
        click(ui(form).btnAdd);
        settlePending();
    } else {
        click(ui(form).Edit1);
        // The click may take the focus out of a row's drop-down, and a value typed there is
        // checked when the focus leaves. settlePending therefore follows the click, before the
        // model is changed any further.
        settlePending();
        typeOver(ui(form).Edit1, title);
        m.titleToAdd[list] = title;
        if (how == 0) {
            click(ui(form).btnAdd);
        } else {
            // Enter is expected to add the row with Shift or Ctrl held just as without them; the
            // model below makes no difference between them.
            static const Qt::KeyboardModifiers modifiers[]
                = { Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier };
            QTest::keyClick(
                ui(form).Edit1, chance(80) ? Qt::Key_Return : Qt::Key_Enter, modifiers[rnd(0, 2)]);
        }
    }
    QList<Row> &rows = m.lists[list];
    const int before = int(rows.size());
    // A new row goes to the end with the first grade in both drop-downs, and Edit1 is emptied. At
    // MaxRows nothing is appended and the title stays, but the focus must return to Edit1 all the
    // same.
    if (before < MaxRows) {
        const Box priority { shownGrade(PriorityGrades.first()), 0 };
        const Box probability { shownGrade(ProbabilityGrades.first()), 0 };
        rows.append({ title, priority, probability });
        m.titleToAdd[list].clear();
        if (before > 0)
            check(ui(form).ScrollBox1->verticalScrollBar()->value() == 0,
                "the list area did not return to its top after an add");
    } else {
        ++m_report.fullListAdds;
    }
    check(form->focusWidget() == ui(form).Edit1, "the focus did not go back to Edit1");
}

// The user clicks into a row control (scrolling it into view first).
void Soak::focusRow(int list, int n, QWidget *control)
{
    ui(listForm(list)).ScrollBox1->ensureWidgetVisible(control);
    // Read before the click, since afterwards the control has the focus in any case. A click into
    // the control that already had it brings no change of focus, so the current row stays what it
    // was, which after a delete may be another one.
    const bool had = control->window()->focusWidget() == control;
    click(control);
    settlePending();
    if (!had)
        m.currentRow = n;
}

void Soak::listTypeTitle(int n)
{
    if (n == 0)
        return listAdd(0);
    const int list = m.activeList;
    const QString text = randomTitle();
    beginAction(QStringLiteral("list: type a title"),
        QStringLiteral("list %1: title of row %2 := \"%3\"").arg(list).arg(n).arg(text));
    QLineEdit *edit = uiRows(list)[n - 1].TitleEdit;
    focusRow(list, n, edit);
    typeOver(edit, text);
    m.lists[list][n - 1].title = text;
}

// Types over the whole text of one drop-down. In the model only the text changes; the index stays
// at the entry last chosen. With index 2 and "abc" typed, a Down key later goes to entry 3, and
// Enter moves the index only for a full list word.
void Soak::listTypeBox(int n, bool priority)
{
    if (n == 0)
        return listAdd(1);
    const int list = m.activeList;
    const QString text = randomRowText(priority);
    beginAction(priority ? QStringLiteral("list: type a priority")
                         : QStringLiteral("list: type a probability"),
        QStringLiteral("list %1: type \"%2\" into c%3%4")
            .arg(list)
            .arg(text)
            .arg(priority ? 1 : 2)
            .arg(n));
    QComboBox *target = box(list, n, priority);
    focusRow(list, n, target);
    typeOver(target, text);
    modelBox(list, n, priority).text = text;
}

// Unlike typing, a pick sets text and index together, so nothing is left to be checked for this
// box. The focus is noted before the pick, for the same reason as in focusRow.
void Soak::listPick(int n, bool priority)
{
    if (n == 0)
        return listAdd(0);
    const int list = m.activeList;
    const QStringList words = shownGrades(gradeWords(priority));
    const int index = rnd(0, int(words.size()) - 1);
    beginAction(QStringLiteral("list: pick from the list"),
        QStringLiteral("list %1: pick \"%2\" in c%3%4")
            .arg(list)
            .arg(words[index])
            .arg(priority ? 1 : 2)
            .arg(n));
    QComboBox *target = box(list, n, priority);
    ui(listForm(list)).ScrollBox1->ensureWidgetVisible(target);
    const bool had = target->window()->focusWidget() == target;
    check(pickFromList(target, index), "the drop-down's list did not open and close");
    settlePending();
    if (!had)
        m.currentRow = n;
    modelBox(list, n, priority) = { words[index], index };
}

// The key steps from the selected entry, not from the typed text. A drop-down that has the focus
// already gets the key without another click.
void Soak::listKeyStep(int n, bool priority)
{
    if (n == 0)
        return listAdd(1);
    const int list = m.activeList;
    const bool down = chance(50);
    beginAction(QStringLiteral("list: arrow key in a drop-down"),
        QStringLiteral("list %1: %2 in c%3%4")
            .arg(list)
            .arg(down ? "Down" : "Up")
            .arg(priority ? 1 : 2)
            .arg(n));
    QComboBox *target = box(list, n, priority);
    if (target->window()->focusWidget() != target)
        focusRow(list, n, target);
    QTest::keyClick(target, down ? Qt::Key_Down : Qt::Key_Up);
    Box &b = modelBox(list, n, priority);
    const QStringList words = shownGrades(gradeWords(priority));
    // The step stops at both ends of the list. Up at entry 0 gives 0 again, and then the model
    // keeps the box as it is, with any text typed into it.
    const int next = qBound(0, b.index + (down ? 1 : -1), int(words.size()) - 1);
    if (next != b.index)
        b = { words[next], next };
}

// Enter confirms what a drop-down shows without leaving it: a list word typed in full selects
// that word, and nothing else changes until the focus leaves.
void Soak::listEnter(int n, bool priority)
{
    if (n == 0)
        return listAdd(1);
    const int list = m.activeList;
    beginAction(QStringLiteral("list: Enter in a drop-down"),
        QStringLiteral("list %1: Enter in c%2%3").arg(list).arg(priority ? 1 : 2).arg(n));
    QComboBox *target = box(list, n, priority);
    if (target->window()->focusWidget() != target)
        focusRow(list, n, target);
    QTest::keyClick(target, Qt::Key_Return);
    Box &b = modelBox(list, n, priority);
    if (const int word = shownIndex(priority, b.text); word >= 0)
        b.index = word;
    // By default an editable QComboBox adds the typed text to its list on Enter, so the number of
    // entries is compared with that of the grade words.
    check(target->count() == gradeWords(priority).size(), "Enter added an entry to a row's list");
}

// Leaves the focused control: a click into Edit1, or Tab along the designed order.
void Soak::listLeave()
{
    const int list = m.activeList;
    TForm2 *form = listForm(list);
    if (chance(40)) {
        beginAction(QStringLiteral("list: click into Edit1"),
            QStringLiteral("list %1: click into Edit1").arg(list));
        click(ui(form).Edit1);
        settlePending();
        return;
    }
    beginAction(QStringLiteral("list: Tab"), QStringLiteral("list %1: Tab").arg(list));
    // chain is the expected Tab order and rowOf holds, at the same position, the row of each
    // control, or 0 outside the rows. Both must grow in step. With two rows there are 12 entries,
    // and position 5 is the title of row 2.
    QList<QWidget *> chain = { ui(form).Edit1, ui(form).btnAdd };
    QList<int> rowOf = { 0, 0 };
    for (int n = 1; n <= uiCount(list); ++n) {
        const ItemRow &row = uiRows(list)[n - 1];
        chain << row.TitleEdit << row.PriorityBox << row.ProbabilityBox;
        rowOf << n << n << n;
    }
    chain << ui(form).UpDown1 << ui(form).BitBtn3 << ui(form).BitBtn4 << ui(form).BitBtn5;
    rowOf << 0 << 0 << 0 << 0;
    QWidget *from = form->focusWidget();
    const qsizetype at = chain.indexOf(from);
    QTest::keyClick(from ? from : form, Qt::Key_Tab);
    settlePending();
    QWidget *to = form->focusWidget();
    if (at >= 0) {
        // The order is a ring: from the last control, BitBtn5, Tab is expected to return to Edit1.
        const qsizetype next = (at + 1) % chain.size();
        check(to == chain[next], [&] {
            return QStringLiteral("Tab from %1 went to %2, not %3")
                .arg(from->objectName(), to ? to->objectName() : QStringLiteral("nothing"),
                    chain[next]->objectName());
        });
        // Landing on a button or on Edit1 leaves the current row alone, so that "Удалить" and the
        // spinner still have a row to act on.
        if (rowOf[next] > 0)
            m.currentRow = rowOf[next];
    } else if (const qsizetype landed = chain.indexOf(to); landed >= 0 && rowOf[landed] > 0) {
        // When the focus started outside the chain no target is demanded; the model only follows
        // the focus if it landed in a row.
        m.currentRow = rowOf[landed];
    }
}

void Soak::listDelete()
{
    const int list = m.activeList;
    beginAction(QStringLiteral("list: Удалить"),
        QStringLiteral("list %1: \"Удалить\" with row %2 current").arg(list).arg(m.currentRow));
    click(ui(listForm(list)).BitBtn5);
    // A pending value belongs to a row by its number, so it is settled while the rows still have
    // their old numbers.
    settlePending();
    QList<Row> &rows = m.lists[list];
    const int c = m.currentRow;
    if (c >= 1 && c <= rows.size()) {
        rows.removeAt(c - 1);
        // The row above becomes current: after deleting row 3 it is row 2. After deleting row 1 it
        // is 0, no row, and another delete changes nothing until a row is entered again.
        m.currentRow = c - 1;
    }
}

void Soak::listMove(UpDown::Button direction)
{
    const int list = m.activeList;
    const bool up = direction == UpDown::Up;
    beginAction(up ? QStringLiteral("list: move up") : QStringLiteral("list: move down"),
        QStringLiteral("list %1: move row %2 %3")
            .arg(list)
            .arg(m.currentRow)
            .arg(up ? "up" : "down"));
    UpDown *spinner = ui(listForm(list)).UpDown1;
    // With the focus on the spinner already, its arrow keys do what its halves do.
    if (listForm(list)->focusWidget() == spinner && chance(50))
        QTest::keyClick(spinner, up ? Qt::Key_Up : Qt::Key_Down);
    else
        clickHalf(spinner, direction);
    settlePending();
    QList<Row> &rows = m.lists[list];
    const int c = m.currentRow;
    const int k = int(rows.size());
    const int p = c + (up ? -1 : 1);
    // Nothing moves without a current row, in a list of fewer than two rows, or past an end: row 1
    // moved up would have partner 0. The current row and the focus are then not checked.
    if (k < 2 || c < 1 || c > k || p < 1 || p > k)
        return;
    // Contents travel, the drop-downs keep their own selection for a typed value.
    auto show = [](Box &b, const QString &text, bool priority) {
        // The index follows only a list word. If a box at entry 2 receives the custom text "7%",
        // it shows "7%" and keeps entry 2, from which a later arrow key steps.
        if (const int i = shownIndex(priority, text); i >= 0)
            b.index = i;
        b.text = text;
    };
    Row &current = rows[c - 1];
    Row &partner = rows[p - 1];
    // A copy, because current refers into the list and is overwritten first; without it the
    // partner would get its own contents back.
    const Row was = current;
    current.title = partner.title;
    show(current.priority, partner.priority.text, true);
    show(current.probability, partner.probability.text, false);
    partner.title = was.title;
    show(partner.priority, was.priority.text, true);
    show(partner.probability, was.probability.text, false);
    m.currentRow = p;
    check(listForm(list)->focusWidget() == uiRows(list)[p - 1].TitleEdit,
        "the focus did not follow the moved item");
}

// From step 2 this leads to step 1, from step 1 to the main window. The rows are kept, and the
// listWindow flags stay set so that the next "Далее" does not clear them.
void Soak::listBack()
{
    const int list = m.activeList;
    beginAction(QStringLiteral("list: Назад"), QStringLiteral("list %1: \"<< Назад\"").arg(list));
    click(ui(listForm(list)).BitBtn3);
    settlePending();
    if (list == 1) {
        m.activeList = 0;
        m.visible = Window::Plus;
    } else {
        m.visible = Window::Main;
    }
}

// An empty list does not hold the user back here; that is noticed only by compute(). Step 2 starts
// empty on the first entry alone, as step 1 does in actMain.
void Soak::listNext()
{
    const int list = m.activeList;
    beginAction(QStringLiteral("list: Далее"), QStringLiteral("list %1: \"Далее >>\"").arg(list));
    click(ui(listForm(list)).BitBtn4);
    settlePending();
    if (list == 0) {
        if (!m.listWindow[1]) {
            m.listWindow[1] = true;
            m.lists[1].clear();
            m.titleToAdd[1].clear();
        }
        m.activeList = 1;
        m.visible = Window::Minus;
        if (MinusForm)
            check(MinusForm->windowTitle() == QCoreApplication::translate("TForm2", "Шаг 2"),
                "step 2's caption");
    } else {
        showStep3();
    }
}

// Every showing of step 3 refreshes the tops; the comparison stays for the same top items and
// goes back to equal weight for others, with the notice when that took a choice away.
void Soak::showStep3()
{
    m.visible = Window::Step3;
    const auto tops = m.topTitles();
    // Worked out before the item is put back to 5, the equal weight. Item 8 with new top items
    // gives the notice and counts as a reset; with the same ones it counts as kept. Item 5 counts
    // as neither, and showing the step again with the same tops clears the notice.
    m.resetNotice = tops != m.comparedTops && m.compareItem != 5;
    if (m.compareItem != 5)
        ++(m.resetNotice ? m_report.comparisonResets : m_report.comparisonsKept);
    if (tops != m.comparedTops)
        m.compareItem = 5;
    m.comparedTops = tops;
    m.tops[0] = m.top(0);
    m.tops[1] = m.top(1);
}

void Soak::actStep3()
{
    const int r = rnd(0, 99);
    if (r < 12) {
        const int item = rnd(0, 10);
        beginAction(QStringLiteral("step 3: pick a comparison"),
            QStringLiteral("step 3: pick item %1").arg(item));
        check(pickFromList(ui(frmReduct).ComboBox1, item),
            "the comparison list did not open and close");
        // Picking the item that is already selected changes nothing, so a notice on screen is
        // expected to stay.
        if (item != m.compareItem)
            m.resetNotice = false; // a pick of the user's own
        m.compareItem = item;
    } else if (r < 20) {
        static const Qt::Key keys[] = { Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
            Qt::Key_PageUp, Qt::Key_PageDown };
        const Qt::Key key = keys[rnd(0, 5)];
        beginAction(QStringLiteral("step 3: key in the comparison"),
            QStringLiteral("step 3: key %1 in the comparison").arg(int(key), 0, 16));
        ui(frmReduct).ComboBox1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui(frmReduct).ComboBox1, key);
        const int was = m.compareItem;
        // A reference to the model's own item, which is why the old value is copied first. PageUp
        // and PageDown count as one step like the arrows; at an end the item does not change, and
        // the notice stays.
        int &item = m.compareItem;
        if (key == Qt::Key_Home)
            item = 0;
        else if (key == Qt::Key_End)
            item = 10;
        else if (key == Qt::Key_Up || key == Qt::Key_PageUp)
            item = qMax(0, item - 1);
        else
            item = qMin(10, item + 1);
        if (item != was)
            m.resetNotice = false;
    } else if (r < 45) {
        const int which = rnd(0, 1);
        // Nearly a third of the entries empty the field, so that compute() also meets one number
        // without the other. The text is stored unchecked, since numbers are judged only on "Далее
        // >>".
        const QString text = chance(70) ? randomNumber() : QString();
        beginAction(QStringLiteral("step 3: type a number"),
            QStringLiteral("step 3: Edit%1 := \"%2\"").arg(which + 3).arg(text));
        QLineEdit *edit = which == 0 ? ui(frmReduct).Edit3 : ui(frmReduct).Edit4;
        click(edit);
        typeOver(edit, text);
        m.numbers[which] = text;
    } else if (r < 80) {
        compute();
    } else if (r < 97) {
        beginAction(QStringLiteral("step 3: Назад"), QStringLiteral("step 3: \"<< Назад\""));
        click(ui(frmReduct).BitBtn1);
        // Only the warning is dropped on the way back; the numbers typed and the comparison stay
        // in the model for the next showing.
        m.activeList = 1;
        m.visible = Window::Minus;
        m.warning.clear();
    } else {
        beginAction(
            QStringLiteral("step 3: close"), QStringLiteral("step 3: close from the title bar"));
        frmReduct->windowHandle()->close();
    }
}

// "Далее >>" on step 3: the comparison, the magnitudes, the weighing and the verdict.
void Soak::compute()
{
    beginAction(QStringLiteral("step 3: Далее"),
        QStringLiteral("step 3: \"Далее >>\" on item %1 with \"%2\" and \"%3\"")
            .arg(m.compareItem)
            .arg(m.numbers[0], m.numbers[1]));
    click(ui(frmReduct).BitBtn2);
    // This comes before the numbers are looked at, so with an empty list even "abc" in a field
    // brings no refusal, only the warning.
    if (m.lists[0].isEmpty() || m.lists[1].isEmpty()) {
        m.warning = emptyListWarning();
        return;
    }
    m.topRatio = m.compareScale(m.compareItem);
    m.plusValue = m.minusValue = 0;
    // The numbers count only as a pair. With "abc" in one field and nothing in the other, neither
    // is read, no refusal is expected and both values stay 0.
    if (!m.numbers[0].isEmpty() && !m.numbers[1].isEmpty()) {
        double values[2] = {};
        bool taken = true;
        for (int i = 0; i < 2; ++i) {
            // The loop does not stop at the first bad text: two of them bring two refusals, and
            // each bad field is emptied. With "abc" and "12" the 12 stays in its field, but the
            // decision is weighed with 0 and 0.
            if (!tryStrToFloat(m.numbers[i], values[i])) {
                expect(MessageKind::Plain, numberRefusal("TfrmReduct"));
                ++m_report.refusals;
                m.numbers[i].clear();
                taken = false;
            }
        }
        if (taken) {
            m.plusValue = values[0];
            m.minusValue = values[1];
        }
    }
    try {
        const Weighing w
            = weighDecision(m.texts(0), m.texts(1), m.plusValue, m.minusValue, m.topRatio);
        m.verdict = w.verdict;
        // Set only after weighDecision has returned, so an AppError leaves the model on step 3.
        m.visible = Window::Result;
        m.resultMemoAsShown = true;
        ++m_report.computations;
        m_report.countVerdict(w.verdict);
    } catch (const AppError &e) {
        // The error report, and step 3 stays as it was.
        expect(MessageKind::Error, withFullStop(e.message()));
        ++m_report.errorReports;
    }
}

void Soak::actResult()
{
    // The result window's own additions: now and then the explanation, less often a report
    // (the slowest action) or a save.
    if (chance(8))
        return resultWhy();
    if (chance(10))
        return resultWhatIf();
    if (chance(4))
        return resultReport();
    // Its own «Сохранить...» (keeping, from any window, picks it now and then as well).
    if (chance(3))
        return keepSave(2);
    // The four draws above take their shares first, so about 77 of 100 actions get here.
    // Restarting then has 24 in 100, ending the program 13.
    const int r = rnd(0, 99);
    if (r < 46) {
        beginAction(QStringLiteral("result: Назад"), QStringLiteral("result: \"Назад\""));
        click(ui(frmResult).BitBtn1);
        // Going back is a new showing of step 3, so the same rule decides whether the comparison
        // is kept or reset.
        showStep3();
    } else if (r < 60) {
        finish(true, false);
    } else if (r < 70) {
        finish(true, true);
    } else if (r < 77) {
        finish(false, false);
    } else if (r < 83) {
        finish(false, true);
    } else {
        const QString text = randomDescription();
        beginAction(QStringLiteral("result: type into the memo"),
            QStringLiteral("result: type \"%1\" into the memo").arg(text));
        click(ui(frmResult).Memo1);
        typeText(ui(frmResult).Memo1, text);
        // The text is added to what the memo shows, and the model does not follow it; it records
        // only that the memo is no longer as the program filled it.
        if (!text.isEmpty())
            m.resultMemoAsShown = false;
    }
}

// "Закончить" or the title bar's close, and the answer to "Вернуться к началу?".
void Soak::finish(bool yes, bool titleBar)
{
    beginAction(QStringLiteral("result: %1, %2")
                    .arg(titleBar ? "title bar" : "Закончить", yes ? "Yes" : "No"),
        QStringLiteral("result: %1, answered %2")
            .arg(titleBar ? "close from the title bar" : "\"Закончить\"", yes ? "Yes" : "No"));
    freshAnswers();
    // Queued ahead of modelMayLeave, because this question comes before the one about saving. Yes
    // goes back to the start, No ends the program.
    expectAnswer(MessageKind::Question,
        QCoreApplication::translate("TfrmResult", "Вернуться к началу?"),
        yes ? QMessageBox::Yes : QMessageBox::No);
    // Either way the decision is left, after the save question when it differs from its file.
    const bool leaves = modelMayLeave();
    armAnswers();
    CloseCounter closes(Form1);
    if (titleBar)
        frmResult->windowHandle()->close();
    else
        click(ui(frmResult).BitBtn2);
    if (yes) {
        // A restart must not close the main window at all, while the answer No below must ask it
        // to close exactly once.
        check(closes.closes == 0, "the main window was asked to close on a restart");
        if (!leaves) {
            check(frmResult->isVisible(), "the result window went after «Отмена»");
            return;
        }
        ++m_report.restarts;
        m.restart();
        newDecision();
        // With both list windows gone, the next "Далее" on the main window has to begin with an
        // empty list again.
        check(!PlusForm && !MinusForm, "a list window survived the restart");
        modelStartedUnsaved();
        return;
    }
    check(closes.closes == 1, "the main window was not asked to close");
    if (!leaves) {
        // After the cancelled ending the result window is still up and the main window still
        // hidden, so the model stays on the result step unchanged.
        check(frmResult->isVisible() && Form1->isVisible() == false,
            "the result window went after «Отмена»");
        return;
    }
    if (titleBar)
        check(!frmResult->isVisible(), "the result window stayed open");
    // The question was answered: the program ends here, and starts again.
    settlePending();
    checkMessages();
    programEnded();
}

} // namespace soak
