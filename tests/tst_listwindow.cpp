// The consequence list window: adding, deleting, moving, the shared current row, the road back
// and forth and the refused close, all through the window's controls.
#include "bicalc.h"
#include "wizardsupport.h"

#include <QScrollBar>
#include <QStyleOptionComboBox>

Q_DECLARE_METATYPE(UpDown::Button)

class TestListWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void window();
    void tabOrderFollowsTheRows();
    void add_data();
    void add();
    void titleIsTakenAsTyped_data();
    void titleIsTakenAsTyped();
    void twentyRowsAtMost();
    void scrollBarAndScrollBack();
    void wheelOverARow_data();
    void wheelOverARow();
    void deleteRow_data();
    void deleteRow();
    void repeatedDeletesWalkUp();
    void deleteFromFullListThenAdd();
    void move_data();
    void move();
    void repeatedMovesCarryTheItem();
    void currentRowCarriesIntoTheMinusList();
    void roadThroughBothLists();
    void closeIsRefused();
    void rowKeysAreNoTextFieldKeys_data();
    void rowKeysAreNoTextFieldKeys();
    void ctrlDeleteInATitleDeletesAWord();
    void rowKeysWork_data();
    void rowKeysWork();
    void longTitlesShowTheirBeginning();
    void titleToolTipIsPlainText();
    void textsFit();

private:
    TForm2 *m_form = nullptr;
};

// Every test starts as the program does and goes to step 1 through the main window.
void TestListWindow::init()
{
    createWindows(FormBuild::OnFirstShow);
    m_form = openStepOne();
    QVERIFY(m_form);
}

void TestListWindow::cleanup()
{
    const QString fault = closeProgram({ Form1, PlusForm, MinusForm });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestListWindow::window()
{
    QCOMPARE(m_form->size(), QSize(540, 360));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(QApplication::focusWidget(), ui(m_form).Edit1);
    QCOMPARE(activeCount(), 0);
    QVERIFY(rowFault(m_form).isEmpty());
}

void TestListWindow::tabOrderFollowsTheRows()
{
    // Rows join the order between "Добавить" and the spinner, also after a delete.
    addRows(m_form, numbered(3));
    click(PlusRows[1].TitleEdit);
    click(ui(m_form).BitBtn5);
    addRows(m_form, { QStringLiteral("4") });
    QCOMPARE(titles(), QStringList({ "1", "3", "4" }));

    ui(m_form).Edit1->setFocus();
    QStringList order;
    for (int i = 0; i < 16; ++i) {
        QVERIFY(QApplication::focusWidget());
        order << QApplication::focusWidget()->objectName();
        tabAway();
    }
    QCOMPARE(order,
        QStringList({ "Edit1", "btnAdd", "le1", "c11", "c21", "le2", "c12", "c22", "le3", "c13",
            "c23", "UpDown1", "BitBtn3", "BitBtn4", "BitBtn5", "Edit1" }));
}

void TestListWindow::add_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("button") << 0 << Qt::KeyboardModifiers();
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return)
                                << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestListWindow::add()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    for (const QString &title : { QStringLiteral("Своя квартира"), QStringLiteral("Ремонт") }) {
        ui(m_form).Edit1->setFocus();
        typeText(ui(m_form).Edit1, title);
        if (key == 0)
            click(ui(m_form).btnAdd);
        else
            QTest::keyClick(ui(m_form).Edit1, Qt::Key(key), modifiers);
        QVERIFY(ui(m_form).Edit1->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui(m_form).Edit1);
    }
    // Exactly one row per add, each with the first list word of both drop-downs.
    QCOMPARE(rowTexts(),
        QStringList({ "Своя квартира/одинаковый/достоверно", "Ремонт/одинаковый/достоверно" }));
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
    QCOMPARE(MinusCount, 0);
    QStringList entries;
    for (QComboBox *box : { PlusRows[0].PriorityBox.data(), PlusRows[0].ProbabilityBox.data() }) {
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
    }
    QCOMPARE(entries,
        QStringList({ "одинаковый", "несущественный", "незначительный", "существенный",
            "значительный", "достоверно", "высокая", "50 на 50" }));
}

void TestListWindow::titleIsTakenAsTyped_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks around") << QStringLiteral("  с пробелами  ");
}

void TestListWindow::titleIsTakenAsTyped()
{
    QFETCH(QString, title);
    addRows(m_form, { title });
    QCOMPARE(titles(), QStringList { title });
}

void TestListWindow::twentyRowsAtMost()
{
    MessageLog log;
    addRows(m_form, numbered(20));
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
    QCOMPARE(PlusRows[19].TitleEdit->objectName(), QStringLiteral("le20"));
    QCOMPARE(PlusRows[19].TitleEdit->y(), 381);

    // The 21st add, by button and by Enter: nothing added, nothing said, and the typed title
    // stays in Edit1 so that the user loses nothing.
    ui(m_form).Edit1->setText(QStringLiteral("двадцать первый"));
    click(ui(m_form).btnAdd);
    QTest::keyClick(ui(m_form).Edit1, Qt::Key_Return);
    QCOMPARE(activeCount(), 20);
    QCOMPARE(titles(), numbered(20));
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
    QCOMPARE(ui(m_form).Edit1->text(), QStringLiteral("двадцать первый"));
    QCOMPARE(QApplication::focusWidget(), ui(m_form).Edit1);
    QCOMPARE(log.count(), 0);
}

void TestListWindow::scrollBarAndScrollBack()
{
    QScrollBar *bar = ui(m_form).ScrollBox1->verticalScrollBar();
    addRows(m_form, numbered(5));
    QVERIFY(!bar->isVisible()); // five rows fit the list area
    addRows(m_form, { QStringLiteral("6") });
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(!ui(m_form).ScrollBox1->horizontalScrollBar()->isVisible());

    addRows(m_form, { "7", "8", "9", "10" });
    bar->setValue(bar->maximum());
    QVERIFY(bar->value() > 0);
    addRows(m_form, { QStringLiteral("11") });
    // Back at the top, and the new row right below the last one, wherever the view had been.
    QCOMPARE(bar->value(), 0);
    QWidget *viewport = ui(m_form).ScrollBox1->viewport();
    QCOMPARE(PlusRows[10].TitleEdit->mapTo(viewport, QPoint(0, 0)).y(), 201);
    QCOMPARE(PlusRows[0].TitleEdit->mapTo(viewport, QPoint(0, 0)).y(), 1);
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
}

void TestListWindow::wheelOverARow_data()
{
    QTest::addColumn<bool>("priority");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("shown"); // what the drop-down shows after the turn
    QTest::newRow("priority, the focus in the entry field")
        << true << false << QStringLiteral("одинаковый");
    QTest::newRow("probability, the focus in the entry field")
        << false << false << QStringLiteral("достоверно");
    QTest::newRow("priority, focused") << true << true << QStringLiteral("несущественный");
    QTest::newRow("probability, focused") << false << true << QStringLiteral("высокая");
}

// A wheel turn over a row scrolls the list and leaves the rows' grades and the focus alone; only
// the drop-down the user is in steps with the wheel.
void TestListWindow::wheelOverARow()
{
    QFETCH(bool, priority);
    QFETCH(bool, focused);
    QFETCH(QString, shown);
    addRows(m_form, numbered(8));
    QScrollBar *bar = ui(m_form).ScrollBox1->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 0);
    QComboBox *box = priority ? PlusRows[1].PriorityBox : PlusRows[1].ProbabilityBox;
    if (focused)
        click(box);
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(focus, focused ? static_cast<QWidget *>(box) : ui(m_form).Edit1);
    const int currentRow = CurrentRow;

    turnWheel(box, -1);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(bar->value() > 0, !focused);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(CurrentRow, currentRow);
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
}

void TestListWindow::deleteRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("middle of five") << 5 << 3 << QStringList({ "1", "2", "4", "5" }) << 2;
    QTest::newRow("last row") << 5 << 5 << QStringList({ "1", "2", "3", "4" }) << 4;
    QTest::newRow("row 1") << 5 << 1 << QStringList({ "2", "3", "4", "5" }) << 0;
    QTest::newRow("the only row") << 1 << 1 << QStringList() << 0;
    QTest::newRow("no current row") << 3 << 0 << numbered(3) << 0;
    QTest::newRow("current row beyond the list") << 3 << 4 << numbered(3) << 4;
    QTest::newRow("empty list") << 0 << 2 << QStringList() << 2;
}

void TestListWindow::deleteRow()
{
    QFETCH(int, rows);
    QFETCH(int, current);
    QFETCH(QStringList, after);
    QFETCH(int, currentAfter);
    addRows(m_form, numbered(rows));
    // The same controls move up, carrying their entries, under their new numbers.
    QMap<QString, QLineEdit *> edits;
    for (int n = 0; n < rows; ++n)
        edits.insert(PlusRows[n].TitleEdit->text(), PlusRows[n].TitleEdit);
    if (current >= 1 && current <= rows) {
        click(PlusRows[current - 1].TitleEdit);
        QCOMPARE(CurrentRow, current);
    } else {
        CurrentRow = current; // as the other list window may leave it
    }

    click(ui(m_form).BitBtn5);
    QCOMPARE(titles(), after);
    QCOMPARE(CurrentRow, currentAfter);
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
    for (int n = 0; n < after.size(); ++n)
        QCOMPARE(PlusRows[n].TitleEdit.data(), edits.value(after[n]));
    QCOMPARE(QApplication::focusWidget(), ui(m_form).BitBtn5);
}

void TestListWindow::repeatedDeletesWalkUp()
{
    addRows(m_form, numbered(5));
    click(PlusRows[2].PriorityBox);
    const QList<QStringList> expected
        = { { "1", "2", "4", "5" }, { "1", "4", "5" }, { "4", "5" }, { "4", "5" } };
    for (const QStringList &titlesAfter : expected) {
        click(ui(m_form).BitBtn5);
        QCOMPARE(titles(), titlesAfter);
        QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
    }
    QCOMPARE(CurrentRow, 0);
    QCOMPARE(QApplication::focusWidget(), ui(m_form).BitBtn5);
}

void TestListWindow::deleteFromFullListThenAdd()
{
    addRows(m_form, numbered(20));
    click(PlusRows[6].TitleEdit);
    click(ui(m_form).BitBtn5);
    QCOMPARE(activeCount(), 19);
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
    addRows(m_form, { QStringLiteral("новый") });
    QCOMPARE(activeCount(), 20);
    QCOMPARE(PlusRows[19].TitleEdit->objectName(), QStringLiteral("le20"));
    QCOMPARE(PlusRows[19].TitleEdit->text(), QStringLiteral("новый"));
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
}

void TestListWindow::move_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("current");
    QTest::addColumn<UpDown::Button>("button");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("currentAfter");

    const QStringList three = { "1/значительный/высокая", "2/5/30%", "3/незначительный/50 на 50" };
    QTest::newRow("up") << 3 << 2 << UpDown::Up
                        << QStringList({ "2/5/30%", "1/значительный/высокая", three[2] }) << 1;
    QTest::newRow("down") << 3 << 2 << UpDown::Down
                          << QStringList({ three[0], "3/незначительный/50 на 50", "2/5/30%" }) << 3;
    QTest::newRow("up from row 1") << 3 << 1 << UpDown::Up << three << 1;
    QTest::newRow("down from the last row") << 3 << 3 << UpDown::Down << three << 3;
    QTest::newRow("no current row") << 3 << 0 << UpDown::Down << three << 0;
    QTest::newRow("current row beyond the list") << 3 << 4 << UpDown::Up << three << 4;
    QTest::newRow("single row") << 1 << 1 << UpDown::Down << three.mid(0, 1) << 1;
}

void TestListWindow::move()
{
    QFETCH(int, rows);
    QFETCH(int, current);
    QFETCH(UpDown::Button, button);
    QFETCH(QStringList, after);
    QFETCH(int, currentAfter);

    // Row 2 holds a typed priority and a typed probability; the others list words.
    addRows(m_form, numbered(rows));
    const QStringList entries[]
        = { { "значительный", "высокая" }, { "5", "30%" }, { "незначительный", "50 на 50" } };
    for (int n = 0; n < rows; ++n) {
        click(PlusRows[n].PriorityBox);
        typeOver(PlusRows[n].PriorityBox, entries[n][0]);
        click(PlusRows[n].ProbabilityBox);
        typeOver(PlusRows[n].ProbabilityBox, entries[n][1]);
    }
    if (current >= 1 && current <= rows) {
        click(PlusRows[current - 1].TitleEdit);
        QCOMPARE(CurrentRow, current);
    } else {
        ui(m_form).Edit1->setFocus();
        CurrentRow = current;
    }
    QList<QWidget *> controls;
    for (int n = 0; n < rows; ++n)
        controls << PlusRows[n].TitleEdit << PlusRows[n].PriorityBox << PlusRows[n].ProbabilityBox;

    clickHalf(ui(m_form).UpDown1, button);
    QCOMPARE(rowTexts(), after);
    QCOMPARE(CurrentRow, currentAfter);
    // Contents travel, controls stay where they are.
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
    for (int n = 0; n < rows; ++n) {
        QCOMPARE(controls[3 * n], PlusRows[n].TitleEdit.data());
        QCOMPARE(controls[3 * n + 1], PlusRows[n].PriorityBox.data());
    }
    if (currentAfter == current) {
        // Nothing moved: the focus went to the spinner and stayed there.
        QCOMPARE(QApplication::focusWidget(), ui(m_form).UpDown1);
    } else {
        // The focus follows the item into its new row.
        QCOMPARE(QApplication::focusWidget(), PlusRows[currentAfter - 1].TitleEdit.data());
    }
}

void TestListWindow::repeatedMovesCarryTheItem()
{
    addRows(m_form, numbered(4));
    click(PlusRows[0].PriorityBox);
    typeOver(PlusRows[0].PriorityBox, QStringLiteral("7"));
    click(PlusRows[0].ProbabilityBox);
    typeOver(PlusRows[0].ProbabilityBox, QStringLiteral("40"));
    click(PlusRows[0].TitleEdit);
    for (int i = 0; i < 4; ++i)
        clickHalf(ui(m_form).UpDown1, UpDown::Down);
    QCOMPARE(rowTexts(),
        QStringList({ "2/одинаковый/достоверно", "3/одинаковый/достоверно",
            "4/одинаковый/достоверно", "1/7/40%" }));
    QCOMPARE(CurrentRow, 4);
    QCOMPARE(QApplication::focusWidget(), ui(m_form).UpDown1); // the last click moved nothing
    clickHalf(ui(m_form).UpDown1, UpDown::Up);
    QCOMPARE(titles(), QStringList({ "2", "3", "1", "4" }));
    QCOMPARE(QApplication::focusWidget(), PlusRows[2].TitleEdit.data());
}

void TestListWindow::currentRowCarriesIntoTheMinusList()
{
    addRows(m_form, numbered(5));
    click(PlusRows[3].TitleEdit);
    click(ui(m_form).BitBtn4);
    QVERIFY(MinusForm);
    TForm2 *minus = MinusForm;
    QVERIFY(activate(minus));
    QCOMPARE(ActiveList, 1);
    QCOMPARE(CurrentRow, 4); // picked in the plus list, and still the current row

    // Two minus rows: row 4 is beyond them, so nothing is deleted or moved.
    addRows(minus, { "a", "b" });
    click(ui(minus).BitBtn5);
    clickHalf(ui(minus).UpDown1, UpDown::Up);
    clickHalf(ui(minus).UpDown1, UpDown::Down);
    QCOMPARE(titles(), QStringList({ "a", "b" }));
    QCOMPARE(CurrentRow, 4);

    // Five minus rows: the delete takes minus row 4, and the plus list is untouched.
    addRows(minus, { "c", "d", "e" });
    click(ui(minus).BitBtn5);
    QCOMPARE(titles(), QStringList({ "a", "b", "c", "e" }));
    QVERIFY2(rowFault(minus).isEmpty(), qPrintable(rowFault(minus)));
    ActiveList = 0;
    QCOMPARE(titles(), numbered(5));
    QVERIFY2(rowFault(m_form).isEmpty(), qPrintable(rowFault(m_form)));
    ActiveList = 1;
}

void TestListWindow::roadThroughBothLists()
{
    TForm2 *plus = m_form;
    QCOMPARE(plus->windowTitle(), QStringLiteral("Шаг 1"));
    addRows(plus, { "плюс" });

    click(ui(plus).BitBtn4);
    TForm2 *minus = MinusForm;
    QVERIFY(minus);
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { minus });
    QCOMPARE(ActiveList, 1);
    QCOMPARE(minus->windowTitle(), QStringLiteral("Шаг 2"));
    QCOMPARE(ui(minus).Label1->text(), minusInstruction());
    QVERIFY(ui(minus).Label1->text().contains(QStringLiteral("\"минусы\"")));
    QCOMPARE(minus->parentWidget(), plus); // owned by the plus list window
    QVERIFY(minus->isWindow());
    QVERIFY(activate(minus));
    QCOMPARE(activeCount(), 0); // a new window starts with the empty minus list
    addRows(minus, { "минус" });

    // Back to step 1: the same window with its rows.
    click(ui(minus).BitBtn3);
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { plus });
    QCOMPARE(ActiveList, 0);
    QCOMPARE(titles(), QStringList { "плюс" });

    // On again: the same minus window, neither created nor retitled again.
    minus->setWindowTitle(QStringLiteral("не трогать"));
    QVERIFY(activate(plus));
    click(ui(plus).BitBtn4);
    QCOMPARE(MinusForm.data(), minus);
    QCOMPARE(plus->findChildren<TForm2 *>().size(), 1);
    QCOMPARE(minus->windowTitle(), QStringLiteral("не трогать"));
    QCOMPARE(ActiveList, 1);
    QCOMPARE(titles(), QStringList { "минус" });

    // On to step 3, whatever the lists hold.
    QVERIFY(activate(minus));
    click(ui(minus).BitBtn4);
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { frmReduct });
    frmReduct->hide();

    // From step 1 back to the main window.
    minus->show();
    QVERIFY(activate(minus));
    click(ui(minus).BitBtn3);
    QVERIFY(activate(plus));
    click(ui(plus).BitBtn3);
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { Form1 });
    QCOMPARE(ActiveList, 0);
    QVERIFY(activate(Form1));
    click(ui(Form1).BitBtn1);
    QCOMPARE(PlusForm.data(), plus);
    QCOMPARE(titles(), QStringList { "плюс" });
}

void TestListWindow::closeIsRefused()
{
    click(ui(m_form).BitBtn4);
    for (TForm2 *form : { PlusForm.data(), MinusForm.data() }) {
        form->show();
        QVERIFY(!form->close());
        form->windowHandle()->close(); // the title bar's close button
        QVERIFY(form->isVisible());
    }
    // Destroying the owner takes the owned window with it, and the pointers say so.
    delete PlusForm;
    QVERIFY(!PlusForm);
    QVERIFY(!MinusForm);
}

void TestListWindow::textsFit()
{
    // Every caption and both instructions are shown whole in the window's font.
    click(ui(m_form).BitBtn4);
    QStringList clipped;
    for (TForm2 *form : { PlusForm.data(), MinusForm.data() }) {
        for (QLabel *label : form->findChildren<QLabel *>()) {
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            if (needed > label->height()
                || (!label->wordWrap() && label->sizeHint().width() > label->width()))
                clipped << label->objectName();
        }
        for (QPushButton *button : form->findChildren<QPushButton *>()) {
            if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
                clipped << button->objectName();
        }
    }
    // The longest list word fits a row drop-down.
    addRows(MinusForm, { QString() });
    QComboBox *box = MinusRows[0].PriorityBox;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    const QRect field = box->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    for (const QString &word : PriorityGrades + ProbabilityGrades) {
        if (box->fontMetrics().horizontalAdvance(word) + 4 > field.width())
            clipped << word;
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char(','))));
}

WW_TEST_MAIN(TestListWindow)
void TestListWindow::rowKeysAreNoTextFieldKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("move up") << MoveRowUpKey;
    QTest::newRow("move down") << MoveRowDownKey;
    QTest::newRow("delete") << DeleteRowKey;
}

// A row key must never be one that a text field or a drop-down already answers: no standard key
// of this platform is bound to it, and a line edit and an editable drop-down given it change
// nothing.
void TestListWindow::rowKeysAreNoTextFieldKeys()
{
    QFETCH(QKeySequence, key);
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < standard.keyCount(); ++i) {
        const auto name = QKeySequence::StandardKey(standard.value(i));
        QVERIFY2(!QKeySequence::keyBindings(name).contains(key), standard.key(i));
    }
    const QKeyCombination combination = key[0];
    QLineEdit edit(QStringLiteral("одно другое третье"));
    edit.setCursorPosition(5);
    QTest::keyClick(&edit, combination.key(), combination.keyboardModifiers());
    QCOMPARE(edit.text(), QStringLiteral("одно другое третье"));
    QCOMPARE(edit.cursorPosition(), 5);
    QComboBox box;
    box.setEditable(true);
    box.addItems(PriorityGrades);
    box.setCurrentIndex(2);
    QTest::keyClick(&box, combination.key(), combination.keyboardModifiers());
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(box.currentText(), PriorityGrades[2]);
}

// Ctrl+Delete in a title is the text field's: it deletes the next word, and the row stays.
void TestListWindow::ctrlDeleteInATitleDeletesAWord()
{
    addRows(m_form, { QStringLiteral("Свежий воздух"), QStringLiteral("Баня") });
    QLineEdit *title = PlusRows[0].TitleEdit;
    click(title);
    title->setCursorPosition(0);
    QTest::keyClick(title, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(activeCount(), 2);
    QCOMPARE(titles(), QStringList({ QStringLiteral("воздух"), QStringLiteral("Баня") }));
}

void TestListWindow::rowKeysWork_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("delete from a title") << 0 << DeleteRowKey << QStringList({ "2", "3" });
    QTest::newRow("delete from a drop-down") << 2 << DeleteRowKey << QStringList({ "1", "2" });
    QTest::newRow("up") << 1 << MoveRowUpKey << QStringList({ "2", "1", "3" });
    QTest::newRow("down") << 1 << MoveRowDownKey << QStringList({ "1", "3", "2" });
}

// The row keys act on the row whose control has the focus, and «Удалить» names its key.
void TestListWindow::rowKeysWork()
{
    QFETCH(int, row);
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, after);
    addRows(m_form, numbered(3));
    QWidget *control = row == 2 ? static_cast<QWidget *>(PlusRows[row].PriorityBox.data())
                                : PlusRows[row].TitleEdit.data();
    click(control);
    const QKeyCombination combination = key[0];
    QTest::keyClick(control, combination.key(), combination.keyboardModifiers());
    QCOMPARE(titles(), after);
    const QString name = key.toString(QKeySequence::NativeText);
    if (key == DeleteRowKey) {
        QVERIFY2(ui(m_form).BitBtn5->toolTip().contains(name),
            qPrintable(ui(m_form).BitBtn5->toolTip()));
        QVERIFY(ui(m_form).BitBtn5->accessibleDescription().contains(name));
        QVERIFY(PlusRows[0].TitleEdit->accessibleDescription().contains(name));
    }
}

// Long titles that end alike are told apart by their beginnings: a row added, typed or opened,
// and a row moved, shows its title from the first character, and the whole title as its tooltip.
void TestListWindow::longTitlesShowTheirBeginning()
{
    const QString ending = QString(300, QChar(u'ж'));
    const QString first = QStringLiteral("Первый ") + ending;
    const QString second = QStringLiteral("Второй ") + ending;
    addRows(m_form, { first, second });
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(PlusRows[i].TitleEdit->cursorPosition(), 0);
        QVERIFY(PlusRows[i].TitleEdit->toolTip().contains(i == 0 ? first : second));
    }
    click(PlusRows[0].TitleEdit);
    clickHalf(ui(m_form).UpDown1, UpDown::Down);
    QCOMPARE(titles(), QStringList({ second, first }));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(PlusRows[i].TitleEdit->cursorPosition(), 0);
    QVERIFY(PlusRows[0].TitleEdit->toolTip().contains(second));
}

// A typed title is text: its tooltip shows the characters typed, never markup laid out.
void TestListWindow::titleToolTipIsPlainText()
{
    const QString title = QStringLiteral("<img src=\"/etc/passwd\"><b>жирный</b> & <i>x</i>");
    addRows(m_form, { title });
    QTextDocument shown;
    shown.setHtml(PlusRows[0].TitleEdit->toolTip());
    QCOMPARE(shown.toPlainText(), title);
    QCOMPARE(shown.toHtml().count(QStringLiteral("<img")), 0);
}

#include "tst_listwindow.moc"
