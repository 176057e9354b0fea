// The random user in the two modal dialogs: About, and the coefficient dialog with its checks,
// steps, standard values and ways out.
#include "soakrun.h"

#include "biabout.h"
#include "bimain.h"

namespace soak {

// ---- the dialogs ----------------------------------------------------------------------------

void Soak::openAbout()
{
    const int how = rnd(0, 2);
    beginAction(QStringLiteral("main: О программе"),
        QStringLiteral("main window: \"О программе...\", closed by %1")
            .arg(how == 0      ? "OK"
                    : how == 1 ? "Enter"
                               : "the title bar"));
    bool ran = false;
    // The timer is queued before the menu action because trigger() returns only once the modal
    // dialog has closed. The lambda therefore runs inside the dialog's own event loop, while the
    // captured locals are still alive.
    QTimer::singleShot(0, frmAbout, [&] {
        ran = true;
        // checkInvariants leaves m_modal out of the windows it reports as left open, so it is set
        // while the dialog is up and cleared once trigger() returns.
        m_modal = frmAbout;
        activate(frmAbout, 0);
        check(QApplication::activeModalWidget() == frmAbout, "the About window is not modal");
        if (how == 0)
            click(frmAbout->BitBtn1);
        else if (how == 1)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frmAbout,
                Qt::Key_Return);
        else
            frmAbout->windowHandle()->close();
        // A dialog that ignored its way out is rejected after the failure is noted, since the
        // modal loop would otherwise never end and the run would hang.
        if (!check(!frmAbout->isVisible(), "the About window stayed open"))
            frmAbout->reject();
    });
    Form1->N5->trigger();
    m_modal = nullptr;
    check(ran, "the About window did not open");
}

void Soak::openSettings()
{
    beginAction(QStringLiteral("main: Экспертные оценки"),
        QStringLiteral("main window: \"Экспертные оценки\""));
    ++m_report.settingsSessions;
    // The filling sets every edit from the table; a changed text of a validated edit is checked.
    const auto settings = settingsOf(frmSetting);
    // This must follow beginAction, which clears the expected messages, and precede the trigger,
    // because the comparison needs the texts the edits still hold from the last session. Setting
    // an equal text raises no change and so no check.
    for (int i = 0; i < Coefficients; ++i) {
        QString text = FloatToStr(m.table[i]);
        if (settings[i].edit->text() != text && settings[i].validated
            && !acceptedCoefficient(text)) {
            expect(MessageKind::Plain, NumberRefusal);
            text = QStringLiteral("1");
        }
        m.settingTexts[i] = text;
    }
    bool ran = false;
    QTimer::singleShot(0, frmSetting, [&] {
        ran = true;
        settingsSession();
    });
    Form1->N6->trigger();
    m_modal = nullptr;
    check(ran, "the settings dialog did not open");
    if (frmSetting->isVisible()) {
        fail(QStringLiteral("the settings dialog stayed open"));
        frmSetting->reject();
    }
}

// Runs inside the dialog's modal loop: a few changes, then a way out.
void Soak::settingsSession()
{
    m_modal = frmSetting;
    activate(frmSetting, 0);
    check(QApplication::activeModalWidget() == frmSetting, "the settings dialog is not modal");
    // Each beginAction drops the expected messages, so the opening has to be settled before the
    // first change starts an action of its own.
    endAction(); // the opening, with the filling's messages
    int changes = rnd(1, 14);
    // The chosen action may itself close the dialog, which ends the loop. Otherwise, with changes
    // at 3, actSettings runs three times and Cancel follows as an extra action; a spent budget
    // brings Cancel sooner.
    while (!m_failed && frmSetting->isVisible()) {
        activate(frmSetting, 0);
        actSettings();
        if (m_actionOpen)
            endAction();
        if (--changes <= 0 || m_report.actions >= m_budget) {
            if (!frmSetting->isVisible())
                break;
            beginAction(QStringLiteral("settings: Отмена"), QStringLiteral("settings: \"Отмена\""));
            click(frmSetting->BitBtn2);
            endAction();
        }
    }
    // Reached with the dialog open after a failure; rejecting it lets the trigger in openSettings
    // return.
    if (frmSetting->isVisible())
        frmSetting->reject();
}

void Soak::actSettings()
{
    const auto settings = settingsOf(frmSetting);
    QList<int> enabled;
    for (int i = 0; i < Coefficients; ++i)
        if (settings[i].enabled)
            enabled << i;
    // "высокая" is the one edit that takes any text; it is met more often than the others.
    const int i = chance(25) ? 10 : enabled[rnd(0, int(enabled.size()) - 1)];
    const Setting &s = settings[i];
    QString &text = m.settingTexts[i];
    // A validated edit refuses a changed text below 1 or no number at once, and shows "1".
    auto changed = [&](const QString &newText) {
        text = newText;
        if (s.validated && !acceptedCoefficient(text)) {
            expect(MessageKind::Plain, NumberRefusal);
            ++m_report.refusals;
            text = QStringLiteral("1");
        }
    };
    // Out of 100: 28 type, 18 paste, 18 step, 10 restore the standard values, 5 Escape, 10 OK, 6
    // Cancel, 5 title bar.
    const int r = rnd(0, 99);
    if (r < 46) {
        // Typed a key at a time, or pasted as one text.
        const bool paste = r >= 28;
        const QString value = randomCoefficient(!s.validated);
        beginAction(paste ? QStringLiteral("settings: paste") : QStringLiteral("settings: type"),
            QStringLiteral("settings: %1 \"%2\" into %3")
                .arg(paste ? "paste" : "type", value, s.edit->objectName()));
        click(s.edit);
        s.edit->selectAll();
        if (value.isEmpty()) {
            QTest::keyClick(s.edit, Qt::Key_Delete);
            // Deleting from an edit that is already empty changes nothing, so no refusal may be
            // expected then.
            if (!text.isEmpty())
                changed(QString());
        } else if (paste) {
            // One key event carrying the whole text makes a single change, so only the final value
            // is checked, not its beginnings.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, value);
            QApplication::sendEvent(s.edit, &press);
            changed(value);
        } else {
            // The first key replaces the selection, the others go on at the end (also after a
            // refusal put "1" back).
            for (qsizetype k = 0; k < value.size(); ++k) {
                typeText(s.edit, value.mid(k, 1));
                // Typing "05" into a validated edit: "0" is refused and becomes "1", then "5"
                // makes "15", with one message expected.
                changed(k == 0 ? value.left(1) : text + value[k]);
            }
        }
    } else if (r < 64) {
        const UpDown::Button half = chance(50) ? UpDown::Up : UpDown::Down;
        beginAction(QStringLiteral("settings: step"),
            QStringLiteral("settings: %1 on %2 (\"%3\")")
                .arg(half == UpDown::Up ? "+0.05" : "-0.05", s.edit->objectName(), text));
        clickHalf(s.spinner, half);
        double value = 0;
        // The model's text is still the one from before the click. Stepping "1" down gives 0.95,
        // which a validated edit refuses and turns back into "1".
        if (!tryStrToFloat(text, value)) {
            expect(MessageKind::Error, floatErrorReport(text));
            ++m_report.errorReports;
        } else {
            const QString stepped = FloatToStr(half == UpDown::Up ? value + 0.05 : value - 0.05);
            if (stepped != text)
                changed(stepped);
        }
    } else if (r < 74) {
        beginAction(
            QStringLiteral("settings: Стандартные"), QStringLiteral("settings: \"Стандартные\""));
        click(frmSetting->Button1);
        // The standard values take effect and reach the file without OK, so a later Cancel does
        // not bring the old table back.
        m.table = standardTable();
        for (int k = 0; k < Coefficients; ++k)
            m.settingTexts[k] = FloatToStr(m.table[k]);
        checkSettingsFile();
    } else if (r < 79) {
        beginAction(QStringLiteral("settings: Escape"), QStringLiteral("settings: Escape"));
        // Escape, Cancel and the title bar leave m.table alone; endAction then verifies that the
        // edited texts did not reach the coefficients.
        QTest::keyClick(frmSetting, Qt::Key_Escape);
    } else if (r < 89) {
        beginAction(QStringLiteral("settings: ОК"), QStringLiteral("settings: \"ОК\""));
        // The texts are parsed into a separate table up to the first bad one. A single bad text
        // means one error report and no coefficient changed, not even those before it.
        Table values {};
        int bad = -1;
        for (int k = 0; k < Coefficients && bad < 0; ++k)
            if (!tryStrToFloat(m.settingTexts[k], values[k]))
                bad = k;
        click(frmSetting->BitBtn1);
        if (bad >= 0) {
            expect(MessageKind::Error, floatErrorReport(m.settingTexts[bad]));
            ++m_report.errorReports;
        } else {
            m.table = values;
            check(!frmSetting->isVisible(), "\"ОК\" left the dialog open");
            checkSettingsFile();
        }
    } else if (r < 95) {
        beginAction(QStringLiteral("settings: Отмена"), QStringLiteral("settings: \"Отмена\""));
        click(frmSetting->BitBtn2);
    } else {
        beginAction(QStringLiteral("settings: close"),
            QStringLiteral("settings: close from the title bar"));
        frmSetting->windowHandle()->close();
    }
}

} // namespace soak
