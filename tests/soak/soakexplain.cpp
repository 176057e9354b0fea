// The random user on the result window's own additions: «Почему?» (the explanation opened, copied
// and closed; its what-if changed, reset, closed or applied) and «Отчёт...» (a PDF or an HTML page
// written into the soak's folder); and the comparison of the files it saved, from the main
// window's menu.
#include "soakrun.h"

#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"
#include "compare/comparisonwindow.h"
#include "explain/explanationwindow.h"
#include "keep/decisiononscreen.h"
#include "keep/userstate.h"
#include "report/decisionreport.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <limits>

namespace soak {

void Soak::resultWhy()
{
    beginAction(QStringLiteral("result: Почему?"),
        QStringLiteral("result: \"Почему?\", then \"Копировать\" and \"Закрыть\""));
    click(ui(frmResult).whyButton);
    ExplanationWindow *why = frmResult->explanationWindow();
    if (!check(why && why->isVisible(), "the explanation did not open"))
        return;
    // The explanation's figures are those of a fresh weighing of what is on screen, and its
    // verdict is the one the result window shows.
    const ExplanationContent fresh = explanationContent(
        explainDecision(decisionInputOf(currentDecisionRecord(), programCoefficients())));
    check(ui(why).headlineLabel->text() == fresh.headline, [&] {
        return QStringLiteral("the explanation says \"%1\", a fresh weighing \"%2\"")
            .arg(ui(why).headlineLabel->text(), fresh.headline);
    });
    check(fresh.verdict == Verdict, "the explanation's verdict is not the result window's");
    check(why->shownContent().pluses.rows == fresh.pluses.rows
            && why->shownContent().minuses.rows == fresh.minuses.rows,
        "the explanation's tables are not a fresh weighing's");
    check(why->shownContent().comparisons.rows == fresh.comparisons.rows,
        "the explanation's step-3 table is not a fresh weighing's");
    qsizetype changes = 0;
    for (const ContentChangeGroup &group : why->shownContent().changes)
        changes += group.changes.size();
    qsizetype freshChanges = 0;
    for (const ContentChangeGroup &group : fresh.changes)
        freshChanges += group.changes.size();
    check(changes == freshChanges, "the explanation lists another number of single changes");

    click(ui(why).copyButton);
    const QString description = Form1 ? Form1->description() : QString();
    check(QGuiApplication::clipboard()->text() == explanationPlainText(fresh, description),
        "«Копировать» put something else on the clipboard");
    click(ui(why).closeButton);
    check(!why->isVisible(), "the explanation did not close");
}

namespace {

    // The explanation of `input` as a fresh weighing gives it, or why it cannot be weighed.
    ExplanationContent freshWhatIf(const DecisionInput &input)
    {
        try {
            return explanationContent(explainDecision(input));
        } catch (const AppError &error) {
            return failedExplanationContent(error.message(), input);
        }
    }

    // What a what-if grade's check leaves of a text typed or picked (the list windows' checks): the
    // list word, the priority as typed, the probability as digits and "%"; empty when refused.
    QString checkedGrade(const QString &shown, bool priority)
    {
        const QString stored = storedGrade(shown);
        if (priority)
            return isRowPriority(stored) ? stored : QString();
        if (ProbabilityGrades.contains(stored))
            return stored;
        int value = 0;
        if (readTypedProbability(stored, value) && value >= 0 && value <= MaxCustomProbability)
            return customProbabilityText(value);
        return QString();
    }

} // namespace

// «Почему?» and its what-if: a few grades and comparisons changed in place (good and bad values,
// words picked), each checked against a fresh weighing of the changed copy, the decision on
// screen untouched; then «Сбросить» (the decision's explanation again), «Закрыть» (forgotten) or
// «Перенести в решение» (the decision takes the what-if; the walk to the result gives its verdict).
void Soak::resultWhatIf()
{
    const int end = rnd(0, 2);
    static const char *const kinds[] = { "result: what if, Сбросить", "result: what if, closed",
        "result: what if, Перенести в решение" };
    beginKeepAction(QString::fromUtf8(kinds[end]), QString::fromUtf8(kinds[end]));
    click(ui(frmResult).whyButton);
    ExplanationWindow *why = frmResult->explanationWindow();
    if (!check(why && why->isVisible() && why->whatIfEnabled(), "the explanation did not open"))
        return;
    const DecisionRecord record = currentDecisionRecord();
    const DecisionInput entered = decisionInputOf(record, programCoefficients());
    DecisionInput expected = entered;
    const int changes = rnd(1, 3);
    for (int change = 0; change < changes; ++change) {
        if (chance(25)) {
            const int item = rnd(0, ComparisonCount - 1);
            QTableWidget *table = ui(why).comparisonTable;
            table->setFocus(Qt::OtherFocusReason);
            table->setCurrentCell(item, 0);
            QTest::keyClick(table, Qt::Key_Return);
            expected.chosenItem = item;
            expected.topRatio = expected.scale[item];
        } else {
            const int list = rnd(0, 1);
            ListTexts &texts = list == 0 ? expected.pluses : expected.minuses;
            const int row = rnd(0, int(texts.probabilities.size()) - 1);
            const bool priority = chance(50);
            const QString text = chance(40)
                ? shownGrade(oneOf(priority ? PriorityGrades : ProbabilityGrades))
                : randomRowText(priority);
            QTableWidget *table = list == 0 ? ui(why).plusTable : ui(why).minusTable;
            table->setFocus(Qt::OtherFocusReason);
            table->setCurrentCell(row, priority ? 2 : 3);
            QTest::keyClick(table, Qt::Key_F2);
            // The drop-down open now; one closed before may wait for its deletion.
            QComboBox *editor = nullptr;
            for (QComboBox *open :
                table->viewport()->findChildren<QComboBox *>(QStringLiteral("whatIfEditor")))
                if (open->isVisible())
                    editor = open;
            if (!check(editor != nullptr, "no drop-down opened on a what-if grade"))
                return;
            const QString value = checkedGrade(text, priority);
            if (value.isEmpty())
                expect(MessageKind::Plain, rowValueMessage());
            else
                (priority ? texts.priorities : texts.probabilities)[row] = value;
            editor->lineEdit()->setText(text);
            QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
            // The change is taken once the drop-down has gone.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        }
        const DecisionInput &shown = why->whatIfInput();
        check(shown.pluses.priorities == expected.pluses.priorities
                && shown.pluses.probabilities == expected.pluses.probabilities
                && shown.minuses.priorities == expected.minuses.priorities
                && shown.minuses.probabilities == expected.minuses.probabilities
                && shown.chosenItem == expected.chosenItem,
            "the what-if holds other grades than those changed");
        const ExplanationContent fresh = freshWhatIf(shown);
        check(why->shownContent().headline == fresh.headline
                && ui(why).headlineLabel->text() == fresh.headline,
            [&] {
                return QStringLiteral("the what-if says \"%1\", a fresh weighing of it \"%2\"")
                    .arg(why->shownContent().headline, fresh.headline);
            });
        check(why->shownContent().pluses.rows == fresh.pluses.rows
                && why->shownContent().minuses.rows == fresh.minuses.rows
                && why->shownContent().comparisons.rows == fresh.comparisons.rows
                && why->shownContent().tippingNumbers == fresh.tippingNumbers,
            "the what-if's tables are not a fresh weighing's");
        check(why->isVisible(), "a what-if change closed the explanation");
        check(currentDecisionRecord() == record, "a what-if change changed the decision");
    }
    ++m_report.checks;

    if (end == 0) {
        click(why->findChild<QPushButton *>(QStringLiteral("resetButton")));
        const ExplanationContent fresh = freshWhatIf(entered);
        check(!why->whatIfDiffers() && why->shownContent().headline == fresh.headline
                && why->shownContent().pluses.rows == fresh.pluses.rows
                && why->shownContent().whatIf.isEmpty(),
            "«Сбросить» did not give the decision's explanation");
        click(ui(why).closeButton);
    } else if (end == 1 || !why->whatIfDiffers()) {
        click(ui(why).closeButton); // nothing asked, the what-if forgotten
    } else {
        VariantVerdict verdict;
        try {
            verdict = explainDecision(why->whatIfInput()).weighing.verdict;
        } catch (const AppError &) {
        }
        DecisionRecord applied = record;
        for (int list = 0; list < 2; ++list) {
            QList<DecisionRow> &rows = list == 0 ? applied.pluses : applied.minuses;
            const ListTexts &texts = list == 0 ? expected.pluses : expected.minuses;
            for (qsizetype row = 0; row < rows.size(); ++row) {
                rows[row].priority = texts.priorities.at(row);
                rows[row].probability = texts.probabilities.at(row);
            }
        }
        applied.comparison = ComparisonItems.at(expected.chosenItem);
        click(why->findChild<QPushButton *>(QStringLiteral("applyButton")));
        modelApplied(applied);
        check(currentDecisionRecord() == applied, "«Перенести в решение» wrote another decision");
        // The decision now weighs as the what-if did: what the walk to the result weighs (step
        // 3's "Далее >>" weighs this record); tst_whatif walks it.
        VariantVerdict now;
        try {
            now = explainDecision(decisionInputOf(currentDecisionRecord(), programCoefficients()))
                      .weighing.verdict;
        } catch (const AppError &) {
        }
        check(now == verdict, "the decision after «Перенести в решение» weighs to another verdict");
        check(Form1->isVisible(), "«Перенести в решение» did not bring the main window");
    }
    check(!why->isVisible(), "the explanation did not close");
}

void Soak::resultReport()
{
    const bool html = chance(50);
    const QString path
        = m_files->filePath(html ? QStringLiteral("отчёт.html") : QStringLiteral("отчёт.pdf"));
    beginKeepAction(QStringLiteral("result: Отчёт..."),
        QStringLiteral("result: \"Отчёт...\" into %1").arg(path));
    QFile::remove(path); // a free name: the dialog's own question is not the program's
    expectAnswer(MessageKind::Question,
        QCoreApplication::translate("ReportDialogs", "Отчёт сохранён в файл %1. Открыть его?")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::No);
    armAnswers();
    FileDialogAnswer dialog(path);
    click(ui(frmResult).reportButton);
    check(dialog.asked(), "the report's file dialog did not come");
    const QByteArray bytes = fileBytes(path);
    check(html ? bytes.startsWith("<!DOCTYPE html>") : bytes.startsWith("%PDF-"), [&] {
        return QStringLiteral("the report %1 is not a %2 (%3 bytes)")
            .arg(path, html ? "page" : "PDF")
            .arg(bytes.size());
    });
    if (html) {
        const ExplanationContent fresh = explanationContent(
            explainDecision(decisionInputOf(currentDecisionRecord(), programCoefficients())));
        check(QString::fromUtf8(bytes).contains(fresh.headline.toHtmlEscaped()),
            "the report's page does not hold the explanation's headline");
    }
    ++m_report.reports;
}

} // namespace soak

namespace soak {

// «Файл» → «Сравнить решения...» with a random set of the files saved so far (and the damaged one
// when it is there), remembered as the last set so that no file dialog comes: every file is a row
// or a problem line, the rows strongest first, each row's verdict and balance a fresh weighing's,
// the decision on screen among them when it has rows; now and then «Почему?» of a row. Nothing of
// the decision on screen changes.
void Soak::mainCompare()
{
    QStringList files;
    for (const QString &name :
        QDir(m_files->path()).entryList({ QStringLiteral("*.wwd") }, QDir::Files, QDir::Name))
        files << m_files->filePath(name);
    if (files.isEmpty())
        return;
    std::shuffle(files.begin(), files.end(), m_rng);
    files = files.mid(0, rnd(1, int(std::min<qsizetype>(files.size(), MaxComparedFiles - 1))));
    beginAction(QStringLiteral("main: Сравнить решения"),
        QStringLiteral("main window: \"Сравнить решения...\" of %1").arg(files.join(", ")));
    ++m_report.comparisons;
    rememberComparedFiles(files);
    const DecisionRecord onScreen = currentDecisionRecord();
    ui(Form1).compareDecisionsAction->trigger();
    ComparisonWindow *window = existingComparisonWindow();
    if (!check(window && window->isVisible(), "the comparison did not open"))
        return;
    const bool screenCompared = !onScreen.pluses.isEmpty() || !onScreen.minuses.isEmpty();
    const Comparison &shown = window->comparison();
    check(shown.options.size() + shown.problems.size() == files.size() + (screenCompared ? 1 : 0),
        [&] {
            return QStringLiteral("%1 rows and %2 problem lines for %3 files")
                .arg(shown.options.size())
                .arg(shown.problems.size())
                .arg(files.size());
        });
    QTableWidget *table = ui(window).optionTable;
    check(table->rowCount() == shown.options.size()
            && ui(window).problemList->count() == shown.problems.size(),
        "the window shows another number of rows or problem lines");
    double previous = std::numeric_limits<double>::infinity();
    for (int row = 0; row < shown.options.size() && row < table->rowCount(); ++row) {
        const WeighedOption &option = shown.options[row];
        // The file's record read afresh, or the one on screen.
        std::optional<DecisionRecord> record;
        if (option.path.isEmpty())
            record = onScreen;
        else
            record = readDecisionFileAt(option.path).record;
        if (!check(record.has_value(), "a row for a file that does not read"))
            return;
        const Explanation fresh = explainDecision(decisionInputOf(*record, programCoefficients()));
        check(table->item(row, VerdictColumn)->text() == verdictCaption(fresh.weighing.verdict)
                && table->item(row, BalanceColumn)->text() == balanceText(fresh.weighing)
                && option.fragility() == fresh.flips.size(),
            [&] {
                return QStringLiteral("row %1 (%2) says %3, %4; a fresh weighing %5, %6")
                    .arg(row + 1)
                    .arg(option.name, table->item(row, VerdictColumn)->text(),
                        table->item(row, BalanceColumn)->text(),
                        verdictCaption(fresh.weighing.verdict), balanceText(fresh.weighing));
            });
        check(fresh.weighing.ratio <= previous, "the rows are not strongest first");
        previous = fresh.weighing.ratio;
    }
    for (const OptionProblem &problem : shown.problems) {
        const DecisionFileResult read = readDecisionFileAt(problem.path);
        check(!read.record || weighOption(*read.record, programCoefficients()).problem
                    == problem.problem,
            [&] { return QStringLiteral("%1 was not compared, yet it weighs").arg(problem.path); });
    }
    if (!shown.options.isEmpty() && chance(40)) {
        const int row = rnd(0, int(shown.options.size()) - 1);
        table->setCurrentCell(row, 0);
        click(ui(window).whyButton);
        ExplanationWindow *why = window->explanationWindow();
        if (check(why && why->isVisible(), "the option's explanation did not open")) {
            check(why->shownContent().headline
                    == explanationContent(shown.options[row].explanation).headline,
                "the option's explanation is another decision's");
            click(ui(why).closeButton);
        }
    }
    click(ui(window).closeButton);
    check(!window->isVisible(), "the comparison did not close");
    check(currentDecisionRecord() == onScreen, "the comparison changed the decision on screen");
}

} // namespace soak
