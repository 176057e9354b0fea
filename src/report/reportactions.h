// The report as the user asks for it from a window: the decision on screen gathered into a
// report, saved to a file the user picks, or printed.
#pragma once

#include "decisionreport.h"

#include <functional>
#include <optional>

class QUrl;
class QWidget;

// The report of `decision` (decisionInputOf the decision on screen) with the main window's
// description and today's date. Throws what explainDecision throws when the decision cannot be
// weighed.
ReportInput currentReportInput(const DecisionInput &decision);

// "Сохранить отчёт": the file dialog (PDF or HTML, starting where every file dialog of the
// program starts: fileDialogFolder, with the name «NAME — отчёт.pdf» of reportBaseName for the
// decision's file and the description), the suffix of the chosen kind added to a name that has
// neither, and the save; a failed save is reported in the error box with its reason. Once the
// file is written, the user is asked whether to open it, and Yes opens it with the desktop's
// program for its type (an error box when there is none).
void saveReportInteractively(QWidget *parent, const ReportInput &input);

// "Печать отчёта": the print dialog on an A4 page, and the printout when it is accepted, the job
// named «NAME — отчёт» as the save proposes. Printing into a PDF file goes through the same
// checked save as "Сохранить отчёт".
void printReportInteractively(QWidget *parent, const ReportInput &input);

// What opens a written report: the desktop's program for its type unless set (an empty function
// sets it back). True when a program was started for the file. The desktop's: on Linux and the
// like none is started when desktopHasProgramFor says there is none, else
// QDesktopServices::openUrl.
using ReportOpener = std::function<bool(const QUrl &file)>;
void setReportOpener(ReportOpener opener);

// Whether the desktop has a default program for the type of the file `path` (by its name), as
// `xdg-mime query default TYPE` answers within a few seconds; none (unknown) when that cannot be
// asked, and on other systems.
std::optional<bool> desktopHasProgramFor(const QString &path);
