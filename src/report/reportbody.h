// The parts of the report its units share: the report's own texts and fonts, typed text made
// safe for it, what it shows of a decision (the long titles shortened), and the HTML body the page
// and the text document are both made from.
#pragma once

#include "decisionreport.h"

#include <QFont>
#include <QList>
#include <QString>

namespace reportparts {

inline const QString FontFamily = QStringLiteral("DejaVu Sans");

constexpr qreal BodyPoints = 10;
constexpr qreal ChartPoints = 9;
constexpr qreal FooterPoints = 8;

// The report's own texts are in the interface's language, asked for each time a report is made.
QString reportTitle();
// The title of the PDF, the HTML page and the foot of every page.
QString programReportTitle();
// The report's font at `points`.
QFont reportFont(qreal points);

// A typed text as it may stand in the report: line ends made one kind ('\n'), and the characters
// that are not text (control characters, and those the text document reserves for its own
// structure) shown as the replacement character, so that nothing typed is hidden or taken for
// part of the document.
QString plainText(const QString &text);
// Any text as HTML content or as a quoted attribute value: never markup.
QString escaped(const QString &text);

// Where the text document's pieces go: image names that only the report itself writes (every
// typed text is escaped, so no typed text can make an image), replaced as soon as the document is
// built. Each bar of the chart is a paragraph of its own, so that a long chart runs on over a
// page break between two bars.
inline const QString ChartBarPlaceholder = QStringLiteral("weighwise-chart:bar-");
// The description is put in with a cursor (see putDescription), not read through HTML.
inline const QString DescriptionPlaceholder = QStringLiteral("weighwise-text:description");
// About the most characters a paragraph of the document holds (a longer line of the description
// stays whole; a long title is cut into pieces of at most this many).
constexpr qsizetype DescriptionBlockChars = 4096;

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

ShownReport shownReport(const Explanation &e);

enum class ChartForm { Svg, Placeholder };

// The report's body, the same for the page and the document but for the chart and the
// description, which the document gets by other means. `shown` is what shownReport made of the
// input's explanation; the explanation's every text comes from its content.
QString reportBody(const ReportInput &input, const ShownReport &shown, ChartForm chartForm,
    bool fullTitles = true);

} // namespace reportparts
