// Shared helpers of the test programs.
#pragma once

#include "platform/application.h"
#include "platform/dialogs.h"

#include <QComboBox>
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
// settings file in a fresh temporary folder: the user's own file is never touched.
int runTestObject(int argc, char **argv, QObject *test);
#define WW_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TestClass test;                                                                            \
        return runTestObject(argc, argv, &test);                                                   \
    }

// The folder that holds the test program's settings file.
QString testSettingsFolder();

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

// Answers real modal message boxes: polls for the active modal QMessageBox every few
// milliseconds, records it and presses the wanted button (or closes it with Escape when the
// button is NoButton, or as from its title bar with CloseBox). A box still open after the
// deadline is closed so a fault fails the test instead of hanging it.
class RealBoxAnswerer : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };

    // An answer that closes the box as the close button of its title bar would.
    // (A value of the enumeration that no button has: one past the last button would lie outside
    // the enumeration's range, which the undefined-behaviour sanitizer rightly refuses.)
    static constexpr auto CloseBox = QMessageBox::FlagMask;

    explicit RealBoxAnswerer(QList<QMessageBox::StandardButton> answers, int deadlineMs = 5000);
    const QList<Seen> &seen() const { return m_seen; }
    bool timedOut() const { return m_timedOut; }
    // A box came when no answer was left for it.
    bool unexpected() const { return m_unexpected; }

private:
    void poll();

    QList<QMessageBox::StandardButton> m_answers;
    QList<Seen> m_seen;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_deadlineMs;
    bool m_timedOut = false;
    bool m_unexpected = false;
};

// Acts once on the next modal window run with exec() (a dialog, not a message box): polls for
// the active modal widget every few milliseconds and hands it to `action`, which inspects it and
// closes it. A modal window still open after the deadline is closed so that a fault fails the
// test instead of hanging it.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(std::function<void(QWidget *)> action, int deadlineMs = 5000);
    bool acted() const { return m_acted; }
    bool timedOut() const { return m_timedOut; }

private:
    void poll();

    std::function<void(QWidget *)> m_action;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_deadlineMs;
    bool m_acted = false;
    bool m_timedOut = false;
};

// Makes `window` the active window and waits for it (after a modal box closes, the offscreen
// platform leaves no window active, and focus events only reach an active window).
bool activate(QWidget *window);

// Picks entry `index` of a drop-down's list with the mouse, as the user does: a click on the
// arrow opens the list, a click on the entry chooses it and closes the list. False when the list
// did not open or did not close.
bool pickFromList(QComboBox *box, int index);

// Turns the mouse wheel by `notches` (negative: towards the user, which scrolls down) over the
// middle of `widget`, as the window system delivers a turn: to the control under the pointer,
// from which it travels up until a widget takes it.
void turnWheel(QWidget *widget, int notches);

// Types text into the focused widget one key event per character, Cyrillic included
// (QTest::keyClicks cannot send Cyrillic).
void typeText(QWidget *widget, const QString &text);

// Top-level widgets that are visible now (to check that a test leaves none open).
QList<QWidget *> visibleTopLevels();
