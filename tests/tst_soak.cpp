// A short soak of the whole program: random user actions across all windows from a few fixed
// seeds, with every invariant and the expected outcome checked after each action. The long run
// is scripts/soak.sh.
#include "platform/language.h"
#include "soakdriver.h"
#include "testsupport.h"

namespace {

constexpr qint64 ActionsPerSeed = 1200;
const std::uint32_t Seeds[] = { 1, 2, 3, 4, 5 };

// The soak's system speaks Russian whatever the machine's locale; it must be so before the test's
// application object exists.
[[maybe_unused]] const bool RussianSystem = (useRussianSystem(), true);

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private slots:
    void run_data();
    void run();
    void everyPathTaken();

private:
    SoakReport m_total;
};

void TestSoak::run_data()
{
    QTest::addColumn<uint>("seed");
    for (const std::uint32_t seed : Seeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << uint(seed);
}

void TestSoak::run()
{
    QFETCH(uint, seed);
#ifdef Q_OS_WIN
    if (resolvedLanguage(LanguageChoice::System) != Language::Russian)
        QSKIP("Windows gives a program its user's languages only: the soak needs a Russian Windows "
              "(scripts/windows-build.sh runs Wine in a Russian locale)");
#endif
    const SoakReport report = RunSoak(seed, ActionsPerSeed);
    m_total.add(report);
    QVERIFY2(report.failures.isEmpty(), qPrintable(report.failures.join(QLatin1Char('\n'))));
    QVERIFY(report.actions >= ActionsPerSeed);
    QVERIFY(visibleTopLevels().isEmpty());
}

// A soak that never reached step 3, the dialogs or a full list would pass while shaking little:
// the fixed seeds must take every road.
void TestSoak::everyPathTaken()
{
    if (m_total.runs < qint64(std::size(Seeds)))
        QSKIP("only some seeds ran");
    qInfo().noquote() << m_total.summary();
    QVERIFY(m_total.checks > m_total.actions);
    // Every count the seeds must reach: every verdict, every answer to each question, files
    // saved, opened and refused, undo both ways, the comparison and more (SoakCounts).
    for (const SoakCount &count : SoakCounts) {
        if (count.mustBeReached)
            QVERIFY2(m_total.*count.member > 0, count.counts);
    }
    QCOMPARE(m_total.mostRows, 20);
    // Both languages: a good share of the actions ran in English.
    QVERIFY(m_total.englishActions > m_total.actions / 10);
    QVERIFY(m_total.englishActions < m_total.actions);
    const QStringList kinds = { "main: Далее", "main: description", "main: Очистить",
        "main: Экспертные оценки", "main: О программе", "main: Справка", "main: end the program",
        "list: add \"Добавить\"", "list: add Enter", "list: type a title", "list: type a priority",
        "list: type a probability", "list: pick from the list", "list: arrow key in a drop-down",
        "list: Enter in a drop-down", "list: Tab", "list: Удалить", "list: move up",
        "list: move down", "list: scroll", "list: Назад", "list: Далее", "list: close",
        "step 3: pick a comparison", "step 3: key in the comparison", "step 3: type a number",
        "step 3: Далее", "step 3: Назад", "step 3: close", "result: Назад",
        "result: Закончить, Yes", "result: title bar, Yes", "result: Закончить, No",
        "result: title bar, No", "settings: type", "settings: paste", "settings: step",
        "settings: Стандартные", "settings: ОК", "settings: Отмена", "settings: close",
        "settings: Escape", "keep: save", "keep: save as", "result: Сохранить...", "keep: open",
        "keep: open a recent decision", "keep: open a refused file", "keep: open the unsaved decision",
        "keep: open, dialog cancelled", "keep: Новое решение", "keep: recovery file written now",
        "result: Почему?", "result: what if, Сбросить", "result: what if, closed",
        "result: what if, Перенести в решение", "result: Отчёт...", "main: Сравнить решения", "language: as the system", "language: Русский",
        "language: English", "language: cancelled", "undo: Ctrl+Z and redo", "undo: Ctrl+Z",
        "undo: redo", "undo: to the start and back" };
    QStringList missing;
    for (const QString &kind : kinds)
        if (m_total.actionCounts.value(kind) == 0)
            missing << kind;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

WW_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
