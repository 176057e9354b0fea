// The choice of the interface's language, from the main window's «Настройки» → «Язык...».
#pragma once

class QWidget;

void chooseLanguage(QWidget *parent);
