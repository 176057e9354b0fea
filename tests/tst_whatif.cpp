// The what-if of «Почему?»: a grade or step 3's comparison changed in place re-weighs a copy of
// the decision at once and the whole window follows, with the list windows' checks and message;
// "Сбросить" brings the decision back, "Перенести в решение" writes the what-if into the decision
// on screen, which then counts as changed; closing forgets it; nothing of the decision changes
// before that.
#include "bicalc.h"
#include "bivars.h"
#include "explain/explanationwindow.h"
#include "keep/decisionfile.h"
#include "keep/decisiononscreen.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/userstate.h"
#include "platform/language.h"
#include "undo/wizardundo.h"
#include "wizardsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <optional>

namespace {

constexpr int PriorityColumn = 2;
constexpr int ProbabilityColumn = 3;

// Pluses 2 against minuses 1,5: "Принять". The bottom plus at 40 % gives 1,4 against 1,5.
Decision handWorked()
{
    Decision d;
    d.description = QStringLiteral("Переезд");
    d.pluses
        = { { "Прибыль", "одинаковый", "достоверно" }, { "Опыт", "одинаковый", "достоверно" } };
    d.minuses = { { "Расходы", "значительный", "достоверно" },
        { "Хлопоты", "одинаковый", "достоверно" } };
    return d;
}

ExplanationWindow *whyWindow() { return frmResult ? frmResult->explanationWindow() : nullptr; }

QPushButton *button(ExplanationWindow *why, const char *name)
{
    return why->findChild<QPushButton *>(QLatin1String(name));
}

QLabel *whatIfLabel(ExplanationWindow *why)
{
    return why->findChild<QLabel *>(QStringLiteral("whatIfLabel"));
}

// The drop-down open in `table`'s cell, after F2 on it as the user opens it.
QComboBox *openGrade(QTableWidget *table, int row, int column)
{
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    // One closed before may still wait for its deletion.
    for (QComboBox *editor :
        table->viewport()->findChildren<QComboBox *>(QStringLiteral("whatIfEditor")))
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Types `text` over the open drop-down's text and presses Enter.
void typeGrade(QComboBox *editor, const QString &text)
{
    editor->lineEdit()->selectAll();
    // Keys for what a keyboard types here; other letters as an input method gives them.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(editor->lineEdit(), text);
    else
        editor->lineEdit()->insert(text);
    QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
}

// The explanation of `input` as a fresh weighing gives it.
ExplanationContent freshContent(const DecisionInput &input)
{
    return explanationContent(explainDecision(input));
}

} // namespace

class TestWhatIf : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedValueReweighsAtOnce();
    void wordPickedByKeyboard();
    void refusedValueChangesNothing_data();
    void refusedValueChangesNothing();
    void comparisonChosenInPlace();
    void resetGivesTheDecision();
    void whatIfThatCannotBeWeighed();
    void closingForgetsIt();
    void applyWritesTheDecision();
    void fieldsNamedInTabOrder();
    void englishWhatIf();

private:
    std::optional<QTemporaryDir> m_dir;
    ExplanationWindow *m_why = nullptr;
};

void TestWhatIf::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    setStateFolder(m_dir->filePath(QStringLiteral("state")));
    SetStandardCoefficients();
    createWindows(FormBuild::Now);
    QVERIFY(bringUp(QStringLiteral("why"), handWorked()));
    m_why = whyWindow();
    QVERIFY(m_why && m_why->isVisible());
    QCOMPARE(Verdict, 1);
}

void TestWhatIf::cleanup()
{
    m_why = nullptr;
    const QString fault = closeProgram(programWindows());
    applyLanguage(Language::Russian, qApp);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A typed probability: the headline says what changed, every part is a fresh weighing of the
// changed copy, the value is marked, and the decision on screen is as it was.
void TestWhatIf::typedValueReweighsAtOnce()
{
    const DecisionRecord before = currentDecisionRecord();
    const ExplanationContent entered = m_why->shownContent();
    QVERIFY(whatIfLabel(m_why)->isHidden());
    QVERIFY(!button(m_why, "resetButton")->isEnabled());

    QComboBox *editor = openGrade(ui(m_why).plusTable, 1, ProbabilityColumn);
    QVERIFY(editor);
    QCOMPARE(editor->currentText(), QStringLiteral("достоверно"));
    typeGrade(editor, QStringLiteral("40"));
    QTRY_COMPARE(m_why->whatIfInput().pluses.probabilities.at(1), QStringLiteral("40%"));

    const ExplanationContent &c = m_why->shownContent();
    QCOMPARE(
        c.whatIf, QStringLiteral("Что если: результат «Не принимать» (в решении — «Принять»)"));
    QCOMPARE(whatIfLabel(m_why)->text(), c.whatIf);
    QVERIFY(whatIfLabel(m_why)->isVisible());
    ExplanationContent fresh = freshContent(m_why->whatIfInput());
    QCOMPARE(c.headline, fresh.headline);
    QCOMPARE(c.totals, fresh.totals);
    QCOMPARE(c.pluses.rows, fresh.pluses.rows);
    QCOMPARE(c.comparisonSummary, fresh.comparisonSummary);
    QCOMPARE(c.tipping.size(), fresh.tipping.size());
    QVERIFY(c.headline != entered.headline);
    QCOMPARE(ui(m_why).headlineLabel->text(), c.headline);
    QCOMPARE(ui(m_why).plusTable->item(1, ProbabilityColumn)->text(), QStringLiteral("40%"));
    QVERIFY(ui(m_why).plusTable->item(1, ProbabilityColumn)->font().italic());
    QVERIFY(!ui(m_why).plusTable->item(0, ProbabilityColumn)->font().italic());
    QVERIFY(ui(m_why).plusTable->item(1, ProbabilityColumn)->toolTip().contains("«достоверно»"));
    // Still open: Enter took the value and pressed no button.
    QVERIFY(m_why->isVisible());
    QVERIFY(button(m_why, "resetButton")->isEnabled());
    QVERIFY(button(m_why, "applyButton")->isEnabled());

    QCOMPARE(currentDecisionRecord(), before);
    QCOMPARE(Verdict, 1);
    // The copy says it is a what-if.
    QVERIFY(m_why->plainText().contains(c.headline + u'\n' + c.whatIf + u'\n'));

    // Typing on a grade's cell opens its drop-down with what is typed in place of the value.
    MessageLog messages;
    QTableWidget *minuses = ui(m_why).minusTable;
    minuses->setFocus(Qt::OtherFocusReason);
    minuses->setCurrentCell(1, ProbabilityColumn);
    QTest::keyClicks(minuses, QStringLiteral("7"));
    QComboBox *typed = nullptr;
    for (QComboBox *open : minuses->viewport()->findChildren<QComboBox *>())
        if (open->isVisible())
            typed = open;
    QVERIFY(typed);
    QTest::keyClick(typed->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE(m_why->whatIfInput().minuses.probabilities.at(1), QStringLiteral("7%"));
    QCOMPARE(messages.texts(), QStringList());
}

// A word picked with the arrow keys in the open drop-down and Enter: the top plus
// "значительный" ties (3 against 3).
void TestWhatIf::wordPickedByKeyboard()
{
    QComboBox *editor = openGrade(ui(m_why).plusTable, 0, PriorityColumn);
    QVERIFY(editor);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(editor->lineEdit(), Qt::Key_Down);
    QCOMPARE(editor->currentText(), QStringLiteral("значительный"));
    QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE(m_why->whatIfInput().pluses.priorities.at(0), QStringLiteral("значительный"));
    QCOMPARE(m_why->shownContent().whatIf,
        QStringLiteral("Что если: результат «50/50» (в решении — «Принять»)"));
    // A second change on top of the first: the bottom plus at 50 % then loses.
    typeGrade(openGrade(ui(m_why).plusTable, 1, ProbabilityColumn), QStringLiteral("50%"));
    QTRY_COMPARE(m_why->whatIfInput().pluses.probabilities.at(1), QStringLiteral("50%"));
    QCOMPARE(m_why->shownContent().headline, freshContent(m_why->whatIfInput()).headline);
    QCOMPARE(m_why->shownContent().whatIf,
        QStringLiteral("Что если: результат «Не принимать» (в решении — «Принять»)"));
}

void TestWhatIf::refusedValueChangesNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("probability above 100") << ProbabilityColumn << "101";
    QTest::newRow("probability not a number") << ProbabilityColumn << "many";
    QTest::newRow("priority 0") << PriorityColumn << "0";
    QTest::newRow("priority a fraction") << PriorityColumn << "1,5";
}

// The list windows' check and message; the what-if stays as it was.
void TestWhatIf::refusedValueChangesNothing()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    MessageLog messages;
    typeGrade(openGrade(ui(m_why).minusTable, 0, column), text);
    QTRY_COMPARE(messages.texts(), QStringList { rowValueMessage() });
    QVERIFY(!m_why->whatIfDiffers());
    QVERIFY(whatIfLabel(m_why)->isHidden());
    QCOMPARE(ui(m_why).minusTable->item(0, column)->text(),
        column == PriorityColumn ? QStringLiteral("значительный") : QStringLiteral("достоверно"));
    QVERIFY(m_why->isVisible());
}

// Enter on a comparison in its table chooses it: "минус" на порядок весомее.
void TestWhatIf::comparisonChosenInPlace()
{
    QTableWidget *table = ui(m_why).comparisonTable;
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentCell(ComparisonCount - 1, 0);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(m_why->whatIfInput().chosenItem, ComparisonCount - 1);
    QVERIFY(m_why->isVisible());
    const ExplanationContent &c = m_why->shownContent();
    QCOMPARE(c.comparisons.marked, ComparisonCount - 1);
    QCOMPARE(
        c.whatIf, QStringLiteral("Что если: результат «Не принимать» (в решении — «Принять»)"));
    QVERIFY(table->item(ComparisonCount - 1, 0)->font().italic());
    // A double click chooses the same way.
    const QRect cell = table->visualItemRect(table->item(SameWeightItem, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_why->whatIfInput().chosenItem, SameWeightItem);
    QVERIFY(!m_why->whatIfDiffers());
}

void TestWhatIf::resetGivesTheDecision()
{
    const ExplanationContent entered = m_why->shownContent();
    typeGrade(openGrade(ui(m_why).minusTable, 1, ProbabilityColumn), QStringLiteral("0"));
    QTRY_VERIFY(m_why->whatIfDiffers());
    click(button(m_why, "resetButton"));
    QVERIFY(!m_why->whatIfDiffers());
    const ExplanationContent &c = m_why->shownContent();
    QCOMPARE(c.whatIf, QString());
    QCOMPARE(c.headline, entered.headline);
    QCOMPARE(explanationPlainText(c, QString()), explanationPlainText(entered, QString()));
    QVERIFY(whatIfLabel(m_why)->isHidden());
    QVERIFY(!ui(m_why).minusTable->item(1, ProbabilityColumn)->font().italic());
}

// A top minus of probability 0 leaves nothing to divide by: the window says so, and the rows'
// grades stay on view (without figures) to be changed back in place.
void TestWhatIf::whatIfThatCannotBeWeighed()
{
    typeGrade(openGrade(ui(m_why).minusTable, 0, ProbabilityColumn), QStringLiteral("0"));
    QTRY_VERIFY(m_why->whatIfDiffers());
    const ExplanationContent &c = m_why->shownContent();
    QVERIFY2(c.headline.startsWith(QStringLiteral("Результат не вычисляется: ")),
        qPrintable(c.headline));
    QCOMPARE(
        c.whatIf, QStringLiteral("Что если: результат не вычисляется (в решении — «Принять»)"));
    QVERIFY(ui(m_why).minusTable->isVisible());
    QVERIFY(ui(m_why).comparisonTable->isHidden());
    QCOMPARE(ui(m_why).minusTable->item(0, ProbabilityColumn)->text(), QStringLiteral("0%"));
    QCOMPARE(ui(m_why).minusTable->item(0, 4)->text(), QStringLiteral("—"));
    typeGrade(openGrade(ui(m_why).minusTable, 0, ProbabilityColumn), QStringLiteral("достоверно"));
    QTRY_VERIFY(!m_why->whatIfDiffers());
    QVERIFY(ui(m_why).comparisonTable->isVisible());
}

// Closing with a what-if asks nothing and forgets it: the next «Почему?» explains the decision.
void TestWhatIf::closingForgetsIt()
{
    const DecisionRecord before = currentDecisionRecord();
    const ExplanationContent entered = m_why->shownContent();
    typeGrade(openGrade(ui(m_why).plusTable, 1, ProbabilityColumn), QStringLiteral("10"));
    QTRY_VERIFY(m_why->whatIfDiffers());
    MessageLog messages;
    click(ui(m_why).closeButton);
    QVERIFY(!m_why->isVisible());
    QCOMPARE(messages.count(), 0);
    QCOMPARE(currentDecisionRecord(), before);
    click(ui(frmResult).whyButton);
    QVERIFY(m_why->isVisible());
    QVERIFY(!m_why->whatIfDiffers());
    QCOMPARE(m_why->shownContent().headline, entered.headline);
}

// "Перенести в решение": the rows and step 3 take the what-if's grades and comparison, the
// decision kept in a file is changed («*», the save question), and the walk to the result gives
// the what-if's verdict.
void TestWhatIf::applyWritesTheDecision()
{
    // The decision kept in a file first, so that a change shows.
    DecisionRecord record = currentDecisionRecord();
    const QString file = m_dir->filePath(QStringLiteral("Переезд.wwd"));
    writeFile(file, writeDecisionFile(record));
    {
        // The decision on screen, entered and not kept, is replaced by the same one from its file.
        MessageLog messages;
        messages.queueAnswer(QMessageBox::Yes);
        QVERIFY(openDecisionFile(file));
        QCOMPARE(messages.texts(), QStringList { QStringLiteral("Заменить текущее решение?") });
    }
    QCOMPARE(decisionName(), QStringLiteral("Переезд"));
    QVERIFY(!hasUnsavedChanges());
    click(ui(Form1).BitBtn1);
    click(ui(PlusForm).BitBtn4);
    click(ui(MinusForm).BitBtn4);
    click(ui(frmReduct).BitBtn2);
    QVERIFY(frmResult->isVisible());
    click(ui(frmResult).whyButton);
    m_why = whyWindow();
    QVERIFY(m_why->isVisible());

    // The top minus "1" over the one below and the minus «незначительно» heavier: minuses
    // (1 + 1) × 1,5 = 3 against pluses 2.
    typeGrade(openGrade(ui(m_why).minusTable, 0, PriorityColumn), QStringLiteral("1"));
    QTRY_VERIFY(m_why->whatIfDiffers());
    QTableWidget *comparisons = ui(m_why).comparisonTable;
    comparisons->setFocus(Qt::OtherFocusReason);
    comparisons->setCurrentCell(SameWeightItem + 2, 0);
    QTest::keyClick(comparisons, Qt::Key_Return);
    const DecisionInput whatIf = m_why->whatIfInput();
    const int verdict = freshContent(whatIf).verdict;
    QCOMPARE(currentDecisionRecord(), record); // nothing yet
    QVERIFY(!hasUnsavedChanges());

    click(button(m_why, "applyButton"));
    QVERIFY(!m_why->isVisible());
    QVERIFY(Form1->isVisible());
    const DecisionRecord applied = currentDecisionRecord();
    QCOMPARE(applied.minuses.at(0).priority, QStringLiteral("1"));
    QCOMPARE(applied.comparison, ComparisonItems.at(SameWeightItem + 2));
    QCOMPARE(applied.pluses, record.pluses);
    QCOMPARE(applied.minuses.at(1), record.minuses.at(1));
    QCOMPARE(applied.description, record.description);
    refreshDecisionState();
    QVERIFY(hasUnsavedChanges());
    QVERIFY(Form1->isWindowModified());

    click(ui(Form1).BitBtn1);
    click(ui(PlusForm).BitBtn4);
    click(ui(MinusForm).BitBtn4);
    click(ui(frmReduct).BitBtn2);
    QVERIFY(frmResult->isVisible());
    QCOMPARE(Verdict, verdict);
    QCOMPARE(Verdict, -1);

    // The what-if applied is one step of the decision: undone in one, as the file holds it.
    QVERIFY(undoDecisionChange());
    QCOMPARE(currentDecisionRecord(), record);
    refreshDecisionState();
    QVERIFY(!hasUnsavedChanges());
}

// The editors are named with their row and field, the cells say they can be changed, and the
// buttons come after the designed ones in the tab order.
void TestWhatIf::fieldsNamedInTabOrder()
{
    QComboBox *editor = openGrade(ui(m_why).minusTable, 1, ProbabilityColumn);
    QVERIFY(editor);
    QCOMPARE(editor->accessibleName(), QStringLiteral("Минус 2 «Хлопоты»: вероятность"));
    QTest::keyClick(editor->lineEdit(), Qt::Key_Escape);
    QTRY_VERIFY(!ui(m_why).minusTable->viewport()->findChild<QComboBox *>()
        || ui(m_why).minusTable->viewport()->findChild<QComboBox *>()->isHidden());
    QVERIFY(ui(m_why)
                .plusTable->item(0, PriorityColumn)
                ->data(Qt::AccessibleDescriptionRole)
                .toString()
                .startsWith(QStringLiteral("Плюс 1 «Прибыль»: приоритет")));
    QWidget *reset = button(m_why, "resetButton");
    QWidget *apply = button(m_why, "applyButton");
    QCOMPARE(ui(m_why).closeButton->nextInFocusChain(), reset);
    QCOMPARE(reset->nextInFocusChain(), apply);
    QVERIFY(!m_why->whatIfDiffers()); // Escape kept the value
}

void TestWhatIf::englishWhatIf()
{
    applyLanguage(Language::English, qApp);
    typeGrade(openGrade(ui(m_why).plusTable, 1, ProbabilityColumn), QStringLiteral("40"));
    QTRY_VERIFY(m_why->whatIfDiffers());
    QCOMPARE(m_why->shownContent().whatIf,
        QStringLiteral("What if: the result would be “Do not accept” (in the decision, “Accept”)"));
    QCOMPARE(button(m_why, "resetButton")->text(), QStringLiteral("&Reset"));
    QCOMPARE(button(m_why, "applyButton")->text(), QStringLiteral("&Apply to the decision"));
    // Back in Russian, the what-if stays as it was.
    applyLanguage(Language::Russian, qApp);
    QVERIFY(m_why->whatIfDiffers());
    QCOMPARE(m_why->shownContent().whatIf,
        QStringLiteral("Что если: результат «Не принимать» (в решении — «Принять»)"));
}

WW_TEST_MAIN(TestWhatIf)
#include "tst_whatif.moc"
