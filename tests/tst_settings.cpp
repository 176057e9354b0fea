// The coefficient dialog: filling, the check of the nine validated edits, the ±0.05 steps, and
// what "ОК", "Стандартные" and "Отмена" do to the table and to the settings file.
#include "bicalc.h"
#include "biset.h"
#include "bivars.h"
#include "platform/convert.h"
#include "platform/profile.h"
#include "platform/updown.h"
#include "wizardsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <optional>

namespace {

// Each edit with the key it is stored under and the coefficient it shows.
struct KeyRow
{
    // Object name of the edit, looked up with findChild, so it must match the name set in the
    // dialog exactly. Several tests also compare it as a plain string.
    const char *edit;
    const char *section;
    const char *key;
    // Points at the live global, not at a copy: reading through it after "ОК", "Стандартные" or a
    // reload gives the coefficient as it is at that moment.
    double *value;
};

// In the order the keys are written to the file.
const KeyRow keyRows[] = {
    { "Edit2", "Priority", "iKW2", &iKW2 },
    { "Edit3", "Priority", "iKW3", &iKW3 },
    { "Edit4", "Priority", "iKW4", &iKW4 },
    { "Edit5", "Priority", "iKW5", &iKW5 },
    { "Edit1", "Probability", "iKP1", &iKP1 },
    { "Edit11", "Probability", "iKP2", &iKP2 },
    { "Edit12", "Probability", "iKP3", &iKP3 },
    { "Edit7", "Compare", "iChgVal7", &iChgVal7 },
    { "Edit8", "Compare", "iChgVal8", &iChgVal8 },
    { "Edit9", "Compare", "iChgVal9", &iChgVal9 },
    { "Edit10", "Compare", "iChgVal10", &iChgVal10 },
    { "Edit6", "Compare", "iChgVal11", &iChgVal11 },
};

// The table as the computation sees it: the twelve coefficients and the whole comparison scale.
QList<double> tableNow()
{
    // The values are copied, so a list taken before a click can be compared with one taken after
    // it.
    QList<double> t;
    for (const KeyRow &r : keyRows)
        t.append(*r.value);
    // The scale is derived from the iChgVal coefficients. Taking it in as well catches a button
    // that leaves the coefficients alone but still recomputes or damages the scale.
    for (double v : CompareScale)
        t.append(v);
    return t;
}

} // namespace

// Each test starts from its own empty folder, default coefficients and newly created windows, so
// no test depends on what another one stored. A test that needs a certain separator or file
// content sets that up first and then calls useFile() again, because the table loaded by init() is
// otherwise the one in use.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around every test function and, for a test with a _data
    // function, around every data row.
    void init();
    void cleanup();

    // Qt Test runs the private slots as tests, in this order, and takes a slot ending in _data as
    // the table of rows for the test of the same name. Helpers therefore belong in the plain
    // private section below, where they are not run as tests.
    void design();
    void keysDoNotClose();
    void opening_data();
    void opening();
    void typing_data();
    void typing();
    void typingThroughRealBox();
    void steps_data();
    void steps();
    void spinnersStepTheirOwnEdits();
    void stepOnNonNumber_data();
    void stepOnNonNumber();
    void okStoresTheDialogsValues();
    void okWithoutChange_data();
    void okWithoutChange();
    void standardThenCancel();
    void everyExitEndsTheModalRun_data();
    void everyExitEndsTheModalRun();
    void coefficientBelowOneInFile();
    void okWithNonNumberInHigh_data();
    void okWithNonNumberInHigh();
    void unwritableSettings_data();
    void unwritableSettings();

private:
    // The three lookups match both the type and the object name, at any depth below the dialog.
    // They return null for an unknown name, and most callers use the result unchecked, so a
    // renamed control ends in a crash rather than a failed check.
    QLineEdit *edit(const char *name) const { return m_dialog->findChild<QLineEdit *>(name); }
    UpDown *spinner(const char *name) const { return m_dialog->findChild<UpDown *>(name); }
    QPushButton *button(const char *name) const { return m_dialog->findChild<QPushButton *>(name); }
    // Gives the name only and creates nothing. Tests that check QFile::exists(path()) rely on the
    // file being absent until a button writes it.
    QString path() const { return m_dir->filePath(QStringLiteral("ww.ini")); }
    void useFile(const QString &path);
    void open();

    // Owns the folder on disk; resetting the pointer removes it with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Borrowed from frmSetting, not owned: init() fills it after the windows are created and
    // cleanup() clears it once they are closed.
    TfrmSetting *m_dialog = nullptr;
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The settings path comes before the windows, so whatever they read while being created comes
    // from the empty folder and not from a real settings file.
    useFile(path());
    createWindows(FormBuild::Now);
    m_dialog = frmSetting;
}

void TestSettings::cleanup()
{
    // The result is kept and checked last. QVERIFY2 returns from the function when it fails, and a
    // check up here would leave the stale dialog pointer and the folder behind for the next test.
    const QString fault = closeProgram(programWindows());
    m_dialog = nullptr;
    m_dir.reset();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Points the settings at `path` and loads the table from it, as a start-up would.
void TestSettings::useFile(const QString &path)
{
    // The path has to be set before the load, which reads from it. The decimal separator must be
    // right by then too: the files in these tests hold texts such as "1,4", which is why a
    // SeparatorScope comes before the call.
    setSettingsFilePath(path);
    LoadCoefficients();
}

void TestSettings::open()
{
    // show() returns at once, unlike exec(), so the test itself can go on to type and click. A
    // failed wait returns only from open(); the calling test is marked as failed but keeps
    // running.
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void TestSettings::design()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Настройка экспертных оценок"));
    // The smallest and the largest size are equal, which is what keeps the user from resizing the
    // dialog.
    QCOMPARE(m_dialog->minimumSize(), QSize(434, 412));
    QCOMPARE(m_dialog->maximumSize(), QSize(434, 412));
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowContextHelpButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // While a MessageLog lives it takes the program's messages in place of the real box. It is
    // created before open() because opening can already produce a message, and a real box would
    // wait for an answer.
    MessageLog log;
    open();
    QCOMPARE(m_dialog->pos(), QPoint(192, 109)); // not centred
    QCOMPARE(m_dialog->size(), QSize(434, 412));

    // Each row's label names its edit, inside the designed group.
    const struct
    {
        const char *group, *label, *edit;
        bool enabled;
    } rows[] = {
        { "GroupBox1", "несущественный", "Edit2", true },
        { "GroupBox1", "незначительный", "Edit3", true },
        { "GroupBox1", "существенный", "Edit4", true },
        { "GroupBox1", "значительный", "Edit5", true },
        { "GroupBox2", "несущественный", "Edit7", true },
        { "GroupBox2", "незначительный", "Edit8", true },
        { "GroupBox2", "существенный", "Edit9", true },
        { "GroupBox2", "значительный", "Edit10", true },
        { "GroupBox2", "на порядок", "Edit6", true },
        { "GroupBox3", "достоверно", "Edit1", false },
        { "GroupBox3", "высокая", "Edit11", true },
        { "GroupBox3", "50 на 50", "Edit12", false },
    };
    for (const auto &row : rows) {
        QLineEdit *e = edit(row.edit);
        QVERIFY2(e, row.edit);
        QCOMPARE(e->parent()->objectName(), QString::fromLatin1(row.group));
        QCOMPARE(e->isEnabled(), row.enabled);
        // The label is found through its buddy link and not by name or position, so the check
        // proves that the text belongs to this edit. The search stays inside the edit's own group,
        // which matters because "существенный" and three other texts occur in two groups.
        const auto labels = e->parent()->findChildren<QLabel *>();
        const auto named = std::find_if(
            labels.begin(), labels.end(), [e](QLabel *l) { return l->buddy() == e; });
        // Checked before the iterator is dereferenced; an edit without a label would otherwise
        // read past the end of the list.
        QVERIFY2(named != labels.end(), row.edit);
        QCOMPARE((*named)->text(), QString::fromUtf8(row.label));
    }
    // These two spinners are disabled, like Edit1 and Edit12, and so are missing from the tab
    // order expected below.
    QVERIFY(!spinner("UpDown15")->isEnabled());
    QVERIFY(!spinner("UpDown13")->isEnabled());
    QCOMPARE(m_dialog->findChild<QGroupBox *>("GroupBox1")->title(),
        QStringLiteral("Коэффициенты приоритетов"));
    QCOMPARE(m_dialog->findChild<QGroupBox *>("GroupBox2")->title(),
        QStringLiteral("Коэффициенты сравнения"));
    QCOMPARE(m_dialog->findChild<QGroupBox *>("GroupBox3")->title(),
        QStringLiteral("Коэффициенты вероятностей"));
    const auto *hint = m_dialog->findChild<QLabel *>("Label14");
    QCOMPARE(hint->text(),
        QStringLiteral("Установите коэффициенты таким образом, чтобы они отражали Ваше "
                       "восприятие числового выражения для каждой из экспертных оценок. "
                       "Например, если \"существенно\" для Вас - это разница в полтора раза, "
                       "установите напротив слова \"существенный\" значение 1,5"));
    QVERIFY(hint->wordWrap());
    // The hint fits its designed box in the dialog's font.
    // The whole hint shows, above the group boxes.
    QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());
    QVERIFY(hint->geometry().bottom() < m_dialog->findChild<QGroupBox *>("GroupBox1")->y());
    QCOMPARE(button("BitBtn1")->text(), QStringLiteral("ОК"));
    QCOMPARE(button("Button1")->text(), QStringLiteral("Стандартные"));
    QCOMPARE(button("BitBtn2")->text(), QStringLiteral("Отмена"));
    // Both properties matter: Qt turns autoDefault on for push buttons inside a QDialog, and Enter
    // in an edit would then press one of them even though none is marked as the default.
    for (const char *name : { "BitBtn1", "Button1", "BitBtn2" })
        QVERIFY(!button(name)->isDefault() && !button(name)->autoDefault());

    // Tab order: group by group, the edits then their spinners; disabled controls are skipped.
    const QStringList expected = {
        "Edit2",
        "Edit3",
        "Edit4",
        "Edit5",
        "UpDown2",
        "UpDown3",
        "UpDown4",
        "UpDown5",
        "Edit6",
        "Edit7",
        "Edit8",
        "Edit9",
        "Edit10",
        "UpDown6",
        "UpDown7",
        "UpDown8",
        "UpDown9",
        "UpDown10",
        "Edit11",
        "UpDown12",
        "BitBtn1",
        "BitBtn2",
        "Button1",
    };
    QStringList chain;
    // The focus chain is a ring, so the walk may start anywhere and ends when it meets its first
    // widget again. The do-while form is needed because start and end are the same widget.
    QWidget *w = edit("Edit2");
    do {
        // The chain also holds widgets that Tab never stops at, such as labels and disabled
        // controls. TabFocus is one bit of the policy, so testing the bit also accepts StrongFocus
        // and WheelFocus.
        if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != edit("Edit2"));
    QCOMPARE(chain, expected);
    // With the default coefficients, opening must not set off the check of the edits.
    QCOMPARE(log.count(), 0);
}

// No button is the default or the cancel button: Enter in an edit and Escape leave the dialog
// open and write nothing.
void TestSettings::keysDoNotClose()
{
    MessageLog log;
    open();
    // Return and the keypad's Enter are separate key codes, so both are tried, one on a validated
    // edit and one on "высокая".
    QTest::keyClick(edit("Edit2"), Qt::Key_Return);
    QTest::keyClick(edit("Edit11"), Qt::Key_Enter);
    QTest::keyClick(m_dialog, Qt::Key_Escape);
    // A line edit passes Escape on to its parents, so this key reaches the dialog by a different
    // route than the one sent to it directly.
    QTest::keyClick(edit("Edit2"), Qt::Key_Escape);
    QVERIFY(m_dialog->isVisible());
    // The folder was empty at the start, so the absence of the file is enough to show that nothing
    // was saved.
    QVERIFY(!QFile::exists(path()));

    // Enter on a focused button presses that button, as Space does.
    button("BitBtn2")->setFocus();
    // "Отмена" serves here because it closes the dialog without saving, so the check for a missing
    // file can be repeated after it.
    QTest::keyClick(button("BitBtn2"), Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(!QFile::exists(path()));
    QCOMPARE(log.count(), 0);
}

void TestSettings::opening_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("texts"); // in the order of keyRows

    QTest::newRow("comma") << QChar(',')
                           << QStringList { "1,25", "1,5", "1,75", "2", "1", "0,75", "0,5", "1,25",
                                  "1,5", "1,75", "2", "10" };
    QTest::newRow("point") << QChar('.')
                           << QStringList { "1.25", "1.5", "1.75", "2", "1", "0.75", "0.5", "1.25",
                                  "1.5", "1.75", "2", "10" };
}

void TestSettings::opening()
{
    QFETCH(QChar, separator);
    QFETCH(QStringList, texts);
    SeparatorScope scope(separator);
    // Loads the table again, now under the row's separator. There is no file, so the texts
    // expected are those of the built-in defaults.
    useFile(path());
    MessageLog log;

    open();
    // texts[i] belongs to keyRows[i]. A list longer than keyRows would read past the array, and a
    // new order of keyRows needs the same change in every such list in these tests.
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(edit(keyRows[i].edit)->text(), texts[i]);
    QCOMPARE(log.count(), 0);
    QVERIFY(!QFile::exists(path())); // opening writes nothing

    // Texts typed and dropped by "Отмена" are overwritten at the next opening.
    edit("Edit2")->setText(QStringLiteral("7"));
    // "abc" can be left here because "высокая" is not checked while typing. Index 5 below is its
    // row in keyRows, as index 0 is that of Edit2.
    edit("Edit11")->setText(QStringLiteral("abc"));
    click(button("BitBtn2"));
    QVERIFY(!m_dialog->isVisible());
    open();
    QCOMPARE(edit("Edit2")->text(), texts[0]);
    QCOMPARE(edit("Edit11")->text(), texts[5]);
}

void TestSettings::typing_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("keys"); // typed over the selected text; '\b' is Backspace
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("finalText");

    // A refused character turns the text into "1", and the rest is typed after it.
    QTest::newRow("text deleted") << QChar(',') << "Edit2"
                                  << "\b" << 1 << "1";
    // The "0" is refused and becomes "1"; "1," then reads as 1 and "1,5" as 1.5, so the message
    // appears once and the text ends as "1,5".
    QTest::newRow("0,5 fails at its 0") << QChar(',') << "Edit2"
                                        << "0,5" << 1 << "1,5";
    QTest::newRow("1,5 passes: 1, reads as 1") << QChar(',') << "Edit3"
                                               << "1,5" << 0 << "1,5";
    QTest::newRow("1 itself passes") << QChar(',') << "Edit4"
                                     << "1" << 0 << "1";
    // "1" passes, "1." is no number under a comma and falls back to "1", and the 5 then makes
    // "15".
    QTest::newRow("point under a comma") << QChar(',') << "Edit6"
                                         << "1.5" << 1 << "15";
    QTest::newRow("point under a point") << QChar('.') << "Edit7"
                                         << "1.5" << 0 << "1.5";
    QTest::newRow("comma under a point") << QChar('.') << "Edit8"
                                         << "1,5" << 1 << "15";
    // The "a" replaces the selection and is refused, leaving "1"; "1b" is refused in turn. The
    // text looks the same after both keys, so the count of 2 is what proves the second check.
    QTest::newRow("each letter refused once") << QChar(',') << "Edit10"
                                              << "ab" << 2 << "1";
    // The texts run "1", "10", "1" and then empty. Only the empty one is refused, and it becomes
    // "1" again.
    QTest::newRow("below 1 at the end") << QChar(',') << "Edit9"
                                        << "10\b\b" << 1 << "1";
    // "2" passes, "2e" is refused and becomes "1", and the 3 lands behind it, giving "13" and not
    // 2000.
    QTest::newRow("exponent: 2e is no number yet") << QChar(',') << "Edit5"
                                                   << "2e3" << 1 << "13";
    QTest::newRow("высокая takes any text") << QChar(',') << "Edit11"
                                            << "abc" << 0 << "abc";
    QTest::newRow("высокая takes 0") << QChar(',') << "Edit11"
                                     << "0" << 0 << "0";
}

void TestSettings::typing()
{
    QFETCH(QChar, separator);
    QFETCH(QString, editName);
    QFETCH(QString, keys);
    QFETCH(int, messages);
    QFETCH(QString, finalText);
    SeparatorScope scope(separator);
    useFile(path());
    MessageLog log;
    open();

    QLineEdit *e = edit(editName.toLatin1());
    e->setFocus();
    // With everything selected, the first key replaces the old text in one change. Clearing the
    // edit first would be a change of its own and would bring an extra refusal.
    e->selectAll();
    // The keys go in one by one because each must meet the text that the check left after the one
    // before, and because Backspace has to be sent as a key code.
    for (const QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, QString(c));
    }
    QCOMPARE(e->text(), finalText);
    QCOMPARE(log.count(), messages);
    for (const MessageRecord &r : log.records()) {
        // A refusal is a plain message, unlike a failed step or a failed "ОК", which the tests
        // further down expect as an error.
        QCOMPARE(r.kind, MessageKind::Plain);
        QCOMPARE(r.text, NumberRefusal);
    }
    QVERIFY(m_dialog->isVisible());
}

// The refusal through the real message box, from inside the edit's key handling.
void TestSettings::typingThroughRealBox()
{
    SeparatorScope scope(',');
    useFile(path());
    open();
    QLineEdit *e = edit("Edit2");
    e->setFocus();
    e->selectAll();
    // Must exist before the keys are sent: the box runs its own event loop inside keyClicks(),
    // which returns only when something has pressed its button. No MessageLog is created here, as
    // it would keep the box from appearing.
    ModalAnswerer answerer({ QMessageBox::Ok });
    QTest::keyClicks(e, QStringLiteral("0,5"));
    // Checked first, since first() on an empty list is not allowed. One box is expected because
    // only the "0" is refused; the "," and "5" are typed after the box has closed.
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(!answerer.timedOut() && !answerer.unexpected());
    const ModalAnswerer::Seen &box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("Weighwise"));
    QCOMPARE(box.text, NumberRefusal);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(e->text(), QStringLiteral("1,5"));
    QVERIFY(m_dialog->isVisible());
}

void TestSettings::steps_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("spinnerName");
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QStringList>("texts"); // the edit's text after each click
    QTest::addColumn<QStringList>("refused"); // the texts the message was shown for

    // 1 - 0,05 gives 0,95, which is below 1, so the check refuses it and the edit falls back to
    // "1".
    QTest::newRow("1 down: 0,95 refused")
        << QChar(',') << "UpDown2"
        << "Edit2"
        << "1" << false << true << QStringList { "1" } << QStringList { "0,95" };
    QTest::newRow("1,25 down") << QChar(',') << "UpDown3"
                               << "Edit3"
                               << "1,25" << false << true << QStringList { "1,2" }
                               << QStringList {};
    QTest::newRow("1,25 up twice, no residue")
        << QChar(',') << "UpDown6"
        << "Edit6"
        << "1,25" << true << true << QStringList { "1,3", "1,35" } << QStringList {};
    // Adding doubles leaves a tail: 1.1 + 0.05 is 1.1500000000000001. The edit must still read
    // "1,15", and so must each later step that starts from that text.
    QTest::newRow("1,1 up thrice, no residue")
        << QChar(',') << "UpDown10"
        << "Edit10"
        << "1,1" << true << false << QStringList { "1,15", "1,2", "1,25" } << QStringList {};
    // The second click lands exactly on 1, which is allowed; a result a hair below it would be
    // refused one click too early. The third reaches 0,95 and is refused.
    QTest::newRow("1,1 down thrice")
        << QChar(',') << "UpDown5"
        << "Edit5"
        << "1,1" << false << false << QStringList { "1,05", "1", "1" } << QStringList { "0,95" };
    QTest::newRow("point separator")
        << QChar('.') << "UpDown7"
        << "Edit7"
        << "2" << true << false << QStringList { "2.05" } << QStringList {};
    // "высокая" has no lower limit, so the step from "0" goes on to "-0,05" without a message.
    QTest::newRow("высокая past 0")
        << QChar(',') << "UpDown12"
        << "Edit11"
        << "0,05" << false << true << QStringList { "0", "-0,05" } << QStringList {};
    QTest::newRow("высокая past 1")
        << QChar(',') << "UpDown12"
        << "Edit11"
        << "0,95" << true << false << QStringList { "1", "1,05" } << QStringList {};
}

void TestSettings::steps()
{
    QFETCH(QChar, separator);
    QFETCH(QString, spinnerName);
    QFETCH(QString, editName);
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(bool, byMouse);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, refused);
    SeparatorScope scope(separator);
    useFile(path());
    MessageLog log;
    open();

    QLineEdit *e = edit(editName.toLatin1());
    UpDown *s = spinner(spinnerName.toLatin1());
    // Set after open(), because opening fills the edits from the table and would overwrite the
    // start text.
    e->setText(start);
    // The log's destructor takes the seam back, also when a check below fails.
    QStringList refusedSeen;
    // Takes the log's place for the rest of the test. It runs while the message is being shown,
    // before the refused text is turned into "1", so it can record "0,95", which is gone once the
    // click returns.
    setMessageInterceptor([&](const MessageRecord &r) {
        if (r.text == NumberRefusal)
            refusedSeen.append(e->text());
        return std::optional(QMessageBox::Ok);
    });
    QStringList seen;
    // The length of texts decides the number of clicks; a row for three clicks has to list three
    // texts.
    for (int i = 0; i < texts.size(); ++i) {
        if (byMouse) // the half that was clicked decides the direction
            clickHalf(s, up ? UpDown::Up : UpDown::Down);
        else
            s->click(up ? UpDown::Up : UpDown::Down);
        seen.append(e->text());
    }
    QCOMPARE(seen, texts);
    QCOMPARE(refusedSeen, refused);
}

// Each spinner steps the edit of its own row and no other.
void TestSettings::spinnersStepTheirOwnEdits()
{
    SeparatorScope scope(',');
    MessageLog log;
    open();
    // UpDown12 goes with Edit11, the one pair whose numbers differ. Edit1 and Edit12 are left out
    // because they are disabled.
    const QList<std::pair<const char *, const char *>> pairs = {
        { "UpDown2", "Edit2" },
        { "UpDown3", "Edit3" },
        { "UpDown4", "Edit4" },
        { "UpDown5", "Edit5" },
        { "UpDown6", "Edit6" },
        { "UpDown7", "Edit7" },
        { "UpDown8", "Edit8" },
        { "UpDown9", "Edit9" },
        { "UpDown10", "Edit10" },
        { "UpDown12", "Edit11" },
    };
    for (const auto &[spinnerName, editName] : pairs) {
        // All twelve edits go back to "2" before each click, so a "2,05" left by the previous
        // spinner cannot hide a wrong target. Both texts pass the check, which is why no message
        // is expected at the end.
        for (const KeyRow &r : keyRows)
            edit(r.edit)->setText(QStringLiteral("2"));
        spinner(spinnerName)->click(UpDown::Up);
        for (const KeyRow &r : keyRows)
            QCOMPARE(edit(r.edit)->text(),
                QString::fromLatin1(qstrcmp(r.edit, editName) == 0 ? "2,05" : "2"));
    }
    QCOMPARE(log.count(), 0);
}

void TestSettings::stepOnNonNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    // Well formed as a number, but too large for a double, so it must be reported just like
    // letters.
    QTest::newRow("beyond the double range") << "1e999";
    QTest::newRow("empty") << "";
}

// Only "высокая" can hold a text that is no number; a step on it is an error, and the edit
// keeps its text.
void TestSettings::stepOnNonNumber()
{
    QFETCH(QString, text);
    SeparatorScope scope(',');
    MessageLog log;
    open();
    edit("Edit11")->setText(text);
    spinner("UpDown12")->click(UpDown::Down);
    QCOMPARE(log.count(), 1);
    QCOMPARE(log.records().first().kind, MessageKind::Error);
    // The report quotes the text as it stands in the edit; for the empty edit that is a pair of
    // quotes with nothing between them.
    QCOMPARE(log.records().first().text,
        QStringLiteral("'%1' is not a valid floating point value.").arg(text));
    QCOMPARE(edit("Edit11")->text(), text);
    QVERIFY(m_dialog->isVisible());
}

// Every edit goes to its own coefficient and key, the reciprocals follow, and the next
// weighing uses the new table.
void TestSettings::okStoresTheDialogsValues()
{
    SeparatorScope scope(',');
    useFile(path());
    MessageLog log;
    open();
    // The ten values for enabled edits differ from the defaults and from one another, so a swapped
    // pair or a skipped edit shows up. The fifth and seventh keep their defaults, as their edits
    // are disabled.
    const QStringList typed
        = { "1,1", "1,2", "1,3", "1,4", "1", "0,6", "0,5", "1,05", "1,6", "1,7", "3", "20" };
    for (int i = 0; i < typed.size(); ++i)
        edit(keyRows[i].edit)->setText(typed[i]);
    click(button("BitBtn1"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(log.count(), 0);

    const QList<double> values = { 1.1, 1.2, 1.3, 1.4, 1, 0.6, 0.5, 1.05, 1.6, 1.7, 3, 20 };
    // Opened after the click, so it reads what "ОК" really wrote to the disk.
    IniProfile file(path());
    for (int i = 0; i < typed.size(); ++i) {
        QCOMPARE(*keyRows[i].value, values[i]);
        QCOMPARE(file.readString(keyRows[i].section, keyRows[i].key), typed[i]);
    }
    // The scale runs from the strongest ratio down: iChgVal11, then iChgVal10, 9, 8 and 7, each as
    // its reciprocal. 20 thus gives 0.05 at index 0.
    QCOMPARE(CompareScale[0], 1 / 20.0);
    QCOMPARE(CompareScale[1], 1 / 3.0);
    QCOMPARE(CompareScale[2], 1 / 1.7);
    QCOMPARE(CompareScale[3], 1 / 1.6);
    QCOMPARE(CompareScale[4], 1 / 1.05);

    // The top plus "несущественный" above the bottom one, "высокая"; the top minus is ten times
    // ("на порядок") weaker and "50 на 50".
    const ListTexts pluses { { "несущественный", "одинаковый" }, { "высокая", "достоверно" }, {} };
    const ListTexts minuses { { "значительный", "одинаковый" }, { "50 на 50", "высокая" }, {} };
    const Weighing w = weighDecision(pluses, minuses, 0, 0, CompareScale[0]);
    // The top plus gives 1.1 * 0.6 = 0.66 and the bottom one counts as 1, together 1.66. QCOMPARE
    // allows a small relative difference between doubles, so the formula need not round exactly as
    // the program does.
    QCOMPARE(w.plusTotal, 1.1 * 0.6 + 1);
    // Index 0 of the scale is 1/20, so the 0.66 of the top plus becomes 0.033.
    QCOMPARE(w.topMinusTerm, 1.1 * 0.6 / 20);
    // The bottom minus comes from the top one by dividing out that one's 0.5 ("50 на 50") and 1.4
    // ("значительный") and applying its own 0.6: about 0.0283, so the total is about 0.0613.
    QCOMPARE(w.minusTotal, 1.1 * 0.6 / 20 + 1.1 * 0.6 / 20 / 0.5 / 1.4 * 0.6);
}

void TestSettings::okWithoutChange_data()
{
    // An empty value means that no file is written at all, not that an empty file is.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("stored"); // in the order of keyRows

    QTest::newRow("no file: all twelve defaults")
        << QByteArray()
        << QStringList { "1,25", "1,5", "1,75", "2", "1", "0,75", "0,5", "1,25", "1,5", "1,75", "2",
               "10" };
    // "ОК" stores the text of the edit, which has 15 significant digits, so 1,23456789012345678
    // comes back as 1,23456789012346 even though nobody touched it.
    QTest::newRow("more than 15 digits: the text the edit showed")
        << QByteArray(
               "[Priority]\niKW3=1,23456789012345678\n[Probability]\niKP2=0,123456789012345678\n")
        << QStringList { "1,25", "1,23456789012346", "1,75", "2", "1", "0,123456789012346", "0,5",
               "1,25", "1,5", "1,75", "2", "10" };
    // The dialog's text for the largest double must read back, or "ОК" would refuse it for ever.
    QTest::newRow("largest double")
        << QByteArray("[Probability]\niKP3=1,7976931348623157E308\n")
        << QStringList { "1,25", "1,5", "1,75", "2", "1", "0,75", "1,79769313486231E308", "1,25",
               "1,5", "1,75", "2", "10" };
}

void TestSettings::okWithoutChange()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, stored);
    SeparatorScope scope(',');
    if (!content.isEmpty())
        writeFile(path(), content);
    useFile(path());
    MessageLog log;
    open();
    click(button("BitBtn1"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(log.count(), 0);
    IniProfile file(path());
    for (int i = 0; i < stored.size(); ++i) {
        // For the largest double, ordinary rounding to 15 digits would give 1,79769313486232E308,
        // which lies beyond the double range. The expected text ends in 231 instead, so that it
        // can be read back.
        QCOMPARE(file.readString(keyRows[i].section, keyRows[i].key), stored[i]);
        QCOMPARE(FloatToStr(*keyRows[i].value), stored[i]);
    }
}

// "Отмена" undoes nothing that "Стандартные" did.
void TestSettings::standardThenCancel()
{
    SeparatorScope scope(',');
    writeFile(path(),
        "[Priority]\niKW2=1,1\niKW3=1,2\niKW4=1,3\niKW5=1,4\n"
        "[Probability]\niKP1=0,9\niKP2=0,6\niKP3=0,4\n"
        "[Compare]\niChgVal7=1,05\niChgVal8=1,6\niChgVal9=1,7\niChgVal10=3\niChgVal11=20\n");
    useFile(path());
    MessageLog log;
    open();
    // Shows that the file was really loaded. Without this, the defaults checked below could simply
    // have been there from the start.
    QCOMPARE(edit("Edit6")->text(), QStringLiteral("20"));

    click(button("Button1"));
    QVERIFY(m_dialog->isVisible());
    const QStringList standard
        = { "1,25", "1,5", "1,75", "2", "1", "0,75", "0,5", "1,25", "1,5", "1,75", "2", "10" };
    IniProfile file(path());
    for (int i = 0; i < standard.size(); ++i) {
        QCOMPARE(edit(keyRows[i].edit)->text(), standard[i]);
        QCOMPARE(file.readString(keyRows[i].section, keyRows[i].key), standard[i]);
        QCOMPARE(FloatToStr(*keyRows[i].value), standard[i]);
    }
    // The reciprocal of the default 10 for "на порядок"; the file's 20 would have left 0.05 here.
    QCOMPARE(CompareScale[0], 0.1);
    // Table and file are recorded after "Стандартные" and before "Отмена", so the comparison below
    // shows that "Отмена" neither restores the old values nor stores the "3".
    const QList<double> table = tableNow();
    const QByteArray saved = fileBytes(path());

    edit("Edit2")->setText(QStringLiteral("3"));
    click(button("BitBtn2"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(tableNow(), table);
    QCOMPARE(fileBytes(path()), saved);
    QCOMPARE(log.count(), 0);
}

void TestSettings::everyExitEndsTheModalRun_data()
{
    QTest::addColumn<QString>("exit");
    QTest::newRow("ОК") << "BitBtn1";
    QTest::newRow("Отмена") << "BitBtn2";
    QTest::newRow("title bar") << "close";
}

// The caller opens the dialog with exec() and treats all three ways out alike.
void TestSettings::everyExitEndsTheModalRun()
{
    QFETCH(QString, exit);
    MessageLog log;
    bool escapeIgnored = false;
    // Set up before exec(), which blocks: the action runs from inside the dialog's own event loop
    // once the dialog is the active modal window.
    ModalAnswerer driver([this](QWidget *modal) { return modal == m_dialog; },
        [&](QWidget *) {
            QTest::keyClick(m_dialog, Qt::Key_Escape);
            // Only recorded here and checked after exec() has returned. A failing check inside the
            // action would leave it before the dialog is closed.
            escapeIgnored = m_dialog->isVisible();
            if (exit == QLatin1String("close"))
                m_dialog->close();
            else
                button(exit.toLatin1())->click();
        });
    const int result = m_dialog->exec();
    QVERIFY(escapeIgnored);
    // "ОК" gives Rejected as well, so a caller cannot learn from the result whether anything was
    // stored.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!m_dialog->isVisible());
    // The file is what tells the exits apart: it appears after "ОК" and not after the other two.
    QCOMPARE(QFile::exists(path()), exit == QLatin1String("BitBtn1"));
    QCOMPARE(log.count(), 0);
}

// A coefficient below 1 from the file is refused at every opening, through the real message
// box, while the table keeps it until "ОК" stores the 1 shown.
void TestSettings::coefficientBelowOneInFile()
{
    SeparatorScope scope(',');
    const QByteArray content = "[Priority]\niKW2=0,8\n";
    writeFile(path(), content);
    useFile(path());
    // Loading takes a value below 1 as it is; the refusal comes when the dialog puts the value
    // into the edit.
    QCOMPARE(iKW2, 0.8);

    // The second pass proves that the first refusal corrected neither the table nor the file,
    // since either would make the message disappear.
    for (int opening = 1; opening <= 2; ++opening) {
        // Two helpers share one exec(): this one answers the message box that comes up during
        // opening, and the one below waits for the dialog itself.
        ModalAnswerer answerer({ QMessageBox::Ok });
        QString shown;
        // Once the dialog is up with no message box over it.
        ModalAnswerer driver([this](QWidget *modal) { return modal == m_dialog; },
            [&](QWidget *) {
                shown = edit("Edit2")->text();
                button("BitBtn2")->click();
            });
        m_dialog->exec();
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY(!answerer.timedOut() && !answerer.unexpected());
        QCOMPARE(answerer.seen().first().text, NumberRefusal);
        QCOMPARE(shown, QStringLiteral("1"));
        QCOMPARE(iKW2, 0.8);
        QCOMPARE(fileBytes(path()), content);
    }

    // Created only now, because a log in place during the loop would have caught the messages
    // meant for the real box.
    MessageLog log;
    open();
    QCOMPARE(log.texts(), QStringList { NumberRefusal });
    click(button("BitBtn1"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(iKW2, 1.0);
    QCOMPARE(IniProfile(path()).readString("Priority", "iKW2"), QStringLiteral("1"));
}

void TestSettings::okWithNonNumberInHigh_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("beyond the double range") << "1e999";
    // A valid number under the other separator, refused here because the comma is in force. A
    // point must not be accepted silently.
    QTest::newRow("point under a comma") << "0.75";
}

// "ОК" takes all twelve values or none: the error report, the table and the file untouched,
// the dialog open; "Отмена" then really leaves the table as it was.
void TestSettings::okWithNonNumberInHigh()
{
    QFETCH(QString, text);
    SeparatorScope scope(',');
    // The comment line and the missing keys make the file differ from anything "ОК" would write,
    // so comparing the bytes also reveals a rewrite with unchanged values.
    const QByteArray content = "; mine\n[Priority]\niKW2=1,4\n[Compare]\niChgVal11=12\n";
    writeFile(path(), content);
    useFile(path());
    const QList<double> before = tableNow();
    MessageLog log;
    open();

    // Edit2 comes before "высокая" in keyRows and Edit6 after it. Both get valid new values, so a
    // save that stored values one by one would show in the table whichever end it started from.
    edit("Edit2")->setText(QStringLiteral("3"));
    edit("Edit6")->setText(QStringLiteral("50"));
    edit("Edit11")->setText(text);
    click(button("BitBtn1"));

    QCOMPARE(log.count(), 1);
    QCOMPARE(log.records().first().kind, MessageKind::Error);
    QCOMPARE(log.records().first().text,
        QStringLiteral("'%1' is not a valid floating point value.").arg(text));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(tableNow(), before);
    QCOMPARE(fileBytes(path()), content);
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("3")); // the edits keep their texts
    QCOMPARE(edit("Edit11")->text(), text);

    click(button("BitBtn2"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(tableNow(), before);
    QCOMPARE(fileBytes(path()), content);
}

void TestSettings::unwritableSettings_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("buttonName");

    // The tests run as root, for whom permissions stop no write: the file is made unwritable by
    // putting a regular file where its folder should be, a folder where the file should be, or
    // (where the file system allows it) by making its folder immutable.
    QTest::newRow("ОК, the folder is a regular file") << "folder is a file"
                                                      << "BitBtn1";
    QTest::newRow("ОК, ww.ini is a folder") << "file is a folder"
                                            << "BitBtn1";
    QTest::newRow("ОК, the folder refuses writes") << "read-only folder"
                                                   << "BitBtn1";
    QTest::newRow("Стандартные, ww.ini is a folder") << "file is a folder"
                                                     << "Button1";
}

// A failed save goes to the error report naming the file; the dialog stays open, the table keeps
// what the button put there and the old file stays as it was.
void TestSettings::unwritableSettings()
{
    QFETCH(QString, blocker);
    QFETCH(QString, buttonName);
    SeparatorScope scope(',');

    // The path given to the program. It differs from the watched one in the first case, where the
    // regular file standing in for the folder is what must survive.
    QString settings = path();
    QString watched = settings; // what must be left byte for byte
    const QByteArray old = "[Priority]\niKW2=1,4\n[Other]\nkeep=me\n";
    // Filled in only for the read-only case. It lives until the end of the test, so the checks run
    // while the folder is still locked, and it is gone before cleanup() removes the temporary
    // folder.
    std::optional<UnwritableFolder> unwritable;
    if (blocker == QLatin1String("folder is a file")) {
        watched = m_dir->filePath(QStringLiteral("Weighwise"));
        settings = watched + QStringLiteral("/ww.ini");
        writeFile(watched, old);
    } else if (blocker == QLatin1String("file is a folder")) {
        QVERIFY(QDir().mkpath(settings));
    } else {
        const QString folder = m_dir->filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(folder));
        settings = watched = folder + QStringLiteral("/ww.ini");
        // The old file must be written before the folder is locked on the next line.
        writeFile(settings, old);
        unwritable.emplace(folder);
        if (!unwritable->reallyUnwritable())
            QSKIP("this file system cannot make a folder unwritable");
    }
    const QByteArray watchedBefore = fileBytes(watched);
    useFile(settings);
    MessageLog log;
    open();
    // 3 is neither the 1,4 of the old file nor the default 1,25, so the value found afterwards
    // tells which of the three the table holds.
    edit("Edit2")->setText(QStringLiteral("3"));
    click(button(buttonName.toLatin1()));

    // One failed save must give one report, not one for each of the twelve keys.
    QCOMPARE(log.count(), 1);
    QCOMPARE(log.records().first().kind, MessageKind::Error);
    // The path appears in the report with the platform's own separators, so it is converted before
    // the search.
    QVERIFY2(log.records().first().text.contains(QDir::toNativeSeparators(settings)),
        qPrintable(log.records().first().text));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(fileBytes(watched), watchedBefore);
    // The byte comparison says little about a folder, so this checks separately that the folder
    // was not replaced by a file.
    if (blocker == QLatin1String("file is a folder"))
        QVERIFY(QFileInfo(settings).isDir());
    // Hidden is included because temporary files often have names starting with a dot, which a
    // plain listing leaves out.
    if (blocker == QLatin1String("read-only folder"))
        QCOMPARE(QDir(QFileInfo(settings).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { "ww.ini" }); // no temporary file left behind
    if (buttonName == QLatin1String("BitBtn1")) {
        // The table takes the new value although the save failed, so the weighing uses 3 while the
        // file, where there is one, still holds the old text.
        QCOMPARE(iKW2, 3.0);
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("3"));
    } else {
        // "Стандартные" overwrites the typed "3" with the default in both the table and the edit,
        // and the failed save does not bring it back.
        QCOMPARE(iKW2, 1.25);
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("1,25"));
    }
}

// The class with Q_OBJECT is defined in this source file, so the generated tst_settings.moc has to
// be included after it; without that the test does not link.
WW_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
