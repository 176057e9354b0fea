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

#include <algorithm>
#include <cmath>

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

// ---- colours that can be read -----------------------------------------------------------------

// The relative luminance of a colour as the web's accessibility guidelines define it: 0 for black,
// 1 for white, each channel taken back to linear light and weighted by how bright the eye sees it.
inline double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

// How far apart two colours are in brightness, from 1 (the same) to 21 (black on white).
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double x = relativeLuminance(a);
    const double y = relativeLuminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The contrast normal-sized text needs to be read by people with weaker sight.
constexpr double ReadableContrast = 4.5;

// A background that light text reads better on than dark text (white stands out more than
// black from it).
inline bool isDarkBackground(const QColor &background)
{
    return contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
}

// `wanted` where it reads on `background` with at least ReadableContrast; otherwise the same hue
// made just as much darker (on a light background) or lighter (on a dark one) as it takes.
inline QColor readableColour(const QColor &wanted, const QColor &background)
{
    if (contrastRatio(wanted, background) >= ReadableContrast)
        return wanted;
    const bool lighten = isDarkBackground(background);
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    float alpha = 1;
    wanted.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    for (int step = 1; step <= 100; ++step) {
        const float shifted = lighten ? std::min(1.0f, lightness + float(step) / 100)
                                      : std::max(0.0f, lightness - float(step) / 100);
        const QColor colour = QColor::fromHslF(hue, saturation, shifted, alpha).toRgb();
        if (contrastRatio(colour, background) >= ReadableContrast)
            return colour;
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

// A designed text colour where the designed light background is: kept as designed on a light
// background, made readable on a dark one.
inline QColor designedColourOn(const QColor &designed, const QColor &background)
{
    return isDarkBackground(background) ? readableColour(designed, background) : designed;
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

// The middle of the screen the window is on (the primary one before it was ever shown). The frame
// (a title bar and borders, once the window system has made the window) is centred with it.
inline void centreOnItsScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        const QRect frame(QPoint(0, 0), window->frameGeometry().size());
        window->move(screen->availableGeometry().center() - frame.center());
    }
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
