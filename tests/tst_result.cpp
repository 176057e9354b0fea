// The result window: the verdict, "Назад", and the question that either starts a new decision
// or ends the program.
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "explain/explanationwindow.h"
#include "platform/look.h"
#include "wizardsupport.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

const QString Description = QStringLiteral("Переехать в другой город\nближе к морю");

enum class Source { Button, TitleBar };

// "Закончить", or the close button of the title bar (the window system's close request).
void finish(Source source)
{
    if (source == Source::Button)
        click(ui(frmResult).BitBtn2);
    else
        frmResult->windowHandle()->close();
}

} // namespace

Q_DECLARE_METATYPE(Source)

class TestResult : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void design();
    void verdict_data();
    void verdict();
    void descriptionCopied();
    void descriptionInMenuTextColour();
    void backAndNewComparison();
    void explanation();
    void report();
    void accessKeys_data();
    void accessKeys();
    void printShortcut_data();
    void printShortcut();
    void restart_data();
    void restart();
    void restartRealBox();
    void endProgram_data();
    void endProgram();
    void endingAsksOnce_data();
    void endingAsksOnce();

private:
    // Both lists filled, step 3 passed with 100 against 50: the result window is up.
    void arriveAtResult();
    void verifyUntouched();

    QWidget *m_rows = nullptr;
    QTextDocument *m_description = nullptr;
};

// The fixed windows, both list windows made by the road to step 2 and left empty (the restart
// must take them away), and a description of the test's own.
void TestResult::init()
{
    createWindows(FormBuild::Now);
    QVERIFY(bringUp(QStringLiteral("step 2")));
    MinusForm->hide();
    m_rows = new QWidget;
    m_description = new QTextDocument(Description);
    DescriptionLines = m_description;
    ActiveList = 1;
}

void TestResult::cleanup()
{
    const QString fault = closeProgram(programWindows());
    delete m_rows;
    delete m_description;
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestResult::arriveAtResult()
{
    fillRows(PlusRows, PlusCount, exampleOnePluses(), m_rows);
    fillRows(MinusRows, MinusCount, exampleOneMinuses(), m_rows);
    CurrentRow = 2;
    frmReduct->show();
    typeText(ui(frmReduct).Edit3, QStringLiteral("100"));
    typeText(ui(frmReduct).Edit4, QStringLiteral("50"));
    click(ui(frmReduct).BitBtn2);
    QVERIFY(frmResult->isVisible());
    QCOMPARE(Verdict, 1);
}

// The decision as step 3 left it: nothing reset.
void TestResult::verifyUntouched()
{
    QVERIFY(PlusForm);
    QVERIFY(MinusForm);
    QCOMPARE(PlusCount, 2);
    QCOMPARE(MinusCount, 1);
    QVERIFY(PlusRows[1].TitleEdit);
    QVERIFY(MinusRows[0].ProbabilityBox);
    QCOMPARE(CurrentRow, 2);
    QCOMPARE(PlusValue, 100.0);
    QCOMPARE(MinusValue, 50.0);
    QCOMPARE(TopRatio, 1.0);
    QCOMPARE(Verdict, 1);
    QVERIFY(!Form1->isVisible());
}

void TestResult::design()
{
    TfrmResult *f = frmResult;
    QCOMPARE(f->windowTitle(), QStringLiteral("Результат"));
    QCOMPARE(f->size(), QSize(540, 360));
    QVERIFY(f->minimumSize() != f->maximumSize()); // the user may resize it
    QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(ui(f).BitBtn1->text(), QStringLiteral("Назад"));
    QCOMPARE(ui(f).BitBtn2->text(), QStringLiteral("Закончить"));
    QVERIFY(!ui(f).Memo1->isReadOnly());
    QCOMPARE(ui(f).Label1->parentWidget(), ui(f).Panel1);

    // The designed controls where the form put them; "Почему?" in the free space beside the
    // buttons, after them in the tab order.
    QCOMPARE(ui(f).Memo1->geometry(), QRect(30, 32, 480, 121));
    QCOMPARE(ui(f).Panel1->geometry(), QRect(33, 176, 473, 81));
    QCOMPARE(ui(f).Label1->geometry(), QRect(24, 25, 425, 32));
    QCOMPARE(ui(f).BitBtn1->geometry(), QRect(176, 296, 75, 25));
    QCOMPARE(ui(f).BitBtn2->geometry(), QRect(290, 296, 75, 25));
    QCOMPARE(ui(f).whyButton->text(), QStringLiteral("&Почему?"));
    QCOMPARE(ui(f).saveButton->text(), QStringLiteral("&Сохранить..."));
    const QList<QWidget *> designedControls
        = { ui(f).Memo1, ui(f).Panel1, ui(f).BitBtn1, ui(f).BitBtn2 };
    QCOMPARE(ui(f).reportButton->text(), QStringLiteral("&Отчёт..."));
    QCOMPARE(ui(f).printButton->text(), QStringLiteral("П&ечать..."));
    const QList<QWidget *> added
        = { ui(f).whyButton, ui(f).saveButton, ui(f).reportButton, ui(f).printButton };
    for (QWidget *control : added) {
        QVERIFY(f->rect().contains(control->geometry()));
        for (QWidget *other : designedControls + added) {
            if (other != control)
                QVERIFY(!other->geometry().intersects(control->geometry()));
        }
    }

    QWidget *w = ui(f).BitBtn1;
    QList<QWidget *> chain;
    const QList<QWidget *> designed = { ui(f).BitBtn1, ui(f).BitBtn2, ui(f).Memo1, ui(f).whyButton,
        ui(f).saveButton, ui(f).reportButton, ui(f).printButton };
    do {
        if (designed.contains(w))
            chain.append(w);
        w = w->nextInFocusChain();
    } while (w != ui(f).BitBtn1 && chain.size() < 10);
    QCOMPARE(chain, designed);

    // The frame follows the window.
    f->show();
    f->resize(700, 500);
    QCOMPARE(ui(f).Bevel1->geometry(), QRect(0, 0, 700, 500));
    f->hide();
}

void TestResult::verdict_data()
{
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("dark");

    for (const bool dark : { false, true }) {
        const char *palette = dark ? "dark" : "light";
        QTest::addRow("%s, take it", palette) << 1 << "Принять" << QColor(Qt::blue) << dark;
        QTest::addRow("%s, do not", palette) << -1 << "Не принимать" << QColor(Qt::red) << dark;
        QTest::addRow("%s, tie, red as a refusal", palette)
            << 0 << "50/50" << QColor(Qt::red) << dark;
    }
}

// The verdict in its designed colour on a light palette; on a dark one, a lighter colour of the
// same hue that reads at least 4,5:1 on the window.
void TestResult::verdict()
{
    QFETCH(int, verdict);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(bool, dark);

    // The window in a dark theme's colours.
    const QPalette before = frmResult->palette();
    const auto restore = qScopeGuard([&] { frmResult->setPalette(before); });
    if (dark)
        frmResult->setPalette(darkPalette());

    // A previous showing's verdict and colour never stay.
    Verdict = verdict == 1 ? -1 : 1;
    frmResult->show();
    frmResult->hide();

    Verdict = verdict;
    frmResult->show();
    QCOMPARE(ui(frmResult).Label1->text(), caption);
    const QColor shown = ui(frmResult).Label1->palette().color(QPalette::WindowText);
    if (dark) {
        const QColor background
            = ui(frmResult).Label1->parentWidget()->palette().color(QPalette::Window);
        QVERIFY2(contrastRatio(shown, background) >= ReadableContrast,
            qPrintable(QStringLiteral("%1 on %2").arg(shown.name(), background.name())));
        QCOMPARE(shown.hslHue(), colour.hslHue());
    } else {
        QCOMPARE(shown, colour);
    }
    QCOMPARE(Verdict, verdict);
    frmResult->hide();
}

void TestResult::descriptionCopied()
{
    frmResult->show();
    QCOMPARE(ui(frmResult).Memo1->toPlainText(), Description);

    // The memo holds a copy: edits there go nowhere and the next showing replaces them.
    ui(frmResult).Memo1->setFocus();
    typeText(ui(frmResult).Memo1, QStringLiteral(" и сменить работу"));
    QVERIFY(ui(frmResult).Memo1->toPlainText() != Description);
    QCOMPARE(m_description->toPlainText(), Description);
    frmResult->hide();
    m_description->setPlainText(QStringLiteral("Купить дом"));
    frmResult->show();
    QCOMPARE(ui(frmResult).Memo1->toPlainText(), QStringLiteral("Купить дом"));
    frmResult->hide();

    // No description to refer to reads as an empty one.
    DescriptionLines = nullptr;
    frmResult->show();
    QCOMPARE(ui(frmResult).Memo1->toPlainText(), QString());
    frmResult->hide();
}

// The description is written in the system's menu-text colour, as the system has it each time
// the window comes up; the rest of the window keeps its own colours.
void TestResult::descriptionInMenuTextColour()
{
    const QPalette saved = QApplication::palette("QMenu");
    const auto restore = qScopeGuard([&] { QApplication::setPalette(saved, "QMenu"); });
    const QColor text(0x12, 0x6b, 0x3a);
    const QColor windowText(0x7a, 0x20, 0x5c);
    QPalette menu = saved;
    menu.setColor(QPalette::Text, text);
    menu.setColor(QPalette::WindowText, windowText);
    QApplication::setPalette(menu, "QMenu");

    frmResult->show();
    QCOMPARE(ui(frmResult).Memo1->palette().color(QPalette::Text), text);
    QCOMPARE(ui(frmResult).Memo1->palette().color(QPalette::WindowText), windowText);
    QCOMPARE(ui(frmResult).Memo1->palette().color(QPalette::Inactive, QPalette::Text), text);
    QVERIFY(frmResult->palette().color(QPalette::WindowText) != windowText);
    frmResult->hide();

    // A theme changed while the program runs shows at the next showing.
    const QColor changed(0x33, 0x44, 0xaa);
    menu.setColor(QPalette::Text, changed);
    QApplication::setPalette(menu, "QMenu");
    frmResult->show();
    QCOMPARE(ui(frmResult).Memo1->palette().color(QPalette::Text), changed);
    frmResult->hide();
}

// "Назад" leads to step 3, refreshed; a new comparison there gives the window anew.
// "Почему?" with the fifth worked example (100 against 50): the window is made on first use, shows
// the weighing behind the verdict, copies it whole, and Escape takes it away.
void TestResult::explanation()
{
    SeparatorScope comma(QLatin1Char(','));
    arriveAtResult();
    QVERIFY(!frmResult->explanationWindow());
    click(ui(frmResult).whyButton);
    ExplanationWindow *why = frmResult->explanationWindow();
    QVERIFY(why);
    QVERIFY(why->isVisible());
    QVERIFY(why->isModal());
    QCOMPARE(why->windowTitle(), QStringLiteral("Почему такой результат"));
    // The headline first: the window is described by it, and it has the focus.
    const QString headline
        = QStringLiteral("Результат «Принять». «Плюсы» весомее «минусов» в 2,07 раза.");
    QCOMPARE(ui(why).headlineLabel->text(), headline);
    QCOMPARE(why->accessibleDescription(), headline);
    QCOMPARE(why->focusWidget(), ui(why).headlineLabel);
    QCOMPARE(ui(why).totalsLabel->text(),
        QStringLiteral("Сумма вкладов: «плюсы» — 1,81; «минусы» — 0,875."));
    QVERIFY(ui(why).closeCallLabel->isHidden());
    QVERIFY(ui(why).howLabel->text().startsWith(QStringLiteral("Вес показывает")));

    const auto rowOf = [](QTableWidget *table, int row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        return cells;
    };
    const QString percent = QStringLiteral("\u00a0%");
    QCOMPARE(ui(why).plusTable->rowCount(), 2);
    QCOMPARE(rowOf(ui(why).plusTable, 0),
        QStringList({ "1", "Отпуск", "существенный", "высокая", "1,75", "1,31", "72" + percent }));
    QCOMPARE(rowOf(ui(why).plusTable, 1),
        QStringList({ "2", "Загар", "одинаковый", "50 на 50", "1", "0,5", "28" + percent }));
    QCOMPARE(ui(why).minusTable->rowCount(), 1);
    QCOMPARE(rowOf(ui(why).minusTable, 0),
        QStringList(
            { "1", "Расходы", "одинаковый", "достоверно", "0,875", "0,875", "100" + percent }));

    QCOMPARE(ui(why).chart->bars().size(), 3);
    QCOMPARE(ui(why).chart->bars()[0].label, QStringLiteral("+1 Отпуск"));
    QCOMPARE(ui(why).chart->bars()[2].label, QStringLiteral("−1 Расходы"));
    QCOMPARE(ui(why).chart->bars()[2].value, 0.875);
    QVERIFY(!ui(why).chart->bars()[2].plus);

    // The numbers were used, so the comparison says so; with them only "на порядок" loses.
    QVERIFY(ui(why).numbersLabel->isVisibleTo(why));
    QVERIFY(
        ui(why).numbersLabel->text().contains(QStringLiteral("100 для «плюса» и 50 для «минуса»")));
    QCOMPARE(ui(why).comparisonTable->item(5, 1)->text(), QStringLiteral("Принять (выбрано)"));
    QCOMPARE(ui(why).comparisonTable->item(9, 1)->text(), QStringLiteral("Принять"));
    QCOMPARE(ui(why).comparisonTable->item(10, 1)->text(), QStringLiteral("Не принимать"));
    QCOMPARE(ui(why).noChangesLabel->text(),
        QStringLiteral("Ни одна замена одной оценки не меняет результат."));
    QCOMPARE(ui(why).changesLayout->count(), 0);

    // The copy: the description of the decision, then the explanation.
    QGuiApplication::clipboard()->clear();
    click(ui(why).copyButton);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, why->plainText());
    QVERIFY(copied.startsWith(QStringLiteral("Почему такой результат\n\nРешение:\n")
        + m_description->toPlainText().trimmed() + QStringLiteral("\n\n") + headline));
    QVERIFY(copied.contains(QStringLiteral("1\tОтпуск\tсущественный\tвысокая\t1,75\t1,31\t72")));
    QVERIFY(copied.contains(ui(why).comparisonLabel->text()));
    QCOMPARE(ui(why).copiedLabel->text(), QStringLiteral("Скопировано"));

    QTest::keyClick(why, Qt::Key_Escape);
    QVERIFY(!why->isVisible());
    QVERIFY(frmResult->isVisible());
    verifyUntouched();

    // The same window again, filled anew.
    click(ui(frmResult).whyButton);
    QCOMPARE(frmResult->explanationWindow(), why);
    QVERIFY(why->isVisible());
    click(ui(why).closeButton);
    QVERIFY(!why->isVisible());
}

// "Отчёт..." writes the report of the decision on screen where the user says; "Печать..." asks for
// a printer first, and a cancelled dialog prints nothing.
void TestResult::report()
{
    arriveAtResult();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("отчёт.pdf"));
    {
        MessageLog messages;
        messages.queueAnswer(QMessageBox::No);
        FileDialogAnswer save(file);
        click(ui(frmResult).reportButton);
        QVERIFY(save.asked());
        QCOMPARE(messages.texts(), QStringList { QStringLiteral("Отчёт сохранён в файл %1. Открыть его?")
                                                     .arg(QDir::toNativeSeparators(file)) });
    }
    QVERIFY(fileBytes(file).startsWith("%PDF-"));
#ifndef Q_OS_WIN // SystemPrintDialog
    {
        ModalAnswerer cancel([](QWidget *modal) { return modal->inherits("QPrintDialog"); },
            [](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
        click(ui(frmResult).printButton);
        QVERIFY(cancel.acted());
    }
#endif
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "отчёт.pdf" });
    verifyUntouched();
}

void TestResult::accessKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");

    QTest::newRow("Почему?") << "whyButton" << "&Почему?" << QChar(u'П');
    QTest::newRow("Сохранить...") << "saveButton" << "&Сохранить..." << QChar(u'С');
    QTest::newRow("Отчёт...") << "reportButton" << "&Отчёт..." << QChar(u'О');
    QTest::newRow("Печать...") << "printButton" << "П&ечать..." << QChar(u'Е');
}

// Each added button has its access key, no two buttons of the window share one, and Alt with
// the key presses the button.
void TestResult::accessKeys()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(QChar, key);

    arriveAtResult();
    QMap<QKeySequence, QString> keys;
    for (const QAbstractButton *b : frmResult->findChildren<QAbstractButton *>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
        if (mnemonic.isEmpty())
            continue;
        QVERIFY2(!keys.contains(mnemonic),
            qPrintable(QStringLiteral("%1 and %2 share %3")
                           .arg(keys.value(mnemonic), b->objectName(), mnemonic.toString())));
        keys.insert(mnemonic, b->objectName());
    }

    auto *pressed = frmResult->findChild<QAbstractButton *>(button);
    QVERIFY(pressed);
    QCOMPARE(pressed->text(), text);
    const QKeySequence altKey(QKeyCombination(Qt::AltModifier, Qt::Key(key.unicode())));
    QCOMPARE(QKeySequence::mnemonic(pressed->text()), altKey);

    // Whatever window the button opens, it is closed at once.
    ModalAnswerer close([](QWidget *modal) { return qobject_cast<QDialog *>(modal) != nullptr; },
        [](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    QVERIFY(activate(frmResult));
    // (keyClick takes Latin keys only.)
    QTest::sendKeyEvent(QTest::Click, frmResult, Qt::Key(key.unicode()), QString(key.toLower()),
        Qt::AltModifier);
    QTRY_COMPARE(clicks.size(), 1); // a button pressed by its key is clicked a moment later
}

void TestResult::printShortcut_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("on «Назад»") << "BitBtn1";
    QTest::newRow("in the description") << "Memo1";
}

// Ctrl+P runs «Печать...» wherever the focus is in the window.
void TestResult::printShortcut()
{
    QFETCH(QString, focus);
#ifdef Q_OS_WIN
    QSKIP(SystemPrintDialog);
#endif
    arriveAtResult();
    QVERIFY(activate(frmResult));
    frmResult->findChild<QWidget *>(focus)->setFocus();
    ModalAnswerer cancel([](QWidget *modal) { return modal->inherits("QPrintDialog"); },
        [](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(cancel.acted());
    QCOMPARE(cancel.answered(), 1);
    verifyUntouched();
}

void TestResult::backAndNewComparison()
{
    arriveAtResult();
    QCOMPARE(ui(frmResult).Label1->text(), QStringLiteral("Принять"));
    MessageLog log;

    click(ui(frmResult).BitBtn1);
    QVERIFY(frmReduct->isVisible());
    QVERIFY(!frmResult->isVisible());
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), 5);
    QCOMPARE(Verdict, 1);
    QCOMPARE(PlusCount, 2);

    ui(frmReduct).Edit4->clear(); // numbers no more: the drop-down decides
    QTest::keyClick(ui(frmReduct).ComboBox1, Qt::Key_End); // "минус" на порядок весомее
    m_description->setPlainText(QStringLiteral("Переехать в другой город"));
    click(ui(frmReduct).BitBtn2);
    QVERIFY(frmResult->isVisible());
    QCOMPARE(Verdict, -1);
    QCOMPARE(ui(frmResult).Label1->text(), QStringLiteral("Не принимать"));
    QCOMPARE(ui(frmResult).Memo1->toPlainText(), QStringLiteral("Переехать в другой город"));
    QCOMPARE(log.count(), 0);
    frmResult->hide();
}

void TestResult::restart_data()
{
    QTest::addColumn<Source>("source");
    QTest::newRow("Закончить") << Source::Button;
    QTest::newRow("title bar") << Source::TitleBar;
}

// Yes: the list windows and everything derived from the lists go; the description, ActiveList
// and step 3's typed numbers stay for the next decision.
void TestResult::restart()
{
    QFETCH(Source, source);

    arriveAtResult();
    const QPointer<TForm2> plusWindow = PlusForm;
    const QPointer<TForm2> minusWindow = MinusForm;
    const QPointer<QLineEdit> plusTitle = PlusRows[1].TitleEdit;
    CloseCounter form1(Form1);
    MessageLog log;

    finish(source);
    QCOMPARE(log.texts(), QStringList(RestartQuestion));
    QCOMPARE(log.records().first().kind, MessageKind::Question);

    QVERIFY(plusWindow.isNull());
    QVERIFY(minusWindow.isNull());
    QCOMPARE(PlusForm, nullptr);
    QCOMPARE(MinusForm, nullptr);
    QVERIFY(plusTitle); // the fixture's controls live on: the slots were emptied, not just lost
    for (int i = 0; i < MaxRows; ++i) {
        QVERIFY(!PlusRows[i].TitleEdit && !PlusRows[i].PriorityBox && !PlusRows[i].ProbabilityBox);
        QVERIFY(!MinusRows[i].TitleEdit && !MinusRows[i].PriorityBox
                && !MinusRows[i].ProbabilityBox);
    }
    QCOMPARE(PlusCount, 0);
    QCOMPARE(MinusCount, 0);
    QCOMPARE(CurrentRow, 0);
    QCOMPARE(PlusValue, 0.0);
    QCOMPARE(MinusValue, 0.0);
    QCOMPARE(TopRatio, 0.0);
    QCOMPARE(Verdict, 0);

    QVERIFY(!frmResult->isVisible());
    QVERIFY(!frmReduct->isVisible());
    QVERIFY(Form1->isVisible());
    QCOMPARE(form1.closes, 0);

    QCOMPARE(ActiveList, std::uint8_t(1));
    QCOMPARE(DescriptionLines.data(), m_description);
    QCOMPARE(m_description->toPlainText(), Description);
    QCOMPARE(ui(frmReduct).Edit3->text(), QStringLiteral("100"));
    QCOMPARE(ui(frmReduct).Edit4->text(), QStringLiteral("50"));
    Form1->hide();
}

// The real question box: question icon, Yes and No, Yes the default.
void TestResult::restartRealBox()
{
    arriveAtResult();
    const QPointer<TForm2> plusWindow = PlusForm;
    ModalAnswerer answerer({ QMessageBox::Yes });

    click(ui(frmResult).BitBtn2);
    QVERIFY(!answerer.timedOut());
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen &box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("Weighwise"));
    QCOMPARE(box.text, RestartQuestion);
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Yes);
    QVERIFY(plusWindow.isNull());
    QCOMPARE(PlusCount, 0);
    QVERIFY(Form1->isVisible());
    Form1->hide();
}

void TestResult::endProgram_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QMessageBox::StandardButton>("answer");

    QTest::newRow("Закончить, No") << Source::Button << QMessageBox::No;
    QTest::newRow("Закончить, Escape") << Source::Button << QMessageBox::NoButton;
    QTest::newRow("Закончить, box closed") << Source::Button << ModalAnswerer::CloseBox;
    QTest::newRow("title bar, No") << Source::TitleBar << QMessageBox::No;
    QTest::newRow("title bar, Escape") << Source::TitleBar << QMessageBox::NoButton;
    QTest::newRow("title bar, box closed") << Source::TitleBar << ModalAnswerer::CloseBox;
}

// Any answer but Yes closes the main window, which ends the program; nothing is reset.
void TestResult::endProgram()
{
    QFETCH(Source, source);
    QFETCH(QMessageBox::StandardButton, answer);

    arriveAtResult();
    CloseCounter form1(Form1);
    ModalAnswerer answerer({ answer });

    finish(source);
    QVERIFY(!answerer.timedOut());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text, RestartQuestion);
    QCOMPARE(answerer.seen().first().icon, QMessageBox::Question);
    QCOMPARE(form1.closes, 1);
    verifyUntouched();
    if (source == Source::TitleBar)
        QVERIFY(!frmResult->isVisible());
    frmResult->hide();
}

void TestResult::endingAsksOnce_data() { restart_data(); }

// Ending the program asks every visible window to close, this one included; the question has
// been answered already and must not come again (a second answer of Yes would restart).
void TestResult::endingAsksOnce()
{
    QFETCH(Source, source);

    arriveAtResult();
    CloseCounter form1(Form1, true);
    MessageLog log;
    log.queueAnswer(QMessageBox::No); // a second question would get the default Yes

    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    connect(&deadline, &QTimer::timeout, this, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    deadline.start(5000);
    QTimer::singleShot(0, frmResult, [source] { finish(source); });
    const int code = QApplication::exec();

    QVERIFY(!timedOut);
    QCOMPARE(code, 0);
    QCOMPARE(log.texts(), QStringList(RestartQuestion));
    QCOMPARE(form1.closes, 1);
    QVERIFY(!frmResult->isVisible());
    verifyUntouched();
}

WW_TEST_MAIN(TestResult)
#include "tst_result.moc"
