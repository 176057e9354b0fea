// Renders the program's windows into PNG files for the user's guide (docs/).
// Usage: ww_screenshots <output folder>   (run by scripts/screenshots.sh under Xvfb)
//        ww_screenshots --tour            (run by tests/atspi/atspi_check.py: shows each window
//                                          in turn, writes its name as a line on standard output
//                                          and goes on when a line comes on standard input)
// Every window is brought up the way the user gets there (wizardsupport.h), and the program is
// wound back to its start after each.
#include "bivars.h"
#include "compare/comparisonwindow.h"
#include "explain/explanationwindow.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/recoveryoffer.h"
#include "keep/userstate.h"
#include "language/languagedialog.h"
#include "platform/files.h"
#include "platform/application.h"
#include "wizardsupport.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>

namespace {

// One picture: the file name (without ".png"), the window and the decision it shows.
struct Shot
{
    QString name;
    QString window;
    Decision decision;
};

// Pictures in English (--english) show a decision an English user would type.
bool g_english = false;

QString say(const char *russian, const char *english)
{
    return QString::fromUtf8(g_english ? english : russian);
}

RowTexts row(const char *title, const char *englishTitle, int priority, int probability)
{
    return { say(title, englishTitle), PriorityGrades[priority], ProbabilityGrades[probability] };
}

QList<Shot> shots()
{
    // Step 1 with four pluses: list words, a typed coefficient and a typed probability as the row
    // checks leave them, and the next title already typed.
    Decision plusList;
    plusList.pluses
        = { row("Своя квартира через пять лет", "A flat of our own in five years", 0, 0), row("Ремонт можно сделать сразу", "Can renovate at once", 0, 1),
              row("Не надо копить на первый взнос", "No need to save for a down payment", 1, 0), row("Опыт общения с банком", "Experience of dealing with a bank", 0, 2) };
    plusList.pluses[1].priority = QStringLiteral("3");
    plusList.pluses[2].probability = QStringLiteral("30%");
    plusList.nextPlus = say("Проценты по вкладу", "Interest on savings");

    // A holiday by the sea: taken when the plus and the minus weigh the same, not taken when the
    // minus is an order heavier; one plus against one minus of equal weight is a tie.
    Decision holiday;
    holiday.description
        = say("Поехать летом в отпуск на море или остаться дома и сэкономить.", "Go on a seaside holiday this summer, or stay at home and save.");
    holiday.pluses = { row("Отпуск на море", "Seaside holiday", 3, 1), row("Загар", "A suntan", 0, 2) };
    holiday.minuses = { row("Расходы на дорогу", "Travel costs", 0, 0) };
    Decision step3 = holiday;
    step3.comparison = 7;
    Decision rejected = holiday;
    rejected.comparison = 10;
    Decision tie = holiday;
    tie.pluses = { row("Отпуск на море", "Seaside holiday", 0, 1) };
    tie.minuses = { row("Расходы на дорогу", "Travel costs", 4, 2) };

    // A loan for a flat, explained: three pluses against two minuses, the minus a little heavier.
    Decision loan;
    loan.description = say("Взять ссуду в банке на квартиру.", "Take a bank loan for a flat.");
    loan.pluses = { row("Своя квартира через пять лет", "A flat of our own in five years", 4, 1),
        row("Ремонт можно сделать сразу", "Can renovate at once", 2, 0), row("Опыт общения с банком", "Experience of dealing with a bank", 0, 2) };
    loan.minuses = { row("Проценты по кредиту", "Interest on the loan", 3, 0), row("Риск потерять работу", "Risk of losing the job", 0, 2) };
    loan.comparison = 6;

    return {
        { QStringLiteral("main"), QStringLiteral("main"), {} },
        { QStringLiteral("about"), QStringLiteral("about"), {} },
        { QStringLiteral("list"), QStringLiteral("step 1"), plusList },
        { QStringLiteral("step3"), QStringLiteral("step 3"), step3 },
        { QStringLiteral("result"), QStringLiteral("result"), holiday },
        { QStringLiteral("result-reject"), QStringLiteral("result"), rejected },
        { QStringLiteral("result-tie"), QStringLiteral("result"), tie },
        { QStringLiteral("settings"), QStringLiteral("settings"), {} },
        { QStringLiteral("language"), QStringLiteral("language"), {} },
        { QStringLiteral("why"), QStringLiteral("why"), loan },
        { QStringLiteral("why-tie"), QStringLiteral("why"), tie },
        { QStringLiteral("guide"), QStringLiteral("guide"), {} },
        { QStringLiteral("compare"), QStringLiteral("compare"), {} },
    };
}

// Announces the window on standard output and waits for the go-ahead on standard input, with the
// event loop running so that the accessibility bus gets its answers meanwhile. False once the
// input has ended.
bool holdForTour(const QString &name)
{
    std::fputs(qPrintable(name + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
    static QFile input;
    if (!input.isOpen() && !input.open(0, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QSocketNotifier notifier(0, QSocketNotifier::Read);
    QEventLoop loop;
    bool more = true;
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        // A line at a time: a bigger read on a pipe waits until it is filled.
        more = !input.readLine().isEmpty();
        loop.quit();
    });
    loop.exec();
    return more;
}

// A dark palette, as a dark desktop theme gives one, to look at every window in it too.
void useDarkPalette()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(darkPalette());
}

// A few recent decisions and an unsaved one, in the scratch state folder.
void fillRecentDecisions(const QString &folder)
{
    clearRecentFiles();
    const QStringList names = g_english
        ? QStringList { "Seaside holiday.wwd", "Bank loan.wwd", "Moving to Kazan.wwd" }
        : QStringList { "Отпуск на море.wwd", "Взять ссуду в банке.wwd", "Переезд в Казань.wwd" };
    for (const QString &name : names) {
        DecisionRecord record;
        record.description = name.chopped(4);
        const QString path = QDir(folder).filePath(name);
        if (saveFileAtomically(path, writeDecisionFile(record)).isEmpty())
            noteRecentFile(path);
    }
    DecisionRecord unsaved;
    unsaved.description = say("Купить машину в кредит\nили подождать год", "Buy a car on credit\nor wait a year");
    unsaved.pluses = { { say("Ездить на работу быстрее", "A quicker commute"), PriorityGrades[0],
        ProbabilityGrades[0] } };
    (void)writeRecoveryFile(unsaved);
}

// "Файл" opened on "Недавние решения": both menus, as the screen shows them.
bool shootFileMenu(const QString &file)
{
    QTemporaryDir folder;
    fillRecentDecisions(folder.path());
    QMenu *menu = ui(Form1).N1;
    menu->popup(Form1->mapToGlobal(QPoint(0, 0)));
    QTest::qWait(100);
    menu->setActiveAction(ui(Form1).recentDecisionsMenu->menuAction());
    ui(Form1).recentDecisionsMenu->popup(menu->mapToGlobal(
        menu->actionGeometry(ui(Form1).recentDecisionsMenu->menuAction()).topRight()));
    QTest::qWait(200);
    // Each menu drawn where it stands, on a clear background.
    const QRect area = menu->geometry().united(ui(Form1).recentDecisionsMenu->geometry());
    QPixmap screen(area.size());
    screen.fill(Qt::transparent);
    {
        QPainter painter(&screen);
        for (QMenu *shown : { menu, ui(Form1).recentDecisionsMenu })
            painter.drawPixmap(shown->geometry().topLeft() - area.topLeft(), shown->grab());
    }
    ui(Form1).recentDecisionsMenu->hide();
    menu->hide();
    clearRecentFiles();
    removeRecoveryFile();
    return !screen.isNull() && screen.save(file);
}

// The question when a changed decision that has a file is left, answered "Отмена".
bool shootSaveQuestion(const QString &file)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(say("Переезд в Казань.wwd", "Moving to Kazan.wwd"));
    DecisionRecord record;
    record.description = say("Переезд в Казань", "Moving to Kazan");
    if (!saveFileAtomically(path, writeDecisionFile(record)).isEmpty() || !openDecisionFile(path))
        return false;
    ui(Form1).Memo1->appendPlainText(say("весной", "in spring"));
    bool saved = false;
    ModalAnswerer answerer(
        [](QWidget *modal) { return qobject_cast<QMessageBox *>(modal) != nullptr; },
        [&](QWidget *modal) {
            QTest::qWait(100);
            saved = modal->grab().save(file);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    Form1->close();
    // Back to the decision the program started with.
    startNewDecision(Form1);
    ui(Form1).Memo1->setPlainText(
        QCoreApplication::translate("TForm1", "Пример: взять ссуду в банке"));
    decisionStartedUnsaved();
    clearRecentFiles();
    return saved;
}

// The question a start asks about a decision that a run which did not end normally left, and
// the save question when the decision's recovery copy could not be written.
bool shootRecoveryQuestions(const QString &restoreFile, const QString &failedFile)
{
    RecoveryCopy copy;
    copy.record.description = say("Переезд в Казань", "Moving to Kazan");
    copy.file = QDir::cleanPath(QDir::homePath() + say("/Переезд в Казань.wwd", "/Moving to Kazan.wwd"));
    copy.saved = QDateTime(QDate(2026, 12, 16), QTime(17, 33));
    int saved = 0;
    ModalAnswerer answerer(
        [](QWidget *modal) { return qobject_cast<QMessageBox *>(modal) != nullptr; },
        [&](QWidget *modal) {
            QTest::qWait(100);
            saved += modal->grab().save(saved == 0 ? restoreFile : failedFile) ? 1 : 0;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    askRestoreDecision(restoreQuestionText(copy));
    askSaveChanges(recoveryCopyFailureText(say("нет места на устройстве", "no space left on device"))
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("DecisionStore", "Сохранить изменения в решении «%1»?")
              .arg(QFileInfo(copy.file).completeBaseName()));
    return saved == 2;
}

// Step 3 shown again after its top minus was renamed on step 2: the comparison chosen went back
// to the middle item, and the window says so.
bool shootStepThreeReset(const QString &file)
{
    click(ui(frmReduct).BitBtn1);
    if (!MinusForm || !MinusForm->isVisible() || MinusCount == 0)
        return false;
    MinusRows[0].TitleEdit->setText(say("Расходы на дорогу и жильё", "Travel and lodging costs"));
    click(ui(MinusForm).BitBtn4);
    if (!frmReduct->isVisible() || frmReduct->comparisonResetNotice().isEmpty())
        return false;
    QTest::qWait(200);
    return frmReduct->grab().save(file);
}

} // namespace

// Three jobs compared, and a file that is not a decision, in the scratch folder.
QWidget *bringUpComparison()
{
    const QDir folder(QDir::temp().filePath(QStringLiteral("ww-screenshots/compare")));
    folder.mkpath(QStringLiteral("."));
    struct Option
    {
        QString file;
        QString description;
        QString plus, plus2, minus, minus2;
        int priority, probability, comparison;
    };
    const QList<Option> options {
        { say("Берлин", "Berlin"), say("Работа в Берлине", "A job in Berlin"),
            say("Зарплата выше", "Higher pay"), say("Большой город", "A big city"),
            say("Переезд", "Moving"), say("Чужой язык", "A foreign language"), 3, 0, 2 },
        { say("Мюнхен", "Munich"), say("Работа в Мюнхене", "A job in Munich"),
            say("Горы рядом", "Mountains nearby"), say("Зарплата выше", "Higher pay"),
            say("Дорогое жильё", "Expensive housing"), say("Переезд", "Moving"), 2, 1, 4 },
        { say("Остаться", "Stay"), say("Остаться на нынешней работе", "Stay in the present job"),
            say("Всё знакомо", "Everything familiar"), say("Друзья рядом", "Friends nearby"),
            say("Нет роста", "No growth"), say("Зарплата ниже", "Lower pay"), 1, 2, 7 },
    };
    QStringList paths;
    for (const Option &o : options) {
        DecisionRecord record;
        record.description = o.description;
        record.pluses = { { o.plus, PriorityGrades[o.priority], ProbabilityGrades[o.probability] },
            { o.plus2, PriorityGrades[0], ProbabilityGrades[1] } };
        record.minuses = { { o.minus, PriorityGrades[1], ProbabilityGrades[0] },
            { o.minus2, PriorityGrades[0], ProbabilityGrades[2] } };
        record.comparison = ComparisonItems[o.comparison];
        const QString path = folder.filePath(o.file + QStringLiteral(".wwd"));
        if (!saveFileAtomically(path, writeDecisionFile(record)).isEmpty())
            return nullptr;
        paths << path;
    }
    const QString damaged = folder.filePath(say("Старый черновик.wwd", "Old draft.wwd"));
    if (!saveFileAtomically(damaged, QByteArray("{\"format\": \"weighwise-decision\"")).isEmpty())
        return nullptr;
    paths.insert(1, damaged);
    compareDecisionFiles(Form1, paths);
    ComparisonWindow *window = existingComparisonWindow();
    return window && activate(window) ? window : nullptr;
}

// Usage: ww_screenshots [FOLDER | --tour] [--dark] [--english]
// The windows the wizard's road does not reach: the language dialog and the comparison, made on
// their first use.
QWidget *bringUpOwn(const Shot &shot)
{
    if (shot.window == QLatin1String("compare"))
        return bringUpComparison();
    if (shot.window != QLatin1String("language"))
        return bringUp(shot.window, shot.decision);
    LanguageDialog *dialog = languageDialog(Form1);
    dialog->show();
    return activate(dialog) ? dialog : nullptr;
}

int main(int argc, char *argv[])
{
    // Pictures show the standard coefficients, whatever the user's own file holds.
    setSettingsFilePath(QDir::temp().filePath(QStringLiteral("ww-screenshots/ww.ini")));
    QFile::remove(settingsFilePath());
    // Nor the user's recent decisions.
    setStateFolder(QDir::temp().filePath(QStringLiteral("ww-screenshots/state")));
    initializeDecisionData();
    const QStringList options = [&] {
        QStringList list;
        for (int i = 2; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    g_english = options.contains(QStringLiteral("--english"));
    WwApplication app(argc, argv, g_english ? Language::English : Language::Russian);
    const QString out
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    const bool tour = out == QLatin1String("--tour");
    if (options.contains(QStringLiteral("--dark")))
        useDarkPalette();
    if (!tour)
        QDir().mkpath(out);

    createWindows(FormBuild::Now);

    int failures = 0;
    for (const Shot &shot : shots()) {
        QWidget *w = bringUpOwn(shot);
        if (!w) {
            std::fprintf(stderr, "%s: the window did not come up\n", qPrintable(shot.name));
            ++failures;
            windBack();
            continue;
        }
        QTest::qWait(200);
        if (tour) {
            const bool more = holdForTour(shot.name);
            windBack();
            if (!more)
                break;
            continue;
        }
        const QString file = QDir(out).filePath(shot.name + QStringLiteral(".png"));
        if (!w->grab().save(file))
            ++failures;
        // The main window's "Файл" menu, opened with its recent decisions, and the question
        // before a changed decision is left.
        if (w == Form1) {
            if (!shootFileMenu(QDir(out).filePath(QStringLiteral("menu-file.png"))))
                ++failures;
            if (!shootSaveQuestion(QDir(out).filePath(QStringLiteral("save-question.png"))))
                ++failures;
            if (!shootRecoveryQuestions(QDir(out).filePath(QStringLiteral("restore-question.png")),
                    QDir(out).filePath(QStringLiteral("backup-failed.png"))))
                ++failures;
        }
        if (w == frmReduct
            && !shootStepThreeReset(QDir(out).filePath(QStringLiteral("step3-reset.png"))))
            ++failures;
        // The explanation scrolls: its whole content as well, top to bottom.
        if (auto *why = qobject_cast<ExplanationWindow *>(w)) {
            const QString whole = QDir(out).filePath(shot.name + QStringLiteral("-whole.png"));
            if (!ui(why).content->grab().save(whole))
                ++failures;
            // The what-if: the first single change that flips the verdict, made in place.
            if (shot.name == QLatin1String("why") && why->whatIfEnabled()) {
                const Explanation e = explainDecision(why->whatIfInput());
                if (!e.flips.isEmpty()) {
                    const GradeChange &flip = e.flips.first();
                    why->changeWhatIfGrade(flip.list, flip.row, flip.grade, shownGrade(flip.to));
                    QTest::qWait(100);
                }
                const QString whatIf = QDir(out).filePath(QStringLiteral("why-whatif.png"));
                if (e.flips.isEmpty() || !why->whatIfDiffers() || !w->grab().save(whatIf))
                    ++failures;
            }
        }
        windBack();
        QTest::qWait(50);
    }
    const QString leftBehind = closeProgram(programWindows());
    if (!leftBehind.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(leftBehind));
        ++failures;
    }
    return failures;
}
