// What the program keeps for its user between runs, apart from the coefficients in ww.ini: the
// recent decision files, the last folder of the file dialogs (state.json) and the decision that
// has no file yet (recovery.wwd). Both live in the user's state folder, which is created only
// when something is written there. Everything read from it is outside input: a damaged, missing
// or strange file reads as nothing kept, never as an error, and every write goes through the one
// checked atomic save.
#pragma once

#include "decisionfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The most recent decision files kept (and shown, with the access keys 1..9).
constexpr int MaxRecentFiles = 9;
// The decision files last compared side by side (at most this many).
constexpr int MaxComparedFiles = 9;
// The longest path kept. Longer ones are no path a file system hands out.
constexpr qsizetype MaxUserStatePathLength = 4096;
// Room for what the state file holds around its paths: keys, quotes, commas, indentation and
// line ends (about a dozen bytes a path).
constexpr qsizetype MaxUserStateFraming = 4 * 1024;
// The largest state file read. Derived from what the file may hold, so that the file a write
// leaves is always one the next run reads: the nine paths and the dialogs' folder at their
// longest with the compared files, each UTF-16 unit of them written as JSON writes it at its longest (a lone surrogate
// as a six-byte escape, MaxFileBytesPerUnit) - about 460 KiB, while a usual file takes a few
// hundred bytes.
constexpr qint64 MaxUserStateFileSize
    = MaxFileBytesPerUnit * MaxUserStatePathLength * (MaxRecentFiles + MaxComparedFiles + 1)
    + MaxUserStateFraming;
static_assert(MaxUserStateFileSize <= MaxFileSize, "every state file is a file the program reads");

// The state folder: $XDG_STATE_HOME/Weighwise, or ~/.local/state/Weighwise when XDG_STATE_HOME
// is unset, empty or not absolute; elsewhere than Linux and Unix the application's local data
// folder. setStateFolder overrides it (tests, tools); an empty path goes back to the standard one.
// Changing the folder forgets what was read from the old one.
QString stateFolder();
void setStateFolder(const QString &folder);

// Creates the state folder (and the folders above it) when it is missing, each for its owner
// only. Empty on success, else the reason.
[[nodiscard]] QString makeStateFolder();

QString userStateFilePath(); // state.json in the state folder
QString recoveryFilePath(); // recovery.wwd in the state folder

struct UserState
{
    QStringList recentFiles; // absolute paths, most recent first, no two the same, at most 9
    QString fileDialogFolder; // an absolute path, or empty
    QStringList comparedFiles; // the last set compared: absolute paths, no two the same, at most 9
    bool operator==(const UserState &) const = default;
};

// Reads the state file now. Whatever is wrong with it (missing, not an ordinary file, larger than
// MaxUserStateFileSize, no JSON object, values of the wrong type) reads as the empty state; of
// a readable file, every path that is empty, relative, longer than MaxUserStatePathLength or
// holds a control character is dropped, as are repeats and whatever follows the ninth path.
UserState readUserState();
// The state file's bytes read as readUserState reads them, and `state` (what readUserState would
// keep of it) as the bytes writeUserState writes.
UserState parseUserState(const QByteArray &bytes);
QByteArray userStateBytes(const UserState &state);

// Writes `state` (what readUserState would keep of it) in one atomic replace, creating the state
// folder if needed. Empty on success, else the reason.
[[nodiscard]] QString writeUserState(const UserState &state);

// The recent decision files, most recent first, as last read or changed by this program (read
// on the first call, not before).
QStringList recentFiles();
// Each change reads the file again, changes it and writes it back, so that two copies of the
// program running at once lose little of each other's changes. A failed write is not reported:
// this run still shows the change.
// `path` (made absolute) goes first; a path that cannot be kept is ignored.
void noteRecentFile(const QString &path);
void forgetRecentFile(const QString &path);
void clearRecentFiles();

// Where the program's file dialogs start: the folder of the last file opened or saved, kept
// across runs, while that folder exists; else the user's documents folder, or the home folder when
// there is no documents folder.
QString fileDialogFolder();
void rememberFileDialogFolder(const QString &filePath);

// The decision files last compared, in their order (read on the first need, as recentFiles), and
// the set to remember instead (a path that cannot be kept is left out).
QStringList comparedFiles();
void rememberComparedFiles(const QStringList &paths);

// The recovery file: the latest decision that has no file of its own, as a decision file.
// Empty on success, else the reason (a record no decision file may hold is not written).
[[nodiscard]] QString writeRecoveryFile(const DecisionRecord &record);

struct RecoveredDecision
{
    DecisionRecord record;
    QDateTime saved; // when the recovery file was last written
};
// The recovery file's decision, when it is there and reads as a whole decision file.
std::optional<RecoveredDecision> readRecoveryFile();
// Removes the recovery file and the temporary copies that interrupted writes of it left.
void removeRecoveryFile();

// The menu entries. A recovered decision: «Несохранённое решение, 25.12.2024 18:05: Переезд»,
// the first non-empty line of its description cut to about 40 characters with «…»; only the date
// when the description is empty. A recent file: «&1 решение.wwd» for `index` 0 (the position in
// recentFiles()), no access key past the ninth. A «&» in either comes out as «&&».
QString recoveryEntryText(const RecoveredDecision &decision);
QString recentEntryText(int index, const QString &path);
