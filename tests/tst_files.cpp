// Whole-file reads and the one atomic save: what is read only when it is an ordinary file, what a
// save replaces and what it refuses, and that a read never waits on a named pipe, even one that
// takes a file's name after a look at it.
#include "platform/files.h"
#include "platform/profile.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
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

// A temporary copy that another running copy of the program is writing: open and locked, as the
// save holds it until the rename, for as long as the object lives.
#ifndef Q_OS_WIN
class CopyInUse
{
public:
    explicit CopyInUse(const QString &path)
        : m_fd(::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600))
    {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~CopyInUse()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool locked() const { return m_locked; }

private:
    int m_fd;
    bool m_locked = false;
};
#endif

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
    void saveRemovesOnlyItsOwnLeftovers();
    void twoProgramsSaveTheSameFile();
    void saveKeepsThePermissions();
    void longestNameSaves();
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

// Interrupted saves leave their temporary copies (".ww.ini.ww-save-k3x9q0ab", hidden, with the
// program's mark and a random part); the next good save removes exactly those that no save is
// writing still, and nothing the user may have put beside the file, whatever its name.
void TestFiles::saveRemovesOnlyItsOwnLeftovers()
{
    const QStringList leftovers = { ".ww.ini.ww-save-k3x9q0ab", ".ww.ini.ww-save-00000000" };
    const QStringList users = { "ww.ini.backup", "ww.ini.orig01", "ww.ini.AbCdEf", "ww.ini.bak",
        ".ww.ini.swp", ".ww.ini.ww-save-k3x9q0a", ".ww.ini.ww-save-k3x9q0abc",
#ifndef Q_OS_WIN // the same name as a leftover's there, where names are the same in any case
        ".ww.ini.ww-save-K3X9Q0AB",
#endif
        ".ww.ini.ww-save-k3x9-0ab", "ww.ini.ww-save-k3x9q0ab", ".xx.ini.ww-save-k3x9q0ab",
        "..ww.ini.ww-save-k3x9q0ab" };
    QDir folder(m_dir->path());
    const QString target = folder.filePath(QStringLiteral("ww.ini"));
    writeFile(target, "old bytes");
    for (const QString &name : leftovers + users)
        writeFile(folder.filePath(name), "mine: " + name.toUtf8());
    // Another program's save of the same file, still writing its copy.
    const QString inUse = folder.filePath(QStringLiteral(".ww.ini.ww-save-inuse000"));
#ifdef Q_OS_WIN
    // There a copy counts as left over once it is a minute old: the leftovers are older, the copy
    // in use is being written now. (A link there would be a shortcut, an ordinary file.)
    const auto age = [](const QString &path, int seconds) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(
                QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
    };
    for (const QString &name : leftovers + users)
        QVERIFY(age(folder.filePath(name), 120));
    QVERIFY(folder.mkdir(QStringLiteral(".ww.ini.ww-save-folder00")));
    writeFile(inUse, "being written");
#else
    // Named like a copy, but a folder, and a link to a file of the user's.
    QVERIFY(folder.mkdir(QStringLiteral(".ww.ini.ww-save-folder00")));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("ww.ini.backup")),
        folder.filePath(QStringLiteral(".ww.ini.ww-save-linkto00"))));
    std::optional<CopyInUse> other(std::in_place, inUse);
    QVERIFY(other->locked());
#endif

    QStringList expected;
    for (const QString &name : leftovers)
        expected << folder.filePath(name);
    expected << inUse;
    QStringList found = saveLeftovers(target);
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);

    QCOMPARE(saveFileAtomically(target, "new bytes"), QString());
    QCOMPARE(fileBytes(target), QByteArray("new bytes"));
    for (const QString &name : leftovers)
        QVERIFY2(!folder.exists(name), qPrintable(name));
    for (const QString &name : users)
        QCOMPARE(fileBytes(folder.filePath(name)), "mine: " + name.toUtf8());
    QCOMPARE(fileKindAt(folder.filePath(QStringLiteral(".ww.ini.ww-save-folder00"))), "folder");
#ifndef Q_OS_WIN
    QCOMPARE(fileKindAt(folder.filePath(QStringLiteral(".ww.ini.ww-save-linkto00"))), "link");
#endif
    QVERIFY(QFileInfo::exists(inUse));

    // Once that save has ended (or its program died), its copy is a leftover too.
#ifdef Q_OS_WIN
    QVERIFY(age(inUse, 120));
#else
    other.reset();
#endif
    QCOMPARE(saveFileAtomically(target, "newer bytes"), QString());
    QVERIFY(!QFileInfo::exists(inUse));
    QVERIFY(saveLeftovers(target).isEmpty());
    for (const QString &name : users)
        QCOMPARE(fileBytes(folder.filePath(name)), "mine: " + name.toUtf8());
}

// Two running copies of the program write the one recovery file as fast as they can: each save's
// clean-up leaves the other's copy in progress alone, so no save fails, and the file is always
// one whole decision.
void TestFiles::twoProgramsSaveTheSameFile()
{
#ifdef Q_OS_WIN
    QSKIP("Windows refuses to replace a file that another program holds open at that moment: the "
          "save then fails with the reason and the old file stays (windowsRefusalsKeepTheFile)");
#endif
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_dir->path());
    QProcess writers[2];
    for (QProcess &writer : writers) {
        writer.setProcessEnvironment(environment);
#ifdef Q_OS_WIN
        // There the writer is told its state folder.
        writer.start(QStringLiteral(WW_RECOVERY_WRITER), { m_dir->filePath(QStringLiteral("Weighwise")) });
#else
        writer.start(QStringLiteral(WW_RECOVERY_WRITER), {});
#endif
    }
    for (QProcess &writer : writers)
        QVERIFY2(writer.waitForReadyRead(30000), "a writer did not start writing");
    // They write on for a while; a save that fails ends its writer with the reason.
    for (QProcess &writer : writers)
        QVERIFY2(!writer.waitForFinished(1500),
            qPrintable(QString::fromLocal8Bit(writer.readAllStandardError())));
    for (QProcess &writer : writers) {
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
    }
    const QString file = m_dir->filePath(QStringLiteral("Weighwise/recovery.wwd"));
    QByteArray content;
    QCOMPARE(int(readRegularFile(file, content)), int(FileRead::Read));
    QVERIFY(content.startsWith('{'));
    QVERIFY(content.trimmed().endsWith('}'));
    // What the killed saves left behind goes with the next save.
    QCOMPARE(saveFileAtomically(file, "{}"), QString());
    QVERIFY(saveLeftovers(file).isEmpty());
}

// A save replaces the file's content, not its permissions; a new file gets the usual ones.
void TestFiles::saveKeepsThePermissions()
{
#ifdef Q_OS_WIN
    QSKIP("POSIX permissions (Windows's read-only file: windowsRefusalsKeepTheFile)");
#else
    const QString kept = path(QStringLiteral("kept.wwd"));
    writeFile(kept, "old bytes");
    QVERIFY(::chmod(encoded(kept).constData(), 0640) == 0);
    QCOMPARE(saveFileAtomically(kept, "new bytes"), QString());
    struct stat st;
    QVERIFY(::stat(encoded(kept).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0640));

    const mode_t mask = ::umask(0022);
    const QString fresh = path(QStringLiteral("fresh.wwd"));
    const QString reason = saveFileAtomically(fresh, "new bytes");
    ::umask(mask);
    QCOMPARE(reason, QString());
    QVERIFY(::stat(encoded(fresh).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0644));
#endif
}

// The temporary copy's longer name never stops the save of a file whose name is as long as the
// system allows (255 bytes), Cyrillic or not, and nothing is left beside it.
void TestFiles::longestNameSaves()
{
#ifdef Q_OS_WIN
    QSKIP("a path there is limited to 260 characters (MAX_PATH): a 255-character name does not fit "
          "in the test's folder");
#else
    for (const QString &name : { QString(251, QLatin1Char('d')) + QStringLiteral(".wwd"),
             QString(125, QChar(u'ж')) + QStringLiteral("d.wwd") }) {
        QCOMPARE(QFile::encodeName(name).size(), 255);
        const QString target = path(name);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(saveFileAtomically(target, "bytes " + QByteArray::number(round)), QString());
            QCOMPARE(fileBytes(target), "bytes " + QByteArray::number(round));
        }
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { name });
        QVERIFY(QFile::remove(target));
    }
#endif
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
