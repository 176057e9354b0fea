// The checks that run when the focus leaves a row drop-down: which entries pass, how a custom
// probability is rewritten, and that a refused entry gets one message per real loss of focus.
#include "wizardsupport.h"

#include "platform/language.h"

#include <QAbstractItemView>

class TestRowChecks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void leavingADropDown_data();
    void leavingADropDown();
    void enterInADropDown_data();
    void enterInADropDown();
    void inEnglish_data();
    void inEnglish();
    void titlesAreNeverChecked();
    void pickedListWordPasses();
    void rewrittenEntryPassesAgain();
    void realBox();
    void boxTakingTheFocusIsNoLossOfFocus();
    void anotherWindowIsNoLossOfFocus();
    void moveChecksTheEntryBeforeItTravels_data();
    void moveChecksTheEntryBeforeItTravels();
    void clickedRowIsCurrentAfterTheMessage();

private:
    TForm2 *m_form = nullptr;
};

// Every test starts as the program does and goes to step 1 through the main window.
void TestRowChecks::init()
{
    createWindows(FormBuild::OnFirstShow);
    m_form = openStepOne();
    QVERIFY(m_form);
    addRows(m_form, { "первый", "второй" });
}

void TestRowChecks::cleanup()
{
    setMessageInterceptor({});
    applyLanguage(Language::Russian, qApp);
    const QString fault = closeProgram({ Form1, PlusForm, MinusForm });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestRowChecks::leavingADropDown_data()
{
    QTest::addColumn<QString>("box"); // "c1" priority, "c2" probability
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("shownWithMessage"); // the drop-down's text while the box is up
    QTest::addColumn<QString>("after");

    const QString first1 = QStringLiteral("одинаковый");
    const QString first2 = QStringLiteral("достоверно");

    // Priority: a list word, or a whole number from 1 to 100 that stays as typed.
    QTest::newRow("c1 5") << "c1"
                          << "5" << false << ""
                          << "5";
    QTest::newRow("c1 blank then 5") << "c1"
                                     << " 5" << false << ""
                                     << " 5";
    QTest::newRow("c1 +5") << "c1"
                           << "+5" << false << ""
                           << "+5";
    QTest::newRow("c1 007") << "c1"
                            << "007" << false << ""
                            << "007";
    QTest::newRow("c1 1") << "c1"
                          << "1" << false << ""
                          << "1";
    QTest::newRow("c1 100") << "c1"
                            << "100" << false << ""
                            << "100";
    QTest::newRow("c1 hex $A") << "c1"
                               << "$A" << false << ""
                               << "$A";
    QTest::newRow("c1 list word") << "c1"
                                  << "значительный" << false << ""
                                  << "значительный";
    QTest::newRow("c1 0") << "c1"
                          << "0" << true << "0" << first1;
    QTest::newRow("c1 101") << "c1"
                            << "101" << true << "101" << first1;
    QTest::newRow("c1 -3") << "c1"
                           << "-3" << true << "-3" << first1;
    QTest::newRow("c1 1,5") << "c1"
                            << "1,5" << true << "1,5" << first1;
    QTest::newRow("c1 5 then blank") << "c1"
                                     << "5 " << true << "5 " << first1;
    QTest::newRow("c1 abc") << "c1"
                            << "abc" << true << "abc" << first1;
    QTest::newRow("c1 empty") << "c1"
                              << "" << true << "" << first1;
    QTest::newRow("c1 capital letter") << "c1"
                                       << "Значительный" << true << "Значительный" << first1;

    // Probability: a list word, or a whole number from 0 to 100 with or without one "%",
    // rewritten as digits and "%" before its range is tested.
    QTest::newRow("c2 30") << "c2"
                           << "30" << false << ""
                           << "30%";
    QTest::newRow("c2 30%") << "c2"
                            << "30%" << false << ""
                            << "30%";
    QTest::newRow("c2 +7%") << "c2"
                            << "+7%" << false << ""
                            << "7%";
    QTest::newRow("c2 blank then 7%") << "c2"
                                      << " 7%" << false << ""
                                      << "7%";
    QTest::newRow("c2 007") << "c2"
                            << "007" << false << ""
                            << "7%";
    QTest::newRow("c2 0") << "c2"
                          << "0" << false << ""
                          << "0%";
    QTest::newRow("c2 100%") << "c2"
                             << "100%" << false << ""
                             << "100%";
    QTest::newRow("c2 hex $10") << "c2"
                                << "$10" << false << ""
                                << "16%";
    QTest::newRow("c2 list word") << "c2"
                                  << "высокая" << false << ""
                                  << "высокая";
    QTest::newRow("c2 50 на 50") << "c2"
                                 << "50 на 50" << false << ""
                                 << "50 на 50";
    QTest::newRow("c2 150") << "c2"
                            << "150" << true << "150%" << first2;
    QTest::newRow("c2 -5%") << "c2"
                            << "-5%" << true << "-5%" << first2;
    QTest::newRow("c2 101%") << "c2"
                             << "101%" << true << "101%" << first2;
    QTest::newRow("c2 7 blank %") << "c2"
                                  << "7 %" << true << "7 %" << first2;
    QTest::newRow("c2 lone %") << "c2"
                               << "%" << true << "%" << first2;
    QTest::newRow("c2 5%%") << "c2"
                            << "5%%" << true << "5%%" << first2;
    QTest::newRow("c2 abc") << "c2"
                            << "abc" << true << "abc" << first2;
    QTest::newRow("c2 empty") << "c2"
                              << "" << true << "" << first2;
    QTest::newRow("c2 capital letter") << "c2"
                                       << "Высокая" << true << "Высокая" << first2;
    // Nothing completes a typed beginning into a list word.
    QTest::newRow("c2 beginning of a word") << "c2"
                                            << "выс" << true << "выс" << first2;
    QTest::newRow("c1 beginning of a word") << "c1"
                                            << "знач" << true << "знач" << first1;
}

void TestRowChecks::enterInADropDown_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("after");
    QTest::newRow("c1 5") << "c1"
                          << "5" << false << "5";
    QTest::newRow("c2 capital letter") << "c2"
                                       << "Высокая" << true << "достоверно";
    QTest::newRow("c2 list word") << "c2"
                                  << "высокая" << false << "высокая";
}

void TestRowChecks::enterInADropDown()
{
    // Enter confirms the text as typed: it adds no list entry and does not swap the text for a
    // list word that differs only in case.
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, message);
    QFETCH(QString, after);
    MessageLog log;
    QComboBox *target
        = box == QLatin1String("c1") ? PlusRows[0].PriorityBox : PlusRows[0].ProbabilityBox;
    const int entries = target->count();
    click(target);
    typeOver(target, typed);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(target->currentText(), typed);
    QCOMPARE(target->count(), entries);
    tabAway();
    QCOMPARE(log.count(), message ? 1 : 0);
    QCOMPARE(target->currentText(), after);
}

void TestRowChecks::leavingADropDown()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, message);
    QFETCH(QString, shownWithMessage);
    QFETCH(QString, after);

    QComboBox *target
        = box == QLatin1String("c1") ? PlusRows[0].PriorityBox : PlusRows[0].ProbabilityBox;
    QStringList messages;
    QStringList shown;
    setMessageInterceptor(
        [&](const MessageRecord &r) -> std::optional<QMessageBox::StandardButton> {
            messages << r.text;
            shown << target->currentText();
            return QMessageBox::Ok;
        });
    click(target);
    typeOver(target, typed);
    QCOMPARE(target->currentText(), typed);
    tabAway();

    QCOMPARE(messages.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(messages.first(), QStringLiteral("Вы должны ввести целое число от 0 до 100"));
        QCOMPARE(shown.first(), shownWithMessage);
    }
    QCOMPARE(target->currentText(), after);
    // The list keeps its entries, whatever was typed; the rest of the row is untouched.
    QCOMPARE(target->count(), box == QLatin1String("c1") ? 5 : 3);
    QCOMPARE(PlusRows[0].TitleEdit->text(), QStringLiteral("первый"));
    QCOMPARE(rowTexts().at(1), QStringLiteral("второй/одинаковый/достоверно"));
}

void TestRowChecks::inEnglish_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("stored"); // what the decision holds: a list word stays Russian

    const struct
    {
        const char *english;
        const char *russian;
    } priorities[] = { { "equal", "одинаковый" }, { "negligible", "несущественный" },
        { "slight", "незначительный" }, { "substantial", "существенный" },
        { "considerable", "значительный" } },
      probabilities[]
        = { { "certain", "достоверно" }, { "high", "высокая" }, { "fifty-fifty", "50 на 50" } };
    for (const auto &word : priorities) {
        QTest::newRow(qPrintable(QStringLiteral("c1 ") + QLatin1String(word.english)))
            << "c1" << word.english << false << word.english << QString::fromUtf8(word.russian);
    }
    for (const auto &word : probabilities) {
        QTest::newRow(qPrintable(QStringLiteral("c2 ") + QLatin1String(word.english)))
            << "c2" << word.english << false << word.english << QString::fromUtf8(word.russian);
    }
    QTest::newRow("c1 5") << "c1"
                          << "5" << false << "5"
                          << "5";
    QTest::newRow("c2 30") << "c2"
                           << "30" << false << "30%"
                           << "30%";
    QTest::newRow("c1 0") << "c1"
                          << "0" << true << "equal"
                          << "одинаковый";
    QTest::newRow("c1 capital letter") << "c1"
                                       << "Considerable" << true << "equal"
                                       << "одинаковый";
    QTest::newRow("c1 beginning of a word") << "c1"
                                            << "subst" << true << "equal"
                                            << "одинаковый";
    QTest::newRow("c2 150") << "c2"
                            << "150" << true << "certain"
                            << "достоверно";
    QTest::newRow("c2 capital letter") << "c2"
                                       << "High" << true << "certain"
                                       << "достоверно";
    QTest::newRow("c2 abc") << "c2"
                            << "abc" << true << "certain"
                            << "достоверно";
}

// The rows made in Russian, the interface then switched to English: the English list words pass
// and are held as the list words they are, and a bad value is refused with the English message
// and the first English word.
void TestRowChecks::inEnglish()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, message);
    QFETCH(QString, after);
    QFETCH(QString, stored);
    applyLanguage(Language::English, qApp);
    QComboBox *target
        = box == QLatin1String("c1") ? PlusRows[0].PriorityBox : PlusRows[0].ProbabilityBox;
    MessageLog log;
    click(target);
    typeOver(target, typed);
    tabAway();
    QCOMPARE(log.texts(),
        message ? QStringList { QStringLiteral("You must enter a whole number from 0 to 100") }
                : QStringList());
    QCOMPARE(target->currentText(), after);
    QCOMPARE(target->count(), box == QLatin1String("c1") ? 5 : 3);
    const RowTexts row = rowTextsOf(0).first();
    QCOMPARE(box == QLatin1String("c1") ? row.priority : row.probability, stored);
    // Every row holds what a decision may hold, so the save's own check passes.
    QVERIFY(checkListRows(0));
    QCOMPARE(log.count(), message ? 1 : 0);
}

void TestRowChecks::titlesAreNeverChecked()
{
    MessageLog log;
    click(PlusRows[0].TitleEdit);
    PlusRows[0].TitleEdit->selectAll();
    typeText(PlusRows[0].TitleEdit, QStringLiteral("150%"));
    tabAway();
    QCOMPARE(PlusRows[0].TitleEdit->text(), QStringLiteral("150%"));
    QCOMPARE(log.count(), 0);
}

void TestRowChecks::pickedListWordPasses()
{
    // Opening the list is not leaving the drop-down: the typed text is not checked then.
    MessageLog log;
    QComboBox *box = PlusRows[0].ProbabilityBox;
    click(box);
    typeOver(box, QStringLiteral("abc"));
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QCOMPARE(log.count(), 0);
    // Pick "высокая" from the list with the keyboard, then leave.
    box->view()->setCurrentIndex(box->model()->index(1, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), QStringLiteral("высокая"));
    tabAway();
    QCOMPARE(log.count(), 0);
    QCOMPARE(box->currentText(), QStringLiteral("высокая"));
}

void TestRowChecks::rewrittenEntryPassesAgain()
{
    MessageLog log;
    QComboBox *box = PlusRows[1].ProbabilityBox;
    click(box);
    typeOver(box, QStringLiteral("30"));
    tabAway();
    QCOMPARE(box->currentText(), QStringLiteral("30%"));
    click(box);
    tabAway();
    QCOMPARE(box->currentText(), QStringLiteral("30%"));
    QCOMPARE(log.count(), 0);
}

void TestRowChecks::realBox()
{
    click(PlusRows[0].PriorityBox);
    typeOver(PlusRows[0].PriorityBox, QStringLiteral("abc"));
    ModalAnswerer answerer({ QMessageBox::Ok });
    tabAway();
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen &box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("Weighwise"));
    QCOMPARE(box.text, QStringLiteral("Вы должны ввести целое число от 0 до 100"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(PlusRows[0].PriorityBox->currentText(), QStringLiteral("одинаковый"));

    // Coming back to the window and leaving the next drop-down brings nothing more.
    QVERIFY(activate(m_form));
    QCOMPARE(QApplication::focusWidget(), PlusRows[0].ProbabilityBox.data());
    tabAway();
    QTest::qWait(50);
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(!answerer.timedOut());
    QVERIFY(!answerer.unexpected());
}

void TestRowChecks::boxTakingTheFocusIsNoLossOfFocus()
{
    // The next drop-down holds an entry that would be refused (set without passing through the
    // focus, as a fixture). Tab takes the focus into it, and the first box's message then takes
    // the focus away from it: that is no leaving, so no second message comes on top.
    QComboBox *priority = PlusRows[0].PriorityBox;
    QComboBox *probability = PlusRows[0].ProbabilityBox;
    probability->setEditText(QStringLiteral("abc"));
    click(priority);
    typeOver(priority, QStringLiteral("xyz"));
    ModalAnswerer answerer({ QMessageBox::Ok, QMessageBox::Ok });
    tabAway();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(priority->currentText(), QStringLiteral("одинаковый"));
    QCOMPARE(probability->currentText(), QStringLiteral("abc"));

    // Really leaving it later checks it, once.
    QVERIFY(activate(m_form));
    QCOMPARE(QApplication::focusWidget(), probability);
    tabAway();
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(probability->currentText(), QStringLiteral("достоверно"));
    QVERIFY(!answerer.unexpected());
}

void TestRowChecks::anotherWindowIsNoLossOfFocus()
{
    MessageLog log;
    QComboBox *box = PlusRows[1].PriorityBox;
    click(box);
    typeOver(box, QStringLiteral("abc"));
    QWidget other;
    other.setWindowTitle(QStringLiteral("другое окно"));
    other.show();
    QVERIFY(activate(&other));
    QCOMPARE(log.count(), 0);
    other.hide();

    QVERIFY(activate(m_form));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->currentText(), QStringLiteral("abc"));
    tabAway();
    QCOMPARE(log.texts(), QStringList { rowValueMessage() });
    QCOMPARE(box->currentText(), QStringLiteral("одинаковый"));
}

void TestRowChecks::moveChecksTheEntryBeforeItTravels_data()
{
    QTest::addColumn<bool>("keys"); // Ctrl+Up and Ctrl+Down in the drop-down, or the spinner
    QTest::newRow("the spinner") << false;
    QTest::newRow("Ctrl+arrows") << true;
}

void TestRowChecks::moveChecksTheEntryBeforeItTravels()
{
    // Clicking the spinner takes the focus from the drop-down first, so a typed entry is
    // checked (and rewritten, or refused) before the move carries it away; the keys, which
    // leave the focus in the drop-down, check it just the same.
    QFETCH(bool, keys);
    const auto move = [&](QComboBox *box, UpDown::Button half) {
        if (keys)
            QTest::keyClick(
                box, half == UpDown::Up ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        else
            clickHalf(ui(m_form).UpDown1, half);
    };
    MessageLog log;
    click(PlusRows[1].ProbabilityBox);
    typeOver(PlusRows[1].ProbabilityBox, QStringLiteral("40"));
    QCOMPARE(CurrentRow, 2);
    move(PlusRows[1].ProbabilityBox, UpDown::Up);
    QCOMPARE(rowTexts(), QStringList({ "второй/одинаковый/40%", "первый/одинаковый/достоверно" }));
    QCOMPARE(log.count(), 0);

    click(PlusRows[0].PriorityBox);
    typeOver(PlusRows[0].PriorityBox, QStringLiteral("0"));
    move(PlusRows[0].PriorityBox, UpDown::Down);
    QCOMPARE(log.texts(), QStringList { rowValueMessage() });
    QCOMPARE(rowTexts(), QStringList({ "первый/одинаковый/достоверно", "второй/одинаковый/40%" }));

    // A refused entry never reaches another row, so step 3 weighs what the rows show.
    click(PlusRows[1].PriorityBox);
    typeOver(PlusRows[1].PriorityBox, QStringLiteral("abc"));
    move(PlusRows[1].PriorityBox, UpDown::Up);
    QCOMPARE(log.count(), 2);
    QCOMPARE(rowTexts(), QStringList({ "второй/одинаковый/40%", "первый/одинаковый/достоверно" }));
    log.clear();
    click(ui(m_form).BitBtn4);
    QVERIFY(MinusForm && MinusForm->isVisible());
    addRows(MinusForm, { "минус" });
    click(ui(MinusForm).BitBtn4);
    QVERIFY(frmReduct && frmReduct->isVisible());
    click(ui(frmReduct).BitBtn2);
    QVERIFY2(log.texts().isEmpty(), qPrintable(log.texts().join(QLatin1Char('\n'))));
    QVERIFY(frmResult && frmResult->isVisible());
    frmResult->hide(); // only the main and the list windows may stay open after a test
}

void TestRowChecks::clickedRowIsCurrentAfterTheMessage()
{
    // The refused entry's message comes up while the focus is on its way into the clicked row;
    // once it is answered and the window is back, that row is the current one, so "Удалить"
    // deletes the row the user is in, not the one the message was about.
    addRows(m_form, { "третий" });
    click(PlusRows[0].PriorityBox);
    typeOver(PlusRows[0].PriorityBox, QStringLiteral("abc"));
    QCOMPARE(CurrentRow, 1);
    {
        ModalAnswerer answerer({ QMessageBox::Ok });
        click(PlusRows[2].TitleEdit);
        QCOMPARE(answerer.seen().size(), 1);
    }
    QVERIFY(activate(m_form));
    QCOMPARE(QApplication::focusWidget(), PlusRows[2].TitleEdit.data());
    QCOMPARE(CurrentRow, 3);
    MessageLog log;
    click(ui(m_form).BitBtn5);
    QCOMPARE(titles(), QStringList({ "первый", "второй" }));
    QCOMPARE(log.count(), 0);
}

WW_TEST_MAIN(TestRowChecks)
#include "tst_rowchecks.moc"
