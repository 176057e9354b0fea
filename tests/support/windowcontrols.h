// The tests' and tools' one way to a window's controls. A window keeps its form's controls
// private (other units of the program go through its accessors); the tests and tools drive the
// controls themselves, through ui(window): ui(Form1).BitBtn1, ui(frmReduct).ComboBox1,
// ui(PlusForm).Edit1. A window built on its first showing has none of them until it is built.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

// Every window declares this its friend.
struct WindowControls
{
    template <class Window> static auto &of(Window &window) { return window.m_ui; }
};

template <class Window> auto &ui(Window &window) { return WindowControls::of(window); }

template <class Window> auto &ui(Window *window) { return WindowControls::of(*window); }

template <class Window> auto &ui(QPointer<Window> &window) { return WindowControls::of(*window); }

template <class Window> auto &ui(const QPointer<Window> &window)
{
    return WindowControls::of(*window);
}

// A window's title as the window system shows it: windowTitle() holds the place of the unsaved
// mark ("[*]"), which Qt fills while the window is modified. Empty before the window is made on
// the screen.
inline QString shownTitle(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->title() : QString();
}
