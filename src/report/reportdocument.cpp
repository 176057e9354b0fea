#include "reportdocument.h"

#include "explain/explanationcontent.h"
#include "reportbody.h"
#include "reportchart.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

namespace {

using namespace reportparts;

// The position of the image named `name` in the document, or -1.
int placeholderAt(const QTextDocument &document, const QString &name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && format.toImageFormat().name() == name)
                return it.fragment().position();
        }
    }
    return -1;
}

// The most lines of the description one paragraph of the document holds (and about the most
// characters, DescriptionBlockChars).
constexpr int DescriptionBlockLines = 32;

// The description in place of its placeholder, its lines kept. Qt walks every line of a paragraph
// each time it draws any part of it, so a description of many lines is put in as a run of
// paragraphs of a few lines each with no space between them, which looks exactly like one
// paragraph with line breaks: the first keeps the paragraph's space above, the last its space
// below.
void putDescription(QTextDocument &document, const QString &description)
{
    const int at = placeholderAt(document, DescriptionPlaceholder);
    if (at < 0)
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.setPosition(at);
    cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    const QTextBlockFormat paragraph = cursor.blockFormat();
    const QTextCharFormat text = cursor.block().charFormat();
    const QStringList lines = description.split(QLatin1Char('\n'));
    QStringList group;
    qsizetype groupChars = 0;
    bool first = true;
    const auto putGroup = [&](bool last) {
        QTextBlockFormat format = paragraph;
        if (!first)
            format.setTopMargin(0);
        if (!last)
            format.setBottomMargin(0);
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format, text);
        cursor.insertText(group.join(QChar(QChar::LineSeparator)), text);
        group.clear();
        groupChars = 0;
        first = false;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!group.isEmpty()
            && (group.size() >= DescriptionBlockLines
                || groupChars + lines[i].size() > DescriptionBlockChars))
            putGroup(false);
        group << lines[i];
        groupChars += lines[i].size();
    }
    putGroup(true);
    cursor.endEditBlock();
}

std::unique_ptr<ReportTextDocument> buildReportDocument(
    const ReportInput &input, const ShownReport &shown, bool fullTitles)
{
    auto document = std::make_unique<ReportTextDocument>();
    document->setDefaultFont(reportFont(BodyPoints));
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    // A long word (a title of one long run of letters) breaks where it must, never past the page.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setMetaInformation(QTextDocument::DocumentTitle, reportTitle());
    document->setHtml(reportBody(input, shown, ChartForm::Placeholder, fullTitles));

    putDescription(*document, plainText(input.description).trimmed());
    // Each bar's placeholder becomes its chart object, the last first so that the positions of
    // those before stay as they are.
    const QList<ChartBar> bars = explanationContent(shown.explanation).chart;
    QList<std::pair<int, int>> places; // position, bar
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (name.startsWith(ChartBarPlaceholder))
                places.append({ it.fragment().position(),
                    QStringView(name).mid(ChartBarPlaceholder.size()).toInt() });
        }
    }
    if (!places.isEmpty()) {
        document->documentLayout()->registerHandler(
            ChartObjectType, newChartObject(bars, document.get()));
    }
    QTextCursor cursor(document.get());
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        cursor.setPosition(place->first);
        cursor.setPosition(place->first + 1, QTextCursor::KeepAnchor);
        QTextCharFormat chart;
        chart.setObjectType(ChartObjectType);
        chart.setProperty(ChartBarProperty, place->second);
        chart.setFont(reportFont(ChartPoints));
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), chart);
    }
    return document;
}

} // namespace

namespace reportparts {

void copyKeptTogether(const QTextDocument &from, QTextDocument &to)
{
    for (QTextBlock a = from.begin(), b = to.begin(); a.isValid() && b.isValid();
         a = a.next(), b = b.next()) {
        if (a.blockFormat() != b.blockFormat())
            QTextCursor(b).setBlockFormat(a.blockFormat());
    }
    const QList<QTextFrame *> fromFrames = from.rootFrame()->childFrames();
    const QList<QTextFrame *> toFrames = to.rootFrame()->childFrames();
    for (qsizetype i = 0; i < fromFrames.size() && i < toFrames.size(); ++i) {
        const auto *a = qobject_cast<const QTextTable *>(fromFrames[i]);
        auto *b = qobject_cast<QTextTable *>(toFrames[i]);
        if (!a || !b || a->rows() != b->rows() || a->columns() != b->columns())
            continue;
        if (a->format() != b->format())
            b->setFormat(a->format());
        for (int row = 0; row < a->rows(); ++row) {
            for (int column = 0; column < a->columns(); ++column) {
                const QTextCharFormat format = a->cellAt(row, column).format();
                QTextTableCell cell = b->cellAt(row, column);
                if (format != cell.format())
                    cell.setFormat(format);
            }
        }
    }
}

} // namespace reportparts

std::unique_ptr<QTextDocument> reportDocument(const ReportInput &input)
{
    using namespace reportparts;
    const ShownReport shown = shownReport(input.explanation);
    std::unique_ptr<ReportTextDocument> document = buildReportDocument(input, shown, true);
    if (!shown.fullTitles.isEmpty())
        document->probe = buildReportDocument(input, shown, false);
    return document;
}
