#include "application.h"

#include "dialogs.h"
#include "focus.h"
#include "wwconfig.h"

#include <QAccessibleWidget>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The few texts of Qt's own standard buttons that our message boxes show, for a system without
// Qt's Russian translation.
class StandardButtonTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        static const struct
        {
            const char *source;
            const char *russian;
        } texts[] = {
            { "OK", "OK" },
            { "&Yes", "&Да" },
            { "&No", "&Нет" },
            { "Cancel", "Отмена" },
            { "Close", "Закрыть" },
            { "Yes", "Да" },
            { "No", "Нет" },
        };
        for (const auto &t : texts)
            if (qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.russian);
        return {};
    }
};

// The mark that presentAsWindow leaves on a window.
constexpr char presentedAsWindow[] = "wwPresentedAsWindow";

// A marked window reaches the bus in the role of a window. Nothing else is touched: a QMenu is
// made directly on QWidget too, and only Qt's own interface gives it its role and its entries.
QAccessibleInterface *plainWindowAccessible(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType() || !object->property(presentedAsWindow).toBool())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void presentAsWindow(QWidget *window) { window->setProperty(presentedAsWindow, true); }

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Weighwise"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WW_VERSION));
}

bool installRussianQtTexts(QCoreApplication *app)
{
    auto *qtTranslation = new QTranslator(app);
    if (qtTranslation->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslation);
        return true;
    }
    delete qtTranslation;
    return false;
}

WwApplication::WwApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    QAccessible::installFactory(plainWindowAccessible);
    enterPressesFocusedButtons(this);
    // The window titles read exactly as designed: the name, never a display name that the
    // window system would append to every title.
    nameApplication();

    if (!installRussianQtTexts(this))
        installTranslator(new StandardButtonTranslator(this));
}

bool WwApplication::notify(QObject *receiver, QEvent *event)
{
    bool result = false;
    runGuarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
