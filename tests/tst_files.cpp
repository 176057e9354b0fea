// Whole-file reads and the one atomic save: what is read only when it is an ordinary file, what a
// save replaces and what it refuses, and that a read never waits on a named pipe, even one that
// takes a file's name after a look at it.
#include "platform/files.h"
#include "platform/profile.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

[[maybe_unused]] QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

#ifdef Q_OS_WIN
// What Windows cannot put among a folder's files, and why; empty for what it can.
QString notOnWindows(const QString &kind)
{
    if (kind.startsWith(QLatin1String("link to ")))
        return QStringLiteral(
            "a link on Windows needs a privilege the tests do not have (QFile::link "
            "makes a shortcut, which the system does not follow)");
    if (kind == QLatin1String("fifo") || kind == QLatin1String("socket")
        || kind == QLatin1String("device"))
        return QStringLiteral("Windows has no named pipes, sockets or devices in its folders");
    return {};
}

bool makeFifo(const QString &) { return false; }
bool makeSocket(const QString &) { return false; }
#else
bool makeFifo(const QString &path) { return ::mkfifo(encoded(path).constData(), 0600) == 0; }

// A socket bound to `path`; the descriptor stays open until the test ends.
bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = encoded(path);
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    qstrcpy(address.sun_path, name.constData());
    return ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
}
#endif

// Runs `work` in a thread of its own and waits for it at most `seconds`. A work still running
// then is stuck on the named pipe `fifo`: a writer opens and closes it, so that the work ends and
// the test can end too. True when the work ended in time.
bool endsInTime(const std::function<void()> &work, const QString &fifo, int seconds)
{
    std::atomic<bool> done { false };
    std::thread worker([&] {
        work();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool inTime = done;
    while (!done) {
#ifdef Q_OS_WIN
        Q_UNUSED(fifo);
#else
        const int fd = ::open(encoded(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
#endif
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    worker.join();
    return inTime;
}

const QByteArray Keys("[Priority]\niKW2=7\n");

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void saveReplacesOnlyOrdinaryFiles_data();
    void saveReplacesOnlyOrdinaryFiles();
    void readsOnlyOrdinaryFiles_data();
    void readsOnlyOrdinaryFiles();
    void nameSwappedForAPipeNeverBlocks_data();
    void nameSwappedForAPipeNeverBlocks();
    // Declared everywhere: the test's moc reads no system headers, so it sees no Q_OS_WIN.
    void windowsRefusalsKeepTheFile_data();
    void windowsRefusalsKeepTheFile();

private:
    std::optional<QTemporaryDir> m_dir; // a fresh folder for each test
    QString path(const QString &name) const { return m_dir->filePath(name); }
    bool make(const QString &kind, const QString &target);
};

void TestFiles::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

// Puts a thing of `kind` at `target`: "file", "fifo", "folder", "socket", "device" (a null
// device of our own, root only), or "link to <kind>".
bool TestFiles::make(const QString &kind, const QString &target)
{
    if (kind.startsWith(QLatin1String("link to "))) {
        const QString linked = target + QStringLiteral("-target");
        return make(kind.mid(8), linked) && QFile::link(linked, target);
    }
    if (kind == QLatin1String("file")) {
        writeFile(target, "old bytes");
        return true;
    }
    if (kind == QLatin1String("fifo"))
        return makeFifo(target);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(target);
    if (kind == QLatin1String("socket"))
        return makeSocket(target);
#ifndef Q_OS_WIN
    if (kind == QLatin1String("device"))
        return ::mknod(encoded(target).constData(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
#endif
    return kind == QLatin1String("none");
}

void TestFiles::saveReplacesOnlyOrdinaryFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("missing") << "none" << true;
    QTest::newRow("ordinary file") << "file" << true;
    QTest::newRow("link to an ordinary file") << "link to file" << true;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("link to a named pipe") << "link to fifo" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("socket") << "socket" << false;
    QTest::newRow("device") << "device" << false;
    QTest::newRow("link to a device") << "link to device" << false;
}

// One rule for every file the program writes (settings, decisions, reports): only an ordinary
// file, a link to one or a missing file is replaced; anything else is refused with the reason, and
// stays what it was, with no temporary copy left beside it.
void TestFiles::saveReplacesOnlyOrdinaryFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, replaced);
    const QString target = path(QStringLiteral("decision.wwd"));
#ifdef Q_OS_WIN
    if (const QString why = notOnWindows(kind); !why.isEmpty())
        QSKIP(qPrintable(why));
#else
    if (kind.endsWith(QLatin1String("device")) && ::geteuid() != 0)
        QSKIP("making a device needs root (CI runs as root)");
#endif
    QVERIFY2(make(kind, target), qPrintable(kind));
    const QString before = fileKindAt(target);
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System
        | QDir::Hidden | QDir::NoDotAndDotDot);

    const QString reason = saveFileAtomically(target, "new bytes");
    if (replaced) {
        QCOMPARE(reason, QString());
        QCOMPARE(fileBytes(target), QByteArray("new bytes"));
        QCOMPARE(fileKindAt(target), kind == QLatin1String("none") ? QStringLiteral("file") : before);
        return;
    }
    QCOMPARE(reason, notRegularFileReason());
    QCOMPARE(fileKindAt(target), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                 | QDir::NoDotAndDotDot),
        filesBefore);
}

void TestFiles::readsOnlyOrdinaryFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::newRow("missing") << "none" << int(FileRead::Missing);
    QTest::newRow("ordinary file") << "file" << int(FileRead::Read);
    QTest::newRow("link to an ordinary file") << "link to file" << int(FileRead::Read);
    QTest::newRow("named pipe") << "fifo" << int(FileRead::NotRegular);
    QTest::newRow("link to a named pipe") << "link to fifo" << int(FileRead::NotRegular);
    QTest::newRow("folder") << "folder" << int(FileRead::NotRegular);
    QTest::newRow("socket") << "socket" << int(FileRead::NotRegular);
}

// A named pipe with no writer given by name: the read refuses it at once instead of waiting.
void TestFiles::readsOnlyOrdinaryFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    const QString target = path(QStringLiteral("ww.ini"));
#ifdef Q_OS_WIN
    if (const QString why = notOnWindows(kind); !why.isEmpty())
        QSKIP(qPrintable(why));
#endif
    QVERIFY2(make(kind, target), qPrintable(kind));
    FileRead read = FileRead::Failed;
    QByteArray content;
    const QString fifo
        = kind == QLatin1String("link to fifo") ? target + QStringLiteral("-target") : target;
    QVERIFY2(endsInTime([&] { read = readRegularFile(target, content); }, fifo, 5),
        "the read waited on a named pipe");
    QCOMPARE(int(read), result);
    QCOMPARE(content, read == FileRead::Read ? QByteArray("old bytes") : QByteArray());
}

void TestFiles::nameSwappedForAPipeNeverBlocks_data()
{
    QTest::addColumn<bool>("settings");
    QTest::newRow("whole-file read") << false;
    QTest::newRow("settings file read") << true;
}

// The name flips between an ordinary file and a named pipe with no writer, again and again: a
// reader that looks at the name and then opens it by name sooner or later opens the pipe and
// waits for a writer for ever. Each read must give the file or refuse the pipe, never wait.
void TestFiles::nameSwappedForAPipeNeverBlocks()
{
    QFETCH(bool, settings);
#ifdef Q_OS_WIN
    QSKIP("Windows keeps its named pipes outside the folders: no file's name can stand for one");
#endif
    const QString name = path(QStringLiteral("ww.ini"));
    const QString ordinary = path(QStringLiteral("ordinary"));
    const QString fifo = path(QStringLiteral("pipe"));
    writeFile(ordinary, Keys);
    QVERIFY(makeFifo(fifo));
    writeFile(name, Keys);

    std::atomic<bool> stop { false };
#ifndef Q_OS_WIN
    std::thread swapper([&] {
        const QByteArray to = encoded(name), staged = encoded(path(QStringLiteral("staged")));
        while (!stop) {
            for (const QString &from : { ordinary, fifo }) {
                // A hard link moved over the name: the name is always there, now one, now the other.
                ::link(encoded(from).constData(), staged.constData());
                ::rename(staged.constData(), to.constData());
            }
        }
    });
    const auto finish = qScopeGuard([&] {
        stop = true;
        swapper.join();
    });
#endif

    int fileReads = 0, refusals = 0, wrong = 0;
    const auto readMany = [&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until) {
            if (settings) {
                // A refused file reads as no file: no value.
                const QString value = IniProfile(name).readString("Priority", "iKW2");
                (value == QLatin1String("7") ? fileReads : value.isEmpty() ? refusals : wrong)++;
            } else {
                QByteArray content;
                const FileRead read = readRegularFile(name, content);
                if (read == FileRead::Read && content == Keys)
                    ++fileReads;
                else if (read == FileRead::NotRegular && content.isEmpty())
                    ++refusals;
                else
                    ++wrong;
            }
        }
    };
    QVERIFY2(endsInTime(readMany, fifo, 20), "a read waited on the named pipe");
    QCOMPARE(wrong, 0);
    QVERIFY2(fileReads > 0 && refusals > 0,
        qPrintable(QStringLiteral("%1 reads, %2 refusals").arg(fileReads).arg(refusals)));
}

void TestFiles::windowsRefusalsKeepTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("file held open without sharing") << "held";
}

// What stands in on Windows for a file the system will not let anyone replace: a read-only file,
// and one another handle holds open without sharing it. The save fails with the system's reason,
// the old bytes stay and no temporary copy is left beside them; a read of the held file fails with
// its reason and reads nothing.
void TestFiles::windowsRefusalsKeepTheFile()
{
#ifndef Q_OS_WIN
    QSKIP("Windows's own refusals (elsewhere a read-only file is the owner's to replace)");
#else
    QFETCH(QString, kind);
    const QString target = path(QStringLiteral("decision.wwd"));
    writeFile(target, "old bytes");
    HANDLE held = INVALID_HANDLE_VALUE;
    const auto release = qScopeGuard([&] {
        if (held != INVALID_HANDLE_VALUE)
            ::CloseHandle(held);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
    if (kind == QLatin1String("read-only")) {
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
    } else {
        held = ::CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(target).utf16()),
            GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
            nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
    }

    const QString reason = saveFileAtomically(target, "new bytes");
    QVERIFY2(!reason.isEmpty(), "the save said it replaced the file");
    QVERIFY(saveLeftovers(target).isEmpty());
    if (held != INVALID_HANDLE_VALUE) {
        QByteArray content;
        QString readReason;
        QCOMPARE(int(readRegularFile(target, content, &readReason)), int(FileRead::Failed));
        QVERIFY(!readReason.isEmpty());
        QCOMPARE(content, QByteArray());
        ::CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
    }
    QCOMPARE(fileBytes(target), QByteArray("old bytes"));
#endif
}

WW_TEST_MAIN(TestFiles)

#include "tst_files.moc"
