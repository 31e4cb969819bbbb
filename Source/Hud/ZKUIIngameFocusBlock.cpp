#include "ZKUIIngameFocusBlock.h"

#include "ZKHudBuild.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"

ZKUIIngameFocusBlock* ZKUIIngameFocusBlock::Create(engine::Object& parent)
{
    engine::Object* root = ZKHudBuild::Child(parent, "FocusBlock", {}, false);
    auto* focus = root->AddComponent<ZKUIIngameFocusBlock>();
    ZKHudBuild::AddSprite(*root, "Marker", ZKHudBuild::CommonAtlas, "UI_Frame", {76, 76}, {}, 60)
        ->SetColor({1.0f, 0.9f, 0.3f, 1});
    return focus;
}

void ZKUIIngameFocusBlock::PlayDirect(engine::Vector3 worldPosition)
{
    GetObject().SetActive(true);
    GetTransform().SetPosition(worldPosition);
}

void ZKUIIngameFocusBlock::StopDirect()
{
    GetObject().SetActive(false);
}
