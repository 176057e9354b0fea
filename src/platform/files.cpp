#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <QDateTime>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
// The system's header brings macros of its own; this unit is compiled on its own there (see
// CMakeLists.txt), so they reach no other.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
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

// ---- the atomic save --------------------------------------------------------------------------
//
// A save writes a temporary copy beside the file and renames it over the file. The copy's name is
// one no user would choose: hidden, the file's name, this program's mark and a random part
// (".ww.ini.ww-save-k3x9q0ab" beside "ww.ini"), so that the copies an interrupted save leaves can
// be told from the user's own files ("ww.ini.backup", "ww.ini.orig01") and only they are removed.
// While it is written, the copy is in use: on Unix the save holds a lock on it until the rename,
// elsewhere the system refuses to remove an open file and only copies older than a minute count
// as left over. So a save of another running copy of the program is never taken away.

namespace {

const QLatin1String TemporaryMark(".ww-save-");
constexpr int RandomLength = 8;
// The longest name of a file on the systems we know of: 255 bytes (Unix) or UTF-16 units (Windows).
constexpr qsizetype MaxNameLength = 255;

// The target's name as its temporary copies carry it: cut, by whole characters, so that the
// copy's name stays within the longest name.
QString temporaryStem(const QString &name)
{
    const qsizetype room = MaxNameLength - 1 - TemporaryMark.size() - RandomLength;
    QString stem = name;
    while (!stem.isEmpty() && (stem.size() > room || QFile::encodeName(stem).size() > room))
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem;
}

QString temporaryPrefix(const QString &name)
{
    return QLatin1Char('.') + temporaryStem(name) + TemporaryMark;
}

QString randomPart()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < RandomLength; ++i)
        part += QLatin1Char(Letters[QRandomGenerator::system()->bounded(int(sizeof Letters) - 1)]);
    return part;
}

// The file a save replaces: a link's target, followed to its end (the link stays), as a name
// even when that file does not exist yet.
QString finalTarget(const QString &fileName)
{
    QFileInfo info(fileName);
    for (int depth = 0; info.isSymLink() && depth < 40; ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

#ifdef Q_OS_UNIX

bool sameFile(int fd, const QString &path)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Creates the temporary copy `path`, never an existing file, and locks it as in use. Empty on
// success; `taken` when the name turned out to be taken (another name must be tried).
QString createTemporary(const QString &path, const QFileInfo &target, int &fd, bool &taken)
{
    taken = false;
    // Until it gets the permissions of the file it replaces, only its owner may read the copy.
    const mode_t mode = target.exists() ? 0600 : 0666;
    fd = ::open(QFile::encodeName(path).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        taken = error == EEXIST;
        return qt_error_string(error);
    }
    // Another instance's clean-up may have locked the new copy before us: then it is about to go,
    // or gone already, and another name is tried. A file system without locks saves unlocked
    // (its clean-up then removes nothing, below).
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if ((!locked && errno == EWOULDBLOCK) || (locked && !sameFile(fd, path))) {
        ::close(fd);
        fd = -1;
        taken = true;
        return qt_error_string(EEXIST);
    }
    struct stat old;
    if (target.exists() && ::stat(QFile::encodeName(target.filePath()).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 0777);
    return {};
}

QString syncToDisk(int fd) { return ::fsync(fd) == 0 ? QString() : qt_error_string(errno); }

QString renameOver(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        ? QString()
        : qt_error_string(errno);
}

// Removes the left-over copy `path` unless a save still writes it (holds its lock).
void removeIfLeftOver(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd
        = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened;
    // Removed while locked: a save that creates a copy checks, once it holds the lock, that its
    // name still stands for its file.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && sameFile(fd, path))
        ::unlink(name.constData());
    ::close(fd);
}

#else

QString createTemporary(const QString &path, const QFileInfo &target, int &fd, bool &taken)
{
    Q_UNUSED(target);
    fd = ::_wopen(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
        _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        const int error = errno;
        taken = error == EEXIST;
        return QString::fromLocal8Bit(::strerror(error));
    }
    taken = false;
    return {};
}

QString syncToDisk(int fd)
{
    return ::_commit(fd) == 0 ? QString() : QString::fromLocal8Bit(::strerror(errno));
}

QString renameOver(const QString &from, const QString &to)
{
    const QString nativeFrom = QDir::toNativeSeparators(from);
    const QString nativeTo = QDir::toNativeSeparators(to);
    return ::MoveFileExW(reinterpret_cast<const wchar_t *>(nativeFrom.utf16()),
               reinterpret_cast<const wchar_t *>(nativeTo.utf16()),
               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        ? QString()
        : qt_error_string(int(::GetLastError()));
}

// A copy still written is open, and the system refuses to remove an open file; one just closed
// is renamed at once, so a copy a minute old is left over.
void removeIfLeftOver(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink() && info.isFile()
        && info.lastModified().secsTo(QDateTime::currentDateTime()) >= 60)
        QFile::remove(path);
}

#endif

// Writes the whole content, checking every write, the flush and the sync to disk.
QString writeAll(QFile &file, int fd, const QByteArray &content)
{
    qsizetype written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            return file.errorString();
        written += qsizetype(n);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return file.errorString();
    return syncToDisk(fd);
}

} // namespace

QString saveFileAtomically(const QString &fileName, const QByteArray &content)
{
    // Only an ordinary file is replaced: the rename would put one in place of a named pipe, a
    // device or a socket that someone else uses, and write into whatever a link to one leads to.
    const QFileInfo target(finalTarget(fileName));
    if (target.exists() && !target.isFile())
        return notRegularFileReason();
    if (target.exists() && !target.isWritable())
        return QCoreApplication::translate("Files", "файл защищён от записи");
    const QString folder = target.absolutePath();
    const QString prefix = temporaryPrefix(target.fileName());

    QString temporary;
    int fd = -1;
    QString reason;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QDir(folder).filePath(prefix + randomPart());
        bool taken = false;
        reason = createTemporary(temporary, target, fd, taken);
        if (!taken)
            break;
    }
    if (fd < 0)
        return reason;

    {
        // Unbuffered, so that a failing write (a full disk) is seen by the write itself.
        QFile file;
        reason = file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle)
            ? writeAll(file, fd, content)
            : file.errorString();
    }
#ifdef Q_OS_UNIX
    // The copy stays open, and so locked, until it has taken the file's place.
    if (reason.isEmpty())
        reason = renameOver(temporary, target.filePath());
    if (!reason.isEmpty())
        QFile::remove(temporary);
    ::close(fd);
#else
    // An open file cannot be renamed here.
    if (::_close(fd) != 0 && reason.isEmpty())
        reason = QString::fromLocal8Bit(::strerror(errno));
    if (reason.isEmpty())
        reason = renameOver(temporary, target.filePath());
    if (!reason.isEmpty())
        QFile::remove(temporary);
#endif
    if (!reason.isEmpty())
        return reason;
    removeSaveLeftovers(target.filePath());
    return {};
}

QStringList saveLeftovers(const QString &fileName)
{
    const QFileInfo target(finalTarget(fileName));
    const QDir folder = target.absoluteDir();
    const QString prefix = temporaryPrefix(target.fileName());
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + QStringLiteral("[a-z0-9]{%1}").arg(RandomLength)));
    QStringList found;
    const QStringList names = folder.entryList({ prefix + QString(RandomLength, QLatin1Char('?')) },
        QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (pattern.match(name).hasMatch() && !QFileInfo(path).isSymLink())
            found.append(path);
    }
    return found;
}

void removeSaveLeftovers(const QString &fileName)
{
    for (const QString &leftover : saveLeftovers(fileName))
        removeIfLeftOver(leftover);
}
