// «Справка»: a short guide to the program in the interface's language, in a window of its own,
// made on its first use (so that start-up does not grow). The guide's texts are two resources,
// one per language (docs/guide_ru.md and docs/guide_en.md, the same files docs/ and the package
// hold), shown as formatted text.
#pragma once

#include "platform/language.h"
#include "ui_guidewindow.h"

#include <QWidget>

class GuideWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GuideWindow)
public:
    explicit GuideWindow(QWidget *parent = nullptr);

    // The resource whose guide the window shows now.
    QString shownGuide() const { return m_shown; }

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showGuideText(); // the guide of the language in use, from its top

    QString m_shown;

    // The form's controls. Other units go through the functions below; the tests and tools
    // through WindowControls (tests/support).
    Ui::GuideWindow m_ui {};
    friend struct WindowControls;
};

// The resource that holds the guide in `language` (":/help/guide_ru.md", ":/help/guide_en.md").
QString guideResource(Language language);
// The window, once made; none before the first «Справка».
GuideWindow *guideWindow();
// «?» → «Справка» and F1: the guide, made on its first use, brought to the front with the focus.
void showGuide();
// F1 in a window of the wizard other than the main window, whose menu has it.
void addGuideShortcut(QWidget *window);
