// Message boxes, the general error report, the up-down spinner and readable text colours.
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/instances.h"
#include "platform/language.h"
#include "platform/look.h"
#include "platform/updown.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>

// Exercises the platform layer one slot at a time: handlers run through a guard that turns what
// they throw into reports, message boxes, number conversion errors, the spinner, text colours and
// instance numbers. A MessageLog gathers reports so that their texts can be compared, while a
// ModalAnswerer answers boxes that really open and notes what they showed. Slots ending in _data
// fill a table, and the slot of the same name then runs once for each row. The interface language
// is shared by the slots, so one that changes it has to change it back.
class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void instanceNumbers();
    void contrast_data();
    void contrast();
    void readableColours_data();
    void readableColours();
    void fullStop_data();
    void fullStop();
    void guardedHandlerReportsAndGoesOn();
    void guardedConnection();
    void realErrorBox();
    void realMessageAndQuestion();
    void standardButtonsInRussian();
    void typedMarkupShownAsTyped();
    void errorsInEnglish_data();
    void errorsInEnglish();
    void upDownHalves();
};

// The rows differ in how the text ends: a letter or a slash gets a stop, a quote, a stop or a
// closing bracket is left alone, and an empty text stays empty.
void TestPlatform::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point division by zero" << "Floating point division by zero.";
    QTest::newRow("cyrillic") << "Нет файла" << "Нет файла.";
    // Quotes further inside make no difference: this text ends in a letter, so it gets its stop.
    QTest::newRow("conversion error") << "'x' is not a valid integer value"
                                                 << "'x' is not a valid integer value.";
    QTest::newRow("ends with a quote") << "bad 'x'" << "bad 'x'";
    QTest::newRow("ends with a stop") << "Done." << "Done.";
    QTest::newRow("ends with a bracket") << "(x)" << "(x)";
    QTest::newRow("ends with a slash") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
}

void TestPlatform::fullStop()
{
    QFETCH(QString, message);
    QTEST(withFullStop(message), "shown");
}

void TestPlatform::guardedHandlerReportsAndGoesOn()
{
    MessageLog log;
    bool after = false;
    // The throw has to end inside runGuarded. If it came out, it would leave this test too, and
    // the third handler, which sets the flag, would not run.
    runGuarded([] { throw ConversionError(QStringLiteral("'a' is not a valid integer value")); });
    runGuarded([] { throw DivisionByZeroError(); });
    runGuarded([&] { after = true; });
    QVERIFY(after);
    // Three handlers ran but only two threw; one that returns normally reports nothing.
    QCOMPARE(log.count(), 2);
    QCOMPARE(log.records()[0].kind, MessageKind::Error);
    QCOMPARE(log.records()[0].caption, QStringLiteral("Weighwise"));
    QCOMPARE(log.texts(), QStringList({ "'a' is not a valid integer value.",
                                        "Floating point division by zero." }));
}

namespace {
// The two handlers add different amounts to one counter, so the sum tells which ran and how often:
// 1 for Click, 10 for Checked with true, 100 for Checked with false.
class Handlers : public QObject
{
public:
    int calls = 0;
    // Counted before the throw, so that a call that fails still shows in the sum.
    void Click() { ++calls; throw ConversionError(QStringLiteral("'x' is not a valid integer value")); }
    void Checked(bool on) { calls += on ? 10 : 100; }
};
} // namespace

// A handler connected through the guard may drop the signal's arguments; its error reaches the
// report and the next click still runs it.
void TestPlatform::guardedConnection()
{
    MessageLog log;
    QPushButton button;
    Handlers h;
    connectGuarded(&button, &QPushButton::clicked, &h, &Handlers::Click);
    connectGuarded(&button, &QPushButton::clicked, &h, &Handlers::Checked);
    button.click();
    button.click();
    // The button is not checkable, so clicked carries false both times. Each click adds 1 and then
    // 100, which also shows that Click's error does not keep Checked, connected after it, from
    // running.
    QCOMPARE(h.calls, 2 + 200);
    QCOMPARE(log.count(), 2);
}

void TestPlatform::realErrorBox()
{
    QWidget window;
    window.show();
    // Has to exist before the error is thrown: the box is modal, and the next line is reached only
    // once it has been answered.
    ModalAnswerer answerer({ QMessageBox::Ok });
    runGuarded([] { throw InvalidFloatOperationError(); });
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("Weighwise"));
    QCOMPARE(answerer.seen()[0].text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(answerer.seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestPlatform::realMessageAndQuestion()
{
    QWidget window;
    window.show();
    // The answers are used in order, one for each box: Ok for the message, then No, Escape (given
    // as NoButton) and Yes for the three questions.
    ModalAnswerer answerer(
        { QMessageBox::Ok, QMessageBox::No, QMessageBox::NoButton, QMessageBox::Yes });
    ShowMessage(QStringLiteral("Вы должны ввести целое число от 0 до 100"));
    QCOMPARE(askYesNo(QStringLiteral("Вернуться к началу?")), QMessageBox::No);
    QCOMPARE(askYesNo(QStringLiteral("Вернуться к началу?")), QMessageBox::No); // Escape
    QCOMPARE(askYesNo(QStringLiteral("Вернуться к началу?")), QMessageBox::Yes);
    QVERIFY(!answerer.timedOut() && !answerer.unexpected());
    QCOMPARE(answerer.seen().size(), 4);
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::NoIcon);
    QCOMPARE(answerer.seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(answerer.seen()[1].icon, QMessageBox::Question);
    QCOMPARE(answerer.seen()[1].buttons, QMessageBox::Yes | QMessageBox::No);
    // Enter would therefore agree, while Escape, in the third box, still came back as No.
    QCOMPARE(answerer.seen()[1].defaultButton, QMessageBox::Yes);
}

// A box that quotes typed text shows it as typed, however much it looks like markup.
void TestPlatform::typedMarkupShownAsTyped()
{
    QWidget window;
    window.show();
    ModalAnswerer answerer({ QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok });
    const QString typed = QStringLiteral("'<b>Жирный</b><img src=\"file:///etc/passwd\">'");
    ShowMessage(typed);
    askYesNo(typed);
    showErrorReport(typed);
    QCOMPARE(answerer.seen().size(), 3);
    for (const ModalAnswerer::Seen &seen : answerer.seen()) {
        // The text alone would prove nothing, since a message box returns it unchanged in any
        // format; the format decides whether the tags are drawn as markup.
        QCOMPARE(seen.format, Qt::PlainText);
        QVERIFY(seen.text.startsWith(typed));
    }
}

// Qt's own buttons speak Russian like the rest of the program.
void TestPlatform::standardButtonsInRussian()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Weighwise"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    // The ampersand marking the shortcut letter is taken out, so only the word is compared.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Нет"));
}

void TestPlatform::errorsInEnglish_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    // 0 has no case of its own, so the handler throws a plain int. The guard must report even what
    // is not an exception class.
    QTest::newRow("unknown") << 0 << "Unknown error.";
    QTest::newRow("division by zero") << 1 << "Floating point division by zero.";
    QTest::newRow("invalid operation") << 2 << "Invalid floating point operation.";
    QTest::newRow("overflow") << 3 << "Floating point overflow.";
    QTest::newRow("not an integer") << 4 << "“7 %” is not a valid integer value.";
    QTest::newRow("not a number") << 5 << "“1,2,3” is not a valid floating point value.";
}

// The general error report in English. The toolkit's own messages are English in either
// language.
void TestPlatform::errorsInEnglish()
{
    QFETCH(int, error);
    QFETCH(QString, message);
    applyLanguage(Language::English, qApp);
    MessageLog log;
    runGuarded([error] {
        // Cases 1 to 3 throw directly and need no break. Cases 4 and 5 run the real conversions;
        // if one accepted its text, the break would end the handler without a report and the
        // comparison below would fail.
        switch (error) {
        case 1:
            throw DivisionByZeroError();
        case 2:
            throw InvalidFloatOperationError();
        case 3:
            throw FloatOverflowError();
        case 4:
            StrToInt(QStringLiteral("7 %"));
            break;
        case 5:
            StrToFloat(QStringLiteral("1,2,3"));
            break;
        default:
            throw 42;
        }
    });
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the later slots in English.
    applyLanguage(Language::Russian, qApp);
    QCOMPARE(log.texts(), QStringList { message });
}

void TestPlatform::upDownHalves()
{
    UpDown spinner;
    spinner.resize(16, 22);
    spinner.show();
    QSignalSpy spy(&spinner, &UpDown::clicked);
    // The spinner is 22 pixels high, so its halves meet at 11: y = 3 is in the upper one, y = 19
    // in the lower.
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, QPoint(8, 3));
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, QPoint(8, 19));
    spinner.setFocus();
    QTest::keyClick(&spinner, Qt::Key_Up);
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy[0][0].value<UpDown::Button>(), UpDown::Up);
    QCOMPARE(spy[1][0].value<UpDown::Button>(), UpDown::Down);
    QCOMPARE(spy[2][0].value<UpDown::Button>(), UpDown::Up);
    // The counter stops at its bound without wrapping; the click is still reported.
    spinner.setPosition(32000);
    spinner.click(UpDown::Up);
    QCOMPARE(spinner.position(), 32000);
    // The three from before and this one; setPosition itself reported no click.
    QCOMPARE(spy.size(), 4);
}

void TestPlatform::contrast_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // Figures as the accessibility guidelines' own calculators give them.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    // The lighter colour counts as the upper term whichever argument it is; otherwise this row
    // would give 1/21.
    QTest::newRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(0x32, 0x32, 0x32) << QColor(0x32, 0x32, 0x32) << 1.0;
    // Blue has a relative luminance of 0.0722 and white of 1. With 0.05 added to both, 1.05 /
    // 0.1222 gives 8.59.
    QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
    QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
}

void TestPlatform::contrast()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected figures are rounded to two places: red on white is really 1.05 / 0.2626 =
    // 3.998, which passes as 4.00.
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
}

void TestPlatform::readableColours_data()
{
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    const QColor light(0xef, 0xef, 0xef); // the Fusion window
    const QColor dark(0x32, 0x32, 0x32);
    const QColor darkBase(0x1e, 0x1e, 0x1e);
    QTest::newRow("blue on light, kept") << QColor(Qt::blue) << light << true;
    QTest::newRow("red on light, darker") << QColor(Qt::red) << light << false;
    // The contrast table gives this pair 4.00, which therefore falls short of ReadableContrast.
    QTest::newRow("red on white, darker") << QColor(Qt::red) << QColor(Qt::white) << false;
    QTest::newRow("blue on dark, lighter") << QColor(Qt::blue) << dark << false;
    QTest::newRow("red on dark, lighter") << QColor(Qt::red) << dark << false;
    QTest::newRow("blue on a dark table") << QColor(Qt::blue) << darkBase << false;
    QTest::newRow("grey on mid grey") << QColor(0x80, 0x80, 0x80) << QColor(0x90, 0x90, 0x90)
                                      << false;
    QTest::newRow("white on dark, kept") << QColor(Qt::white) << dark << true;
}

// A colour that does not read on its background becomes the same hue, darker on a light one and
// lighter on a dark one, just readable; one that reads stays.
void TestPlatform::readableColours()
{
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor readable = readableColour(wanted, background);
    QVERIFY2(contrastRatio(readable, background) >= ReadableContrast, qPrintable(readable.name()));
    // QColor's comparison includes the colour model, so a kept colour must come back as it was
    // given, not rebuilt through HSL.
    QCOMPARE(readable == wanted, kept);
    if (kept)
        return;
    // A grey has no hue (hslHue gives -1), so there is nothing to compare in the grey row.
    if (wanted.hslHue() >= 0)
        QCOMPARE(readable.hslHue(), wanted.hslHue());
    const bool lighter = readable.lightnessF() > wanted.lightnessF();
    QCOMPARE(lighter, isDarkBackground(background));
    // No more than it takes: one step back towards the wanted colour no longer reads.
    const float step = lighter ? -0.02f : 0.02f;
    // Same hue and saturation, with the lightness 0.02 nearer to the wanted one: a red darkened
    // from 0.50 to 0.46 would be tried at 0.48. The clamp keeps the value within the range
    // fromHslF accepts.
    const QColor lessShifted = QColor::fromHslF(wanted.hslHueF(), wanted.hslSaturationF(),
        std::clamp(readable.lightnessF() + step, 0.0f, 1.0f));
    QVERIFY(contrastRatio(lessShifted, background) < ReadableContrast);
}

// Each copy of the program running takes the lowest number free and holds it while it runs; the
// lock left by a copy that was killed is taken over.
void TestPlatform::instanceNumbers()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString base = folder.filePath(QStringLiteral("weighwise-test-"));
    // Held by pointer so that the test can let a number go midway, as a copy that ends would.
    auto first = std::make_unique<InstanceNumber>(base);
    auto second = std::make_unique<InstanceNumber>(base);
    const InstanceNumber third(base);
    QCOMPARE(first->number(), 0);
    QCOMPARE(second->number(), 1);
    QCOMPARE(third.number(), 2);
    second.reset();
    const InstanceNumber again(base);
    // 0 and 2 are still held, so the gap at 1 is filled before 3 is used.
    QCOMPARE(again.number(), 1);

    // What a killed copy leaves: its lock, naming a process that is no more.
    const QString lockPath = base + QStringLiteral("0.lock");
    QVERIFY(QFile::exists(lockPath));
    // Read while the lock is held, because letting the number go removes the file.
    QByteArray held = fileBytes(lockPath);
    first.reset();
    QVERIFY(!QFile::exists(lockPath));
    // Only the first line, the process number, is replaced; the rest stays as a real lock wrote
    // it.
    held.replace(0, held.indexOf('\n'), "999999999"); // above any process number the system gives
    writeFile(lockPath, held);
    const InstanceNumber taken(base);
    // 1 and 2 are still held, so without taking over the dead lock this would be 3.
    QCOMPARE(taken.number(), 0);
    // Another user's copies (another base) count on their own.
    const InstanceNumber other(base + QStringLiteral("other-"));
    QCOMPARE(other.number(), 0);
}

WW_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
