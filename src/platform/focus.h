// The keyboard focus and the input that follows it: a window the wizard moves on to comes to the
// front with the focus, and a drop-down turns with the mouse wheel only while it has the focus.
#pragma once

class QComboBox;
class QWidget;

// Shows `window`, raises it above the program's other windows and makes it the active one, so the
// keyboard goes on in the window the user now sees.
void bringToFront(QWidget *window);

// The wheel turns `box` only while it has the keyboard focus. Over an unfocused box the wheel
// goes on to whatever holds it (the scrolling list of rows) and gives the box no focus either.
void wheelOnlyWhenFocused(QComboBox *box);
