// Fuzzes the state file's reader: any bytes must read without crashing to a state the program
// may keep (at most nine recent files, each an absolute path given once, with no control
// character), and that state must write bytes that read back as the same state.
#include "keep/userstate.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

namespace {

bool keepable(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.size() > MaxUserStatePathLength)
        return false;
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const UserState state = parseUserState(content);
    if (state.recentFiles.size() > MaxRecentFiles)
        std::abort();
    for (const QString &path : state.recentFiles) {
        if (!keepable(path) || state.recentFiles.count(path) != 1)
            std::abort();
    }
    if (!state.fileDialogFolder.isEmpty() && !keepable(state.fileDialogFolder))
        std::abort();
    if (parseUserState(userStateBytes(state)) != state)
        std::abort();
    return 0;
}
