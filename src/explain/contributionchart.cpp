/*
 * Turns a list of signed contributions into rows of label, bar and figure, and draws them.
 * chartFrame measures once what the bars share, chartRow places one bar on that frame, and each
 * row's bottom is the top given to the next, so rows are laid out in list order. chartLayout does
 * both for a whole list with one-line labels. paintChart and the widget's tooltip lookup both go
 * through it, so the mouse finds a label where it was drawn. The widget keeps only its bars and
 * lays them out afresh each time.
 */
#include "contributionchart.h"

#include "platform/look.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

qreal rowHeight(qreal lineHeight) { return lineHeight * 1.5; }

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
        // The width has to be set before the next createLine, which starts where this line ends.
        line.setLineWidth(width);
        QString piece = text.mid(line.textStart(), line.textLength());
        // The space a line was broken at still belongs to its text, so it is cut off here.
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    // At least one line, even for an empty label, so that chartRow gives the row its full height.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

} // namespace

ChartFrame chartFrame(const QFontMetricsF &metrics, qreal left, qreal width,
    const QList<ChartBar> &bars, ChartLabels labels, const QFont &font, const QPaintDevice *device)
{
    // Filled by position: the order here must follow the order of ChartFrame's members.
    ChartFrame frame { metrics, labels, font, device, left };
    const qreal line = metrics.height();
    if (labels == ChartLabels::Wrapped) {
        frame.labelWidth = width / 3;
    } else {
        // The width the longest label needs, up to half the chart.
        qreal longest = 0;
        for (const ChartBar &bar : bars)
            longest = std::max(longest, metrics.horizontalAdvance(bar.label));
        // Rounded up so that the longest label is not elided over a fraction of a pixel.
        frame.labelWidth = std::min(std::ceil(longest), width / 2);
    }
    frame.barLeft = left + frame.labelWidth + line / 2;
    frame.valueWidth = metrics.horizontalAdvance(QStringLiteral("0,000E000"));
    // What the label column, the gap and the figure leave, never below zero in a narrow strip.
    // With a width of 400, a line of 16, labels of 200 and figures of 60, the bars get 400 - 208 -
    // 60 = 132.
    frame.barSpace = std::max<qreal>(0, left + width - frame.barLeft - frame.valueWidth);
    for (const ChartBar &bar : bars) {
        // An infinite value would shrink every other bar to nothing, so it takes no part in the
        // scale.
        if (std::isfinite(bar.value))
            frame.largest = std::max(frame.largest, std::abs(bar.value));
    }
    return frame;
}

ChartRow chartRow(const ChartFrame &frame, const QList<ChartBar> &bars, qsizetype i, qreal top)
{
    const ChartBar &bar = bars[i];
    const qreal line = frame.metrics.height();
    // The gap goes in wherever the side changes from the bar before, so the list must come grouped
    // by side.
    if (i > 0 && bar.plus != bars[i - 1].plus)
        top += rowHeight(line) / 2;
    ChartRow row;
    row.lineHeight = line;
    row.ascent = frame.metrics.ascent();
    if (frame.labels == ChartLabels::Wrapped) {
        row.label = bar.label;
        row.lines = wrappedLines(bar.label, frame.font, frame.device, frame.labelWidth);
    } else {
        row.label = frame.metrics.elidedText(bar.label, Qt::ElideRight, frame.labelWidth);
        row.lines = QStringList { row.label };
    }
    // A quarter of a line above the label's first line and below its last.
    const qreal textTop = top + line / 4;
    // With a line of 16, a one-line label makes a row 24 high and a two-line label one of 40.
    row.labelRect = QRectF(frame.left, top, frame.labelWidth, line * row.lines.size() + line / 2);
    // Minuses grow rightwards too, by magnitude: with 132 of space and a largest of 2, a value of
    // -0.5 gets 33. A largest of 0 would divide by zero, so such bars have no length, nor do
    // values that are not finite.
    const qreal length = frame.largest > 0 && std::isfinite(bar.value)
        ? frame.barSpace * std::abs(bar.value) / frame.largest
        : 0;
    row.barRect = QRectF(frame.barLeft, textTop, length, line);
    row.valueRect = QRectF(row.barRect.right() + line / 3, textTop, frame.valueWidth, line);
    row.value = bar.figure;
    row.plus = bar.plus;
    row.bottom = row.labelRect.bottom();
    return row;
}

// Four bars at a line of 16 need 24 * 4.5 = 108; the gap is counted even when all bars are on one
// side.
qreal chartHeight(qsizetype bars, qreal lineHeight)
{
    // A gap of half a row between the pluses and the minuses.
    return rowHeight(lineHeight) * (qreal(bars) + 0.5);
}

QColor readableChartColour(bool plus, const QColor &background)
{
    return screenSideColour(plus, background);
}

QList<ChartRow> chartLayout(
    const QFontMetricsF &metrics, const QRectF &area, const QList<ChartBar> &bars)
{
    const ChartFrame frame = chartFrame(metrics, area.left(), area.width(), bars);
    QList<ChartRow> rows;
    qreal top = area.top();
    for (qsizetype i = 0; i < bars.size(); ++i) {
        rows.append(chartRow(frame, bars, i, top));
        top = rows.last().bottom;
    }
    return rows;
}

void paintChartRow(QPainter &painter, const ChartRow &row, const QColor &colour)
{
    // Each line centred in its own line's height, as a row of one line is in the row.
    constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
    for (qsizetype l = 0; l < row.lines.size(); ++l) {
        painter.drawText(QRectF(row.labelRect.left(), row.barRect.top() + l * row.lineHeight,
                             row.labelRect.width(), row.lineHeight),
            flags, row.lines[l]);
    }
    painter.fillRect(row.barRect, colour);
    // The pen is put back after the figure, or the next row's label would take this row's colour.
    const QPen textPen = painter.pen();
    painter.setPen(colour);
    painter.drawText(row.valueRect, flags, row.value);
    painter.setPen(textPen);
}

void paintChart(
    QPainter &painter, const QRectF &area, const QList<ChartBar> &bars, const QColor &background)
{
    const QList<ChartRow> rows = chartLayout(QFontMetricsF(painter.font()), area, bars);
    painter.save();
    for (const ChartRow &row : rows) {
        paintChartRow(painter, row,
            background.isValid() ? screenSideColour(row.plus, background)
                                 : printSideColour(row.plus));
    }
    painter.restore();
}

ContributionChart::ContributionChart(QWidget *parent)
    : QWidget(parent)
{
    // The height is fixed at sizeHint's, which is why setBars must call updateGeometry when the
    // number of bars changes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ContributionChart::setBars(QList<ChartBar> bars)
{
    m_bars = std::move(bars);
    updateGeometry();
    update();
}

QSize ContributionChart::sizeHint() const
{
    return { 400, int(std::ceil(chartHeight(m_bars.size(), fontMetrics().height()))) };
}

// The same height as sizeHint, so that a layout short of room narrows the chart but does not cut
// off its last rows.
QSize ContributionChart::minimumSizeHint() const { return { 200, sizeHint().height() }; }

void ContributionChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    paintChart(painter, QRectF(rect()), m_bars, palette().color(QPalette::Window));
}

QString ContributionChart::titleAt(const QPoint &position) const
{
    // Must use the same font and rectangle as paintEvent; rows and bars share their indexes.
    const QList<ChartRow> rows = chartLayout(QFontMetricsF(font()), QRectF(rect()), m_bars);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].labelRect.contains(position))
            return m_bars[i].title.isEmpty() ? m_bars[i].label : m_bars[i].title;
    }
    return QString();
}

// A label shortened to fit shows its row's whole title when the mouse rests on it.
bool ContributionChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString title = titleAt(help->pos());
        if (title.isEmpty()) {
            // Off the labels, a tip left from another row is taken down.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), plainTextToolTip(title), this);
        }
        return true;
    }
    return QWidget::event(event);
}
