#pragma once

#include "engine/DrawList.h"
#include "engine/Handle.h"

namespace engine
{
class Texture2D;
namespace ui
{
class TextureWidget;
}
} // namespace engine

// A photo handed to the screen as a texture of its own: a texture widget
// finds a path only among the atlases, so a stored photo file named there
// shows a blank frame. The texture lives from Show to Clear.
class ZKPopupPhoto final
{
public:
    ZKPopupPhoto() = default;
    ZKPopupPhoto(const ZKPopupPhoto&) = delete;
    ZKPopupPhoto& operator=(const ZKPopupPhoto&) = delete;
    ~ZKPopupPhoto() { Clear(); }

    // None (or no screen) leaves the widget without a texture.
    void Show(engine::ui::TextureWidget* widget, const engine::Texture2D* photo);
    void Clear();
    engine::TextureId GetTexture() const { return m_texture; }

private:
    engine::Handle<engine::ui::TextureWidget> m_widget;
    engine::TextureId m_texture = engine::NoTexture;
};
