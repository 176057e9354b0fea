#include "guidewindow.h"

#include "platform/dialogs.h"
#include "platform/focus.h"
#include "platform/look.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QPointer>
#include <QShortcut>

namespace {

QPointer<GuideWindow> g_guideWindow;

// The program's main window, which the guide goes with at the end; none in a test without one.
QWidget *guideOwner()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(window))
            return window;
    }
    return nullptr;
}

} // namespace

QString guideResource(Language language)
{
    return language == Language::Russian ? QStringLiteral(":/help/guide_ru.md")
                                         : QStringLiteral(":/help/guide_en.md");
}

GuideWindow::GuideWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    m_ui.setupUi(this);
    setDialogFont(this);
    // The guide is read rather than glanced at: a larger face than the designed windows' own.
    setPixelFont(m_ui.browser, 13);
    m_ui.browser->setOpenLinks(false); // the guide has no links to follow
    connect(m_ui.closeButton, &QPushButton::clicked, this, &QWidget::close);
    showGuideText();
    centreOnItsScreen(this);
}

void GuideWindow::showGuideText()
{
    m_shown = guideResource(currentLanguage());
    QFile file(m_shown);
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    m_ui.browser->setMarkdown(text);
    // Headings a little larger than the text, with room above them, rather than Markdown's
    // poster sizes; paragraphs apart.
    QTextCursor cursor(m_ui.browser->document());
    for (QTextBlock block = m_ui.browser->document()->begin(); block.isValid();
         block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        cursor.setPosition(block.position());
        if (level == 0) {
            // A paragraph stands apart from the next one; a list's items keep together.
            if (!block.textList()) {
                QTextBlockFormat format = block.blockFormat();
                format.setBottomMargin(6);
                cursor.setBlockFormat(format);
            }
            continue;
        }
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 1 ? 0 : 12);
        format.setBottomMargin(4);
        cursor.setBlockFormat(format);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat characters;
        characters.setProperty(QTextFormat::FontSizeAdjustment, level == 1 ? 2 : 1);
        cursor.mergeCharFormat(characters);
    }
    m_ui.browser->moveCursor(QTextCursor::Start);
}

// Escape closes the window, from the text too (which leaves the key to its window).
void GuideWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GuideWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui.retranslateUi(this);
        showGuideText();
    }
    QWidget::changeEvent(event);
}

GuideWindow *guideWindow() { return g_guideWindow; }

void showGuide()
{
    // A modal window («Почему?») blocks every window but its own: the guide asked for there is
    // its window, so that it can be read and scrolled beside it.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = guideOwner();
    if (!g_guideWindow)
        g_guideWindow = new GuideWindow(owner);
    else if (g_guideWindow->parentWidget() != owner)
        g_guideWindow->setParent(owner, g_guideWindow->windowFlags());
    bringToFront(g_guideWindow);
}

void addGuideShortcut(QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(shortcut, &QShortcut::activated, window, [] { runGuarded(showGuide); });
}
