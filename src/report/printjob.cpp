#include "printjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

// Where the module is: beside the program (a build, Windows, the macOS bundle), or in the
// program's library folder of an installation (WW_PRINT_MODULE_DIR, relative to the program's
// folder).
QStringList moduleCandidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList candidates { programDir.filePath(QStringLiteral("wwprint")) };
#ifdef WW_PRINT_MODULE_DIR
    candidates << QDir::cleanPath(
        programDir.filePath(QStringLiteral(WW_PRINT_MODULE_DIR "/wwprint")));
#endif
    return candidates;
}

PrintDialogEntry loadEntry(QString *problem)
{
    static PrintDialogEntry entry = nullptr;
    if (entry)
        return entry;
    QStringList reasons;
    for (const QString &candidate : moduleCandidates()) {
        QLibrary module(candidate);
        // The module stays loaded for the rest of the run: its dialog code is in use.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        entry = reinterpret_cast<PrintDialogEntry>(module.resolve(PrintDialogEntryName));
        if (entry)
            return entry;
        reasons << module.errorString();
    }
    if (problem)
        *problem = reasons.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace

PrintOutcome runPrintDialog(QWidget *parent, const PrintJob &job, QString *problem)
{
    const PrintDialogEntry entry = loadEntry(problem);
    if (!entry)
        return PrintOutcome::NoModule;
    return PrintOutcome(entry(parent, &job));
}
