#include "reportbody.h"

#include "explain/explanationcontent.h"
#include "platform/language.h"
#include "reportchart.h"

#include <QCoreApplication>
#include <QLocale>

namespace reportparts {

QString reportTitle() { return QCoreApplication::translate("Report", "Отчёт о решении"); }

QString programReportTitle() { return QStringLiteral("Weighwise — ") + reportTitle(); }

QFont reportFont(qreal points)
{
    QFont font(FontFamily);
    font.setPointSizeF(points);
    // No ligatures: the PDF's text is the typed text letter for letter, as a search in a viewer
    // or a copy out of it finds it ("fi" stays two letters).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString plainText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            clean += QLatin1Char('\n');
        } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            clean += QLatin1Char('\n');
        } else if ((c < 0x20 && c != u'\n' && c != u'\t') || c == 0x7f || c == 0xfdd0 || c == 0xfdd1
            || c == QChar::ObjectReplacementCharacter || c == 0xfffe || c == 0xffff) {
            clean += QChar(QChar::ReplacementCharacter);
        } else {
            clean += text[i];
        }
    }
    return clean;
}

QString escaped(const QString &text) { return plainText(text).toHtmlEscaped(); }

} // namespace reportparts

namespace {

using namespace reportparts;

// The grey of the report's quieter texts (the date, notes, the column legend, the reasons).
const QString QuietCss = QStringLiteral("#404040");

// Line breaks kept as breaks.
QString escapedLines(const QString &text)
{
    return escaped(text).replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

QString paragraph(const QString &html, const QString &style = QString())
{
    return style.isEmpty() ? QStringLiteral("<p>%1</p>\n").arg(html)
                           : QStringLiteral("<p style=\"%1\">%2</p>\n").arg(style, html);
}

QString heading(const QString &text)
{
    return QStringLiteral("<h2 style=\"font-size:13pt; font-weight:bold; margin-top:14px; "
                          "margin-bottom:6px\">%1</h2>\n")
        .arg(escaped(text));
}

// A table of the explanation: a header row repeated on every page it runs over, each column's
// meaning in its header's title; the columns of figures right-aligned so that their places line
// up, and neither they nor the headers ever broken over lines. The marked row is bold, and a row
// that stands for a verdict has its last cell in the verdict's colour.
QString table(const ContentTable &content)
{
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
        "style=\"border-collapse:collapse; border-style:solid; border-color:#808080; "
        "margin-bottom:6px\">\n<thead><tr>");
    for (const ContentColumn &column : content.columns) {
        html += QStringLiteral("<th title=\"%1\" style=\"background-color:#e8e8e8; "
                               "white-space:nowrap\">%2</th>")
                    .arg(escaped(column.meaning), escaped(column.title));
    }
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (qsizetype r = 0; r < content.rows.size(); ++r) {
        const QStringList &cells = content.rows[r];
        html += QStringLiteral("<tr>");
        for (qsizetype c = 0; c < cells.size(); ++c) {
            QString attributes;
            QStringList style;
            if (content.columns.value(c).figure) {
                attributes += QStringLiteral(" align=\"right\"");
                style << QStringLiteral("white-space:nowrap");
            }
            if (c + 1 == cells.size() && r < content.verdicts.size() && content.verdicts[r])
                style << QStringLiteral("color:") + reportColour(*content.verdicts[r]).name();
            if (r == content.marked)
                style << QStringLiteral("font-weight:bold");
            if (!style.isEmpty())
                attributes += QStringLiteral(" style=\"%1\"").arg(style.join(QStringLiteral("; ")));
            html += QStringLiteral("<td%1>%2</td>").arg(attributes, escaped(cells[c]));
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody></table>\n");
}

// What each column of a table holds, one column to a line, in small type under the table.
QString columnLegend(const ContentTable &content)
{
    QStringList lines;
    for (const ContentColumn &column : content.columns) {
        lines << QStringLiteral("<span style=\"font-weight:bold\">%1</span> — %2.")
                     .arg(escaped(column.title), escaped(column.meaning));
    }
    return paragraph(lines.join(QStringLiteral("<br/>\n")),
        QStringLiteral("font-size:8.5pt; color:%1; margin-top:2px").arg(QuietCss));
}

// ---- long titles ------------------------------------------------------------------------------

// How far back from the cut a space is looked for, so that the beginning ends on a whole word.
constexpr qsizetype TitleWordSlack = 40;

QString fullTitlesHeading()
{
    return QCoreApplication::translate("Report", "Наименования полностью");
}

// A title as the tables and the chart show it: itself, or its beginning and «…».
QString shownTitle(const QString &title)
{
    if (title.size() <= ReportTitleChars)
        return title;
    qsizetype cut = ReportTitleChars;
    if (title[cut - 1].isHighSurrogate() && title[cut].isLowSurrogate())
        --cut; // never half a character
    for (qsizetype i = cut; i > ReportTitleChars - TitleWordSlack; --i) {
        if (title[i].isSpace()) {
            cut = i;
            break;
        }
    }
    QString beginning = title.left(cut);
    while (!beginning.isEmpty() && beginning.back().isSpace())
        beginning.chop(1);
    return beginning + QChar(0x2026);
}

// A long title in pieces of at most DescriptionBlockChars characters, each ending after a space
// where one is near, for the text document: Qt breaks the lines of a paragraph by looking ahead
// to the next place a line may end, so a title that is one word of thousands of letters took
// time that grows with the square of its length as one paragraph, and little as a few.
QStringList titlePieces(const QString &title)
{
    QStringList pieces;
    qsizetype start = 0;
    while (title.size() - start > DescriptionBlockChars) {
        qsizetype end = start + DescriptionBlockChars;
        if (title[end - 1].isHighSurrogate() && title[end].isLowSurrogate())
            --end; // never half a character
        for (qsizetype i = end; i > start + DescriptionBlockChars / 2; --i) {
            if (title[i - 1].isSpace()) {
                end = i;
                break;
            }
        }
        pieces << title.mid(start, end - start);
        start = end;
    }
    return pieces << title.mid(start);
}

// The groups of sentences of the single changes or of the tipping points: each list's heading,
// its sentences, and under a sentence that goes against intuition its reason in italics.
QString changeGroups(const QList<ContentChangeGroup> &groups)
{
    QString html;
    for (const ContentChangeGroup &group : groups) {
        html += paragraph(escaped(group.heading),
            QStringLiteral("font-weight:bold; margin-top:8px; margin-bottom:2px"));
        for (const ContentChange &change : group.changes) {
            html += paragraph(escaped(change.text),
                QStringLiteral("margin-left:12px; margin-top:2px; margin-bottom:%1")
                    .arg(change.reason.isEmpty() ? QStringLiteral("2px") : QStringLiteral("0px")));
            if (!change.reason.isEmpty()) {
                html += paragraph(escaped(change.reason),
                    QStringLiteral("margin-left:28px; margin-top:0px; margin-bottom:4px; "
                                   "font-style:italic; color:")
                        + QuietCss);
            }
        }
    }
    return html;
}

} // namespace

namespace reportparts {

ShownReport shownReport(const Explanation &e)
{
    ShownReport shown { e, {} };
    for (const DecisionList list : { DecisionList::Pluses, DecisionList::Minuses }) {
        const bool plus = list == DecisionList::Pluses;
        QStringList &titles
            = (plus ? shown.explanation.input.pluses : shown.explanation.input.minuses).titles;
        for (qsizetype row = 0; row < titles.size(); ++row) {
            const QString title = shownTitle(titles[row]);
            if (title.size() == titles[row].size() && title == titles[row])
                continue;
            const QString name = plus ? QCoreApplication::translate("Report", "Плюс %1")
                                      : QCoreApplication::translate("Report", "Минус %1");
            shown.fullTitles.append({ name.arg(row + 1), titles[row] });
            titles[row] = title;
        }
    }
    return shown;
}

QString reportBody(
    const ReportInput &input, const ShownReport &shown, ChartForm chartForm, bool fullTitles)
{
    QString html;
    html += QStringLiteral("<h1 style=\"font-size:20pt; font-weight:bold; margin-bottom:0px\">"
                           "Weighwise</h1>\n");
    html += paragraph(escaped(reportTitle()),
        QStringLiteral("font-size:15pt; margin-top:2px; margin-bottom:2px"));
    if (input.date.isValid())
        html += paragraph(escaped(reportDateText(input.date)), QStringLiteral("color:") + QuietCss);

    html += heading(QCoreApplication::translate("Report", "Решение"));
    const QString description = plainText(input.description).trimmed();
    if (description.isEmpty()) {
        html += paragraph(escaped(QCoreApplication::translate("Report", "Описание не введено.")),
            QStringLiteral("color:") + QuietCss);
    } else {
        html += paragraph(chartForm == ChartForm::Svg
                ? escapedLines(description)
                : QStringLiteral("<img src=\"%1\"/>").arg(DescriptionPlaceholder),
            QStringLiteral("white-space:pre-wrap"));
    }

    const ExplanationContent content = explanationContent(shown.explanation);
    html += heading(content.title);
    html += paragraph(escaped(content.headline),
        QStringLiteral("font-size:13pt; font-weight:bold; color:%1")
            .arg(reportColour(content.verdict).name()));
    if (content.totals.isEmpty())
        return html; // nothing was weighed
    html += paragraph(escaped(content.totals));
    if (!content.closeCall.isEmpty())
        html += paragraph(escaped(content.closeCall),
            QStringLiteral("color:%1; font-weight:bold").arg(reportColour(-1).name()));

    html += heading(content.howHeading);
    html += paragraph(escaped(content.how.join(QLatin1Char(' '))));

    html += heading(content.pluses.heading);
    html += table(content.pluses);
    html += columnLegend(content.pluses);
    html += heading(content.minuses.heading);
    html += table(content.minuses);
    if (!shown.fullTitles.isEmpty()) {
        html += paragraph(escaped(QCoreApplication::translate("Report",
                              "Длинные наименования сокращены; полностью они приведены в конце "
                              "отчёта, в разделе «%1».")
                                      .arg(fullTitlesHeading())),
            QStringLiteral("color:") + QuietCss);
    }

    html += heading(content.chartHeading);
    if (chartForm == ChartForm::Svg) {
        html += QStringLiteral("<div>\n%1</div>\n").arg(chartSvg(content.chart));
    } else {
        for (qsizetype i = 0; i < content.chart.size(); ++i) {
            html += paragraph(QStringLiteral("<img src=\"%1%2\"/>").arg(ChartBarPlaceholder).arg(i),
                QStringLiteral("margin-top:0px; margin-bottom:0px"));
        }
    }

    html += heading(content.comparisonHeading);
    html += paragraph(escaped(content.comparisonSummary));
    if (!content.numbers.isEmpty())
        html += paragraph(escaped(content.numbers));
    html += paragraph(escaped(content.comparisons.heading),
        QStringLiteral("font-weight:bold; margin-top:8px; margin-bottom:4px"));
    html += table(content.comparisons);

    html += heading(content.changesHeading);
    if (!content.noChanges.isEmpty())
        html += paragraph(escaped(content.noChanges));
    html += changeGroups(content.changes);

    html += heading(content.tippingHeading);
    html += changeGroups(content.tipping);
    for (const QString &sentence : content.tippingNumbers)
        html += paragraph(escaped(sentence));
    if (!content.tippingSteady.isEmpty())
        html += paragraph(escaped(content.tippingSteady));

    // Last, so that the rest of the report comes before what may run over many pages; plain
    // paragraphs, which Qt lays out and draws quickly however long they are.
    if (fullTitles && !shown.fullTitles.isEmpty()) {
        html += heading(fullTitlesHeading());
        for (const FullTitle &title : shown.fullTitles) {
            const QString lead = QStringLiteral("<span style=\"font-weight:bold\">%1.</span> ")
                                     .arg(escaped(title.row));
            // The page takes each title as one paragraph; the document as a run of paragraphs
            // with no space between them, which reads as one.
            const QStringList pieces = chartForm == ChartForm::Svg ? QStringList { title.text }
                                                                   : titlePieces(title.text);
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                QStringList style;
                if (i > 0)
                    style << QStringLiteral("margin-top:0px");
                if (i + 1 < pieces.size())
                    style << QStringLiteral("margin-bottom:0px");
                html += paragraph((i == 0 ? lead : QString()) + escaped(pieces[i]),
                    style.join(QStringLiteral("; ")));
            }
        }
    }
    return html;
}

} // namespace reportparts

QString reportDateText(const QDate &date)
{
    return textLocale().toString(date, QLocale::LongFormat);
}

QString reportHtml(const ReportInput &input)
{
    // "ru" or "en": the language the report's words are in.
    const QString language = QLocale::languageToCode(textLocale().language());
    // On a screen narrower than a table (a phone), the table scrolls sideways in a box of its own
    // rather than the whole page running off the screen.
    QString body = reportparts::reportBody(
        input, reportparts::shownReport(input.explanation), reportparts::ChartForm::Svg);
    body.replace(QStringLiteral("<table "), QStringLiteral("<div class=\"wide\"><table "));
    body.replace(QStringLiteral("</table>\n"), QStringLiteral("</table></div>\n"));
    return QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"%1\" xml:lang=\"%1\">\n"
        "<head>\n<meta charset=\"utf-8\"/>\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
        "<title>%2</title>\n<style>\n"
        "body { font-family: \"DejaVu Sans\", sans-serif; font-size: 10pt; color: #000000;"
        " max-width: 180mm; margin: 15mm auto; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #808080; vertical-align: top;"
        " overflow-wrap: break-word; }\n"
        "svg { max-width: 100%; height: auto; }\n"
        "div.wide { overflow-x: auto; }\n"
        "@media (max-width: 180mm) { body { margin: 4mm; } }\n"
        "</style>\n</head>\n<body>\n%3</body>\n</html>\n")
        .arg(language, reportparts::escaped(reportparts::programReportTitle()), body);
}
