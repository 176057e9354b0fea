// The program's five fixed windows: created hidden at start-up in this order (Form1, the main
// window, first) and destroyed when the message loop has ended. The entry, the screenshot tool and
// the tests all go through here, so the order is written once.
#pragma once

#include "platform/formbuild.h"

// hiddenWindows: when the four windows that start hidden build their controls (the program builds
// them on first showing; tests that reach into a hidden window build them at once).
void createFixedWindows(FormBuild hiddenWindows);

// Hides the wizard's steps after the main window (step 3, the result and its explanation) and
// brings the main window to the front: where a decision opened from a file starts.
void hideWizardSteps();

// Destroys the five windows, last created first (with Form1 a list window that still exists), and
// sets their references back to none.
void destroyFixedWindows();
