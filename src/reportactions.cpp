/*
 * Gathers the live decision into a ReportInput and carries it to a file or a printer. Saving runs
 * from the chosen path, through its suffix and the remembered folder, to saveReport; printing runs
 * from the dialog to printReport, or to an in-memory PDF when the output is a PDF file. In both
 * file routes a failure travels as a reason text, and an empty reason means the file was written.
 */
#include "reportactions.h"

#include "bivars.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The save dialog hands the chosen filter back as text, which is compared whole with these
// constants to pick the suffix.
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
    // With no DescriptionLines the report simply has an empty description.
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
    // An empty path means the dialog was cancelled.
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
    // Reached only once replacing is settled, so a refused replacement leaves the remembered
    // folder alone, while a save that fails afterwards does not.
    rememberFileDialogFolder(path);
    const QString reason = saveReport(path, input);
    if (!reason.isEmpty())
        reportSaveFailure(path, reason);
}

void printReportInteractively(QWidget *parent, const ReportInput &input)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPageLayout());
    printer.setDocName(QStringLiteral("Отчёт о решении"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать отчёта"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing into a file: made in memory on the page chosen and written like every file
        // the program writes.
        const QString path = printer.outputFileName();
        // Empty bytes count as a failure and never reach saveFileAtomically, so an existing file
        // is not replaced by an empty one.
        const QByteArray pdf = reportPdf(input, printer.pageLayout());
        const QString reason = pdf.isEmpty() ? QStringLiteral("не удалось построить PDF")
                                             : saveFileAtomically(path, pdf);
        if (!reason.isEmpty())
            reportSaveFailure(path, reason);
        return;
    }
    if (!printReport(printer, input))
        showErrorReport(QStringLiteral("Не удалось напечатать отчёт: принтер не готов"));
}
