// Fuzzes the INI reader and writer: any bytes must read without crashing and read the same in
// pieces of any size, and a write must leave a text from which the written value reads back.
#include "platform/profile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<IniKey> keys = { { QStringLiteral("Priority"), QStringLiteral("iKW2") },
                                 { QStringLiteral("Compare"), QStringLiteral("iChgVal11") } };
    const QStringList found = findIniValues(content, keys);
    // Read in small pieces, as a file is, the text gives the same values.
    for (const qsizetype piece : { qsizetype(3), qsizetype(content.size() % 17 + 1) }) {
        QBuffer device;
        device.setData(content);
        device.open(QIODevice::ReadOnly);
        if (findIniValues(device, keys, piece) != found)
            std::abort();
    }

    const QList<IniWrite> writes = {
        { QStringLiteral("Priority"), QStringLiteral("iKW2"), QStringLiteral("1,25") },
        { QStringLiteral("Compare"), QStringLiteral("iChgVal11"), QStringLiteral("10") },
    };
    const QByteArray written = applyIniWrites(content, writes);
    if (findIniValue(written, QStringLiteral("Priority"), QStringLiteral("iKW2"))
            != QLatin1String("1,25")
        || findIniValue(written, QStringLiteral("Compare"), QStringLiteral("iChgVal11"))
            != QLatin1String("10"))
        std::abort();
    // Writing the same keys again changes nothing more.
    if (applyIniWrites(written, writes) != written)
        std::abort();
    return 0;
}
