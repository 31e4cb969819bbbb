#include "ZKUIFieldContents_TriPeaks.h"

#include "ZKContentsTables.h"

int32_t ZKUIFieldContents_TriPeaks::LevelsPerTheme() const
{
    const ZKContentsCommonCategory* common = ZKContentsTables::Common();
    return common ? common->TriPeaksLevelCountPerTheme : 0;
}
