// The report's pages: the document laid out on the pages of a device with things kept whole across
// the page breaks, and painted page by page (decisionreport.h declares both).
#include "decisionreport.h"

#include "reportbody.h"
#include "reportdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace reportparts;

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

// Qt draws a paragraph (or a table cell) that runs over a page break down to the foot of the page,
// and one line more at either end: the line before the break once more on the next page, above
// its body, and the line after it on this page, below its body. The clip hides them on paper, but
// a PDF keeps clipped text in its text layer, so a search, a copy or a screen reader met each such
// line twice. So the pages are drawn through this device: it hands everything on to the painter
// of the real device but the text whose baseline lies outside the page's body. Every line of the
// document lies on one page (the layout moves a line that would cross a page break onto the next
// page), so each line is drawn on the page it is on and nowhere else, as the chart's bars are.
class PageBodyDevice final : public QPaintDevice
{
public:
    // `target` paints on `device`; `bodyHeight`: the page's body, from the device's top.
    PageBodyDevice(const QPaintDevice &device, QPainter &target, qreal bodyHeight)
        : m_device(device)
        , m_engine(target, bodyHeight)
    {
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_device.width();
        case PdmHeight:
            return m_device.height();
        case PdmWidthMM:
            return m_device.widthMM();
        case PdmHeightMM:
            return m_device.heightMM();
        case PdmNumColors:
            return m_device.colorCount();
        case PdmDepth:
            return m_device.depth();
        case PdmDpiX:
            return m_device.logicalDpiX();
        case PdmDpiY:
            return m_device.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_device.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_device.physicalDpiY();
        case PdmDevicePixelRatio:
            return m_device.devicePixelRatio();
        case PdmDevicePixelRatioScaled:
            return int(m_device.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    class Engine final : public QPaintEngine
    {
    public:
        Engine(QPainter &target, qreal bodyHeight)
            : QPaintEngine(AllFeatures)
            , m_target(target)
            , m_bodyHeight(bodyHeight)
        {
        }

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }

        // The state as the painter of this device has it, on the real painter. The transform
        // comes before the clip, which is given in the coordinates of the transform with it.
        void updateState(const QPaintEngineState &state) override
        {
            const DirtyFlags dirty = state.state();
            if (dirty & DirtyPen)
                m_target.setPen(state.pen());
            if (dirty & DirtyBrush)
                m_target.setBrush(state.brush());
            if (dirty & DirtyBrushOrigin)
                m_target.setBrushOrigin(state.brushOrigin());
            if (dirty & DirtyBackground)
                m_target.setBackground(state.backgroundBrush());
            if (dirty & DirtyBackgroundMode)
                m_target.setBackgroundMode(state.backgroundMode());
            if (dirty & DirtyFont)
                m_target.setFont(state.font());
            if (dirty & DirtyTransform) {
                m_transform = state.transform();
                m_target.setTransform(m_transform);
            }
            if (dirty & DirtyClipRegion)
                m_target.setClipRegion(state.clipRegion(), state.clipOperation());
            if (dirty & DirtyClipPath)
                m_target.setClipPath(state.clipPath(), state.clipOperation());
            if (dirty & DirtyClipEnabled)
                m_target.setClipping(state.isClipEnabled());
            if (dirty & DirtyHints) {
                m_target.setRenderHints(~state.renderHints(), false);
                m_target.setRenderHints(state.renderHints(), true);
            }
            if (dirty & DirtyCompositionMode)
                m_target.setCompositionMode(state.compositionMode());
            if (dirty & DirtyOpacity)
                m_target.setOpacity(state.opacity());
        }

        void drawTextItem(const QPointF &p, const QTextItem &text) override
        {
            const qreal baseline = m_transform.map(p).y();
            if (baseline > 0 && baseline <= m_bodyHeight)
                m_target.drawTextItem(p, text);
        }

        void drawRects(const QRect *rects, int count) override { m_target.drawRects(rects, count); }
        void drawRects(const QRectF *rects, int count) override
        {
            m_target.drawRects(rects, count);
        }
        void drawLines(const QLine *lines, int count) override { m_target.drawLines(lines, count); }
        void drawLines(const QLineF *lines, int count) override
        {
            m_target.drawLines(lines, count);
        }
        void drawEllipse(const QRectF &rect) override { m_target.drawEllipse(rect); }
        void drawEllipse(const QRect &rect) override { m_target.drawEllipse(rect); }
        void drawPath(const QPainterPath &path) override { m_target.drawPath(path); }
        void drawPoints(const QPointF *points, int count) override
        {
            m_target.drawPoints(points, count);
        }
        void drawPoints(const QPoint *points, int count) override
        {
            m_target.drawPoints(points, count);
        }
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
        {
            drawAnyPolygon(points, count, mode);
        }
        void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
        {
            drawAnyPolygon(points, count, mode);
        }
        void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override
        {
            m_target.drawPixmap(rect, pixmap, source);
        }
        void drawTiledPixmap(
            const QRectF &rect, const QPixmap &pixmap, const QPointF &offset) override
        {
            m_target.drawTiledPixmap(rect, pixmap, offset);
        }
        void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
            Qt::ImageConversionFlags flags) override
        {
            m_target.drawImage(rect, image, source, flags);
        }

    private:
        template <typename Point>
        void drawAnyPolygon(const Point *points, int count, PolygonDrawMode mode)
        {
            switch (mode) {
            case PolylineMode:
                m_target.drawPolyline(points, count);
                break;
            case ConvexMode:
                m_target.drawConvexPolygon(points, count);
                break;
            case OddEvenMode:
                m_target.drawPolygon(points, count, Qt::OddEvenFill);
                break;
            case WindingMode:
                m_target.drawPolygon(points, count, Qt::WindingFill);
                break;
            }
        }

        QPainter &m_target;
        const qreal m_bodyHeight;
        QTransform m_transform;
    };

    const QPaintDevice &m_device;
    mutable Engine m_engine;
};

} // namespace

qreal layOutReportPages(
    QTextDocument &document, QPagedPaintDevice &device, const std::function<bool()> &going)
{
    using namespace reportparts;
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
    using namespace reportparts;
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
    // The body of each page through the device that keeps each line to its own page; the foot
    // straight onto the device.
    PageBodyDevice bodyDevice(device, painter, pageHeight);
    QPainter body(&bodyDevice);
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
        const QRectF area(0, page * pageHeight, width, pageHeight);
        window.enter(area.bottom());
        body.save();
        body.translate(0, -area.top());
        body.setClipRect(area);
        context.clip = area;
        layout->draw(&body, context);
        body.restore();
        window.leave(body, area.bottom());

        painter.save();
        painter.setFont(footerFont);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawText(QRectF(0, pageHeight, width, footerHeight),
            Qt::AlignBottom | Qt::AlignRight,
            QCoreApplication::translate("Report", "Страница %1 из %2").arg(page + 1).arg(pages));
        painter.drawText(
            QRectF(0, pageHeight, width, footerHeight), Qt::AlignBottom | Qt::AlignLeft, title);
        painter.restore();
        if (!going(page + 1, pages)) {
            body.end();
            painter.end();
            return false;
        }
    }
    body.end();
    return painter.end();
}
