#pragma once

#include "ZKEditorScene.h"

// The shop editor's scene: the UI root made at start-up, a popup manager
// and the editor's screen over the shops.
class ZKShopEditorScene final : public ZKEditorScene
{
public:
    static constexpr const char* SceneName = "ShopEditor";
    ZKShopEditorScene();
};
