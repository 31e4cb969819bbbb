// libFuzzer target of the save reader: any bytes, read as an account file
// with the shipped key and with key 0. It must never crash, and what it
// reads must write back and read again to the same record.
#include "ZKLocalDataManager.h"
#include "ZKSecurityKeys.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    for (int32_t key : {ZKSecurityKeys{}.NumericKey, 0})
    {
        auto read = ZKLocalDataManager::Decode<ZKLocalData_Account>(bytes, key);
        if (!read)
            continue;
        auto again =
            ZKLocalDataManager::Decode<ZKLocalData_Account>(ZKLocalDataManager::Encode(*read, key), key);
        if (!again || !(*again == *read))
            std::abort();
    }
    return 0;
}
