#include "instances.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

// No more copies than this are told apart.
constexpr int MaxInstanceNumbers = 16;

// Whether a copy of the program holds `name` now.
bool heldByAnother(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool answered = socket.waitForConnected(200);
    socket.abort();
    return answered;
}

} // namespace

InstanceNumber::InstanceNumber(QString base)
{
    for (int n = 0; n < MaxInstanceNumbers; ++n) {
        const QString name = base + QString::number(n);
        // No socket options: with them Qt makes the socket beside its name and renames it over
        // the name, taking the name from a copy that holds it.
        auto server = std::make_unique<QLocalServer>();
        if (!server->listen(name)) {
            if (server->serverError() != QAbstractSocket::AddressInUseError || heldByAnother(name))
                continue;
            // Left by a copy that did not end normally.
            QLocalServer::removeServer(name);
            if (!server->listen(name))
                continue;
        }
        m_server = std::move(server);
        m_number = n;
        return;
    }
}

InstanceNumber::~InstanceNumber() = default;

QString InstanceNumber::defaultBase()
{
    // One user's copies, told apart from another user's on the same machine by the home folder.
    const QByteArray home = QCryptographicHash::hash(
        QDir::homePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("weighwise-") + QString::fromLatin1(home) + QLatin1Char('-');
}
