#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_UNIX

namespace {

// What the opened descriptor is: its type and size, not those of whatever the name meant before.
FileRead describeOpened(int fd, qint64 maxSize, QString *reason)
{
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        if (reason)
            *reason = qt_error_string(errno);
        return FileRead::Failed;
    }
    if (!S_ISREG(opened.st_mode))
        return FileRead::NotRegular;
    return opened.st_size > maxSize ? FileRead::TooLarge : FileRead::Read;
}

} // namespace

FileRead openRegularFile(const QString &fileName, QFile &file, QString *reason, qint64 maxSize)
{
    // A name that already looks like a device or a pipe is not even opened: opening some devices
    // has effects of its own.
    if (const FileRead seen = regularFileStatus(fileName, maxSize); seen != FileRead::Read)
        return seen;
    // The name may have been swapped since. O_NONBLOCK: opening a named pipe by name would wait
    // for a writer, forever; with it the open returns at once and fstat tells what was opened.
    const int fd = ::open(QFile::encodeName(fileName).constData(),
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return FileRead::Missing;
        if (reason)
            *reason = qt_error_string(error);
        return FileRead::Failed;
    }
    const FileRead status = describeOpened(fd, maxSize, reason);
    if (status != FileRead::Read) {
        ::close(fd);
        return status;
    }
    // An ordinary file's reads never wait; the flag goes so that they behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        if (reason)
            *reason = file.errorString();
        ::close(fd);
        return FileRead::Failed;
    }
    return FileRead::Read;
}

#else

// Elsewhere Qt opens by name: a Windows named pipe lives outside the file system's folders, so a
// name there cannot be swapped for one.
FileRead openRegularFile(const QString &fileName, QFile &file, QString *reason, qint64 maxSize)
{
    const FileRead status = regularFileStatus(fileName, maxSize);
    if (status != FileRead::Read)
        return status;
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (reason)
            *reason = file.errorString();
        return FileRead::Failed;
    }
    return FileRead::Read;
}

#endif

FileRead readRegularFile(
    const QString &fileName, QByteArray &content, QString *reason, qint64 maxSize)
{
    content.clear();
    QFile file;
    const FileRead status = openRegularFile(fileName, file, reason, maxSize);
    if (status != FileRead::Read)
        return status;
    // Straight into one buffer of the size seen, then in pieces in case the file has grown
    // since, never past the cap.
    content.resize(qsizetype(file.size()));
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
    // Only an ordinary file is replaced: the rename would put one in place of a named pipe, a
    // device or a socket that someone else uses, and write into whatever a link to one leads to.
    const QFileInfo target(fileName); // follows links
    if (target.exists() && !target.isFile())
        return notRegularFileReason();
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
