// The settings file "ww.ini": the INI service, the load with its defaults and the save.
#include "bivars.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/profile.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The standard value of each coefficient, in the order in which table() lists the variables. The
// tests compare the two lists by index, so a change of order in one needs the same change in the
// other.
const double Defaults[] = { 1.25, 1.5, 1.75, 2.0, 1.0, 0.75, 0.5, 1.25, 1.5, 1.75, 2.0, 10.0 };

// Copies the globals as they stand at the call. A loop that calls table()[i] therefore reads fresh
// values each time, and a list kept from an earlier call would not follow a later load.
QList<double> table()
{
    return { iKW2, iKW3, iKW4, iKW5, iKP1, iKP2, iKP3, iChgVal7, iChgVal8, iChgVal9, iChgVal10, iChgVal11 };
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void findValue_data();
    void findValue();
    void applyWrites_data();
    void applyWrites();
    void applyWritesTwice();
    void noFileGivesDefaults();
    void loadReadsKeys_data();
    void loadReadsKeys();
    void eitherSeparatorReads_data();
    void eitherSeparatorReads();
    void fileOfTheOtherLocale_data();
    void fileOfTheOtherLocale();
    void compareScaleIsOneStorage();
    void newFileOrder();
    void saveKeepsForeignLines();
    void roundTrip_data();
    void roundTrip();
    void saveFailureKeepsOldFile();
    void saveIntoUnwritablePlaces_data();
    void saveIntoUnwritablePlaces();
    void writeErrorInEitherLanguage_data();
    void writeErrorInEitherLanguage();
    void fullDiskKeepsOldFile();
    void specialFilesReadAsNone_data();
    void specialFilesReadAsNone();

private:
    // Lives as long as the test object, so the settings file in it would pass from one test to the
    // next if init() did not delete it.
    QTemporaryDir m_dir;
    QString m_path;
};

// Qt Test runs this before each test function and before each data row. It resets the file and its
// path but not the coefficients, which are globals: a test that depends on their values must load,
// reset or assign them itself.
void TestSettingsFile::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("ww.ini"));
    // The result is ignored because there is usually nothing to delete. After
    // specialFilesReadAsNone() a pipe or a link can stand here; removing a link leaves its target
    // alone.
    QFile::remove(m_path);
    // Some tests point the settings at a temporary folder of their own, which is gone when they
    // end; this brings the path back.
    setSettingsFilePath(m_path);
}

// An absent key and a key with an empty value expect the same result, an empty string, so the
// lookup alone does not tell them apart.
void TestSettingsFile::findValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << QByteArray("[A]\nk=v\n") << "A" << "k" << "v";
    QTest::newRow("names without case") << QByteArray("[priority]\nIKW2=3\n") << "Priority"
                                        << "iKW2" << "3";
    QTest::newRow("spaces around") << QByteArray(" [ A ] \n  k  =  v w  \n") << "A" << "k"
                                   << "v w";
    QTest::newRow("CRLF") << QByteArray("[A]\r\nk=v\r\n") << "A" << "k" << "v";
    QTest::newRow("no final line end") << QByteArray("[A]\nk=v") << "A" << "k" << "v";
    QTest::newRow("other section") << QByteArray("[B]\nk=v\n[A]\nj=w\n") << "A" << "k" << "";
    // A line above the first header belongs to no section, so k is not found in A although A
    // follows it.
    QTest::newRow("key before any section") << QByteArray("k=v\n[A]\n") << "A" << "k" << "";
    // The first match wins twice over: k=2 in the same section and k=3 in the repeated section are
    // both passed over.
    QTest::newRow("first of duplicates") << QByteArray("[A]\nk=1\nk=2\n[A]\nk=3\n") << "A"
                                         << "k" << "1";
    QTest::newRow("empty value") << QByteArray("[A]\nk=\n") << "A" << "k" << "";
    QTest::newRow("value with equals") << QByteArray("[A]\nk=a=b\n") << "A" << "k" << "a=b";
    QTest::newRow("missing section") << QByteArray("[B]\n") << "A" << "k" << "";
    QTest::newRow("empty file") << QByteArray() << "A" << "k" << "";
    QTest::newRow("header after a blank start") << QByteArray("x=0\n  \t[A]\nk=v") << "A" << "k"
                                                << "v";
    // Only a bracket that begins a line, blanks aside, opens a section. Here x=[A] is a plain key
    // of B, so k=1 still belongs to B and the search in A finds nothing.
    QTest::newRow("bracket inside a line is no header")
        << QByteArray("[B]\nx=[A]\nk=1\n") << "A" << "k" << "";
    QTest::newRow("last line blank then bracket, no line end")
        << QByteArray("[A]\n  [B]") << "B" << "k" << "";
    // The length is given because the text begins with a zero byte: built from the literal alone,
    // the array would end there and be empty. The ten bytes also hold a key line without a name
    // and a header that is never closed.
    QTest::newRow("binary junk") << QByteArray("\0[\xff]\n=\n[A\n", 10) << "A" << "k" << "";
}

void TestSettingsFile::findValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    // QTEST compares with the "value" column of the current row.
    QTEST(findIniValue(content, section, key), "value");
    // A file is read in pieces: lines that straddle two pieces read the same.
    for (const qsizetype piece : { 1, 2, 3, 5 }) {
        // A new buffer for each piece size starts reading at the first byte again. With pieces of
        // one byte even the two characters of a CRLF arrive apart, and each header and key is
        // split.
        QBuffer device(&content);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // One section and key pair is asked for, so the list of answers has one element, and
        // front() is it.
        QTEST(findIniValues(device, { { section, key } }, piece).front(), "value");
    }
}

// Each row undergoes the same three writes, set in applyWrites(): k=1 and j=2 in A, then m=3 in B.
// What differs is the file they meet.
void TestSettingsFile::applyWrites_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("new file") << QByteArray() << QByteArray("[A]\nk=1\nj=2\n\n[B]\nm=3\n");
    // "K = old" matches k without regard to case, and its whole line is replaced, so the spelling
    // and spacing become those of the write. j has no line yet and goes to the end of A, after
    // y=8; the comment and the unknown keys keep their places.
    QTest::newRow("replace in place, keep the rest")
        << QByteArray("; note\n[A]\nx=9\nK = old\ny=8\n") << QByteArray("; note\n[A]\nx=9\nk=1\ny=8\nj=2\n\n[B]\nm=3\n");
    // Added keys go after the last line that is not blank, so the gap before [C] survives. Put
    // after the gap, they would look like part of the next section.
    QTest::newRow("missing key at the end of its section, before blank lines")
        << QByteArray("[A]\nx=1\n\n[C]\nz=1\n")
        << QByteArray("[A]\nx=1\nk=1\nj=2\n\n[C]\nz=1\n\n[B]\nm=3\n");
    // Added lines follow the line ends of the file, the blank line before the new section
    // included; otherwise the result would mix two styles.
    QTest::newRow("CRLF file stays CRLF") << QByteArray("[B]\r\nm=0\r\n")
                                          << QByteArray("[B]\r\nm=3\r\n\r\n[A]\r\nk=1\r\nj=2\r\n");
    // The last line has to be given a line end before anything is added, or the next key would run
    // on in the same line.
    QTest::newRow("no final line end") << QByteArray("[A]\nk=0")
                                       << QByteArray("[A]\nk=1\nj=2\n\n[B]\nm=3\n");
    QTest::newRow("header is the last line, without line end")
        << QByteArray("[A]") << QByteArray("[A]\nk=1\nj=2\n\n[B]\nm=3\n");
    // The line of two spaces gets its missing line end and then serves as the gap before [A], so
    // no second blank line is added.
    QTest::newRow("blank last line without line end")
        << QByteArray("[C]\nz=1\n  ") << QByteArray("[C]\nz=1\n  \n[A]\nk=1\nj=2\n\n[B]\nm=3\n");
    // [a] is the same name as [A], but reading stops at the first section of a name, so the write
    // must go there too. Changing k=0 in the second one would have no effect on a later load.
    QTest::newRow("only the first section of a name")
        << QByteArray("[A]\nx=1\n[a]\nk=0\n")
        << QByteArray("[A]\nx=1\nk=1\nj=2\n[a]\nk=0\n\n[B]\nm=3\n");
    // The file's order wins over that of the writes: B stays first, and j is replaced where it
    // stands while the missing k comes after it.
    QTest::newRow("sections in another order")
        << QByteArray("[B]\n[A]\nj=0\n") << QByteArray("[B]\nm=3\n[A]\nj=2\nk=1\n");
}

// Keys written twice in one save, and sections that only the save creates.
void TestSettingsFile::applyWritesTwice()
{
    // The third write names the same section and key as the first, in other case, so the two must
    // end as one line.
    const QList<IniWrite> writes
        = { { "A", "k", "1" }, { "B", "m", "2" }, { "a", "K", "3" }, { "A", "j", "4" } };
    // The later value and key spelling win, K=3 in place of k=1, while the section keeps the
    // spelling that created it.
    QCOMPARE(applyIniWrites("", writes), QByteArray("[A]\nK=3\nj=4\n\n[B]\nm=2\n"));
    // B is already in the file and takes m in place. A has to be created and so comes after it,
    // although its first write came earlier.
    QCOMPARE(applyIniWrites("[B]\nx=0\n", writes),
             QByteArray("[B]\nx=0\nm=2\n\n[A]\nK=3\nj=4\n"));
}

void TestSettingsFile::applyWrites()
{
    QFETCH(QByteArray, content);
    const QList<IniWrite> writes = { { "A", "k", "1" }, { "A", "j", "2" }, { "B", "m", "3" } };
    QTEST(applyIniWrites(content, writes), "expected");
}

void TestSettingsFile::noFileGivesDefaults()
{
    // Both values are spoiled first: a load that left the variables alone when there is no file
    // would otherwise pass on values set by an earlier test.
    iKW2 = 9;
    CompareScale[0] = 9;
    LoadCoefficients();
    for (int i = 0; i < 12; ++i)
        QCOMPARE(table()[i], Defaults[i]);
    // The lower half mirrors the upper one: entry i is the reciprocal of entry 10 - i. So 1.25 at
    // index 6 gives 0.8 at index 4, and 10 at index 10 gives 0.1 at index 0. QCOMPARE allows
    // doubles a tiny relative difference, so the rounded literals suffice.
    const double scale[] = { 0.1, 0.5, 0.5714285714285714, 0.6666666666666666, 0.8, 1,
                             1.25, 1.5, 1.75, 2, 10 };
    for (int i = 0; i < 11; ++i)
        QCOMPARE(CompareScale[i], scale[i]);
    QCOMPARE(SameCoefficient, 1.0);
    QVERIFY(!QFile::exists(m_path)); // nothing is written at start-up
}

// "key" names the one coefficient that the file mentions and "value" what it must hold after the
// load. Where the text is refused, that is the standard value, such as 1.5 for iKW3.
void TestSettingsFile::loadReadsKeys_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");

    const QChar comma = QLatin1Char(','), point = QLatin1Char('.');
    QTest::newRow("comma fraction") << comma << QByteArray("[Priority]\niKW3=2,5\n") << "iKW3" << 2.5;
    QTest::newRow("point fraction") << point << QByteArray("[Priority]\niKW3=2.5\n") << "iKW3" << 2.5;
    QTest::newRow("point under comma locale")
        << comma << QByteArray("[Priority]\niKW3=2.5\n") << "iKW3" << 2.5;
    QTest::newRow("whole number under any locale")
        << comma << QByteArray("[Priority]\niKW3=3\n") << "iKW3" << 3.0;
    QTest::newRow("empty value") << comma << QByteArray("[Priority]\niKW3=\n") << "iKW3" << 1.5;
    QTest::newRow("not a number") << comma << QByteArray("[Priority]\niKW3=abc\n") << "iKW3" << 1.5;
    QTest::newRow("wrong section") << comma << QByteArray("[Compare]\niKW3=3\n") << "iKW3" << 1.5;
    // Priority and probability coefficients are not checked for sign, so what the file says is
    // taken as it is.
    QTest::newRow("negative taken unchanged")
        << comma << QByteArray("[Probability]\niKP2=-0,5\n") << "iKP2" << -0.5;
    // The text has the form of a number but overflows a double; the standard value stays rather
    // than infinity.
    QTest::newRow("beyond the double range")
        << comma << QByteArray("[Priority]\niKW5=1e999\n") << "iKW5" << 2.0;
    // A comparison coefficient must have a reciprocal, because the mirrored entry of CompareScale
    // holds it. Zero has none, so the standard 1.5 stays.
    QTest::newRow("zero comparison coefficient")
        << comma << QByteArray("[Compare]\niChgVal8=0\n") << "iChgVal8" << 1.5;
    // 1e-320 is a valid double above zero, but its reciprocal, 1e320, lies beyond the largest
    // double, about 1.8e308. A check for zero alone would let infinity into the scale.
    QTest::newRow("comparison coefficient without a finite reciprocal")
        << comma << QByteArray("[Compare]\niChgVal9=1e-320\n") << "iChgVal9" << 1.75;
    // The only demand is a finite reciprocal, here 2. The scale need not rise from entry to entry.
    QTest::newRow("comparison coefficient below 1 kept")
        << point << QByteArray("[Compare]\niChgVal7=0.5\n") << "iChgVal7" << 0.5;
    // The upper edge of the range: this must be read without being taken for an overflow.
    QTest::newRow("largest double") << comma
                                    << QByteArray("[Probability]\niKP3=1,7976931348623157E308\n")
                                    << "iKP3" << DBL_MAX;
    QTest::newRow("exponent") << point << QByteArray("[Compare]\niChgVal11=1E2\n") << "iChgVal11"
                              << 100.0;
}

void TestSettingsFile::loadReadsKeys()
{
    QFETCH(QChar, separator);
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(double, value);
    // Set before the load and kept to the end of the test, because the load reads numbers with
    // regard to the current decimal separator.
    SeparatorScope scope(separator);
    writeFile(m_path, content);
    LoadCoefficients();
    // In the order of table(), so that index i means the same coefficient in the names, the values
    // and the defaults.
    const QStringList keys = { "iKW2", "iKW3", "iKW4", "iKW5", "iKP1", "iKP2", "iKP3",
                               "iChgVal7", "iChgVal8", "iChgVal9", "iChgVal10", "iChgVal11" };
    // The other eleven are checked as well: a key that is refused or stands in the wrong section
    // must not disturb its neighbours.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(table()[i], keys[i] == key ? value : Defaults[i]);
    // The reciprocal invariant holds at rest whatever the file held.
    for (int i = 0; i <= 4; ++i)
        QCOMPARE(CompareScale[i], 1.0 / CompareScale[10 - i]);
    QCOMPARE(CompareScale[5], 1.0);
    QCOMPARE(SameCoefficient, 1.0);
}

// A file keeps its numbers in the form of the locale it was written under: either decimal
// separator reads under either locale when the text can mean one number only. FloatToStr writes
// no thousands separators, so a single mark is the decimal separator; a text with two marks could
// be grouped digits and leaves the standard value, as a text that is no number does.
void TestSettingsFile::eitherSeparatorReads_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value"); // iKW3 after the load; its standard value is 1.5

    const struct
    {
        const char *name;
        const char *text;
        double value;
    } cases[] = {
        { "comma fraction", "1,3", 1.3 },
        { "point fraction", "1.3", 1.3 },
        { "comma, no whole part", ",25", 0.25 },
        { "point, no fraction digits", "2.", 2.0 },
        { "comma with an exponent", "2,5E-1", 0.25 },
        { "point with an exponent", "2.5e1", 25.0 },
        { "negative with a comma", "-0,75", -0.75 },
        { "three digits after a comma", "1,234", 1.234 },
        { "three digits after a point", "1.234", 1.234 },
        { "whole number", "3", 3.0 },
        { "comma then point", "1,234.5", 1.5 },
        { "point then comma", "1.234,5", 1.5 },
        { "two commas", "1,234,567", 1.5 },
        { "two points", "1.234.567", 1.5 },
        { "comma beside point", "2,.5", 1.5 },
        { "a comma alone, as the dialog reads it", ",", 0.0 },
        { "comma in the exponent", "2E1,5", 1.5 },
    };
    // Each text runs under both separators with the same expected number. "1,234" is 1.234 even
    // where the point is the separator, and is never taken as 1234.
    for (const QChar separator : { QChar(u','), QChar(u'.') }) {
        for (const auto &c : cases) {
            QTest::addRow("%s under a %s locale", c.name,
                separator == u',' ? "comma" : "point")
                << separator << QByteArray(c.text) << c.value;
        }
    }
}

// Each text goes through the file and the load, not straight to the number parser, so a refusal
// shows as the standard 1.5.
void TestSettingsFile::eitherSeparatorReads()
{
    QFETCH(QChar, separator);
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    SeparatorScope scope(separator);
    writeFile(m_path, "[Priority]\niKW3=" + text + "\n");
    LoadCoefficients();
    QCOMPARE(iKW3, value);
    // The settings dialog shows it in the locale's form, which reads back as the same number.
    double shown = 0;
    // For a refused text this checks the standard value, since that is what the dialog would show
    // then.
    QVERIFY(tryStrToFloat(FloatToStr(iKW3), shown));
    QCOMPARE(shown, value);
}

// The whole table saved under one locale reads back under the other, and the next save writes it
// in the reader's form.
void TestSettingsFile::fileOfTheOtherLocale_data()
{
    QTest::addColumn<QChar>("writer");
    QTest::addColumn<QChar>("reader");
    QTest::newRow("comma, then point") << QChar(u',') << QChar(u'.');
    QTest::newRow("point, then comma") << QChar(u'.') << QChar(u',');
}

void TestSettingsFile::fileOfTheOtherLocale()
{
    QFETCH(QChar, writer);
    QFETCH(QChar, reader);
    // Each value differs from the standard one in the same place, so a key that failed to load
    // cannot pass unnoticed.
    const QList<double> values = { 1.3, 1.6, 1.9, 2.2, 0.95, 0.7, 0.45, 1.05, 1.6, 1.8, 2.5, 12.5 };
    // Pointers to the globals in the order of table(), which returns copies and so cannot be used
    // to assign.
    double *fields[] = { &iKW2, &iKW3, &iKW4, &iKW5, &iKP1, &iKP2, &iKP3,
                         &iChgVal7, &iChgVal8, &iChgVal9, &iChgVal10, &iChgVal11 };
    {
        SeparatorScope scope(writer);
        for (int i = 0; i < 12; ++i)
            *fields[i] = values[i];
        // Assigning the coefficients changes only the upper half of the scale; this brings the
        // reciprocals in the lower half into line.
        RecomputeCompareScale();
        SaveCoefficients();
    }
    // The check takes in the line end, so "iKW2=1,3" must be the whole line, with no further
    // digits from the binary form of 1.3.
    QVERIFY(fileBytes(m_path).contains(QByteArray("iKW2=1") + char(writer.unicode()) + "3\n"));
    SeparatorScope scope(reader);
    // Wipes the values just saved. Without it the comparison below would pass even if the load
    // read nothing.
    SetStandardCoefficients();
    LoadCoefficients();
    QCOMPARE(table(), values);
    QCOMPARE(CompareScale[0], 1 / 12.5);
    // The file already has these keys in the writer's form, so this save must replace them and not
    // merely add missing ones.
    SaveCoefficients();
    QVERIFY(fileBytes(m_path).contains(QByteArray("iKW2=1") + char(reader.unicode()) + "3\n"));
}

// iChgVal7 to iChgVal11 are entries 6 to 10 of CompareScale under other names. Entries 0 to 4 hold
// their reciprocals as separate numbers, which go stale until they are recomputed.
void TestSettingsFile::compareScaleIsOneStorage()
{
    writeFile(m_path, "[Compare]\niChgVal11=100\niChgVal7=0,5\n");
    SeparatorScope scope(QLatin1Char(','));
    LoadCoefficients();
    // The load recomputes the reciprocals itself: 1 / 100 here, and 1 / 0.5 = 2 in the next check.
    QCOMPARE(CompareScale[0], 0.01);
    QCOMPARE(CompareScale[4], 2.0);
    // The new value shows at index 8 at once, with no call between, because both names mean one
    // variable. Its mirror at index 2 becomes 1 / 4 only after RecomputeCompareScale().
    iChgVal9 = 4;
    QCOMPARE(CompareScale[8], 4.0);
    RecomputeCompareScale();
    QCOMPARE(CompareScale[2], 0.25);
}

void TestSettingsFile::newFileOrder()
{
    SeparatorScope scope(QLatin1Char(','));
    LoadCoefficients();
    SaveCoefficients();
    // The exact bytes fix the order of sections and keys, one blank line between sections and none
    // at the end. Whole numbers are written without a separator, as in iKW5=2.
    QCOMPARE(fileBytes(m_path),
        QByteArray("[Priority]\niKW2=1,25\niKW3=1,5\niKW4=1,75\niKW5=2\n\n"
                   "[Probability]\niKP1=1\niKP2=0,75\niKP3=0,5\n\n"
                   "[Compare]\niChgVal7=1,25\niChgVal8=1,5\niChgVal9=1,75\niChgVal10=2\n"
                   "iChgVal11=10\n"));
}

void TestSettingsFile::saveKeepsForeignLines()
{
    // The section and the key are in lower case on purpose, to show that load and save both find
    // them that way.
    writeFile(m_path, "; my notes\n[Window]\nLeft=10\n\n[priority]\nikw3=7\nOwn=1\n");
    SeparatorScope scope(QLatin1Char('.'));
    LoadCoefficients();
    QCOMPARE(iKW3, 7.0);
    iKW3 = 2.5;
    SaveCoefficients();
    const QByteArray saved = fileBytes(m_path);
    // iKW3 is replaced where it stood and takes the program's spelling, while the header keeps its
    // own. The three keys that were missing follow Own=1, and the sections not yet in the file
    // come after them.
    QVERIFY(saved.startsWith("; my notes\n[Window]\nLeft=10\n\n[priority]\niKW3=2.5\nOwn=1\n"
                             "iKW2=1.25\niKW4=1.75\niKW5=2\n\n[Probability]\n"));
    // A second line added beside the replaced one would make this two.
    QCOMPARE(saved.count("iKW3"), 1);
}

void TestSettingsFile::roundTrip_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(QLatin1Char(','));
    QTest::newRow("point") << QChar(QLatin1Char('.'));
}

void TestSettingsFile::roundTrip()
{
    QFETCH(QChar, separator);
    SeparatorScope scope(separator);
    // The mix covers fractions with no exact binary form, whole numbers and one large enough to
    // need many digits or an exponent; the text in the file must bring each back unchanged.
    const QList<double> values = { 1.1, 1.3, 4.5, 100, 0.9, 0.35, 0.05, 1.05, 3.25, 7, 12.5, 1e20 };
    double *fields[] = { &iKW2, &iKW3, &iKW4, &iKW5, &iKP1, &iKP2, &iKP3,
                         &iChgVal7, &iChgVal8, &iChgVal9, &iChgVal10, &iChgVal11 };
    for (int i = 0; i < 12; ++i)
        *fields[i] = values[i];
    RecomputeCompareScale();
    SaveCoefficients();
    // Without this reset the values would still be in memory, and a load that did nothing would
    // pass.
    SetStandardCoefficients();
    LoadCoefficients();
    QCOMPARE(table(), values);
    QCOMPARE(CompareScale[0], 1e-20);
}

void TestSettingsFile::saveFailureKeepsOldFile()
{
    // A folder of its own, since the test takes away the right to write in it.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("conf"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/ww.ini");
    const QByteArray old("[Priority]\niKW2=3\n[Mine]\nx=1\n");
    writeFile(path, old);
    setSettingsFilePath(path);
    LoadCoefficients();
    // From here the table and the file differ, 5 against 3, so the checks after the failed save
    // can tell which of them changed.
    iKW2 = 5;
    {
        // The block ends the guard before the checks below, which read the file and list the
        // folder, and before the temporary folder is removed.
        UnwritableFolder guard(folder);
        // Some users, root among them, can write whatever the permissions say. The save would then
        // succeed and the test would prove nothing.
        if (!guard.reallyUnwritable())
            QSKIP("cannot make a folder unwritable here");
        try {
            SaveCoefficients();
            QFAIL("the save did not fail");
        } catch (const SettingsWriteError &e) {
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        }
    }
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(iKW2, 5.0); // the table keeps the new values
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "ww.ini" }); // no leftovers
}

void TestSettingsFile::saveIntoUnwritablePlaces_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("settings path is a folder") << "folder";
    QTest::newRow("settings folder is a file") << "file";
}

namespace {

// A settings path in `dir` that no save can write: "folder", a folder stands at the path;
// "file", a file stands where the folder would be made. Empty when it could not be set up.
QString unwritableSettingsPath(const QTemporaryDir &dir, const QString &setup)
{
    if (setup == QLatin1String("folder")) {
        const QString path = dir.filePath(QStringLiteral("ww.ini"));
        // An empty path reports that the setup failed. The callers check for it, so a broken setup
        // is not mistaken for a refused save.
        return QDir().mkpath(path) ? path : QString();
    }
    // A plain file takes the name of the folder, so neither that folder nor anything below it can
    // be created.
    writeFile(dir.filePath(QStringLiteral("Weighwise")), "not a folder");
    return dir.filePath(QStringLiteral("Weighwise/ww.ini"));
}

} // namespace

void TestSettingsFile::saveIntoUnwritablePlaces()
{
    QFETCH(QString, setup);
    QTemporaryDir dir;
    const QString path = unwritableSettingsPath(dir, setup);
    QVERIFY(!path.isEmpty());
    setSettingsFilePath(path);
    // Outside the try block on purpose: a settings path that cannot be read must not make the load
    // throw.
    LoadCoefficients();
    try {
        SaveCoefficients();
        QFAIL("the save did not fail");
    } catch (const SettingsWriteError &e) {
        QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
    }
}

void TestSettingsFile::writeErrorInEitherLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message"); // %1 the settings file, %2 its folder
    QTest::newRow("a folder") << false << "folder"
                              << "Не удалось записать файл настроек %1: это не обычный файл";
    QTest::newRow("a folder, English")
        << true << "folder"
        << "Could not write the settings file %1: this is not an ordinary file";
    QTest::newRow("no folder") << false << "file"
                               << "Не удалось записать файл настроек %1: нельзя создать папку %2";
    QTest::newRow("no folder, English")
        << true << "file"
        << "Could not write the settings file %1: cannot create the folder %2";
}

// The settings write error names the file and why, in the interface's language.
void TestSettingsFile::writeErrorInEitherLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = unwritableSettingsPath(dir, setup);
    QVERIFY(!path.isEmpty());
    setSettingsFilePath(path);
    LoadCoefficients();
    applyLanguage(english ? Language::English : Language::Russian, qApp);
    // Stays empty if nothing is thrown, and the comparison at the end then fails, so no separate
    // check for a missing exception is needed.
    QString error;
    try {
        SaveCoefficients();
    } catch (const SettingsWriteError &e) {
        error = e.message();
    }
    // Set back before the comparison, because a failed QCOMPARE leaves the function at once and
    // the later tests would run in English.
    applyLanguage(Language::Russian, qApp);
    QCOMPARE(error,
        message.arg(QDir::toNativeSeparators(path),
            QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
}

namespace {

// Fills the file system that holds `path` until a write fails.
void fillUp(const QString &path)
{
    QFile filler(path);
    // Unbuffered, so that each write reaches the file system and its result tells whether there
    // was room. With a buffer, writes would go on succeeding after the disk was full.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // Small blocks leave little free space behind: the loop ends at the first block that is not
    // written whole.
    const QByteArray block(512, 'f');
    while (filler.write(block) == block.size()) {
    }
}

} // namespace

// On a full disk the small save fails only when its bytes leave Qt's buffer: the save must see
// that, report it and keep the old file byte for byte.
void TestSettingsFile::fullDiskKeepsOldFile()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no small file system a test can mount and fill");
#else
    if (::geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root (CI runs as root)");
#endif
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Weighwise"));
    QVERIFY(QDir().mkpath(folder));
    // Declared after dir and therefore destroyed before it, so the mount is dealt with before its
    // folder is removed.
    SmallDisk mount(folder);
    if (!mount.mounted())
        QSKIP("cannot mount a tmpfs here");
    const QString path = folder + QStringLiteral("/ww.ini");
    const QByteArray old("[Priority]\niKW2=3\n\n[Mine]\nx=1\n");
    // The old settings must be written before the disk is filled, as there is no room for them
    // afterwards.
    writeFile(path, old);
    fillUp(folder + QStringLiteral("/filler"));
    setSettingsFilePath(path);
    LoadCoefficients();
    iKW2 = 5;
    try {
        SaveCoefficients();
        QFAIL("the save on a full disk reported success");
    } catch (const SettingsWriteError &e) {
        // The path must be followed by a colon and a reason; a message that ends at the colon
        // would name the file but not say what went wrong.
        QVERIFY2(e.message().contains(QDir::toNativeSeparators(path) + QStringLiteral(": "))
                     && !e.message().endsWith(QStringLiteral(": ")),
                 qPrintable(e.message()));
    }
    QCOMPARE(fileBytes(path), old);
    // Hidden files are listed too, so a half-written temporary file cannot stay behind unseen. The
    // filler is still there, which shows that the save did not make room by deleting it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList({ "filler", "ww.ini" }));
}

void TestSettingsFile::specialFilesReadAsNone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("larger than the cap") << "large";
}

// Only an ordinary file of sane size is read: anything else reads as no file at start-up, and a
// save refuses to replace it.
void TestSettingsFile::specialFilesReadAsNone()
{
    QFETCH(QString, kind);
    // 7 is neither the standard 1.25 nor the 9 set before the load, so a load that did read the
    // special file would show.
    const QByteArray keys("[Priority]\niKW2=7\n");
    // Atomic because the writer thread and the test use both at the same time: the test sets stop,
    // and the thread counts in served.
    std::atomic<bool> stop { false };
    std::atomic<int> served { 0 };
    std::thread writer;
#ifdef Q_OS_WIN
    if (kind != QLatin1String("large"))
        QSKIP("Windows has neither named pipes in its folders nor /dev/zero; a link to a file "
              "needs a privilege the tests do not have");
#else
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        // Whoever opens the pipe for reading is served the keys: a reader that opens it either
        // blocks until then or reads them, and both are faults.
        const QByteArray name = QFile::encodeName(m_path);
        // stop and served are captured by reference, so the thread must be joined before they go
        // out of scope. The name and the keys are copied.
        writer = std::thread([&stop, &served, name, keys] {
            while (!stop) {
                // Without O_NONBLOCK this open would wait for a reader. As none should come, the
                // thread would never look at stop and the join would hang. With it the open fails
                // at once and the loop tries again.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    if (::write(fd, keys.constData(), size_t(keys.size())) > 0)
                        ++served;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    } else if (kind == QLatin1String("zero")) {
        // Reading the target never reaches an end, so a load that followed the link without
        // checking what it leads to would not finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));
    } else
#endif
    {
        writeFile(m_path, keys);
        // One byte over the cap is the smallest size that must be refused. The keys stay readable
        // at the front, so a load that ignored the cap would pick up 7.
        QVERIFY(QFile::resize(m_path, MaxFileSize + 1)); // sparse: costs no disk
    }
    // Can be called twice, since the thread is joined only while it is joinable: once below before
    // the count is read, and again by the guard.
    const auto finishWriter = [&] {
        stop = true;
        if (writer.joinable())
            writer.join();
    };
    // A failed check returns early, and destroying a thread that is still joinable ends the whole
    // program. Declared after the thread, the guard goes first and joins it on each way out.
    const auto guard = qScopeGuard(finishWriter);

    iKW2 = 9;
    LoadCoefficients();
    for (int i = 0; i < 12; ++i)
        QCOMPARE(table()[i], Defaults[i]);

    iKW2 = 5;
    try {
        SaveCoefficients();
        QFAIL("the save replaced a special file");
    } catch (const SettingsWriteError &e) {
        QVERIFY2(e.message().contains(QDir::toNativeSeparators(m_path)), qPrintable(e.message()));
    }
    // The thread has to be over before the count is read, or it could still serve a reader after
    // the check.
    finishWriter();
    // Zero means that neither the load nor the save was served anything through the pipe: what it
    // is must be found out without reading it.
    QCOMPARE(served.load(), 0);
    const QFileInfo after(m_path);
    if (kind == QLatin1String("large")) {
        QVERIFY(after.isFile());
        QCOMPARE(after.size(), MaxFileSize + 1);
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The size alone would not show a file rewritten at the same length, so the first bytes
        // are compared too.
        QCOMPARE(f.read(keys.size()), keys);
    } else {
        // QFileInfo follows a link here, so for the link this speaks of /dev/zero, which exists
        // but is not an ordinary file.
        QVERIFY(after.exists() && !after.isFile());
        // Makes sure that the link itself still stands and was not replaced by something else at
        // the same path.
        QCOMPARE(after.isSymLink(), kind == QLatin1String("zero"));
    }
}

WW_TEST_MAIN(TestSettingsFile)

#include "tst_settingsfile.moc"
