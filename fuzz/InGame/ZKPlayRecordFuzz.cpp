// libFuzzer target of the play record reader: any bytes, read as a record of
// this build. What reads must write back and read again to the same record.
#include "ZKPlayRecordSerializer.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The build number the record must carry, taken from the bytes so that
    // the fuzzer reaches past the version check.
    int32_t build = 0;
    if (size >= 4)
        std::memcpy(&build, data, 4);
    const auto read = ZKPlayRecordSerializer::Read(std::span<const uint8_t>(data, size), build);
    if (!read.ok())
        return 0;
    const auto written = ZKPlayRecordSerializer::Write(*read);
    if (!written.ok())
        return 0; // a value the writer refuses to store inexactly
    const auto again = ZKPlayRecordSerializer::Read(*written, build);
    if (!again.ok() || !(*again == *read))
        std::abort();
    return 0;
}
