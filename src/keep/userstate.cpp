#include "userstate.h"

#include "filenames.h"
#include "platform/files.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

namespace {

QString g_stateFolderOverride;

// What this run knows of the state file: nothing until the first need of it, then what was last
// read or written.
struct StateCache
{
    bool loaded = false;
    UserState state;
};
StateCache g_stateCache;

// The longest part of the description a recovered decision's menu entry shows.
constexpr qsizetype RecoveryEntryDescriptionLength = 40;

// Where file systems usually ignore case, "A.wwd" and "a.wwd" count as one recent file; elsewhere
// they are two entries.
Qt::CaseSensitivity pathCase()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool holdsControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// A path the state file keeps: absolute, of sane length, printable.
bool keepablePath(const QString &path)
{
    return !path.isEmpty() && path.size() <= MaxUserStatePathLength && QDir::isAbsolutePath(path)
        && !holdsControlCharacter(path);
}

bool containsPath(const QStringList &paths, const QString &path)
{
    return paths.contains(path, pathCase());
}

// What the state file may hold of `state`: the keepable paths, each once, at most nine of them.
UserState keptPart(const UserState &state)
{
    UserState kept;
    for (const QString &path : state.recentFiles) {
        if (kept.recentFiles.size() == MaxRecentFiles)
            break;
        if (keepablePath(path) && !containsPath(kept.recentFiles, path))
            kept.recentFiles.append(path);
    }
    if (keepablePath(state.fileDialogFolder))
        kept.fileDialogFolder = state.fileDialogFolder;
    for (const QString &path : state.comparedFiles) {
        if (kept.comparedFiles.size() == MaxComparedFiles)
            break;
        if (keepablePath(path) && !containsPath(kept.comparedFiles, path))
            kept.comparedFiles.append(path);
    }
    return kept;
}

// Creates the missing folders down to `folder`, each for its owner only.
QString makeFolder(const QString &folder)
{
    QStringList missing;
    QString path = QDir::cleanPath(folder);
    while (!QFileInfo::exists(path)) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    const QDir root;
    for (const QString &part : missing) {
        if (!root.mkdir(
                part, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
            && !QFileInfo(part).isDir())
            return QCoreApplication::translate("UserState", "не удалось создать папку %1")
                .arg(QDir::toNativeSeparators(part));
    }
    return {};
}

const UserState &cachedState()
{
    // An unreadable file gives the empty state and still counts as loaded, so the getters do not
    // try the disk again until a change or a new state folder. The returned reference shows the
    // live cache, so later changes alter what it refers to.
    if (!g_stateCache.loaded) {
        g_stateCache.state = readUserState();
        g_stateCache.loaded = true;
    }
    return g_stateCache.state;
}

// Reads the file afresh, changes what it holds and writes it back when that changed; this run
// keeps the change even when the write fails.
template <typename Change> void changeUserState(Change change)
{
    // This state has already been through keptPart() while parsing, so comparing it with the
    // filtered result below shows a real difference. Noting the file that is already on top, for
    // instance, writes nothing.
    const UserState before = readUserState();
    UserState after = before;
    change(after);
    after = keptPart(after);
    // The cache takes the whole fresh state, so recent files that another running copy added show
    // up in this run too.
    g_stateCache.state = after;
    g_stateCache.loaded = true;
    if (after != before)
        (void)writeUserState(after);
}

// A text fit for a menu entry: every control character (a tab would start the shortcut's column)
// a blank, and "&" doubled so that it shows instead of marking the access key.
QString menuText(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The first line of `description` with anything on it, blanks collapsed, cut at a character's
// boundary to at most `length` units with «…» added.
QString firstLineOf(const QString &description, qsizetype length)
{
    for (const QString &raw : descriptionLines(description)) {
        QString line = raw;
        // Control characters become blanks before simplified() so that those it does not treat as
        // whitespace collapse as well, and a line made only of them counts as empty.
        for (QChar &c : line) {
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char(' ');
        }
        line = line.simplified();
        if (line.isEmpty())
            continue;
        if (line.size() <= length)
            return line;
        // The length is in UTF-16 units, so position 40 may fall inside a surrogate pair or
        // between a letter and its combining mark. Stepping back keeps the character whole; if the
        // very first one is longer than the limit, only the «…» remains. The «…» itself comes on
        // top of the limit.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
        graphemes.setPosition(length);
        if (!graphemes.isAtBoundary())
            graphemes.toPreviousBoundary();
        return line.left(qMax(qsizetype(0), graphemes.position())).trimmed() + QChar(0x2026);
    }
    return {};
}

} // namespace

UserState parseUserState(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject object = document.object();
    UserState state;
    const QJsonArray recent = object.value(QLatin1String("recentFiles")).toArray();
    for (const QJsonValue &value : recent) {
        if (value.isString())
            state.recentFiles.append(value.toString());
    }
    state.fileDialogFolder = object.value(QLatin1String("fileDialogFolder")).toString();
    for (const QJsonValue &value : object.value(QLatin1String("comparedFiles")).toArray()) {
        if (value.isString())
            state.comparedFiles.append(value.toString());
    }
    return keptPart(state);
}

QByteArray userStateBytes(const UserState &state)
{
    const UserState kept = keptPart(state);
    QJsonObject object;
    object.insert(QLatin1String("recentFiles"), QJsonArray::fromStringList(kept.recentFiles));
    object.insert(QLatin1String("fileDialogFolder"), kept.fileDialogFolder);
    // Left out while empty, so that a state file without a comparison stays as it was.
    if (!kept.comparedFiles.isEmpty())
        object.insert(QLatin1String("comparedFiles"), QJsonArray::fromStringList(kept.comparedFiles));
    return QJsonDocument(object).toJson();
}

QString stateFolder()
{
    if (!g_stateFolderOverride.isEmpty())
        return g_stateFolderOverride;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Where the XDG base directories put state that outlives a run but is no document.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/Weighwise"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#endif
}

void setStateFolder(const QString &folder)
{
    g_stateFolderOverride = folder;
    g_stateCache = {};
}

QString makeStateFolder() { return makeFolder(stateFolder()); }

QString userStateFilePath() { return QDir(stateFolder()).filePath(QStringLiteral("state.json")); }

QString recoveryFilePath() { return QDir(stateFolder()).filePath(QStringLiteral("recovery.wwd")); }

// Neither uses nor fills the cache: a direct call sees the disk as it is now, and cachedState()
// and changeUserState() store the result themselves.
UserState readUserState()
{
    QByteArray bytes;
    if (readRegularFile(userStateFilePath(), bytes, nullptr, MaxUserStateFileSize)
        != FileRead::Read)
        return {};
    return parseUserState(bytes);
}

// The cache stays as it was, so once it is loaded, recentFiles() does not show a state written by
// calling this directly.
QString writeUserState(const UserState &state)
{
    if (const QString reason = makeFolder(stateFolder()); !reason.isEmpty())
        return reason;
    return saveFileAtomically(userStateFilePath(), userStateBytes(state));
}

QStringList recentFiles() { return cachedState().recentFiles; }

QStringList comparedFiles() { return cachedState().comparedFiles; }

void rememberComparedFiles(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths) {
        if (!path.isEmpty())
            absolute << QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    }
    changeUserState([&](UserState &state) { state.comparedFiles = absolute; });
}

void noteRecentFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // Cleaning makes "/a/b/../x.wwd" and "/a/x.wwd" one entry. Symbolic links are not resolved, so
    // a file reached through a link is listed separately.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!keepablePath(absolute))
        return;
    changeUserState([&](UserState &state) {
        // Removing before prepending moves a known file to the top instead of listing it twice. A
        // new file on a full list makes ten entries, and keptPart() then drops the last.
        state.recentFiles.removeIf(
            [&](const QString &kept) { return kept.compare(absolute, pathCase()) == 0; });
        state.recentFiles.prepend(absolute);
    });
}

void forgetRecentFile(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    changeUserState([&](UserState &state) {
        state.recentFiles.removeIf([&](const QString &kept) {
            // The path is also compared as given, because a path read from the state file need
            // only be absolute, not cleaned: an entry "/a/../b.wwd" would never equal its cleaned
            // form "/b.wwd".
            return kept.compare(absolute, pathCase()) == 0 || kept.compare(path, pathCase()) == 0;
        });
    });
}

void clearRecentFiles()
{
    changeUserState([](UserState &state) { state.recentFiles.clear(); });
}

QString fileDialogFolder()
{
    const QString &folder = cachedState().fileDialogFolder;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    // A folder that does not exist would open the dialog in the working folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFileDialogFolder(const QString &filePath)
{
    // The argument names a file, and its parent is what is kept: "/d/x.wwd" stores "/d".
    const QString folder = QDir::cleanPath(QFileInfo(filePath).absolutePath());
    if (!keepablePath(folder))
        return;
    changeUserState([&](UserState &state) { state.fileDialogFolder = folder; });
}

QString writeRecoveryFile(const DecisionRecord &record)
{
    // It holds what the windows hold, a description of any length included.
    if (const QString problem = decisionSaveProblem(record, RecoveryCopyLimits); !problem.isEmpty())
        return problem;
    if (const QString reason = makeFolder(stateFolder()); !reason.isEmpty())
        return reason;
    return saveFileAtomically(recoveryFilePath(), writeDecisionFile(record));
}

std::optional<RecoveredDecision> readRecoveryFile()
{
    const QString path = recoveryFilePath();
    QByteArray bytes;
    if (readRegularFile(path, bytes, nullptr, MaxRecoveryFileSize) != FileRead::Read)
        return std::nullopt;
    DecisionFileResult read = readDecisionFile(bytes, RecoveryCopyLimits);
    if (!read.record)
        return std::nullopt;
    return RecoveredDecision { std::move(*read.record), QFileInfo(path).lastModified() };
}

void removeRecoveryFile()
{
    const QString path = recoveryFilePath();
    QFile::remove(path);
    removeSaveLeftovers(path);
}

QString recoveryEntryText(const RecoveredDecision &decision)
{
    // The date in the words and order of the interface's language.
    const QString date = textLocale().toString(decision.saved.toLocalTime(),
        QCoreApplication::translate("UserState", "dd.MM.yyyy HH:mm",
            "the date and time format of the unsaved decision's menu entry"));
    const QString line = firstLineOf(decision.record.description, RecoveryEntryDescriptionLength);
    if (line.isEmpty())
        return menuText(
            QCoreApplication::translate("UserState", "Несохранённое решение, %1").arg(date));
    return menuText(
        QCoreApplication::translate("UserState", "Несохранённое решение, %1: %2").arg(date, line));
}

QString recentEntryText(int index, const QString &path)
{
    const QString name = menuText(QFileInfo(path).fileName());
    if (index < 0 || index >= MaxRecentFiles)
        return name;
    // The single "&" is added after the name was escaped, so it marks the digit as access key:
    // index 0 with "/d/a&b.wwd" gives "&1 a&&b.wwd", while index 9 gives just "a&&b.wwd".
    return QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + name;
}
