// The bar chart of the contributions: one bar per row, the pluses in blue above the minuses in
// red, all on one scale so that the two sides compare by eye. The drawing is a plain function of
// a painter and a rectangle, so a window and a printed page draw the same chart.
#pragma once

#include "explanationcontent.h"
#include "sidecolours.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

class QFontMetricsF;
class QPainter;

// Where one bar's pieces go: its label (shortened to fit), the bar and its figure.
struct ChartRow
{
    QRectF labelRect;
    QString label;
    QRectF barRect;
    QRectF valueRect;
    QString value;
    bool plus = true;
};

// The height the bars need at the painter's font height `lineHeight`.
qreal chartHeight(qsizetype bars, qreal lineHeight);
// The bars laid out in `area` for a font of `metrics`: what paintChart draws. (The report lays
// out its own chart, in the same order and on one scale, so that its labels can wrap.)
QList<ChartRow> chartLayout(
    const QFontMetricsF &metrics, const QRectF &area, const QList<ChartBar> &bars);
// The sides' colours made readable as text on `background` (the figures are drawn in them).
QColor readableChartColour(bool plus, const QColor &background);
// The chart in `area`; with a valid `background` (a window's), its colours are the sides' readable
// on it (sidecolours.h), else the printed ones.
void paintChart(QPainter &painter, const QRectF &area, const QList<ChartBar> &bars,
    const QColor &background = QColor());

class ContributionChart : public QWidget
{
public:
    explicit ContributionChart(QWidget *parent = nullptr);
    void setBars(QList<ChartBar> bars);
    const QList<ChartBar> &bars() const { return m_bars; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The whole title of the row whose label is at `position`; empty off the labels.
    QString titleAt(const QPoint &position) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<ChartBar> m_bars;
};
