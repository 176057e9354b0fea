// The bar chart of the contributions: one bar per row, the pluses above the minuses, all on one
// scale so that the two sides compare by eye, in the sides' colours (sidecolours.h). One layout
// and one drawing serve the window and the report: the window shortens a label to fit (the mouse
// on it shows the row's whole title), the report breaks it over as many lines as it takes; and a
// bar can be laid out on its own, on the scale of the whole chart, as the report lays out each bar
// as an object of its own so that a long chart runs on over a page break between two bars.
#pragma once

#include "explanationcontent.h"
#include "sidecolours.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPaintDevice;
class QPainter;

// How a label is set: on one line in the width the longest needs, up to half the chart, shortened
// beyond it; or broken into lines in the left third of the chart, whole.
enum class ChartLabels { Shortened, Wrapped };

// Where one bar's pieces go: its label, the bar beside the label's first line and its figure.
struct ChartRow
{
    QRectF labelRect; // the label's column, the row's height (without the gap above it)
    QString label; // the label on one line as shown (Shortened), or whole (Wrapped)
    QStringList lines; // the label as drawn, one text to a line
    qreal lineHeight = 0;
    qreal ascent = 0;
    QRectF barRect;
    QRectF valueRect; // the figure's line
    QString value;
    bool plus = true;
    qreal bottom = 0; // where the next row begins
};

// What the bars of one chart share: the font they are set in, the label column and the scale (the
// largest magnitude is a full bar).
struct ChartFrame
{
    QFontMetricsF metrics;
    ChartLabels labels = ChartLabels::Shortened;
    QFont font; // Wrapped: the font the labels are broken into lines in, on `device`
    const QPaintDevice *device = nullptr; // none: the screen
    qreal left = 0;
    qreal labelWidth = 0;
    qreal barLeft = 0;
    qreal valueWidth = 0;
    qreal barSpace = 0;
    double largest = 0;
};

// The frame of `bars` in a strip from `left`, `width` wide, set in a font of `metrics`. Wrapped
// labels need the font itself and the device it is measured on.
ChartFrame chartFrame(const QFontMetricsF &metrics, qreal left, qreal width,
    const QList<ChartBar> &bars, ChartLabels labels = ChartLabels::Shortened,
    const QFont &font = QFont(), const QPaintDevice *device = nullptr);
// Bar `i` of `bars` laid out from `top`: a row a line and a half high for each line of its label,
// the first minus half a row below the last plus.
ChartRow chartRow(const ChartFrame &frame, const QList<ChartBar> &bars, qsizetype i, qreal top);

// The height the bars need at the painter's font height `lineHeight`, their labels on one line.
qreal chartHeight(qsizetype bars, qreal lineHeight);
// The bars laid out in `area` for a font of `metrics`, each label on one line: what paintChart
// draws.
QList<ChartRow> chartLayout(
    const QFontMetricsF &metrics, const QRectF &area, const QList<ChartBar> &bars);
// The sides' colours made readable as text on `background` (the figures are drawn in them).
QColor readableChartColour(bool plus, const QColor &background);
// One row: the label in the painter's pen, the bar and the figure in `colour`.
void paintChartRow(QPainter &painter, const ChartRow &row, const QColor &colour);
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
