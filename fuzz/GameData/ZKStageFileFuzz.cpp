// libFuzzer target of the stage files: any bytes as a compiled stage, its
// text form, a TriPeaks stage and a tutorial file. Garbage must come back as
// an error; what reads must write and read again to the same bytes.
#include "ZKStageCategory.h"
#include "ZKTriPeaksData.h"
#include "ZKTutorialData.h"
#include "ZKContentObjectFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    {
        ZKStageData stage;
        if (ZKStageCategory::CreateByMemoryStream(stage, bytes).ok())
        {
            auto written = ZKStageCategory::WriteStageFile(stage);
            ZKStageData again;
            if (written.ok() && (!ZKStageCategory::CreateByMemoryStream(again, *written).ok() ||
                                 ZKStageCategory::WriteStageFile(again).value() != *written))
                std::abort();
        }
    }
    {
        ZKStageData stage;
        (void)ZKStageCategory::ReadTextStageFile(bytes, stage);
    }
    {
        ZKTriPeaksStageData stage;
        (void)ZKTriPeaksStageCategory::CreateByMemoryStream(stage, bytes);
    }
    {
        ZKTutorialData tutorial;
        (void)ZKContentReadObjectFile(bytes, tutorial);
    }
    return 0;
}
