// Keeping a decision: the step-3 comparison travels with the file, the main window names the
// file and marks unsaved changes, and every way of leaving a changed decision asks first.
#include "explain/explanation.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/recoverycopy.h"
#include "keep/userstate.h"
#include "platform/errors.h"
#include "platform/language.h"
#include "randomdecisions.h"
#include "wizardsupport.h"

#include <QHash>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <optional>

Q_DECLARE_METATYPE(DecisionRecord)
Q_DECLARE_METATYPE(Language)

namespace {

const QString DesignedTitle = QStringLiteral("Weighwise v1.1");

// From the main window through every step to the result, touching nothing: the verdict shown.
int walkToTheResult()
{
    click(ui(Form1).BitBtn1);
    click(ui(PlusForm).BitBtn4);
    click(ui(MinusForm).BitBtn4);
    click(ui(frmReduct).BitBtn2);
    return frmResult->isVisible() ? Verdict : -2;
}

// The next run of the program, in `language`: the windows made anew, the main window active.
bool restartIn(Language language)
{
    if (!closeProgram(programWindows()).isEmpty())
        return false;
    applyLanguage(language, qApp);
    createWindows(FormBuild::Now);
    Form1->show();
    return activate(Form1);
}

// A list word, or a step-3 comparison, as the interface in `language` shows it; a typed value is
// shown as typed.
QString shownIn(Language language, const QString &word)
{
    static const QHash<QString, QString> english {
        { QStringLiteral("одинаковый"), QStringLiteral("equal") },
        { QStringLiteral("незначительный"), QStringLiteral("slight") },
        { QStringLiteral("существенный"), QStringLiteral("substantial") },
        { QStringLiteral("значительный"), QStringLiteral("considerable") },
        { QStringLiteral("достоверно"), QStringLiteral("certain") },
        { QStringLiteral("высокая"), QStringLiteral("high") },
        { QStringLiteral("50 на 50"), QStringLiteral("fifty-fifty") },
        { QStringLiteral("\"плюс\" незначительно весомее"),
            QStringLiteral("“pro” is slightly weightier") },
        { QStringLiteral("\"плюс\" и \"минус\" имеют одинаковый вес"),
            QStringLiteral("“pro” and “con” weigh the same") },
        { QStringLiteral("\"минус\" существенно весомее"),
            QStringLiteral("“con” is substantially weightier") },
    };
    return language == Language::English ? english.value(word, word) : word;
}

QString verdictIn(Language language, int verdict)
{
    if (language == Language::English)
        return verdict > 0
            ? QStringLiteral("Accept")
            : (verdict < 0 ? QStringLiteral("Do not accept") : QStringLiteral("50/50"));
    return verdict > 0 ? QStringLiteral("Принять")
                       : (verdict < 0 ? QStringLiteral("Не принимать") : QStringLiteral("50/50"));
}

// Chooses `word` (a list word, or a value typed) in a drop-down as the user does: a list word
// picked from the list in the words the interface shows, a typed value typed and left with Tab.
void choose(QComboBox *box, const QString &word, const QStringList &listWords, Language language)
{
    const QString shown = shownIn(language, word);
    if (listWords.contains(word)) {
        const int entry = box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(entry == listWords.indexOf(word), qPrintable(shown));
        QVERIFY(pickFromList(box, entry));
    } else {
        click(box);
        typeOver(box, word);
        tabAway();
    }
    QCOMPARE(box->currentText(), shown);
}

void enterRows(TForm2 *form, const QList<DecisionRow> &rows, Language language)
{
    QVERIFY(activate(form));
    QStringList titles;
    for (const DecisionRow &row : rows)
        titles << row.title;
    addRows(form, titles);
    QCOMPARE(activeCount(), int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        choose(activeRows()[i].PriorityBox, rows[i].priority, PriorityGrades, language);
        choose(activeRows()[i].ProbabilityBox, rows[i].probability, ProbabilityGrades, language);
        if (QTest::currentTestFailed())
            return;
    }
}

// `record` made through the windows of the program running in `language`, from the main window
// to the result: the description typed, the rows added and their grades chosen in that
// language's words, step 3's comparison chosen and its numbers typed. No message on the way.
void makeDecision(const DecisionRecord &record, Language language)
{
    MessageLog messages;
    ui(Form1).Memo1->setPlainText(record.description);
    click(ui(Form1).BitBtn1);
    enterRows(PlusForm, record.pluses, language);
    if (QTest::currentTestFailed())
        return;
    click(ui(PlusForm).BitBtn4);
    enterRows(MinusForm, record.minuses, language);
    if (QTest::currentTestFailed())
        return;
    click(ui(MinusForm).BitBtn4);
    QVERIFY(activate(frmReduct));
    choose(ui(frmReduct).ComboBox1, record.comparison, ComparisonItems, language);
    for (const auto &[edit, number] : { std::pair { ui(frmReduct).Edit3, record.plusNumber },
             std::pair { ui(frmReduct).Edit4, record.minusNumber } }) {
        click(edit);
        typeOver(edit, number);
    }
    click(ui(frmReduct).BitBtn2);
    QVERIFY(frmResult->isVisible());
    QCOMPARE(messages.texts(), QStringList());
}

// The result window's "Сохранить..." to `file`: the title of the dialog it asked with.
QString saveAtTheResult(const QString &file)
{
    FileDialogAnswer answer(file);
    click(ui(frmResult).saveButton);
    return answer.asked() ? answer.title() : QString();
}

// The save question a close of the main window asks, as its box shows it; Escape answers it.
struct AskedQuestion
{
    bool asked = false;
    QString text;
    QString buttons; // sorted, joined with "|"
    QString defaultButton;
};

AskedQuestion questionOnClose()
{
    AskedQuestion question;
    ModalAnswerer answerer(
        [](QWidget *modal) { return qobject_cast<QMessageBox *>(modal) != nullptr; },
        [&](QWidget *modal) {
            auto *box = static_cast<QMessageBox *>(modal);
            question.text = box->text();
            QStringList texts;
            for (QAbstractButton *b : box->buttons())
                texts << b->text();
            texts.sort();
            question.buttons = texts.join(QLatin1Char('|'));
            question.defaultButton
                = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    Form1->close();
    question.asked = answerer.acted();
    return question;
}

} // namespace

class TestKeeping : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void comparisonComesBackWithTheFile();
    void savedAtTheResultReopensTheSame();
    void recordWeighsAsTheWindowsWeighIt();
    void firstVersionFileShowsTheMiddleItem();
    void titleNamesTheFile();
    void titleShowsTheNameAsItIs_data();
    void titleShowsTheNameAsItIs();
    void changedMarkFollowsTheDecision_data();
    void changedMarkFollowsTheDecision();
    void walkingChangesNothing();
    void leavingAsksFirst_data();
    void leavingAsksFirst();
    void noQuestionWithoutChanges_data();
    void noQuestionWithoutChanges();
    void saveQuestionBox();
    void saveQuestionInEnglish();
    void sameFileInEitherLanguage_data();
    void sameFileInEitherLanguage();
    void fileOpensInTheOtherLanguage_data();
    void fileOpensInTheOtherLanguage();
    void newDecisionKey_data();
    void newDecisionKey();
    void unsavedDecisionComesBack();
    void recoveryFileHoldsTheLatestUnsavedDecision();
    void savingKeepsAnotherProgramsRecovery();
    void recoveryFileHoldsWhatTheChecksLeave_data();
    void recoveryFileHoldsWhatTheChecksLeave();
    void savingTheRecoveredDecisionKeepsTheOneLeft();
    void recentDecisions();
    void damagedStateFileIsNoList_data();
    void damagedStateFileIsNoList();
    void firstSaveProposesAName();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // `record` saved to `name` and opened from there, as the user would have it.
    QString opened(
        const DecisionRecord &record, const QString &name = QStringLiteral("Переезд в Казань.wwd"));
    std::optional<QTemporaryDir> m_dir;
};

void TestKeeping::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    setStateFolder(path(QStringLiteral("state")));
    createWindows(FormBuild::Now);
    Form1->show();
    QVERIFY(activate(Form1));
}

void TestKeeping::cleanup()
{
    const QString fault = closeProgram(programWindows());
    applyLanguage(Language::Russian, qApp); // a test in English ends in Russian
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QString TestKeeping::opened(const DecisionRecord &record, const QString &name)
{
    const QString file = path(name);
    writeFile(file, writeDecisionFile(record));
    MessageLog messages;
    if (!openDecisionFile(file))
        return QString();
    return file;
}

// The comparison chosen on step 3 is part of the decision: without it a decision opened again
// weighs the minuses against the pluses at equal weight and may turn the verdict round.
void TestKeeping::comparisonComesBackWithTheFile()
{
    const int slightlyPlus
        = int(ComparisonItems.indexOf(QStringLiteral("\"плюс\" незначительно весомее")));
    QVERIFY(slightlyPlus >= 0);
    loadDecisionRecord(movingHouse());
    QCOMPARE(walkToTheResult(), -1); // at equal weight the minuses win
    click(ui(frmResult).BitBtn1);
    ui(frmReduct).ComboBox1->setCurrentIndex(slightlyPlus);
    click(ui(frmReduct).BitBtn2);
    QCOMPARE(Verdict, 1);

    const QString file = path(QStringLiteral("Переезд в Казань.wwd"));
    {
        FileDialogAnswer answer(file);
        click(ui(frmResult).saveButton);
        QVERIFY(answer.asked());
    }
    QCOMPARE(readDecisionFile(fileBytes(file)).record->comparison,
        QStringLiteral("\"плюс\" незначительно весомее"));

    MessageLog messages;
    QVERIFY(openDecisionFile(file));
    QCOMPARE(walkToTheResult(), 1);
    QCOMPARE(frmReduct->shownComparison(), slightlyPlus);
    QCOMPARE(ui(frmResult).Label1->text(), QStringLiteral("Принять"));
    // Later showings keep it while the top items stay, and the walk leaves the file's decision
    // as it was.
    click(ui(frmResult).BitBtn1);
    QCOMPARE(frmReduct->shownComparison(), slightlyPlus);
    click(ui(frmReduct).BitBtn1);
    click(ui(MinusForm).BitBtn4);
    QCOMPARE(frmReduct->shownComparison(), slightlyPlus);
    QCOMPARE(frmReduct->comparisonResetNotice(), QString());
    QCoreApplication::processEvents();
    QVERIFY(!hasUnsavedChanges());
}

// For random decisions, every comparison, with and without numbers: saved at the result, opened
// and walked to the result untouched, the verdict is the same, and saved again, so are the bytes.
void TestKeeping::savedAtTheResultReopensTheSame()
{
    MessageLog messages; // "Заменить текущее решение?" answered Yes
    RandomDecisions random(20261216);
    for (int item = 0; item < ComparisonItems.size(); ++item) {
        for (const bool numbers : { false, true }) {
            DecisionRecord record = random.next();
            while (record.pluses.isEmpty() || record.minuses.isEmpty())
                record = random.next();
            record.plusNumber = numbers ? QStringLiteral("150") : QString();
            record.minusNumber = numbers ? QStringLiteral("40") : QString();
            const QString where = QStringLiteral("item %1, numbers %2").arg(item).arg(numbers);
            loadDecisionRecord(record);
            click(ui(Form1).BitBtn1);
            click(ui(PlusForm).BitBtn4);
            click(ui(MinusForm).BitBtn4);
            ui(frmReduct).ComboBox1->setCurrentIndex(item);
            click(ui(frmReduct).BitBtn2);
            QVERIFY2(frmResult->isVisible(), qPrintable(where));
            const int verdict = Verdict;

            const QString first = path(QStringLiteral("first.wwd"));
            const QString second = path(QStringLiteral("second.wwd"));
            QFile::remove(first);
            QCOMPARE(writeDecisionTo(first), QString());
            QVERIFY2(openDecisionFile(first), qPrintable(where));
            QVERIFY2(walkToTheResult() == verdict, qPrintable(where));
            QCOMPARE(writeDecisionTo(second), QString());
            QVERIFY2(fileBytes(second) == fileBytes(first), qPrintable(where));
        }
    }
    for (const MessageRecord &r : messages.records())
        QCOMPARE(r.text, QStringLiteral("Заменить текущее решение?"));
}

// A file of the first version kept no comparison: step 3 shows the middle item, as it did when
// that file's decision was walked again.
// A record weighs the same wherever it comes from: for random decisions, each with a coefficient
// table of its own and step-3 numbers of every kind (a pair, one alone, none, texts that are no
// number), the verdict that decisionInputOf gives is the one the windows show once the record is
// opened and walked to the result, or neither weighs it. The record's weighing is made while the
// program's own table is still the standard one, so it reads only the table it is given.
void TestKeeping::recordWeighsAsTheWindowsWeighIt()
{
    MessageLog messages; // the number check's answer and the weighing's failures
    const auto standard = qScopeGuard([] { SetStandardCoefficients(); });
    RandomDecisions random(20270103);
    QRandomGenerator rng(20270103);
    const QStringList numbers
        = { "", "", "150", "40", "0", "2,5", "2.5", "-3", "1e3", " 7 ", "abc", "5%" };
    int weighed = 0;
    int withNumbers = 0;
    for (int i = 0; i < 60; ++i) {
        DecisionRecord record = random.next();
        while (record.pluses.isEmpty() || record.minuses.isEmpty())
            record = random.next();
        record.plusNumber = numbers.at(rng.bounded(int(numbers.size())));
        record.minusNumber = numbers.at(rng.bounded(int(numbers.size())));
        const QString where = QStringLiteral("decision %1").arg(i);

        // A table the settings dialog could hold; now and then a probability of 0 that the
        // weighing cannot divide by.
        std::array<double, CoefficientCount> values {};
        for (int c = 0; c < CoefficientCount; ++c) {
            values[c] = SettingsEntries[c].read == SettingRead::Comparison
                ? rng.bounded(50, 1500) / 100.0
                : rng.bounded(0, 300) / 100.0;
        }
        const auto setProgramTable = [&] {
            for (int c = 0; c < CoefficientCount; ++c)
                *SettingsEntries[c].coefficient = values[c];
            RecomputeCompareScale();
        };
        setProgramTable();
        const CoefficientTable table = programCoefficients();
        SetStandardCoefficients();

        constexpr int None = 2; // no verdict: the decision cannot be weighed
        int byRecord = None;
        try {
            const DecisionInput input = decisionInputOf(record, table);
            byRecord = explainDecision(input).weighing.verdict;
            withNumbers += input.plusValue != 0 && input.minusValue != 0;
        } catch (const AppError &) {
        }

        setProgramTable();
        loadDecisionRecord(record);
        click(ui(Form1).BitBtn1);
        click(ui(PlusForm).BitBtn4);
        click(ui(MinusForm).BitBtn4);
        QVERIFY2(frmReduct->isVisible(), qPrintable(where));
        click(ui(frmReduct).BitBtn2);
        const int byWindows = frmResult->isVisible() ? Verdict : None;
        QVERIFY2(byRecord == byWindows,
            qPrintable(QStringLiteral("%1: %2 from the record, %3 through the windows")
                    .arg(where)
                    .arg(byRecord)
                    .arg(byWindows)));
        weighed += byRecord != None;
    }
    // The decisions were of every kind: most weighed, some with their numbers, some not at all.
    QVERIFY2(weighed > 30 && weighed < 60, qPrintable(QString::number(weighed)));
    QVERIFY2(withNumbers > 3, qPrintable(QString::number(withNumbers)));
}

void TestKeeping::firstVersionFileShowsTheMiddleItem()
{
    QByteArray bytes = writeDecisionFile(movingHouse());
    bytes.replace("\"version\": 2", "\"version\": 1");
    bytes.replace("\"comparison\": \"\\\"плюс\\\" и \\\"минус\\\" имеют одинаковый вес\",", "");
    QVERIFY(!bytes.contains("comparison"));
    const QString file = path(QStringLiteral("old.wwd"));
    writeFile(file, bytes);
    QVERIFY(openDecisionFile(file));
    QCOMPARE(walkToTheResult(), -1);
    QCOMPARE(frmReduct->shownComparison(), SameWeightItem);
}

void TestKeeping::titleNamesTheFile()
{
    QCOMPARE(shownTitle(Form1), DesignedTitle);
    const QString file = opened(movingHouse());
    QVERIFY(!file.isEmpty());
    QCOMPARE(shownTitle(Form1), QStringLiteral("Переезд в Казань — Weighwise v1.1"));
    ui(Form1).Memo1->appendPlainText(QStringLiteral("и работа"));
    QTRY_COMPARE(shownTitle(Form1), QStringLiteral("*Переезд в Казань — Weighwise v1.1"));
    // A save takes the mark away; a save under another name renames the window.
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(shownTitle(Form1), QStringLiteral("Переезд в Казань — Weighwise v1.1"));
    QCOMPARE(readDecisionFile(fileBytes(file)).record->description,
        movingHouse().description + QStringLiteral("\nи работа"));
    {
        FileDialogAnswer answer(path(QStringLiteral("Казань 2.wwd")));
        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(answer.asked());
    }
    QCOMPARE(shownTitle(Form1), QStringLiteral("Казань 2 — Weighwise v1.1"));
    // A new decision has no file: the designed title.
    QVERIFY(activate(Form1));
    QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(shownTitle(Form1), DesignedTitle);
    QCOMPARE(PlusCount + MinusCount, 0);
}

// The title's mark is Qt's own, in place of the title's "[*]": a "[*]" of the file's name shows
// as typed, and the window knows its file and whether it is modified.
void TestKeeping::titleShowsTheNameAsItIs_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Переезд в Казань");
    QTest::newRow("the mark's place inside") << QStringLiteral("План [*] Б");
    QTest::newRow("the mark's place at the end") << QStringLiteral("План Б [*]");
    QTest::newRow("twice") << QStringLiteral("План [*][*] Б");
}

void TestKeeping::titleShowsTheNameAsItIs()
{
    QFETCH(QString, name);
#ifdef Q_OS_WIN
    if (name.contains(QLatin1Char('*')))
        QSKIP("Windows allows no \"*\" in a file's name");
#endif
    const QString file = opened(movingHouse(), name + QStringLiteral(".wwd"));
    QVERIFY(!file.isEmpty());
    const QString title = name + QStringLiteral(" — Weighwise v1.1");
    QCOMPARE(shownTitle(Form1), title);
    QCOMPARE(QFileInfo(Form1->windowFilePath()), QFileInfo(file));
    QVERIFY(!Form1->isWindowModified());
    ui(Form1).Memo1->appendPlainText(QStringLiteral("и работа"));
    QTRY_COMPARE(shownTitle(Form1), QStringLiteral("*") + title);
    QVERIFY(Form1->isWindowModified());
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(shownTitle(Form1), title);
    QVERIFY(!Form1->isWindowModified());
    QVERIFY(activate(Form1));
    QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(shownTitle(Form1), DesignedTitle);
    QVERIFY(Form1->windowFilePath().isEmpty());
    QVERIFY(!Form1->isWindowModified());
}

void TestKeeping::changedMarkFollowsTheDecision_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change :
        { "description", "add a plus", "delete a minus", "move a row", "title", "priority chosen",
            "priority typed", "probability", "comparison", "plus number", "minus number" })
        QTest::newRow(change) << QString::fromLatin1(change);
}

// Any change of what the file holds puts the mark on; changing it back takes it off again.
void TestKeeping::changedMarkFollowsTheDecision()
{
    QFETCH(QString, change);
    QVERIFY(!opened(movingHouse()).isEmpty());
    const QString clean = shownTitle(Form1);
    const QString marked = QLatin1Char('*') + clean;
    QLineEdit *title = nullptr;
    QString before;
    if (change == "description") {
        ui(Form1).Memo1->setFocus();
        QTest::keyClick(ui(Form1).Memo1, Qt::Key_X);
        QTRY_COMPARE(shownTitle(Form1), marked);
        QTest::keyClick(ui(Form1).Memo1, Qt::Key_Backspace);
    } else if (change == "add a plus") {
        TForm2 *step1 = openStepOne();
        addRows(step1, { QStringLiteral("Новый") });
        QTRY_COMPARE(shownTitle(Form1), marked);
        CurrentRow = 3;
        click(ui(step1).BitBtn5);
    } else if (change == "delete a minus") {
        click(ui(Form1).BitBtn1);
        click(ui(PlusForm).BitBtn4);
        CurrentRow = 2;
        click(ui(MinusForm).BitBtn5);
        QTRY_COMPARE(shownTitle(Form1), marked);
        addRows(MinusForm, { QStringLiteral("Друзья далеко") });
        showGrade(MinusRows[1].PriorityBox, QStringLiteral("незначительный"));
        showGrade(MinusRows[1].ProbabilityBox, QStringLiteral("высокая"));
    } else if (change == "move a row") {
        openStepOne();
        CurrentRow = 1;
        MoveRowDown();
        QTRY_COMPARE(shownTitle(Form1), marked);
        MoveRowUp();
    } else if (change == "title") {
        openStepOne();
        title = PlusRows[1].TitleEdit;
        before = title->text();
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("!"));
        QTRY_COMPARE(shownTitle(Form1), marked);
        title->setText(before);
    } else if (change == "priority chosen" || change == "probability") {
        openStepOne();
        QComboBox *box
            = change == "probability" ? PlusRows[0].ProbabilityBox : PlusRows[0].PriorityBox;
        before = box->currentText();
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        QTRY_COMPARE(shownTitle(Form1), marked);
        showGrade(box, before);
    } else if (change == "priority typed") {
        openStepOne();
        QComboBox *box = PlusRows[1].PriorityBox;
        box->setFocus();
        typeOver(box, QStringLiteral("7"));
        QTRY_COMPARE(shownTitle(Form1), marked);
        showGrade(box, QStringLiteral("одинаковый"));
    } else if (change == "comparison") {
        walkToTheResult();
        click(ui(frmResult).BitBtn1);
        ui(frmReduct).ComboBox1->setCurrentIndex(0);
        QTRY_COMPARE(shownTitle(Form1), marked);
        ui(frmReduct).ComboBox1->setCurrentIndex(SameWeightItem);
    } else {
        walkToTheResult();
        click(ui(frmResult).BitBtn1);
        QLineEdit *edit = change == "plus number" ? ui(frmReduct).Edit3 : ui(frmReduct).Edit4;
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("5"));
        QTRY_COMPARE(shownTitle(Form1), marked);
        edit->clear();
    }
    QTRY_COMPARE(shownTitle(Form1), clean);
    QVERIFY(!hasUnsavedChanges());
}

// Going through the wizard and back without touching anything changes nothing, also with a
// comparison brought back from the file.
void TestKeeping::walkingChangesNothing()
{
    DecisionRecord record = movingHouse();
    record.comparison = ComparisonItems.first();
    record.plusNumber = QStringLiteral("10");
    QVERIFY(!opened(record).isEmpty());
    walkToTheResult();
    QCoreApplication::processEvents();
    QVERIFY(!hasUnsavedChanges());
    click(ui(frmResult).BitBtn1); // step 3 keeps the file's comparison
    click(ui(frmReduct).BitBtn1);
    click(ui(MinusForm).BitBtn3);
    click(ui(PlusForm).BitBtn3);
    QVERIFY(Form1->isVisible());
    walkToTheResult();
    QCoreApplication::processEvents();
    QCOMPARE(frmReduct->shownComparison(), 0);
    QVERIFY(!hasUnsavedChanges());

    // Another top plus takes the comparison back to the middle item: a change, said on step 3.
    click(ui(frmResult).BitBtn1);
    click(ui(frmReduct).BitBtn1);
    click(ui(MinusForm).BitBtn3);
    typeText(PlusRows[0].TitleEdit, QStringLiteral("!"));
    QCoreApplication::processEvents();
    QVERIFY(hasUnsavedChanges());
    click(ui(PlusForm).BitBtn4);
    click(ui(MinusForm).BitBtn4);
    QCOMPARE(frmReduct->shownComparison(), SameWeightItem);
    QVERIFY(!frmReduct->comparisonResetNotice().isEmpty());
    frmReduct->hide();
}

namespace {

// The ways of leaving a decision, each started as the user starts it.
void leave(const QString &road, const QString &otherFile)
{
    if (road == "close the main window") {
        Form1->close();
    } else if (road == "Выход") {
        ui(Form1).N3->trigger();
    } else if (road == "restart Да" || road == "restart Нет") {
        walkToTheResult();
        click(ui(frmResult).BitBtn2);
    } else if (road == "result window closed, Да") {
        walkToTheResult();
        frmResult->close();
    } else if (road == "open another") {
        openDecisionFile(otherFile);
    } else if (road == "new decision") {
        ui(Form1).newDecisionAction->trigger();
    }
}

} // namespace

void TestKeeping::leavingAsksFirst_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("answer"); // to the save question
    QTest::addColumn<bool>("saveFails");
    const QStringList roads = { "close the main window", "Выход", "restart Да", "restart Нет",
        "result window closed, Да", "open another", "new decision" };
    for (const QString &road : roads) {
        const QByteArray name = road.toUtf8();
        QTest::newRow(name + ", Сохранить") << road << int(QMessageBox::Save) << false;
        QTest::newRow(name + ", Не сохранять") << road << int(QMessageBox::Discard) << false;
        QTest::newRow(name + ", Отмена") << road << int(QMessageBox::Cancel) << false;
        QTest::newRow(name + ", a failed save") << road << int(QMessageBox::Save) << true;
    }
}

// A decision with unsaved changes to its file: every road away asks "Сохранить изменения...".
// "Сохранить" saves and goes on, "Не сохранять" goes on with the file as it was, "Отмена" and a
// save that fails leave everything as it was, the changes and the window on screen included.
void TestKeeping::leavingAsksFirst()
{
    QFETCH(QString, road);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    const QString file = opened(movingHouse());
    QVERIFY(!file.isEmpty());
    const QString other = path(QStringLiteral("другое.wwd"));
    DecisionRecord otherRecord;
    otherRecord.description = QStringLiteral("Другое решение");
    writeFile(other, writeDecisionFile(otherRecord));
    const QByteArray saved = fileBytes(file);

    ui(Form1).Memo1->appendPlainText(QStringLiteral("с семьёй"));
    const DecisionRecord changed = currentDecisionRecord();
    std::optional<UnwritableFolder> locked;
    if (saveFails) {
        locked.emplace(m_dir->path());
        if (!locked->reallyUnwritable())
            QSKIP("no folder can be made unwritable here");
    }

    MessageLog messages;
    if (road.startsWith("restart") || road.startsWith("result window"))
        messages.queueAnswer(road.endsWith("Нет") ? QMessageBox::No : QMessageBox::Yes);
    messages.queueAnswer(QMessageBox::StandardButton(answer));
    QWidget *where = road.startsWith("restart") || road.startsWith("result window")
        ? static_cast<QWidget *>(frmResult)
        : Form1;
    leave(road, other);
    locked.reset();

    const QStringList questions = messages.texts().filter(QStringLiteral("Сохранить изменения"));
    QCOMPARE(questions,
        QStringList { QStringLiteral("Сохранить изменения в решении «Переезд в Казань»?") });
    const bool stayed = answer == QMessageBox::Cancel || saveFails;
    if (stayed) {
        QVERIFY(where->isVisible());
        QCOMPARE(currentDecisionRecord(), changed);
        QCOMPARE(fileBytes(file), saved);
        QVERIFY(hasUnsavedChanges());
        QTRY_COMPARE(shownTitle(Form1), QStringLiteral("*Переезд в Казань — Weighwise v1.1"));
        if (saveFails)
            QCOMPARE(messages.records().last().kind, MessageKind::Error);
        return;
    }
    if (answer == QMessageBox::Save)
        QCOMPARE(readDecisionFile(fileBytes(file)).record->description, changed.description);
    else
        QCOMPARE(fileBytes(file), saved);
    const bool ended = road == "close the main window" || road == "Выход" || road == "restart Нет";
    QCOMPARE(Form1->isVisible(), !ended);
    if (road == "open another")
        QCOMPARE(currentDecisionRecord(), otherRecord);
    if (road.contains("Да") || road == "new decision") {
        QCOMPARE(PlusCount + MinusCount, 0);
        QCOMPARE(shownTitle(Form1), DesignedTitle);
    }
}

void TestKeeping::noQuestionWithoutChanges_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("a file, saved") << true;
    QTest::newRow("no file") << false;
}

// Nothing to lose, nothing asked: a decision as its file holds it, or one without a file (the
// recovery file keeps that). The designed roads stay as they were.
void TestKeeping::noQuestionWithoutChanges()
{
    QFETCH(bool, withFile);
    if (withFile) {
        QVERIFY(!opened(movingHouse()).isEmpty());
    } else {
        loadDecisionRecord(movingHouse());
        ui(Form1).Memo1->appendPlainText(QStringLiteral("с семьёй"));
    }
    MessageLog messages;
    messages.queueAnswer(QMessageBox::Yes);
    walkToTheResult();
    click(ui(frmResult).BitBtn2);
    QCOMPARE(messages.texts(), QStringList { QStringLiteral("Вернуться к началу?") });
    QVERIFY(Form1->isVisible());
    Form1->close();
    QVERIFY(!Form1->isVisible());
    QCOMPARE(messages.count(), 1);
}

// The real box: its three buttons in words, "Сохранить" the default, Escape for "Отмена".
void TestKeeping::saveQuestionBox()
{
    QVERIFY(!opened(movingHouse()).isEmpty());
    ui(Form1).Memo1->appendPlainText(QStringLiteral("с семьёй"));
    const AskedQuestion question = questionOnClose();
    QVERIFY(question.asked);
    QCOMPARE(question.buttons, QStringLiteral("&Не сохранять|&Сохранить|Отмена"));
    QCOMPARE(question.defaultButton, QStringLiteral("&Сохранить"));
    QVERIFY(Form1->isVisible()); // Escape is "Отмена"
    QVERIFY(hasUnsavedChanges());
}

// The same box in English: the question and its three buttons, "Save" the default, Escape for
// "Cancel".
void TestKeeping::saveQuestionInEnglish()
{
    QVERIFY(restartIn(Language::English));
    QVERIFY(!opened(movingHouse()).isEmpty());
    ui(Form1).Memo1->appendPlainText(QStringLiteral("with the family"));
    const AskedQuestion question = questionOnClose();
    QVERIFY(question.asked);
    QCOMPARE(question.text, QStringLiteral("Save changes to the decision “Переезд в Казань”?"));
    QCOMPARE(question.buttons, QStringLiteral("&Don't save|&Save|Cancel"));
    QCOMPARE(question.defaultButton, QStringLiteral("&Save"));
    QVERIFY(Form1->isVisible());
    QVERIFY(hasUnsavedChanges());
}

void TestKeeping::sameFileInEitherLanguage_data()
{
    QTest::addColumn<DecisionRecord>("record"); // the list words as the file holds them
    QTest::addColumn<int>("verdict");

    DecisionRecord example;
    example.description = ExampleDescription;
    example.pluses = exampleOnePluses();
    example.minuses = exampleOneMinuses();
    QTest::newRow("the first worked example") << example << 1;

    DecisionRecord moving = movingHouse();
    moving.comparison = QStringLiteral("\"плюс\" незначительно весомее");
    QTest::newRow("a comparison chosen") << moving << 1;

    DecisionRecord typed = movingHouse();
    typed.pluses[1].priority = QStringLiteral("7");
    typed.minuses[0].probability = QStringLiteral("30%");
    typed.comparison = QStringLiteral("\"минус\" существенно весомее");
    typed.plusNumber = QStringLiteral("150");
    typed.minusNumber = QStringLiteral("40");
    QTest::newRow("typed grades and numbers") << typed << -1;
}

// The language decides what the windows show, never what the file holds: the same decision made
// in English (English words chosen in the drop-downs) and in Russian, saved at the result, gives
// the same bytes, with the list words as they stand.
void TestKeeping::sameFileInEitherLanguage()
{
    QFETCH(DecisionRecord, record);
    QFETCH(int, verdict);
    QHash<int, QByteArray> bytes;
    for (const Language language : { Language::Russian, Language::English }) {
        const bool english = language == Language::English;
        QVERIFY(restartIn(language));
        makeDecision(record, language);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Verdict, verdict);
        QCOMPARE(ui(frmResult).Label1->text(), verdictIn(language, verdict));
        const QString file
            = path(english ? QStringLiteral("English.wwd") : QStringLiteral("Русский.wwd"));
        QCOMPARE(saveAtTheResult(file),
            english ? QStringLiteral("Save decision") : QStringLiteral("Сохранить решение"));
        QCOMPARE(currentDecisionFile, file);
        bytes.insert(int(language), fileBytes(file));
    }
    QCOMPARE(bytes.value(int(Language::English)), bytes.value(int(Language::Russian)));
    const DecisionFileResult read = readDecisionFile(bytes.value(int(Language::English)));
    QVERIFY(read.record);
    QCOMPARE(*read.record, record);
}

void TestKeeping::fileOpensInTheOtherLanguage_data()
{
    QTest::addColumn<Language>("savedIn");
    QTest::addColumn<Language>("openedIn");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<int>("verdict");
    QTest::newRow("saved in English, opened in Russian")
        << Language::English << Language::Russian
        << QStringLiteral("\"плюс\" незначительно весомее") << 1;
    QTest::newRow("saved in Russian, opened in English")
        << Language::Russian << Language::English << ComparisonItems.at(SameWeightItem) << -1;
}

// A file saved in one language opens in the other with that language's words in the drop-downs
// and on step 3, as its own file (nothing changed), and walks to the same verdict.
void TestKeeping::fileOpensInTheOtherLanguage()
{
    QFETCH(Language, savedIn);
    QFETCH(Language, openedIn);
    QFETCH(QString, comparison);
    QFETCH(int, verdict);
    DecisionRecord record = movingHouse();
    record.comparison = comparison;
    QVERIFY(restartIn(savedIn));
    makeDecision(record, savedIn);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Verdict, verdict);
    const QString file = path(QStringLiteral("Переезд в Казань.wwd"));
    QVERIFY(!saveAtTheResult(file).isEmpty());

    QVERIFY(restartIn(openedIn));
    {
        FileDialogAnswer answer(file);
        QTest::keyClick(Form1, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(answer.asked());
        QCOMPARE(answer.title(),
            openedIn == Language::English ? QStringLiteral("Open decision")
                                          : QStringLiteral("Открыть решение"));
    }
    QCOMPARE(currentDecisionFile, file);
    QCOMPARE(currentDecisionRecord(), record);
    for (int i = 0; i < record.pluses.size(); ++i) {
        QCOMPARE(
            PlusRows[i].PriorityBox->currentText(), shownIn(openedIn, record.pluses[i].priority));
        QCOMPARE(PlusRows[i].ProbabilityBox->currentIndex(),
            ProbabilityGrades.indexOf(record.pluses[i].probability));
    }
    QCOMPARE(
        MinusRows[1].ProbabilityBox->currentText(), shownIn(openedIn, QStringLiteral("высокая")));
    QCOMPARE(walkToTheResult(), verdict);
    QCOMPARE(ui(frmReduct).ComboBox1->currentText(), shownIn(openedIn, comparison));
    QCOMPARE(ui(frmResult).Label1->text(), verdictIn(openedIn, verdict));
    QCoreApplication::processEvents();
    QVERIFY(!hasUnsavedChanges());
    QCOMPARE(shownTitle(Form1), QStringLiteral("Переезд в Казань — Weighwise v1.1"));
}

void TestKeeping::newDecisionKey_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("open"); // Ctrl+O rather than Ctrl+N
    for (const char *step : { "main", "step 1", "step 2", "step 3", "result" }) {
        QTest::newRow(QByteArray("Ctrl+N, ") + step) << QString::fromLatin1(step) << false;
        QTest::newRow(QByteArray("Ctrl+O, ") + step) << QString::fromLatin1(step) << true;
    }
}

// Ctrl+N and Ctrl+O work at every step: a new decision, or the file chosen; either way the lists
// of the decision under way go and the main window comes. A new decision is new: the example
// description (selected when the description takes the focus), no rows, no step-3 numbers, the
// middle comparison.
void TestKeeping::newDecisionKey()
{
    QFETCH(QString, step);
    QFETCH(bool, open);
    const QString file = path(QStringLiteral("Переезд в Казань.wwd"));
    writeFile(file, writeDecisionFile(movingHouse()));
    Decision decision;
    decision.description = QStringLiteral("Купить машину");
    decision.pluses = exampleOnePluses();
    decision.minuses = exampleOneMinuses();
    decision.comparison = 9;
    QWidget *window = bringUp(step, decision);
    QVERIFY(window);
    frmReduct->setNumberTexts(QStringLiteral("100"), QStringLiteral("50"));
    MessageLog messages; // "Заменить текущее решение?" answered Yes
    FileDialogAnswer answer(file);
    QTest::keyClick(window, open ? Qt::Key_O : Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(Form1->isVisible() && Form1->isActiveWindow());
    QCOMPARE(answer.asked(), open);
    QVERIFY(!frmReduct->isVisible() && !frmResult->isVisible());
    if (open) {
        QCOMPARE(currentDecisionRecord(), movingHouse());
        // The main window is reached before any row is entered: nothing to replace there.
        QCOMPARE(messages.texts(),
            step == "main" ? QStringList()
                           : QStringList { QStringLiteral("Заменить текущее решение?") });
    } else {
        QCOMPARE(PlusCount + MinusCount, 0);
        QVERIFY(!PlusForm && !MinusForm);
        QCOMPARE(messages.count(), 0);
        DecisionRecord fresh;
        fresh.description = ExampleDescription;
        QCOMPARE(currentDecisionRecord(), fresh);
        QCOMPARE(currentDecisionFile, QString());
        click(ui(Form1).Memo1->viewport());
        QCOMPARE(ui(Form1).Memo1->textCursor().selectedText(), ExampleDescription);
        typeText(ui(Form1).Memo1, QStringLiteral("Переезд"));
        QCOMPARE(Form1->description(), QStringLiteral("Переезд"));
    }
}

namespace {

// The entries of "Недавние решения" as the menu shows them when it opens.
QList<QAction *> recentEntries()
{
    Form1->fillRecentDecisions();
    QList<QAction *> entries;
    for (QAction *a : ui(Form1).recentDecisionsMenu->actions())
        if (!a->isSeparator())
            entries << a;
    return entries;
}

QStringList entryTexts()
{
    QStringList texts;
    for (QAction *a : recentEntries())
        texts << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return texts;
}

// A decision typed into the windows: a description and a plus.
void typeADecision(const QString &description, const QString &plus)
{
    ui(Form1).Memo1->setPlainText(description);
    TForm2 *step1 = openStepOne();
    addRows(step1, { plus });
    click(ui(step1).BitBtn3); // back to the main window
}

} // namespace

// A decision without a file is kept without a question: after the program is closed, "Недавние
// решения" brings it back at the top, still without a file. (Killed, the program leaves its
// recovery copy, which the next start offers: tst_recovery.)
void TestKeeping::unsavedDecisionComesBack()
{
    typeADecision(QStringLiteral("Переезд в Казань\nвесной"), QStringLiteral("Работа"));
    const DecisionRecord typed = currentDecisionRecord();
    {
        MessageLog messages;
        ui(Form1).N3->trigger();
        QCOMPARE(messages.count(), 0);
        QVERIFY(!Form1->isVisible());
        QVERIFY(readRecoveryFile() && readRecoveryFile()->record == typed);
    }
    // The next run.
    QVERIFY(closeProgram(programWindows()).isEmpty());
    createWindows(FormBuild::Now);
    Form1->show();
    QVERIFY(activate(Form1));
    const QList<QAction *> entries = recentEntries();
    QVERIFY(!entries.isEmpty());
    QVERIFY2(entries.first()->text().startsWith(QStringLiteral("Несохранённое решение, ")),
        qPrintable(entries.first()->text()));
    QVERIFY(entries.first()->text().endsWith(QStringLiteral(": Переезд в Казань")));
    entries.first()->trigger();
    QCOMPARE(currentDecisionRecord(), typed);
    QCOMPARE(shownTitle(Form1), DesignedTitle);
    QCOMPARE(currentDecisionFile, QString());
}

// The recovery file keeps the latest unsaved decision: it stays through a restart until the next
// decision changes, and goes when its decision is saved.
void TestKeeping::recoveryFileHoldsTheLatestUnsavedDecision()
{
    QVERIFY(!readRecoveryFile()); // the example the program starts with is nothing to keep
    typeADecision(QStringLiteral("Первое"), QStringLiteral("А"));
    const DecisionRecord first = currentDecisionRecord();
    // While it is on screen, its recovery copy keeps it (tst_recovery); left, the recovery file.
    QTRY_VERIFY(readRecoveryCopy(ownRecoveryCopyPath())
        && readRecoveryCopy(ownRecoveryCopyPath())->record == first);
    QVERIFY(!readRecoveryFile());

    QVERIFY(startNewDecision(Form1));
    keepUnsavedDecisionNow();
    QCOMPARE(readRecoveryFile()->record, first);
    typeADecision(QStringLiteral("Второе"), QStringLiteral("Б"));
    const DecisionRecord second = currentDecisionRecord();
    QTRY_VERIFY(readRecoveryCopy(ownRecoveryCopyPath())
        && readRecoveryCopy(ownRecoveryCopyPath())->record == second);
    QCOMPARE(readRecoveryFile()->record, first);

    // Opening a file leaves the unsaved one kept; its changes are the file's business.
    const QString file = opened(movingHouse());
    QVERIFY(!file.isEmpty());
    QCOMPARE(readRecoveryFile()->record, second);
    ui(Form1).Memo1->appendPlainText(QStringLiteral("с семьёй"));
    keepUnsavedDecisionNow();
    QCOMPARE(readRecoveryFile()->record, second);

    // Saved, it needs no recovery any more.
    MessageLog messages;
    messages.queueAnswer(QMessageBox::Discard);
    QVERIFY(openRecoveredDecision());
    QCOMPARE(currentDecisionRecord(), second);
    FileDialogAnswer answer(path(QStringLiteral("второе.wwd")));
    QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
    QVERIFY(!readRecoveryFile());
    QVERIFY(!QFile::exists(recoveryFilePath()));
}

// Two copies of the program share the recovery file. Once the other has put its unsaved decision
// there, saving this one's decision leaves the file alone: it is the other's now.
void TestKeeping::savingKeepsAnotherProgramsRecovery()
{
    // This copy goes on with the decision the recovery file held.
    typeADecision(QStringLiteral("Первое"), QStringLiteral("А"));
    const DecisionRecord mine = currentDecisionRecord();
    QCOMPARE(writeRecoveryFile(mine), QString());
    MessageLog messages; // «Заменить текущее решение?»: yes, by the same decision
    QVERIFY(openRecoveredDecision());
    QCOMPARE(currentDecisionRecord(), mine);
    DecisionRecord theirs = movingHouse();
    QCOMPARE(writeRecoveryFile(theirs), QString()); // as the other copy writes it
    FileDialogAnswer answer(path(QStringLiteral("первое.wwd")));
    QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
    QVERIFY(answer.asked());
    QVERIFY(readRecoveryFile());
    QCOMPARE(readRecoveryFile()->record, theirs);
}

void TestKeeping::recoveryFileHoldsWhatTheChecksLeave_data()
{
    QTest::addColumn<bool>("priority");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("probability refused") << false << QStringLiteral("абв") << ProbabilityGrades.first();
    QTest::newRow("probability rewritten") << false << QStringLiteral("30") << QStringLiteral("30%");
    QTest::newRow("probability out of range") << false << QStringLiteral("150") << ProbabilityGrades.first();
    QTest::newRow("priority refused") << true << QStringLiteral("0") << PriorityGrades.first();
    QTest::newRow("priority kept") << true << QStringLiteral("7") << QStringLiteral("7");
}

// A value typed into a row drop-down that the focus has not left yet has not been checked. Left
// with Ctrl+N, the decision goes into the recovery file with that value as its check would leave
// it: a value no decision file may hold made the whole file unreadable, and the decision lost.
void TestKeeping::recoveryFileHoldsWhatTheChecksLeave()
{
    QFETCH(bool, priority);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    ui(Form1).Memo1->setPlainText(QStringLiteral("Переезд"));
    TForm2 *step1 = openStepOne();
    addRows(step1, { QStringLiteral("Работа") });
    QComboBox *box = priority ? PlusRows[0].PriorityBox : PlusRows[0].ProbabilityBox;
    QVERIFY(activate(step1));
    box->setFocus();
    typeOver(box, typed);
    DecisionRecord expected = currentDecisionRecord();
    (priority ? expected.pluses[0].priority : expected.pluses[0].probability) = kept;
    MessageLog messages;
    QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(Form1->isVisible() && !PlusForm);
    QCOMPARE(messages.count(), 0);
    const std::optional<RecoveredDecision> recovered = readRecoveryFile();
    QVERIFY(recovered);
    QCOMPARE(recovered->record, expected);
}

// Opening the unsaved decision while another decision without a file is on screen puts that one
// into the recovery file. Saving the decision opened must not remove the file: it holds the
// other one now.
void TestKeeping::savingTheRecoveredDecisionKeepsTheOneLeft()
{
    typeADecision(QStringLiteral("Первое"), QStringLiteral("А"));
    const DecisionRecord first = currentDecisionRecord();
    keepUnsavedDecisionNow();
    QVERIFY(startNewDecision(Form1));
    typeADecision(QStringLiteral("Второе"), QStringLiteral("Б"));
    const DecisionRecord second = currentDecisionRecord();

    MessageLog messages; // "Заменить текущее решение?" answered Yes
    QVERIFY(openRecoveredDecision());
    QCOMPARE(currentDecisionRecord(), first);
    QCOMPARE(readRecoveryFile()->record, second);
    FileDialogAnswer answer(path(QStringLiteral("первое.wwd")));
    QVERIFY(saveDecision(Form1, SaveName::AskWhenUnnamed));
    QVERIFY(readRecoveryFile());
    QCOMPARE(readRecoveryFile()->record, second);
}

// Files opened and saved, most recent first, nine at most, with their paths as tooltips; a file
// that no longer opens leaves the list with the usual message; "Очистить список" empties it.
void TestKeeping::recentDecisions()
{
    QCOMPARE(entryTexts(), QStringList { QStringLiteral("&Очистить список (off)") });
    QStringList files;
    for (int i = 1; i <= 10; ++i) {
        DecisionRecord record;
        record.description = QStringLiteral("Решение %1").arg(i);
        files << opened(record, QStringLiteral("решение %1.wwd").arg(i));
        QVERIFY(!files.last().isEmpty());
    }
    QStringList expected;
    for (int i = 10; i >= 2; --i)
        expected << QStringLiteral("&%1 решение %2.wwd").arg(11 - i).arg(i);
    expected << QStringLiteral("&Очистить список");
    QCOMPARE(entryTexts(), expected);
    QCOMPARE(recentEntries().first()->toolTip(), QDir::toNativeSeparators(files.last()));

    // Opening from the list puts the file at the top.
    recentEntries().at(2)->trigger();
    QCOMPARE(ui(Form1).Memo1->toPlainText(), QStringLiteral("Решение 8"));
    QCOMPARE(recentEntries().first()->text(), QStringLiteral("&1 решение 8.wwd"));

    // A file gone: the message, and off the list.
    QVERIFY(QFile::remove(files.at(4)));
    {
        MessageLog messages;
        recentEntries().at(5)->trigger(); // "решение 5.wwd"
        QCOMPARE(messages.count(), 1);
        QVERIFY(messages.texts().first().contains(QStringLiteral("файл не найден")));
    }
    QCOMPARE(ui(Form1).Memo1->toPlainText(), QStringLiteral("Решение 8"));
    QVERIFY(!entryTexts().join(QLatin1Char('|')).contains(QStringLiteral("решение 5.wwd")));
    QCOMPARE(entryTexts().size(), 9);

    recentEntries().last()->trigger();
    QCOMPARE(entryTexts(), QStringList { QStringLiteral("&Очистить список (off)") });
}

void TestKeeping::damagedStateFileIsNoList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage") << QByteArray("\x00\xff{[", 5);
    QTest::newRow("a list of numbers") << QByteArray(R"({"recentFiles": [1, 2, 3]})");
    QTest::newRow("relative paths") << QByteArray(R"({"recentFiles": ["a.wwd", "../b.wwd"]})");
}

// A damaged state file is no list, and no message either; the next change writes a good one.
void TestKeeping::damagedStateFileIsNoList()
{
    QFETCH(QByteArray, content);
    QDir().mkpath(stateFolder());
    writeFile(userStateFilePath(), content);
    setStateFolder(stateFolder()); // read again
    MessageLog messages;
    QCOMPARE(entryTexts(), QStringList { QStringLiteral("&Очистить список (off)") });
    QVERIFY(!opened(movingHouse()).isEmpty());
    QCOMPARE(recentEntries().size(), 2);
    QCOMPARE(messages.count(), 0);
}

// A first save proposes a name made from the description's first line.
void TestKeeping::firstSaveProposesAName()
{
    ui(Form1).Memo1->setPlainText(QStringLiteral("Пример: взять ссуду в банке\nвторая строка"));
    QString proposed;
    ModalAnswerer answerer(
        [](QWidget *modal) { return qobject_cast<QFileDialog *>(modal) != nullptr; },
        [&](QWidget *modal) {
            auto *dialog = static_cast<QFileDialog *>(modal);
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        });
    QVERIFY(!saveDecision(Form1, SaveName::AskWhenUnnamed));
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Пример взять ссуду в банке.wwd"));
}

WW_TEST_MAIN(TestKeeping)
#include "tst_keeping.moc"
