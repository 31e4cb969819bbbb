#pragma once

#include "engine/DrawList.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui
{

// A picture from an atlas by name, drawn whole, as nine slices, or filled.
class Sprite final : public Widget
{
public:
    enum class Type
    {
        Simple,
        Sliced, // corners keep their size, edges and centre stretch
        Filled, // only the fill amount's part, left to right
    };

    const std::string& GetAtlas() const { return m_atlas; }
    void SetAtlas(std::string atlas) { m_atlas = std::move(atlas); }
    const std::string& GetSpriteName() const { return m_spriteName; }
    void SetSpriteName(std::string name) { m_spriteName = std::move(name); }
    // The part of the widget the picture is drawn in, as fractions of its
    // width and height measured from the bottom-left: a scroll-bar thumb.
    struct Region
    {
        float left = 0;
        float bottom = 0;
        float right = 1;
        float top = 1;
        bool operator==(const Region&) const = default;
    };
    Region GetDrawRegion() const { return m_region; }
    void SetDrawRegion(Region r);
    Type GetType() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    float GetFillAmount() const { return m_fill; }
    void SetFillAmount(float f);
    // 0 shows the picture, 1 its grey copy; between, the grey copy over it.
    float GetGreyIntensity() const { return m_grey; }
    void SetGreyIntensity(float g);
    // A vertical colour run over the picture, on top of the widget's colour:
    // the top edge is tinted by the top colour, the bottom edge by the bottom
    // one, blended between. Off, the picture takes the plain colour.
    bool GetApplyGradient() const { return m_applyGradient; }
    void SetApplyGradient(bool on) { m_applyGradient = on; }
    Color GetGradientTop() const { return m_gradientTop; }
    void SetGradientTop(Color c) { m_gradientTop = c; }
    Color GetGradientBottom() const { return m_gradientBottom; }
    void SetGradientBottom(Color c) { m_gradientBottom = c; }
    // Drawn on whole pixels, each edge at the nearest: see-through pieces that
    // share an edge then meet with neither a seam nor a darker overlap.
    bool GetSnapToPixels() const { return m_snap; }
    void SetSnapToPixels(bool on) { m_snap = on; }

private:
    std::string m_atlas;
    std::string m_spriteName;
    Type m_type = Type::Simple;
    float m_fill = 1;
    float m_grey = 0;
    Region m_region;
    bool m_applyGradient = false;
    Color m_gradientTop = Color::White();
    Color m_gradientBottom = Color::White();
    bool m_snap = false;
};

// A whole texture by resource path, with the part of it to show; a main
// texture (a render target drawn this frame) shows in place of the path.
class TextureWidget final : public Widget
{
public:
    const std::string& GetTexturePath() const { return m_path; }
    void SetTexturePath(std::string path) { m_path = std::move(path); }
    TextureId GetMainTexture() const { return m_main; }
    void SetMainTexture(TextureId texture) { m_main = texture; }
    Rect GetUvRect() const { return m_uv; }
    void SetUvRect(Rect uv) { m_uv = uv; }

private:
    std::string m_path;
    TextureId m_main = NoTexture;
    Rect m_uv{0, 0, 1, 1};
};

} // namespace engine::ui
