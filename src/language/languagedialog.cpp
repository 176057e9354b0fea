// A stand-in that does nothing until the language dialog itself takes its place.
#include "languagedialog.h"

void chooseLanguage(QWidget *) {}
