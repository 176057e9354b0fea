#include "decisionreport.h"

#include "explain/explanationcontent.h"
#include "platform/files.h"
#include "platform/language.h"
#include "wwconfig.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString FontFamily = QStringLiteral("DejaVu Sans");

// The report's own texts are in the interface's language, asked for each time a report is made.
QString reportTitle() { return QCoreApplication::translate("Report", "Отчёт о решении"); }

// The title of the PDF, the HTML page and the foot of every page.
QString programReportTitle() { return QStringLiteral("Weighwise — ") + reportTitle(); }

constexpr qreal BodyPoints = 10;
constexpr qreal ChartPoints = 9;
constexpr qreal FooterPoints = 8;

// The grey of the report's quieter texts (the date, notes, the column legend, the reasons).
const QString QuietCss = QStringLiteral("#404040");

// A typed text as it may stand in the report: line ends made one kind ('\n'), and the characters
// that are not text (control characters, and those the text document reserves for its own
// structure) shown as the replacement character, so that nothing typed is hidden or taken for
// part of the document.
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

// Any text as HTML content or as a quoted attribute value: never markup.
QString escaped(const QString &text) { return plainText(text).toHtmlEscaped(); }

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

// One shortened title in full, led by the name of its row as the report names rows elsewhere
// ("Плюс 3", "Минус 1").
struct FullTitle
{
    QString row;
    QString text;
};

// What the report shows of a decision: the explanation with every long title shortened (so that
// the tables, the chart and the grade changes name rows the same way), and the titles shortened,
// in list order. The one place that decides both, for the page and the document alike.
struct ShownReport
{
    Explanation explanation;
    QList<FullTitle> fullTitles;
};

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

// ---- the chart --------------------------------------------------------------------------------

// Where the text document's pieces go: image names that only the report itself writes (every
// typed text is escaped, so no typed text can make an image), replaced as soon as the document is
// built. Each bar of the chart is a paragraph of its own, so that a long chart runs on over a
// page break between two bars.
const QString ChartBarPlaceholder = QStringLiteral("weighwise-chart:bar-");
// The description is put in with a cursor (see putDescription), not read through HTML.
const QString DescriptionPlaceholder = QStringLiteral("weighwise-text:description");
constexpr int ChartObjectType = QTextFormat::UserObject + 1;
constexpr int ChartBarProperty = QTextFormat::UserProperty + 1;

// One bar of the chart laid out in a strip of the chart's width, from its top: the label (the
// row's number and its whole title) broken into lines in the left third, the bar beside its first
// line on the scale of the largest contribution, the figure after the bar.
struct BarPlace
{
    QStringList lines;
    QRectF label;
    qreal lineHeight = 0;
    qreal ascent = 0;
    QRectF bar;
    QRectF value;
    QString figure;
    qreal height = 0;
};

// `text` broken into lines `width` wide as `font` sets it on `device` (none: the screen), at word
// boundaries where it can and anywhere in a word longer than the width.
QStringList wrappedLines(
    const QString &text, const QFont &font, const QPaintDevice *device, qreal width)
{
    QTextLayout layout(text, font, const_cast<QPaintDevice *>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString piece = text.mid(line.textStart(), line.textLength());
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// The largest magnitude among the bars: the length of a full bar.
double largestBar(const QList<ChartBar> &bars)
{
    double largest = 0;
    for (const ChartBar &bar : bars) {
        if (std::isfinite(bar.value))
            largest = std::max(largest, std::abs(bar.value));
    }
    return largest;
}

// `gapAbove`: the first minus, set half a row apart from the pluses.
BarPlace placeBar(const QFont &font, const QPaintDevice *device, qreal width, const ChartBar &bar,
    double largest, bool gapAbove)
{
    const QFontMetricsF metrics
        = device ? QFontMetricsF(font, const_cast<QPaintDevice *>(device)) : QFontMetricsF(font);
    BarPlace place;
    const qreal line = metrics.height();
    place.lineHeight = line;
    place.ascent = metrics.ascent();
    const qreal labelWidth = width / 3;
    place.lines = wrappedLines(bar.label, font, device, labelWidth);
    const qreal top = line / 4 + (gapAbove ? line * 3 / 4 : 0);
    place.label = QRectF(0, top, labelWidth, line * place.lines.size());
    const qreal barLeft = labelWidth + line / 2;
    const qreal valueWidth = metrics.horizontalAdvance(QStringLiteral("0,000E000"));
    const qreal barSpace = std::max<qreal>(0, width - barLeft - valueWidth);
    const qreal length
        = largest > 0 && std::isfinite(bar.value) ? barSpace * std::abs(bar.value) / largest : 0;
    place.bar = QRectF(barLeft, top, length, line);
    place.value = QRectF(place.bar.right() + line / 3, top, valueWidth, line);
    place.figure = bar.figure;
    place.height = place.label.bottom() + line / 4;
    return place;
}

bool gapAbove(const QList<ChartBar> &bars, qsizetype i)
{
    return i > 0 && bars[i].plus != bars[i - 1].plus;
}

// The chart of an HTML page: the bars laid out as the document lays them out, as SVG rectangles
// and texts.
QString chartSvg(const QList<ChartBar> &bars)
{
    QFont font(FontFamily);
    font.setPixelSize(12);
    const qreal width = 640;
    const double largest = largestBar(bars);
    const auto number = [](qreal value) { return QString::number(value, 'f', 1); };

    QStringList figures;
    QString body;
    qreal top = 0;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const BarPlace place = placeBar(font, nullptr, width, bars[i], largest, gapAbove(bars, i));
        figures << bars[i].label + QStringLiteral(": ") + bars[i].figure;
        const QString colour = reportColour(bars[i].plus ? 1 : -1).name();
        const QRectF label = place.label.translated(0, top);
        // The label in a viewport of its own, which clips it where another font runs wider.
        body += QStringLiteral("<svg x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\">")
                    .arg(number(label.left()), number(label.top()), number(label.width()),
                        number(label.height()));
        for (qsizetype l = 0; l < place.lines.size(); ++l) {
            body += QStringLiteral("<text x=\"0\" y=\"%1\" fill=\"#000000\">%2</text>")
                        .arg(number(l * place.lineHeight + place.ascent), escaped(place.lines[l]));
        }
        body += QStringLiteral("</svg>\n");
        const QRectF bar = place.bar.translated(0, top);
        body += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                    .arg(number(bar.left()), number(bar.top()), number(bar.width()),
                        number(bar.height()), colour);
        body += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\">%4</text>\n")
                    .arg(number(place.value.left()), number(top + place.value.top() + place.ascent),
                        colour, escaped(place.figure));
        top += place.height;
    }
    const qreal height = std::ceil(top);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                          "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\">\n"
                          "<title>%3</title>\n"
                          "<g font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n")
               .arg(number(width), number(height), escaped(figures.join(QStringLiteral("; "))))
        + body + QStringLiteral("</g>\n</svg>\n");
}

// A bar of the chart in the text document: an inline object the whole width of the text, as tall
// as its label's lines at the chart's font on the device it is laid out for, drawn as vectors.
class ChartObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    ChartObject(QList<ChartBar> bars, QObject *parent)
        : QObject(parent)
        , m_bars(std::move(bars))
        , m_largest(largestBar(m_bars))
    {
    }

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &format) override
    {
        const qreal width = widthIn(*document);
        return { width, place(*document, format, width).height };
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
        const QTextFormat &format) override
    {
        const qsizetype i = format.intProperty(ChartBarProperty);
        // A page draws the blocks that reach into it; a bar moved on to the next page is drawn
        // there, never here under the clip, where it would still be text of this page's PDF.
        if (i < 0 || i >= m_bars.size()
            || (painter->hasClipping() && !painter->clipBoundingRect().intersects(rect)))
            return;
        const BarPlace bar = place(*document, format, rect.width());
        const QColor colour = reportColour(m_bars[i].plus ? 1 : -1);
        painter->save();
        painter->setFont(format.toCharFormat().font());
        painter->translate(rect.topLeft());
        painter->setPen(Qt::black);
        for (qsizetype l = 0; l < bar.lines.size(); ++l) {
            painter->drawText(
                QPointF(bar.label.left(), bar.label.top() + l * bar.lineHeight + bar.ascent),
                bar.lines[l]);
        }
        painter->fillRect(bar.bar, colour);
        painter->setPen(colour);
        painter->drawText(QPointF(bar.value.left(), bar.value.top() + bar.ascent), bar.figure);
        painter->restore();
    }

private:
    // The width of the text, a hair less, so that rounding never pushes a bar onto a line of its
    // own.
    static qreal widthIn(const QTextDocument &document)
    {
        const qreal page = document.pageSize().width();
        return std::max<qreal>(
            (page > 0 ? page : document.textWidth()) - 2 * document.documentMargin() - 1, 0);
    }

    BarPlace place(QTextDocument &document, const QTextFormat &format, qreal width) const
    {
        const qsizetype i = format.intProperty(ChartBarProperty);
        if (i < 0 || i >= m_bars.size())
            return {};
        return placeBar(format.toCharFormat().font(), document.documentLayout()->paintDevice(),
            width, m_bars[i], m_largest, gapAbove(m_bars, i));
    }

    QList<ChartBar> m_bars;
    double m_largest;
};

// The report's text document: it loads nothing. An image or a style sheet named in its HTML is
// neither read from a file nor fetched; the report names none, and this stays so even if it did.
class ReportTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

    // The same document less its last section, «Наименования полностью», when it has one: what
    // is kept together across the pages is worked out on it. Every row moved to the next page
    // lays out again whatever follows it, and the full titles of a large decision are hundreds
    // of pages of text (the report of 20 + 20 titles of 32,767 letters took 28 s instead of 2).
    std::unique_ptr<ReportTextDocument> probe;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

QFont reportFont(qreal points)
{
    QFont font(FontFamily);
    font.setPointSizeF(points);
    // No ligatures: the PDF's text is the typed text letter for letter, as a search in a viewer
    // or a copy out of it finds it ("fi" stays two letters).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

enum class ChartForm { Svg, Placeholder };

// The bottom of what `block` belongs to at the top level: the block itself, or its table.
qreal bottomOf(const QAbstractTextDocumentLayout &layout, const QTextBlock &block)
{
    if (const QTextTable *table = QTextCursor(block).currentTable())
        return layout.frameBoundingRect(const_cast<QTextTable *>(table)).bottom();
    return layout.blockBoundingRect(block).bottom();
}

// The top and the bottom of the text of row `row` of `table`: from the highest first line of its
// cells to the lowest last line.
std::pair<qreal, qreal> rowExtent(
    const QAbstractTextDocumentLayout &layout, const QTextTable &table, int row)
{
    qreal top = std::numeric_limits<qreal>::max();
    qreal bottom = std::numeric_limits<qreal>::lowest();
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        top = std::min(top, layout.blockBoundingRect(cell.firstCursorPosition().block()).top());
        bottom = std::max(
            bottom, layout.blockBoundingRect(cell.lastCursorPosition().block()).bottom());
    }
    return { top, bottom };
}

int pageOf(qreal y, qreal pageHeight) { return int(std::floor(y / pageHeight)); }

// Starts what `block` heads on a new page.
void breakBefore(const QTextBlock &block)
{
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
}

// A row of `table` that would run over the foot of a page but fits on one page starts on the next
// page instead, below the repeated header. Qt moves a row on by itself only when not even the
// first line of any of its cells fits, and then draws the row above down to the foot of the page;
// so the row above is made to reach the foot by the space below its text, and Qt moves the row.
// A first row that would run over starts the table, with its heading (`heading`, which may be
// invalid), on the next page. A row taller than a page runs on.
bool keepRowsWhole(QTextDocument &document, QTextTable &table, const QTextBlock &heading,
    qreal pageHeight, qreal deviceScale, const std::function<bool()> &going)
{
    const QAbstractTextDocumentLayout &layout = *document.documentLayout();
    const int header = std::max(0, table.format().headerRowCount());
    for (int row = header; row < table.rows(); ++row) {
        // Each move shifts every row after it, so each row is measured after those above. Asking
        // for a row's place lays the document out as far as that row only: laying it out whole
        // after every move took the report of 20 + 20 long titles from 3 s to 30 s.
        const auto [top, bottom] = rowExtent(layout, table, row);
        if (pageOf(top, pageHeight) == pageOf(bottom - 0.5, pageHeight)
            || bottom - top > pageHeight)
            continue;
        if (row == header) {
            if (heading.isValid()
                && pageOf(layout.blockBoundingRect(heading).top(), pageHeight)
                    == pageOf(top, pageHeight)) {
                breakBefore(heading);
            } else {
                QTextTableFormat format = table.format();
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                table.setFormat(format);
            }
        } else {
            // The padding is in the document's pixels, the layout in the device's.
            const qreal reach
                = ((pageOf(top, pageHeight) + 1) * pageHeight - top) / deviceScale + 1;
            for (int column = 0; column < table.columns(); ++column) {
                QTextTableCell above = table.cellAt(row - 1, column);
                QTextTableCellFormat format = above.format().toTableCellFormat();
                const qreal padding = format.hasProperty(QTextFormat::TableCellBottomPadding)
                    ? format.bottomPadding()
                    : table.format().cellPadding();
                format.setBottomPadding(padding + reach);
                above.setFormat(format);
            }
        }
        if (going && !going())
            return false;
    }
    return true;
}

// Lays the document out in pages `pageHeight` high, keeping things whole across the page breaks.
// A section (a second-level heading and what follows it up to the next one) that would run over
// the foot of a page but fits on one page starts on the next page instead, so that no table of a
// few rows is cut and no heading is left alone at the foot of a page; longer sections run on. No
// row of a table is cut (keepRowsWhole). `going` is asked after each step and stops the work when
// it answers false (then false). `deviceScale`: the device's pixels to one of the document's.
bool keepTogether(QTextDocument &document, qreal pageHeight, qreal deviceScale,
    const std::function<bool()> &going)
{
    const QAbstractTextDocumentLayout &layout = *document.documentLayout();
    // The whole document laid out first. Qt lays a long document out lazily, as far as it is
    // asked about; a block changed while the rest is still to do left the blocks after a long
    // paragraph with no lines at all (not drawn, and not counted in the pages).
    layout.documentSize();
    QList<QTextBlock> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 2)
            headings << block;
    }
    QList<QTextTable *> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables << table;
    }
    qsizetype nextTable = 0;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        // Each break moves everything after it, so every section is measured after the breaks
        // before it are in place.
        layout.documentSize();
        const qreal top = layout.blockBoundingRect(headings[i]).top();
        const qreal bottom = i + 1 < headings.size() ? bottomOf(layout, headings[i + 1].previous())
                                                     : layout.documentSize().height();
        const qreal pageBottom = (std::floor(top / pageHeight) + 1) * pageHeight;
        if (bottom > pageBottom && bottom - top <= pageHeight)
            breakBefore(headings[i]);
        if (!going())
            return false;
        // The tables of the section, each row kept whole.
        const int end = i + 1 < headings.size() ? headings[i + 1].position()
                                                : std::numeric_limits<int>::max();
        for (; nextTable < tables.size() && tables[nextTable]->firstPosition() < end; ++nextTable) {
            if (tables[nextTable]->firstPosition() < headings[i].position())
                continue;
            if (!keepRowsWhole(
                    document, *tables[nextTable], headings[i], pageHeight, deviceScale, going))
                return false;
        }
    }
    // The whole document laid out again once the breaks are in place (see above).
    layout.documentSize();
    return true;
}

// Qt analyses the text of a paragraph (its scripts, directions and formats) afresh each time it
// draws any part of it, and forgets it again, unless the paragraph's layout keeps it: a paragraph
// or a table cell that runs over many pages was analysed whole once for each of them. So while
// the pages are drawn in order, each block keeps its analysis from the first page it is on to
// the last and lets it go then: every block is analysed once, and only the blocks of about one
// page hold theirs at a time.
class DrawWindow
{
public:
    explicit DrawWindow(const QTextDocument &document)
    {
        const QAbstractTextDocumentLayout &layout = *document.documentLayout();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.layout() && block.layout()->lineCount() > 0) {
                const QRectF rect = layout.blockBoundingRect(block);
                m_spans.append({ block.layout(), rect.top(), rect.bottom() });
            }
        }
        // In the order they come down the pages (the cells of a table row side by side).
        std::stable_sort(m_spans.begin(), m_spans.end(),
            [](const Span &a, const Span &b) { return a.top < b.top; });
    }

    // The blocks that begin above `bottom` (the foot of the page about to be drawn) keep their
    // analysis from now on.
    void enter(qreal bottom)
    {
        for (; m_next < m_spans.size() && m_spans[m_next].top < bottom; ++m_next) {
            m_spans[m_next].layout->setCacheEnabled(true);
            m_kept.append(m_next);
        }
    }

    // The blocks that end above `bottom` (the foot of the page just drawn; they are on no later
    // page) let theirs go.
    void leave(QPainter &painter, qreal bottom)
    {
        m_kept.removeIf([&](qsizetype index) {
            const Span &span = m_spans[index];
            if (span.bottom > bottom)
                return false;
            span.layout->setCacheEnabled(false);
            // A layout that keeps nothing frees what it holds at the end of a draw: one clipped
            // above its first line, which draws nothing.
            const QRectF above(0, span.layout->position().y() - 2, 1, 1);
            span.layout->draw(&painter, QPointF(), {}, above);
            return true;
        });
    }

private:
    struct Span
    {
        QTextLayout *layout;
        qreal top;
        qreal bottom;
    };
    QList<Span> m_spans;
    qsizetype m_next = 0;
    QList<qsizetype> m_kept;
};

// The position of the image named `name` in the document, or -1.
int placeholderAt(const QTextDocument &document, const QString &name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && format.toImageFormat().name() == name)
                return it.fragment().position();
        }
    }
    return -1;
}

// The most lines of the description one paragraph of the document holds, and about the most
// characters (a longer line stays whole).
constexpr int DescriptionBlockLines = 32;
constexpr qsizetype DescriptionBlockChars = 4096;

// The description in place of its placeholder, its lines kept. Qt walks every line of a paragraph
// each time it draws any part of it, so a description of many lines is put in as a run of
// paragraphs of a few lines each with no space between them, which looks exactly like one
// paragraph with line breaks: the first keeps the paragraph's space above, the last its space
// below.
void putDescription(QTextDocument &document, const QString &description)
{
    const int at = placeholderAt(document, DescriptionPlaceholder);
    if (at < 0)
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setPosition(at);
    cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    const QTextBlockFormat paragraph = cursor.blockFormat();
    const QTextCharFormat text = cursor.block().charFormat();
    const QStringList lines = description.split(QLatin1Char('\n'));
    QStringList group;
    qsizetype groupChars = 0;
    bool first = true;
    const auto putGroup = [&](bool last) {
        QTextBlockFormat format = paragraph;
        if (!first)
            format.setTopMargin(0);
        if (!last)
            format.setBottomMargin(0);
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format, text);
        cursor.insertText(group.join(QChar(QChar::LineSeparator)), text);
        group.clear();
        groupChars = 0;
        first = false;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!group.isEmpty()
            && (group.size() >= DescriptionBlockLines
                || groupChars + lines[i].size() > DescriptionBlockChars))
            putGroup(false);
        group << lines[i];
        groupChars += lines[i].size();
    }
    putGroup(true);
    cursor.endEditBlock();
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

// The report's body, the same for the page and the document but for the chart and the
// description, which the document gets by other means. `shown` is what shownReport made of the
// input's explanation; the explanation's every text comes from its content.
QString reportBody(
    const ReportInput &input, const ShownReport &shown, ChartForm chartForm, bool fullTitles = true)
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
    for (const ContentChangeGroup &group : content.changes) {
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

} // namespace

QColor reportColour(int verdict)
{
    // Pure red stands out from white only 4:1; this darker red 6.5:1, the blue 8.6:1.
    return verdict > 0 ? QColor(0x00, 0x00, 0xff) : QColor(0xc0, 0x00, 0x00);
}

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 12),
        QPageLayout::Millimeter);
}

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
    QString body = reportBody(input, shownReport(input.explanation), ChartForm::Svg);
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
        .arg(language, escaped(programReportTitle()), body);
}

namespace {

std::unique_ptr<ReportTextDocument> buildReportDocument(
    const ReportInput &input, const ShownReport &shown, bool fullTitles)
{
    auto document = std::make_unique<ReportTextDocument>();
    document->setDefaultFont(reportFont(BodyPoints));
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    // A long word (a title of one long run of letters) breaks where it must, never past the page.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setMetaInformation(QTextDocument::DocumentTitle, reportTitle());
    document->setHtml(reportBody(input, shown, ChartForm::Placeholder, fullTitles));

    putDescription(*document, plainText(input.description).trimmed());
    // Each bar's placeholder becomes its chart object, the last first so that the positions of
    // those before stay as they are.
    const QList<ChartBar> bars = explanationContent(shown.explanation).chart;
    QList<std::pair<int, int>> places; // position, bar
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (name.startsWith(ChartBarPlaceholder))
                places.append({ it.fragment().position(),
                    QStringView(name).mid(ChartBarPlaceholder.size()).toInt() });
        }
    }
    if (!places.isEmpty()) {
        document->documentLayout()->registerHandler(
            ChartObjectType, new ChartObject(bars, document.get()));
    }
    QTextCursor cursor(document.get());
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        cursor.setPosition(place->first);
        cursor.setPosition(place->first + 1, QTextCursor::KeepAnchor);
        QTextCharFormat chart;
        chart.setObjectType(ChartObjectType);
        chart.setProperty(ChartBarProperty, place->second);
        chart.setFont(reportFont(ChartPoints));
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), chart);
    }
    return document;
}

// Gives `to`, whose beginning is the document `from` is, the page breaks and the cell paddings
// that keepTogether put into `from`.
void copyKeptTogether(const QTextDocument &from, QTextDocument &to)
{
    for (QTextBlock a = from.begin(), b = to.begin(); a.isValid() && b.isValid();
         a = a.next(), b = b.next()) {
        if (a.blockFormat() != b.blockFormat())
            QTextCursor(b).setBlockFormat(a.blockFormat());
    }
    const QList<QTextFrame *> fromFrames = from.rootFrame()->childFrames();
    const QList<QTextFrame *> toFrames = to.rootFrame()->childFrames();
    for (qsizetype i = 0; i < fromFrames.size() && i < toFrames.size(); ++i) {
        const auto *a = qobject_cast<const QTextTable *>(fromFrames[i]);
        auto *b = qobject_cast<QTextTable *>(toFrames[i]);
        if (!a || !b || a->rows() != b->rows() || a->columns() != b->columns())
            continue;
        if (a->format() != b->format())
            b->setFormat(a->format());
        for (int row = 0; row < a->rows(); ++row) {
            for (int column = 0; column < a->columns(); ++column) {
                const QTextCharFormat format = a->cellAt(row, column).format();
                QTextTableCell cell = b->cellAt(row, column);
                if (format != cell.format())
                    cell.setFormat(format);
            }
        }
    }
}

} // namespace

std::unique_ptr<QTextDocument> reportDocument(const ReportInput &input)
{
    const ShownReport shown = shownReport(input.explanation);
    std::unique_ptr<ReportTextDocument> document = buildReportDocument(input, shown, true);
    if (!shown.fullTitles.isEmpty())
        document->probe = buildReportDocument(input, shown, false);
    return document;
}

qreal layOutReportPages(
    QTextDocument &document, QPagedPaintDevice &device, const std::function<bool()> &going)
{
    const qreal footerHeight = QFontMetricsF(reportFont(FooterPoints), &device).height() * 2;
    const qreal pageHeight = device.height() - footerHeight;
    const qreal deviceScale = qreal(device.logicalDpiY()) / 96;
    const std::function<bool()> goOn = going ? going : [] { return true; };
    // Laid out for the device itself, so that the fonts and the chart are measured at its
    // resolution.
    const auto onPages = [&](QTextDocument &pages) {
        pages.documentLayout()->setPaintDevice(&device);
        pages.setPageSize(QSizeF(device.width(), pageHeight));
    };
    if (auto *report = dynamic_cast<ReportTextDocument *>(&document); report && report->probe) {
        QTextDocument &probe = *report->probe;
        onPages(probe);
        if (!keepTogether(probe, pageHeight, deviceScale, goOn))
            return 0;
        // Copied while the document has no page size yet: a document with one is laid out again
        // after every change.
        copyKeptTogether(probe, document);
        report->probe.reset();
    }
    onPages(document);
    // With the probe's work in place this finds nothing more to move before the last section.
    if (!keepTogether(document, pageHeight, deviceScale, goOn))
        return 0;
    return pageHeight;
}

bool paintReport(QPagedPaintDevice &device, const ReportInput &input,
    const ReportProgress &progress, const std::function<void()> &abandon)
{
    // Asks the progress whether to go on; when it says stop, `abandon` is told.
    const auto going = [&](int done, int total) {
        if (!progress || progress(done, total))
            return true;
        if (abandon)
            abandon();
        return false;
    };
    if (!going(0, 0))
        return false;
    const std::unique_ptr<QTextDocument> document = reportDocument(input);
    if (!going(0, 0))
        return false;
    const qreal pageHeight = layOutReportPages(*document, device, [&] { return going(0, 0); });
    if (pageHeight <= 0)
        return false;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const QFont footerFont = reportFont(FooterPoints);
    const qreal footerHeight = QFontMetricsF(footerFont, &device).height() * 2;
    const qreal width = device.width();
    const int pages = document->pageCount();
    const QString title = programReportTitle();
    if (!going(0, pages))
        return false;

    // Nothing reaches the device before the document is laid out, so a report stopped until
    // then has not begun on it at all (no printer job).
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    DrawWindow window(*document);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    const QPageRanges chosen = device.pageRanges();
    bool first = true;
    for (int page = 0; page < pages; ++page) {
        if (!chosen.isEmpty() && !chosen.contains(page + 1))
            continue;
        if (!first)
            device.newPage();
        first = false;
        const QRectF body(0, page * pageHeight, width, pageHeight);
        window.enter(body.bottom());
        painter.save();
        painter.translate(0, -body.top());
        painter.setClipRect(body);
        context.clip = body;
        layout->draw(&painter, context);
        painter.restore();
        window.leave(painter, body.bottom());

        painter.setFont(footerFont);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawText(QRectF(0, pageHeight, width, footerHeight),
            Qt::AlignBottom | Qt::AlignRight,
            QCoreApplication::translate("Report", "Страница %1 из %2").arg(page + 1).arg(pages));
        painter.drawText(
            QRectF(0, pageHeight, width, footerHeight), Qt::AlignBottom | Qt::AlignLeft, title);
        if (!going(page + 1, pages)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

QByteArray reportPdf(
    const ReportInput &input, const QPageLayout &layout, const ReportProgress &progress)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(layout);
        writer.setTitle(programReportTitle());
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
    writer.setResolution(300);
    writer.setPageLayout(layout);
    const std::unique_ptr<QTextDocument> document = reportDocument(input);
    const auto going = [&] { return !progress || progress(0, 0); };
    return layOutReportPages(*document, writer, going) > 0 ? document->pageCount() : 0;
}

ReportFormat reportFormatOf(const QString &path)
{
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
    const ReportProgress watched = [&](int done, int total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    QByteArray bytes;
    switch (reportFormatOf(path)) {
    case ReportFormat::Pdf:
        bytes = reportPdf(input, reportPageLayout(), watched);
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
        if (!watched(1, 1))
            return reportStopped();
        break;
    case ReportFormat::Unknown:
        return QCoreApplication::translate(
            "Report", "отчёт сохраняется только в файл .pdf, .html или .htm");
    }
    return saveFileAtomically(path, bytes);
}

#include "decisionreport.moc"
