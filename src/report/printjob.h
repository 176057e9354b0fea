// Printing through Qt's print dialog. Qt's print support lives in a module of the program's own
// (wwprint, beside the program or in its library folder) that is loaded on the first print, so
// neither it nor its memory is taken when the program starts. The module only runs the dialog and
// the printer; what is printed comes from the program through the job.
#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

struct PrintJob
{
    QPageLayout layout;
    QString documentName; // the printer's name for the job
    QString dialogTitle;
    // Paints the document on the printer the user chose; false when it could not or the user
    // stopped it, in which case it calls `abandon` first (the module drops the printer's job).
    std::function<bool(QPagedPaintDevice &printer, const std::function<void()> &abandon)> paint;
    // The user chose to print into a file (a PDF) on this page: the program writes it itself.
    std::function<void(const QString &path, const QPageLayout &layout)> printToFile;
    // How many pages the document has on a page of `layout` (0: not known), so that the dialog
    // offers the range of pages there are; `paint` prints only the range the user chose (the
    // printer's page ranges).
    std::function<int(const QPageLayout &layout)> pageCount;
};

enum class PrintOutcome { Printed, IntoFile, Cancelled, NotPrinted, NoModule };

// Runs the print dialog for `job` and prints (Cancelled also when the printing was stopped and
// its job dropped). NoModule, with the reason in `problem`, when the
// print module cannot be loaded.
PrintOutcome runPrintDialog(QWidget *parent, const PrintJob &job, QString *problem = nullptr);

// The entry point of the module, resolved by name.
using PrintDialogEntry = int (*)(QWidget *parent, const PrintJob *job);
inline constexpr char PrintDialogEntryName[] = "wwRunPrintDialog";
