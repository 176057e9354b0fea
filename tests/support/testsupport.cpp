#include "testsupport.h"

#include "bivars.h"
#include "keep/recoverycopy.h"
#include "keep/userstate.h"
#include "platform/convert.h"
#include "platform/settingsfile.h"
#include "report/reportactions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h> // before the headers that build on it

#include <aclapi.h>
#include <sddl.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    setStateFolder(settingsDir.filePath(QStringLiteral("state")));
    initializeDecisionData();
    // A written report is never opened in a real viewer: a test that says Yes to «Открыть его?»
    // sets an opener of its own, and without one the opening fails as if no program were there.
    setReportOpener([](const QUrl &file) {
        qWarning("A test asked to open %s", qPrintable(file.toString()));
        return false;
    });
    // Qt's own file dialogs, never the desktop's (whose windows are not the program's widgets and
    // cannot be answered): a desktop theme set in the environment does not reach the tests.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    WwApplication app(argc, argv);
    const int result = QTest::qExec(test, argc, argv);
    releaseOwnRecoveryLock(); // while its folder is still there
    g_settingsDir = nullptr;
    return result;
}

QString testSettingsFolder() { return g_settingsDir ? g_settingsDir->path() : QString(); }

#ifdef Q_OS_WIN
// Windows has no named pipes, sockets or devices among a folder's files: a name is a link (a
// symbolic link or a junction, not a shortcut file), a file, a folder or nothing.
QString fileKindAt(const QString &path)
{
    const DWORD attributes
        = ::GetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return QStringLiteral("none");
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return QStringLiteral("link");
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return QStringLiteral("folder");
    return QStringLiteral("file");
}
#else
QString fileKindAt(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("none");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    if (S_ISREG(st.st_mode))
        return QStringLiteral("file");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    return QStringLiteral("device");
}
#endif

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    // setColor() without a group sets the role in all groups, so the disabled greys have to come
    // after the general colours or they would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return dark;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

#ifdef Q_OS_WIN
namespace {
std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}
} // namespace

// Permissions on Windows are the folder's access list: an entry first in it denies the user the
// making of files and folders in it (and the replacing of its files, which makes one first). Its
// former list comes back at the end.
UnwritableFolder::UnwritableFolder(QString path)
    : m_path(std::move(path))
{
    const std::wstring native = nativePath(m_path);
    PACL oldAcl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(native.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
            nullptr, &oldAcl, nullptr, &descriptor)
        != ERROR_SUCCESS)
        return;
    LPWSTR sddl = nullptr;
    if (::ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &sddl, nullptr)) {
        m_oldAccess = QString::fromWCharArray(sddl);
        ::LocalFree(sddl);
    }
    EXPLICIT_ACCESSW deny {};
    wchar_t user[] = L"CURRENT_USER";
    ::BuildExplicitAccessWithNameW(&deny, user,
        FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD, DENY_ACCESS, NO_INHERITANCE);
    PACL newAcl = nullptr;
    if (!m_oldAccess.isEmpty() && ::SetEntriesInAclW(1, &deny, oldAcl, &newAcl) == ERROR_SUCCESS) {
        ::SetNamedSecurityInfoW(const_cast<LPWSTR>(native.c_str()), SE_FILE_OBJECT,
            DACL_SECURITY_INFORMATION, nullptr, nullptr, newAcl, nullptr);
        ::LocalFree(newAcl);
    }
    ::LocalFree(descriptor);
}

UnwritableFolder::~UnwritableFolder()
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (m_oldAccess.isEmpty()
        || !::ConvertStringSecurityDescriptorToSecurityDescriptorW(
            reinterpret_cast<LPCWSTR>(m_oldAccess.utf16()), SDDL_REVISION_1, &descriptor, nullptr))
        return;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL acl = nullptr;
    if (::GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted) && present) {
        const std::wstring native = nativePath(m_path);
        ::SetNamedSecurityInfoW(const_cast<LPWSTR>(native.c_str()), SE_FILE_OBJECT,
            DACL_SECURITY_INFORMATION, nullptr, nullptr, acl, nullptr);
    }
    ::LocalFree(descriptor);
}
#else
UnwritableFolder::UnwritableFolder(QString path)
    : m_path(std::move(path))
{
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::geteuid() == 0)
        m_immutable = QProcess::execute(QStringLiteral("chattr"), { "+i", m_path }) == 0;
}

UnwritableFolder::~UnwritableFolder()
{
    if (m_immutable)
        QProcess::execute(QStringLiteral("chattr"), { "-i", m_path });
    QFile::setPermissions(
        m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
#endif

bool UnwritableFolder::reallyUnwritable() const
{
    QFile probe(m_path + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return false;
    }
    return true;
}

SeparatorScope::SeparatorScope(QChar separator)
    : m_oldLocale(QLocale())
    , m_oldSeparator(decimalSeparator())
{
    QLocale::setDefault(separator == QLatin1Char(',')
            ? QLocale(QLocale::Russian, QLocale::Russia)
            : QLocale(QLocale::English, QLocale::UnitedStates));
    loadDecimalSeparator();
}

SeparatorScope::~SeparatorScope()
{
    // The separator is put back from the saved value, not loaded from the locale again, so one
    // that was set apart from the locale also returns.
    QLocale::setDefault(m_oldLocale);
    setDecimalSeparator(m_oldSeparator);
}

MessageLog::MessageLog()
{
    // The handler captures `this`, so the log must stay at one address while it is installed. Only
    // a question uses up a queued answer: with No queued, a warning gets Ok, the next question No,
    // and the one after it Yes.
    setMessageInterceptor(
        [this](const MessageRecord &r) -> std::optional<QMessageBox::StandardButton> {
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

ModalAnswerer::ModalAnswerer(Wanted wanted, Answer answer, int deadlineMs)
    : m_wanted(std::move(wanted))
    , m_answer(std::move(answer))
    , m_deadlineMs(deadlineMs)
{
    // The timer also fires inside the nested event loop of exec(), which is how poll() runs while
    // the program waits there. The clock starts now, not when a window appears.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
    m_clock.start();
}

// The delegated constructor starts the timer before m_answers is filled, but no timeout can arrive
// until an event loop runs. The static_cast relies on the first function accepting only message
// boxes.
ModalAnswerer::ModalAnswerer(QList<QMessageBox::StandardButton> answers, int deadlineMs)
    : ModalAnswerer([](QWidget *modal) { return qobject_cast<QMessageBox *>(modal) != nullptr; },
        [this](QWidget *modal) { answerBox(static_cast<QMessageBox *>(modal)); }, deadlineMs)
{
    m_answers = std::move(answers);
}

void ModalAnswerer::poll()
{
    // An answer may run an event loop of its own (a wait for the window to become active): the
    // window it is answering is not answered again meanwhile.
    QWidget *modal = QApplication::activeModalWidget();
    if (m_answering || !modal || !modal->isVisible() || !m_wanted(modal))
        return;
    // Reached only with a wanted window showing, so waiting in vain for one is no timeout. With a
    // deadline of 5000 ms, a window found at 5200 ms is dismissed unanswered even if it has just
    // opened.
    if (m_clock.elapsed() > m_deadlineMs) {
        m_timedOut = true;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    m_answering = true;
    ++m_answered;
    m_answer(modal);
    m_answering = false;
}

void ModalAnswerer::answerBox(QMessageBox *box)
{
    const QAbstractButton *def = box->defaultButton();
    m_seen.append({ box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
        def ? box->standardButton(const_cast<QAbstractButton *>(def)) : QMessageBox::NoButton,
        box->textFormat() });
    if (m_answers.isEmpty()) {
        m_unexpected = true;
        box->reject();
        return;
    }
    // The answer is used up whether or not it fits. Escape is sent as a key, so the box's own
    // handling decides what it means. A box without the wanted button is rejected rather than left
    // waiting.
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

QLineEdit *fileNameField(QFileDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

void answerFileDialog(QFileDialog *dialog, const QString &path, const QString &nameFilter)
{
    const auto refuse = [dialog](const QString &why) {
        const QByteArray message = why.toUtf8();
        if (QTest::currentTestFunction())
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        else
            qWarning("%s", message.constData());
        dialog->reject();
    };
    QLineEdit *field = fileNameField(dialog);
    const auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *button = buttons
        ? buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                          : QDialogButtonBox::Open)
        : nullptr;
    if (!field || !button)
        return refuse(
            QStringLiteral("The file dialog «%1» is not Qt's own").arg(dialog->windowTitle()));
    if (!nameFilter.isEmpty())
        dialog->selectNameFilter(nameFilter);
    // The user clicks into the field and types: the dialog follows what is typed there only while
    // the field has the focus (then the name typed replaces the file selected in the list, which
    // would otherwise be the one accepted).
    if (!field->hasFocus()) {
        activate(dialog, 0);
        field->setFocus(Qt::MouseFocusReason);
    }
    if (!field->hasFocus())
        return refuse(
            QStringLiteral("The file dialog «%1» did not take the focus into its file-name field")
                .arg(dialog->windowTitle()));
    field->setText(path);
    if (!button->isEnabled())
        return refuse(QStringLiteral("The file dialog «%1» does not take «%2»")
                          .arg(dialog->windowTitle(), path));
    button->click();
}

CloseCounter::CloseCounter(QWidget *window, bool quitOnClose)
    : m_quitOnClose(quitOnClose)
{
    window->installEventFilter(this);
}

bool CloseCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        ++closes;
        if (m_quitOnClose)
            QCoreApplication::quit();
    }
    // The window still gets the event: returning true would swallow the close.
    return false;
}

bool activate(QWidget *window, int waitMs)
{
    if (!window)
        return false;
    const auto active = [window] { return QApplication::activeWindow() == window; };
    if (active())
        return true;
    window->activateWindow();
    if (waitMs > 0) {
        if (QTest::qWaitFor(active, waitMs))
            return true;
    } else {
        QCoreApplication::processEvents();
    }
    // A window shown again after a hide may still be the platform's focus window, so asking for
    // the activation changes nothing there; tell the application directly.
    if (!active()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }
    return active();
}

void click(QWidget *control)
{
    // QTest delivers the click to the widget it is given and does not look for the child under the
    // pointer, so the line edit covering an editable drop-down has to be named.
    auto *box = qobject_cast<QComboBox *>(control);
    QTest::mouseClick(box && box->isEditable() ? static_cast<QWidget *>(box->lineEdit()) : control,
        Qt::LeftButton);
}

void clickHalf(UpDown *spinner, UpDown::Button half)
{
    const QPoint at(spinner->width() / 2,
        half == UpDown::Up ? spinner->height() / 4 : spinner->height() * 3 / 4);
    QTest::mouseClick(spinner, Qt::LeftButton, {}, at);
}

bool pickFromList(QComboBox *box, int index)
{
    // Where the system slides the list open (Windows does), the list is not there for the pointer
    // until the slide ends: the pick opens it at once, as the other systems do.
    const bool slides = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    const auto restore
        = qScopeGuard([slides] { QApplication::setEffectEnabled(Qt::UI_AnimateCombo, slides); });
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow
        = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    // The pointer travels to the arrow and then to the entry: the list takes a release only from
    // a pointer that has moved since the press, as a hand on the mouse always has.
    QTest::mouseMove(box, arrow.center());
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 1000))
        return false;
    // A window system may put the list on the screen some time after it is shown.
    if (!QTest::qWaitForWindowExposed(view->window(), 1000))
        return false;
    const QModelIndex entry = box->model()->index(index, box->modelColumn());
    view->scrollTo(entry);
    const QPoint at = view->visualRect(entry).center();
    // First to the corner of the list farthest from the press: a list that opens over the box
    // (as Windows's does) may put the entry under the pointer, and a release that has not moved
    // away since the press is taken for the press's own.
    const QPoint pressed = view->viewport()->mapFromGlobal(box->mapToGlobal(arrow.center()));
    const QRect inside = view->viewport()->rect().adjusted(2, 2, -2, -2);
    QPoint away = inside.topLeft();
    for (const QPoint corner : { inside.topRight(), inside.bottomLeft(), inside.bottomRight() }) {
        if ((corner - pressed).manhattanLength() > (away - pressed).manhattanLength())
            away = corner;
    }
    QTest::mouseMove(view->viewport(), away);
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
    // Qt counts wheel angles in eighths of a degree, 120 for one usual notch: -2 notches give
    // -240.
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only an event from the window system travels up the parents and moves the focus by the
    // focus policy; QTest marks its own key events the same way.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify() is called directly because sendEvent() would reset the spontaneous mark.
    QApplication::instance()->notify(target, &wheel);
}

namespace {

QWidget *textField(QWidget *control)
{
    auto *box = qobject_cast<QComboBox *>(control);
    return box && box->lineEdit() ? box->lineEdit() : control;
}

} // namespace

void typeText(QWidget *control, const QString &text)
{
    QWidget *field = textField(control);
    for (const QChar c : text) {
        // The key code is 0 and the character travels only as the event's text, which is what the
        // edits insert. sendEvent() delivers at once, so the typing is complete on return.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

void typeOver(QWidget *control, const QString &text)
{
    QWidget *field = textField(control);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->selectAll();
    // With everything selected, the first typed character replaces the old text. Typing nothing
    // would leave it in place, hence the Delete key.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        typeText(field, text);
}

QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            list.append(w);
    return list;
}

SmallDisk::SmallDisk(QString folder)
    : m_folder(std::move(folder))
{
    m_mounted = QProcess::execute(QStringLiteral("mount"),
                    { "-t", "tmpfs", "-o", "size=16k", "tmpfs", m_folder })
        == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), { m_folder });
}

void prepareScratchProgram(const QTemporaryDir &scratch)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    setSettingsFilePath(scratch.filePath(QStringLiteral("ww.ini")));
    setStateFolder(scratch.filePath(QStringLiteral("state")));
    initializeDecisionData();
}
