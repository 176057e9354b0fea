// Which running copy of the program this one is, among those of the same user: the first one
// started is copy 0, the next one started while it runs copy 1, and so on; a copy that ends gives
// its number to the next one started. Each copy holds its number as a lock file for as long as it
// runs, so the number goes with the copy however it ends (the lock of a copy that was killed names
// a process that is gone, and is taken over).
#pragma once

#include <QString>

#include <memory>

class QLockFile;

class InstanceNumber
{
public:
    // The lowest number free under `base` (the locks are `base` followed by the number and
    // ".lock").
    explicit InstanceNumber(QString base = defaultBase());
    ~InstanceNumber();
    InstanceNumber(const InstanceNumber &) = delete;
    InstanceNumber &operator=(const InstanceNumber &) = delete;

    // -1 when no number could be taken (then the copy counts as the first).
    int number() const { return m_number; }

    // The locks of this user's copies of the program: in the user's runtime folder (else the
    // temporary one), named for the user's home folder.
    static QString defaultBase();

private:
    std::unique_ptr<QLockFile> m_lock;
    int m_number = -1;
};
