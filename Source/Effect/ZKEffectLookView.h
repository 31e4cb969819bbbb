#pragma once

#include "engine/Handle.h"

#include <cstddef>
#include <vector>

class ZKUIEffect;

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
class SpriteSource;
} // namespace ui
} // namespace engine

// Draws the active effects' looks through the UI toolkit: one sprite widget
// per effect shown, made the first time that many are needed and reused
// after, hidden when fewer are shown. Floor effects draw first, then low,
// medium and high ones; within a depth, by sorting order, then in the order
// they started. Effects that draw themselves (banners) and looks with no
// sprite or no alpha are left out. An effect's line (a streak's tail) is
// drawn under every look, a stretched sprite a segment. A unit of the effects' places is
// unitsPerWorld UI units, as for the particles.
class ZKEffectLookView final
{
public:
    explicit ZKEffectLookView(float unitsPerWorld = 156.0f) : m_unitsPerWorld(unitsPerWorld) {}
    ~ZKEffectLookView();
    ZKEffectLookView(const ZKEffectLookView&) = delete;
    ZKEffectLookView& operator=(const ZKEffectLookView&) = delete;

    // Where the widgets hang (none: nothing is drawn).
    void SetParent(engine::Object* parent);
    // Where the sprites' own sizes come from; none: the game's loaded
    // atlases. A sprite no source knows is a block wide.
    void SetSpriteSource(engine::ui::SpriteSource* source) { m_source = source; }
    void Draw(const std::vector<ZKUIEffect*>& active);

    // The sprite widgets made so far.
    size_t GetWidgetCount() const { return m_sprites.size(); }
    // The widget drawing the i-th effect shown, or none.
    const engine::ui::Sprite* GetWidget(size_t i) const;
    // The words over it, or none; shown only while the look has words.
    const engine::ui::Label* GetTextWidget(size_t i) const;
    // The stretched sprites of the lines drawn by the last draw.
    size_t GetLineSegmentCount() const { return m_segmentsShown; }
    const engine::ui::Sprite* GetLineSegment(size_t i) const;
    // The effects shown by the last draw, in drawing order.
    const std::vector<const ZKUIEffect*>& GetShown() const { return m_shown; }

private:
    void DropWidgets();
    void DrawLines(const std::vector<ZKUIEffect*>& active);

    float m_unitsPerWorld;
    engine::ui::SpriteSource* m_source = nullptr;
    engine::Handle<engine::Object> m_parent;
    // Holds the widgets, so their order among the parent's children is fixed.
    engine::Handle<engine::Object> m_root;
    // The lines' widgets, a child of the parent just before the root.
    engine::Handle<engine::Object> m_lineRoot;
    std::vector<engine::Handle<engine::ui::Sprite>> m_segments;
    size_t m_segmentsShown = 0;
    std::vector<engine::Handle<engine::ui::Sprite>> m_sprites;
    std::vector<engine::Handle<engine::ui::Label>> m_labels;
    std::vector<const ZKUIEffect*> m_shown;
};
