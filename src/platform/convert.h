// Number texts. Whole numbers follow one fixed rule; decimal numbers use the decimal separator
// of the user's locale, taken once at start-up. Nothing here depends on the C library's locale.
#pragma once

#include <QChar>
#include <QString>

// Whole numbers: blanks before the number, then an optional sign and decimal digits, or with no
// sign a hexadecimal number after "$", "x", "X", "0x" or "0X"; 32-bit signed range; nothing after
// the digits. Throws ConversionError "'<text>' is not a valid integer value".
int StrToInt(const QString &text);
bool tryStrToInt(const QString &text, int &value);
QString IntToStr(int value);

// Decimal numbers: blanks around the number, an optional sign, digits, optionally the decimal
// separator and digits (either run may be empty, not both), optionally E or e with an optional
// sign and digits. A number beyond the double range fails. Throws ConversionError.
double StrToFloat(const QString &text);
bool tryStrToFloat(const QString &text, double &value);
// A number kept in a file by FloatToStr under whatever locale wrote it: as tryStrToFloat, but
// the decimal separator may be the user's, a point or a comma. FloatToStr writes no thousands
// separators, so one such mark can only be the decimal separator; a text with two or more
// ("1,234.5", "1.234.567") could be grouped digits and is read with the user's separator alone,
// which refuses it.
bool tryStoredStrToFloat(const QString &text, double &value);
// General format, at most 15 significant digits, no trailing zeros, no thousands separators.
// Every finite number's text reads back (the largest ones round toward zero to stay in range).
QString FloatToStr(double value);

// The separator is read from QLocale() by loadDecimalSeparator (once, at start-up).
QChar decimalSeparator();
void loadDecimalSeparator();
void setDecimalSeparator(QChar separator);
