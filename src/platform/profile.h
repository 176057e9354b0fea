// The INI profile service: reads keys' texts from the file and writes keys into it, leaving every
// other line as it was. Each read or write goes through the file once; no file stays open between
// calls.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

struct IniKey
{
    QString section;
    QString key;
};

struct IniWrite
{
    QString section;
    QString key;
    QString value;
};

// Pure text operations, kept apart from the file so that tests and the fuzzer reach them. Both go
// through the text once, line by line, without copying its lines.
// Section and key names compare without regard to ASCII letter case; spaces around a value are
// ignored. Only the first section of a name counts, and in it the first line of a key. A missing
// section or key reads as an empty text.
QStringList findIniValues(const QByteArray &content, const QList<IniKey> &keys);
// The same from a device, read piece by piece (so a file is never held whole); a device that fails
// or gives more than MaxFileSize reads as empty.
QStringList findIniValues(QIODevice &device, const QList<IniKey> &keys,
                          qsizetype pieceSize = 256 * 1024);
QString findIniValue(const QByteArray &content, const QString &section, const QString &key);
// Replaces a key in place, appends a missing key at the end of its section and a missing
// section at the end of the text; all other lines stay byte for byte. Section and key names are
// plain names (no line breaks, no "=" in a key).
QByteArray applyIniWrites(const QByteArray &content, const QList<IniWrite> &writes);

class IniProfile
{
public:
    explicit IniProfile(QString fileName);

    const QString &fileName() const { return m_fileName; }

    // One read of the file for all the keys. Only an ordinary file (or a link to one) of at most
    // MaxFileSize is read; anything else, like a missing or unreadable file, gives empty texts.
    QStringList readStrings(const QList<IniKey> &keys) const;
    QString readString(const QString &section, const QString &key) const;

    // Writes all the keys in one atomic replace of the file (a temporary file in the same
    // folder, then a rename), creating the file and its folder when missing. A file that is no
    // ordinary file, or larger than MaxFileSize, is never replaced. On failure the old file
    // stays byte for byte and SettingsWriteError names the file.
    void writeStrings(const QList<IniWrite> &writes);

private:
    QString m_fileName;
};
