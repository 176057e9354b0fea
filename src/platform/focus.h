// The keyboard focus: a window the wizard moves on to comes to the front with the focus.
#pragma once

class QWidget;

// Shows `window`, raises it above the program's other windows and makes it the active one, so the
// keyboard goes on in the window the user now sees.
void bringToFront(QWidget *window);
