#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui
{
class UIRoot;
class Widget;
} // namespace engine::ui

// Keeps the album's bottom backdrop covering its anchor widget on any screen
// shape: the anchor spans the UI's width at its bottom edge, and the picture
// keeps its 720 x 804 proportions, scaled to the wider side of the widget,
// with a border pixel or two against seams, standing on the anchor's bottom.
class ZKAlbumUIBGBottomResizer final : public engine::Component
{
public:
    int m_InitTexrueSizeX = 720;
    int m_InitTexrueSizeY = 804;
    int m_BorderExtrePixel = 2;
    engine::Handle<engine::ui::Widget> m_AnchorWidget;
    engine::Handle<engine::ui::Widget> m_TargetTexture;

    // The texture's size for an anchor widget of w x h.
    static engine::Vector2 SizeFor(int textureX, int textureY, int border, float w, float h);
    void Resize();
    // The UI root it anchors to: the game's, else one among its parents.
    engine::ui::UIRoot* FindRoot();

protected:
    void Start() override { Resize(); }
    void Update() override { Resize(); }

private:
    void Anchor();

    engine::Handle<engine::ui::UIRoot> m_root;
};
