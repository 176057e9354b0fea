// When a fixed window builds its controls. The program creates its hidden windows at start-up
// but builds their controls on the first showing, which keeps start-up quick and small; tests and
// tools that reach into a window's controls before showing it build them at once.
#pragma once

#include <QEvent>
#include <QWidget>

enum class FormBuild { Now, OnFirstShow };

// The base of a window that builds its controls once, on its first showing or at once: the window
// gives buildControls() and calls buildWhen() from its constructor. Until then its controls read
// as none. On a change of the interface's language a built window gives its controls the new
// language's texts (retranslateControls); one not built yet has nothing to do, since building
// gives the texts of the language in use then.
template <class Base>
class BuiltOnFirstShow : public Base
{
public:
    void setVisible(bool visible) override
    {
        if (visible)
            ensureBuilt();
        Base::setVisible(visible);
    }

    // Builds the controls now, if they are not built yet (for a window filled before it shows).
    void ensureBuilt()
    {
        if (m_built)
            return;
        m_built = true;
        buildControls();
    }

    bool built() const { return m_built; }

protected:
    explicit BuiltOnFirstShow(QWidget *parent)
        : Base(parent)
    {
    }

    virtual void buildControls() = 0;
    // The form's texts and every text set in code, in the language now in use; what the user
    // entered and what the window shows stays.
    virtual void retranslateControls() = 0;

    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && m_built)
            retranslateControls();
        Base::changeEvent(event);
    }

    void buildWhen(FormBuild build)
    {
        if (build == FormBuild::Now)
            ensureBuilt();
    }

private:
    bool m_built = false;
};
