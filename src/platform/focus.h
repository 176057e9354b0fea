// The keyboard focus and the input that follows it: a window the wizard moves on to comes to the
// front with the focus, Enter presses the focused push button as Space does, and a drop-down turns
// with the mouse wheel only while it has the focus.
#pragma once

class QComboBox;
class QCoreApplication;
class QWidget;

// Shows `window`, raises it above the program's other windows and makes it the active one, so the
// keyboard goes on in the window the user now sees.
void bringToFront(QWidget *window);

// From now on, in every window that is not a dialog, Enter and the keypad's Enter press the push
// button that has the focus, once per press, as Space does; the button looks as it did (no
// default-button frame). Dialogs, message boxes among them, keep their own rules for Enter, and
// Enter keeps its meaning in every other control (a new line in a memo, a new row in a list
// window's entry field). The program's application object sets this up.
void enterPressesFocusedButtons(QCoreApplication *application);

// The wheel turns `box` only while it has the keyboard focus. Over an unfocused box the wheel
// goes on to whatever holds it (the scrolling list of rows) and gives the box no focus either.
void wheelOnlyWhenFocused(QComboBox *box);
