// Renders the program's windows into PNG files for the README.
// Usage: ww_screenshots <output folder>   (run by scripts/screenshots.sh under Xvfb)
#include "screenshots.h"

#include "biabout.h"
#include "bimain.h"
#include "bireduct.h"
#include "biresult.h"
#include "biset.h"
#include "bivars.h"
#include "platform/application.h"

#include <QDir>
#include <QMap>
#include <QScreen>
#include <QTest>

namespace {
QMap<int, Shot> &shots()
{
    static QMap<int, Shot> map;
    return map;
}
} // namespace

ShotRegistrar::ShotRegistrar(int order, Shot shot) { shots().insert(order, std::move(shot)); }

int main(int argc, char *argv[])
{
    // Pictures show the standard coefficients, whatever the user's own file holds.
    SetSettingsFilePath(QDir::temp().filePath(QStringLiteral("ww-screenshots/ww.ini")));
    QFile::remove(SettingsFilePath());
    InitializeDecisionData();
    WwApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(out);

    Form1 = new TForm1;
    frmReduct = new TfrmReduct;
    frmResult = new TfrmResult;
    frmSetting = new TfrmSetting;
    frmAbout = new TfrmAbout;

    int failures = 0;
    for (const Shot &shot : shots()) {
        QWidget *w = shot.prepare();
        if (!w) {
            ++failures;
            continue;
        }
        QTest::qWait(200);
        const QString file = QDir(out).filePath(shot.name + QStringLiteral(".png"));
        if (!w->grab().save(file))
            ++failures;
        if (shot.cleanup)
            shot.cleanup();
        QTest::qWait(50);
    }
    return failures;
}
