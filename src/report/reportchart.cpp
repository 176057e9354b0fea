#include "reportchart.h"

#include "explain/contributionchart.h"
#include "reportbody.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <algorithm>
#include <cmath>

namespace {

using namespace reportparts;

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
    {
    }

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &format) override
    {
        const qreal width = widthIn(*document);
        return { width, row(*document, format, width).bottom };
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
        const ChartRow bar = row(*document, format, rect.width());
        painter->save();
        painter->setFont(format.toCharFormat().font());
        painter->translate(rect.topLeft());
        painter->setPen(Qt::black);
        paintChartRow(*painter, bar, reportColour(bar.plus ? 1 : -1));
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

    // The bar of `format` laid out on its own from the top, its label wrapped, on the scale of the
    // whole chart, as the font is measured on the device the document is laid out for.
    ChartRow row(QTextDocument &document, const QTextFormat &format, qreal width) const
    {
        const qsizetype i = format.intProperty(ChartBarProperty);
        if (i < 0 || i >= m_bars.size())
            return {};
        const QFont font = format.toCharFormat().font();
        const QPaintDevice *device = document.documentLayout()->paintDevice();
        const QFontMetricsF metrics = device
            ? QFontMetricsF(font, const_cast<QPaintDevice *>(device))
            : QFontMetricsF(font);
        return chartRow(chartFrame(metrics, 0, width, m_bars, ChartLabels::Wrapped, font, device),
            m_bars, i, 0);
    }

    QList<ChartBar> m_bars;
};

} // namespace

namespace reportparts {

QObject *newChartObject(QList<ChartBar> bars, QObject *parent)
{
    return new ChartObject(std::move(bars), parent);
}

QString chartSvg(const QList<ChartBar> &bars)
{
    QFont font(FontFamily);
    font.setPixelSize(12);
    const qreal width = 640;
    const ChartFrame frame
        = chartFrame(QFontMetricsF(font), 0, width, bars, ChartLabels::Wrapped, font);
    const auto number = [](qreal value) { return QString::number(value, 'f', 1); };

    QStringList figures;
    QString body;
    qreal top = 0;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        // Each bar laid out on its own and put below the one before, as the document does.
        const ChartRow row = chartRow(frame, bars, i, 0);
        figures << bars[i].label + QStringLiteral(": ") + bars[i].figure;
        const QString colour = reportColour(bars[i].plus ? 1 : -1).name();
        const QRectF label = QRectF(row.labelRect.left(), row.barRect.top(), row.labelRect.width(),
            row.lineHeight * row.lines.size())
                                 .translated(0, top);
        // The label in a viewport of its own, which clips it where another font runs wider.
        body += QStringLiteral("<svg x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\">")
                    .arg(number(label.left()), number(label.top()), number(label.width()),
                        number(label.height()));
        for (qsizetype l = 0; l < row.lines.size(); ++l) {
            body += QStringLiteral("<text x=\"0\" y=\"%1\" fill=\"#000000\">%2</text>")
                        .arg(number(l * row.lineHeight + row.ascent), escaped(row.lines[l]));
        }
        body += QStringLiteral("</svg>\n");
        const QRectF bar = row.barRect.translated(0, top);
        body += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                    .arg(number(bar.left()), number(bar.top()), number(bar.width()),
                        number(bar.height()), colour);
        body += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\">%4</text>\n")
                    .arg(number(row.valueRect.left()),
                        number(top + row.valueRect.top() + row.ascent), colour, escaped(row.value));
        top += row.bottom;
    }
    const qreal height = std::ceil(top);
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                          "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\">\n"
                          "<title>%3</title>\n"
                          "<g font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n")
               .arg(number(width), number(height), escaped(figures.join(QStringLiteral("; "))))
        + body + QStringLiteral("</g>\n</svg>\n");
}

} // namespace reportparts

#include "reportchart.moc"
