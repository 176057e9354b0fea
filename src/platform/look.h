// The look of the designed windows: the dialog font they were laid out for, text colours, the
// button-face background and the place on the screen. Header only, for the window units.
#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

// The windows were laid out for a narrow 11-pixel dialog font; the condensed sans face keeps the
// Russian captions within the designed sizes.
inline void setPixelFont(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setFamilies({ QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans") });
    font.setPixelSize(pixels);
    widget->setFont(font);
}

inline void setDialogFont(QWidget *window) { setPixelFont(window, 11); }

inline void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// A text field drawn like the window around it, as an instruction text rather than an input.
inline void setButtonFaceBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    widget->setPalette(palette);
}

inline void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
