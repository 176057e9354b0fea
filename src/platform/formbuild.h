// When a fixed window builds its controls. The program creates its hidden windows at start-up
// but builds their controls on the first showing, which keeps start-up quick and small; tests and
// tools that reach into a window's controls before showing it build them at once.
#pragma once

#include <QWidget>

enum class FormBuild { Now, OnFirstShow };

// The base of a window that builds its controls once, on its first showing or at once: the window
// gives buildControls() and calls buildWhen() from its constructor. Until then its controls read
// as none.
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

protected:
    explicit BuiltOnFirstShow(QWidget *parent)
        : Base(parent)
    {
    }

    virtual void buildControls() = 0;

    void buildWhen(FormBuild build)
    {
        if (build == FormBuild::Now)
            ensureBuilt();
    }

private:
    bool m_built = false;
};
