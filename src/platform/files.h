// Reading and writing whole files safely: the settings file (and any file the program writes
// later) is read only when it is an ordinary file of sane size, and written in one checked,
// atomic replace.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

// No file the program reads or replaces is larger than this (64 MiB).
constexpr qint64 MaxFileSize = qint64(64) << 20;

enum class FileRead { Read, Missing, NotRegular, TooLarge, Failed };

// What readRegularFile would find, without opening the file: Read when it may be read. Only a hint:
// the name may stand for another file by the time it is opened.
FileRead regularFileStatus(const QString &fileName, qint64 maxSize = MaxFileSize);

// Opens `file` for reading when it is an ordinary file (or a link to one) no larger than
// `maxSize`. The type and the size are those of the file actually opened, and the open itself
// never waits: a name swapped for a named pipe after a look at it is refused, never read from.
// `file` stays closed unless the result is Read; `reason` gets the system's reason when the open
// failed.
FileRead openRegularFile(
    const QString &fileName, QFile &file, QString *reason = nullptr, qint64 maxSize = MaxFileSize);

// Reads the whole file into `content` when it is an ordinary file (or a link to one) no larger
// than `maxSize` (openRegularFile), so nothing can block or stream without end; `content` is left
// empty unless the result is Read. `reason` gets the system's reason when the read failed.
FileRead readRegularFile(const QString &fileName, QByteArray &content, QString *reason = nullptr,
    qint64 maxSize = MaxFileSize);

// Why a save refuses a file that exists but is no ordinary file (nor a link to one).
inline QString notRegularFileReason()
{
    return QCoreApplication::translate("Files", "это не обычный файл");
}

// Replaces the file with `content` in one step: a temporary copy beside it, every write, the
// flush, the sync to disk and the rename checked. Only an ordinary file (or a link to one, whose
// target is replaced) or a missing one is replaced: anything else (a named pipe, a device, a
// folder, a socket) is refused with notRegularFileReason(), a file protected from writing too.
// On any failure the old file stays byte for byte and the result is the system's reason; on
// success it is empty, and the copies that earlier interrupted saves of this file left behind
// are removed (removeSaveLeftovers).
[[nodiscard]] QString saveFileAtomically(const QString &fileName, const QByteArray &content);

// The temporary copies of saves of `fileName` in its folder, in use or left over: exactly the
// names the save gives them, which no user would choose (".ww.ini.ww-save-k3x9q0ab" beside
// "ww.ini", hidden, with the program's mark and a random part). A user's "ww.ini.backup" or
// "ww.ini.orig01" is never one of them.
QStringList saveLeftovers(const QString &fileName);

// Removes the copies of saveLeftovers that no save is writing any more (another running copy of
// the program may be saving the same file): on Unix those no save holds locked, elsewhere those
// a minute old.
void removeSaveLeftovers(const QString &fileName);
