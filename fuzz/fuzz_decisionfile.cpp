// Fuzzes the decision file reader: any bytes must read without crashing, to a record or to a
// problem, and a record read must write a file that reads back as the same record and writes the
// same bytes again. The same bytes read as a recovery copy (a decision file with the file it
// belongs to) must read back the same way.
#include "keep/decisionfile.h"
#include "keep/recoverycopy.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<RecoveryCopy> copy = parseRecoveryCopy(content)) {
        const std::optional<RecoveryCopy> back
            = parseRecoveryCopy(recoveryCopyBytes(copy->record, copy->file));
        if (!back || back->record != copy->record || back->file != copy->file)
            std::abort();
    }
    const DecisionFileResult result = readDecisionFile(content);
    if (result.record.has_value() == !result.problem.isEmpty())
        std::abort();
    if (!result.record)
        return 0;

    const QByteArray written = writeDecisionFile(*result.record);
    const DecisionFileResult again = readDecisionFile(written);
    if (!again.record || *again.record != *result.record)
        std::abort();
    if (writeDecisionFile(*again.record) != written)
        std::abort();
    return 0;
}
