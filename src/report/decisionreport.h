// The report of a decision: one A4 document in the interface's language with the description and
// the whole explanation of the verdict as the explanation's content gives it (the verdict, how it
// is counted, both lists as tables, the bar chart of the contributions, step 3's comparisons and
// every single grade change that gives another verdict). The same document becomes a PDF, a
// self-contained HTML page or a printout.
//
// Everything the user typed (the description, the titles, the grades, step 3's numbers) is text
// and never markup: it is escaped wherever HTML is built, and the document loads no resource of
// any kind, so a decision file from someone else cannot make a report fetch or show anything
// that is not in it.
//
// The report's units: reportbody (the HTML body the page and the document are made from, and the
// page), reportchart (the chart as the document's objects and as SVG), reportdocument (the text
// document), reportpages (the pages: laid out and painted) and decisionreport (the PDF, the save).
#pragma once

#include "explain/explanation.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

struct ReportInput
{
    QString description; // plain text, line breaks kept
    Explanation explanation;
    QDate date; // the report's date; none: no date line
};

// The longest title a table cell, the chart and the grade changes show whole, in characters: a
// few lines of the title column, so that a row stays a row. A title runs to 32,767 characters,
// and Qt lays out a table row that runs over many pages slowly (the largest decision took half a
// minute); so a longer title shows its beginning and «…» there, and the whole of it comes at the
// end of the report in «Наименования полностью», in plain paragraphs, which are quick.
constexpr qsizetype ReportTitleChars = 300;

// The colour of a verdict's text and of the bars of its side (> 0: the pluses', else the minuses'),
// in print (explain/sidecolours.h).
QColor reportColour(int verdict);

// A4 portrait with the margins the report is laid out for.
QPageLayout reportPageLayout();

// The date as the report's title gives it, in words of the interface's language whatever the
// system's locale: "14 мая 2024 г.", "Tuesday, May 14, 2024".
QString reportDateText(const QDate &date);

// A self-contained HTML page in UTF-8 (its bytes: toUtf8()); the chart is inline SVG. The page
// is also well-formed XML, its "lang" the interface's language ("ru", "en").
QString reportHtml(const ReportInput &input);

// The document the PDF and the printout are painted from. Each bar of its chart is an object
// the report draws itself, so it stays vectors on paper. The document refuses to load any
// resource.
std::unique_ptr<QTextDocument> reportDocument(const ReportInput &input);

// Lays `document` (from reportDocument) out on the pages of `device` as paintReport does, less the
// foot of each page: no table row, and no section that fits on a page, runs over a page break.
// The height of a page's body in the device's pixels, or 0 when `going` answered false.
qreal layOutReportPages(QTextDocument &document, QPagedPaintDevice &device,
    const std::function<bool()> &going = {});

// Told how far a report has come; answering false stops it. While the document is made and laid
// out, `total` is 0 (the number of pages is not known yet); then it is the number of pages and
// `done` those drawn: called once with 0 before the first page and once after each page. It runs
// on the calling thread between the steps, so a window can show it and handle its events.
using ReportProgress = std::function<bool(int done, int total)>;

// How many pages the report has on a PDF page of `layout` (0 when `progress` stopped it).
int reportPageCount(
    const ReportInput &input, const QPageLayout &layout, const ReportProgress &progress = {});

// Paints the document page by page onto `device` (a PDF writer or a printer), the page number
// at the foot of each page, each page drawn once; only the pages of the device's page ranges
// when it has any (the range chosen in the print dialog). False when no painter could be started
// on the device or `progress` stopped it. Nothing is painted before the document is laid out; a
// report stopped calls `abandon` (a printer drops its job there) before it ends the painter.
bool paintReport(QPagedPaintDevice &device, const ReportInput &input,
    const ReportProgress &progress = {}, const std::function<void()> &abandon = {});

// The PDF's bytes, made in memory at 300 dpi with the fonts embedded; empty when it could not be
// made or `progress` stopped it.
QByteArray reportPdf(const ReportInput &input, const QPageLayout &layout = reportPageLayout(),
    const ReportProgress &progress = {});

// Which output a file name asks for, by its suffix (any case): ".pdf", or ".html" / ".htm".
enum class ReportFormat { Unknown, Pdf, Html };
ReportFormat reportFormatOf(const QString &path);

// Writes the report to `path` as its suffix asks, through the one checked atomic save, once the
// whole report is made. Returns an empty text on success, else the reason (the old file, if any,
// stays as it was): reportStopped() when `progress` stopped it, in which case nothing was
// written. The reasons are in the interface's language.
[[nodiscard]] QString saveReport(
    const QString &path, const ReportInput &input, const ReportProgress &progress = {});
QString reportStopped();
// The reason when the PDF could not be made.
QString reportPdfNotMade();
