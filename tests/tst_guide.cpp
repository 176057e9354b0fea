// «Справка»: the guide in a window of its own, made on its first use, opened by «?» → «Справка»
// and by F1 in every window of the wizard, in the interface's language; and its texts, which
// must say what the program does.
#include "explain/explanationwindow.h"
#include "help/guidewindow.h"
#include "wizardsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

namespace {

QString guideText(Language language)
{
    QFile file(guideResource(language));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The guide's section headings, in their order.
QStringList headings(const QString &text)
{
    QStringList found;
    static const QRegularExpression heading(QStringLiteral("^#+ .*$"),
        QRegularExpression::MultilineOption);
    for (auto it = heading.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// The first worked example, as the guide enters it.
ListTexts examplePluses() { return listTexts(ExampleOnePlusTable); }
ListTexts exampleMinuses() { return listTexts(QStringLiteral("одинаковый|достоверно")); }

} // namespace

class TestGuide : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bothLanguagesHaveTheGuide();
    void workedExampleIsWhatTheProgramWeighs();
    void madeOnFirstUse();
    void opensFromEveryWindow_data();
    void opensFromEveryWindow();
    void followsTheLanguage();
    void closes_data();
    void closes();
};

void TestGuide::init() { createWindows(FormBuild::OnFirstShow); }

void TestGuide::cleanup()
{
    applyLanguage(Language::Russian, qApp);
    const QString fault = closeProgram(programWindows());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The two guides are the same guide: the same sections in the same order, each in its language.
void TestGuide::bothLanguagesHaveTheGuide()
{
    const QString russian = guideText(Language::Russian);
    const QString english = guideText(Language::English);
    QVERIFY(!russian.isEmpty());
    QVERIFY(!english.isEmpty());
    QVERIFY(!russian.contains(QChar(0xFFFD)) && !english.contains(QChar(0xFFFD)));
    const QStringList ru = headings(russian);
    const QStringList en = headings(english);
    QCOMPARE(ru.size(), 6);
    QCOMPARE(en.size(), ru.size());
    for (int i = 0; i < ru.size(); ++i)
        QCOMPARE(en.at(i).section(QLatin1Char(' '), 0, 0), ru.at(i).section(QLatin1Char(' '), 0, 0));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QVERIFY2(!english.contains(cyrillic),
        qPrintable(english.mid(int(english.indexOf(cyrillic)) - 20, 40)));
    // Every window and key the guide names is the program's own.
    for (const QString &text : { QStringLiteral("Почему?"), QStringLiteral("Недавние решения"),
             QStringLiteral("Отчёт..."), QStringLiteral("Печать..."), QStringLiteral("F1"),
             QStringLiteral("Ctrl+S"), QStringLiteral("Экспертные оценки") })
        QVERIFY2(russian.contains(text), qPrintable(text));
    for (const QString &text : { QStringLiteral("Why?"), QStringLiteral("Recent decisions"),
             QStringLiteral("Report..."), QStringLiteral("Print..."), QStringLiteral("F1"),
             QStringLiteral("Ctrl+S"), QStringLiteral("Expert coefficients") })
        QVERIFY2(english.contains(text), qPrintable(text));
}

// The figures the guide gives for its example and for the example without its bottom plus are
// the program's own weighing.
void TestGuide::workedExampleIsWhatTheProgramWeighs()
{
    const Weighing whole = weighDecision(examplePluses(), exampleMinuses(), 0, 0, 1.0);
    QCOMPARE(whole.verdict, 1);
    QCOMPARE(qRound(whole.pluses.at(0).weight * 100), 175);
    QCOMPARE(qRound(whole.plusTotal * 100), 181);
    QCOMPARE(qRound(whole.minusTotal * 100), 131);
    QCOMPARE(qRound(whole.plusTotal / whole.minusTotal * 100), 138);

    ListTexts top = examplePluses();
    top.titles.removeLast();
    top.priorities.removeLast();
    top.probabilities.removeLast();
    const Weighing without = weighDecision(top, exampleMinuses(), 0, 0, 1.0);
    QCOMPARE(without.pluses.at(0).weight, 1.0);
    QCOMPARE(without.plusTotal, 0.75);
    QCOMPARE(without.minusTotal, 0.75);
    QCOMPARE(without.verdict, 0);

    for (const Language language : { Language::Russian, Language::English }) {
        const QChar point = language == Language::Russian ? QLatin1Char(',') : QLatin1Char('.');
        const QString text = guideText(language);
        for (const char *figure : { "1.38", "1.81", "1.31", "1.75", "0.75" })
            QVERIFY2(text.contains(QString::fromLatin1(figure).replace(QLatin1Char('.'), point)),
                figure);
        QVERIFY(text.contains(QStringLiteral("50/50")));
    }
}

// Start-up makes no guide: the first «Справка» does.
void TestGuide::madeOnFirstUse()
{
    QCOMPARE(guideWindow(), nullptr);
    QVERIFY(bringUp(QStringLiteral("main")));
    QCOMPARE(guideWindow(), nullptr);
    ui(Form1).guideAction->trigger();
    QVERIFY(guideWindow());
    GuideWindow *made = guideWindow();
    QTRY_VERIFY(made->isVisible() && made->isActiveWindow());
    QCOMPARE(made->windowTitle(), QStringLiteral("Справка"));
    QCOMPARE(made->shownGuide(), guideResource(Language::Russian));
    QVERIFY(ui(made).browser->toPlainText().startsWith(QStringLiteral("Как пользоваться Weighwise")));
    QVERIFY(!ui(made).browser->accessibleName().isEmpty());
    // The next one shows the same window again.
    made->hide();
    ui(Form1).guideAction->trigger();
    QCOMPARE(guideWindow(), made);
    QTRY_VERIFY(made->isVisible());
    made->hide();
}

void TestGuide::opensFromEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : { "main", "step 1", "step 2", "step 3", "result", "why" })
        QTest::newRow(window) << QString::fromLatin1(window);
}

// F1 in any window of the wizard brings the guide up, active, with that window left as it was.
void TestGuide::opensFromEveryWindow()
{
    QFETCH(QString, window);
    Decision decision;
    decision.pluses = exampleOnePluses();
    decision.minuses = exampleOneMinuses();
    QWidget *w = bringUp(window, decision);
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key_F1);
    QVERIFY(guideWindow());
    QTRY_VERIFY(guideWindow()->isVisible() && guideWindow()->isActiveWindow());
    QVERIFY(w->isVisible());
    guideWindow()->hide();
}

// The guide is in the interface's language, and a change of language changes it at once.
void TestGuide::followsTheLanguage()
{
    showGuide();
    GuideWindow *guide = guideWindow();
    QVERIFY(guide);
    {
        LanguageScope english(Language::English);
        QCOMPARE(guide->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(guide->shownGuide(), guideResource(Language::English));
        QVERIFY(ui(guide).browser->toPlainText().startsWith(QStringLiteral("How to use Weighwise")));
        QCOMPARE(ui(guide).closeButton->text(), QStringLiteral("&Close"));
        QCOMPARE(ui(Form1).guideAction->text(), QStringLiteral("&Help"));
    }
    QCOMPARE(guide->windowTitle(), QStringLiteral("Справка"));
    QCOMPARE(guide->shownGuide(), guideResource(Language::Russian));
    QVERIFY(ui(guide).browser->toPlainText().startsWith(QStringLiteral("Как пользоваться")));
    guide->hide();
}

void TestGuide::closes_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Закрыть") << false;
    QTest::newRow("Escape") << true;
}

void TestGuide::closes()
{
    QFETCH(bool, escape);
    QVERIFY(bringUp(QStringLiteral("main")));
    showGuide();
    GuideWindow *guide = guideWindow();
    QTRY_VERIFY(guide->isVisible() && guide->isActiveWindow());
    if (escape)
        QTest::keyClick(guide->focusWidget() ? guide->focusWidget() : guide,
            Qt::Key_Escape); // the text has the focus
    else
        click(ui(guide).closeButton);
    QVERIFY(!guide->isVisible());
    QVERIFY(Form1->isVisible());
}

WW_TEST_MAIN(TestGuide)
#include "tst_guide.moc"
