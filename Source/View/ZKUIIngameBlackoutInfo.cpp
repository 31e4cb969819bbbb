/*
 * Places one dark sprite over a board area and switches its opacity. Create leaves the object
 * inactive, and Initialize takes over the area's id, place, size and on state without activating
 * it, so the owner also has to call SetActive(true).
 */
#include "ZKUIIngameBlackoutInfo.h"

#include "ZKBlackoutArea.h"
#include "ZKBoardCoordinateMapper.h"
#include "ZKUIBoard.h"
#include "ZKUIOverlayParts.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"

ZKUIIngameBlackoutInfo* ZKUIIngameBlackoutInfo::Create(engine::Object& parent)
{
    engine::Object* root = ZKUIOverlayParts::Node(parent, "UIIngameBlackoutInfo", false);
    auto* blackout = root->AddComponent<ZKUIIngameBlackoutInfo>();
    engine::ui::Sprite* layer =
        ZKUIOverlayParts::Picture(*root, "Dark", "blackout_Night", {78, 78}, 0);
    layer->SetAlpha(OnAlpha);
    blackout->m_BGSprite = layer;
    return blackout;
}

bool ZKUIIngameBlackoutInfo::Initialize(const ZKBlackoutArea* area, const ZKBoardCoordinateMapper& mapper)
{
    if (area == nullptr)
        return false;
    m_blackoutId = area->Id;
    const ZKOverlayPlacement at = GetBlackoutPlacement(mapper, area->X, area->Y, area->Width, area->Height);
    GetObject().GetTransform().SetLocalPosition({at.Centre.x, at.Centre.y, 0});
    if (engine::ui::Sprite* layer = m_BGSprite.Get())
        layer->SetDimensions(at.Size.x, at.Size.y);
    UpdateBGActive(area->IsOn);
    return true;
}

void ZKUIIngameBlackoutInfo::SetActive(bool on)
{
    GetObject().SetActive(on);
    // Hiding drops the id and showing does not bring it back, so Initialize has to run again
    // before GetID can match an area.
    if (!on)
        m_blackoutId = -1;
}

void ZKUIIngameBlackoutInfo::UpdateBGActive(bool on)
{
    if (engine::ui::Sprite* layer = m_BGSprite.Get())
        layer->SetAlpha(on ? OnAlpha : OffAlpha);
}
