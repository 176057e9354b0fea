// The units of src/ and the #include lines between them: no circle between units, and the
// platform layer knows no unit of the program. A unit is a header with its source file
// ("keep/decisionstore" is keep/decisionstore.h and .cpp). The wizard's four steps (the main
// window, the list window, step 3 and the result) show one another as the design has them, so
// they count as one unit here, and so do the five files of the report; a circle through them and
// any other unit still counts. Read from the sources of the tree the tests were built from
// (WW_SOURCE_DIR).
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

const QStringList WizardSteps = { QStringLiteral("bimain"), QStringLiteral("bipmwin"),
    QStringLiteral("bireduct"), QStringLiteral("biresult") };
const QString WizardStepsUnit = QStringLiteral("the wizard's steps");
// The report is one unit behind one header (decisionreport.h) in five files, one a concern: the
// HTML body, the chart, the text document, the pages and the PDF with its save.
const QStringList ReportParts = { QStringLiteral("report/decisionreport"),
    QStringLiteral("report/reportbody"), QStringLiteral("report/reportchart"),
    QStringLiteral("report/reportdocument"), QStringLiteral("report/reportpages") };
const QString ReportUnit = QStringLiteral("report/decisionreport");

QString unitOf(const QString &file)
{
    const QString unit = file.left(file.lastIndexOf(QLatin1Char('.')));
    if (WizardSteps.contains(unit))
        return WizardStepsUnit;
    return ReportParts.contains(unit) ? ReportUnit : unit;
}

// Each unit under `root` with the units it includes (its own header left out); an include that
// names no file under `root` (Qt's, the generated ui_*.h) is none of them. As the compiler does, a
// name is looked up beside the including file first, then from `root`.
QMap<QString, QSet<QString>> includeGraph(const QString &root)
{
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""), QRegularExpression::MultilineOption);
    const QDir dir(root);
    QMap<QString, QSet<QString>> graph;
    QDirIterator it(root, { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = dir.relativeFilePath(it.next());
        const QString unit = unitOf(file);
        QSet<QString> &includes = graph[unit];
        QFile source(it.filePath());
        if (!source.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(it.filePath()));
        const QString text = QString::fromUtf8(source.readAll());
        for (const QRegularExpressionMatch &m : include.globalMatch(text)) {
            const QString folder = QFileInfo(file).path();
            for (const QString &name : { QDir::cleanPath(folder + QLatin1Char('/') + m.captured(1)),
                     QDir::cleanPath(m.captured(1)) }) {
                if (QFileInfo(dir.filePath(name)).isFile()) {
                    if (unitOf(name) != unit)
                        includes.insert(unitOf(name));
                    break;
                }
            }
        }
    }
    return graph;
}

// The circles of `graph` (its strongly connected parts of more than one unit), each as its units
// with the includes that stay inside it: "a → b; b → a".
QStringList circles(const QMap<QString, QSet<QString>> &graph)
{
    QMap<QString, int> index, low;
    QStringList stack;
    QSet<QString> onStack;
    QStringList found;
    std::function<void(const QString &)> visit = [&](const QString &unit) {
        index[unit] = low[unit] = int(index.size());
        stack << unit;
        onStack.insert(unit);
        for (const QString &next : graph.value(unit)) {
            if (!index.contains(next)) {
                visit(next);
                low[unit] = qMin(low[unit], low[next]);
            } else if (onStack.contains(next)) {
                low[unit] = qMin(low[unit], index[next]);
            }
        }
        if (low[unit] != index[unit])
            return;
        QStringList part;
        QString member;
        do {
            member = stack.takeLast();
            onStack.remove(member);
            part << member;
        } while (member != unit);
        if (part.size() < 2)
            return;
        part.sort();
        QStringList links;
        for (const QString &from : part) {
            QStringList to;
            for (const QString &next : graph.value(from))
                if (part.contains(next))
                    to << next;
            to.sort();
            links << from + QStringLiteral(" → ") + to.join(QStringLiteral(", "));
        }
        found << links.join(QStringLiteral("; "));
    };
    for (auto it = graph.cbegin(); it != graph.cend(); ++it)
        if (!index.contains(it.key()))
            visit(it.key());
    found.sort();
    return found;
}

// Every include of a platform unit that names a unit outside the platform layer.
QStringList platformReachingOut(const QMap<QString, QSet<QString>> &graph)
{
    const QString platform = QStringLiteral("platform/");
    QStringList found;
    for (auto it = graph.cbegin(); it != graph.cend(); ++it) {
        if (!it.key().startsWith(platform))
            continue;
        for (const QString &unit : it.value())
            if (!unit.startsWith(platform))
                found << it.key() + QStringLiteral(" includes ") + unit;
    }
    found.sort();
    return found;
}

QStringList problems(const QString &root)
{
    const QMap<QString, QSet<QString>> graph = includeGraph(root);
    QStringList found;
    for (const QString &circle : circles(graph))
        found << QStringLiteral("circle: ") + circle;
    return found + platformReachingOut(graph);
}

} // namespace

class TestUnitGraph : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void findsWhatItChecks_data();
    void findsWhatItChecks();
    void sourcesHaveNoCircle();
};

void TestUnitGraph::initTestCase()
{
#ifdef Q_OS_WIN
    // The sources' folder is the build machine's, named as a Unix path.
    QSKIP("the units' includes are the same on every system: checked where the sources are built");
#endif
}

// Small trees of files, each given as "file: the names it includes".
void TestUnitGraph::findsWhatItChecks_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a line of units")
        << QStringList { "a.h", "a.cpp: a.h b.h", "b.h: c.h", "c.h" } << QStringList();
    QTest::newRow("two units include each other") << QStringList { "a.h", "a.cpp: a.h b.h", "b.h",
        "b.cpp: b.h a.h" } << QStringList { "circle: a → b; b → a" };
    QTest::newRow("a circle through a folder")
        << QStringList { "bivars.h", "keep/store.h: ../bivars.h", "keep/store.cpp: store.h state.h",
               "keep/state.h", "keep/state.cpp: state.h bimain.h", "bimain.h",
               "bimain.cpp: bimain.h keep/store.h <QWidget> ui_bimain.h" }
        << QStringList { "circle: keep/state → the wizard's steps; keep/store → keep/state; the "
                         "wizard's steps → keep/store" };
    QTest::newRow("the wizard's steps show one another") << QStringList { "bimain.h",
        "bimain.cpp: bipmwin.h", "bipmwin.h", "bipmwin.cpp: bimain.h",
        "bireduct.cpp: bipmwin.h biresult.h", "biresult.h", "biresult.cpp: bireduct.h",
        "bireduct.h" } << QStringList();
    QTest::newRow("the platform layer knows a unit of the program")
        << QStringList { "bivars.h: platform/profile.h", "platform/profile.h",
               "platform/language.cpp: language.h profile.h ../bivars.h", "platform/language.h" }
        << QStringList { "platform/language includes bivars" };
}

void TestUnitGraph::findsWhatItChecks()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &entry : files) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        QString text;
        for (const QString &include :
            entry.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            text += include.startsWith(QLatin1Char('<'))
                ? QStringLiteral("#include %1\n").arg(include)
                : QStringLiteral("#include \"%1\"\n").arg(include);
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(name).path()));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QCOMPARE(problems(dir.path()), expected);
}

void TestUnitGraph::sourcesHaveNoCircle()
{
    const QString src = QStringLiteral(WW_SOURCE_DIR "/src");
    const QMap<QString, QSet<QString>> graph = includeGraph(src);
    // The graph is the real one: the windows call keeping a decision, which includes no window.
    QVERIFY(graph.value(QStringLiteral("bimain")).isEmpty());
    QVERIFY(graph.value(WizardStepsUnit).contains(QStringLiteral("keep/decisionstore")));
    QVERIFY(graph.value(QStringLiteral("keep/decisionstore")).contains(QStringLiteral("bivars")));
    const QStringList found = problems(src);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// A GUI main, so that the platform option every test program gets (-platform) is understood.
QTEST_MAIN(TestUnitGraph)
#include "tst_unitgraph.moc"
