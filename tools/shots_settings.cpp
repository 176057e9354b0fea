// The coefficient dialog with the standard coefficients. The program opens it modally; the
// picture needs it shown without a modal loop.
#include "biset.h"
#include "screenshots.h"

namespace {
ShotRegistrar r(60,
    { QStringLiteral("settings"),
        [] {
            frmSetting->show();
            return static_cast<QWidget *>(frmSetting);
        },
        [] { frmSetting->hide(); } });
} // namespace
