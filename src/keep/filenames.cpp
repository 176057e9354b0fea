#include "filenames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QRegularExpression>

namespace {

bool isForbiddenInName(QChar c)
{
    switch (c.unicode()) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return c.category() == QChar::Other_Control;
    }
}

bool isDotOrBlank(QChar c) { return c == QLatin1Char('.') || c.isSpace(); }

// The text " .a.b. " gives "a.b": inner dots stay. Since first never passes last, dots and blanks
// alone give an empty string.
QString withoutDotsAndBlanksAtEnds(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isDotOrBlank(text[first]))
        ++first;
    while (last > first && isDotOrBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// The name cut to ProposedNameLength, never between the halves of a surrogate pair, with no dots
// or blanks left at its end.
QString cutToLength(const QString &name)
{
    if (name.size() <= ProposedNameLength)
        return name;
    qsizetype cut = ProposedNameLength;
    if (name[cut - 1].isHighSurrogate())
        --cut;
    return withoutDotsAndBlanksAtEnds(name.left(cut));
}

// Where the name's device word ends when Windows keeps the name for a device (CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9), also with a suffix or blanks before it ("nul.wwd", "COM1 .txt"):
// no file can be called so there. -1 for any other name.
qsizetype deviceWordEnd(const QString &name)
{
    QString stem = name.left(name.indexOf(QLatin1Char('.')));
    while (!stem.isEmpty() && stem.back().isSpace())
        stem.chop(1);
    static const QRegularExpression device(
        QRegularExpression::anchoredPattern(QStringLiteral("CON|PRN|AUX|NUL|(COM|LPT)[1-9¹²³]")),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(stem).hasMatch() ? stem.size() : -1;
}

// The first line that holds more than blanks; none when there is no such line.
QString firstFilledLine(const QString &text)
{
    for (const QString &line : descriptionLines(text)) {
        if (!line.trimmed().isEmpty())
            return line;
    }
    return QString();
}

} // namespace

QStringList descriptionLines(const QString &description)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}\\x{85}]"));
    return description.split(lineBreak);
}

QString proposedDecisionName(const QString &description)
{
    const QString line = firstFilledLine(description);
    // Blanks of any kind (a tab too) become one space; what a name cannot hold goes.
    QString name;
    name.reserve(line.size());
    bool blank = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (c.isSurrogate()) {
            if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
                if (blank && !name.isEmpty())
                    name += QLatin1Char(' ');
                blank = false;
                name += c;
                name += line[++i];
            }
            continue; // half a pair says nothing and cannot be written in a name
        }
        if (isForbiddenInName(c))
            continue;
        if (blank && !name.isEmpty())
            name += QLatin1Char(' ');
        blank = false;
        name += c;
    }
    name = cutToLength(withoutDotsAndBlanksAtEnds(name));
    // A device's name gets an underscore after its word: "CON" is proposed as "CON_".
    if (const qsizetype end = deviceWordEnd(name); end >= 0)
        name = cutToLength(name.insert(end, QLatin1Char('_')));
    return name.isEmpty() ? QCoreApplication::translate("FileNames", "Решение",
               "the name proposed for a decision whose description gives none")
                          : name;
}

QString reportBaseName(const QString &decisionFile, const QString &description)
{
    QString name;
    if (!decisionFile.isEmpty())
        name = QFileInfo(decisionFile).completeBaseName();
    if (name.isEmpty())
        name = proposedDecisionName(description);
    return QCoreApplication::translate("FileNames", "%1 — отчёт", "the name proposed for a report")
        .arg(name);
}
