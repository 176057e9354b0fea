#include "contributionchart.h"

#include "platform/look.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

qreal rowHeight(qreal lineHeight) { return lineHeight * 1.5; }

} // namespace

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
    const qreal line = metrics.height();
    const qreal row = rowHeight(line);
    // Titles take the width the longest needs, up to half the chart; the bars share one scale,
    // the largest magnitude.
    qreal longest = 0;
    for (const ChartBar &bar : bars)
        longest = std::max(longest, metrics.horizontalAdvance(bar.label));
    const qreal labelWidth = std::min(std::ceil(longest), area.width() / 2);
    const qreal barLeft = area.left() + labelWidth + line / 2;
    const qreal valueWidth = metrics.horizontalAdvance(QStringLiteral("0,000E000"));
    const qreal barSpace = std::max<qreal>(0, area.right() - barLeft - valueWidth);
    double largest = 0;
    for (const ChartBar &bar : bars) {
        if (std::isfinite(bar.value))
            largest = std::max(largest, std::abs(bar.value));
    }

    QList<ChartRow> rows;
    qreal top = area.top();
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const ChartBar &bar = bars[i];
        if (i > 0 && bar.plus != bars[i - 1].plus)
            top += row / 2;
        const qreal length = largest > 0 && std::isfinite(bar.value)
            ? barSpace * std::abs(bar.value) / largest
            : 0;
        const QRectF barRect(barLeft, top + (row - line) / 2, length, line);
        rows.append({ QRectF(area.left(), top, labelWidth, row),
            metrics.elidedText(bar.label, Qt::ElideRight, labelWidth), barRect,
            QRectF(barRect.right() + line / 3, top, valueWidth, row), bar.figure, bar.plus });
        top += row;
    }
    return rows;
}

void paintChart(
    QPainter &painter, const QRectF &area, const QList<ChartBar> &bars, const QColor &background)
{
    const QList<ChartRow> rows = chartLayout(QFontMetricsF(painter.font()), area, bars);
    painter.save();
    const QPen textPen = painter.pen(); // the titles in the text colour, the figures in the bar's
    for (const ChartRow &row : rows) {
        const QColor colour = background.isValid() ? screenSideColour(row.plus, background)
                                                   : printSideColour(row.plus);
        painter.setPen(textPen);
        painter.drawText(row.labelRect, Qt::AlignVCenter | Qt::AlignLeft, row.label);
        painter.fillRect(row.barRect, colour);
        painter.setPen(colour);
        painter.drawText(row.valueRect, Qt::AlignVCenter | Qt::AlignLeft, row.value);
    }
    painter.restore();
}

ContributionChart::ContributionChart(QWidget *parent)
    : QWidget(parent)
{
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

QSize ContributionChart::minimumSizeHint() const { return { 200, sizeHint().height() }; }

void ContributionChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    paintChart(painter, QRectF(rect()), m_bars, palette().color(QPalette::Window));
}

QString ContributionChart::titleAt(const QPoint &position) const
{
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
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), plainTextToolTip(title), this);
        }
        return true;
    }
    return QWidget::event(event);
}
