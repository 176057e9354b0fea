// The start-up, the main window and the About window, driven through their controls.
#include "biabout.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "bivars.h"
#include "wizardsupport.h"

#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsWithTheMainWindowOnly();
    void tabOrderPassesThroughTheMemo();
    void clearEmptiesTheMemo();
    void exampleSelectedOnFirstFocus_data();
    void exampleSelectedOnFirstFocus();
    void nextOpensStepOne_data();
    void nextOpensStepOne();
    void descriptionIsReferencedNotCopied();
    void aboutIsModal_data();
    void aboutIsModal();
    void aboutText();
    void settingsOpenModally();
    void closingEndsTheLoop_data();
    void closingEndsTheLoop();
    void textsFit();
    void secondCopyStandsAside();
    void hiddenWindowsBuildOnFirstShow();
};

void TestMainWindow::initTestCase()
{
    // The fixed windows in the start-up order, created hidden, as the program's entry does: the
    // hidden ones build their controls only when first shown.
    createWindows(FormBuild::OnFirstShow);
    for (QWidget *w : QList<QWidget *> { Form1, frmReduct, frmResult, frmSetting, frmAbout })
        QVERIFY(!w->isVisible());
    QVERIFY(!ui(frmReduct).ComboBox1 && !ui(frmResult).Label1 && !ui(frmSetting).Edit2
        && !ui(frmAbout).Memo2);
    QVERIFY(!PlusForm);
}

void TestMainWindow::init()
{
    Form1->show();
    QVERIFY(activate(Form1));
}

void TestMainWindow::cleanup()
{
    // A modal window, or any window beside the wizard's own, left open by a test is a fault;
    // everything goes back to the start all the same so that the next test starts clean.
    const QString fault = leftOpen({ Form1, PlusForm, MinusForm });
    windBack();
    Form1->showExampleDescription();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestMainWindow::cleanupTestCase()
{
    const QString fault = closeProgram({});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestMainWindow::startsWithTheMainWindowOnly()
{
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { Form1 });
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Weighwise"));
    QCOMPARE(shownTitle(Form1), QStringLiteral("Weighwise v1.1"));
    QCOMPARE(ui(Form1).Memo1->toPlainText(), ExampleDescription);
    // The first control of the tab order has the focus.
    QCOMPARE(QApplication::focusWidget(), ui(Form1).BitBtn1);

    // A 512 x 201 client area under the menu, which the user cannot resize or maximise.
    QCOMPARE(Form1->centralWidget()->size(), QSize(512, 201));
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QPoint screenCentre = Form1->screen()->availableGeometry().center();
    QVERIFY((Form1->frameGeometry().center() - screenCentre).manhattanLength() <= 4);

    // The designed menus, with the decision files' entries above "Выход" in "Файл".
    QStringList menus;
    for (QAction *menu : ui(Form1).MainMenu1->actions()) {
        menus << menu->text();
        for (QAction *item : menu->menu()->actions()) {
            menus << QStringLiteral("  ")
                    + (item->isSeparator() ? QStringLiteral("—") : item->text())
                    + (item->shortcut().isEmpty()
                            ? QString()
                            : QStringLiteral("\t") + item->shortcut().toString());
        }
    }
    QCOMPARE(menus,
        QStringList({ "&Файл", "  &Новое решение\tCtrl+N", "  &Открыть решение...\tCtrl+O",
            "  Не&давние решения", "  —", "  &Сохранить решение\tCtrl+S",
            "  Сохранить решение &как...\tCtrl+Shift+S", "  —", "  С&равнить решения...", "  —",
            "  &Выход\tCtrl+Q", "Настройки", "  Экспертные оценки", "  Язык...", "?",
            "  О программе...", "  &Справка\tF1" }));
}

void TestMainWindow::tabOrderPassesThroughTheMemo()
{
    // A memo takes Tab as a character unless told otherwise; the order runs through it.
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(QApplication::focusWidget());
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({ "BitBtn1", "Memo1", "BitBtn3", "BitBtn1" }));
    QCOMPARE(ui(Form1).Memo1->toPlainText(), ExampleDescription);
}

void TestMainWindow::exampleSelectedOnFirstFocus_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("Tab") << false;
    QTest::newRow("click") << true;
}

// The example is the designed text, selected whole when the description first takes the focus
// (by Tab or by a click), so that typing replaces it; later focus, or a description that is not
// the example, selects nothing.
void TestMainWindow::exampleSelectedOnFirstFocus()
{
    QFETCH(bool, byMouse);
    QPlainTextEdit *memo = ui(Form1).Memo1;
    const auto focusMemo = [&] {
        if (byMouse) {
            click(memo->viewport()); // where the text is
        } else {
            ui(Form1).BitBtn1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ui(Form1).BitBtn1, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), memo);
    };
    ui(Form1).BitBtn1->setFocus();
    Form1->showExampleDescription();
    QCOMPARE(memo->toPlainText(), ExampleDescription);
    QVERIFY(!memo->textCursor().hasSelection());

    focusMemo();
    QCOMPARE(memo->textCursor().selectedText(), ExampleDescription);
    typeText(memo, QStringLiteral("Купить машину"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("Купить машину"));

    // Once the focus has come, the memo is the user's: nothing is selected again.
    // (A second click soon after the first is a double click, which selects a word.)
    memo->setPlainText(ExampleDescription);
    ui(Form1).BitBtn1->setFocus();
    focusMemo();
    QVERIFY(memo->textCursor().selectedText() != ExampleDescription);

    // Nor a description of the decision's own.
    Form1->setDescription(QStringLiteral("Переезд в Казань"));
    ui(Form1).BitBtn1->setFocus();
    focusMemo();
    QVERIFY(memo->textCursor().selectedText() != QStringLiteral("Переезд в Казань"));

    // A new decision's example is selected again.
    Form1->showExampleDescription();
    ui(Form1).BitBtn1->setFocus();
    focusMemo();
    QCOMPARE(memo->textCursor().selectedText(), ExampleDescription);
    if (byMouse) {
        // The click that gave the focus is over; the next one puts the caret.
        click(memo->viewport());
        QVERIFY(memo->textCursor().selectedText() != ExampleDescription);
    }

    // The example as shown, in the language it was shown in, also after a change of language.
    Form1->showExampleDescription();
    ui(Form1).BitBtn1->setFocus();
    {
        LanguageScope english(Language::English);
        focusMemo();
        QCOMPARE(memo->textCursor().selectedText(), ExampleDescription);
    }
}

void TestMainWindow::clearEmptiesTheMemo()
{
    ui(Form1).Memo1->appendPlainText(QStringLiteral("вторая строка"));
    click(ui(Form1).BitBtn3);
    QVERIFY(ui(Form1).Memo1->toPlainText().isEmpty());
    QCOMPARE(ui(Form1).Memo1->document()->blockCount(), 1);
    QVERIFY(Form1->isVisible());
}

void TestMainWindow::nextOpensStepOne_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("the example") << ExampleDescription;
    QTest::newRow("empty memo") << QString();
}

void TestMainWindow::nextOpensStepOne()
{
    QFETCH(QString, description);
    ui(Form1).Memo1->setPlainText(description);
    ActiveList = 1; // as step 3 leaves it

    click(ui(Form1).BitBtn1);
    QVERIFY(PlusForm);
    TForm2 *first = PlusForm;
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { first });
    QCOMPARE(ActiveList, 0);
    QCOMPARE(DescriptionLines.data(), ui(Form1).Memo1->document());
    QCOMPARE(DescriptionLines->toPlainText(), description);
    QCOMPARE(first->windowTitle(), QStringLiteral("Шаг 1"));
    QCOMPARE(ui(first).Label1->text(), plusInstruction());
    QVERIFY(ui(first).Label1->text().contains(QStringLiteral("\"плюсы\"")));
    // Owned by the main window, yet a window of its own.
    QCOMPARE(first->parentWidget(), Form1);
    QVERIFY(first->isWindow());

    // Back, then on again: the same window with its rows, never a second one.
    first->AddEdits(QStringLiteral("Своя квартира"));
    QVERIFY(activate(first));
    click(ui(first).BitBtn3);
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { Form1 });
    QVERIFY(activate(Form1));
    click(ui(Form1).BitBtn1);
    QCOMPARE(PlusForm.data(), first);
    QCOMPARE(Form1->findChildren<TForm2 *>().size(), 1);
    QCOMPARE(PlusCount, 1);
    QCOMPARE(PlusRows[0].TitleEdit->text(), QStringLiteral("Своя квартира"));
    QCOMPARE(first->windowTitle(), QStringLiteral("Шаг 1"));
}

void TestMainWindow::descriptionIsReferencedNotCopied()
{
    click(ui(Form1).BitBtn1);
    QVERIFY(activate(PlusForm));
    click(ui(PlusForm).BitBtn3);
    QVERIFY(activate(Form1));
    // What the user types after going back is what the later steps read.
    ui(Form1).Memo1->setFocus();
    QTest::keyClick(ui(Form1).Memo1, Qt::Key_End, Qt::ControlModifier);
    typeText(ui(Form1).Memo1, QStringLiteral(" под 12%"));
    QCOMPARE(
        DescriptionLines->toPlainText(), QStringLiteral("Пример: взять ссуду в банке под 12%"));
}

void TestMainWindow::aboutIsModal_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("title bar close") << "close";
}

void TestMainWindow::aboutIsModal()
{
    QFETCH(QString, how);
    bool wasModal = false;
    QString title;
    ModalAnswerer driver(ModalAnswerer::anyWindow, [&](QWidget *w) {
        wasModal = w == frmAbout && frmAbout->isModal();
        title = w->windowTitle();
        if (how == QLatin1String("ok"))
            click(ui(frmAbout).BitBtn1);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(w, Qt::Key_Return);
        else
            w->windowHandle()->close();
    });
    ui(Form1).N5->trigger();
    QVERIFY(driver.acted());
    QVERIFY(!driver.timedOut());
    QVERIFY(wasModal);
    QCOMPARE(title, QStringLiteral("О программе..."));
    QVERIFY(!frmAbout->isVisible());
    QVERIFY(Form1->isVisible());
}

void TestMainWindow::aboutText()
{
    QVERIFY(ui(frmAbout).Memo2->isReadOnly());
    QCOMPARE(ui(frmAbout).BitBtn1->text(), QStringLiteral("OK"));
    QVERIFY(ui(frmAbout).BitBtn1->isDefault());
    const QStringList lines = ui(frmAbout).Memo2->toPlainText().split(QLatin1Char('\n'));
    // The name and version first, pushed towards the middle by blanks.
    QCOMPARE(lines.first().trimmed(), QStringLiteral("Weighwise 1.1.1"));
    QVERIFY(lines.first().startsWith(QStringLiteral("          ")));

    // Five numbered headings in order, each followed by a blank line and an indented text.
    const QStringList headings = { "1. Назначение.", "2. Принцип работы.",
        "3. Условия использования.", "4. Условия распространения.", "5. Связь с автором." };
    qsizetype from = 0;
    for (const QString &heading : headings) {
        const qsizetype at = lines.indexOf(heading, from);
        QVERIFY2(at > 0, qPrintable(heading));
        QVERIFY(lines.value(at - 1).isEmpty());
        QVERIFY(lines.value(at + 1).isEmpty());
        QVERIFY(lines.value(at + 2).startsWith(QLatin1Char(' ')));
        QVERIFY(!lines.value(at + 2).trimmed().isEmpty());
        from = at + 1;
    }
    QVERIFY(lines.last().contains(QStringLiteral("weighwise@example.org")));
}

void TestMainWindow::settingsOpenModally()
{
    QWidget *seen = nullptr;
    ModalAnswerer driver(ModalAnswerer::anyWindow, [&](QWidget *w) {
        seen = w;
        static_cast<QDialog *>(w)->reject();
    });
    ui(Form1).N6->trigger();
    QVERIFY(driver.acted());
    QCOMPARE(seen, frmSetting);
    QVERIFY(!frmSetting->isVisible());
    QVERIFY(Form1->isVisible());
}

void TestMainWindow::closingEndsTheLoop_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu Выход") << "menu";
    QTest::newRow("Ctrl+Q") << "key";
    QTest::newRow("title bar") << "titlebar";
    // The result window closes the hidden main window while it is itself still on screen; a list
    // window that refuses to close must not keep the program alive either.
    QTest::newRow("another window visible") << "hidden";
}

void TestMainWindow::closingEndsTheLoop()
{
    QFETCH(QString, how);
    if (how == QLatin1String("hidden")) {
        click(ui(Form1).BitBtn1);
        QVERIFY(PlusForm->isVisible());
        QVERIFY(!Form1->isVisible());
    }
    QTimer::singleShot(0, Form1, [how] {
        if (how == QLatin1String("menu"))
            ui(Form1).N3->trigger();
        else if (how == QLatin1String("key"))
            QTest::keyClick(Form1, Qt::Key_Q, Qt::ControlModifier);
        else if (how == QLatin1String("titlebar"))
            Form1->windowHandle()->close();
        else
            Form1->close();
    });
    // A loop that does not end fails the test with its own code instead of hanging it.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    deadline.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Form1->isVisible());
    if (how == QLatin1String("hidden"))
        QVERIFY(PlusForm->isVisible());
}

void TestMainWindow::textsFit()
{
    // Every caption is shown whole in the font the windows are drawn with.
    ui(Form1).Memo1->clear();
    QList<QWidget *> clipped;
    for (QLabel *label : Form1->findChildren<QLabel *>()) {
        const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                             : label->sizeHint().height();
        if (needed > label->height()
            || (!label->wordWrap() && label->sizeHint().width() > label->width()))
            clipped << label;
    }
    for (QPushButton *button :
        Form1->findChildren<QPushButton *>() + frmAbout->findChildren<QPushButton *>()) {
        if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
            clipped << button;
    }
    QVERIFY2(clipped.isEmpty(),
        qPrintable(clipped.isEmpty() ? QString() : clipped.first()->objectName()));
}

// A window built on its first showing comes up exactly as one built at once: designed size and
// title, and its show handler has run on the freshly built controls.
// Another copy of the program running: the main window stands a cascade step down and right of
// the screen's middle, where the first one's stands, each time it is shown.
void TestMainWindow::secondCopyStandsAside()
{
    const auto centred = qScopeGuard([] { Form1->setCascade(0); });
    const QPoint middle = Form1->frameGeometry().center();
    for (const int copy : { 1, 2 }) {
        Form1->hide();
        Form1->setCascade(copy);
        Form1->show();
        QCOMPARE(Form1->frameGeometry().center() - middle, QPoint(32, 32) * copy);
    }
    Form1->hide();
    Form1->setCascade(0);
    Form1->show();
    QCOMPARE(Form1->frameGeometry().center(), middle);
    QVERIFY(activate(Form1));
}

void TestMainWindow::hiddenWindowsBuildOnFirstShow()
{
    TfrmReduct reduct(nullptr, FormBuild::OnFirstShow);
    QVERIFY(!ui(reduct).ComboBox1);
    reduct.show();
    QVERIFY(ui(reduct).ComboBox1);
    QCOMPARE(reduct.windowTitle(), QStringLiteral("Шаг 3"));
    QCOMPARE(reduct.size(), QSize(540, 360));
    QCOMPARE(ui(reduct).ComboBox1->currentIndex(), 5);
    QCOMPARE(ui(reduct).ComboBox1->count(), 11);
    reduct.hide();

    TfrmResult result(nullptr, FormBuild::OnFirstShow);
    Verdict = 1;
    result.show();
    QCOMPARE(ui(result).Label1->text(), QStringLiteral("Принять"));
    result.hide();
    Verdict = 0;
}

WW_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
