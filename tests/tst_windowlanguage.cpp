// The windows in English and back: each window's texts in the interface's language, also when the
// language changes while the windows hold a decision, with everything the user entered and every
// window shows kept through the change.
#include "keep/decisionfile.h"
#include "keep/decisiononscreen.h"
#include "keep/decisionstore.h"
#include "platform/convert.h"
#include "platform/language.h"
#include "wizardsupport.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {

// The main text of a window's control: a label's, a button's, an action's text, a menu's or a
// group's title, a memo's or an edit's text, a drop-down's current text; the window's title for
// no name.
QString mainText(QWidget *window, const QString &name)
{
    if (name.isEmpty())
        return window->windowTitle();
    QObject *object = window->findChild<QObject *>(name);
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->text();
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->title();
    if (auto *group = qobject_cast<QGroupBox *>(object))
        return group->title();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(object))
        return memo->toPlainText();
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(object))
        return box->currentText();
    return QStringLiteral("(no control %1)").arg(name);
}

// Every text a window shows or gives a screen reader, control by control in the order of its
// children (windows of their own left out), each named by its control.
QStringList windowTexts(QWidget *window)
{
    QStringList texts { QStringLiteral("window: ") + window->windowTitle(),
        window->accessibleName(), window->accessibleDescription() };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window)
            continue;
        QStringList t { w->objectName(), w->accessibleName(), w->accessibleDescription(),
            w->toolTip() };
        if (auto *label = qobject_cast<QLabel *>(w))
            t << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            t << button->text();
        if (auto *group = qobject_cast<QGroupBox *>(w))
            t << group->title();
        if (auto *menu = qobject_cast<QMenu *>(w))
            t << menu->title();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            t << edit->text();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            t << memo->toPlainText();
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < box->count(); ++i)
                t << box->itemText(i);
            t << box->currentText() << QString::number(box->currentIndex());
        }
        texts << t.join(QLatin1Char('|'));
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        texts << action->objectName() + QLatin1Char('|') + action->text() + QLatin1Char('|')
                + action->toolTip() + QLatin1Char('|') + action->shortcut().toString();
    }
    return texts;
}

// The texts of `windows` that hold a Cyrillic letter.
QStringList cyrillicTexts(const QList<QWidget *> &windows)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    for (QWidget *window : windows) {
        for (const QString &text : windowTexts(window)) {
            if (text.contains(cyrillic))
                found << text;
        }
    }
    return found;
}

QList<RowTexts> shownRows(const QList<RowTexts> &rows)
{
    QList<RowTexts> shown;
    for (const RowTexts &row : rows)
        shown.append({ row.title, shownGrade(row.priority), shownGrade(row.probability) });
    return shown;
}

// The first worked example as the user enters it in the interface's language, its titles in
// English.
Decision exampleOne()
{
    Decision decision;
    decision.description = QStringLiteral("Go on holiday by the sea");
    decision.pluses = shownRows(exampleOnePluses());
    decision.pluses[0].title = QStringLiteral("Holiday");
    decision.pluses[1].title = QStringLiteral("Tan");
    decision.minuses = shownRows(exampleOneMinuses());
    decision.minuses[0].title = QStringLiteral("Costs");
    return decision;
}

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void englishTexts_data();
    void englishTexts();
    void roundTripKeepsTheDecision();
    void stepThreeKeepsItsWarningAndComparison();
    void stepThreeAnswersInEnglish();
    void settingsKeepTheirEdits();
};

void TestWindowLanguage::init() { createWindows(FormBuild::OnFirstShow); }

void TestWindowLanguage::cleanup()
{
    setMessageInterceptor({});
    applyLanguage(Language::Russian, qApp);
    const QString fault = closeProgram(programWindows());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestWindowLanguage::englishTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // none: the window's title
    QTest::addColumn<QString>("text");
    const struct
    {
        const char *window;
        const char *control;
        const char *text;
    } rows[] = {
        { "main", "", "Weighwise v1.1" },
        { "main", "Label1", "Describe the decision you have to make:" },
        { "main", "BitBtn3", "Clear" },
        { "main", "BitBtn1", "Next >>" },
        { "main", "N1", "&File" },
        { "main", "newDecisionAction", "&New decision" },
        { "main", "recentDecisionsMenu", "&Recent decisions" },
        { "main", "saveDecisionAsAction", "Save decision &as..." },
        { "main", "compareDecisionsAction", "Co&mpare decisions..." },
        { "main", "N3", "&Quit" },
        { "main", "N2", "Settings" },
        { "main", "N6", "Expert coefficients..." },
        { "main", "languageAction", "Language..." },
        { "main", "guideAction", "&Help" },
        { "main", "N5", "About..." },
        { "guide", "", "Help" },
        { "guide", "closeButton", "&Close" },
        { "about", "", "About Weighwise" },
        { "about", "BitBtn1", "OK" },
        { "step 1", "", "Step 1" },
        { "step 1", "Label2", "Title" },
        { "step 1", "Label3", "Priority" },
        { "step 1", "Label4", "Probability" },
        { "step 1", "btnAdd", "Add" },
        { "step 1", "BitBtn5", "Delete" },
        { "step 1", "BitBtn3", "<< Back" },
        { "step 1", "c11", "substantial" },
        { "step 1", "c21", "high" },
        { "step 1", "c22", "fifty-fifty" },
        // A priority counts against the item below it, as the weighing and "Why?" count it.
        { "step 1", "Label5",
            "For a priority, either pick a value from the drop-down list or type your own "
            "coefficient (1-100): how many times the item outweighs the one below it. A "
            "probability is set the same way." },
        { "step 1", "Label1",
            "Describe the positive sides of the decision in order of priority, with the most "
            "significant “pros” at the top of the list. For each item, decide how much more it "
            "matters than the one below it. Roughly estimate the probability of each item." },
        { "step 2", "Label1",
            "Describe the negative sides of the decision in order of priority, with the most "
            "serious “cons” at the top of the list. Decide the priority of each item relative "
            "to the one below it. Roughly estimate the probability of each item." },
        { "step 2", "", "Step 2" },
        { "step 2", "c11", "equal" },
        { "step 2", "c21", "certain" },
        { "step 3", "", "Step 3" },
        { "step 3", "Label4", "Numeric values:" },
        { "step 3", "Edit1", "Holiday [high]" },
        { "step 3", "Edit2", "Costs [certain]" },
        { "step 3", "ComboBox1", "“pro” and “con” weigh the same" },
        { "step 3", "BitBtn2", "Next >>" },
        { "result", "", "Result" },
        { "result", "Label1", "Accept" },
        { "result", "BitBtn1", "Back" },
        { "result", "BitBtn2", "Finish" },
        { "result", "whyButton", "&Why?" },
        { "result", "saveButton", "&Save..." },
        { "result", "reportButton", "&Report..." },
        { "result", "printButton", "&Print..." },
        { "settings", "", "Expert coefficients" },
        { "settings", "GroupBox1", "Priority coefficients" },
        { "settings", "GroupBox2", "Comparison coefficients" },
        { "settings", "GroupBox3", "Probability coefficients" },
        { "settings", "Label1", "negligible" },
        { "settings", "Label5", "order of magnitude" },
        { "settings", "Label12", "fifty-fifty" },
        { "settings", "BitBtn1", "OK" },
        { "settings", "Button1", "Defaults" },
        { "settings", "BitBtn2", "Cancel" },
        { "compare", "", "Compare decisions" },
        { "compare", "whyButton", "&Why?" },
        { "compare", "addButton", "&Add..." },
        { "compare", "reportButton", "Re&port..." },
        { "compare", "closeButton", "C&lose" },
    };
    for (const auto &r : rows) {
        const QString tag = QStringLiteral("%1: %2").arg(QLatin1String(r.window),
            *r.control ? QLatin1String(r.control) : QLatin1String("title"));
        QTest::newRow(qPrintable(tag))
            << QString::fromLatin1(r.window) << QString::fromLatin1(r.control)
            << QString::fromUtf8(r.text);
    }
}

// The windows the program starts with are made in Russian; in English the main window speaks
// English at once, and the windows built on their first showing are built in English.
void TestWindowLanguage::englishTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    applyLanguage(Language::English, qApp);
    // The change builds none of the windows that wait for their first showing.
    QVERIFY(
        !frmReduct->built() && !frmResult->built() && !frmSetting->built() && !frmAbout->built());
    QWidget *w = bringUp(window, exampleOne());
    QVERIFY(w);
    QCOMPARE(mainText(w, control), text);
    QCOMPARE(cyrillicTexts({ w }), QStringList());
}

// A decision on every window of the wizard, from a file; the language changes to English and back
// while the result shows. Nothing the user entered changes, the decision stays unchanged against
// its file, every list word and the verdict are said in English, and Russian gives back every
// text there was.
void TestWindowLanguage::roundTripKeepsTheDecision()
{
    DecisionRecord record;
    record.description = QStringLiteral("Holiday by the sea");
    record.pluses
        = { { QStringLiteral("Sea"), QStringLiteral("существенный"), QStringLiteral("высокая") },
              { QStringLiteral("Tan"), QStringLiteral("3"), QStringLiteral("30%") } };
    record.minuses = { { QStringLiteral("Costs"), QStringLiteral("одинаковый"),
        QStringLiteral("достоверно") } };
    record.comparison = ComparisonItems.at(3);
    record.plusNumber = QStringLiteral("abc");
    const QString file = testSettingsFolder() + QStringLiteral("/Holiday.wwd");
    writeFile(file, writeDecisionFile(record));
    QVERIFY(openDecisionFile(file));
    Decision walk; // nothing more typed on the way
    walk.comparison = 3;
    walk.nextPlus = QStringLiteral("not yet added");
    QVERIFY(bringUp(QStringLiteral("result"), walk));
    const int verdict = Verdict;
    const QString resultDescription = ui(frmResult).Memo1->toPlainText();
    QCOMPARE(resultDescription, record.description);
    QCOMPARE(currentDecisionRecord(), record);
    const QString title = QStringLiteral("Holiday — Weighwise v1.1");
    QTRY_COMPARE(shownTitle(Form1), title);

    const QList<QWidget *> windows { Form1, PlusForm, MinusForm, frmReduct, frmResult };
    QList<QStringList> russian;
    for (QWidget *w : windows)
        russian << windowTexts(w);

    for (const bool changed : { false, true }) {
        const QString marked = (changed ? QStringLiteral("*") : QString()) + title;
        applyLanguage(Language::English, qApp);
        QTest::qWait(20); // a change of the decision would mark the title by now
        QCOMPARE(currentDecisionRecord().pluses, record.pluses);
        QCOMPARE(shownTitle(Form1), marked);
        QCOMPARE(cyrillicTexts(windows), QStringList());

        // The rows: the words in English, the typed values and titles as typed.
        const ItemRow &sea = PlusRows[0];
        const ItemRow &tan = PlusRows[1];
        QCOMPARE(PlusForm->windowTitle(), QStringLiteral("Step 1"));
        QCOMPARE(MinusForm->windowTitle(), QStringLiteral("Step 2"));
        QVERIFY(ui(PlusForm).Label1->text().startsWith(QStringLiteral("Describe the positive")));
        QVERIFY(ui(MinusForm).Label1->text().startsWith(QStringLiteral("Describe the negative")));
        QCOMPARE(ui(PlusForm).Edit1->text(), walk.nextPlus);
        QCOMPARE(sea.TitleEdit->text(), QStringLiteral("Sea"));
        QCOMPARE(sea.PriorityBox->currentText(), QStringLiteral("substantial"));
        QCOMPARE(sea.PriorityBox->currentIndex(), 3);
        QCOMPARE(sea.ProbabilityBox->currentText(), QStringLiteral("high"));
        QCOMPARE(tan.PriorityBox->currentText(), QStringLiteral("3"));
        QCOMPARE(tan.ProbabilityBox->currentText(), QStringLiteral("30%"));
        QCOMPARE(MinusRows[0].ProbabilityBox->currentText(), QStringLiteral("certain"));
        QStringList priorities;
        for (int i = 0; i < tan.PriorityBox->count(); ++i)
            priorities << tan.PriorityBox->itemText(i);
        QCOMPARE(priorities, shownGrades(PriorityGrades));
        QCOMPARE(priorities.first(), QStringLiteral("equal"));
        QCOMPARE(tan.TitleEdit->accessibleName(), QStringLiteral("Title, item 2"));
        QCOMPARE(tan.ProbabilityBox->accessibleName(), QStringLiteral("Probability, item 2"));
        QCOMPARE(tan.TitleEdit->accessibleDescription(),
            QStringLiteral("Ctrl+Up or Ctrl+Down moves the item, %1 deletes it")
                .arg(DeleteRowKey.toString(QKeySequence::NativeText)));
        QCOMPARE(ui(PlusForm).BitBtn5->toolTip(),
            QStringLiteral("Delete the current item (%1)")
                .arg(DeleteRowKey.toString(QKeySequence::NativeText)));

        // Step 3, hidden behind the result: its comparison and the tops in English.
        QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), 3);
        QCOMPARE(ui(frmReduct).ComboBox1->currentText(),
            QStringLiteral("“pro” is slightly weightier"));
        QCOMPARE(ui(frmReduct).Edit1->text(), QStringLiteral("Sea [high]"));
        QCOMPARE(ui(frmReduct).Edit3->text(), QStringLiteral("abc"));

        // The verdict that shows, in English for the eye and the screen reader.
        QCOMPARE(Verdict, verdict);
        QVERIFY(frmResult->isVisible());
        const QString caption = verdict > 0 ? QStringLiteral("Accept")
            : verdict < 0                   ? QStringLiteral("Do not accept")
                                            : QStringLiteral("50/50");
        QCOMPARE(ui(frmResult).Label1->text(), caption);
        QCOMPARE(ui(frmResult).Label1->accessibleName(), QStringLiteral("Result: ") + caption);
        QVERIFY(frmResult->accessibleDescription().startsWith(
            QStringLiteral("Result: ") + caption + QStringLiteral(". The ")));
        QCOMPARE(ui(frmResult).Memo1->toPlainText(), resultDescription); // as it was when shown

        applyLanguage(Language::Russian, qApp);
        QTest::qWait(20);
        QCOMPARE(shownTitle(Form1), marked);
        for (int i = 0; i < windows.size(); ++i)
            QCOMPARE(windowTexts(windows[i]), russian[i]);
        QCOMPARE(currentDecisionRecord().pluses, record.pluses);
        QCOMPARE(Verdict, verdict);

        if (!changed) {
            // Once more with the decision changed against its file: the mark stays too.
            ui(Form1).Memo1->appendPlainText(QStringLiteral("and sun"));
            record.description = ui(Form1).Memo1->toPlainText();
            QTRY_COMPARE(shownTitle(Form1), QStringLiteral("*") + title);
            russian[0] = windowTexts(Form1);
        }
        QCOMPARE(currentDecisionRecord(), record);
    }
}

// Step 3 with its warning up, a comparison chosen and numbers typed, through English and back;
// in English "<< Назад" takes the warning away and the button its designed English description.
void TestWindowLanguage::stepThreeKeepsItsWarningAndComparison()
{
    QVERIFY(bringUp(QStringLiteral("step 3")));
    click(ui(frmReduct).BitBtn2); // with the lists empty: the warning
    QVERIFY(frmReduct->isVisible());
    QVERIFY(pickFromList(ui(frmReduct).ComboBox1, 8));
    typeOver(ui(frmReduct).Edit3, QStringLiteral("1000"));
    typeOver(ui(frmReduct).Edit4, QStringLiteral("250"));
    const QStringList russian = windowTexts(frmReduct);
    QCOMPARE(ui(frmReduct).Label3->text(), EmptyListWarning);

    applyLanguage(Language::English, qApp);
    const QString warning
        = QStringLiteral("Warning! Both the “pros” and the “cons” lists must hold items.");
    QCOMPARE(ui(frmReduct).Label3->text(), warning);
    QCOMPARE(ui(frmReduct).BitBtn2->accessibleDescription(), warning);
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), 8);
    QCOMPARE(ui(frmReduct).ComboBox1->currentText(),
        QStringLiteral("“con” is substantially weightier"));
    QCOMPARE(ui(frmReduct).Edit3->text(), QStringLiteral("1000"));
    QCOMPARE(ui(frmReduct).Edit4->text(), QStringLiteral("250"));
    QVERIFY(ui(frmReduct).Memo1->toPlainText().startsWith(QStringLiteral("Here are the largest")));
    QCOMPARE(cyrillicTexts({ frmReduct }), QStringList());

    applyLanguage(Language::Russian, qApp);
    QCOMPARE(windowTexts(frmReduct), russian);

    applyLanguage(Language::English, qApp);
    click(ui(frmReduct).BitBtn1);
    QVERIFY(!frmReduct->isVisible());
    QCOMPARE(ui(frmReduct).Label3->text(), QString());
    QCOMPARE(
        ui(frmReduct).BitBtn2->accessibleDescription(), QStringLiteral("Calculate the result"));
    QVERIFY(activate(MinusForm));
    click(ui(MinusForm).BitBtn4);
    QVERIFY(activate(frmReduct));
    click(ui(frmReduct).BitBtn2);
    QCOMPARE(ui(frmReduct).Label3->text(), warning);
}

// In English, a magnitude that is no number is answered in English and the weighing goes on
// without the numbers: the first worked example accepts.
void TestWindowLanguage::stepThreeAnswersInEnglish()
{
    applyLanguage(Language::English, qApp);
    QVERIFY(bringUp(QStringLiteral("step 3"), exampleOne()));
    typeOver(ui(frmReduct).Edit3, QStringLiteral("many"));
    typeOver(ui(frmReduct).Edit4, QStringLiteral("5"));
    MessageLog log;
    click(ui(frmReduct).BitBtn2);
    QCOMPARE(log.texts(), QStringList { QStringLiteral("The value entered must be at least 1") });
    QVERIFY(ui(frmReduct).Edit3->text().isEmpty());
    QVERIFY(frmResult->isVisible());
    QCOMPARE(ui(frmResult).Label1->text(), QStringLiteral("Accept"));
    QCOMPARE(frmResult->accessibleDescription(),
        QStringLiteral("Result: Accept. The pros outweigh the cons: the decision is worth accepting"));
}

// The coefficients as edited and not yet saved stay through English and back; the hint fits its
// text in each language; a refused coefficient is answered in English.
void TestWindowLanguage::settingsKeepTheirEdits()
{
    SeparatorScope comma(QLatin1Char(','));
    QVERIFY(bringUp(QStringLiteral("settings")));
    typeOver(ui(frmSetting).Edit2, QStringLiteral("1,3"));
    typeOver(ui(frmSetting).Edit11, QStringLiteral("0,9"));
    const QStringList russian = windowTexts(frmSetting);
    const QRect hint = ui(frmSetting).Label14->geometry();

    applyLanguage(Language::English, qApp);
    QCOMPARE(ui(frmSetting).Edit2->text(), QStringLiteral("1,3"));
    QCOMPARE(ui(frmSetting).Edit11->text(), QStringLiteral("0,9"));
    QVERIFY(ui(frmSetting).Label14->text().startsWith(QStringLiteral("Set the coefficients")));
    QVERIFY(ui(frmSetting).Label14->heightForWidth(ui(frmSetting).Label14->width())
        <= ui(frmSetting).Label14->height());
    QCOMPARE(ui(frmSetting).Edit2->accessibleName(),
        QStringLiteral("Priority coefficient “negligible”"));
    QCOMPARE(cyrillicTexts({ frmSetting }), QStringList());
    {
        MessageLog log;
        typeOver(ui(frmSetting).Edit3, QStringLiteral("0"));
        QCOMPARE(
            log.texts(), QStringList { QStringLiteral("The value entered must be at least 1") });
        QCOMPARE(ui(frmSetting).Edit3->text(), QStringLiteral("1"));
        typeOver(ui(frmSetting).Edit3, FloatToStr(iKW3));
        QCOMPARE(log.count(), 1);
    }

    applyLanguage(Language::Russian, qApp);
    QCOMPARE(windowTexts(frmSetting), russian);
    QCOMPARE(ui(frmSetting).Label14->geometry(), hint);
    // Nothing was saved: the table holds what the file gave.
    QCOMPARE(frmSetting->isVisible(), true);
    QCOMPARE(iKW2, 1.25);
    ui(frmSetting).BitBtn2->click();
}

WW_TEST_MAIN(TestWindowLanguage)
#include "tst_windowlanguage.moc"
