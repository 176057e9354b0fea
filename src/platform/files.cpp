#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

FileRead regularFileStatus(const QString &fileName, qint64 maxSize)
{
    const QFileInfo info(fileName); // follows links
    if (!info.exists())
        return FileRead::Missing;
    if (!info.isFile())
        return FileRead::NotRegular;
    if (info.size() > maxSize)
        return FileRead::TooLarge;
    return FileRead::Read;
}

FileRead readRegularFile(
    const QString &fileName, QByteArray &content, QString *reason, qint64 maxSize)
{
    content.clear();
    const FileRead status = regularFileStatus(fileName, maxSize);
    if (status != FileRead::Read)
        return status;
    const QFileInfo info(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (reason)
            *reason = file.errorString();
        return FileRead::Failed;
    }
    // Straight into one buffer of the size seen, then in pieces in case the file has grown
    // since, never past the cap.
    content.resize(qsizetype(info.size()));
    qsizetype got = 0;
    qint64 n = 0;
    while (got < content.size() && (n = file.read(content.data() + got, content.size() - got)) > 0)
        got += qsizetype(n);
    content.resize(got);
    char piece[16 * 1024];
    while (n >= 0 && (n = file.read(piece, sizeof piece)) > 0) {
        content.append(piece, qsizetype(n));
        if (content.size() > maxSize) {
            content.clear();
            return FileRead::TooLarge;
        }
    }
    if (n < 0) {
        if (reason)
            *reason = file.errorString();
        content.clear();
        return FileRead::Failed;
    }
    return FileRead::Read;
}

QString saveFileAtomically(const QString &fileName, const QByteArray &content)
{
    // Unbuffered, so that a failing write (a full disk) is seen by the write itself and marks the
    // save as failed; a buffered write would fail only while commit() flushes, which goes on to
    // rename the truncated file over the old one.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qsizetype written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    for (const QString &leftover : saveLeftovers(fileName))
        QFile::remove(leftover);
    return {};
}

QStringList saveLeftovers(const QString &fileName)
{
    const QFileInfo target(fileName);
    const QDir folder = target.absoluteDir();
    // The save's temporary names are the file's name, a dot and six random letters or digits.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QStringList found;
    const QStringList names = folder.entryList({ target.fileName() + QStringLiteral(".??????") },
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (pattern.match(name).hasMatch() && !QFileInfo(path).isSymLink())
            found.append(path);
    }
    return found;
}

namespace {
QString g_fileDialogFolder; // for this session
} // namespace

QString fileDialogFolder()
{
    if (!g_fileDialogFolder.isEmpty())
        return g_fileDialogFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void rememberFileDialogFolder(const QString &filePath)
{
    g_fileDialogFolder = QFileInfo(filePath).absolutePath();
}
