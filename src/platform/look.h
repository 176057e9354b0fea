// The look of the designed windows: the dialog font they were laid out for, text colours, the
// button-face background, the title bar and the place on the screen. Header only, for the window
// units.
#pragma once

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

// The one font of every window: the windows were laid out in fixed pixels for a narrow 11-pixel
// dialog font, and the condensed sans face keeps the Russian captions within the designed sizes.
// A few designed captions are larger, in the same face.
inline void setPixelFont(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setFamilies({ QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans") });
    font.setPixelSize(pixels);
    widget->setFont(font);
}

constexpr int DialogFontPixels = 11;
inline void setDialogFont(QWidget *window) { setPixelFont(window, DialogFontPixels); }

inline void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// Text in the system's menu-text colour: Qt fills the palette of its menus from the platform's
// theme, and the colours of that palette's text are taken as they stand now, in every state.
inline void setMenuTextColor(QWidget *widget)
{
    const QPalette menu = QApplication::palette("QMenu");
    QPalette palette = widget->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        for (const auto role : { QPalette::WindowText, QPalette::Text })
            palette.setColor(group, role, menu.color(group, role));
    }
    widget->setPalette(palette);
}

// A text field drawn like the window around it, as an instruction text rather than an input.
inline void setButtonFaceBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    widget->setPalette(palette);
}

// The middle of the screen the window is on (the primary one before it was ever shown).
inline void centreOnItsScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

// The title bar of the wizard's windows: close and minimise only, since their size is fixed.
inline void setWizardWindowFrame(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

// A tooltip that shows `text` exactly as typed: a tooltip that looks like rich text would be laid
// out as HTML (a typed "<img src=...>" would read that file), so it is escaped into a paragraph
// of its own. Empty text gives no tooltip.
inline QString plainTextToolTip(const QString &text)
{
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

// A text shown in a line edit from its beginning, so that long texts ending alike can be told
// apart, and whole in its tooltip.
inline void showFromBeginning(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
    edit->setToolTip(plainTextToolTip(text));
}
