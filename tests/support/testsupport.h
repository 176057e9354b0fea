// The test-support library, part one: what the test programs and the tools need of Qt to work
// the program as its user does (the application, the locale, message boxes and modal windows,
// the mouse and the keys). Part two, the program's own windows and rows, is wizardsupport.h.
#pragma once

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/language.h"
#include "platform/updown.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// Every test program runs headless, with the program's own application object, and with the
// settings file and the state folder in a fresh temporary folder: the user's own files are never
// touched. A report the program offers to open is never opened in a viewer (setReportOpener sets
// an opener that fails).
int runTestObject(int argc, char **argv, QObject *test);
#define WW_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TestClass test;                                                                            \
        return runTestObject(argc, argv, &test);                                                   \
    }

// What a benchmark or a tool needs before its application object: the offscreen platform unless
// another is set, the settings file and the state folder in `scratch` (the standard coefficients,
// the user's own files untouched), and the decision data loaded.
void prepareScratchProgram(const QTemporaryDir &scratch);

// Equal but for the last bits of a double's rounding.
inline bool near(double actual, double expected)
{
    return qAbs(actual - expected) <= 1e-12 * qMax(1.0, qAbs(expected));
}

#ifdef Q_OS_WIN
// Why a test of the print dialog skips on Windows: the dialog there is the system's own, no Qt
// window, so no test can answer it (under Wine, with no printer, it does not even open).
inline constexpr char SystemPrintDialog[]
    = "the print dialog on Windows is the system's own: no test can answer it";
#endif

// The folder that holds the test program's settings file.
QString testSettingsFolder();

// What kind of thing stands at `path`, not following a link: "none", "link", "file", "fifo",
// "folder", "socket" or "device" (on Windows only "none", "link", "file" or "folder").
QString fileKindAt(const QString &path);

// A dark desktop theme's palette, for looking at the windows in one and testing their contrast.
QPalette darkPalette();

// A whole file's bytes (none when it cannot be read), and a file written with `content`.
QByteArray fileBytes(const QString &path);
void writeFile(const QString &path, const QByteArray &content);

// A folder in which nothing can be created or replaced, for as long as the object lives. As root,
// permissions do not stop writes, so the folder is made immutable instead; where neither works,
// reallyUnwritable() says so and the test skips. On Windows the folder's access list denies the
// user the writes (which Wine does not enforce: there the tests skip).
class UnwritableFolder
{
public:
    explicit UnwritableFolder(QString path);
    ~UnwritableFolder();
    bool reallyUnwritable() const;

private:
    QString m_path;
    bool m_immutable = false;
    QString m_oldAccess; // Windows: the folder's former access list
};

// A file system of 16 KiB mounted on `folder` (a tmpfs, which needs root), unmounted when the object
// goes, also when a test fails halfway; mounted() says whether it could be mounted.
class SmallDisk
{
public:
    explicit SmallDisk(QString folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// Pins the locale's decimal separator for one scope (',' as in ru_RU, '.' as in en_US).
class SeparatorScope
{
public:
    explicit SeparatorScope(QChar separator);
    ~SeparatorScope();

private:
    QLocale m_oldLocale;
    QChar m_oldSeparator;
};

// The interface in `language` for one scope, and in Russian again when it ends, also when a check
// fails: every test program speaks Russian unless a test chooses otherwise.
class LanguageScope
{
public:
    explicit LanguageScope(Language language) { applyLanguage(language, qApp); }
    ~LanguageScope() { applyLanguage(Language::Russian, qApp); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;
};

// Watches every message box through the seam without showing it, and answers questions with
// queued answers (Yes when none is queued).
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();

    void queueAnswer(QMessageBox::StandardButton answer) { m_answers.append(answer); }
    const QList<MessageRecord> &records() const { return m_records; }
    QStringList texts() const;
    int count() const { return int(m_records.size()); }
    void clear() { m_records.clear(); }

private:
    QList<MessageRecord> m_records;
    QList<QMessageBox::StandardButton> m_answers;
};

// Answers the modal windows that the program runs with exec(), as the user would: polls every
// few milliseconds for the active modal window and hands each one that `wanted` picks to
// `answer`, which looks at it and closes it. A wanted window still open after the deadline is
// closed, so that a fault fails the test instead of hanging it.
//
// For message boxes it is given the answers instead: each box is noted and answered with the next
// one, the button to press (NoButton: Escape; CloseBox: closed as from its title bar); a box
// that comes when none is left is closed and noted as unexpected.
class ModalAnswerer : public QObject
{
public:
    using Wanted = std::function<bool(QWidget *modal)>;
    using Answer = std::function<void(QWidget *modal)>;

    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        Qt::TextFormat format;
    };

    // An answer that closes the box as the close button of its title bar would.
    // (A value of the enumeration that no button has: one past the last button would lie outside
    // the enumeration's range, which the undefined-behaviour sanitizer rightly refuses.)
    static constexpr auto CloseBox = QMessageBox::FlagMask;

    ModalAnswerer(Wanted wanted, Answer answer, int deadlineMs = 5000);
    // Wanted: every modal window.
    static bool anyWindow(QWidget *) { return true; }
    explicit ModalAnswerer(QList<QMessageBox::StandardButton> answers, int deadlineMs = 5000);

    // Whether `answer` has run, and how often.
    bool acted() const { return m_answered > 0; }
    int answered() const { return m_answered; }
    bool timedOut() const { return m_timedOut; }
    // The message boxes answered, and whether one came when no answer was left for it.
    const QList<Seen> &seen() const { return m_seen; }
    bool unexpected() const { return m_unexpected; }

private:
    void poll();
    void answerBox(QMessageBox *box);

    Wanted m_wanted;
    Answer m_answer;
    QList<QMessageBox::StandardButton> m_answers;
    QList<Seen> m_seen;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_deadlineMs;
    int m_answered = 0;
    bool m_answering = false;
    bool m_timedOut = false;
    bool m_unexpected = false;
};

// Answers a file dialog as its user does, whatever has the focus in it: chooses `nameFilter` (when
// given) in the list of kinds, clicks into the file-name field, types `path` there over what it
// holds and presses "Сохранить" or "Открыть". The dialog follows the field only while the field
// has the focus (selectFile() leaves a focused field alone, and a name typed into a field
// without the focus leaves the file selected in the list as the one accepted); the field takes
// the focus only once the window system has made the dialog active, which is the machine's
// affair. A dialog that is not Qt's own, or whose button stays disabled, is cancelled and fails
// the running test.
void answerFileDialog(QFileDialog *dialog, const QString &path, const QString &nameFilter = {});

// Answers the next file dialog with `path` (or cancels it when `path` is empty), through
// answerFileDialog. The dialog's title and the folder it started in are noted; the answer holds
// while the object lives. `wanted` may hold the answer back until the dialog is in a state of
// its own choosing.
class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(QString path, ModalAnswerer::Wanted wanted = {})
        : m_answerer(
            [wanted](QWidget *modal) {
                return qobject_cast<QFileDialog *>(modal) != nullptr && (!wanted || wanted(modal));
            },
            [this, path](QWidget *modal) {
                auto *dialog = static_cast<QFileDialog *>(modal);
                m_title = dialog->windowTitle();
                m_directory = dialog->directory().absolutePath();
                if (path.isEmpty())
                    dialog->reject();
                else
                    answerFileDialog(dialog, path);
            })
    {
    }
    bool asked() const { return m_answerer.acted(); }
    const QString &title() const { return m_title; }
    const QString &directory() const { return m_directory; }

private:
    QString m_title;
    QString m_directory;
    ModalAnswerer m_answerer;
};

// The file-name field of Qt's own file dialog (none in a dialog of the desktop's).
QLineEdit *fileNameField(QFileDialog *dialog);

// Counts the close requests that reach a window; with `quitOnClose` the first one, as the main
// window's close does, ends the event loop.
class CloseCounter : public QObject
{
public:
    explicit CloseCounter(QWidget *window, bool quitOnClose = false);
    int closes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_quitOnClose;
};

// Makes `window` the active window (after a modal box closes, the offscreen platform leaves no
// window active, and focus events only reach an active window): asks the platform, gives it
// `waitMs` to do so, then tells the application directly. A run that cannot wait (the soak)
// gives 0. False when the window could not be made active.
bool activate(QWidget *window, int waitMs = 100);

// A left click in the middle of a control, as the user clicks it; into the text field of an
// editable drop-down, which gives the drop-down the keyboard focus.
void click(QWidget *control);

// A click on one half of an up-down spinner.
void clickHalf(UpDown *spinner, UpDown::Button half);

// Picks entry `index` of a drop-down's list with the mouse, as the user does: a click on the
// arrow opens the list, a click on the entry chooses it and closes the list. False when the list
// did not open or did not close.
bool pickFromList(QComboBox *box, int index);

// Turns the mouse wheel by `notches` (negative: towards the user, which scrolls down) over the
// middle of `widget`, as the window system delivers a turn: to the control under the pointer,
// from which it travels up until a widget takes it.
void turnWheel(QWidget *widget, int notches);

// Types text into a control one key event per character, Cyrillic included (QTest::keyClicks
// cannot send Cyrillic); an editable drop-down gets it in its text field.
void typeText(QWidget *control, const QString &text);

// Replaces the whole text of an edit or an editable drop-down as the user does: selects it all
// and types over it, or deletes it for an empty text.
void typeOver(QWidget *control, const QString &text);

// Top-level widgets that are visible now (to check that a test leaves none open).
QList<QWidget *> visibleTopLevels();
