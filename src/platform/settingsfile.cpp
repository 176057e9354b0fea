#include "settingsfile.h"

#include <QStandardPaths>

namespace {

QString g_settingsFilePath;

} // namespace

QString settingsFilePath()
{
    if (g_settingsFilePath.isEmpty()) {
        // The generic folder plus our name is what AppConfigLocation gives, without needing the
        // application object, which does not exist yet when the settings are first read.
        g_settingsFilePath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Weighwise/ww.ini");
    }
    return g_settingsFilePath;
}

void setSettingsFilePath(const QString &path) { g_settingsFilePath = path; }
