// libFuzzer entry: any bytes as a category file, a root file, an object file
// and a string-table file. A crash, a leak or an over-allocation is a fault;
// an error result is the expected answer to garbage.
#include "ZKTagTableReader.h"
#include "ZKTagTestTypes.h"
#include "ZKTextTableStore.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    ZKTextTableStore store;
    store.Init(ZKLanguage::ENG, (size & 1) != 0, 1);
    {
        ZKTagTableReader reader;
        reader.SetStringTableStore(&store);
        ZKTagBinaryInput in(bytes);
        (void)reader.ReadCategory(in);
    }
    {
        ZKTagTableReader reader;
        ZKTagBinaryInput in(bytes);
        (void)reader.ReadRootHeader(in, ZKLanguage::KOR, 0);
    }
    {
        ZKTagTableReader reader;
        ZKTagBinaryInput in(bytes);
        (void)reader.ReadObject(in);
    }
    {
        ZKTagBinaryInput in(bytes);
        (void)store.ReadBinary(in);
        (void)store.ParseText(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    return 0;
}
