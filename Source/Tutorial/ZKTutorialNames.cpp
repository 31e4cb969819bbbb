/*
 * Passes game operations to the running tutorial step and maps indicator shapes to mask textures.
 * An operation goes to the current controller, which advances if that operation is the one it
 * waits for. The row comparison sits in IsMatch, which needs no controller and accepts a null row.
 * The class keeps no state of its own.
 */
#include "ZKTutorialNames.h"

#include "ZKResourceCache.h"
#include "ZKTutorialController.h"

#include "engine/Texture.h"

std::string_view ZKTutorialNames::GetMaskTexturePath(ZKIndicatorShapeType shape)
{
    switch (shape)
    {
    case ZKIndicatorShapeType::Round:
        return RoundMaskPath;
    case ZKIndicatorShapeType::Rectangle:
        return RectangleMaskPath;
    default:
        return {};
    }
}

std::shared_ptr<engine::Texture> ZKTutorialNames::GetMaskTexture(ZKIndicatorShapeType shape)
{
    const std::string_view path = GetMaskTexturePath(shape);
    return path.empty() ? nullptr : ZKResourceCache::GetCached<engine::Texture>(path);
}

bool ZKTutorialNames::IsMatch(const ZKTutorialSequenceData* row, ZKTutorialCompleteType op, uint32_t value1,
                              uint32_t /*value2*/)
{
    if (row == nullptr || row->CompleteType != op)
        return false;
    if (op != ZKTutorialCompleteType::EndTurn)
        return true;
    // The sign is tested before the cast: a row value of -1 would otherwise become 4294967295 and
    // could equal value1.
    return row->CompleteValue1 >= 0 && static_cast<uint32_t>(row->CompleteValue1) == value1;
}

bool ZKTutorialNames::TryCompleteByOperation(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2)
{
    ZKTutorialController* controller = ZKTutorialController::Instance();
    if (controller == nullptr || !controller->IsWaitingFor(op, value1, value2))
        return false;
    return controller->AdvanceStep();
}

bool ZKTutorialNames::IsTutorialUIObjectName(std::string_view name)
{
    if (name.empty())
        return false;
    return name.find("TutorialLocker") != std::string_view::npos || name == "Locker" || name == "SkipBtn";
}
