// What a screen reader and a keyboard-only user get from every window: a name for every control
// they can reach, row names that follow the rows, the verdict in words, the designed tab orders,
// and the whole road from the description to the verdict and a fresh start with the keyboard
// alone.
#include "biabout.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "bivars.h"
#include "wizardsupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object) { return accessible(object)->text(QAccessible::Name); }
QString descriptionOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Description);
}

// "c13/QLineEdit (role 0x2a)": where a fault is, for the failure message.
QString describe(QAccessibleInterface *iface)
{
    QString where;
    for (const QObject *o = iface->object(); o; o = o->parent()) {
        if (!o->objectName().isEmpty()) {
            where = o->objectName() + where;
            break;
        }
        where = QLatin1Char('/') + QLatin1String(o->metaObject()->className()) + where;
    }
    return QStringLiteral("%1 (role 0x%2)").arg(where).arg(int(iface->role()), 0, 16);
}

// A drop-down is named, on a Linux desktop's accessibility bus, by the text it shows; what it is
// must come from its description, a label, or the name of its text field.
bool dropDownIsNamed(QAccessibleInterface *box)
{
    if (!box->text(QAccessible::Description).trimmed().isEmpty()
        || !box->relations(QAccessible::Label).isEmpty())
        return true;
    for (int i = 0; i < box->childCount(); ++i) {
        QAccessibleInterface *child = box->child(i);
        if (child && child->role() == QAccessible::EditableText
            && !child->text(QAccessible::Name).trimmed().isEmpty())
            return true;
    }
    return false;
}

void collectUnnamed(QAccessibleInterface *iface, QStringList &faults)
{
    if (!iface || !iface->isValid())
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return; // a closed drop-down list, a hidden scroll bar: nothing the user reaches
    if (state.focusable) {
        const bool named = iface->role() == QAccessible::ComboBox
            ? dropDownIsNamed(iface)
            : !iface->text(QAccessible::Name).trimmed().isEmpty();
        if (!named)
            faults << describe(iface);
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), faults);
}

// Every control of the window that takes the keyboard focus and that a screen reader could not
// name, and the window itself when it has no name.
QStringList unnamedControls(QWidget *window)
{
    QStringList faults;
    QAccessibleInterface *root = accessible(window);
    if (root->text(QAccessible::Name).isEmpty())
        faults << QStringLiteral("the window ") + window->objectName();
    collectUnnamed(root, faults);
    return faults;
}

// One key as the keyboard gives it: to the window that has the focus, which hands it to its
// focus widget, to an open drop-down list or to a shortcut, as it does with real keys.
bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    QTest::keyClick(window, Qt::Key(key), modifiers);
    return true;
}

// Alt with a Cyrillic letter, as a Russian keyboard layout sends it (QTest's own key helpers take
// Latin letters only).
bool pressAlt(QChar letter)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(letter.toUpper().unicode()),
        QString(letter.toLower()), Qt::AltModifier);
    return true;
}

// Tab until `target` has the focus: it must be reachable from where the focus is now.
bool tabTo(QWidget *target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i) {
        if (!press(Qt::Key_Tab, modifiers))
            return false;
    }
    return QApplication::focusWidget() == target;
}

// The object names along the Tab chain from the focus, `count` steps.
QStringList tabChain(int count)
{
    QStringList chain;
    for (int i = 0; i < count; ++i) {
        QWidget *focus = QApplication::focusWidget();
        chain << (focus ? focus->objectName() : QStringLiteral("-"));
        if (!press(Qt::Key_Tab))
            break;
    }
    return chain;
}

// The row names the active list should carry, against those its controls carry.
QString rowNameFault(const ItemRow *rows, int count)
{
    for (int n = 1; n <= count; ++n) {
        const QString item = QStringLiteral(", пункт %1").arg(n);
        const ItemRow &row = rows[n - 1];
        const struct
        {
            QComboBox *box;
            QString name;
        } boxes[] = { { row.PriorityBox, QStringLiteral("Приоритет") + item },
            { row.ProbabilityBox, QStringLiteral("Вероятность") + item } };
        if (nameOf(row.TitleEdit) != QStringLiteral("Наименование") + item)
            return QStringLiteral("title %1 is named %2").arg(n).arg(nameOf(row.TitleEdit));
        for (const auto &b : boxes) {
            if (descriptionOf(b.box) != b.name || nameOf(b.box->lineEdit()) != b.name)
                return QStringLiteral("%1 is described as %2").arg(b.name, descriptionOf(b.box));
        }
    }
    return {};
}

const QString Description = QStringLiteral("Купить машину");

// The decision each window is brought up in: two pluses and a minus, as added.
Decision typicalDecision()
{
    Decision decision;
    decision.pluses = { { QStringLiteral("Удобно ездить") }, { QStringLiteral("Престиж") } };
    decision.minuses = { { QStringLiteral("Дорого") } };
    return decision;
}

// Every button of every window, by window.
const QList<std::pair<const char *, QStringList>> &everyButton()
{
    static const QList<std::pair<const char *, QStringList>> buttons = {
        { "main", { "BitBtn1", "BitBtn3" } },
        { "about", { "BitBtn1" } },
        { "step 1", { "btnAdd", "BitBtn5", "BitBtn3", "BitBtn4" } },
        { "step 3", { "BitBtn1", "BitBtn2" } },
        { "result",
            { "BitBtn1", "BitBtn2", "whyButton", "saveButton", "reportButton", "printButton" } },
        { "settings", { "BitBtn1", "Button1", "BitBtn2" } },
        { "why", { "copyButton", "closeButton" } },
        { "guide", { "closeButton" } },
        { "compare",
            { "whyButton", "addButton", "removeButton", "copyButton", "reportButton", "printButton",
                "closeButton" } },
    };
    return buttons;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void rowNamesFollowTheSlots();
    void verdictInWords();
    void warningReachesTheReader();
    void tabOrders_data();
    void tabOrders();
    void keysOnEveryButton_data();
    void keysOnEveryButton();
    void enterElsewhereKeepsItsMeaning_data();
    void enterElsewhereKeepsItsMeaning();
    void spinnersByKeyboard();
    void dropDownsOpenByKeyboard_data();
    void dropDownsOpenByKeyboard();
    void menusByKeyboard();
    void menusPresentTheirEntries_data();
    void menusPresentTheirEntries();
    void plainWindowsAreWindows_data();
    void plainWindowsAreWindows();
    void keyboardRoad();
};

void TestAccessibility::init()
{
    // The fixed windows in the start-up order, as the program's entry creates them.
    createWindows(FormBuild::Now);
    Form1->show();
    QVERIFY(activate(Form1));
}

void TestAccessibility::cleanup()
{
    const QString fault = closeProgram(programWindows());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    for (const char *w :
        { "main", "about", "step 1", "step 2", "step 3", "result", "settings", "why", "guide",
            "compare" })
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, window);
    QWidget *w = bringUp(window, typicalDecision());
    QVERIFY(w);
    const QStringList faults = unnamedControls(w);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

// Deletes renumber the rows and their names with them; moves exchange contents, so each name
// stays with its slot.
void TestAccessibility::rowNamesFollowTheSlots()
{
    QVERIFY(openStepOne());
    addRows(PlusForm, { "1", "2", "3", "4", "5" });
    QCOMPARE(rowNameFault(PlusRows, PlusCount), QString());

    QLineEdit *fourth = PlusRows[3].TitleEdit;
    PlusRows[2].TitleEdit->setFocus();
    QVERIFY(press(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier));
    QCOMPARE(titles(), QStringList({ "1", "2", "4", "5" }));
    QCOMPARE(PlusRows[2].TitleEdit.data(), fourth);
    QCOMPARE(rowNameFault(PlusRows, PlusCount), QString());
    QCOMPARE(nameOf(fourth), QStringLiteral("Наименование, пункт 3"));

    // Row 1 goes down: the controls stay, so the slot names do too.
    QComboBox *firstPriority = PlusRows[0].PriorityBox;
    PlusRows[0].PriorityBox->setFocus();
    QVERIFY(press(Qt::Key_Down, Qt::ControlModifier));
    QCOMPARE(titles(), QStringList({ "2", "1", "4", "5" }));
    QCOMPARE(PlusRows[0].PriorityBox.data(), firstPriority);
    QCOMPARE(rowNameFault(PlusRows, PlusCount), QString());
    QCOMPARE(nameOf(PlusRows[1].TitleEdit), QStringLiteral("Наименование, пункт 2"));

    const QStringList faults = unnamedControls(PlusForm);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

// Red and blue tell a screen reader nothing, and "Не принимать" and "50/50" share their red: each
// verdict is named in words, on the label and on the window, whose focus starts on a button.
void TestAccessibility::verdictInWords()
{
    QTextDocument description(Description);
    DescriptionLines = &description;
    const QList<std::pair<int, QString>> verdicts = { { 1, "Результат: Принять" },
        { -1, "Результат: Не принимать" }, { 0, "Результат: 50/50" } };
    QSet<QString> meanings;
    for (const auto &[verdict, name] : verdicts) {
        Verdict = verdict;
        frmResult->show();
        QCOMPARE(nameOf(ui(frmResult).Label1), name);
        QVERIFY(name.endsWith(ui(frmResult).Label1->text()));
        QVERIFY(descriptionOf(frmResult).startsWith(name));
        meanings.insert(descriptionOf(ui(frmResult).Label1));
        frmResult->hide();
    }
    QCOMPARE(meanings.size(), 3);
    QVERIFY(!meanings.contains(QString()));
}

// The empty-list warning appears while the focus stays on "Далее >>": the button passes it on,
// and "<< Назад" takes it back with the warning.
void TestAccessibility::warningReachesTheReader()
{
    frmReduct->show();
    QVERIFY(activate(frmReduct));
    const QString usual = descriptionOf(ui(frmReduct).BitBtn2);
    QVERIFY(!usual.isEmpty());
    QVERIFY(tabTo(ui(frmReduct).BitBtn2));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(ui(frmReduct).Label3->text().startsWith(QStringLiteral("Внимание!")));
    QCOMPARE(descriptionOf(ui(frmReduct).BitBtn2), ui(frmReduct).Label3->text());
    QVERIFY(tabTo(ui(frmReduct).BitBtn1));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(descriptionOf(ui(frmReduct).BitBtn2), usual);
}

void TestAccessibility::tabOrders_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("main") << "main" << QStringList { "BitBtn1", "Memo1", "BitBtn3" };
    QTest::newRow("about") << "about" << QStringList { "Memo2", "BitBtn1" };
    QTest::newRow("step 1") << "step 1"
                            << QStringList { "Edit1", "btnAdd", "le1", "c11", "c21", "le2", "c12",
                                   "c22", "UpDown1", "BitBtn3", "BitBtn4", "BitBtn5" };
    QTest::newRow("step 3") << "step 3"
                            << QStringList { "Memo1", "Edit1", "Edit2", "ComboBox1", "Edit3",
                                   "Edit4", "BitBtn1", "BitBtn2" };
    QTest::newRow("result") << "result"
                            << QStringList { "BitBtn1", "BitBtn2", "Memo1", "whyButton",
                                   "saveButton", "reportButton", "printButton" };
    // The headline first, so that a screen reader speaks it when the window comes up.
    QTest::newRow("why") << "why"
                         << QStringList { "headlineLabel", "scrollArea", "plusTable", "minusTable",
                                "comparisonTable", "copyButton", "closeButton" };
    QTest::newRow("guide") << "guide" << QStringList { "browser", "closeButton" };
    // The summary first, so that a screen reader speaks it; «Открыть» is disabled for the
    // decision on screen.
    QTest::newRow("compare") << "compare"
                             << QStringList { "summaryLabel", "optionTable", "whyButton",
                                    "addButton", "removeButton", "problemList", "copyButton",
                                    "reportButton", "printButton", "closeButton" };
    // Disabled controls are skipped.
    QTest::newRow("settings") << "settings"
                              << QStringList { "Edit2", "Edit3", "Edit4", "Edit5", "UpDown2",
                                     "UpDown3", "UpDown4", "UpDown5", "Edit6", "Edit7", "Edit8",
                                     "Edit9", "Edit10", "UpDown6", "UpDown7", "UpDown8", "UpDown9",
                                     "UpDown10", "Edit11", "UpDown12", "BitBtn1", "BitBtn2",
                                     "Button1" };
}

// Tab goes round every window in its designed order, starting from the control that has the
// focus when the window comes up.
void TestAccessibility::tabOrders()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QWidget *w = bringUp(window, typicalDecision());
    QVERIFY(w);
    QCOMPARE(tabChain(int(order.size()) + 1), order + QStringList { order.first() });
}

void TestAccessibility::keysOnEveryButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = { { "Space", Qt::Key_Space, Qt::NoModifier },
        { "Enter", Qt::Key_Return, Qt::NoModifier },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier } };
    for (const auto &[window, names] : everyButton()) {
        for (const QString &name : names) {
            for (const auto &k : keys)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2, %3")
                        .arg(QString::fromLatin1(window), name, QString::fromLatin1(k.name))))
                    << QString::fromLatin1(window) << name << int(k.key) << int(k.modifiers);
        }
    }
}

// Every button of every window is reached with Tab and pressed, once, with Space, Enter or the
// keypad's Enter; in the windows that are no dialogs the focused button keeps its designed look,
// with no default-button frame.
void TestAccessibility::keysOnEveryButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MessageLog messages; // "Закончить" asks its question: answered Yes, a restart
    // "Сохранить...", "Отчёт..." and "Печать..." ask for a file or a printer: the dialog is
    // cancelled.
    ModalAnswerer cancel(
        [](QWidget *modal) {
            return qobject_cast<QFileDialog *>(modal) != nullptr || modal->inherits("QPrintDialog");
        },
        [](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    QWidget *w = bringUp(window, typicalDecision());
    QVERIFY(w);
    auto *b = w->findChild<QPushButton *>(button);
    QVERIFY(b);
    QVERIFY(tabTo(b));
    if (!qobject_cast<QDialog *>(w))
        QVERIFY(!b->isDefault());
    QSignalSpy clicked(b, &QPushButton::clicked);
    QVERIFY(press(key, Qt::KeyboardModifiers(modifiers)));
    QCOMPARE(clicked.count(), 1);
}

void TestAccessibility::enterElsewhereKeepsItsMeaning_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("added"); // what Enter adds to the control's text
    QTest::newRow("main window, description") << "main" << "Memo1" << "\n";
    QTest::newRow("step 3, a number field") << "step 3" << "Edit3" << "";
    QTest::newRow("result, description") << "result" << "Memo1" << "\n";
}

// Enter in a memo is a new line and in step 3's number fields nothing: no button is pressed and
// the window stays.
void TestAccessibility::enterElsewhereKeepsItsMeaning()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, added);
    MessageLog messages;
    QWidget *w = bringUp(window, typicalDecision());
    QVERIFY(w);
    auto *target = w->findChild<QWidget *>(control);
    QVERIFY(target);
    auto *memo = qobject_cast<QPlainTextEdit *>(target);
    auto *edit = qobject_cast<QLineEdit *>(target);
    QVERIFY(memo || edit);
    const auto text = [&] { return memo ? memo->toPlainText() : edit->text(); };
    QVERIFY(tabTo(target));
    if (memo)
        memo->moveCursor(QTextCursor::End); // (the example the focus selected is kept)
    const QString before = text();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton *b : w->findChildren<QPushButton *>())
        spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));

    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(text(), before + added);
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(QApplication::activeWindow(), w);
    QCOMPARE(messages.count(), 0);
}

// The list window's spinner and the settings dialog's spinners are reached with Tab and work
// with the arrow keys; a screen reader finds their halves as actions.
void TestAccessibility::spinnersByKeyboard()
{
    QVERIFY(openStepOne());
    addRows(PlusForm, { "1", "2", "3" });
    PlusRows[2].TitleEdit->setFocus();
    QVERIFY(tabTo(ui(PlusForm).UpDown1));
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(titles(), QStringList({ "1", "3", "2" }));
    // The focus follows the item, as after a click.
    QCOMPARE(QApplication::focusWidget(), PlusRows[1].TitleEdit.data());

    QAccessibleActionInterface *actions = accessible(ui(PlusForm).UpDown1)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(accessible(ui(PlusForm).UpDown1)->role(), QAccessible::SpinBox);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(titles(), QStringList({ "3", "1", "2" }));
    PlusForm->hide();

    SeparatorScope comma(QLatin1Char(','));
    frmSetting->show();
    QVERIFY(activate(frmSetting));
    QVERIFY(tabTo(ui(frmSetting).UpDown2));
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(ui(frmSetting).Edit2->text(), QStringLiteral("1,3"));
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(ui(frmSetting).Edit2->text(), QStringLiteral("1,2"));
    // A disabled spinner takes no step from a screen reader either.
    accessible(ui(frmSetting).UpDown15)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(ui(frmSetting).Edit1->text(), QStringLiteral("1"));
    frmSetting->hide();
}

void TestAccessibility::dropDownsOpenByKeyboard_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("row priority, F4") << "priority" << int(Qt::Key_F4) << 0 << "несущественный";
    QTest::newRow("row priority, Alt+Down")
        << "priority" << int(Qt::Key_Down) << int(Qt::AltModifier) << "несущественный";
    QTest::newRow("row probability, F4") << "probability" << int(Qt::Key_F4) << 0 << "высокая";
    QTest::newRow("step 3, Space")
        << "step 3" << int(Qt::Key_Space) << 0 << "\"минус\" несущественно весомее";
    QTest::newRow("step 3, F4") << "step 3" << int(Qt::Key_F4) << 0
                                << "\"минус\" несущественно весомее";
    QTest::newRow("step 3, Alt+Down") << "step 3" << int(Qt::Key_Down) << int(Qt::AltModifier)
                                      << "\"минус\" несущественно весомее";
}

// A drop-down opens from the keyboard, its list takes the arrow keys, and Enter picks the entry.
void TestAccessibility::dropDownsOpenByKeyboard()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, chosen);
    MessageLog messages;
    QComboBox *combo = nullptr;
    if (box == QLatin1String("step 3")) {
        QVERIFY(bringUp(box, typicalDecision()));
        combo = ui(frmReduct).ComboBox1;
    } else {
        QVERIFY(bringUp(QStringLiteral("step 1"), typicalDecision()));
        combo = box == QLatin1String("priority") ? PlusRows[0].PriorityBox.data()
                                                 : PlusRows[0].ProbabilityBox.data();
    }
    QVERIFY(tabTo(combo));
    QVERIFY(press(key, Qt::KeyboardModifiers(modifiers)));
    QTRY_VERIFY(combo->view()->isVisible());
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Return));
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentText(), chosen);
    QCOMPARE(QApplication::focusWidget(), combo);
    // Leaving the row drop-down runs its check, which lets a list word pass.
    QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(combo->currentText(), chosen);
}

// The menu bar answers its access key; the settings dialog and About open and close from the
// keyboard, and are named throughout while they are up.
void TestAccessibility::menusByKeyboard()
{
    QStringList faults;
    {
        bool settingsSeen = false;
        ModalAnswerer settings(ModalAnswerer::anyWindow, [&](QWidget *modal) {
            settingsSeen = modal == frmSetting;
            faults << unnamedControls(modal);
            if (!activate(modal))
                return;
            // No cancel button: Escape leaves the dialog open; "Отмена" is reached with Tab.
            press(Qt::Key_Escape);
            if (!modal->isVisible() || !tabTo(ui(frmSetting).BitBtn2))
                return;
            press(Qt::Key_Space);
        });
        // "&Файл" opens with Alt+Ф; the arrow keys go on to "Настройки" and its one item.
        QVERIFY(pressAlt(QChar(0x0424))); // Ф
        QTRY_VERIFY(ui(Form1).N1->isVisible());
        QVERIFY(press(Qt::Key_Right));
        QTRY_VERIFY(ui(Form1).N2->isVisible());
        QVERIFY(press(Qt::Key_Return));
        QTRY_VERIFY(settings.acted());
        QTRY_VERIFY(!frmSetting->isVisible());
        QVERIFY(settingsSeen);
        QVERIFY(!settings.timedOut());
    }

    // The offscreen platform leaves no window active once a modal one has closed; a window
    // system gives the activation back.
    QVERIFY(activate(Form1));
    bool aboutSeen = false;
    ModalAnswerer about(ModalAnswerer::anyWindow, [&](QWidget *modal) {
        aboutSeen = modal == frmAbout;
        faults << unnamedControls(modal);
        if (activate(modal))
            press(Qt::Key_Return); // "OK" is the About window's default button
    });
    QVERIFY(pressAlt(QChar(0x0424))); // Ф
    QTRY_VERIFY(ui(Form1).N1->isVisible());
    QVERIFY(press(Qt::Key_Left)); // round to "?"
    QTRY_VERIFY(ui(Form1).N4->isVisible());
    QVERIFY(press(Qt::Key_Return)); // "О программе...", the first entry
    QTRY_VERIFY(about.acted());
    QTRY_VERIFY(!frmAbout->isVisible());
    QVERIFY(aboutSeen);
    QVERIFY(!about.timedOut());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void TestAccessibility::menusPresentTheirEntries_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Файл") << "Файл"
                          << QStringList { "Новое решение", "Открыть решение...",
                                 "Недавние решения", "Сохранить решение",
                                 "Сохранить решение как...", "Сравнить решения...", "Выход" };
    QTest::newRow("Настройки") << "Настройки" << QStringList { "Экспертные оценки", "Язык..." };
    QTest::newRow("?") << "?" << QStringList { "О программе...", "Справка" };
}

// A screen reader reaches a menu from its title in the menu bar: below the title a popup menu
// whose children are its entries by name. The menu opens from the title's own action, as a
// screen reader opens it, and is then shown, entries and all.
void TestAccessibility::menusPresentTheirEntries()
{
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    QAccessibleInterface *bar = accessible(ui(Form1).MainMenu1);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QAccessibleInterface *item = nullptr;
    QStringList titles;
    for (int i = 0; i < bar->childCount(); ++i) {
        titles << bar->child(i)->text(QAccessible::Name);
        if (titles.last() == title)
            item = bar->child(i);
    }
    QVERIFY2(item, qPrintable(QStringLiteral("menu bar: ") + titles.join(QStringLiteral(", "))));
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->childCount(), 1);
    QAccessibleInterface *popup = item->child(0);
    QVERIFY(popup);
    auto *menu = qobject_cast<QMenu *>(popup->object());
    QVERIFY(menu);

    QVERIFY(item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(popup->role(), QAccessible::PopupMenu);
    QVERIFY(!popup->state().invisible);
    QStringList names;
    for (int i = 0; i < popup->childCount(); ++i) {
        QAccessibleInterface *entry = popup->child(i);
        if (entry->role() == QAccessible::Separator)
            continue; // a line between groups of entries, which a screen reader passes over
        QCOMPARE(entry->role(), QAccessible::MenuItem);
        names << entry->text(QAccessible::Name);
    }
    QCOMPARE(names, entries);
    menu->hide();
}

void TestAccessibility::plainWindowsAreWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("step 1") << "step 1" << "Шаг 1";
    QTest::newRow("step 2") << "step 2" << "Шаг 2";
    QTest::newRow("step 3") << "step 3" << "Шаг 3";
    QTest::newRow("result") << "result" << "Результат";
}

// The windows made directly on QWidget reach a screen reader as windows with their titles, as
// the main window and the dialogs do.
void TestAccessibility::plainWindowsAreWindows()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QWidget *w = bringUp(window, typicalDecision());
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(accessible(w)->role(), QAccessible::Window);
    QCOMPARE(nameOf(w), title);
}

// The whole road with Tab, Space, Enter, the arrow keys and typing only: describe, add pluses
// and minuses, grade them, put them in order, delete one, compare, read the verdict, start again.
void TestAccessibility::keyboardRoad()
{
    // The main window: the description, then "Далее >>".
    QCOMPARE(QApplication::focusWidget(), ui(Form1).BitBtn1);
    QVERIFY(tabTo(ui(Form1).Memo1));
    QVERIFY(press(Qt::Key_A, Qt::ControlModifier));
    typeText(QApplication::focusWidget(), Description);
    QVERIFY(tabTo(ui(Form1).BitBtn1, Qt::ShiftModifier));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(PlusForm && activate(PlusForm));

    // Step 1: three pluses, each title typed and taken with Enter.
    QCOMPARE(QApplication::focusWidget(), ui(PlusForm).Edit1);
    for (const char *title : { "Лишний пункт", "Удобно ездить", "Возить детей" }) {
        typeText(QApplication::focusWidget(), QString::fromUtf8(title));
        QVERIFY(press(Qt::Key_Return));
    }
    QCOMPARE(PlusCount, 3);
    // Grades of the last: a list word picked from the opened list, a typed probability.
    QVERIFY(tabTo(PlusRows[2].PriorityBox));
    QVERIFY(press(Qt::Key_F4));
    QTRY_VERIFY(PlusRows[2].PriorityBox->view()->isVisible());
    for (int i = 0; i < 3; ++i)
        QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_Return));
    QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), PlusRows[2].ProbabilityBox.data());
    QVERIFY(press(Qt::Key_A, Qt::ControlModifier));
    typeText(QApplication::focusWidget(), QStringLiteral("30"));
    QVERIFY(press(Qt::Key_Tab)); // leaving it runs the row check, on to the spinner
    QCOMPARE(PlusRows[2].PriorityBox->currentText(), QStringLiteral("существенный"));
    QCOMPARE(PlusRows[2].ProbabilityBox->currentText(), QStringLiteral("30%"));
    // It goes up with the spinner's arrow key, then on up with Ctrl+Up from its row.
    QCOMPARE(QApplication::focusWidget(), ui(PlusForm).UpDown1);
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(QApplication::focusWidget(), PlusRows[1].TitleEdit.data());
    QVERIFY(press(Qt::Key_Up, Qt::ControlModifier));
    QCOMPARE(titles(), QStringList({ "Возить детей", "Лишний пункт", "Удобно ездить" }));
    QCOMPARE(PlusRows[0].PriorityBox->currentText(), QStringLiteral("существенный"));
    QCOMPARE(PlusRows[0].ProbabilityBox->currentText(), QStringLiteral("30%"));
    // The one in the middle goes with Ctrl+Shift+Delete from its row.
    QVERIFY(tabTo(PlusRows[1].TitleEdit));
    QVERIFY(press(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier));
    QCOMPARE(titles(), QStringList({ "Возить детей", "Удобно ездить" }));
    QCOMPARE(QApplication::focusWidget(), ui(PlusForm).BitBtn5);
    QVERIFY(tabTo(ui(PlusForm).BitBtn4, Qt::ShiftModifier));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(MinusForm && activate(MinusForm));

    // Step 2: one minus, graded with the arrow keys in its closed drop-down.
    QCOMPARE(QApplication::focusWidget(), ui(MinusForm).Edit1);
    typeText(QApplication::focusWidget(), QStringLiteral("Дорогое обслуживание"));
    QVERIFY(press(Qt::Key_Return));
    QVERIFY(tabTo(MinusRows[0].PriorityBox));
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(MinusRows[0].PriorityBox->currentText(), QStringLiteral("несущественный"));
    QVERIFY(tabTo(ui(MinusForm).BitBtn4));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(activate(frmReduct));

    // Step 3: the comparison from the opened list, then "Далее >>".
    QCOMPARE(ui(frmReduct).Edit1->text(), QStringLiteral("Возить детей [30%]"));
    QVERIFY(tabTo(ui(frmReduct).ComboBox1));
    QVERIFY(press(Qt::Key_Space));
    QTRY_VERIFY(ui(frmReduct).ComboBox1->view()->isVisible());
    QVERIFY(press(Qt::Key_End));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), 10); // "минус" на порядок весомее
    QVERIFY(tabTo(ui(frmReduct).BitBtn2));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(activate(frmResult));

    // The verdict, in words for a screen reader.
    QCOMPARE(Verdict, -1);
    QCOMPARE(ui(frmResult).Label1->text(), QStringLiteral("Не принимать"));
    QCOMPARE(nameOf(ui(frmResult).Label1), QStringLiteral("Результат: Не принимать"));
    QCOMPARE(ui(frmResult).Memo1->toPlainText(), Description);

    // "Закончить", and Enter takes the question's default answer: start again.
    QStringList boxFaults;
    QString question;
    ModalAnswerer answer(ModalAnswerer::anyWindow, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        question = box ? box->text() : QString();
        boxFaults = unnamedControls(modal);
        if (activate(modal))
            press(Qt::Key_Return);
    });
    QVERIFY(tabTo(ui(frmResult).BitBtn2));
    QVERIFY(press(Qt::Key_Space));
    QTRY_VERIFY(answer.acted());
    QVERIFY(!answer.timedOut());
    QCOMPARE(question, RestartQuestion);
    QVERIFY2(boxFaults.isEmpty(), qPrintable(boxFaults.join(QStringLiteral(", "))));
    QVERIFY(activate(Form1));
    QVERIFY(!PlusForm);
    QCOMPARE(ui(Form1).Memo1->toPlainText(), Description);

    // A fresh decision begins where the first did.
    QVERIFY(tabTo(ui(Form1).BitBtn1));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(PlusForm && activate(PlusForm));
    QCOMPARE(PlusCount, 0);
    QCOMPARE(QApplication::focusWidget(), ui(PlusForm).Edit1);
}

WW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
