#include "reportactions.h"

#include "bivars.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "printjob.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString PdfFilter = QStringLiteral("Документ PDF (*.pdf)");
const QString HtmlFilter = QStringLiteral("Страница HTML (*.html *.htm)");

void reportSaveFailure(const QString &path, const QString &reason)
{
    showErrorReport(QStringLiteral("Не удалось сохранить отчёт %1: %2")
                        .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

ReportInput currentReportInput(int shownItem)
{
    ReportInput input;
    input.description = DescriptionLines ? DescriptionLines->toPlainText() : QString();
    input.explanation = explainDecision(currentDecisionInput(shownItem));
    input.date = QDate::currentDate();
    return input;
}

void saveReportInteractively(QWidget *parent, const ReportInput &input)
{
    const QString folder = fileDialogFolder();
    QString filter = PdfFilter;
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить отчёт"),
        QDir(folder).filePath(QStringLiteral("Отчёт о решении.pdf")),
        PdfFilter + QStringLiteral(";;") + HtmlFilter, &filter);
    if (path.isEmpty())
        return;
    if (reportFormatOf(path) == ReportFormat::Unknown) {
        // A name without the suffix of a report gets that of the kind chosen; the dialog asked
        // about replacing only the name as typed, so a file of the full name is asked about here.
        path += filter == HtmlFilter ? QStringLiteral(".html") : QStringLiteral(".pdf");
        if (QFileInfo::exists(path)
            && askYesNo(QStringLiteral("Файл %1 уже есть. Заменить его?")
                            .arg(QDir::toNativeSeparators(path)))
                != QMessageBox::Yes)
            return;
    }
    rememberFileDialogFolder(path);
    const QString reason = saveReport(path, input);
    if (!reason.isEmpty())
        reportSaveFailure(path, reason);
}

void printReportInteractively(QWidget *parent, const ReportInput &input)
{
    PrintJob job;
    job.layout = reportPageLayout();
    job.documentName = QStringLiteral("Отчёт о решении");
    job.dialogTitle = QStringLiteral("Печать отчёта");
    job.paint = [&input](QPagedPaintDevice &printer) { return paintReport(printer, input); };
    job.printToFile = [&input](const QString &path, const QPageLayout &layout) {
        // Printing into a file: made in memory on the page chosen and written like every file
        // the program writes.
        const QByteArray pdf = reportPdf(input, layout);
        const QString reason = pdf.isEmpty() ? QStringLiteral("не удалось построить PDF")
                                             : saveFileAtomically(path, pdf);
        if (!reason.isEmpty())
            reportSaveFailure(path, reason);
    };
    QString problem;
    switch (runPrintDialog(parent, job, &problem)) {
    case PrintOutcome::NoModule:
        showErrorReport(QStringLiteral("Печать недоступна: ") + problem);
        break;
    case PrintOutcome::NotPrinted:
        showErrorReport(QStringLiteral("Не удалось напечатать отчёт: принтер не готов"));
        break;
    case PrintOutcome::Printed:
    case PrintOutcome::IntoFile:
    case PrintOutcome::Cancelled:
        break;
    }
}
