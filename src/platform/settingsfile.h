// Where the settings file "ww.ini" lives: the per-user configuration folder of the program (on
// Linux ~/.config/Weighwise/ww.ini). The coefficients and the interface's language are kept in
// it; tests and tools point it elsewhere before anything is read.
#pragma once

#include <QString>

QString settingsFilePath();
void setSettingsFilePath(const QString &path);
