// The report as a PDF and as a file: the PDF made in memory, the save by the file's suffix through
// the checked atomic save, and the report's page layout and print colours.
#include "decisionreport.h"

#include "explain/sidecolours.h"
#include "platform/files.h"
#include "reportbody.h"
#include "reportdocument.h"
#include "wwconfig.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

QColor reportColour(int verdict) { return printSideColour(verdictSide(verdict)); }

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 12),
        QPageLayout::Millimeter);
}

QByteArray reportPdf(
    const ReportInput &input, const QPageLayout &layout, const ReportProgress &progress)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The writer needs a device that is already open. The buffer writes straight into `bytes`, so
    // both must outlive the writer.
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before `bytes` is returned: QPdfWriter completes
        // the file only when it finishes, so bytes taken earlier would be a truncated PDF. When
        // painting fails, the partial bytes are dropped and an empty array goes back.
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(layout);
        writer.setTitle(reportparts::programReportTitle());
        writer.setCreator(QStringLiteral("Weighwise " WW_VERSION));
        if (!paintReport(writer, input, progress))
            return {};
    }
    return bytes;
}

int reportPageCount(
    const ReportInput &input, const QPageLayout &layout, const ReportProgress &progress)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink); // laid out on, never painted
    // Resolution and layout match those of reportPdf, so that the pages counted here break where
    // the PDF's do.
    writer.setResolution(300);
    writer.setPageLayout(layout);
    const std::unique_ptr<QTextDocument> document = reportDocument(input);
    // An absent `progress` counts as consent to go on; the total stays 0 because the pages are
    // still being counted.
    const auto going = [&] { return !progress || progress(0, 0); };
    return layOutReportPages(*document, writer, going) > 0 ? document->pageCount() : 0;
}

ReportFormat reportFormatOf(const QString &path)
{
    // Only the part after the last dot counts: "a.html.PDF" gives "pdf", and a name without a dot
    // gives Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return ReportFormat::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return ReportFormat::Html;
    return ReportFormat::Unknown;
}

QString reportStopped()
{
    return QCoreApplication::translate("Report", "создание отчёта прервано");
}

QString reportPdfNotMade()
{
    return QCoreApplication::translate("Report", "не удалось построить PDF");
}

QString saveReport(const QString &path, const ReportInput &input, const ReportProgress &progress)
{
    bool stopped = false;
    // Notes the refusal on its way through, since reportPdf returns the same empty array for a
    // stop and for a failure.
    const ReportProgress watched = [&](int done, int total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    QByteArray bytes;
    switch (reportFormatOf(path)) {
    case ReportFormat::Pdf:
        bytes = reportPdf(input, reportPageLayout(), watched);
        // Tested before emptiness, otherwise a cancelled report would be announced as a PDF that
        // could not be made.
        if (stopped)
            return reportStopped();
        if (bytes.isEmpty())
            return reportPdfNotMade();
        break;
    case ReportFormat::Html:
        // One step: the page is text, made in a moment even for the largest decision.
        if (!watched(0, 1))
            return reportStopped();
        bytes = reportHtml(input).toUtf8();
        // Last chance to cancel: the page exists only in memory here, and the file is still
        // untouched.
        if (!watched(1, 1))
            return reportStopped();
        break;
    case ReportFormat::Unknown:
        return QCoreApplication::translate(
            "Report", "отчёт сохраняется только в файл .pdf, .html или .htm");
    }
    return saveFileAtomically(path, bytes);
}
