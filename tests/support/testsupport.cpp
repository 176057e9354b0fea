#include "testsupport.h"

#include "bivars.h"
#include "platform/convert.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QStandardPaths>
#include <QStyleOptionComboBox>

namespace {
QTemporaryDir *g_settingsDir = nullptr;
}

int runTestObject(int argc, char **argv, QObject *test)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    g_settingsDir = &settingsDir;
    setSettingsFilePath(settingsDir.filePath(QStringLiteral("ww.ini")));
    initializeDecisionData();
    WwApplication app(argc, argv);
    const int result = QTest::qExec(test, argc, argv);
    g_settingsDir = nullptr;
    return result;
}

QString testSettingsFolder() { return g_settingsDir ? g_settingsDir->path() : QString(); }

SeparatorScope::SeparatorScope(QChar separator)
    : m_oldLocale(QLocale())
    , m_oldSeparator(decimalSeparator())
{
    QLocale::setDefault(separator == QLatin1Char(',') ? QLocale(QLocale::Russian, QLocale::Russia)
                                                      : QLocale(QLocale::English, QLocale::UnitedStates));
    loadDecimalSeparator();
}

SeparatorScope::~SeparatorScope()
{
    QLocale::setDefault(m_oldLocale);
    setDecimalSeparator(m_oldSeparator);
}

MessageLog::MessageLog()
{
    setMessageInterceptor([this](const MessageRecord &r) -> std::optional<QMessageBox::StandardButton> {
        m_records.append(r);
        if (r.kind == MessageKind::Question)
            return m_answers.isEmpty() ? QMessageBox::Yes : m_answers.takeFirst();
        return QMessageBox::Ok;
    });
}

MessageLog::~MessageLog() { setMessageInterceptor({}); }

QStringList MessageLog::texts() const
{
    QStringList t;
    for (const MessageRecord &r : m_records)
        t.append(r.text);
    return t;
}

RealBoxAnswerer::RealBoxAnswerer(QList<QMessageBox::StandardButton> answers, int deadlineMs)
    : m_answers(std::move(answers))
    , m_deadlineMs(deadlineMs)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &RealBoxAnswerer::poll);
    m_timer.start();
    m_clock.start();
}

void RealBoxAnswerer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    if (m_clock.elapsed() > m_deadlineMs) {
        m_timedOut = true;
        box->reject();
        return;
    }
    const QAbstractButton *def = box->defaultButton();
    m_seen.append({ box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                    def ? box->standardButton(const_cast<QAbstractButton *>(def))
                        : QMessageBox::NoButton });
    if (m_answers.isEmpty()) {
        m_unexpected = true;
        box->reject();
        return;
    }
    const QMessageBox::StandardButton answer = m_answers.takeFirst();
    if (answer == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
    else if (answer == CloseBox)
        box->close();
    else if (QAbstractButton *b = box->button(answer))
        b->click();
    else
        box->reject();
}

ModalDriver::ModalDriver(std::function<void(QWidget *)> action, int deadlineMs)
    : m_action(std::move(action))
    , m_deadlineMs(deadlineMs)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
    m_clock.start();
}

void ModalDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (!m_acted) {
        m_acted = true;
        m_action(modal);
        return;
    }
    if (m_clock.elapsed() > m_deadlineMs) {
        m_timedOut = true;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

bool activate(QWidget *window)
{
    window->activateWindow();
    if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 100))
        return true;
    // A window shown again after a hide may still be the platform's focus window, so asking for
    // the activation changes nothing there; tell the application directly.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
    return QApplication::activeWindow() == window;
}

bool pickFromList(QComboBox *box, int index)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = box->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    // The pointer travels to the arrow and then to the entry: the list takes a release only from
    // a pointer that has moved since the press, as a hand on the mouse always has.
    QTest::mouseMove(box, arrow.center());
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 1000))
        return false;
    const QModelIndex entry = box->model()->index(index, box->modelColumn());
    view->scrollTo(entry);
    const QPoint at = view->visualRect(entry).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    return QTest::qWaitFor([view] { return !view->isVisible(); }, 1000);
}

void turnWheel(QWidget *widget, int notches)
{
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, widget->rect().center());
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, inWindow);
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only an event from the window system travels up the parents and moves the focus by the
    // focus policy; QTest marks its own key events the same way.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            list.append(w);
    return list;
}
