// The INI profile service: reads one key's text at a time and writes keys into the file,
// leaving every other line as it was. No file stays open between calls.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct IniWrite
{
    QString section;
    QString key;
    QString value;
};

// Pure text operations, kept apart from the file so that tests and the fuzzer reach them.
// Section and key names compare without regard to ASCII letter case; spaces around a value are
// ignored. A missing section or key reads as an empty text.
QString FindIniValue(const QByteArray &content, const QString &section, const QString &key);
// Replaces a key in place, appends a missing key at the end of its section and a missing
// section at the end of the text; all other lines stay byte for byte.
QByteArray ApplyIniWrites(const QByteArray &content, const QList<IniWrite> &writes);

class IniProfile
{
public:
    explicit IniProfile(QString fileName);

    const QString &fileName() const { return m_fileName; }

    // A missing file, section or key gives an empty text.
    QString ReadString(const QString &section, const QString &key) const;
    // Empty or unreadable text gives the default.
    double ReadFloat(const QString &section, const QString &key, double defaultValue) const;

    // Writes all the keys in one atomic replace of the file (a temporary file in the same
    // folder, then a rename), creating the file and its folder when missing. On failure the old
    // file stays whole and SettingsWriteError names the file.
    void WriteStrings(const QList<IniWrite> &writes);

private:
    QByteArray readContent() const;

    QString m_fileName;
};
