// Every move between the wizard's windows brings the next window to the front and gives it the
// keyboard focus, whichever button makes the move.
//
// The offscreen platform activates any window it shows, so there the test sees the window raised
// (Qt tells a raised window so) as well as active; under a real X server without a window
// manager (ctest runs this test there too, as tst_transitions_x11) nothing activates a window but
// the program itself, and the test sees that the activation really came.
#include "bimain.h"
#include "bipmwin.h"
#include "bireduct.h"
#include "biresult.h"
#include "bivars.h"
#include "wizardsupport.h"

namespace {

// Notes every window that Qt tells it has been raised.
class RaiseWatcher : public QObject
{
public:
    RaiseWatcher() { qApp->installEventFilter(this); }
    QList<QObject *> raised;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ZOrderChange && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            raised.append(watched);
        return false;
    }
};

QString nameOf(const QWidget *window)
{
    return window ? window->windowTitle() : QStringLiteral("none");
}

// What is wrong with `next` as the window a move has just left the user in; empty when nothing.
QString frontFault(QWidget *next, const RaiseWatcher &watcher)
{
    QStringList faults;
    if (!next->isVisible())
        faults << QStringLiteral("not shown");
    if (!watcher.raised.contains(next))
        faults << QStringLiteral("not raised");
    if (!QTest::qWaitFor([next] { return QApplication::activeWindow() == next; }, 2000))
        faults << QStringLiteral("not active (the active window is %1)")
                      .arg(nameOf(QApplication::activeWindow()));
    else if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != next)
        faults << QStringLiteral("the keyboard focus is elsewhere");
    return faults.isEmpty()
        ? QString()
        : nameOf(next) + QStringLiteral(": ") + faults.join(QStringLiteral(", "));
}

} // namespace

class TestTransitions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyMoveComesToTheFront();

private:
    template <typename Window> QString move(QAbstractButton *button, const Window &next);
};

void TestTransitions::initTestCase()
{
    createWindows(FormBuild::OnFirstShow);
    Form1->show();
    QVERIFY(activate(Form1));
}

void TestTransitions::cleanupTestCase()
{
    const QString fault = closeProgram(programWindows());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Presses `button` as the user does and returns what is wrong with the window `next` afterwards
// (read after the press: a list window is made by the first move to it).
template <typename Window>
QString TestTransitions::move(QAbstractButton *button, const Window &next)
{
    RaiseWatcher watcher;
    click(button);
    QWidget *window = next;
    return window ? frontFault(window, watcher) : QStringLiteral("no window after the move");
}

// The whole road forth and back: every one of the wizard's moves, the restart among them.
void TestTransitions::everyMoveComesToTheFront()
{
    QStringList faults;
    faults << move(ui(Form1).BitBtn1, PlusForm);
    QVERIFY(PlusForm);
    faults << move(ui(PlusForm).BitBtn3, Form1);
    faults << move(ui(Form1).BitBtn1, PlusForm);
    addRows(PlusForm, { QStringLiteral("Своя квартира") });
    faults << move(ui(PlusForm).BitBtn4, MinusForm);
    QVERIFY(MinusForm);
    faults << move(ui(MinusForm).BitBtn3, PlusForm);
    faults << move(ui(PlusForm).BitBtn4, MinusForm);
    addRows(MinusForm, { QStringLiteral("Ремонт") });
    faults << move(ui(MinusForm).BitBtn4, frmReduct);
    faults << move(ui(frmReduct).BitBtn1, MinusForm);
    faults << move(ui(MinusForm).BitBtn4, frmReduct);
    faults << move(ui(frmReduct).BitBtn2, frmResult);
    faults << move(ui(frmResult).BitBtn1, frmReduct);
    faults << move(ui(frmReduct).BitBtn2, frmResult);
    MessageLog answers; // "Вернуться к началу?" answered Yes: a fresh decision in the main window
    faults << move(ui(frmResult).BitBtn2, Form1);
    QCOMPARE(answers.texts(), QStringList { RestartQuestion });
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

WW_TEST_MAIN(TestTransitions)
#include "tst_transitions.moc"
