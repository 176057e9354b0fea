#include "profile.h"

#include "errors.h"
#include "files.h"

#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// One line of the text, as positions in it: [start, textEnd) is its text, [textEnd, end) its line
// end ("\n", "\r\n", or nothing for a last line without one). Lines are never copied, so a
// large file costs little more than its own bytes.
struct LineSpan
{
    qsizetype start = 0;
    qsizetype textEnd = 0;
    qsizetype end = 0;

    bool hasEnd() const { return end > textEnd; }
};

class LineCursor
{
public:
    explicit LineCursor(const QByteArray &content)
        : m_content(content)
    {
    }

    bool next(LineSpan &line)
    {
        const qsizetype size = m_content.size();
        if (m_pos >= size)
            return false;
        const qsizetype nl = m_content.indexOf('\n', m_pos);
        if (nl < 0) {
            line = { m_pos, size, size };
        } else {
            qsizetype textEnd = nl;
            if (textEnd > m_pos && m_content[textEnd - 1] == '\r')
                --textEnd;
            line = { m_pos, textEnd, nl + 1 };
        }
        m_pos = line.end;
        return true;
    }

    QByteArrayView text(const LineSpan &line) const
    {
        return QByteArrayView(m_content.constData() + line.start, line.textEnd - line.start);
    }

private:
    const QByteArray &m_content;
    qsizetype m_pos = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.sliced(b, e - b);
}

// "[name]" gives name; anything else is no section header.
bool sectionName(QByteArrayView line, QByteArrayView &name)
{
    const QByteArrayView t = trimmed(line);
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    name = trimmed(t.sliced(1, close - 1));
    return true;
}

bool keyOf(QByteArrayView line, QByteArrayView &key, QByteArrayView &value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    key = trimmed(line.first(eq));
    value = trimmed(line.sliced(eq + 1));
    return !key.isEmpty();
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// Where a section stands while the text is read: not met yet, being read (its first occurrence),
// or left behind (later sections of the same name do not count).
enum class Reach : char { Before, Inside, Done };

struct PendingKey
{
    QByteArray key;
    QByteArray entry; // "key=value", spelt as the last write of the key gives it
    LineSpan line;
    bool found = false;
};

struct PendingSection
{
    QByteArray name;
    QList<PendingKey> keys;
    Reach reach = Reach::Before;
    LineSpan lastFilled; // the header or the section's last non-blank line so far
};

// The writes by section and key, each in the order it first appears; a key written twice keeps
// its first place and its last text.
QList<PendingSection> groupWrites(const QList<IniWrite> &writes)
{
    QList<PendingSection> sections;
    for (const IniWrite &w : writes) {
        const QByteArray section = w.section.toUtf8();
        const QByteArray key = w.key.toUtf8();
        auto s = std::find_if(sections.begin(), sections.end(),
                              [&](const PendingSection &p) { return sameName(p.name, section); });
        if (s == sections.end()) {
            sections.append(PendingSection());
            s = sections.end() - 1;
            s->name = section;
        }
        auto k = std::find_if(s->keys.begin(), s->keys.end(),
                              [&](const PendingKey &p) { return sameName(p.key, key); });
        if (k == s->keys.end()) {
            s->keys.append(PendingKey());
            k = s->keys.end() - 1;
        }
        k->key = key;
        k->entry = key + '=' + w.value.toUtf8();
    }
    return sections;
}

struct LastLine
{
    bool hasEnd = false;
    bool blank = true;
};

LastLine lastLineOf(const QByteArray &text)
{
    if (text.isEmpty())
        return {};
    const bool hasEnd = text.endsWith('\n');
    qsizetype textEnd = hasEnd ? text.size() - 1 : text.size();
    const qsizetype start = textEnd > 0 ? text.lastIndexOf('\n', textEnd - 1) + 1 : 0;
    if (hasEnd && textEnd > start && text[textEnd - 1] == '\r')
        --textEnd;
    return { hasEnd, trimmed(QByteArrayView(text.constData() + start, textEnd - start)).isEmpty() };
}

struct Edit
{
    qsizetype from;
    qsizetype to;
    QByteArray text;
};

} // namespace

QStringList FindIniValues(const QByteArray &content, const QList<IniKey> &keys)
{
    const qsizetype n = keys.size();
    QList<QByteArray> sections, names;
    for (const IniKey &k : keys) {
        sections.append(k.section.toUtf8());
        names.append(k.key.toUtf8());
    }
    QStringList values(n);
    QList<Reach> reach(n, Reach::Before);
    qsizetype open = n; // keys whose value may still come
    qsizetype inside = 0; // keys whose section is being read

    LineCursor cursor(content);
    LineSpan line;
    QByteArrayView name, key, value;
    while (open > 0 && cursor.next(line)) {
        const QByteArrayView text = cursor.text(line);
        if (sectionName(text, name)) {
            for (qsizetype i = 0; i < n; ++i) {
                if (reach[i] == Reach::Inside) {
                    reach[i] = Reach::Done;
                    --open;
                    --inside;
                } else if (reach[i] == Reach::Before && sameName(name, sections[i])) {
                    reach[i] = Reach::Inside;
                    ++inside;
                }
            }
        } else if (inside > 0 && keyOf(text, key, value)) {
            for (qsizetype i = 0; i < n; ++i) {
                if (reach[i] == Reach::Inside && sameName(key, names[i])) {
                    values[i] = QString::fromUtf8(value);
                    reach[i] = Reach::Done;
                    --open;
                    --inside;
                }
            }
        }
    }
    return values;
}

QString FindIniValue(const QByteArray &content, const QString &section, const QString &key)
{
    return FindIniValues(content, { { section, key } }).front();
}

QByteArray ApplyIniWrites(const QByteArray &content, const QList<IniWrite> &writes)
{
    QList<PendingSection> sections = groupWrites(writes);

    // One pass finds each section's first occurrence, its keys' lines and its last filled line.
    QByteArray eol;
    LineCursor cursor(content);
    LineSpan line;
    QByteArrayView name, key, value;
    while (cursor.next(line)) {
        if (eol.isEmpty() && line.hasEnd())
            eol = content.mid(line.textEnd, line.end - line.textEnd);
        const QByteArrayView text = cursor.text(line);
        if (sectionName(text, name)) {
            for (PendingSection &s : sections) {
                if (s.reach == Reach::Inside) {
                    s.reach = Reach::Done;
                } else if (s.reach == Reach::Before && sameName(name, s.name)) {
                    s.reach = Reach::Inside;
                    s.lastFilled = line;
                }
            }
            continue;
        }
        const bool filled = !trimmed(text).isEmpty();
        const bool isKey = filled && keyOf(text, key, value);
        for (PendingSection &s : sections) {
            if (s.reach != Reach::Inside)
                continue;
            if (filled)
                s.lastFilled = line;
            if (!isKey)
                continue;
            for (PendingKey &k : s.keys) {
                if (!k.found && sameName(key, k.key)) {
                    k.line = line;
                    k.found = true;
                    break;
                }
            }
        }
    }
    if (eol.isEmpty())
        eol = "\n";

    // Keys found are replaced in place; missing keys of a present section follow its last filled
    // line, so blank lines keep separating sections.
    QList<Edit> edits;
    qsizetype added = 0;
    for (const PendingSection &s : sections) {
        if (s.reach == Reach::Before)
            continue;
        QByteArray inserted;
        for (const PendingKey &k : s.keys) {
            if (k.found)
                edits.append({ k.line.start, k.line.textEnd, k.entry });
            else
                inserted += k.entry + eol;
            added += k.entry.size() + eol.size();
        }
        if (!inserted.isEmpty()) {
            if (!s.lastFilled.hasEnd())
                inserted.prepend(eol);
            edits.append({ s.lastFilled.end, s.lastFilled.end, inserted });
        }
    }
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.from < b.from; });

    QByteArray out;
    out.reserve(content.size() + added + 64);
    qsizetype at = 0;
    for (const Edit &e : edits) {
        out.append(content.constData() + at, e.from - at);
        out.append(e.text);
        at = e.to;
    }
    out.append(content.constData() + at, content.size() - at);

    // Missing sections go at the end, each after a blank line.
    for (const PendingSection &s : sections) {
        if (s.reach != Reach::Before)
            continue;
        if (!out.isEmpty()) {
            const LastLine last = lastLineOf(out);
            if (!last.hasEnd)
                out += eol;
            if (!last.blank)
                out += eol;
        }
        out += '[' + s.name + ']' + eol;
        for (const PendingKey &k : s.keys)
            out += k.entry + eol;
    }
    return out;
}

IniProfile::IniProfile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

QStringList IniProfile::ReadStrings(const QList<IniKey> &keys) const
{
    QByteArray content;
    readRegularFile(m_fileName, content); // anything but an ordinary file reads as no file
    return FindIniValues(content, keys);
}

QString IniProfile::ReadString(const QString &section, const QString &key) const
{
    return ReadStrings({ { section, key } }).front();
}

void IniProfile::WriteStrings(const QList<IniWrite> &writes)
{
    const auto fail = [this](const QString &reason) {
        throw SettingsWriteError(QStringLiteral("Не удалось записать файл настроек %1: %2")
                                     .arg(QDir::toNativeSeparators(m_fileName), reason));
    };
    const QString tooLarge = QStringLiteral("файл больше %1 МиБ").arg(MaxFileSize >> 20);
    const QFileInfo info(m_fileName);
    if (!QDir().mkpath(info.absolutePath()))
        fail(QStringLiteral("нельзя создать папку %1")
                 .arg(QDir::toNativeSeparators(info.absolutePath())));

    // Keys and sections we do not know must survive the save: never write over a file we could
    // not read, and never replace what is no ordinary file.
    QByteArray old;
    QString reason;
    switch (readRegularFile(m_fileName, old, &reason)) {
    case FileRead::Read:
    case FileRead::Missing:
        break;
    case FileRead::NotRegular:
        fail(QStringLiteral("это не обычный файл"));
        break;
    case FileRead::TooLarge:
        fail(tooLarge);
        break;
    case FileRead::Failed:
        fail(reason);
        break;
    }
    const QByteArray content = ApplyIniWrites(old, writes);
    if (content.size() > MaxFileSize)
        fail(tooLarge); // the program would not read it back
    reason = saveFileAtomically(m_fileName, content);
    if (!reason.isEmpty())
        fail(reason);
}
