// The balance of every option compared, on one scale: the 50/50 line in the middle, each option's
// bar reaching right when its pluses weigh more and left when its minuses do, as far as the
// ratio's logarithm (so that 2 times either way reach equally far). The drawing is a plain
// function of a painter and a rectangle, so a window and an image draw the same chart.
#pragma once

#include "comparisoncontent.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>

// The height the bars need at a font height of `lineHeight`.
qreal balanceChartHeight(qsizetype bars, qreal lineHeight);
// The bar of `bar` in the bars' area `bars`: how far it reaches from the middle, on a scale
// whose ends are `decades` decades of the ratio from 50/50 either way.
QRectF balanceBarRect(const QRectF &bars, qreal top, qreal height, double value, double decades);
// How far either end of the scale reaches: the largest bar, in whole decades, at least one.
double balanceScaleDecades(const QList<BalanceBar> &bars);
// The chart in `area`, its colours readable on `background` (the window's, or white on paper).
void paintBalanceChart(QPainter &painter, const QRectF &area, const QList<BalanceBar> &bars,
    const QString &middle, const QColor &background);

class BalanceChart : public QWidget
{
public:
    explicit BalanceChart(QWidget *parent = nullptr);
    void setBars(QList<BalanceBar> bars, const QString &middle);
    const QList<BalanceBar> &bars() const { return m_bars; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<BalanceBar> m_bars;
    QString m_middle;
};
