// Which running copy of the program this one is, among those of the same user: the first one
// started is copy 0, the next one started while it runs copy 1, and so on; a copy that ends gives
// its number to the next one started. Each copy holds its number as a local socket's name for as
// long as it runs, so the number goes with the copy however it ends (a name left behind by a
// copy that was killed answers nobody and is taken over).
#pragma once

#include <QString>

#include <memory>

class QLocalServer;

class InstanceNumber
{
public:
    // The lowest number free under `base` (the names are `base` followed by the number).
    explicit InstanceNumber(QString base = defaultBase());
    ~InstanceNumber();
    InstanceNumber(const InstanceNumber &) = delete;
    InstanceNumber &operator=(const InstanceNumber &) = delete;

    // -1 when no number could be taken (then the copy counts as the first).
    int number() const { return m_number; }

    // The names of this user's copies of the program.
    static QString defaultBase();

private:
    std::unique_ptr<QLocalServer> m_server;
    int m_number = -1;
};
