// The random user on the result window's own additions: «Почему?» (the explanation opened, copied
// and closed) and «Отчёт...» (a PDF or an HTML page written into the soak's folder).
#include "soakrun.h"

#include "bireduct.h"
#include "biresult.h"
#include "explain/explanationwindow.h"
#include "keep/decisiononscreen.h"
#include "report/decisionreport.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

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
