// The report of a comparison: one content (comparisonContent) laid out as a self-contained HTML
// page and as A4 pages for a PDF or a printout, the balance chart drawn in vectors. Everything
// the user typed (the names, the descriptions, the titles) is text, escaped wherever HTML is
// built, and nothing is loaded from anywhere.
#pragma once

#include "comparisoncontent.h"

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// A4 landscape with the report's margins: the table has a column for every figure.
QPageLayout comparisonPageLayout();

// The HTML page in UTF-8 (its bytes: toUtf8()), well-formed XML, its "lang" the interface's
// language; the chart is inline SVG. `date` none: no date line.
QString comparisonHtml(const ComparisonContent &content, const QDate &date = {});
// The same content painted page by page on `device` (a PDF writer or a printer), the chart after
// the table; false when no painter could be started.
bool paintComparison(QPagedPaintDevice &device, const ComparisonContent &content,
    const QDate &date = {});
// The PDF's bytes, made in memory; empty when it could not be made.
QByteArray comparisonPdf(const ComparisonContent &content, const QDate &date = {});
// Writes the report to `path` as its suffix asks (".pdf", ".html", ".htm") through the one checked
// atomic save: empty on success, else the reason.
[[nodiscard]] QString saveComparisonReport(
    const QString &path, const ComparisonContent &content, const QDate &date = {});

// «Отчёт...»: the file dialog (PDF or HTML, in the program's dialog folder, named after the
// comparison) and the save; a failed save is reported with its reason.
void saveComparisonInteractively(QWidget *parent, const ComparisonContent &content);
// «Печать...»: the print dialog on an A4 page and the printout; printing into a file writes a PDF
// through the same save.
void printComparisonInteractively(QWidget *parent, const ComparisonContent &content);
