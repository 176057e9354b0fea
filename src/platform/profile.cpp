#include "profile.h"

#include "convert.h"
#include "errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

struct Line
{
    QByteArray text; // without its line end
    QByteArray end; // "\n", "\r\n" or empty for a last line without one
};

QList<Line> splitLines(const QByteArray &content)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype nl = content.indexOf('\n', start);
        if (nl < 0) {
            lines.append({ content.mid(start), {} });
            break;
        }
        qsizetype textEnd = nl;
        if (textEnd > start && content[textEnd - 1] == '\r')
            --textEnd;
        lines.append({ content.mid(start, textEnd - start), content.mid(textEnd, nl + 1 - textEnd) });
        start = nl + 1;
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmed(const QByteArray &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

// "[name]" gives name; anything else is no section header.
bool sectionName(const QByteArray &line, QByteArray &name)
{
    const QByteArray t = trimmed(line);
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    name = trimmed(t.mid(1, close - 1));
    return true;
}

bool keyOf(const QByteArray &line, QByteArray &key, QByteArray &value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    key = trimmed(line.left(eq));
    value = trimmed(line.mid(eq + 1));
    return !key.isEmpty();
}

bool sameName(const QByteArray &a, const QString &b) { return qstricmp(a, b.toUtf8()) == 0; }

// Index of the header line of the first section with that name, or -1.
qsizetype findSection(const QList<Line> &lines, const QString &section)
{
    QByteArray name;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (sectionName(lines[i].text, name) && sameName(name, section))
            return i;
    return -1;
}

// One past the last line of the section whose header is at headerIndex.
qsizetype sectionEnd(const QList<Line> &lines, qsizetype headerIndex)
{
    QByteArray name;
    qsizetype i = headerIndex + 1;
    while (i < lines.size() && !sectionName(lines[i].text, name))
        ++i;
    return i;
}

QByteArray lineEndOf(const QList<Line> &lines)
{
    for (const Line &l : lines)
        if (!l.end.isEmpty())
            return l.end;
    return "\n";
}

} // namespace

QString FindIniValue(const QByteArray &content, const QString &section, const QString &key)
{
    const QList<Line> lines = splitLines(content);
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return {};
    const qsizetype end = sectionEnd(lines, header);
    QByteArray k, v;
    for (qsizetype i = header + 1; i < end; ++i)
        if (keyOf(lines[i].text, k, v) && sameName(k, key))
            return QString::fromUtf8(v);
    return {};
}

QByteArray ApplyIniWrites(const QByteArray &content, const QList<IniWrite> &writes)
{
    QList<Line> lines = splitLines(content);
    const QByteArray eol = lineEndOf(lines);
    for (const IniWrite &w : writes) {
        const QByteArray entry = w.key.toUtf8() + '=' + w.value.toUtf8();
        qsizetype header = findSection(lines, w.section);
        if (header < 0) {
            if (!lines.isEmpty()) {
                if (lines.last().end.isEmpty())
                    lines.last().end = eol;
                if (!trimmed(lines.last().text).isEmpty())
                    lines.append({ {}, eol }); // a blank line between sections
            }
            lines.append({ '[' + w.section.toUtf8() + ']', eol });
            lines.append({ entry, eol });
            continue;
        }
        const qsizetype end = sectionEnd(lines, header);
        QByteArray k, v;
        bool replaced = false;
        for (qsizetype i = header + 1; i < end && !replaced; ++i) {
            if (keyOf(lines[i].text, k, v) && sameName(k, w.key)) {
                lines[i].text = entry;
                replaced = true;
            }
        }
        if (replaced)
            continue;
        // After the section's last non-blank line, so blank lines keep separating sections.
        qsizetype at = end;
        while (at > header + 1 && trimmed(lines[at - 1].text).isEmpty())
            --at;
        if (lines[at - 1].end.isEmpty())
            lines[at - 1].end = eol;
        lines.insert(at, { entry, eol });
    }
    QByteArray out;
    for (const Line &l : lines)
        out += l.text + l.end;
    return out;
}

IniProfile::IniProfile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

QByteArray IniProfile::readContent() const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString IniProfile::ReadString(const QString &section, const QString &key) const
{
    return FindIniValue(readContent(), section, key);
}

double IniProfile::ReadFloat(const QString &section, const QString &key, double defaultValue) const
{
    const QString text = ReadString(section, key);
    double value = 0;
    if (text.isEmpty() || !TryStrToFloat(text, value))
        return defaultValue;
    return value;
}

void IniProfile::WriteStrings(const QList<IniWrite> &writes)
{
    const auto fail = [this](const QString &reason) {
        throw SettingsWriteError(QStringLiteral("Не удалось записать файл настроек %1: %2")
                                     .arg(QDir::toNativeSeparators(m_fileName), reason));
    };
    const QFileInfo info(m_fileName);
    if (!QDir().mkpath(info.absolutePath()))
        fail(QStringLiteral("нельзя создать папку %1")
                 .arg(QDir::toNativeSeparators(info.absolutePath())));
    if (info.exists() && !info.isFile())
        fail(QStringLiteral("это не файл"));

    QByteArray old;
    if (info.exists()) {
        // Keys and sections we do not know must survive the save: never write over a file we
        // could not read.
        QFile existing(m_fileName);
        if (!existing.open(QIODevice::ReadOnly))
            fail(existing.errorString());
        old = existing.readAll();
    }
    const QByteArray content = ApplyIniWrites(old, writes);
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(reason);
    }
    if (!file.commit())
        fail(file.errorString());
}
