#include "instances.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// No more copies than this are told apart.
constexpr int MaxInstanceNumbers = 16;

} // namespace

InstanceNumber::InstanceNumber(QString base)
{
    for (int n = 0; n < MaxInstanceNumbers; ++n) {
        auto lock = std::make_unique<QLockFile>(base + QString::number(n) + QStringLiteral(".lock"));
        // Never stale by age: only a lock whose process is gone is taken over.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        m_lock = std::move(lock);
        m_number = n;
        return;
    }
}

InstanceNumber::~InstanceNumber() = default;

QString InstanceNumber::defaultBase()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    // One user's copies, told apart from another user's sharing the folder by the home folder.
    const QByteArray home = QCryptographicHash::hash(
        QDir::homePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QDir(folder).filePath(QStringLiteral("weighwise-") + QString::fromLatin1(home)
        + QLatin1Char('-'));
}
