// The windows at the screen scale factors of usual desktops (100 %, 150 %, 200 %): the designed
// geometry is kept in Qt's device-independent pixels, so a window covers its designed size times
// the factor on the screen, and no caption, grade word, number or instruction is clipped, in
// either language of the interface.
//
// Qt takes the scale factor once, when the application starts, so each factor runs in a process
// of its own: the test program starts itself once per factor.
#include "biabout.h"
#include "bicalc.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "bivars.h"
#include "platform/language.h"
#include "wizardsupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTextBlock>

Q_DECLARE_METATYPE(Language)

namespace {

const char *const ChildMarker = "WW_HIGHDPI_FACTOR";

// The room a combo box leaves for its text.
int comboTextRoom(QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

// A button's or a group's text as it is drawn: the "&" that marks the access key is not shown
// ("&&" shows one).
QString drawnText(const QString &text)
{
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

// The controls of `window` whose text does not fit them, in the fonts they are drawn with.
QStringList clippedTexts(QWidget *window)
{
    QStringList clipped;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().trimmed().isEmpty() || !label->isVisibleTo(window))
            continue;
        // A line is measured by its ink: a lone "+" is drawn whole in a box narrower than the
        // advance its font gives it.
        const QFontMetrics metrics = label->fontMetrics();
        const QRect ink = metrics.boundingRect(label->text());
        const QRect room = label->contentsRect();
        const bool fits = label->wordWrap()
            ? label->heightForWidth(label->width()) <= label->height()
            : ((label->alignment() & Qt::AlignHCenter) ? ink.width() <= room.width()
                                                       : ink.right() < room.width())
                && metrics.height() <= room.height();
        if (!fits)
            clipped << label->objectName();
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->fontMetrics().horizontalAdvance(drawnText(button->text())) + 8
            > button->width())
            clipped << button->objectName();
    }
    for (QGroupBox *group : window->findChildren<QGroupBox *>()) {
        if (group->fontMetrics().horizontalAdvance(drawnText(group->title())) + 8
            > group->width())
            clipped << group->objectName();
    }
    // Tables: every heading and every cell whole in its column.
    for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const int room = table->columnWidth(column) - 6;
            const QTableWidgetItem *heading = table->horizontalHeaderItem(column);
            if (heading
                && table->horizontalHeader()->fontMetrics().horizontalAdvance(heading->text())
                    > room)
                clipped << table->objectName() + QLatin1Char(':') + heading->text();
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *item = table->item(row, column);
                const QFont font
                    = item && item->data(Qt::FontRole).isValid() ? item->font() : table->font();
                if (item && QFontMetrics(font).horizontalAdvance(item->text()) > room)
                    clipped << table->objectName() + QLatin1Char(':') + item->text();
            }
        }
        if (table->verticalScrollBar()->maximum() > 0)
            clipped << table->objectName() + QStringLiteral(": rows hidden");
    }
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        for (int i = 0; i < box->count(); ++i) {
            if (box->fontMetrics().horizontalAdvance(box->itemText(i)) + 4 > comboTextRoom(box))
                clipped << box->objectName() + QLatin1Char(':') + box->itemText(i);
        }
    }
    // Number edits (the coefficients), whose whole text must show.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (qobject_cast<QComboBox *>(edit->parentWidget()) || edit->width() > 100)
            continue; // a drop-down's own field, or a title field made for long free text
        const int room = edit->contentsRect().width() - 4;
        if (edit->fontMetrics().horizontalAdvance(edit->text()) > room)
            clipped << edit->objectName();
    }
    // Fixed instruction texts shown line by line, without a scroll bar.
    for (QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>()) {
        if (!memo->isReadOnly() || memo->lineWrapMode() != QPlainTextEdit::NoWrap)
            continue;
        const QFontMetrics metrics(memo->font());
        const QRect room = memo->viewport()->rect();
        int height = 2 * int(memo->document()->documentMargin());
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            if (metrics.horizontalAdvance(b.text()) + 2 * memo->document()->documentMargin()
                > room.width())
                clipped << memo->objectName() + QLatin1Char(':') + b.text();
            height += metrics.lineSpacing();
        }
        if (height > room.height())
            clipped << memo->objectName() + QStringLiteral(" (height)");
    }
    return clipped;
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windows_data();
    void windows();

private:
    QWidget *showLongestTexts(const QString &window);
};

void TestHighDpi::init() { createWindows(FormBuild::Now); }

void TestHighDpi::cleanup()
{
    applyLanguage(Language::Russian, qApp);
    const QString fault = closeProgram(programWindows());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Brings a window up with its longest texts: the longest grade words in the rows, the empty-list
// warning with the notice of a comparison reset, the longest verdict, the coefficients with the
// most digits.
QWidget *TestHighDpi::showLongestTexts(const QString &window)
{
    SeparatorScope comma(QLatin1Char(','));
    if (window == QLatin1String("step 3")) {
        // A comparison chosen with the lists empty, a top minus added on step 2: step 3 says the
        // comparison went back; with the pluses still empty, "Далее >>" brings the warning too.
        QWidget *step3 = bringUp(window);
        if (!step3 || !pickFromList(ui(frmReduct).ComboBox1, 10))
            return nullptr;
        click(ui(frmReduct).BitBtn1);
        addRows(MinusForm, { QStringLiteral("Проценты по кредиту") });
        click(ui(MinusForm).BitBtn4);
        if (!frmReduct->isVisible() || frmReduct->comparisonResetNotice().isEmpty())
            return nullptr;
        click(ui(frmReduct).BitBtn2);
        return frmReduct;
    }
    Decision decision;
    decision.pluses = {
        { QStringLiteral("Своя квартира через пять лет"),
            shownGrade(QStringLiteral("несущественный")), shownGrade(ProbabilityGrades.first()) },
        { QStringLiteral("Ремонт можно сделать сразу"), shownGrade(PriorityGrades.first()),
            QStringLiteral("100%") },
    };
    decision.minuses = { { QStringLiteral("Проценты по кредиту"),
        shownGrade(PriorityGrades.first()), shownGrade(ProbabilityGrades.first()) } };
    decision.comparison = 10; // "минус" на порядок весомее: "Не принимать"
    return bringUp(window, decision);
}

void TestHighDpi::windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("designed"); // the designed client size; empty for resizable windows
    QTest::addColumn<Language>("language");
    const struct
    {
        const char *window;
        QSize designed;
    } windows[] = {
        { "main", QSize(512, 201) },
        { "about", QSize() },
        { "step 1", QSize(540, 360) },
        { "step 3", QSize(540, 360) },
        { "result", QSize() },
        { "settings", QSize(434, 412) },
        { "why", QSize() },
        { "guide", QSize() },
        { "compare", QSize() },
    };
    // The windows are made in Russian, as the program starts; English comes over them, and the
    // windows made later (the list windows, the explanation) are made in it.
    for (Language language : { Language::Russian, Language::English }) {
        for (const auto &w : windows) {
            const QByteArray tag = language == Language::Russian
                ? QByteArray(w.window)
                : QByteArray(w.window) + " in English";
            QTest::newRow(tag.constData())
                << QString::fromLatin1(w.window) << w.designed << language;
        }
    }
}

void TestHighDpi::windows()
{
    QFETCH(QString, window);
    QFETCH(QSize, designed);
    QFETCH(Language, language);
    const qreal factor = qEnvironmentVariable(ChildMarker, QStringLiteral("1")).toDouble();
    applyLanguage(language, qApp);
    QWidget *w = showLongestTexts(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (w == frmResult) {
        QCOMPARE(ui(frmResult).Label1->text(),
            language == Language::Russian ? QStringLiteral("Не принимать")
                                          : QStringLiteral("Do not accept"));
    }

    // The designed size stays in device-independent pixels and covers factor times as many
    // pixels of the screen.
    QWidget *client = w == Form1 ? Form1->centralWidget() : w;
    if (designed.isValid())
        QCOMPARE(client->size(), designed);
    QCOMPARE(w->devicePixelRatio(), factor);
    const QSize pixels = client->grab().size();
    QCOMPARE(pixels, (QSizeF(client->size()) * factor).toSize());

    const QStringList clipped = clippedTexts(w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(ChildMarker)) {
        TestHighDpi test;
        return runTestObject(argc, argv, &test);
    }
    // One run per factor, each with its own application; the output of each goes straight on.
    int failed = 0;
    for (const char *factor : { "1", "1.5", "2" }) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildMarker), QString::fromLatin1(factor));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor));
        env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList args;
        for (int i = 1; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        std::printf("*** scale factor %s\n", factor);
        std::fflush(stdout);
        child.start(QString::fromLocal8Bit(argv[0]), args);
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0)
            ++failed;
    }
    return failed;
}

#include "tst_highdpi.moc"
