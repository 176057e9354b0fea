// The user's state folder: the recent decisions and the dialogs' folder kept across runs, every
// kind of damage to the state file read as nothing (or the good part) and replaced by the next
// write, where the folder is, the recovery file read back whole even when its writer is killed
// in mid-write, and the menu entries' texts.
#include "bivars.h"
#include "keep/userstate.h"
#include "platform/files.h"
#include "platform/language.h"
#include "randomdecisions.h"
#include "recoverydecisions.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Gives the path as the bytes the file system uses, for the calls here that take no QString:
// mkfifo and qputenv.
QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// The path of a file (no folder of it is created) under the system's root.
QString rootPath(const QString &name)
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/ww-test/") + name; // a full path there has a drive
#else
    return QStringLiteral("/ww-test/") + name;
#endif
}

// Puts a thing of `kind` at `path`: "file" (with `content`), "fifo", "folder", "link to
// /dev/zero" or "huge file" (a valid state file padded past the size read).
bool make(const QString &kind, const QString &path, const QByteArray &content)
{
    if (kind == QLatin1String("file") || kind == QLatin1String("huge file")) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray bytes = content;
        if (kind == QLatin1String("huge file"))
            bytes.append(QByteArray(MaxUserStateFileSize, ' '));
        return file.write(bytes) == bytes.size();
    }
#ifndef Q_OS_WIN
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(encoded(path).constData(), 0600) == 0;
#endif
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("link to /dev/zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    return false;
}

// Why a thing of `kind` cannot be made on Windows (empty when it can): no named pipes among the
// files of a folder, no /dev/zero.
QString notOnWindows(const QString &kind)
{
#ifdef Q_OS_WIN
    if (kind == QLatin1String("fifo"))
        return QStringLiteral("Windows has no named pipes in its folders");
    if (kind == QLatin1String("link to /dev/zero"))
        return QStringLiteral("Windows has no /dev/zero");
#else
    Q_UNUSED(kind);
#endif
    return {};
}

// Joins the JSON by hand without escaping, so the paths must hold no quotes, backslashes or
// control characters; rows that need those spell out their JSON themselves. For /a and /b with no
// folder it gives {"recentFiles": ["/a", "/b"], "fileDialogFolder": ""}: the folder's key is
// present even when empty.
QByteArray stateJson(const QStringList &recent, const QString &folder = {})
{
    QByteArray json = "{\"recentFiles\": [";
    for (qsizetype i = 0; i < recent.size(); ++i)
        json += (i ? ", \"" : "\"") + recent.at(i).toUtf8() + '"';
    return json + "], \"fileDialogFolder\": \"" + folder.toUtf8() + "\"}";
}

// Counts from 1 upwards: numberedPaths(2) is /ww-test/1.wwd, /ww-test/2.wwd.
QStringList numberedPaths(int count)
{
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths.append(rootPath(QStringLiteral("%1.wwd").arg(i)));
    return paths;
}

} // namespace

class TestUserState : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stateRoundTrip();
    void recentFilesMostRecentFirst();
    void changesKeepAnotherCopysChanges();
    void readOnceThenCached();
    void dialogFolderKeptAcrossRuns();
    void hostileStateFile_data();
    void hostileStateFile();
    void longestStateReadsBack_data();
    void longestStateReadsBack();
    void comparedFilesKept_data();
    void comparedFilesKept();
    void folderFromEnvironment_data();
    void folderFromEnvironment();
    // Declared everywhere: the test's moc reads no system headers, so it sees no Q_OS_WIN.
    void windowsFolders();
    void recoveryRoundTrip();
    void damagedRecoveryFile_data();
    void damagedRecoveryFile();
    void recoveryFileWholeAfterKill();
    void recoveryEntryText_data();
    void recoveryEntryText();
    void recoveryEntryInEnglish_data();
    void recoveryEntryInEnglish();
    void recentEntryText_data();
    void recentEntryText();

private:
    std::optional<QTemporaryDir> m_dir; // a fresh state folder's parent for each test
    QString m_folder;
    QString statePath() const { return QDir(m_folder).filePath(QStringLiteral("state.json")); }
    // Forgets what was read, as a new run of the program would.
    void newRun() const { setStateFolder(m_folder); }
};

void TestUserState::init()
{
    // emplace destroys the previous QTemporaryDir, which removes its folder from the disk, before
    // it makes the next one.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    // The folder is named here but not created: several tests check that the first write makes it,
    // and those that need it earlier make it themselves.
    m_folder = m_dir->filePath(QStringLiteral("state"));
    setStateFolder(m_folder);
}

void TestUserState::cleanup()
{
    // The folder of the test support again, for whatever runs after.
    setStateFolder(QDir(testSettingsFolder()).filePath(QStringLiteral("state")));
}

void TestUserState::stateRoundTrip()
{
    // Nothing is created by looking.
    QVERIFY(recentFiles().isEmpty());
    QCOMPARE(readUserState(), UserState());
    QVERIFY(!readRecoveryFile());
    QVERIFY(!QFileInfo::exists(m_folder));

    const UserState state { { rootPath("Переезд.wwd"), rootPath("a b/c & d.wwd") },
        rootPath("Документы"), {} };
    QCOMPARE(writeUserState(state), QString());
    QCOMPARE(readUserState(), state);
#ifndef Q_OS_WIN // Windows has no such permissions: the user's profile is the user's already
    QCOMPARE(QFile::permissions(m_folder) & 0x7077, // the folder is its owner's only
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
    QVERIFY(saveLeftovers(statePath()).isEmpty());
}

void TestUserState::recentFilesMostRecentFirst()
{
    const QString a = rootPath("a.wwd"), b = rootPath("b.wwd"), c = rootPath("c.wwd");
    noteRecentFile(a);
    noteRecentFile(b);
    noteRecentFile(c);
    // The list before this call is c, b, a; moving a to the top gives a, c, b.
    noteRecentFile(a); // again: to the top, not twice
    QCOMPARE(recentFiles(), QStringList({ a, c, b }));
    // The first comparison may be answered from memory; after newRun the same list has to come
    // from the file.
    newRun();
    QCOMPARE(recentFiles(), QStringList({ a, c, b }));

    // A relative name is kept as the absolute one, and is the same file as that.
    noteRecentFile(QStringLiteral("relative.wwd"));
    const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("relative.wwd"));
    // Spells the same file with a redundant "/./". It must match the entry made from the relative
    // name, so the list grows by one and not by two.
    noteRecentFile(QDir::currentPath() + QStringLiteral("/./relative.wwd"));
    QCOMPARE(recentFiles(), QStringList({ absolute, a, c, b }));

    // What cannot be kept is not.
    noteRecentFile(QString());
    noteRecentFile(rootPath("line\nbreak.wwd"));
    // With its leading slash this path is MaxUserStatePathLength + 1 characters long, one more
    // than can be kept.
    noteRecentFile(QStringLiteral("/") + QString(MaxUserStatePathLength, QLatin1Char('x')));
    QCOMPARE(recentFiles(), QStringList({ absolute, a, c, b }));

    forgetRecentFile(c);
    // Forgetting a path that is not in the list leaves the list as it was.
    forgetRecentFile(rootPath("never noted.wwd"));
    QCOMPARE(recentFiles(), QStringList({ absolute, a, b }));

    // Only the nine most recent stay.
    const QStringList twelve = numberedPaths(12);
    for (const QString &path : twelve)
        noteRecentFile(path);
    QStringList expected;
    // Walks back from the newest: with a limit of nine the indexes run from 11 down to 3, which
    // are 12.wwd down to 4.wwd. The three oldest have dropped out.
    for (qsizetype i = twelve.size() - 1; i >= twelve.size() - MaxRecentFiles; --i)
        expected.append(twelve.at(i));
    QCOMPARE(recentFiles(), expected);
    newRun();
    QCOMPARE(recentFiles(), expected);

    // Takes the path of a file and keeps its folder, /ww-test/folder here. That folder does not
    // exist, and its name is stored all the same.
    rememberFileDialogFolder(rootPath("folder/x.wwd"));
    clearRecentFiles();
    QVERIFY(recentFiles().isEmpty());
    newRun();
    QVERIFY(recentFiles().isEmpty());
    // The folder stays when the list is cleared.
    QCOMPARE(readUserState().fileDialogFolder, rootPath("folder"));
}

void TestUserState::changesKeepAnotherCopysChanges()
{
    const QString mine = rootPath("mine.wwd"), theirs = rootPath("theirs.wwd");
    noteRecentFile(mine);
    // Another copy of the program, started earlier, notes its own file.
    QCOMPARE(writeUserState({ { theirs, mine }, rootPath("their folder"), {} }), QString());
    noteRecentFile(rootPath("next.wwd"));
    QCOMPARE(recentFiles(), QStringList({ rootPath("next.wwd"), theirs, mine }));
    QCOMPARE(readUserState().fileDialogFolder, rootPath("their folder"));

    QCOMPARE(writeUserState({ { theirs }, {}, {} }), QString());
    forgetRecentFile(mine);
    QCOMPARE(recentFiles(), QStringList({ theirs }));
}

void TestUserState::readOnceThenCached()
{
    // The state file is planted from outside the program here, so its folder has to be made first.
    QVERIFY(make("folder", m_folder, {}));
    writeFile(statePath(), stateJson({ rootPath("first.wwd") }));
    // This first look fills the cache that the next comparison depends on.
    QCOMPARE(recentFiles(), QStringList({ rootPath("first.wwd") }));
    // Later changes by someone else are seen at this run's next change, not on every look.
    writeFile(statePath(), stateJson({ rootPath("second.wwd") }));
    QCOMPARE(recentFiles(), QStringList({ rootPath("first.wwd") }));
    newRun();
    QCOMPARE(recentFiles(), QStringList({ rootPath("second.wwd") }));
}

void TestUserState::dialogFolderKeptAcrossRuns()
{
    // The documents folder, or the home folder on a machine that has none.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    QCOMPARE(fileDialogFolder(), documents);

    const QString kept = m_dir->filePath(QStringLiteral("решения"));
    QVERIFY(QDir().mkdir(kept));
    rememberFileDialogFolder(QDir(kept).filePath(QStringLiteral("x.wwd")));
    QCOMPARE(fileDialogFolder(), kept);
    newRun();
    QCOMPARE(fileDialogFolder(), kept);

    // A folder name that cannot be kept changes nothing.
    rememberFileDialogFolder(m_dir->filePath(QStringLiteral("tab\there/x.wwd")));
    QCOMPARE(fileDialogFolder(), kept);

    // A folder gone since: the documents again.
    QVERIFY(QDir(kept).removeRecursively());
    newRun();
    QCOMPARE(fileDialogFolder(), documents);
}

void TestUserState::hostileStateFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("recent"); // what reads back
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("replaced"); // whether the next write replaces it

    const QString a = rootPath("a.wwd"), b = rootPath("b.wwd");
    // The bytes differ from run to run. The chance that 4096 random bytes form a valid state file
    // is negligible, so the expected result is fixed.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char(QRandomGenerator::global()->bounded(256)));
    QTest::newRow("garbage bytes") << "file" << garbage << QStringList() << QString() << true;
    QTest::newRow("empty file") << "file" << QByteArray() << QStringList() << QString() << true;
    // Thirty bytes end inside the first path, after "/ww-test/a.w", so neither the string nor the
    // list is closed. Nothing is salvaged from text that does not parse.
    QTest::newRow("cut short") << "file" << stateJson({ a, b }).left(30) << QStringList()
                               << QString() << true;
    QTest::newRow("a JSON array") << "file" << QByteArray("[\"/a.wwd\"]") << QStringList()
                                  << QString() << true;
    QTest::newRow("a JSON string")
        << "file" << QByteArray("\"/a.wwd\"") << QStringList() << QString() << true;
    // The two keys are judged separately: a list of the wrong type is dropped and the valid folder
    // beside it is kept.
    QTest::newRow("list of the wrong type")
        << "file"
        << QByteArray("{\"recentFiles\": {\"1\": \"/a.wwd\"}, \"fileDialogFolder\": \"/f\"}")
        << QStringList() << "/f" << true;
    // The path inside the nested array is not dug out; just the plain string at the top level of
    // the list counts. A number in place of the folder reads as no folder.
    QTest::newRow("entries of the wrong type")
        << "file"
        << ("{\"recentFiles\": [1, null, true, [\"" + a.toUtf8() + "\"], {}, \"" + b.toUtf8()
               + "\"], \"fileDialogFolder\": 7}")
        << QStringList({ b }) << QString() << true;
    // An entry must start with a slash. The tilde is not expanded and "./" is not resolved, and a
    // relative folder is dropped in the same way.
    QTest::newRow("relative and empty paths")
        << "file" << stateJson({ "a.wwd", "", "./b.wwd", "~/c.wwd", b }, "docs")
        << QStringList({ b }) << QString() << true;
    // The list is stored with the most recent first, so cutting it to the limit keeps the front,
    // 1.wwd to 9.wwd.
    QTest::newRow("50 entries") << "file" << stateJson(numberedPaths(50))
                                << numberedPaths(50).mid(0, MaxRecentFiles) << QString() << true;
    // The first occurrence keeps its place and later ones are dropped, so a, b, a, b, a reads as
    // a, b.
    QTest::newRow("repeats") << "file" << stateJson({ a, b, a, b, a }) << QStringList({ a, b })
                             << QString() << true;
    // The backslashes are doubled so that the JSON parser, not the compiler, decodes the escapes.
    // Besides the characters below a space, the row covers 7f and 85 (hexadecimal), which are
    // control characters too.
    QTest::newRow("control characters")
        << "file"
        << QByteArray(
               "{\"recentFiles\": [\"/a\\n.wwd\", \"/b\\u0001.wwd\", \"/c\\u007f.wwd\", "
               "\"/d\\u0085.wwd\", \"/e\\t.wwd\", \"/ok.wwd\"], \"fileDialogFolder\": \"/f\\r\"}")
        << QStringList({ "/ok.wwd" }) << QString() << true;
    QTest::newRow("absurdly long path")
        << "file" << stateJson({ "/" + QString(MaxUserStatePathLength, 'x'), a })
        << QStringList({ a }) << QString() << true;
    // A parser that recursed without a limit could run out of stack on 20000 levels; here the
    // nesting has to end as an ordinary parse failure.
    QTest::newRow("deeply nested") << "file" << QByteArray(20000, '[') + QByteArray(20000, ']')
                                   << QStringList() << QString() << true;
    // The first MaxUserStateFileSize bytes are a valid state on their own. Reading just those
    // would give back a and /f, so the empty result shows that a file over the limit is refused
    // whole.
    QTest::newRow("huge file") << "huge file" << stateJson({ a }, "/f") << QStringList()
                               << QString() << true;
    // From here on the thing at the path is not a regular file, and a write must refuse it and
    // leave it in place.
    QTest::newRow("a named pipe") << "fifo" << QByteArray() << QStringList() << QString() << false;
    QTest::newRow("a folder") << "folder" << QByteArray() << QStringList() << QString() << false;
    QTest::newRow("link to /dev/zero")
        << "link to /dev/zero" << QByteArray() << QStringList() << QString() << false;
}

void TestUserState::hostileStateFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, recent);
    QFETCH(QString, folder);
    QFETCH(bool, replaced);

    QVERIFY(QDir().mkdir(m_folder));
    if (const QString why = notOnWindows(kind); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(make(kind, statePath(), content));
    QCOMPARE(readUserState(), (UserState { recent, folder, {} }));
    QCOMPARE(recentFiles(), recent);

    const UserState good { { rootPath("good.wwd") }, rootPath("good"), {} };
    const QString reason = writeUserState(good);
    if (replaced) {
        QCOMPARE(reason, QString());
        QCOMPARE(readUserState(), good);
        QVERIFY(saveLeftovers(statePath()).isEmpty());
    } else {
        QCOMPARE(reason, notRegularFileReason());
        QCOMPARE(fileKindAt(statePath()),
            kind == QLatin1String("link to /dev/zero") ? QStringLiteral("link") : kind);
        QCOMPARE(readUserState(), UserState());
        // A change refused the same way still shows in this run.
        noteRecentFile(rootPath("this run.wwd"));
        QCOMPARE(recentFiles(), QStringList({ rootPath("this run.wwd") }));
    }
}

// The largest state a write may leave reads back whole in the next run: nine recent paths and the
// dialogs' folder at the longest kept, of characters that JSON writes at their longest.
void TestUserState::longestStateReadsBack_data()
{
    QTest::addColumn<QChar>("unit");
    QTest::newRow("letter") << QChar(u'x');
    QTest::newRow("backslash, escaped in two") << QChar(u'\\');
    QTest::newRow("quote, escaped in two") << QChar(u'"');
    QTest::newRow("Cyrillic, two bytes") << QChar(u'ж');
    QTest::newRow("CJK, three bytes") << QChar(u'\u4e00');
    QTest::newRow("lone surrogate, escaped in six") << QChar(0xD800);
}

void TestUserState::longestStateReadsBack()
{
    QFETCH(QChar, unit);
    // "/N" and the unit repeated up to the longest path kept; each path its own.
    const auto longest = [&](const QString &start) {
        return start + QString(MaxUserStatePathLength - start.size(), unit);
    };
    UserState state;
    for (int i = 1; i <= MaxRecentFiles; ++i)
        state.recentFiles.append(longest(QStringLiteral("/%1").arg(i)));
    state.fileDialogFolder = longest(QStringLiteral("/folder"));
    for (int i = 1; i <= MaxComparedFiles; ++i)
        state.comparedFiles.append(longest(QStringLiteral("/compared%1").arg(i)));
    QCOMPARE(parseUserState(userStateBytes(state)), state); // all of it is kept

    QCOMPARE(writeUserState(state), QString());
    QVERIFY2(QFileInfo(statePath()).size() <= MaxUserStateFileSize,
        qPrintable(QString::number(QFileInfo(statePath()).size())));
    newRun();
    QCOMPARE(readUserState(), state);
    QCOMPARE(recentFiles(), state.recentFiles);

    // A change in the next run reads the full file and keeps the paths it had.
    const QString added = rootPath(QStringLiteral("added.wwd"));
    noteRecentFile(added);
    newRun();
    QCOMPARE(recentFiles(), QStringList { added } + state.recentFiles.mid(0, MaxRecentFiles - 1));
}

// The last set of files compared is outside input as the recent files are: whatever is wrong
// with an entry drops that entry, and the rest of the state is read as it was.
void TestUserState::comparedFilesKept_data()
{
    QTest::addColumn<QByteArray>("entries"); // the JSON value of "comparedFiles"
    QTest::addColumn<QStringList>("kept");

    const QString a = rootPath("a.wwd"), b = rootPath("b.wwd");
    const QByteArray ja = '"' + a.toUtf8() + '"', jb = '"' + b.toUtf8() + '"';
    QTest::newRow("two files") << "[" + ja + ", " + jb + "]" << QStringList { a, b };
    QTest::newRow("not a list") << ja << QStringList();
    QTest::newRow("entries of the wrong type")
        << "[1, null, {}, [" + ja + "], " + jb + "]" << QStringList { b };
    QTest::newRow("relative, empty and control characters")
        << "[\"a.wwd\", \"\", \"/c\\n.wwd\", " + jb + "]" << QStringList { b };
    QTest::newRow("repeats") << "[" + ja + ", " + jb + ", " + ja + "]" << QStringList { a, b };
    QByteArray many = "[";
    for (const QString &path : numberedPaths(20))
        many += (many.size() > 1 ? ", \"" : "\"") + path.toUtf8() + '"';
    QTest::newRow("20 entries") << many + "]" << numberedPaths(MaxComparedFiles);
}

void TestUserState::comparedFilesKept()
{
    QFETCH(QByteArray, entries);
    QFETCH(QStringList, kept);
    QVERIFY(QDir().mkdir(m_folder));
    const QString recent = rootPath("recent.wwd");
    QByteArray json = stateJson({ recent }, QStringLiteral("/f"));
    json.insert(1, "\"comparedFiles\": " + entries + ", ");
    QVERIFY(make(QStringLiteral("file"), statePath(), json));
    const UserState read = readUserState();
    QCOMPARE(read.comparedFiles, kept);
    QCOMPARE(read.recentFiles, QStringList { recent });
    QCOMPARE(read.fileDialogFolder, QStringLiteral("/f"));
    QCOMPARE(comparedFiles(), kept);

    // A new set replaces the old one and leaves the rest of the state as it was, in this run and
    // the next.
    const QStringList set { rootPath("x.wwd"), rootPath("y.wwd") };
    rememberComparedFiles(set);
    QCOMPARE(comparedFiles(), set);
    newRun();
    QCOMPARE(comparedFiles(), set);
    QCOMPARE(recentFiles(), QStringList { recent });
}

void TestUserState::folderFromEnvironment_data()
{
    // Null and empty are different rows: QByteArray() unsets the variable, while QByteArray("")
    // sets it to nothing. Both must lead to the folder under the home folder.
    QTest::addColumn<QByteArray>("xdgStateHome"); // null: unset
    QTest::addColumn<QString>("expected"); // "HOME" and "XDG" stand for the test's folders

    QTest::newRow("set") << QByteArray("XDG") << "XDG/Weighwise";
    QTest::newRow("set, with a slash") << QByteArray("XDG/") << "XDG/Weighwise";
    QTest::newRow("unset") << QByteArray() << "HOME/.local/state/Weighwise";
    QTest::newRow("empty") << QByteArray("") << "HOME/.local/state/Weighwise";
    QTest::newRow("relative") << QByteArray("relative/state") << "HOME/.local/state/Weighwise";
}

void TestUserState::folderFromEnvironment()
{
    QFETCH(QByteArray, xdgStateHome);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    QSKIP("the XDG variables mean nothing on Windows (windowsFolders checks the places there)");
#endif

    const QString home = m_dir->filePath(QStringLiteral("home"));
    const QString xdg = m_dir->filePath(QStringLiteral("xdg state"));
    QVERIFY(QDir().mkdir(home));
    const QByteArray oldHome = qgetenv("HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QByteArray oldXdg = qgetenv("XDG_STATE_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (hadXdg)
            qputenv("XDG_STATE_HOME", oldXdg);
        else
            qunsetenv("XDG_STATE_HOME");
    });
    qputenv("HOME", encoded(home));
    if (xdgStateHome.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", xdgStateHome.replace("XDG", encoded(xdg)));
    expected.replace(QLatin1String("HOME"), home).replace(QLatin1String("XDG"), xdg);

    setStateFolder(QString());
    QCOMPARE(stateFolder(), expected);
    QCOMPARE(QFileInfo(recoveryFilePath()).absolutePath(), expected);
    QVERIFY(recentFiles().isEmpty());
    QVERIFY(!QFileInfo::exists(expected));
    // The first write creates the folder, and whatever is missing above it, for the user only.
    noteRecentFile(rootPath("a.wwd"));
    QVERIFY(QFileInfo(QDir(expected).filePath(QStringLiteral("state.json"))).isFile());
    for (QString folder = expected; folder != home && folder != m_dir->path();
         folder = QFileInfo(folder).path())
        QCOMPARE(QFile::permissions(folder) & 0x7077,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Nothing anywhere else: not in the home folder when the variable names the place, nor
    // under a relative name.
    const bool inHome = expected.startsWith(home + QLatin1Char('/'));
    QCOMPARE(QDir(home).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(),
        inHome ? 1 : 0);
    QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
}

// On Windows the settings file and the state folder are in the user's local application data
// (%LOCALAPPDATA%\Weighwise\ww.ini, state.json and recovery.wwd beside it), whatever the
// program's working folder; the tests' own places are set aside for this look.
void TestUserState::windowsFolders()
{
#ifndef Q_OS_WIN
    QSKIP("the Windows places (folderFromEnvironment checks the places here)");
#else
    const QString oldSettings = settingsFilePath();
    const auto restore = qScopeGuard([&] {
        QStandardPaths::setTestModeEnabled(true);
        setSettingsFilePath(oldSettings);
        setStateFolder(m_folder);
    });
    QStandardPaths::setTestModeEnabled(false);
    setSettingsFilePath(QString());
    setStateFolder(QString());
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    QVERIFY2(QDir::isAbsolutePath(local) && local.at(1) == QLatin1Char(':'), qPrintable(local));
    QCOMPARE(QDir::toNativeSeparators(settingsFilePath()),
        QDir::toNativeSeparators(local) + QStringLiteral("\\Weighwise\\ww.ini"));
    QCOMPARE(QDir::toNativeSeparators(stateFolder()),
        QDir::toNativeSeparators(local) + QStringLiteral("\\Weighwise"));
    QCOMPARE(
        QFileInfo(recoveryFilePath()).absolutePath(), QDir::fromNativeSeparators(stateFolder()));
    QCOMPARE(QFileInfo(recoveryFilePath()).fileName(), QStringLiteral("recovery.wwd"));
#endif
}

void TestUserState::recoveryRoundTrip()
{
    RandomDecisions random(20240611);
    for (int i = 0; i < 20; ++i) {
        const DecisionRecord record = random.next();
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
        QCOMPARE(writeRecoveryFile(record), QString());
        const std::optional<RecoveredDecision> read = readRecoveryFile();
        QVERIFY(read);
        QCOMPARE(read->record, record);
        QVERIFY(read->saved >= before && read->saved <= QDateTime::currentDateTime().addSecs(2));
    }

    // A description longer than a decision file takes is kept: the main window holds it.
    DecisionRecord longer;
    longer.description = QString(MaxDescriptionLength + 1, QLatin1Char('x'));
    QCOMPARE(writeRecoveryFile(longer), QString());
    QCOMPARE(readRecoveryFile()->record, longer);

    // A record no recovery file may hold is not written: the last good one stays.
    const std::optional<RecoveredDecision> last = readRecoveryFile();
    DecisionRecord tooLong;
    tooLong.description = QString(MaxRecoveryDescriptionLength + 1, QLatin1Char('x'));
    QVERIFY(!writeRecoveryFile(tooLong).isEmpty());
    QCOMPARE(readRecoveryFile()->record, last->record);

    removeRecoveryFile();
    QVERIFY(!QFileInfo::exists(recoveryFilePath()));
    QVERIFY(!readRecoveryFile());
    removeRecoveryFile(); // nothing there: nothing happens
}

void TestUserState::damagedRecoveryFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");

    const QByteArray whole = writeDecisionFile(recoveryDecision(1));
    QTest::newRow("empty") << "file" << QByteArray();
    // The length is given because the first byte is zero and would otherwise end the string at
    // once. Six counts the five bytes written out and the literal's closing zero.
    QTest::newRow("garbage") << "file" << QByteArray("\x00\xff\xfe{[", 6);
    QTest::newRow("cut short") << "file" << whole.left(whole.size() / 2);
    QTest::newRow("a state file") << "file" << stateJson({ "/a.wwd" });
    // Takes the percent sign away from a probability, which leaves valid JSON with a value the
    // reader must reject. Should the searched text ever be absent, the file would stay good and
    // the test's check of the damage would fail.
    QTest::newRow("a bad row") << "file"
                               << QByteArray(whole).replace(
                                      "\"probability\": \"0%\"", "\"probability\": \"0\"");
    QTest::newRow("too large") << "too large" << QByteArray();
    QTest::newRow("a named pipe") << "fifo" << QByteArray();
    QTest::newRow("a folder") << "folder" << QByteArray();
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << QByteArray();
}

void TestUserState::damagedRecoveryFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);

    QVERIFY(QDir().mkdir(m_folder));
    if (kind == QLatin1String("too large")) {
        // A valid file grown past the size read (sparse: nothing is written).
        QCOMPARE(writeRecoveryFile(recoveryDecision(1)), QString());
        QFile file(recoveryFilePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(MaxDecisionFileSize + 1));
    } else {
        if (const QString why = notOnWindows(kind); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(make(kind, recoveryFilePath(), content));
        if (kind == QLatin1String("file"))
            QVERIFY(!readDecisionFile(content).record); // the damage is real
    }
    QVERIFY(!readRecoveryFile());
}

void TestUserState::recoveryFileWholeAfterKill()
{
    const QString xdg = m_dir->filePath(QStringLiteral("xdg"));
    setStateFolder(QDir(xdg).filePath(QStringLiteral("Weighwise"))); // where the writer writes
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), xdg);

    QSet<quint64> seen;
    for (int round = 0; round < 30; ++round) {
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_WIN
        writer.start(QStringLiteral(WW_RECOVERY_WRITER), { stateFolder() });
#else
        writer.start(QStringLiteral(WW_RECOVERY_WRITER), {});
#endif
        QVERIFY2(writer.waitForReadyRead(30000), "the writer did not start writing");
        // Anywhere in a write of either size: the big one takes some milliseconds.
        QThread::usleep(QRandomGenerator::global()->bounded(30000));
        writer.kill(); // SIGKILL
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const std::optional<RecoveredDecision> read = readRecoveryFile();
        QVERIFY2(read, qPrintable(QStringLiteral("round %1: no whole decision").arg(round)));
        const std::optional<quint64> n = recoveryDecisionNumber(read->record);
        QVERIFY(n);
        QCOMPARE(read->record, recoveryDecision(*n));
        seen.insert(*n % 2);
    }
    // Killed after a big decision and after a small one at least once each.
    if (seen.size() < 2)
        qWarning("every kill found decisions of one size only");
    // The copies that killed writes left are gone with the file (on Windows once they are a
    // minute old, as a save may still be writing a newer one: they are aged here).
#ifdef Q_OS_WIN
    for (const QString &left : saveLeftovers(recoveryFilePath())) {
        QFile aged(left);
        QVERIFY(aged.open(QIODevice::ReadWrite));
        QVERIFY(aged.setFileTime(
            QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    }
#endif
    removeRecoveryFile();
    QVERIFY(saveLeftovers(recoveryFilePath()).isEmpty());
}

void TestUserState::recoveryEntryText_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown"); // after the date and «: »; empty: the date alone

    // Forty characters is the longest description shown uncut. The rows below put something
    // awkward exactly at that edge.
    const QString forty(40, QChar(u'ж'));
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank lines only") << "\n   \n\t\r\n" << QString();
    QTest::newRow("one line") << "Переезд"
                              << "Переезд";
    // Blank lines are skipped, the ends are trimmed and the two spaces between the words become
    // one.
    QTest::newRow("first non-empty line, trimmed") << "\n \n  Сменить  работу \nпотом"
                                                   << "Сменить работу";
    // A lone carriage return and the Unicode line separator end a line just as a newline does.
    QTest::newRow("carriage returns and separators") << "\r\rПервая\u2028вторая"
                                                     << "Первая";
    QTest::newRow("exactly forty") << forty << forty;
    QTest::newRow("longer") << forty + "длиннее" << forty + "…";
    // The fortieth character is the space. It is dropped, so the ellipsis follows the last letter
    // directly.
    QTest::newRow("blank at the cut")
        << QString(39, QChar(u'ж')) + " слово" << QString(39, QChar(u'ж')) + "…";
    // The emoji takes two UTF-16 units, the fortieth and the forty-first. A plain cut at forty
    // would leave half of it, so the whole character goes.
    QTest::newRow("surrogate pair across the cut")
        << QString(39, QChar(u'ж')) + "😀" + "ещё" << QString(39, QChar(u'ж')) + "…";
    // The letter is the fortieth unit and its mark the forty-first. Both are dropped, since
    // keeping the letter alone would show a different one.
    QTest::newRow("combining mark across the cut")
        << QString(39, QChar(u'ж')) + "е\u0308ще" << QString(39, QChar(u'ж')) + "…";
    // In a menu text a single ampersand marks the shortcut letter; a doubled one is shown as an
    // ampersand.
    QTest::newRow("ampersand") << "Кошки & собаки"
                               << "Кошки && собаки";
    // The literal is split after \x01 because the letter c is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    QTest::newRow("tab and control characters") << "a\tb\x01"
                                                   "c"
                                                << "a b c";
}

void TestUserState::recoveryEntryText()
{
    QFETCH(QString, description);
    QFETCH(QString, shown);

    RecoveredDecision decision;
    decision.record.description = description;
    // The 59 seconds are cut off, not rounded: the text says 09:05, not 09:06.
    decision.saved = QDateTime(QDate(2024, 3, 7), QTime(9, 5, 59));
    const QString date = QStringLiteral("Несохранённое решение, 07.03.2024 09:05");
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function.
    QCOMPARE(::recoveryEntryText(decision), shown.isEmpty() ? date : date + ": " + shown);
}

void TestUserState::recoveryEntryInEnglish_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    QTest::newRow("morning") << QTime(9, 5, 59) << "Переезд"
                             << "Unsaved decision from Mar 7, 2024 9:05 AM: Переезд";
    QTest::newRow("evening, no description") << QTime(17, 33) << ""
                                             << "Unsaved decision from Mar 7, 2024 5:33 PM";
    QTest::newRow("ampersand") << QTime(0, 1) << "Cats & dogs"
                               << "Unsaved decision from Mar 7, 2024 12:01 AM: Cats && dogs";
}

// In English the entry gives its date in English words and order.
void TestUserState::recoveryEntryInEnglish()
{
    QFETCH(QTime, time);
    QFETCH(QString, description);
    QFETCH(QString, text);
    RecoveredDecision decision;
    decision.record.description = description;
    decision.saved = QDateTime(QDate(2024, 3, 7), time);
    applyLanguage(Language::English, qApp);
    const QString shown = ::recoveryEntryText(decision);
    applyLanguage(Language::Russian, qApp);
    QCOMPARE(shown, text);
}

void TestUserState::recentEntryText_data()
{
    // The index counts from 0 and the number shown from 1. The ampersand before the digit makes it
    // the entry's shortcut key.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");

    QTest::newRow("first") << 0 << "/home/u/Отпуск.wwd"
                           << "&1 Отпуск.wwd";
    QTest::newRow("ninth") << 8 << "/x/y.wwd"
                           << "&9 y.wwd";
    // No single digit is left for a tenth entry, so it gets the bare file name.
    QTest::newRow("past the ninth") << 9 << "/x/y.wwd"
                                    << "y.wwd";
    // Just the file name is shown, so the ampersand in the folder's name is gone, and those in the
    // file name are doubled.
    QTest::newRow("ampersands") << 1 << "/a&b/Tom & Jerry&.wwd"
                                << "&2 Tom && Jerry&&.wwd";
    QTest::newRow("tab") << 2 << "/a/x\ty.wwd"
                         << "&3 x y.wwd";
    // A name may look like QString's own placeholders. Filling in the number and the name with
    // successive arg calls could replace parts of the name itself.
    QTest::newRow("percent signs") << 3 << "/a/%1 %2.wwd"
                                   << "&4 %1 %2.wwd";
}

void TestUserState::recentEntryText()
{
    QFETCH(int, index);
    QFETCH(QString, path);
    QFETCH(QString, text);
    QCOMPARE(::recentEntryText(index, path), text);
}

WW_TEST_MAIN(TestUserState)
#include "tst_userstate.moc"
