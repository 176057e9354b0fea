#include "reportactions.h"

#include "bivars.h"
#include "keep/filenames.h"
#include "keep/userstate.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "printjob.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProgressDialog>
#include <QUrl>

namespace {

// The save dialog's kinds of file, in the interface's language.
QString pdfFilter() { return QCoreApplication::translate("ReportDialogs", "Документ PDF (*.pdf)"); }
QString htmlFilter()
{
    return QCoreApplication::translate("ReportDialogs", "Страница HTML (*.html *.htm)");
}

ReportOpener &reportOpener()
{
    static ReportOpener opener;
    return opener;
}

// The desktop's program for the file. On Linux and the like QDesktopServices::openUrl answers
// true once xdg-open has started, even when xdg-open then finds no program and gives up: so the
// desktop is asked first, and a file type with no program is not opened at all.
bool openWithDesktop(const QUrl &file)
{
    if (desktopHasProgramFor(file.toLocalFile()) == false)
        return false;
    return QDesktopServices::openUrl(file);
}

// The report is written: said, and opened if the user wants.
void offerToOpenReport(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (askYesNo(
            QCoreApplication::translate("ReportDialogs", "Отчёт сохранён в файл %1. Открыть его?")
                .arg(shown))
        != QMessageBox::Yes)
        return;
    const QUrl url = QUrl::fromLocalFile(path);
    const bool opened = reportOpener() ? reportOpener()(url) : openWithDesktop(url);
    if (!opened)
        showErrorReport(QCoreApplication::translate(
            "ReportDialogs", "Не удалось открыть файл %1: нет программы для файлов этого типа")
                            .arg(shown));
}

// The name proposed for the report of the decision on screen, without suffix.
QString proposedReportName(const ReportInput &input)
{
    return reportBaseName(currentDecisionFile, input.description);
}

void reportSaveFailure(const QString &path, const QString &reason)
{
    showErrorReport(
        QCoreApplication::translate("ReportDialogs", "Не удалось сохранить отчёт %1: %2")
            .arg(QDir::toNativeSeparators(path), reason));
}

// «Создание отчёта...» with «Отмена», shown when a report takes longer than half a second and
// moved on by the report's progress; the rest of the program waits (the dialog is application
// modal) but its windows are redrawn.
class ReportProgressDialog
{
public:
    explicit ReportProgressDialog(QWidget *parent)
        : m_dialog(QCoreApplication::translate("ReportDialogs", "Создание отчёта..."),
            QCoreApplication::translate("ReportDialogs", "Отмена"), 0, 0, parent)
    {
        m_dialog.setWindowTitle(QApplication::applicationName());
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    // The report's progress: the dialog's bar (moving to and fro while the number of pages is not
    // known), its events handled, and false once «Отмена» is pressed.
    ReportProgress progress()
    {
        return [this](int done, int total) {
            if (m_dialog.maximum() != total)
                m_dialog.setRange(0, total);
            m_dialog.setValue(done);
            QCoreApplication::processEvents();
            return !m_dialog.wasCanceled();
        };
    }

    bool cancelled() const { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

} // namespace

ReportInput currentReportInput(const DecisionInput &decision)
{
    ReportInput input;
    input.description = DescriptionLines ? DescriptionLines->toPlainText() : QString();
    input.explanation = explainDecision(decision);
    input.date = QDate::currentDate();
    return input;
}

void saveReportInteractively(QWidget *parent, const ReportInput &input)
{
    const QString folder = fileDialogFolder();
    const QString pdf = pdfFilter();
    const QString html = htmlFilter();
    QFileDialog dialog(parent, QCoreApplication::translate("ReportDialogs", "Сохранить отчёт"),
        QDir(folder).filePath(proposedReportName(input) + QStringLiteral(".pdf")),
        pdf + QStringLiteral(";;") + html);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QString path = acceptedFile(dialog);
    if (path.isEmpty())
        return;
    const QString filter = dialog.selectedNameFilter();
    if (reportFormatOf(path) == ReportFormat::Unknown) {
        // A name without the suffix of a report gets that of the kind chosen; the dialog asked
        // about replacing only the name as typed, so a file of the full name is asked about here.
        path += filter == html ? QStringLiteral(".html") : QStringLiteral(".pdf");
        if (QFileInfo::exists(path)
            && askYesNo(
                   QCoreApplication::translate("ReportDialogs", "Файл %1 уже есть. Заменить его?")
                       .arg(QDir::toNativeSeparators(path)))
                != QMessageBox::Yes)
            return;
    }
    rememberFileDialogFolder(path);
    QString reason;
    bool cancelled = false;
    {
        // Gone before anything is said: it stays up once shown until it is destroyed.
        ReportProgressDialog progress(parent);
        reason = saveReport(path, input, progress.progress());
        cancelled = progress.cancelled();
    }
    if (reason.isEmpty())
        offerToOpenReport(path);
    // Stopped by «Отмена»: nothing was written, nothing to say.
    else if (!cancelled)
        reportSaveFailure(path, reason);
}

void printReportInteractively(QWidget *parent, const ReportInput &input)
{
    PrintJob job;
    job.layout = reportPageLayout();
    job.documentName = proposedReportName(input);
    job.dialogTitle = QCoreApplication::translate("ReportDialogs", "Печать отчёта");
    job.paint = [parent, &input](
                    QPagedPaintDevice &printer, const std::function<void()> &abandon) {
        ReportProgressDialog progress(parent);
        return paintReport(printer, input, progress.progress(), abandon);
    };
    job.pageCount = [parent, &input](const QPageLayout &layout) {
        ReportProgressDialog progress(parent);
        return reportPageCount(input, layout, progress.progress());
    };
    job.printToFile = [parent, &input](const QString &path, const QPageLayout &layout) {
        // Printing into a file: made in memory on the page chosen and written like every file
        // the program writes, once it is whole.
        ReportProgressDialog progress(parent);
        const QByteArray pdf = reportPdf(input, layout, progress.progress());
        if (progress.cancelled())
            return;
        const QString reason = pdf.isEmpty() ? reportPdfNotMade() : saveFileAtomically(path, pdf);
        if (!reason.isEmpty())
            reportSaveFailure(path, reason);
    };
    QString problem;
    switch (runPrintDialog(parent, job, &problem)) {
    case PrintOutcome::NoModule:
        showErrorReport(
            QCoreApplication::translate("ReportDialogs", "Печать недоступна: %1").arg(problem));
        break;
    case PrintOutcome::NotPrinted:
        showErrorReport(QCoreApplication::translate(
            "ReportDialogs", "Не удалось напечатать отчёт: принтер не готов"));
        break;
    case PrintOutcome::Printed:
    case PrintOutcome::IntoFile:
    case PrintOutcome::Cancelled:
        break;
    }
}

void setReportOpener(ReportOpener opener) { reportOpener() = std::move(opener); }

std::optional<bool> desktopHasProgramFor(const QString &path)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString type
        = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
        { QStringLiteral("query"), QStringLiteral("default"), type });
    if (!query.waitForStarted(3000))
        return std::nullopt; // no xdg-mime: openUrl knows best
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return std::nullopt;
    // The default program's desktop entry, or nothing when there is none.
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(path);
    return std::nullopt; // elsewhere openUrl's answer is the system's own
#endif
}
