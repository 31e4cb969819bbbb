/*
 * Turns a tab kind into a newly made controller that the caller owns. The three character tabs
 * share one class and are told apart by the kind passed in, while the two tabs with a tutorial
 * also hand over its trigger number.
 */
#include "ZKFieldContentsLogicFactory.h"

#include "ZKFieldContentsControllers.h"
#include "ZKFieldHomeLogic.h"
#include "ZKUIFieldContents_PuzzleContents.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIFieldContents_TriPeaks.h"

std::unique_ptr<ZKFieldContentsController> ZKFieldContentsLogicFactory::Create(ZKFieldContentsType kind)
{
    using T = ZKFieldContentsType;
    switch (kind)
    {
    case T::Home: return std::make_unique<ZKFieldHomeLogic>();
    case T::Deco: return std::make_unique<ZKAlbumDecoEditController>();
    case T::Costume:
    case T::Guitar:
    case T::Accessory: return std::make_unique<ZKFieldContentsCharacterController>(kind);
    case T::Album: return std::make_unique<ZKFieldContentsAlbumController>();
    // The tutorials these tabs start on entry.
    case T::PuzzleContents:
        return std::make_unique<ZKFieldContentsModeTabController<ZKUIFieldContents_PuzzleContents>>(kind, 13);
    case T::TriPeaks: return std::make_unique<ZKFieldContentsModeTabController<ZKUIFieldContents_TriPeaks>>(kind, 14);
    case T::Pvp: return std::make_unique<ZKFieldContentsPvpController>();
    case T::MergeMatch: return std::make_unique<ZKFieldContentsMergeMatchController>();
    case T::MaxCount: break;
    }
    // MaxCount and values cast from outside the enum end up here, so a caller has to test the
    // result before using it.
    return nullptr;
}
