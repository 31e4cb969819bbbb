// libFuzzer target of the backend copy reader: any text, as a download.
// What reads must pass its own checks, write back and read again the same.
#include "ZKUserAuthServerRecords.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Every id known, then none: both sides of the table check.
    for (const bool known : {true, false})
    {
        const ZKServerIdCheck ids = [known](ZKServerIdKind, uint32_t) { return known; };
        const auto read = ZKUserAuthServerRecords::Read(text, ids);
        if (!read.ok())
            continue;
        if (!ZKUserAuthServerRecords::Check(*read, ids).ok())
            std::abort();
        const auto again = ZKUserAuthServerRecords::Read(ZKUserAuthServerRecords::Write(*read), ids);
        if (!again.ok() || !(*again == *read))
            std::abort();
    }
    return 0;
}
