// Step 3: the top plus against the top minus, and the way on to the verdict or back to step 2.
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "keep/decisiononscreen.h"
#include "platform/look.h"
#include "wizardsupport.h"

#include <QPlainTextEdit>
#include <QScopeGuard>

#include <array>

namespace {

// Picks an item of a pick-only drop-down with the keyboard, as a user would.
void chooseItem(QComboBox *box, int item)
{
    // Home makes the starting point item 0 whatever was selected, so the number of Down presses
    // equals the index wanted.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < item; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

} // namespace

class TestReduct : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void design();
    void formShow_data();
    void formShow();
    void emptyListWarning_data();
    void emptyListWarning();
    void topRatio_data();
    void topRatio();
    void typedNumbers_data();
    void typedNumbers();
    void badNumberRealBox();
    void computationFailure_data();
    void computationFailure();
    void backFromResult();
    void refusedClose();
    void wheelOverComparison_data();
    void wheelOverComparison();
    void longTopTitlesShowTheirBeginning();
    void comparisonKeptForTheSameTops_data();
    void comparisonKeptForTheSameTops();
    void freshDecisionStartsFromTheMiddle();
    void signsReadableInAnyPalette_data();
    void signsReadableInAnyPalette();

private:
    // Example 1 of the weighing: with no numbers the pluses win up to "минус" несущественно
    // весомее (item 6) and lose from item 7 on; with 100 against 50 they win at item 7 too.
    void fillExampleOne();

    // Handed to fillRows() for the rows it makes. init() creates a new one for each test and
    // cleanup() deletes it, along with anything parented to it.
    QWidget *m_rows = nullptr;
};

// The fixed windows, and both list windows made by the road to step 2 and left empty: step 3
// reads the rows that each test puts into the lists, and goes back to step 2.
void TestReduct::init()
{
    // Built at once and not on first showing, since formShow() writes into the edits before the
    // window has been shown.
    createWindows(FormBuild::Now);
    QVERIFY(bringUp(QStringLiteral("step 2")));
    // Leaves the step 2 window existing but out of sight, so a test can tell that going back is
    // what shows it again.
    MinusForm->hide();
    m_rows = new QWidget;
    // The value that goes with step 2's list; the way back from step 3 sets it too, as
    // emptyListWarning() checks.
    ActiveList = 1;
}

void TestReduct::cleanup()
{
    // The fault is only kept here and checked last: QVERIFY2 returns from the function when it
    // fails, which would skip the delete.
    const QString fault = closeProgram(programWindows());
    delete m_rows;
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestReduct::fillExampleOne()
{
    fillRows(PlusRows, PlusCount, exampleOnePluses(), m_rows);
    fillRows(MinusRows, MinusCount, exampleOneMinuses(), m_rows);
}

void TestReduct::design()
{
    TfrmReduct *f = frmReduct;
    QCOMPARE(f->windowTitle(), QStringLiteral("Шаг 3"));
    QCOMPARE(f->minimumSize(), QSize(540, 360));
    QCOMPARE(f->maximumSize(), QSize(540, 360));
    QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));

    QCOMPARE(ui(f).Memo1->toPlainText().split(QLatin1Char('\n')),
        QStringList({
            "Перед Вами самый большой \"плюс\" и самый большой \"минус\" принимаемого решения. ",
            "Вы должны определить, что из них перевешивает. Если данные аспекты могут быть",
            "выраженны численно (например, если \"плюсом\" является сумма предполагаемого",
            "дохода, а \"минус\" сумма возможных расходов) введите их в форме. В противном "
            "случае",
            "выберете приблизительную оценку в выпадающем списке.",
        }));
    QVERIFY(ui(f).Memo1->isReadOnly());

    QStringList items;
    for (int i = 0; i < ui(f).ComboBox1->count(); ++i)
        items.append(ui(f).ComboBox1->itemText(i));
    QCOMPARE(items,
        QStringList({
            "\"плюс\" на порядок весомее",
            "\"плюс\" значительно весомее",
            "\"плюс\" существенно весомее",
            "\"плюс\" незначительно весомее",
            "\"плюс\" несущественно весомее",
            "\"плюс\" и \"минус\" имеют одинаковый вес",
            "\"минус\" несущественно весомее",
            "\"минус\" незначительно весомее",
            "\"минус\" существенно весомее",
            "\"минус\" значительно весомее",
            "\"минус\" на порядок весомее",
        }));
    QVERIFY(!ui(f).ComboBox1->isEditable());
    QCOMPARE(ui(f).ComboBox1->maxVisibleItems(), 13);

    QVERIFY(ui(f).Edit1->isReadOnly());
    QVERIFY(ui(f).Edit2->isReadOnly());
    QVERIFY(!ui(f).Edit3->isReadOnly());
    QVERIFY(ui(f).Edit3->text().isEmpty());
    QVERIFY(ui(f).Edit4->text().isEmpty());
    QCOMPARE(ui(f).Label3->text(), QStringLiteral("   "));
    QCOMPARE(ui(f).BitBtn1->text(), QStringLiteral("<< Назад"));
    QCOMPARE(ui(f).BitBtn2->text(), QStringLiteral("Далее >>"));

    // Tab walks the controls in the designed order, through the memo.
    const QList<QWidget *> designed = { ui(f).Memo1, ui(f).Edit1, ui(f).Edit2, ui(f).ComboBox1,
        ui(f).Edit3, ui(f).Edit4, ui(f).BitBtn1, ui(f).BitBtn2 };
    QList<QWidget *> chain;
    QWidget *w = ui(f).Memo1;
    do {
        if (designed.contains(w))
            chain.append(w);
        w = w->nextInFocusChain();
    } while (w != ui(f).Memo1 && chain.size() < 20);
    QCOMPARE(chain, designed);
}

void TestReduct::formShow_data()
{
    QTest::addColumn<bool>("pluses");
    QTest::addColumn<bool>("minuses");
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("edit2");

    QTest::newRow("both lists") << true << true << "Отпуск [высокая]"
                                << "Расходы [30%]";
    QTest::newRow("no pluses") << false << true << ""
                               << "Расходы [30%]";
    QTest::newRow("no minuses") << true << false << "Отпуск [высокая]"
                                << "";
    QTest::newRow("neither") << false << false << ""
                             << "";
}

// The top rows as "title [probability]", never an item left from an earlier list.
void TestReduct::formShow()
{
    QFETCH(bool, pluses);
    QFETCH(bool, minuses);
    QFETCH(QString, edit1);
    QFETCH(QString, edit2);

    if (pluses)
        fillRows(PlusRows, PlusCount, exampleOnePluses(), m_rows);
    if (minuses)
        fillRows(MinusRows, MinusCount,
            { { "Расходы", "незначительный", "30%" }, { "Хлопоты", "одинаковый", "высокая" } },
            m_rows);
    ui(frmReduct).Edit1->setText(QStringLiteral("Старое [достоверно]"));
    ui(frmReduct).Edit2->setText(QStringLiteral("Старое [достоверно]"));

    frmReduct->show();
    QCOMPARE(ui(frmReduct).Edit1->text(), edit1);
    QCOMPARE(ui(frmReduct).Edit2->text(), edit2);
}

// Long top titles ending alike are told apart by their beginnings: each shows from its first
// character, and whole in its tooltip.
void TestReduct::longTopTitlesShowTheirBeginning()
{
    const QString ending = QString(200, QChar(u'ж'));
    fillRows(PlusRows, PlusCount, { { QStringLiteral("Плюс ") + ending, "одинаковый", "высокая" } },
        m_rows);
    fillRows(MinusRows, MinusCount, { { QStringLiteral("Минус ") + ending, "одинаковый", "30%" } },
        m_rows);
    frmReduct->show();
    for (QLineEdit *edit : { ui(frmReduct).Edit1, ui(frmReduct).Edit2 }) {
        QCOMPARE(edit->cursorPosition(), 0);
        QTextDocument tip;
        tip.setHtml(edit->toolTip());
        QCOMPARE(tip.toPlainText(), edit->text());
    }
    QVERIFY(ui(frmReduct).Edit1->text().startsWith(QStringLiteral("Плюс ж")));
}

void TestReduct::emptyListWarning_data()
{
    QTest::addColumn<bool>("pluses");
    QTest::addColumn<bool>("minuses");

    QTest::newRow("no pluses") << false << true;
    QTest::newRow("no minuses") << true << false;
    QTest::newRow("neither") << false << false;
}

void TestReduct::emptyListWarning()
{
    QFETCH(bool, pluses);
    QFETCH(bool, minuses);

    if (pluses)
        fillRows(PlusRows, PlusCount, exampleOnePluses(), m_rows);
    if (minuses)
        fillRows(MinusRows, MinusCount, exampleOneMinuses(), m_rows);
    TopRatio = 0.5;
    PlusValue = 7;
    MinusValue = 3;
    Verdict = -1;
    frmReduct->show();
    chooseItem(ui(frmReduct).ComboBox1, 9);
    typeOver(ui(frmReduct).Edit3, "100");
    typeOver(ui(frmReduct).Edit4, "50");
    MessageLog log;

    click(ui(frmReduct).BitBtn2);
    QCOMPARE(ui(frmReduct).Label3->text(), EmptyListWarning);
    QCOMPARE(ui(frmReduct).Label3->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(frmReduct->isVisible());
    QVERIFY(!frmResult->isVisible());
    QCOMPARE(TopRatio, 0.5);
    QCOMPARE(PlusValue, 7.0);
    QCOMPARE(MinusValue, 3.0);
    QCOMPARE(Verdict, -1);
    QCOMPARE(log.count(), 0);

    // Back to step 2 clears the warning, and it does not come back with the next showing.
    ActiveList = 0;
    click(ui(frmReduct).BitBtn1);
    QCOMPARE(ui(frmReduct).Label3->text(), QString());
    QCOMPARE(ActiveList, std::uint8_t(1));
    QVERIFY(MinusForm->isVisible());
    QVERIFY(!frmReduct->isVisible());
    QVERIFY(!PlusForm->isVisible());

    MinusForm->hide();
    frmReduct->show();
    QCOMPARE(ui(frmReduct).Label3->text(), QString());
    frmReduct->hide();
}

// The ratio is the weight of the top minus against the top plus, below 1 when the plus is heavier.
// Items i and 10 - i are reciprocals: item 1 gives 0.5 and item 9 gives 2.0. The verdict follows
// from all the rows and not from the top pair alone, which is why item 6 still favours the pluses
// at 1.25.
void TestReduct::topRatio_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("chgVal8"); // 0: the standard table
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("verdict");

    QTest::newRow("0 plus by an order") << 0 << 0.0 << 0.1 << 1;
    QTest::newRow("1 plus considerably") << 1 << 0.0 << 0.5 << 1;
    QTest::newRow("2 plus substantially") << 2 << 0.0 << 1 / 1.75 << 1;
    QTest::newRow("3 plus slightly") << 3 << 0.0 << 1 / 1.5 << 1;
    QTest::newRow("4 plus insignificantly") << 4 << 0.0 << 0.8 << 1;
    QTest::newRow("5 equal weight") << 5 << 0.0 << 1.0 << 1;
    QTest::newRow("6 minus insignificantly") << 6 << 0.0 << 1.25 << 1;
    QTest::newRow("7 minus slightly") << 7 << 0.0 << 1.5 << -1;
    QTest::newRow("8 minus substantially") << 8 << 0.0 << 1.75 << -1;
    QTest::newRow("9 minus considerably") << 9 << 0.0 << 2.0 << -1;
    QTest::newRow("10 minus by an order") << 10 << 0.0 << 10.0 << -1;
    // The items read the table as it stands, not the standard values.
    QTest::newRow("3 after iChgVal8 = 3") << 3 << 3.0 << 1 / 3.0 << 1;
    QTest::newRow("7 after iChgVal8 = 3") << 7 << 3.0 << 3.0 << -1;
}

void TestReduct::topRatio()
{
    QFETCH(int, item);
    QFETCH(double, chgVal8);
    QFETCH(double, ratio);
    QFETCH(int, verdict);

    std::array<double, 11> saved;
    std::copy(std::begin(CompareScale), std::end(CompareScale), saved.begin());
    const auto restore = qScopeGuard([&] { std::copy(saved.begin(), saved.end(), CompareScale); });
    if (chgVal8 != 0) {
        iChgVal8 = chgVal8;
        RecomputeCompareScale();
    }

    fillExampleOne();
    Verdict = -verdict;
    frmReduct->show();
    chooseItem(ui(frmReduct).ComboBox1, item);
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), item);
    MessageLog log;

    click(ui(frmReduct).BitBtn2);
    QCOMPARE(TopRatio, ratio);
    QCOMPARE(Verdict, verdict);
    QCOMPARE(PlusValue, 0.0);
    QCOMPARE(MinusValue, 0.0);
    QCOMPARE(log.count(), 0);
    QVERIFY(frmResult->isVisible());
    QVERIFY(!frmReduct->isVisible());
    frmResult->hide();
}

void TestReduct::typedNumbers_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("edit3");
    QTest::addColumn<QString>("edit4");
    QTest::addColumn<double>("plusValue"); // what the computation stores
    QTest::addColumn<double>("minusValue");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("refusals"); // number messages, one per text that is no number
    QTest::addColumn<QString>("edit3After");
    QTest::addColumn<QString>("edit4After");
    QTest::addColumn<QString>("focused"); // where a refused number leaves the focus

    const QChar comma = QLatin1Char(',');
    const QChar point = QLatin1Char('.');

    // Two numbers are read and stored as typed; they outweigh the drop-down.
    QTest::newRow("worked example 5") << comma << 5 << "100"
                                      << "50" << 100.0 << 50.0 << 1 << 0 << "100"
                                      << "50"
                                      << "";
    // Item 7 alone gives -1 for these rows, so the 1 can only come from 100 against 50.
    QTest::newRow("numbers outweigh the grade") << comma << 7 << "100"
                                                << "50" << 100.0 << 50.0 << 1 << 0 << "100"
                                                << "50"
                                                << "";
    // The reverse case: item 5 alone gives 1, and 50 against 100 turns it to -1.
    QTest::newRow("minus heavier in numbers") << comma << 5 << "50"
                                              << "100" << 50.0 << 100.0 << -1 << 0 << "50"
                                              << "100"
                                              << "";
    QTest::newRow("decimal comma") << comma << 7 << "100,5"
                                   << "50" << 100.5 << 50.0 << 1 << 0 << "100,5"
                                   << "50"
                                   << "";
    QTest::newRow("decimal point") << point << 7 << "100.5"
                                   << "50" << 100.5 << 50.0 << 1 << 0 << "100.5"
                                   << "50"
                                   << "";
    // Blanks around a number and an exponent in either case are accepted, and the edits keep the
    // text as typed, not a normalised form.
    QTest::newRow("blanks and exponent") << point << 7 << " 1e2 "
                                         << "5E1" << 100.0 << 50.0 << 1 << 0 << " 1e2 "
                                         << "5E1"
                                         << "";
    // Zero is accepted without a message and stored, replacing the 100 of the earlier visit. The
    // verdict is the one that item 7 gives by itself.
    QTest::newRow("zero counts as no number") << comma << 7 << "0"
                                              << "50" << 0.0 << 50.0 << -1 << 0 << "0"
                                              << "50"
                                              << "";
    // Item 5 alone gives 1, so the -1 shows that a negative number does take part in the verdict.
    QTest::newRow("negative stored as typed") << comma << 5 << "-100"
                                              << "50" << -100.0 << 50.0 << -1 << 0 << "-100"
                                              << "50"
                                              << "";

    // Without two numbers none is read: the verdict rests on the drop-down alone.
    QTest::newRow("only the plus number") << comma << 7 << "100"
                                          << "" << 0.0 << 0.0 << -1 << 0 << "100"
                                          << ""
                                          << "";
    QTest::newRow("only the minus number") << comma << 7 << ""
                                           << "50" << 0.0 << 0.0 << -1 << 0 << ""
                                           << "50"
                                           << "";
    // No refusal here, although the text is no number: with the other edit empty the conversion is
    // not attempted.
    QTest::newRow("letters in the plus edit alone") << comma << 7 << "много"
                                                    << "" << 0.0 << 0.0 << -1 << 0 << "много"
                                                    << ""
                                                    << "";
    QTest::newRow("both empty") << comma << 7 << ""
                                << "" << 0.0 << 0.0 << -1 << 0 << ""
                                << ""
                                << "";

    // A text that is no number: the message, the edit emptied and focused, and the verdict from
    // the drop-down alone.
    QTest::newRow("point where the separator is a comma") << comma << 7 << "100.5"
                                                          << "50" << 0.0 << 0.0 << -1 << 1 << ""
                                                          << "50"
                                                          << "Edit3";
    QTest::newRow("comma where the separator is a point") << point << 7 << "100,5"
                                                          << "50" << 0.0 << 0.0 << -1 << 1 << ""
                                                          << "50"
                                                          << "Edit3";
    // A blank is a text and not an empty edit, so it is converted, refused and removed.
    QTest::newRow("blank only") << comma << 7 << " "
                                << "50" << 0.0 << 0.0 << -1 << 1 << ""
                                << "50"
                                << "Edit3";
    // One bad number discards both: PlusValue ends at 0 although "100" is valid and stays in its
    // edit.
    QTest::newRow("minus not a number") << comma << 7 << "100"
                                        << "много" << 0.0 << 0.0 << -1 << 1 << "100"
                                        << ""
                                        << "Edit4";
    // Both edits are checked in the same click, giving two messages, and the focus ends on the
    // later one. The blank inside "1 000" is not taken as a thousands separator.
    QTest::newRow("both bad") << comma << 7 << "abc"
                              << "1 000" << 0.0 << 0.0 << -1 << 2 << ""
                              << ""
                              << "Edit4";
}

// Step 3's two magnitudes, typed over the numbers of an earlier visit (100 and 50, which would
// make the pluses win at item 7): they count only as two numbers typed now.
void TestReduct::typedNumbers()
{
    QFETCH(QChar, separator);
    QFETCH(int, item);
    QFETCH(QString, edit3);
    QFETCH(QString, edit4);
    QFETCH(double, plusValue);
    QFETCH(double, minusValue);
    QFETCH(int, verdict);
    QFETCH(int, refusals);
    QFETCH(QString, edit3After);
    QFETCH(QString, edit4After);
    QFETCH(QString, focused);

    SeparatorScope scope(separator);
    fillExampleOne();
    PlusValue = 100;
    MinusValue = 50;
    frmReduct->show();
    chooseItem(ui(frmReduct).ComboBox1, item);
    typeOver(ui(frmReduct).Edit3, edit3);
    typeOver(ui(frmReduct).Edit4, edit4);
    MessageLog log;

    click(ui(frmReduct).BitBtn2);
    QCOMPARE(log.texts(), QStringList(QList<QString>(refusals, NumberRefusal)));
    for (const MessageRecord &r : log.records())
        QCOMPARE(r.kind, MessageKind::Plain);
    QCOMPARE(ui(frmReduct).Edit3->text(), edit3After);
    QCOMPARE(ui(frmReduct).Edit4->text(), edit4After);
    QCOMPARE(PlusValue, plusValue);
    QCOMPARE(MinusValue, minusValue);
    QCOMPARE(TopRatio, CompareScale[item]);
    QCOMPARE(Verdict, verdict);
    QVERIFY(frmResult->isVisible());
    QVERIFY(!frmReduct->isVisible());
    if (focused.isEmpty()) {
        frmResult->hide();
        return;
    }
    QCOMPARE(frmReduct->focusWidget()->objectName(), focused);

    // Coming back, the focus is where step 3 left it.
    click(ui(frmResult).BitBtn1);
    QVERIFY(activate(frmReduct));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    frmReduct->hide();
}

void TestReduct::badNumberRealBox()
{
    SeparatorScope scope(QLatin1Char(','));
    fillExampleOne();
    frmReduct->show();
    typeOver(ui(frmReduct).Edit3, "1.5");
    typeOver(ui(frmReduct).Edit4, "2");

    ModalAnswerer answerer({ QMessageBox::Ok });
    click(ui(frmReduct).BitBtn2);
    QVERIFY(!answerer.timedOut());
    QVERIFY(!answerer.unexpected());
    QCOMPARE(answerer.seen().size(), 1);
    const ModalAnswerer::Seen &box = answerer.seen().first();
    QCOMPARE(box.title, QStringLiteral("Weighwise"));
    QCOMPARE(box.text, NumberRefusal);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(ui(frmReduct).Edit3->text().isEmpty());
    QVERIFY(frmResult->isVisible());
    frmResult->hide();
}

void TestReduct::computationFailure_data()
{
    QTest::addColumn<QString>("topPlusPriority");
    QTest::addColumn<QString>("topPlusProbability");
    QTest::addColumn<QString>("topMinusProbability");
    QTest::addColumn<QString>("report");

    // A probability of 0% in the top row of either list ends in a division by zero, so both sides
    // have a row here.
    QTest::newRow("top minus at 0%") << "существенный"
                                     << "высокая"
                                     << "0%"
                                     << "Floating point division by zero.";
    QTest::newRow("top plus at 0%") << "существенный"
                                    << "0%"
                                    << "достоверно"
                                    << "Floating point division by zero.";
    // The report quotes the offending text, so the user can find it among the rows.
    QTest::newRow("priority that is no number") << "много"
                                                << "высокая"
                                                << "достоверно"
                                                << "'много' is not a valid integer value.";
}

// The error report shows the failure, and step 3 stays as it was for the user to go back and
// mend the rows.
void TestReduct::computationFailure()
{
    QFETCH(QString, topPlusPriority);
    QFETCH(QString, topPlusProbability);
    QFETCH(QString, topMinusProbability);
    QFETCH(QString, report);

    fillRows(PlusRows, PlusCount,
        { { "Отпуск", topPlusPriority, topPlusProbability },
            { "Загар", "одинаковый", "50 на 50" } },
        m_rows);
    fillRows(MinusRows, MinusCount, { { "Расходы", "одинаковый", topMinusProbability } }, m_rows);
    Verdict = 1;
    frmReduct->show();
    chooseItem(ui(frmReduct).ComboBox1, 9);
    typeOver(ui(frmReduct).Edit3, "100"); // one number alone: nothing to convert
    const QString edit1 = ui(frmReduct).Edit1->text();
    MessageLog log;

    click(ui(frmReduct).BitBtn2);
    QCOMPARE(log.count(), 1);
    QCOMPARE(log.records().first().kind, MessageKind::Error);
    QCOMPARE(log.records().first().caption, QStringLiteral("Weighwise"));
    QCOMPARE(log.records().first().text, report);
    QCOMPARE(Verdict, 1);
    QVERIFY(frmReduct->isVisible());
    QVERIFY(!frmResult->isVisible());
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), 9);
    QCOMPARE(ui(frmReduct).Edit1->text(), edit1);
    QCOMPARE(ui(frmReduct).Edit3->text(), QStringLiteral("100"));
    QCOMPARE(ui(frmReduct).Label3->text(), QStringLiteral("   "));

    // Mended rows go through.
    PlusRows[0].PriorityBox->setCurrentIndex(0);
    PlusRows[0].ProbabilityBox->setCurrentIndex(0);
    MinusRows[0].ProbabilityBox->setCurrentIndex(0);
    click(ui(frmReduct).BitBtn2);
    QCOMPARE(log.count(), 1);
    QVERIFY(frmResult->isVisible());
    QVERIFY(!frmReduct->isVisible());
    frmResult->hide();
}

// The result window's "Назад" shows step 3 refreshed: the equal-weight item again and the top
// rows as they now stand, while the typed numbers stay and count again.
void TestReduct::backFromResult()
{
    fillExampleOne();
    frmReduct->show();
    chooseItem(ui(frmReduct).ComboBox1, 10);
    typeOver(ui(frmReduct).Edit3, "100");
    typeOver(ui(frmReduct).Edit4, "50");
    MessageLog log;
    click(ui(frmReduct).BitBtn2);
    QCOMPARE(TopRatio, 10.0);
    QCOMPARE(Verdict, -1);
    QVERIFY(frmResult->isVisible());

    PlusRows[0].TitleEdit->setText(QStringLiteral("Отдых"));
    click(ui(frmResult).BitBtn1);
    QVERIFY(frmReduct->isVisible());
    QVERIFY(!frmResult->isVisible());
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), 5);
    QCOMPARE(ui(frmReduct).Edit1->text(), QStringLiteral("Отдых [высокая]"));
    QCOMPARE(ui(frmReduct).Edit3->text(), QStringLiteral("100"));
    QCOMPARE(ui(frmReduct).Edit4->text(), QStringLiteral("50"));

    click(ui(frmReduct).BitBtn2);
    QCOMPARE(TopRatio, 1.0);
    QCOMPARE(PlusValue, 100.0);
    QCOMPARE(Verdict, 1);
    QCOMPARE(log.count(), 0);
    frmResult->hide();
}

void TestReduct::refusedClose()
{
    fillExampleOne();
    frmReduct->show();
    chooseItem(ui(frmReduct).ComboBox1, 3);
    QVERIFY(!frmReduct->close());
    QVERIFY(frmReduct->isVisible());
    QVERIFY(!frmReduct->windowHandle()->close()); // as from the title bar
    QVERIFY(frmReduct->isVisible());
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), 3);
    QVERIFY(!frmResult->isVisible());
    frmReduct->hide();
}

void TestReduct::wheelOverComparison_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("item"); // the comparison after one turn towards the user
    QTest::newRow("the focus in a number field") << false << 5;
    // Showing the window selects item 5, and one turn towards the user moves one item down the
    // list, to 6.
    QTest::newRow("focused") << true << 6;
}

// The comparison steps with the wheel only while it has the focus: a turn on the way over it
// neither changes it nor takes the focus from where the user is typing.
void TestReduct::wheelOverComparison()
{
    QFETCH(bool, focused);
    QFETCH(int, item);
    fillExampleOne();
    frmReduct->show();
    QVERIFY(activate(frmReduct));
    QWidget *focus
        = focused ? static_cast<QWidget *>(ui(frmReduct).ComboBox1) : ui(frmReduct).Edit3;
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);

    turnWheel(ui(frmReduct).ComboBox1, -1);
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), item);
    QCOMPARE(QApplication::focusWidget(), focus);
    frmReduct->hide();
}


namespace {

const QString ResetNotice
    = QStringLiteral("Главный „плюс“ или „минус“ изменился: сравнение сброшено");

DecisionRecord twoAndTwo()
{
    DecisionRecord record;
    record.description = QStringLiteral("Переехать в Казань");
    record.pluses = { { QStringLiteral("Работа"), QStringLiteral("существенный"),
                          QStringLiteral("высокая") },
        { QStringLiteral("Климат"), QStringLiteral("одинаковый"), QStringLiteral("50 на 50") } };
    record.minuses = { { QStringLiteral("Переезд"), QStringLiteral("значительный"),
                           QStringLiteral("достоверно") },
        { QStringLiteral("Друзья"), QStringLiteral("одинаковый"), QStringLiteral("высокая") } };
    return record;
}

// From the main window through both lists to step 3, as the user goes.
void walkToStepThree()
{
    click(ui(Form1).BitBtn1);
    click(ui(PlusForm).BitBtn4);
    click(ui(MinusForm).BitBtn4);
}

void typeIntoTitle(QLineEdit *title, const QString &keys)
{
    click(title);
    typeText(title, keys);
}

void deleteRow(QLineEdit *titleOfRow)
{
    QVERIFY(activate(listWindow(ActiveList)));
    click(titleOfRow); // the row becomes the current one
    click(ui(listWindow(ActiveList)).BitBtn5);
}

} // namespace

void TestReduct::comparisonKeptForTheSameTops_data()
{
    QTest::addColumn<QString>("change"); // made on step 1 or step 2 between two showings
    QTest::addColumn<int>("item"); // the comparison chosen at the first showing
    QTest::addColumn<bool>("kept");

    QTest::newRow("nothing") << "nothing" << 9 << true;
    QTest::newRow("the top plus's grades") << "top plus grades" << 9 << true;
    QTest::newRow("the top minus's grades") << "top minus grades" << 2 << true;
    QTest::newRow("a plus added below") << "plus added" << 9 << true;
    QTest::newRow("the second minus deleted") << "second minus deleted" << 0 << true;
    QTest::newRow("the top plus renamed and back") << "top plus renamed and back" << 9 << true;
    QTest::newRow("the top plus renamed") << "top plus renamed" << 9 << false;
    QTest::newRow("the top minus renamed") << "top minus renamed" << 2 << false;
    QTest::newRow("the second plus moved up") << "second plus moved up" << 10 << false;
    QTest::newRow("the top minus deleted") << "top minus deleted" << 9 << false;
    QTest::newRow("the middle item, the top plus renamed") << "top plus renamed" << 5 << false;
}

// The comparison chosen on step 3 stays for as long as it compares the same two items: their
// grades, the rows below them and the walk there and back do not count. For another top plus or
// minus step 3 shows the middle item and says so in one line, which goes at the next pick or the
// next showing; the decision's record says at once what step 3 will show.
void TestReduct::comparisonKeptForTheSameTops()
{
    QFETCH(QString, change);
    QFETCH(int, item);
    QFETCH(bool, kept);

    loadDecisionRecord(twoAndTwo());
    walkToStepThree();
    QVERIFY(frmReduct->isVisible());
    QCOMPARE(frmReduct->comparisonResetNotice(), QString());
    chooseItem(ui(frmReduct).ComboBox1, item);
    QCOMPARE(frmReduct->shownComparison(), item);

    // Back to step 2, and on to step 1 for a change of the pluses.
    click(ui(frmReduct).BitBtn1);
    QVERIFY(MinusForm->isVisible());
    if (change.contains(QStringLiteral("plus"))) {
        click(ui(MinusForm).BitBtn3);
        QVERIFY(PlusForm->isVisible());
    }
    if (change == "top plus grades") {
        PlusRows[0].PriorityBox->setCurrentIndex(0);
        PlusRows[0].ProbabilityBox->setCurrentIndex(2);
    } else if (change == "top minus grades") {
        MinusRows[0].ProbabilityBox->setCurrentIndex(1);
    } else if (change == "plus added") {
        addRows(PlusForm, { QStringLiteral("Зарплата") });
    } else if (change == "second minus deleted") {
        deleteRow(MinusRows[1].TitleEdit);
    } else if (change == "top plus renamed and back") {
        typeIntoTitle(PlusRows[0].TitleEdit, QStringLiteral("!"));
        QTest::keyClick(PlusRows[0].TitleEdit, Qt::Key_Backspace);
    } else if (change == "top plus renamed") {
        typeIntoTitle(PlusRows[0].TitleEdit, QStringLiteral(" в Казани"));
    } else if (change == "top minus renamed") {
        typeIntoTitle(MinusRows[0].TitleEdit, QStringLiteral(" с вещами"));
    } else if (change == "second plus moved up") {
        QVERIFY(activate(PlusForm));
        click(PlusRows[1].TitleEdit);
        QTest::keyClick(PlusRows[1].TitleEdit, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(PlusRows[0].TitleEdit->text(), QStringLiteral("Климат"));
    } else if (change == "top minus deleted") {
        deleteRow(MinusRows[0].TitleEdit);
        QCOMPARE(MinusCount, 1);
    } else {
        QCOMPARE(change, QStringLiteral("nothing"));
    }
    const int expected = kept ? item : SameWeightItem;
    // What a save now would keep is what step 3 will show.
    QCOMPARE(currentDecisionRecord().comparison, ComparisonItems.at(expected));

    if (PlusForm->isVisible())
        click(ui(PlusForm).BitBtn4);
    click(ui(MinusForm).BitBtn4);
    QVERIFY(frmReduct->isVisible());
    QCOMPARE(frmReduct->shownComparison(), expected);
    const bool noticed = !kept && item != SameWeightItem; // nothing was lost at the middle item
    QCOMPARE(frmReduct->comparisonResetNotice(), noticed ? ResetNotice : QString());
    QCOMPARE(ui(frmReduct).comparisonResetLabel->isVisible(), true);
    QCOMPARE(ui(frmReduct).ComboBox1->accessibleDescription().contains(ResetNotice), noticed);
    click(ui(frmReduct).BitBtn2);
    QVERIFY(frmResult->isVisible());
    QCOMPARE(TopRatio, CompareScale[expected]);

    // The result window's "Назад" changes no top item: the comparison stays, the notice goes.
    click(ui(frmResult).BitBtn1);
    QCOMPARE(frmReduct->shownComparison(), expected);
    QCOMPARE(frmReduct->comparisonResetNotice(), QString());
    if (noticed) {
        // A reset shown again, then a comparison picked: the notice goes with the pick.
        click(ui(frmReduct).BitBtn1);
        click(ui(MinusForm).BitBtn3);
        typeIntoTitle(PlusRows[0].TitleEdit, QStringLiteral("?"));
        click(ui(PlusForm).BitBtn4);
        click(ui(MinusForm).BitBtn4);
        QCOMPARE(frmReduct->shownComparison(), SameWeightItem);
        QCOMPARE(frmReduct->comparisonResetNotice(), QString()); // the middle item lost nothing
        chooseItem(ui(frmReduct).ComboBox1, 3);
        click(ui(frmReduct).BitBtn1);
        click(ui(MinusForm).BitBtn3);
        typeIntoTitle(PlusRows[0].TitleEdit, QStringLiteral("?"));
        click(ui(PlusForm).BitBtn4);
        click(ui(MinusForm).BitBtn4);
        QCOMPARE(frmReduct->comparisonResetNotice(), ResetNotice);
        chooseItem(ui(frmReduct).ComboBox1, 7);
        QCOMPARE(frmReduct->shownComparison(), 7);
        QCOMPARE(frmReduct->comparisonResetNotice(), QString()); // said its part
        QVERIFY(!ui(frmReduct).ComboBox1->accessibleDescription().contains(ResetNotice));
    }
    frmReduct->hide();
}

// The restart and a decision loaded after it start from the middle item, also for the same top
// items typed again.
void TestReduct::freshDecisionStartsFromTheMiddle()
{
    MessageLog log; // "Вернуться к началу?" answered Yes
    DecisionRecord record = twoAndTwo();
    loadDecisionRecord(record);
    walkToStepThree();
    chooseItem(ui(frmReduct).ComboBox1, 9);
    click(ui(frmReduct).BitBtn2);
    click(ui(frmResult).BitBtn2);
    QCOMPARE(log.texts(), QStringList(RestartQuestion));
    QVERIFY(Form1->isVisible());
    QCOMPARE(currentDecisionRecord().comparison, ComparisonItems.at(SameWeightItem));

    fillList(0, record.pluses);
    fillList(1, record.minuses);
    walkToStepThree();
    QCOMPARE(frmReduct->shownComparison(), SameWeightItem);
    QCOMPARE(frmReduct->comparisonResetNotice(), QString());
    frmReduct->hide();
}

void TestReduct::signsReadableInAnyPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The red "+" and "−" and the warning: the designed pure red on a light window, a lighter red
// that reads at 4.5:1 on a dark one.
void TestReduct::signsReadableInAnyPalette()
{
    QFETCH(bool, dark);
    const auto back = qScopeGuard([] { frmReduct->setPalette(QPalette()); });
    if (dark)
        frmReduct->setPalette(darkPalette()); // as a dark theme gives the window
    fillExampleOne();
    frmReduct->show();
    click(ui(frmReduct).BitBtn1); // back to step 2, and again to step 3: the palette as it is now
    click(ui(MinusForm).BitBtn4);
    QVERIFY(frmReduct->isVisible());
    const QColor window = frmReduct->palette().color(QPalette::Window);
    for (QLabel *label : { ui(frmReduct).Label1, ui(frmReduct).Label2, ui(frmReduct).Label3 }) {
        const QColor text = label->palette().color(QPalette::WindowText);
        if (dark) {
            QVERIFY2(contrastRatio(text, window) >= ReadableContrast,
                qPrintable(label->objectName() + QStringLiteral(": ")
                    + QString::number(contrastRatio(text, window)) + QLatin1Char(' ')
                    + text.name() + QStringLiteral(" on ") + window.name()));
        } else {
            QCOMPARE(text, QColor(Qt::red));
        }
        QCOMPARE(text.hue(), QColor(Qt::red).hue());
    }
    frmReduct->hide();
}

WW_TEST_MAIN(TestReduct)
#include "tst_reduct.moc"
