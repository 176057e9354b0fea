#include "bimain.h"

#include "biabout.h"
#include "bipmwin.h"
#include "biset.h"
#include "bivars.h"
#include "compare/comparisonwindow.h"
#include "keep/decisionstate.h"
#include "keep/decisionstore.h"
#include "keep/userstate.h"
#include "help/guidewindow.h"
#include "language/languagedialog.h"
#include "platform/dialogs.h"
#include "platform/focus.h"
#include "platform/look.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QScreen>
#include <QThread>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    m_ui.setupUi(this);
    // The example the program starts with, in the language it starts in. Once shown it is the
    // decision's description like any typed text, and a change of language leaves it as it is.
    showExampleDescription();
    m_ui.Memo1->installEventFilter(this);
    m_ui.Memo1->viewport()->installEventFilter(this);
    setDialogFont(this);
    setWizardWindowFrame(this);
    // The designed 512 x 201 is the client area under the menu bar (the central widget has that
    // size fixed); the window keeps the size its layout asks for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The focus starts on the first control of the tab order.
    m_ui.BitBtn1->setFocus();
    m_designedTitle = windowTitle();
    m_ui.newDecisionAction->setShortcut(NewDecisionKey);
    m_ui.openDecisionAction->setShortcut(OpenDecisionKey);
    m_ui.saveDecisionAction->setShortcut(SaveDecisionKey);
    m_ui.saveDecisionAsAction->setShortcut(SaveDecisionAsKey);
    m_ui.N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q)); // "Выход"
    m_ui.guideAction->setShortcut(QKeySequence::HelpContents); // "Справка": F1

    connectGuarded(m_ui.BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connectGuarded(m_ui.BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connectGuarded(m_ui.N3, &QAction::triggered, this, &TForm1::N3Click);
    connectGuarded(m_ui.N5, &QAction::triggered, this, &TForm1::N5Click);
    connectGuarded(m_ui.guideAction, &QAction::triggered, this, [] { showGuide(); });
    connectGuarded(m_ui.N6, &QAction::triggered, this, &TForm1::N6Click);
    connectGuarded(m_ui.languageAction, &QAction::triggered, this, &TForm1::languageClick);
    connectGuarded(m_ui.openDecisionAction, &QAction::triggered, this, &TForm1::openDecisionClick);
    connectGuarded(m_ui.saveDecisionAction, &QAction::triggered, this, &TForm1::saveDecisionClick);
    connectGuarded(
        m_ui.saveDecisionAsAction, &QAction::triggered, this, &TForm1::saveDecisionAsClick);
    connectGuarded(m_ui.newDecisionAction, &QAction::triggered, this, &TForm1::newDecisionClick);
    connectGuarded(
        m_ui.compareDecisionsAction, &QAction::triggered, this, &TForm1::compareDecisionsClick);
    // The recent decisions are read when the menu opens, not at start-up.
    m_ui.recentDecisionsMenu->setToolTipsVisible(true);
    connectGuarded(
        m_ui.recentDecisionsMenu, &QMenu::aboutToShow, this, &TForm1::fillRecentDecisions);
    // The description is part of the decision kept in a file.
    connect(m_ui.Memo1, &QPlainTextEdit::textChanged, this, noteDecisionEdited);
}

void TForm1::showExampleDescription()
{
    m_example = tr("Пример: взять ссуду в банке");
    m_ui.Memo1->setPlainText(m_example);
    m_exampleWaits = true;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.Memo1 && event->type() == QEvent::FocusIn && m_exampleWaits) {
        m_exampleWaits = false;
        // (In the language it was shown in, whatever the language now.)
        if (m_ui.Memo1->toPlainText() == m_example) {
            m_ui.Memo1->selectAll();
            // A click gives the focus before it reaches the text, where it would put the caret
            // and take the selection away: that click has done its part.
            m_swallowClick
                = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        }
    } else if (m_swallowClick
        && (watched == m_ui.Memo1 || watched == m_ui.Memo1->viewport())) {
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            m_swallowClick = false;
            return true;
        }
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress)
            m_swallowClick = false;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts leave the description alone: it is not the form's (see above).
        m_ui.retranslateUi(this);
        m_designedTitle = windowTitle();
        showTitle();
    }
    QMainWindow::changeEvent(event);
}

void TForm1::setCascade(int steps) { m_cascade = qMax(0, steps); }

void TForm1::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        centreOnItsScreen(this);
        if (m_cascade > 0 && screen()) {
            // As far as the screen has room for: a title bar's height a step.
            constexpr int Step = 32;
            const QRect room = screen()->availableGeometry();
            QPoint place = pos() + QPoint(Step, Step) * m_cascade;
            place.setX(qMin(place.x(), room.right() - frameGeometry().width()));
            place.setY(qMin(place.y(), room.bottom() - frameGeometry().height()));
            move(place);
        }
    }
    QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Unsaved changes to the decision's file are asked about first; "Отмена" keeps the program.
    bool leave = false;
    runGuarded([&] { leave = mayLeaveDecision(this); });
    if (!leave) {
        event->ignore();
        return;
    }
    event->accept();
    // Qt ends the loop by itself only when the last visible window closes, and quit() would ask
    // every other window to close first; the list windows refuse that, and the result window
    // would ask its question again. exit() ends the loop without asking anyone. With no loop
    // running there is nothing to end, and exit() would make the next modal box close at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

QString TForm1::description() const { return m_ui.Memo1->toPlainText(); }

void TForm1::setDescription(const QString &text)
{
    m_exampleWaits = false;
    m_ui.Memo1->setPlainText(text);
    DescriptionLines = m_ui.Memo1->document();
}

void TForm1::BitBtn1Click()
{
    // A reference, not a copy: the result window shows the description as it stands then.
    DescriptionLines = m_ui.Memo1->document();
    ActiveList = 0;
    bringToFront(plusListWindow());
    hide();
}

void TForm1::BitBtn3Click() { m_ui.Memo1->clear(); }

void TForm1::N3Click() { close(); }

void TForm1::N5Click() { frmAbout->exec(); }

void TForm1::N6Click() { frmSetting->exec(); }

void TForm1::languageClick() { chooseLanguage(this); }

void TForm1::openDecisionClick() { openDecisionInteractively(this); }

void TForm1::saveDecisionClick() { saveDecision(this, SaveName::AskWhenUnnamed); }

void TForm1::saveDecisionAsClick() { saveDecision(this, SaveName::Ask); }

void TForm1::newDecisionClick() { startNewDecision(this); }

void TForm1::compareDecisionsClick() { compareDecisionsInteractively(this); }

void TForm1::fillRecentDecisions()
{
    QMenu *menu = m_ui.recentDecisionsMenu;
    menu->clear();
    if (const std::optional<RecoveredDecision> recovered = readRecoveryFile()) {
        QAction *entry = menu->addAction(recoveryEntryText(*recovered));
        entry->setToolTip(tr("Решение без файла, которое программа сохранила сама"));
        connectGuarded(entry, &QAction::triggered, this, [] { openRecoveredDecision(); });
        menu->addSeparator();
    }
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        QAction *entry = menu->addAction(recentEntryText(i, path));
        entry->setToolTip(QDir::toNativeSeparators(path));
        connectGuarded(entry, &QAction::triggered, this, [path] { openDecisionFile(path); });
    }
    if (!files.isEmpty())
        menu->addSeparator();
    QAction *clear = menu->addAction(tr("&Очистить список"));
    clear->setEnabled(!files.isEmpty());
    connectGuarded(clear, &QAction::triggered, this, [] { clearRecentFiles(); });
}

void TForm1::showDecisionFile(const QString &path, bool changed)
{
    setWindowFilePath(path);
    showTitle();
    setWindowModified(changed); // after the title, which has the mark's place then
}

// Qt shows the unsaved mark in place of "[*]" while the window is modified; "[*]" of a name's own
// is written twice, so that it shows as itself.
static QString titleText(QString text)
{
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

void TForm1::showTitle()
{
    if (windowFilePath().isEmpty()) {
        setWindowTitle(titleText(m_designedTitle));
        return;
    }
    const QString name = QFileInfo(windowFilePath()).completeBaseName();
    //: The main window's title: %1 the decision file's name, %2 the program's own title. The mark
    //: of unsaved changes goes in front of the whole title.
    setWindowTitle(
        QStringLiteral("[*]") + tr("%1 — %2").arg(titleText(name), titleText(m_designedTitle)));
}
