#include "profile.h"

#include "errors.h"
#include "files.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The start of the first line from `lineStart` on whose first non-blank character is "[" (a line
// that may be a section header), looking for "[" from `from` on; -1 when `text` has none.
qsizetype findHeaderCandidate(const QByteArray &text, qsizetype lineStart, qsizetype from)
{
    for (qsizetype bracket; (bracket = text.indexOf('[', from)) >= 0; from = bracket + 1) {
        qsizetype start = bracket;
        while (start > lineStart && isBlank(text[start - 1]))
            --start;
        if (start == lineStart || text[start - 1] == '\n')
            return start;
    }
    return -1;
}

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

    // Skips to the next line that may be a section header (its first non-blank character is
    // "["), without looking at the lines between: outside the sections a reader wants, only
    // headers matter, and a large file is crossed at the speed of a byte search.
    bool nextHeaderCandidate(LineSpan &line)
    {
        const qsizetype start = findHeaderCandidate(m_content, m_pos, m_pos);
        m_pos = start < 0 ? m_content.size() : start;
        return start >= 0 && next(line);
    }

    QByteArrayView text(const LineSpan &line) const
    {
        return QByteArrayView(m_content.constData() + line.start, line.textEnd - line.start);
    }

private:
    const QByteArray &m_content;
    qsizetype m_pos = 0;
};

// The lines of a device read piece by piece, for the reader: a file of any size is read once with
// a buffer of one piece (plus the line that straddles two pieces), never held whole.
class StreamLines
{
public:
    StreamLines(QIODevice &device, qsizetype pieceSize)
        : m_device(device)
        , m_pieceSize(std::max<qsizetype>(pieceSize, 1))
    {
    }

    // The next line's text, without its line end; false at the end or when the device fails.
    bool next(QByteArrayView &text)
    {
        qsizetype from = m_pos;
        for (;;) {
            const qsizetype nl = m_buffer.indexOf('\n', from);
            if (nl >= 0) {
                qsizetype textEnd = nl;
                if (textEnd > m_pos && m_buffer[textEnd - 1] == '\r')
                    --textEnd;
                text = QByteArrayView(m_buffer.constData() + m_pos, textEnd - m_pos);
                m_pos = nl + 1;
                return true;
            }
            from = m_buffer.size();
            if (!readPiece()) {
                if (m_failed || m_pos >= m_buffer.size())
                    return false;
                text = QByteArrayView(m_buffer.constData() + m_pos, m_buffer.size() - m_pos);
                m_pos = m_buffer.size();
                return true;
            }
            from -= m_consumed; // the buffer lost what was read before
        }
    }

    // Skips to the next line that may be a section header (its first non-blank character is
    // "["), without looking at the lines between: outside the sections a reader wants, only
    // headers matter, and a large file is crossed at the speed of a byte search.
    bool nextHeaderCandidate(QByteArrayView &text)
    {
        qsizetype from = m_pos; // where the search for "[" goes on
        qsizetype fresh = m_pos; // where the data not yet searched for line ends begins
        bool skipping = false; // in a line known to be no header, whose rest is not kept
        for (;;) {
            if (skipping) {
                const qsizetype nl = m_buffer.indexOf('\n', fresh);
                skipping = nl < 0;
                m_pos = from = fresh = skipping ? m_buffer.size() : nl + 1;
            }
            if (!skipping) {
                if (const qsizetype start = findHeaderCandidate(m_buffer, m_pos, from); start >= 0) {
                    m_pos = start;
                    return next(text);
                }
                // No header begins in what was read. Of the unfinished last line only the fact
                // that it is no header is kept (it has something before any "["); leading blanks
                // are dropped too, since a "[" after them still begins the line.
                const qsizetype lastEnd = QByteArrayView(m_buffer).sliced(fresh).lastIndexOf('\n');
                if (lastEnd >= 0)
                    m_pos = fresh + lastEnd + 1;
                while (m_pos < m_buffer.size() && isBlank(m_buffer[m_pos]))
                    ++m_pos;
                skipping = m_pos < m_buffer.size();
                m_pos = m_buffer.size();
            }
            from = fresh = m_buffer.size();
            if (!readPiece())
                return false;
            from -= m_consumed;
            fresh -= m_consumed;
        }
    }

    bool failed() const { return m_failed; }

private:
    // Drops what was read, appends one more piece; false at the end or on a failure.
    bool readPiece()
    {
        m_consumed = m_pos;
        m_buffer.remove(0, m_pos);
        m_pos = 0;
        const qsizetype had = m_buffer.size();
        m_buffer.resize(had + m_pieceSize);
        const qint64 n = m_device.read(m_buffer.data() + had, m_pieceSize);
        m_buffer.resize(had + std::max<qint64>(n, 0));
        m_total += std::max<qint64>(n, 0);
        if (n < 0 || m_total > MaxFileSize)
            m_failed = true;
        return n > 0 && !m_failed;
    }

    QIODevice &m_device;
    const qsizetype m_pieceSize;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_consumed = 0;
    qint64 m_total = 0;
    bool m_failed = false;
};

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

QStringList findIniValues(QIODevice &device, const QList<IniKey> &keys, qsizetype pieceSize)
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

    // A small file needs no buffer larger than itself.
    if (!device.isSequential())
        pieceSize = std::min<qint64>(pieceSize, device.size() - device.pos() + 1);
    StreamLines lines(device, pieceSize);
    QByteArrayView text, name, key, value;
    while (open > 0 && (inside > 0 ? lines.next(text) : lines.nextHeaderCandidate(text))) {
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
    // A file that failed or grew past the cap on the way counts as no file.
    return lines.failed() ? QStringList(n) : values;
}

QStringList findIniValues(const QByteArray &content, const QList<IniKey> &keys)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    return findIniValues(buffer, keys);
}

QString findIniValue(const QByteArray &content, const QString &section, const QString &key)
{
    return findIniValues(content, { { section, key } }).front();
}

QByteArray applyIniWrites(const QByteArray &content, const QList<IniWrite> &writes)
{
    QList<PendingSection> sections = groupWrites(writes);

    // One pass finds each section's first occurrence, its keys' lines and its last filled line.
    // New lines end as the file's first line does.
    const qsizetype firstEnd = content.indexOf('\n');
    const QByteArray eol = firstEnd > 0 && content[firstEnd - 1] == '\r' ? "\r\n" : "\n";

    LineCursor cursor(content);
    LineSpan line;
    QByteArrayView name, key, value;
    qsizetype inside = 0; // sections being read
    while (inside > 0 ? cursor.next(line) : cursor.nextHeaderCandidate(line)) {
        const QByteArrayView text = cursor.text(line);
        if (sectionName(text, name)) {
            for (PendingSection &s : sections) {
                if (s.reach == Reach::Inside) {
                    s.reach = Reach::Done;
                    --inside;
                } else if (s.reach == Reach::Before && sameName(name, s.name)) {
                    s.reach = Reach::Inside;
                    s.lastFilled = line;
                    ++inside;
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

QStringList IniProfile::readStrings(const QList<IniKey> &keys) const
{
    // Anything but an ordinary file of sane size reads as no file.
    QFile file;
    if (openRegularFile(m_fileName, file) != FileRead::Read)
        return QStringList(keys.size());
    return findIniValues(file, keys);
}

QString IniProfile::readString(const QString &section, const QString &key) const
{
    return readStrings({ { section, key } }).front();
}

void IniProfile::writeStrings(const QList<IniWrite> &writes)
{
    const auto fail = [this](const QString &reason) {
        throw SettingsWriteError(
            QCoreApplication::translate("SettingsFile", "Не удалось записать файл настроек %1: %2")
                .arg(QDir::toNativeSeparators(m_fileName), reason));
    };
    const QString tooLarge
        = QCoreApplication::translate("SettingsFile", "файл больше %1 МиБ").arg(MaxFileSize >> 20);
    const QFileInfo info(m_fileName);
    if (!QDir().mkpath(info.absolutePath()))
        fail(QCoreApplication::translate("SettingsFile", "нельзя создать папку %1")
                 .arg(QDir::toNativeSeparators(info.absolutePath())));

    // Keys and sections we do not know must survive the save: never write over a file we could
    // not read. What is no ordinary file is not read, and the save itself refuses to replace it.
    QByteArray old;
    QString reason;
    switch (readRegularFile(m_fileName, old, &reason)) {
    case FileRead::Read:
    case FileRead::Missing:
    case FileRead::NotRegular:
        break;
    case FileRead::TooLarge:
        fail(tooLarge);
        break;
    case FileRead::Failed:
        fail(reason);
        break;
    }
    const QByteArray content = applyIniWrites(old, writes);
    if (content.size() > MaxFileSize)
        fail(tooLarge); // the program would not read it back
    reason = saveFileAtomically(m_fileName, content);
    if (!reason.isEmpty())
        fail(reason);
}
