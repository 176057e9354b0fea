// The print module (wwprint): Qt's print dialog and printer, loaded by the program on the first
// print (printjob.h). It links Qt's print support; the program itself does not.
#include "printjob.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT int wwRunPrintDialog(QWidget *parent, const PrintJob *job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(job->layout);
    printer.setDocName(job->documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(job->dialogTitle);
    if (const int pages = job->pageCount ? job->pageCount(job->layout) : 0; pages > 0) {
        dialog.setMinMax(1, pages);
        dialog.setFromTo(1, pages);
    }
    if (dialog.exec() != QDialog::Accepted)
        return int(PrintOutcome::Cancelled);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        job->printToFile(printer.outputFileName(), printer.pageLayout());
        return int(PrintOutcome::IntoFile);
    }
    bool abandoned = false;
    const bool printed = job->paint(printer, [&] {
        abandoned = true;
        printer.abort();
    });
    if (abandoned)
        return int(PrintOutcome::Cancelled);
    return int(printed ? PrintOutcome::Printed : PrintOutcome::NotPrinted);
}
