// The text document the PDF and the printout are painted from, made from the report's HTML body:
// the description put in as paragraphs of a few lines each, and each bar of the chart an object of
// its own.
#pragma once

#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace reportparts {

// The report's text document: it loads nothing. An image or a style sheet named in its HTML is
// neither read from a file nor fetched; the report names none, and this stays so even if it did.
class ReportTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

    // The same document less its last section, «Наименования полностью», when it has one: what
    // is kept together across the pages is worked out on it. Every row moved to the next page
    // lays out again whatever follows it, and the full titles of a large decision are hundreds
    // of pages of text (the report of 20 + 20 titles of 32,767 letters took 28 s instead of 2).
    std::unique_ptr<ReportTextDocument> probe;

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// Gives `to`, whose beginning is the document `from` is, the page breaks and the cell paddings
// that keeping things together across the pages put into `from`.
void copyKeptTogether(const QTextDocument &from, QTextDocument &to);

} // namespace reportparts
