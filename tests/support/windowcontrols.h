// The tests' and tools' one way to a window's controls. A window keeps its form's controls
// private (other units of the program go through its accessors); the tests and tools drive the
// controls themselves, through ui(window): ui(Form1).BitBtn1, ui(frmReduct).ComboBox1,
// ui(PlusForm).Edit1. A window built on its first showing has none of them until it is built.
#pragma once

#include <QPointer>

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
