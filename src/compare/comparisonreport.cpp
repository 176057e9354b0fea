/*
 * Turns one finished ComparisonContent into an HTML page, painted pages, PDF bytes, a saved file
 * or a printout. The text part comes from bodyHtml for both layouts, while the chart is made
 * twice: as SVG text for the page and through paintBalanceChart on a paged device. comparisonPdf
 * runs paintComparison on a writer over memory, and saveComparisonReport picks the HTML or the PDF
 * route from the path's suffix. The two interactive functions add the dialogs and report failures;
 * printing into a file goes back through saveComparisonReport.
 */
#include "comparisonreport.h"

#include "balancechart.h"
#include "keep/userstate.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/language.h"
#include "report/decisionreport.h"
#include "report/printjob.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cmath>

namespace {

// Double quotes are escaped too, so the result fits both between tags and inside a double-quoted
// attribute such as title or aria-label.
QString esc(const QString &text) { return text.toHtmlEscaped(); }

QString colourName(int verdict) { return reportColour(verdict).name(); }

// The parts both layouts share, as HTML of Qt's rich-text subset: the title, the date, the
// summary, the assumption, the table and the problems.
QString bodyHtml(const ComparisonContent &c, const QDate &date, bool page)
{
    QString html;
    html += QStringLiteral("<h1>%1</h1>\n").arg(esc(c.title));
    if (date.isValid())
        html += QStringLiteral("<p class=\"date\">%1</p>\n").arg(esc(reportDateText(date)));
    html += QStringLiteral("<p class=\"summary\"><b>%1</b></p>\n").arg(esc(c.summary));
    html += QStringLiteral("<p>%1</p>\n").arg(esc(c.assumption));
    if (!c.table.rows.isEmpty()) {
        html += QStringLiteral("<h2>%1</h2>\n").arg(esc(c.table.heading));
        // The page's table is styled by the stylesheet that comparisonHtml writes. The painted
        // document gets no stylesheet, so its border, spacing and width have to be given as
        // attributes.
        html += page ? QStringLiteral("<table>\n")
                     : QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                      "width=\"100%\">\n");
        html += QStringLiteral("<thead><tr>");
        for (const ContentColumn &column : c.table.columns) {
            // One arg() call with three strings fills the places in a single pass. Chained calls
            // would search the text already put in, and a "%2" typed by the user would be taken
            // for a place to fill.
            html += QStringLiteral("<th title=\"%1\"%2>%3</th>")
                        .arg(esc(column.meaning),
                            column.figure ? QStringLiteral(" align=\"right\" style=\"white-space: nowrap\"")
                                          : QString(),
                            esc(column.title));
        }
        html += QStringLiteral("</tr></thead>\n<tbody>\n");
        for (qsizetype r = 0; r < c.table.rows.size(); ++r) {
            html += QStringLiteral("<tr>");
            const QStringList &row = c.table.rows[r];
            for (qsizetype column = 0; column < row.size(); ++column) {
                QString cell = esc(row[column]);
                // The test asks whether the row has a verdict, not what its value is, so a verdict
                // of 0 is coloured as well. A row without one, or beyond the end of the verdicts,
                // keeps its plain cell.
                if (column == VerdictColumn && r < c.table.verdicts.size() && c.table.verdicts[r])
                    cell = QStringLiteral("<span style=\"color: %1\"><b>%2</b></span>")
                               .arg(colourName(*c.table.verdicts[r]), cell);
                // The cell is escaped already and may now hold the span, so it must not go through
                // esc() again. The column's alignment is looked up by the cell's index: a row may
                // not have more cells than the table has columns.
                html += QStringLiteral("<td%1>%2</td>")
                            .arg(c.table.columns[column].figure ? QStringLiteral(" align=\"right\"")
                                                                : QString(),
                                cell);
            }
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</tbody></table>\n");
    }
    for (const QString &problem : c.problems)
        html += QStringLiteral("<p style=\"color: %1\">%2</p>\n").arg(colourName(-1), esc(problem));
    return html;
}

// The chart as inline SVG, laid out as the window lays it out.
QString chartSvg(const ComparisonContent &c)
{
    constexpr int width = 720;
    constexpr int row = 24;
    constexpr int labelWidth = 160;
    // One row more than there are bars, for the label of the middle line. With three bars the
    // height is 4 * 24 + 8 = 104; the bars end at 4 + 3 * 24 = 76 and the label's baseline is at
    // 92.
    const int height = int(c.chart.size() + 1) * row + 8;
    // One scale is worked out from the whole chart and handed to balanceBarRect for each bar,
    // otherwise their lengths could not be compared.
    const double decades = balanceScaleDecades(c.chart);
    // The bars take what the labels leave: from 160 to 720, which puts the middle line at 440.
    const QRectF bars(labelWidth, 0, width - labelWidth, height);
    // The heading is filled in last, because each further arg() would also search the text
    // inserted before it for place markers. The option's label below is kept to the end for the
    // same reason.
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" role=\"img\" aria-label=\"%3\" "
                                 "font-family=\"sans-serif\" font-size=\"12\">\n")
                      .arg(width)
                      .arg(height)
                      .arg(esc(c.chartHeading));
    int top = 4;
    for (const BalanceBar &bar : c.chart) {
        // A bar is 16 high in its row of 24, with 4 free above and below it.
        const QRectF rect = balanceBarRect(bars, top + 4, row - 8, bar.value, decades);
        const QString colour = colourName(bar.verdict);
        // A long name shortened to what the labels' column holds; the table has it whole.
        const QString label = bar.label.size() > 20 ? bar.label.left(19) + QChar(0x2026) : bar.label;
        const int baseline = top + row / 2 + 4;
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>\n")
                   .arg(labelWidth - 8)
                   .arg(baseline)
                   .arg(esc(label));
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(rect.x(), 0, 'f', 1)
                   .arg(rect.y(), 0, 'f', 1)
                   .arg(rect.width(), 0, 'f', 1)
                   .arg(rect.height(), 0, 'f', 1)
                   .arg(colour);
        // The figure beyond the bar's end where it has room (about 7 pixels a character), else
        // on the other side of the middle.
        const bool right = bar.value >= 0;
        // A figure of 20 characters is reckoned at 7 * 20 + 8 = 148 pixels. Beside a bar ending at
        // 600 it would reach 748, past the width of 720, so it moves to the other side of the
        // middle.
        const double room = 7.0 * bar.figure.size() + 8;
        const bool beyond
            = right ? rect.right() + room <= width : rect.left() - room >= labelWidth;
        // The text runs away from the point it is anchored at. To the right of a right-hand bar,
        // or right of the middle for a left-hand bar without room, it starts there; in the two
        // mirrored cases it ends there. The bar above therefore has its figure ending at 440 - 4 =
        // 436.
        const bool anchoredStart = right == beyond;
        const double x = beyond ? (right ? rect.right() + 4 : rect.left() - 4)
                                : (right ? bars.center().x() - 4 : bars.center().x() + 4);
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\" fill=\"%4\">%5</text>\n")
                   .arg(x, 0, 'f', 1)
                   .arg(baseline)
                   .arg(anchoredStart ? QStringLiteral("start") : QStringLiteral("end"), colour,
                       esc(bar.figure));
        top += row;
    }
    const double middle = bars.center().x();
    // "%1" stands twice in the template and one arg() fills both, which keeps the line vertical.
    // It ends at top, which by now is below the last bar.
    svg += QStringLiteral("<line x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"%2\" stroke=\"#000\" "
                          "stroke-dasharray=\"4 3\"/>\n")
               .arg(middle, 0, 'f', 1)
               .arg(top);
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>\n</svg>\n")
               .arg(middle, 0, 'f', 1)
               .arg(top + 16)
               .arg(esc(c.chartMiddle));
    return svg;
}

} // namespace

QPageLayout comparisonPageLayout()
{
    QPageLayout layout = reportPageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    return layout;
}

QString comparisonHtml(const ComparisonContent &c, const QDate &date)
{
    // The language is the part of the locale's name before the underscore: "ru_RU" gives "ru".
    QString html = QStringLiteral("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                  "lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>%2</title>\n")
                       .arg(textLocale().name().section(QLatin1Char('_'), 0, 0), esc(c.title));
    // Appended as it is, with no arg() call, so the per cent signs of the CSS stay as written. The
    // align=right selectors match the attribute that bodyHtml puts on the cells of figure columns.
    html += QStringLiteral(
        "<style>\nbody { font-family: sans-serif; max-width: 80em; margin: 2em auto; color: #000; "
        "background: #fff; }\ntable { border-collapse: collapse; width: 100%; font-size: 0.9em; }\nth, td { border: "
        "1px solid #999; padding: 0.3em 0.5em; text-align: left; vertical-align: top; }\n"
        "th[align=right], td[align=right] { text-align: right; white-space: nowrap; }\n"
        ".date { color: #444; }\n</style>\n</head>\n<body>\n");
    html += bodyHtml(c, date, true);
    if (!c.chart.isEmpty())
        html += QStringLiteral("<h2>%1</h2>\n").arg(esc(c.chartHeading)) + chartSvg(c);
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

bool paintComparison(QPagedPaintDevice &device, const ComparisonContent &c, const QDate &date)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(device.width(), device.height()));
    QTextDocument document;
    QFont font(QStringLiteral("sans-serif"));
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    // The document is laid out in the pixels of a 96 dpi screen, as on screen, and scaled to the
    // device's resolution.
    const qreal scale = device.logicalDpiY() / 96.0;
    // With a device at 300 dpi the scale is 300 / 96 = 3.125, so a page 3125 device pixels wide is
    // 1000 wide for the document. The page size must be set before the page count is asked for,
    // since it decides where the text breaks.
    document.setPageSize(QSizeF(page.width() / scale, page.height() / scale));
    document.setHtml(bodyHtml(c, date, false));
    const int pages = document.pageCount();
    painter.save();
    painter.scale(scale, scale);
    const qreal pageHeight = page.height() / scale;
    // The document is one tall strip. For page p the painter is moved up by p page heights, so
    // that the slice from p * pageHeight lands at the top of the sheet, and the rectangle confines
    // the drawing to that slice. The first page is open once the painter has begun, hence
    // newPage() from the second on.
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -p * pageHeight);
        document.drawContents(&painter, QRectF(0, p * pageHeight, page.width() / scale, pageHeight));
        painter.restore();
    }
    // The chart below the text when there is room on the last page, else on a page of its own.
    if (!c.chart.isEmpty()) {
        // The chart in the document's pixels, as the window draws it.
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(font, &device);
        const qreal line = QFontMetricsF(font).height();
        // The three extra lines are one blank line, one and a half for the heading, and half a
        // line to spare: the chart itself starts 2.5 lines below the text.
        const qreal needed = balanceChartHeight(c.chart.size(), line) + 3 * line;
        // The height taken on the last page alone. A document 900 high on pages of 700 has two
        // pages and leaves 900 - 700 = 200 used.
        qreal used = document.size().height() - (pages - 1) * pageHeight;
        if (used + needed > pageHeight) {
            device.newPage();
            used = 0;
        }
        QFont heading = font;
        heading.setBold(true);
        painter.setFont(heading);
        const qreal width = page.width() / scale;
        painter.drawText(QRectF(0, used + line, width, line * 1.5), Qt::AlignLeft, c.chartHeading);
        painter.setFont(font);
        paintBalanceChart(painter,
            QRectF(0, used + 2.5 * line, width, balanceChartHeight(c.chart.size(), line)),
            c.chart, c.chartMiddle, Qt::white);
    }
    painter.restore();
    painter.end();
    return true;
}

QByteArray comparisonPdf(const ComparisonContent &c, const QDate &date)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The layout and the resolution are set before painting starts, because paintComparison
        // measures the device to lay out the text. The block ends the writer's life before the
        // buffer and the bytes it writes to are done with.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(comparisonPageLayout());
        writer.setResolution(300);
        writer.setTitle(c.title);
        writer.setCreator(QCoreApplication::applicationName());
        if (!paintComparison(writer, c, date))
            return {};
    }
    return bytes;
}

QString saveComparisonReport(const QString &path, const ComparisonContent &c, const QDate &date)
{
    // An unknown suffix falls through to the message at the end, and nothing is written.
    switch (reportFormatOf(path)) {
    case ReportFormat::Html:
        return saveFileAtomically(path, comparisonHtml(c, date).toUtf8());
    case ReportFormat::Pdf: {
        const QByteArray pdf = comparisonPdf(c, date);
        // Empty bytes mean that the PDF could not be made. They are turned into a reason here, so
        // an existing file is not replaced by an empty one.
        return pdf.isEmpty() ? reportPdfNotMade() : saveFileAtomically(path, pdf);
    }
    case ReportFormat::Unknown:
        break;
    }
    return QCoreApplication::translate(
        "ComparisonReport", "отчёт сохраняется только как PDF (.pdf) или HTML (.html)");
}

namespace {

QString reportName(const ComparisonContent &c)
{
    //: The name proposed for a comparison's report, without its suffix.
    return QCoreApplication::translate("ComparisonReport", "%1 — отчёт").arg(c.title);
}

void reportSaveFailed(const QString &path, const QString &reason)
{
    showErrorReport(QCoreApplication::translate("ComparisonReport", "Не удалось сохранить отчёт %1: %2")
                        .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

void saveComparisonInteractively(QWidget *parent, const ComparisonContent &c)
{
    const QString pdf = QCoreApplication::translate("ComparisonReport", "Документ PDF (*.pdf)");
    const QString html = QCoreApplication::translate("ComparisonReport", "Страница HTML (*.html *.htm)");
    QFileDialog dialog(parent,
        QCoreApplication::translate("ComparisonReport", "Сохранить отчёт о сравнении", "the dialog's title"),
        QDir(fileDialogFolder()).filePath(reportName(c) + QStringLiteral(".pdf")),
        pdf + QStringLiteral(";;") + html);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QString path = acceptedFile(dialog);
    if (path.isEmpty())
        return;
    // The suffix is added to the name, not put in place of another: "plan" becomes "plan.html"
    // when the HTML filter is chosen, otherwise "plan.pdf". The filter is compared with the very
    // string given to the dialog, since its text depends on the language.
    if (reportFormatOf(path) == ReportFormat::Unknown)
        path += dialog.selectedNameFilter() == html ? QStringLiteral(".html") : QStringLiteral(".pdf");
    const QString reason = saveComparisonReport(path, c, QDate::currentDate());
    if (!reason.isEmpty()) {
        reportSaveFailed(path, reason);
        return;
    }
    // Reached after a successful save, so a folder that could not be written to is not remembered.
    rememberFileDialogFolder(path);
}

void printComparisonInteractively(QWidget *parent, const ComparisonContent &c)
{
    PrintJob job;
    job.layout = comparisonPageLayout();
    job.documentName = reportName(c);
    job.dialogTitle = QCoreApplication::translate("ComparisonReport", "Печать сравнения");
    // Taken once, so the printout and a file written instead of it carry the same date even if the
    // dialog stays open past midnight.
    const QDate today = QDate::currentDate();
    // The content is captured by reference and must stay alive until runPrintDialog returns.
    job.paint = [&c, today](QPagedPaintDevice &printer, const std::function<void()> &) {
        return paintComparison(printer, c, today);
    };
    // The layout offered by the dialog is not used: a PDF made here has the page of
    // comparisonPageLayout. A failure is reported on the spot, as this callback returns nothing.
    job.printToFile = [&c, today](const QString &path, const QPageLayout &) {
        const QString reason = saveComparisonReport(path, c, today);
        if (!reason.isEmpty())
            reportSaveFailed(path, reason);
    };
    QString problem;
    if (runPrintDialog(parent, job, &problem) == PrintOutcome::NoModule)
        showErrorReport(problem);
}
