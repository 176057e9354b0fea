/*
 * Draws one horizontal bar per option around a shared 50/50 line, and wraps that drawing in a
 * widget. The painting function first derives one scale from all the bars, then lays out each
 * row's label, bar and figure from top to bottom, and draws the middle line last, over the bars.
 * Height and painting use the same row height and gap, so a change to the row layout must reach
 * both. The widget only stores the bars and passes its font, palette and rectangle to the painting
 * function.
 */
#include "balancechart.h"

#include "explain/sidecolours.h"
#include "platform/look.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal RowGap = 4;

qreal rowHeight(qreal lineHeight) { return lineHeight * 1.4; }

} // namespace

// With a line height of 20 a row is 28, so three bars need 4 * 32 + 4 = 132.
qreal balanceChartHeight(qsizetype bars, qreal lineHeight)
{
    // A row per bar and one below for the 50/50 line's label.
    return qreal(bars + 1) * (rowHeight(lineHeight) + RowGap) + RowGap;
}

// Rounds the longest bar up to a quarter of a decade, so small differences still fill the chart. A
// ratio of 2 has the logarithm 0.301, which gives a scale of 0.5. The lower bound of 0.25 also
// keeps the division by the scale valid when there are no bars or all are zero.
double balanceScaleDecades(const QList<BalanceBar> &bars)
{
    double largest = 0;
    for (const BalanceBar &bar : bars)
        largest = std::max(largest, std::abs(bar.value));
    return std::clamp(std::ceil(largest * 4) / 4, 0.25, MaxBalanceDecades);
}

// A negative reach would give a negative width, so the left edge is the smaller of the two ends.
// In an area 400 wide, the value -0.25 on a scale of 0.5 starts 100 left of the middle and is 100
// wide.
QRectF balanceBarRect(const QRectF &bars, qreal top, qreal height, double value, double decades)
{
    const qreal middle = bars.center().x();
    const qreal reach = bars.width() / 2 * std::clamp(value / decades, -1.0, 1.0);
    return QRectF(std::min(middle, middle + reach), top, std::abs(reach), height);
}

void paintBalanceChart(QPainter &painter, const QRectF &area, const QList<BalanceBar> &bars,
    const QString &middle, const QColor &background)
{
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    const qreal row = rowHeight(line);
    // The names on the left, a quarter of the width at most; the figures' room at each end.
    qreal labelWidth = 0;
    for (const BalanceBar &bar : bars)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bar.label));
    labelWidth = std::min(labelWidth + line, area.width() / 4);
    const QRectF barArea(area.left() + labelWidth, area.top(), area.width() - labelWidth,
        area.height());
    const double decades = balanceScaleDecades(bars);
    // The caller's pen supplies the text colour, so it has to be read before the loop changes the
    // pen.
    const QColor text = readableColour(painter.pen().color(), background);

    qreal top = area.top() + RowGap;
    for (const BalanceBar &bar : bars) {
        painter.setPen(text);
        const QRectF labelRect(area.left(), top, labelWidth - line / 2, row);
        painter.drawText(labelRect, Qt::AlignRight | Qt::AlignVCenter,
            metrics.elidedText(bar.label, Qt::ElideRight, labelRect.width()));
        const QColor colour = screenSideColour(verdictSide(bar.verdict), background);
        const QRectF barRect = balanceBarRect(barArea, top + row * 0.15, row * 0.7, bar.value, decades);
        painter.fillRect(barRect, colour);
        // The figure beside the bar's end, on the side away from the middle where there is room,
        // else towards it.
        painter.setPen(colour);
        const qreal figureWidth = metrics.horizontalAdvance(bar.figure) + line / 2;
        const bool right = bar.value >= 0;
        QRectF figureRect = right
            ? QRectF(barRect.right() + line / 4, top, figureWidth, row)
            : QRectF(barRect.left() - line / 4 - figureWidth, top, figureWidth, row);
        // The other side of the middle line is free in this row, because the bar grows away from
        // it.
        if (figureRect.right() > barArea.right() || figureRect.left() < barArea.left())
            figureRect = right ? QRectF(barArea.center().x() - figureWidth - line / 4, top, figureWidth, row)
                               : QRectF(barArea.center().x() + line / 4, top, figureWidth, row);
        painter.drawText(figureRect, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
            metrics.elidedText(bar.figure, Qt::ElideRight, figureRect.width()));
        top += row + RowGap;
    }
    // The 50/50 line through every row, and its name under it.
    painter.setPen(QPen(text, 1, Qt::DashLine));
    // After the loop, top is just below the last row: the line ends there and its label takes the
    // extra row that balanceChartHeight counts.
    const qreal x = barArea.center().x();
    painter.drawLine(QPointF(x, area.top()), QPointF(x, top));
    painter.setPen(text);
    painter.drawText(QRectF(x - area.width() / 4, top, area.width() / 2, row), Qt::AlignCenter, middle);
}

BalanceChart::BalanceChart(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The preferred height depends on the number of bars, so the layout is told as well; the repaint
// is still needed when the size stays the same.
void BalanceChart::setBars(QList<BalanceBar> bars, const QString &middle)
{
    m_bars = std::move(bars);
    m_middle = middle;
    updateGeometry();
    update();
}

QSize BalanceChart::sizeHint() const
{
    return QSize(480, int(std::ceil(balanceChartHeight(m_bars.size(), fontMetrics().height()))));
}

QSize BalanceChart::minimumSizeHint() const { return QSize(240, sizeHint().height()); }

void BalanceChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    paintBalanceChart(painter, QRectF(rect()), m_bars, m_middle, palette().color(QPalette::Window));
}
