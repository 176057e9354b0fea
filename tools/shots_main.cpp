// Pictures of the main window, the About window and a list window with rows.
#include "screenshots.h"

#include "biabout.h"
#include "bimain.h"
#include "bipmwin.h"
#include "bivars.h"

#include <QComboBox>

namespace {

ShotRegistrar mainWindow(10, { QStringLiteral("main"), [] {
                                  Form1->show();
                                  return static_cast<QWidget *>(Form1);
                              },
                               [] { Form1->hide(); } });

// Shown, not run modally: the tool must get on to the picture.
ShotRegistrar about(20, { QStringLiteral("about"), [] {
                             frmAbout->show();
                             return static_cast<QWidget *>(frmAbout);
                         },
                          [] { frmAbout->hide(); } });

ShotRegistrar plusList(30, { QStringLiteral("list"), [] {
                                Form1->show();
                                Form1->BitBtn1Click();
                                const QStringList titles
                                    = { QStringLiteral("Своя квартира через пять лет"),
                                        QStringLiteral("Ремонт можно сделать сразу"),
                                        QStringLiteral("Не надо копить на первый взнос"),
                                        QStringLiteral("Опыт общения с банком") };
                                for (const QString &title : titles)
                                    PlusForm->AddEdits(title);
                                // A typed coefficient and a typed probability, as the checks
                                // leave them.
                                PlusRows[1].PriorityBox->setEditText(QStringLiteral("3"));
                                PlusRows[1].ProbabilityBox->setCurrentIndex(1);
                                PlusRows[2].PriorityBox->setCurrentIndex(1);
                                PlusRows[2].ProbabilityBox->setEditText(QStringLiteral("30%"));
                                PlusRows[3].ProbabilityBox->setCurrentIndex(2);
                                PlusForm->Edit1->setText(QStringLiteral("Проценты по вкладу"));
                                return static_cast<QWidget *>(PlusForm);
                            },
                             [] { PlusForm->hide(); } });

} // namespace
