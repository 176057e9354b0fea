// The recovery copies. While the program runs, the decision on screen that has unsaved changes
// (with a file or without) is kept in a copy of this running instance's own in the state folder,
// "recovery-<pid>-<random>.wwd", next to the lock "recovery-<pid>-<random>.lock" that the
// instance holds until it ends; no two instances ever touch each other's copy. A copy whose lock
// is free was left by a run that did not end normally. A copy is a decision file with one more
// key, "decisionFile": the file the decision belongs to (absolute), or "" for a decision without
// one; the decision file's reader ignores it, so a copy also opens as a decision. No windows here.
#pragma once

#include "decisionfile.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

struct RecoveryCopy
{
    DecisionRecord record;
    QString file; // the decision's file, absolute; empty for a decision without a file
    QDateTime saved; // when the copy was written (its modification time)
};

// The bytes of a copy, and a copy's bytes read back with every value checked (a copy holds a
// description of any length the windows hold: RecoveryCopyLimits). A "decisionFile" that is no
// absolute path of sane length reads as none.
QByteArray recoveryCopyBytes(const DecisionRecord &record, const QString &file);
std::optional<RecoveryCopy> parseRecoveryCopy(const QByteArray &bytes);
// A copy on disk, when it is an ordinary file that reads whole.
std::optional<RecoveryCopy> readRecoveryCopy(const QString &path);

// This instance's copy. The first write creates the state folder and takes the lock, held until
// releaseOwnRecoveryLock. Empty on success, else the reason (the old copy, if any, stays whole).
QString ownRecoveryCopyPath();
[[nodiscard]] QString writeOwnRecoveryCopy(const DecisionRecord &record, const QString &file);
// Removes this instance's copy and the temporary files that interrupted writes of it left.
void removeOwnRecoveryCopy();
// At the program's normal end: the lock goes (its file with it); a copy still there is then one
// the next start offers.
void releaseOwnRecoveryLock();

// A copy that a run which did not end normally left behind, claimed by this instance: its lock is
// held until the copy is removed or let go, so no other instance offers it meanwhile.
class LeftRecoveryCopy
{
public:
    LeftRecoveryCopy(QString path, RecoveryCopy copy, std::unique_ptr<QLockFile> lock);
    LeftRecoveryCopy(LeftRecoveryCopy &&) noexcept;
    LeftRecoveryCopy &operator=(LeftRecoveryCopy &&) noexcept;
    ~LeftRecoveryCopy(); // lets the copy go: it stays for a later start

    const QString &path() const { return m_path; }
    const RecoveryCopy &copy() const { return m_copy; }
    void remove(); // deletes the copy (and its leftovers), then frees its lock

private:
    QString m_path;
    RecoveryCopy m_copy;
    std::unique_ptr<QLockFile> m_lock;
};

// Every copy in the state folder whose instance is gone and that reads whole, claimed, the most
// recently written first. Locks left without a copy are cleared on the way. Reads nothing and
// creates nothing when the state folder does not exist.
std::vector<LeftRecoveryCopy> claimLeftRecoveryCopies();
