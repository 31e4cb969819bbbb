#include "ZKFieldContentsLogicFactory.h"

#include "ZKFieldContentsControllers.h"
#include "ZKFieldHomeLogic.h"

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
    case T::PuzzleContents:
    case T::TriPeaks:
    case T::Pvp: return std::make_unique<ZKFieldContentsGoldFlightController>(kind);
    case T::MergeMatch: return std::make_unique<ZKFieldContentsMergeMatchController>();
    case T::MaxCount: break;
    }
    return nullptr;
}
