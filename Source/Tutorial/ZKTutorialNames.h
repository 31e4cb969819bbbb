#pragma once

#include "ZKTutorialData.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine
{
class Texture;
}

// The helpers the rest of the game calls: report an operation to the
// running step, match an operation against a step row, pick a mask and
// recognise the tutorial's own locker and skip objects.
class ZKTutorialNames final
{
public:
    ZKTutorialNames() = delete;

    static constexpr std::string_view RoundMaskPath = "Texture/Tutorial/RoundMask";
    static constexpr std::string_view RectangleMaskPath = "Texture/Tutorial/RectangleMask";

    // The mask's path for the shape; empty for Target and anything else.
    static std::string_view GetMaskTexturePath(ZKIndicatorShapeType shape);
    // The cached mask texture of the shape; none when the cache has none.
    static std::shared_ptr<engine::Texture> GetMaskTexture(ZKIndicatorShapeType shape);
    // EndTurn is the one operation that also compares its value (a negative
    // row value never matches); value2 is carried only.
    static bool IsMatch(const ZKTutorialSequenceData* row, ZKTutorialCompleteType op, uint32_t value1,
                        uint32_t value2);
    // Advances the running step of the current controller when it waits for
    // the operation; the caller begins the next step when its flow allows.
    static bool TryCompleteByOperation(ZKTutorialCompleteType op, uint32_t value1 = 0, uint32_t value2 = 0);
    static bool IsTutorialUIObjectName(std::string_view name);
};
