// The report's chart of the contributions, laid out and drawn as the explanation's chart
// (explain/contributionchart.h) with each label wrapped whole: in the text document each bar is an
// object of its own, drawn as vectors, and the HTML page has the chart as inline SVG.
#pragma once

#include "explain/explanationcontent.h"

#include <QList>
#include <QString>
#include <QTextFormat>

class QObject;

namespace reportparts {

// The type of the document's chart objects, and the property that says which bar one is.
constexpr int ChartObjectType = QTextFormat::UserObject + 1;
constexpr int ChartBarProperty = QTextFormat::UserProperty + 1;

// The handler that lays out and draws the bars of `bars` in a text document (register it for
// ChartObjectType), owned by `parent`.
QObject *newChartObject(QList<ChartBar> bars, QObject *parent);

// The chart of an HTML page: the bars laid out as the document lays them out, as SVG rectangles
// and texts.
QString chartSvg(const QList<ChartBar> &bars);

} // namespace reportparts
