/*
 * Each copy is paired with a lock file of the same base name, and the state of that lock tells
 * whether the copy's run is still alive. Writing takes this run's lock first, then saves the
 * decision's JSON with one key added. Claiming goes the other way: it tries the lock beside each
 * copy found, reads the copy only once the lock is taken, and hands both over in one object. This
 * run's name, lock and written flag last as long as the process, so later writes replace the same
 * file under the same lock.
 */
#include "recoverycopy.h"

#include "platform/files.h"
#include "userstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>

namespace {

const QLatin1String FileKey("decisionFile");
const QLatin1String CopyPrefix("recovery-");
const QLatin1String LockSuffix(".lock");

// "recovery-<pid>-<random>": a new process id and eight random hex digits, once a run.
QString ownBaseName()
{
    // The static keeps the copy's path and the lock's path on one name for the whole run. The
    // random part keeps a run that gets a reused process id off an older run's copy. Padding fixes
    // its width: 0xbeef becomes "0000beef".
    static const QString name = CopyPrefix + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char('-')
        + QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
    return name;
}

QString copySuffix() { return QLatin1Char('.') + QLatin1String(DecisionFileSuffix); }

QString lockPathOf(const QString &copyPath)
{
    // The path must end in copySuffix(), since its length is cut off unchecked:
    // "recovery-4321-0000beef.wwd" gives "recovery-4321-0000beef.lock".
    return copyPath.chopped(copySuffix().size()) + LockSuffix;
}

// A lock that only a process gone makes free: never stale by age, since an instance may run for
// days with its lock untouched.
std::unique_ptr<QLockFile> lockFile(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

std::unique_ptr<QLockFile> &ownLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

bool ownCopyWritten = false;

QString lockProblem(const QLockFile &lock, const QString &path)
{
    if (lock.error() == QLockFile::PermissionError)
        return QCoreApplication::translate("RecoveryCopy", "нет права на запись в папку %1")
            .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
    return QCoreApplication::translate("RecoveryCopy", "не удалось создать файл %1")
        .arg(QDir::toNativeSeparators(path));
}

void removeWithLeftovers(const QString &path)
{
    QFile::remove(path);
    for (const QString &leftover : saveLeftovers(path))
        QFile::remove(leftover);
}

} // namespace

QByteArray recoveryCopyBytes(const DecisionRecord &record, const QString &file)
{
    QJsonObject top = QJsonDocument::fromJson(writeDecisionFile(record)).object();
    top.insert(FileKey, file);
    QByteArray bytes = QJsonDocument(top).toJson(QJsonDocument::Indented);
    // These bytes can stand only inside JSON strings here, so the escape reads back as the same
    // character.
    bytes.replace("\xEF\xBB\xBF", "\\ufeff"); // as the decision file writes it
    return bytes;
}

std::optional<RecoveryCopy> parseRecoveryCopy(const QByteArray &bytes)
{
    DecisionFileResult read = readDecisionFile(bytes, RecoveryCopyLimits);
    if (!read.record)
        return std::nullopt;
    RecoveryCopy copy { std::move(*read.record), {}, {} };
    // A missing key or a value that is not a string gives an empty string, which is not an
    // absolute path, so the copy counts as having no file.
    const QString file = QJsonDocument::fromJson(bytes).object().value(FileKey).toString();
    if (file.size() <= MaxUserStatePathLength && QDir::isAbsolutePath(file))
        copy.file = QDir::cleanPath(file);
    return copy;
}

std::optional<RecoveryCopy> readRecoveryCopy(const QString &path)
{
    QByteArray bytes;
    if (readRegularFile(path, bytes, nullptr, MaxRecoveryFileSize) != FileRead::Read)
        return std::nullopt;
    std::optional<RecoveryCopy> copy = parseRecoveryCopy(bytes);
    if (copy)
        copy->saved = QFileInfo(path).lastModified();
    return copy;
}

QString ownRecoveryCopyPath() { return QDir(stateFolder()).filePath(ownBaseName() + copySuffix()); }

QString writeOwnRecoveryCopy(const DecisionRecord &record, const QString &file)
{
    // Checked against the limits parseRecoveryCopy reads with, before the disk is touched, so a
    // record the reader would refuse does not replace a good copy.
    if (const QString problem = decisionSaveProblem(record, RecoveryCopyLimits); !problem.isEmpty())
        return problem;
    if (const QString reason = makeStateFolder(); !reason.isEmpty())
        return reason;
    const QString path = ownRecoveryCopyPath();
    // The lock goes first: a copy without a held lock is one the next start offers.
    if (!ownLock() || ownLock()->fileName() != lockPathOf(path)) {
        // The lock is kept only once taken; after a failure the next write tries again.
        std::unique_ptr<QLockFile> lock = lockFile(lockPathOf(path));
        if (!lock->tryLock(0))
            return lockProblem(*lock, lock->fileName());
        ownLock() = std::move(lock);
    }
    // Set before the save, so that removeOwnRecoveryCopy also clears what a failed save may leave.
    // That function keeps the lock, and a later write goes on under it.
    ownCopyWritten = true;
    return saveFileAtomically(path, recoveryCopyBytes(record, file));
}

void removeOwnRecoveryCopy()
{
    if (!ownCopyWritten)
        return;
    removeWithLeftovers(ownRecoveryCopyPath());
    ownCopyWritten = false;
}

void releaseOwnRecoveryLock()
{
    if (ownLock())
        ownLock()->unlock();
    ownLock().reset();
}

LeftRecoveryCopy::LeftRecoveryCopy(QString path, RecoveryCopy copy, std::unique_ptr<QLockFile> lock)
    : m_path(std::move(path))
    , m_copy(std::move(copy))
    , m_lock(std::move(lock))
{
}

// Defaulted here because the header only declares QLockFile. A moved-from object has no lock,
// hence the null checks below.
LeftRecoveryCopy::LeftRecoveryCopy(LeftRecoveryCopy &&) noexcept = default;
LeftRecoveryCopy &LeftRecoveryCopy::operator=(LeftRecoveryCopy &&) noexcept = default;

LeftRecoveryCopy::~LeftRecoveryCopy()
{
    if (m_lock)
        m_lock->unlock();
}

void LeftRecoveryCopy::remove()
{
    // Deleting comes before unlocking; in the other order another instance could claim the copy in
    // between.
    removeWithLeftovers(m_path);
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

std::vector<LeftRecoveryCopy> claimLeftRecoveryCopies()
{
    std::vector<LeftRecoveryCopy> left;
    const QDir folder(stateFolder());
    if (!folder.exists())
        return left;
    const QString own = ownBaseName();
    const QStringList copies = folder.entryList(
        { CopyPrefix + QStringLiteral("*") + copySuffix() }, QDir::Files | QDir::Hidden);
    for (const QString &name : copies) {
        if (name.startsWith(own + QLatin1Char('.')))
            continue;
        const QString path = folder.filePath(name);
        std::unique_ptr<QLockFile> lock = lockFile(lockPathOf(path));
        // Held: its instance runs (or another start is offering it right now).
        if (!lock->tryLock(0))
            continue;
        // The lock moves into the entry and stays held with it. When the read fails, the lock is
        // released as it leaves scope.
        if (std::optional<RecoveryCopy> copy = readRecoveryCopy(path))
            left.emplace_back(path, std::move(*copy), std::move(lock));
        // A copy that does not read whole is no decision to offer; it stays as it is.
    }
    // The locks of instances gone that had no copy left.
    const QStringList locks = folder.entryList(
        { CopyPrefix + QStringLiteral("*") + LockSuffix }, QDir::Files | QDir::Hidden);
    for (const QString &name : locks) {
        const QString copy = folder.filePath(name.chopped(LockSuffix.size()) + copySuffix());
        if (name.startsWith(own + QLatin1Char('.')) || QFileInfo::exists(copy))
            continue;
        std::unique_ptr<QLockFile> lock = lockFile(folder.filePath(name));
        // Unlocking deletes the lock file. A running instance that has no copy at the moment still
        // holds its lock, so the try fails and its file stays.
        if (lock->tryLock(0))
            lock->unlock();
    }
    std::sort(left.begin(), left.end(), [](const LeftRecoveryCopy &a, const LeftRecoveryCopy &b) {
        return a.copy().saved > b.copy().saved;
    });
    return left;
}
