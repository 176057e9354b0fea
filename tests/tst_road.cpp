// The whole road of a decision, through the real windows and only through their controls: the
// description in the main window, the pluses and the minuses entered, graded and sorted, the
// comparison on step 3, the verdict, and the restart into an empty second decision.
#include "biabout.h"
#include "bicalc.h"
#include "biresult.h"
#include "biset.h"
#include "platform/language.h"
#include "wizardsupport.h"

#include <QPlainTextEdit>

namespace {

// How the user fills one drop-down of a row: picks a word from its list, or types a value of
// their own, which the row checks may rewrite ("80" is shown as "80%").
struct Entry
{
    QString input;
    bool typed = false;
    QString shown;
};

Entry pick(const QString &word) { return { word, false, word }; }
Entry typed(const QString &text, const QString &shown) { return { text, true, shown }; }
Entry typed(const QString &text) { return typed(text, text); }

struct Item
{
    QString title;
    Entry priority;
    Entry probability;
};
using Items = QList<Item>;

// Step 3: the drop-down's item (5, equal weight, is where every showing starts) and the two
// magnitudes as typed (empty: not typed).
struct Comparison
{
    int item = 5;
    QString plusNumber;
    QString minusNumber;
};

struct Expected
{
    double plusTotal;
    double topMinusTerm;
    double minusTotal;
    double ratio;
    int verdict;
};

QString shownRow(const Item &item)
{
    return item.title + QLatin1Char('/') + item.priority.shown + QLatin1Char('/')
        + item.probability.shown;
}

QStringList shownRows(const Items &items)
{
    QStringList rows;
    for (const Item &item : items)
        rows << shownRow(item);
    return rows;
}

void fillEntry(QComboBox *box, const Entry &entry, const QStringList &words)
{
    if (entry.typed) {
        click(box);
        typeOver(box, entry.input);
        tabAway(); // the row check runs as the focus leaves
    } else {
        QVERIFY(pickFromList(box, int(shownGrades(words).indexOf(entry.input))));
    }
    QCOMPARE(box->currentText(), entry.shown);
}

// What the road reads in each language.
struct RoadTexts
{
    QString stepOne;
    QString stepTwo;
    QString captions[3]; // "Не принимать", "50/50", "Принять"
    QString restartQuestion;
    QString warningStart;
};

RoadTexts roadTexts(Language language)
{
    if (language == Language::English)
        return { QStringLiteral("Step 1"), QStringLiteral("Step 2"),
            { QStringLiteral("Do not accept"), QStringLiteral("50/50"), QStringLiteral("Accept") },
            QStringLiteral("Go back to the start?"), QStringLiteral("Warning!") };
    return { QStringLiteral("Шаг 1"), QStringLiteral("Шаг 2"),
        { QStringLiteral("Не принимать"), QStringLiteral("50/50"), QStringLiteral("Принять") },
        RestartQuestion, QStringLiteral("Внимание!") };
}

} // namespace

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(Comparison)
Q_DECLARE_METATYPE(Expected)

class TestRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void road_data();
    void road();

private:
    // Adds the items in the order they came to mind, grades every row, then sorts the list with
    // the spinner into `items` order: from the top with "up" for the pluses, from the bottom
    // with "down" for the minuses.
    void enterList(TForm2 *form, const Items &items, UpDown::Button sorting);
    void secondDecisionStartsEmpty(
        const QString &description, const Comparison &comparison, const RoadTexts &texts);
};

void TestRoad::initTestCase()
{
    // The fixed windows as the program's start creates them; the main window comes up first.
    createWindows(FormBuild::OnFirstShow);
    Form1->show();
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { Form1 });
    QCOMPARE(ui(Form1).Memo1->toPlainText(), ExampleDescription);
}

// Each road ends back in the main window with no list window; a road that failed half-way is
// wound back to that point so that the next one starts as after a restart.
void TestRoad::cleanup()
{
    applyLanguage(Language::Russian, qApp);
    windBack();
    Form1->show();
}

void TestRoad::cleanupTestCase()
{
    Form1->hide();
    const QString fault = closeProgram(programWindows());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestRoad::road_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("description");
    QTest::addColumn<Items>("pluses"); // top first
    QTest::addColumn<Items>("minuses");
    QTest::addColumn<Comparison>("comparison");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<Language>("language"); // the interface's, switched to on the main window

    const QString same = QStringLiteral("одинаковый");
    const QString slight = QStringLiteral("несущественный");
    const QString minor = QStringLiteral("незначительный");
    const QString marked = QStringLiteral("существенный");
    const QString major = QStringLiteral("значительный");
    const QString certain = QStringLiteral("достоверно");
    const QString high = QStringLiteral("высокая");
    const QString even = QStringLiteral("50 на 50");

    const Items holiday = {
        { QStringLiteral("Отпуск"), pick(marked), pick(high) },
        { QStringLiteral("Загар"), pick(same), pick(even) },
    };
    const Items cost = { { QStringLiteral("Расходы"), pick(same), pick(certain) } };

    QTest::newRow("two pluses against one minus, equal weight")
        << QChar(',') << QStringLiteral("Поехать в отпуск на море") << holiday << cost
        << Comparison {} << Expected { 1.8125, 1.3125, 1.3125, 1.8125 / 1.3125, 1 }
        << Language::Russian;
    QTest::newRow("the minus an order heavier")
        << QChar(',') << QStringLiteral("Поехать в отпуск на море") << holiday << cost
        << Comparison { 10, {}, {} } << Expected { 1.8125, 13.125, 13.125, 1.8125 / 13.125, -1 }
        << Language::Russian;
    QTest::newRow("one against one weighs even")
        << QChar(',') << QStringLiteral("Купить машину")
        << Items { { QStringLiteral("Свобода"), pick(same), pick(high) } }
        << Items { { QStringLiteral("Страховка"), pick(major), pick(even) } } << Comparison {}
        << Expected { 0.75, 0.75, 0.75, 1.0, 0 } << Language::Russian;
    // The bottom minus's 50 % typed by the user; the top minus slightly heavier than the top plus.
    QTest::newRow("two minuses outweigh, typed 50")
        << QChar(',') << QStringLiteral("Поехать в отпуск на море") << holiday
        << Items {
               { QStringLiteral("Расходы"), pick(major), pick(high) },
               { QStringLiteral("Долги"), pick(slight), typed(QStringLiteral("50"), QStringLiteral("50%")) },
           }
        << Comparison { 7, {}, {} } << Expected { 1.8125, 1.96875, 2.625, 1.8125 / 2.625, -1 }
        << Language::Russian;
    // Magnitudes in the user's own units decide the top-minus term.
    for (const auto &[name, separator, plus, minus] : {
             std::tuple { "numbers 100 and 50", QChar(','), "100", "50" },
             std::tuple { "numbers with a decimal comma", QChar(','), "12,5", "6,25" },
             std::tuple { "numbers with a decimal point", QChar('.'), "12.5", "6.25" },
             std::tuple { "numbers with an exponent", QChar('.'), "1e2", "5E1" },
         }) {
        QTest::newRow(name) << separator << QStringLiteral("Взять ссуду в банке") << holiday << cost
                            << Comparison { 5, plus, minus }
                            << Expected { 1.8125, 0.875, 0.875, 1.8125 / 0.875, 1 }
                            << Language::Russian;
    }
    // Typed priorities and probabilities on both sides; the top plus slightly heavier.
    QTest::newRow("typed grades, the plus heavier")
        << QChar(',') << QStringLiteral("Сменить работу")
        << Items {
               { QStringLiteral("Зарплата"), typed(QStringLiteral("3")),
                   typed(QStringLiteral("80"), QStringLiteral("80%")) },
               { QStringLiteral("Опыт"), pick(minor), pick(high) },
               { QStringLiteral("Коллектив"), pick(same), pick(certain) },
           }
        << Items {
               { QStringLiteral("Дорога"), typed(QStringLiteral("2")), pick(certain) },
               { QStringLiteral("Переработки"), pick(same), typed(QStringLiteral("25%")) },
           }
        << Comparison { 3, {}, {} } << Expected { 5.725, 2.4, 2.7, 5.725 / 2.7, 1 }
        << Language::Russian;

    // In English: the drop-downs list the English words, which weigh as the list words they are.
    const Items englishHoliday = {
        { QStringLiteral("Holiday"), pick(QStringLiteral("substantial")),
            pick(QStringLiteral("high")) },
        { QStringLiteral("Tan"), pick(QStringLiteral("equal")),
            pick(QStringLiteral("fifty-fifty")) },
    };
    const Items englishCost = { { QStringLiteral("Costs"), pick(QStringLiteral("equal")),
        pick(QStringLiteral("certain")) } };
    QTest::newRow("the first worked example in English")
        << QChar('.') << QStringLiteral("Go on holiday by the sea") << englishHoliday << englishCost
        << Comparison {} << Expected { 1.8125, 1.3125, 1.3125, 1.8125 / 1.3125, 1 }
        << Language::English;
    QTest::newRow("the minus an order heavier in English")
        << QChar('.') << QStringLiteral("Go on holiday by the sea") << englishHoliday << englishCost
        << Comparison { 10, {}, {} } << Expected { 1.8125, 13.125, 13.125, 1.8125 / 13.125, -1 }
        << Language::English;
    QTest::newRow("typed grades in English")
        << QChar('.') << QStringLiteral("Change jobs")
        << Items {
               { QStringLiteral("Salary"), typed(QStringLiteral("3")),
                   typed(QStringLiteral("80"), QStringLiteral("80%")) },
               { QStringLiteral("Experience"), pick(QStringLiteral("slight")), pick(QStringLiteral("high")) },
               { QStringLiteral("Team"), pick(QStringLiteral("equal")), pick(QStringLiteral("certain")) },
           }
        << Items {
               { QStringLiteral("Commute"), typed(QStringLiteral("2")), pick(QStringLiteral("certain")) },
               { QStringLiteral("Overtime"), pick(QStringLiteral("equal")), typed(QStringLiteral("25%")) },
           }
        << Comparison { 3, {}, {} } << Expected { 5.725, 2.4, 2.7, 5.725 / 2.7, 1 }
        << Language::English;
}

void TestRoad::enterList(TForm2 *form, const Items &items, UpDown::Button sorting)
{
    MessageLog log; // a good entry brings no message
    const int n = int(items.size());
    // Pluses come to mind bottom first, minuses top last.
    QList<int> order;
    for (int i = 0; i < n; ++i)
        order << (sorting == UpDown::Up ? n - 1 - i : (i + 1) % n);

    for (int k = 0; k < n; ++k) {
        click(ui(form).Edit1);
        typeText(ui(form).Edit1, items[order[k]].title);
        if (k % 2 == 0)
            QTest::keyClick(ui(form).Edit1, Qt::Key_Return);
        else
            click(ui(form).btnAdd);
        QVERIFY(ui(form).Edit1->text().isEmpty());
    }
    QCOMPARE(activeCount(), n);
    ItemRow *rows = activeRows();
    for (int k = 0; k < n; ++k) {
        const Item &item = items[order[k]];
        QCOMPARE(rows[k].TitleEdit->text(), item.title);
        fillEntry(rows[k].PriorityBox, item.priority, PriorityGrades);
        fillEntry(rows[k].ProbabilityBox, item.probability, ProbabilityGrades);
    }

    // Sort: the item that belongs at `target` is found where it stands now and moved there one
    // click at a time; its entries travel with it.
    auto rowOf = [&](const QString &title) {
        for (int r = 0; r < n; ++r)
            if (rows[r].TitleEdit->text() == title)
                return r + 1;
        return 0;
    };
    for (int step = 0; step < n; ++step) {
        const int target = sorting == UpDown::Up ? step + 1 : n - step;
        const int at = rowOf(items[target - 1].title);
        QVERIFY(at > 0);
        click(rows[at - 1].TitleEdit);
        for (int moves = qAbs(target - at); moves > 0; --moves)
            clickHalf(ui(form).UpDown1, sorting);
        QCOMPARE(CurrentRow, target);
        QCOMPARE(QApplication::focusWidget(), rows[target - 1].TitleEdit.data());
    }
    QCOMPARE(rowTexts(), shownRows(items));
    QVERIFY2(rowFault(form).isEmpty(), qPrintable(rowFault(form)));
    QCOMPARE(log.count(), 0);
}

void TestRoad::road()
{
    QFETCH(QChar, separator);
    QFETCH(QString, description);
    QFETCH(Items, pluses);
    QFETCH(Items, minuses);
    QFETCH(Comparison, comparison);
    QFETCH(Expected, expected);
    QFETCH(Language, language);
    SeparatorScope scope(separator);
    applyLanguage(language, qApp);
    const RoadTexts texts = roadTexts(language);

    // The description.
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { Form1 });
    QVERIFY(activate(Form1));
    click(ui(Form1).BitBtn3);
    QVERIFY(ui(Form1).Memo1->toPlainText().isEmpty());
    click(ui(Form1).Memo1);
    typeText(ui(Form1).Memo1, description);
    click(ui(Form1).BitBtn1);

    // Step 1, the pluses.
    QVERIFY(PlusForm);
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { PlusForm.data() });
    QVERIFY(activate(PlusForm));
    QCOMPARE(PlusForm->windowTitle(), texts.stepOne);
    QCOMPARE(PlusCount, 0);
    enterList(PlusForm, pluses, UpDown::Up);
    if (QTest::currentTestFailed())
        return;
    click(ui(PlusForm).BitBtn4);

    // Step 2, the minuses.
    QVERIFY(MinusForm);
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { MinusForm.data() });
    QVERIFY(activate(MinusForm));
    QCOMPARE(MinusForm->windowTitle(), texts.stepTwo);
    QCOMPARE(ActiveList, std::uint8_t(1));
    enterList(MinusForm, minuses, UpDown::Down);
    if (QTest::currentTestFailed())
        return;
    click(ui(MinusForm).BitBtn4);

    // Step 3 shows the two tops; back to step 1 and on again changes nothing.
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { frmReduct });
    const auto top = [](const Items &items) {
        return items[0].title + QStringLiteral(" [") + items[0].probability.shown
            + QLatin1Char(']');
    };
    QCOMPARE(ui(frmReduct).Edit1->text(), top(pluses));
    QCOMPARE(ui(frmReduct).Edit2->text(), top(minuses));
    click(ui(frmReduct).BitBtn1);
    QVERIFY(MinusForm->isVisible());
    click(ui(MinusForm).BitBtn3);
    QVERIFY(PlusForm->isVisible());
    QCOMPARE(rowTexts(), shownRows(pluses));
    click(ui(PlusForm).BitBtn4);
    QCOMPARE(rowTexts(), shownRows(minuses));
    click(ui(MinusForm).BitBtn4);
    QVERIFY(activate(frmReduct));
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), 5);

    // The comparison: a grade picked from the list, or two magnitudes typed.
    if (comparison.item != 5)
        QVERIFY(pickFromList(ui(frmReduct).ComboBox1, comparison.item));
    QCOMPARE(ui(frmReduct).ComboBox1->currentIndex(), comparison.item);
    for (const auto &[edit, number] : { std::pair { ui(frmReduct).Edit3, comparison.plusNumber },
             std::pair { ui(frmReduct).Edit4, comparison.minusNumber } }) {
        click(edit);
        typeOver(edit, number);
    }
    {
        MessageLog log;
        click(ui(frmReduct).BitBtn2);
        QCOMPARE(log.count(), 0);
    }

    // The verdict, beside the description.
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { frmResult });
    const struct
    {
        QString caption;
        QColor colour;
    } looks[] = { { texts.captions[0], Qt::red }, { texts.captions[1], Qt::red },
        { texts.captions[2], Qt::blue } };
    QCOMPARE(Verdict, expected.verdict);
    QCOMPARE(ui(frmResult).Label1->text(), looks[expected.verdict + 1].caption);
    QCOMPARE(ui(frmResult).Label1->palette().color(QPalette::WindowText),
        looks[expected.verdict + 1].colour);
    QCOMPARE(ui(frmResult).Memo1->toPlainText(), description);

    // The totals behind it, weighed again from what the rows show.
    QCOMPARE(TopRatio, CompareScale[comparison.item]);
    const Weighing w = weighDecision(listTextsOf(PlusRows, PlusCount),
        listTextsOf(MinusRows, MinusCount), PlusValue, MinusValue, TopRatio);
    QVERIFY2(near(w.plusTotal, expected.plusTotal), qPrintable(QString::number(w.plusTotal)));
    QVERIFY2(
        near(w.topMinusTerm, expected.topMinusTerm), qPrintable(QString::number(w.topMinusTerm)));
    QVERIFY2(near(w.minusTotal, expected.minusTotal), qPrintable(QString::number(w.minusTotal)));
    QVERIFY2(near(w.ratio, expected.ratio), qPrintable(QString::number(w.ratio, 'g', 17)));
    QCOMPARE(w.verdict, expected.verdict);

    // "Закончить", Yes: a new decision.
    ModalAnswerer answerer({ QMessageBox::Yes });
    click(ui(frmResult).BitBtn2);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text, texts.restartQuestion);
    secondDecisionStartsEmpty(description, comparison, texts);
}

// After the restart: the previous description, and both lists empty in new windows; step 3 shows
// no stale tops but keeps the typed magnitudes.
void TestRoad::secondDecisionStartsEmpty(
    const QString &description, const Comparison &comparison, const RoadTexts &texts)
{
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { Form1 });
    QVERIFY(!PlusForm);
    QVERIFY(!MinusForm);
    QCOMPARE(ui(Form1).Memo1->toPlainText(), description);
    QCOMPARE(Verdict, 0);
    QVERIFY(activate(Form1));
    click(ui(Form1).BitBtn1);
    QVERIFY(PlusForm);
    QCOMPARE(PlusCount, 0);
    QVERIFY(!PlusForm->findChild<QLineEdit *>(QStringLiteral("le1")));
    click(ui(PlusForm).BitBtn4);
    QVERIFY(MinusForm);
    QCOMPARE(MinusCount, 0);
    QVERIFY(!MinusForm->findChild<QLineEdit *>(QStringLiteral("le1")));
    click(ui(MinusForm).BitBtn4);
    QVERIFY(frmReduct->isVisible());
    QVERIFY(ui(frmReduct).Edit1->text().isEmpty());
    QVERIFY(ui(frmReduct).Edit2->text().isEmpty());
    QCOMPARE(ui(frmReduct).Edit3->text(), comparison.plusNumber);
    QCOMPARE(ui(frmReduct).Edit4->text(), comparison.minusNumber);
    click(ui(frmReduct).BitBtn2);
    QVERIFY(ui(frmReduct).Label3->text().startsWith(texts.warningStart));
    click(ui(frmReduct).BitBtn1);
    click(ui(MinusForm).BitBtn3);
    click(ui(PlusForm).BitBtn3);
    QCOMPARE(visibleTopLevels(), QList<QWidget *> { Form1 });
}

WW_TEST_MAIN(TestRoad)
#include "tst_road.moc"
