/*
 * Takes the levels per puzzle theme from the common table, or 0 without it.
 */
#include "ZKUIFieldContents_PuzzleContents.h"

#include "ZKContentsTables.h"

int32_t ZKUIFieldContents_PuzzleContents::LevelsPerTheme() const
{
    const ZKContentsCommonCategory* common = ZKContentsTables::Common();
    return common ? common->PuzzleContentsLevelCountPerTheme : 0;
}
