#include "decisionreport.h"

#include "explain/contributionchart.h"
#include "platform/files.h"
#include "wwconfig.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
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

namespace {

const QString FontFamily = QStringLiteral("DejaVu Sans");
const QString ReportTitle = QStringLiteral("Отчёт о решении");
constexpr qreal BodyPoints = 10;
constexpr qreal ChartPoints = 9;
constexpr qreal FooterPoints = 8;

// The verdict's colour as CSS.
QString verdictCss(int verdict) { return verdictColour(verdict).name(); }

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

// A table: a header row repeated on every page it runs over, then the rows; `right` marks the
// columns of figures, right-aligned so that their places line up.
QString table(const QStringList &titles, const QList<QStringList> &rows, const QList<bool> &right,
    const QList<QString> &rowStyles = {})
{
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
        "style=\"border-collapse:collapse; border-style:solid; border-color:#808080; "
        "margin-bottom:6px\">\n<thead><tr>");
    for (const QString &title : titles) {
        html
            += QStringLiteral("<th style=\"background-color:#e8e8e8\">%1</th>").arg(escaped(title));
    }
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString style = rowStyles.value(r);
        html += QStringLiteral("<tr>");
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            QString attributes;
            if (right.value(c))
                attributes += QStringLiteral(" align=\"right\"");
            if (!style.isEmpty())
                attributes += QStringLiteral(" style=\"%1\"").arg(style);
            html += QStringLiteral("<td%1>%2</td>").arg(attributes, escaped(rows[r][c]));
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody></table>\n");
}

// ---- long titles ------------------------------------------------------------------------------

// How far back from the cut a space is looked for, so that the beginning ends on a whole word.
constexpr qsizetype TitleWordSlack = 40;

const QString FullTitlesHeading = QStringLiteral("Наименования полностью");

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
        QStringList &titles = (plus ? shown.explanation.input.pluses : shown.explanation.input.minuses).titles;
        for (qsizetype row = 0; row < titles.size(); ++row) {
            const QString title = shownTitle(titles[row]);
            if (title.size() == titles[row].size() && title == titles[row])
                continue;
            shown.fullTitles.append(
                { (plus ? QStringLiteral("Плюс ") : QStringLiteral("Минус ")) + QString::number(row + 1),
                    titles[row] });
            titles[row] = title;
        }
    }
    return shown;
}

QString rowTable(const Explanation &e, DecisionList list)
{
    const qsizetype count
        = (list == DecisionList::Pluses ? e.weighing.pluses : e.weighing.minuses).size();
    QList<QStringList> rows;
    for (int row = 0; row < count; ++row)
        rows << rowCells(e, list, row);
    // № and the three figures right-aligned; the title and the grades as text.
    return table(rowColumnTitles(), rows, { true, false, false, false, true, true, true });
}

QString comparisonTable(const Explanation &e)
{
    QList<QStringList> rows;
    QList<QString> styles;
    for (int item = 0; item < ComparisonCount; ++item) {
        rows << QStringList { ComparisonItems.at(item), comparisonOutcome(e, item) };
        QStringList style;
        if (e.comparisons[item])
            style << QStringLiteral("color:") + verdictCss(*e.comparisons[item]);
        if (item == e.input.chosenItem)
            style << QStringLiteral("font-weight:bold");
        styles << style.join(QStringLiteral("; "));
    }
    return table(comparisonColumnTitles(), rows, {}, styles);
}

// ---- the chart --------------------------------------------------------------------------------

// Where the text document's chart goes: an image name that only the report itself writes (every
// typed text is escaped, so no typed text can make an image), replaced by the chart object as
// soon as the document is built.
const QString ChartPlaceholder = QStringLiteral("weighwise-chart:contributions");
// Where the text document's description goes, made the same way: the description is put in with
// a cursor (see putDescription), not read through HTML.
const QString DescriptionPlaceholder = QStringLiteral("weighwise-text:description");
constexpr int ChartObjectType = QTextFormat::UserObject + 1;

// The chart of an HTML page: the same layout as paintChart, as SVG rectangles and texts.
QString chartSvg(const QList<ChartBar> &bars)
{
    QFont font(FontFamily);
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    const qreal width = 640;
    const qreal height = std::ceil(chartHeight(bars.size(), metrics.height()));
    const QList<ChartRow> rows = chartLayout(metrics, QRectF(0, 0, width, height), bars);
    const auto number = [](qreal value) { return QString::number(value, 'f', 1); };
    // The baseline that centres a line of the font in `rect`, as Qt::AlignVCenter does.
    const auto baseline = [&](const QRectF &rect) {
        return rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    };

    QStringList figures;
    for (const ChartBar &bar : bars)
        figures << bar.label + QStringLiteral(": ") + figureText(bar.value);
    QString svg
        = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                         "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\">\n"
                         "<title>%3</title>\n"
                         "<g font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n")
              .arg(number(width), number(height), escaped(figures.join(QStringLiteral("; "))));
    for (const ChartRow &row : rows) {
        const QString colour = chartColour(row.plus).name();
        // The label in a viewport of its own, which clips it where another font runs wider.
        svg += QStringLiteral("<svg x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\">"
                              "<text x=\"0\" y=\"%5\" fill=\"#000000\">%6</text></svg>\n")
                   .arg(number(row.labelRect.left()), number(row.labelRect.top()),
                       number(row.labelRect.width()), number(row.labelRect.height()),
                       number(baseline(row.labelRect) - row.labelRect.top()), escaped(row.label));
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(number(row.barRect.left()), number(row.barRect.top()),
                       number(row.barRect.width()), number(row.barRect.height()), colour);
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\">%4</text>\n")
                   .arg(number(row.valueRect.left()), number(baseline(row.valueRect)), colour,
                       escaped(row.value));
    }
    return svg + QStringLiteral("</g>\n</svg>\n");
}

// The chart in the text document: an inline object drawn by paintChart, the whole width of the
// text, as tall as its bars need at the chart's font on the device it is laid out for.
class ChartObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    ChartObject(QList<ChartBar> bars, QObject *parent)
        : QObject(parent)
        , m_bars(std::move(bars))
    {
    }

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &format) override
    {
        const QFont font = format.toCharFormat().font();
        QPaintDevice *device = document->documentLayout()->paintDevice();
        const qreal line
            = device ? QFontMetricsF(font, device).height() : QFontMetricsF(font).height();
        const qreal page = document->pageSize().width();
        // A hair narrower than the line, so that rounding never pushes it onto a line of its own.
        const qreal width
            = (page > 0 ? page : document->textWidth()) - 2 * document->documentMargin() - 1;
        return { std::max<qreal>(width, 0), chartHeight(m_bars.size(), line) };
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
        const QTextFormat &format) override
    {
        painter->save();
        painter->setFont(format.toCharFormat().font());
        painter->setPen(Qt::black);
        paintChart(*painter, rect, m_bars);
        painter->restore();
    }

private:
    QList<ChartBar> m_bars;
};

// The report's text document: it loads nothing. An image or a style sheet named in its HTML is
// neither read from a file nor fetched; the report names none, and this stays so even if it did.
class ReportTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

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

// A section (a second-level heading and what follows it up to the next one) that would run over
// the foot of a page but fits on one page starts on the next page instead, so that no table of a
// few rows is cut and no heading is left alone at the foot of a page. Longer sections run on.
// `going` is asked after each section and stops the work when it answers false (then false).
bool keepSectionsTogether(
    QTextDocument &document, qreal pageHeight, const std::function<bool()> &going)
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
    for (qsizetype i = 0; i < headings.size(); ++i) {
        // Each break moves everything after it, so every section is measured after the breaks
        // before it are in place.
        const qreal top = layout.blockBoundingRect(headings[i]).top();
        const qreal bottom = i + 1 < headings.size() ? bottomOf(layout, headings[i + 1].previous())
                                                     : layout.documentSize().height();
        const qreal pageBottom = (std::floor(top / pageHeight) + 1) * pageHeight;
        if (bottom > pageBottom && bottom - top <= pageHeight) {
            QTextBlockFormat format = headings[i].blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(headings[i]).setBlockFormat(format);
        }
        if (!going())
            return false;
    }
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
// input's explanation.
QString reportBody(const ReportInput &input, const ShownReport &shown, ChartForm chartForm)
{
    const Explanation &e = shown.explanation;
    QString html;
    html += QStringLiteral("<h1 style=\"font-size:20pt; font-weight:bold; margin-bottom:0px\">"
                           "Weighwise</h1>\n");
    html += paragraph(
        escaped(ReportTitle), QStringLiteral("font-size:15pt; margin-top:2px; margin-bottom:2px"));
    if (input.date.isValid())
        html += paragraph(escaped(reportDateText(input.date)), QStringLiteral("color:#404040"));

    html += heading(QStringLiteral("Решение"));
    const QString description = plainText(input.description).trimmed();
    if (description.isEmpty()) {
        html += paragraph(
            escaped(QStringLiteral("Описание не введено.")), QStringLiteral("color:#606060"));
    } else {
        html += paragraph(chartForm == ChartForm::Svg
                ? escapedLines(description)
                : QStringLiteral("<img src=\"%1\"/>").arg(DescriptionPlaceholder),
            QStringLiteral("white-space:pre-wrap"));
    }

    html += heading(QStringLiteral("Результат"));
    if (!e.weighed())
        return html + paragraph(escaped(QStringLiteral("Результат не вычисляется.")));
    const int verdict = e.weighing.verdict;
    html += paragraph(
        QStringLiteral("<span style=\"font-size:16pt; font-weight:bold; color:%1\">%2</span>")
            .arg(verdictCss(verdict), escaped(verdictCaption(verdict))));
    html += paragraph(escaped(balanceText(e.weighing) + QLatin1Char('.')));
    html += paragraph(escaped(totalsText(e.weighing)));
    if (e.closeCall())
        html += paragraph(escaped(closeCallText()), QStringLiteral("color:#ff0000"));

    html += heading(QStringLiteral("Плюсы"));
    html += rowTable(e, DecisionList::Pluses);
    html += heading(QStringLiteral("Минусы"));
    html += rowTable(e, DecisionList::Minuses);
    if (!shown.fullTitles.isEmpty()) {
        html += paragraph(escaped(QStringLiteral("Длинные наименования сокращены; полностью они "
                                                 "приведены в конце отчёта, в разделе ")
                              + quoted(FullTitlesHeading) + QLatin1Char('.')),
            QStringLiteral("color:#606060"));
    }

    html += heading(QStringLiteral("Вклады в результат"));
    const QList<ChartBar> bars = chartBars(e);
    html += chartForm == ChartForm::Svg
        ? QStringLiteral("<div>\n%1</div>\n").arg(chartSvg(bars))
        : paragraph(QStringLiteral("<img src=\"%1\"/>").arg(ChartPlaceholder));

    html += heading(ComparisonHeading);
    const int chosen = e.input.chosenItem;
    html += paragraph(escaped(chosen >= 0 && chosen < ComparisonCount
            ? QStringLiteral("Выбрано: ") + quoted(ComparisonItems.at(chosen)) + QLatin1Char('.')
            : QStringLiteral("Выбранное соотношение %1 не совпадает ни с одним пунктом списка.")
                  .arg(figureText(e.input.topRatio))));
    if (e.numbersUsed())
        html += paragraph(escaped(numbersText(e)));

    html += heading(QStringLiteral("Почему такой результат"));
    html += paragraph(escaped(comparisonText(e)));
    html += comparisonTable(e);
    html += paragraph(escaped(QStringLiteral("Замена одной оценки")),
        QStringLiteral("font-weight:bold; margin-top:10px"));
    QStringList lines;
    for (const QString &line : gradeChangeLines(e))
        lines << escaped(line);
    html += paragraph(lines.join(QStringLiteral("<br/>\n")));

    // Last, so that the rest of the report comes before what may run over many pages; plain
    // paragraphs, which Qt lays out and draws quickly however long they are.
    if (!shown.fullTitles.isEmpty()) {
        html += heading(FullTitlesHeading);
        for (const FullTitle &title : shown.fullTitles) {
            const QString lead
                = QStringLiteral("<span style=\"font-weight:bold\">%1.</span> ").arg(escaped(title.row));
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

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 12),
        QPageLayout::Millimeter);
}

QString reportDateText(const QDate &date)
{
    return QLocale(QLocale::Russian).toString(date, QLocale::LongFormat);
}

QString reportHtml(const ReportInput &input)
{
    const QString title = QStringLiteral("Weighwise — ") + ReportTitle;
    return QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"ru\" xml:lang=\"ru\">\n"
        "<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n<style>\n"
        "body { font-family: \"DejaVu Sans\", sans-serif; font-size: 10pt; color: #000000;"
        " max-width: 180mm; margin: 15mm auto; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #808080; vertical-align: top;"
        " overflow-wrap: anywhere; }\n"
        "svg { max-width: 100%; height: auto; }\n"
        "</style>\n</head>\n<body>\n%2</body>\n</html>\n")
        .arg(escaped(title), reportBody(input, shownReport(input.explanation), ChartForm::Svg));
}

std::unique_ptr<QTextDocument> reportDocument(const ReportInput &input)
{
    auto document = std::make_unique<ReportTextDocument>();
    document->setDefaultFont(reportFont(BodyPoints));
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    // A long word (a title of one long run of letters) breaks where it must, never past the page.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setMetaInformation(QTextDocument::DocumentTitle, ReportTitle);
    const ShownReport shown = shownReport(input.explanation);
    document->setHtml(reportBody(input, shown, ChartForm::Placeholder));

    putDescription(*document, plainText(input.description).trimmed());
    // The placeholder becomes the chart object.
    const int chartAt = placeholderAt(*document, ChartPlaceholder);
    if (chartAt >= 0) {
        document->documentLayout()->registerHandler(
            ChartObjectType, new ChartObject(chartBars(shown.explanation), document.get()));
        QTextCursor cursor(document.get());
        cursor.setPosition(chartAt);
        cursor.setPosition(chartAt + 1, QTextCursor::KeepAnchor);
        QTextCharFormat chart;
        chart.setObjectType(ChartObjectType);
        chart.setFont(reportFont(ChartPoints));
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), chart);
    }
    return document;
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
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // Laid out for the device itself, so that the fonts and the chart are measured at its
    // resolution.
    layout->setPaintDevice(&device);
    const QFont footerFont = reportFont(FooterPoints);
    const qreal footerHeight = QFontMetricsF(footerFont, &device).height() * 2;
    const qreal width = device.width();
    const qreal pageHeight = device.height() - footerHeight;
    document->setPageSize(QSizeF(width, pageHeight));
    if (!going(0, 0) || !keepSectionsTogether(*document, pageHeight, [&] { return going(0, 0); }))
        return false;
    const int pages = document->pageCount();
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
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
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
            QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages));
        painter.drawText(QRectF(0, pageHeight, width, footerHeight),
            Qt::AlignBottom | Qt::AlignLeft, QStringLiteral("Weighwise — ") + ReportTitle);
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
        writer.setTitle(QStringLiteral("Weighwise — ") + ReportTitle);
        writer.setCreator(QStringLiteral("Weighwise " WW_VERSION));
        if (!paintReport(writer, input, progress))
            return {};
    }
    return bytes;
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

const QString ReportStopped = QStringLiteral("создание отчёта прервано");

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
            return ReportStopped;
        if (bytes.isEmpty())
            return QStringLiteral("не удалось построить PDF");
        break;
    case ReportFormat::Html:
        // One step: the page is text, made in a moment even for the largest decision.
        if (!watched(0, 1))
            return ReportStopped;
        bytes = reportHtml(input).toUtf8();
        if (!watched(1, 1))
            return ReportStopped;
        break;
    case ReportFormat::Unknown:
        return QStringLiteral("отчёт сохраняется только в файл .pdf, .html или .htm");
    }
    return saveFileAtomically(path, bytes);
}

#include "decisionreport.moc"
