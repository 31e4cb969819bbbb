/*
 * Shows the active effects through pooled sprite and label widgets hung under two nodes of a
 * parent. SetParent makes the nodes, and Draw does nothing without them. Each Draw lays the line
 * segments, then filters and sorts the looks and writes look i into widget i, adding widgets when
 * the pool is too small. Spare widgets are switched off for later frames; the pools are emptied
 * only when the parent changes or the view is destroyed.
 */
#include "ZKEffectLookView.h"

#include "ZKAtlasLibrary.h"
#include "ZKUIEffect.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// A sprite no source knows: a block.
constexpr float FallbackSide = 78.0f;

// Floor first, high last.
int32_t DepthRank(ZKEffectDepthType type)
{
    // Indexed by the enum's value, so the table must follow the enum's order. A value outside it
    // ranks with Low; a negative one turns huge in the cast and is caught by the same test.
    constexpr std::array<int32_t, 4> rank{1, 2, 3, 0}; // Low, Medium, High, Floor
    const auto i = static_cast<size_t>(type);
    return i < rank.size() ? rank[i] : 1;
}

// Equal effects give false both ways round, which is what lets the sort in Draw keep them in list
// order.
bool DrawsBefore(const ZKUIEffect* a, const ZKUIEffect* b)
{
    const int32_t ra = DepthRank(a->m_DepthType), rb = DepthRank(b->m_DepthType);
    if (ra != rb)
        return ra < rb;
    return a->GetSortingOrder() < b->GetSortingOrder();
}

// The look needs a picture name to get a widget at all: one with only text is not shown.
bool IsShown(const ZKUIEffect& effect)
{
    const ZKEffectLook& look = effect.GetLook();
    return effect.IsActive() && !effect.DrawsItself() && !look.Sprite.empty() && look.Alpha > 0.0f &&
           look.Tint.a > 0.0f;
}

// Bolts are laid between two points: their length is their scale, in the
// effects' units, whatever the picture's own height.
bool IsLaidAlong(const std::string& sprite)
{
    return sprite == "fx_bolt";
}

// The sprite's size on its way to the look's own target size.
engine::Vector2 SizeNow(engine::Vector2 sprite, const ZKEffectLook& look)
{
    // Both target sides must be above zero, else the sprite keeps its own size. A 78 x 78 sprite a
    // quarter of the way to 100 x 40 measures 83.5 x 68.5.
    if (!(look.TargetSize.x > 0.0f && look.TargetSize.y > 0.0f))
        return sprite;
    const float t = std::clamp(look.TargetProgress, 0.0f, 1.0f);
    return sprite + (look.TargetSize - sprite) * t;
}
} // namespace

ZKEffectLookView::~ZKEffectLookView()
{
    DropWidgets();
}

void ZKEffectLookView::DropWidgets()
{
    // Every widget is created under one of these two nodes, so only the nodes are destroyed here.
    // The pools must be cleared with them, or later frames would fill handles to destroyed
    // widgets.
    if (engine::Object* root = m_root.Get())
        root->Destroy();
    if (engine::Object* lines = m_lineRoot.Get())
        lines->Destroy();
    m_root = {};
    m_lineRoot = {};
    m_segments.clear();
    m_segmentsShown = 0;
    m_sprites.clear();
    m_labels.clear();
    m_shown.clear();
}

void ZKEffectLookView::SetParent(engine::Object* parent)
{
    // The same parent again keeps the pools. A null parent in place of a live one leaves both
    // nodes empty.
    if (parent == m_parent.Get())
        return;
    DropWidgets();
    m_parent = parent;
    if (parent)
    {
        // Made first, so the lines draw under the looks.
        m_lineRoot = parent->GetWorld().CreateObject("EffectLines", parent);
        m_root = parent->GetWorld().CreateObject("Effects", parent);
    }
}

const engine::ui::Sprite* ZKEffectLookView::GetWidget(size_t i) const
{
    // Bounded by the pool, not by the looks shown, so the widget returned may be a switched-off
    // one.
    return i < m_sprites.size() ? m_sprites[i].Get() : nullptr;
}

const engine::ui::Sprite* ZKEffectLookView::GetLineSegment(size_t i) const
{
    // Bounded by the segments laid in the last Draw; spare ones in the pool are not returned.
    return i < m_segmentsShown ? m_segments[i].Get() : nullptr;
}

void ZKEffectLookView::DrawLines(const std::vector<ZKUIEffect*>& active)
{
    engine::Object* root = m_lineRoot.Get();
    m_segmentsShown = 0;
    if (!root)
        return;
    for (const ZKUIEffect* effect : active)
    {
        const ZKEffectLine* line =
            effect && effect->IsActive() && !effect->DrawsItself() ? effect->GetLine() : nullptr;
        if (!line || line->Sprite.empty() || !(line->Width > 0.0f))
            continue;
        // Starts at the second point: four points make three segments, and one point or none makes
        // nothing.
        for (size_t p = 1; p < line->Points.size(); ++p)
        {
            const engine::Vector3 from = line->Points[p - 1] * m_unitsPerWorld;
            const engine::Vector3 to = line->Points[p] * m_unitsPerWorld;
            const engine::Vector3 d = to - from;
            const float length = d.xy().Length();
            // A tail drawn back into its end has no length left there.
            if (!(length > 0.01f))
                continue;
            // The pool is shared by all lines and grows only when every segment is taken. A
            // segment may have served another effect last frame, so its picture, size and colour
            // are set again below.
            if (m_segmentsShown == m_segments.size())
                m_segments.emplace_back(
                    root->GetWorld().CreateObject("Segment", root)->AddComponent<engine::ui::Sprite>());
            engine::ui::Sprite* sprite = m_segments[m_segmentsShown++].Get();
            if (!sprite)
                continue;
            if (!sprite->GetObject().IsActiveSelf())
                sprite->GetObject().SetActive(true);
            if (sprite->GetAtlas() != effect->GetLook().Atlas)
                sprite->SetAtlas(effect->GetLook().Atlas);
            if (sprite->GetSpriteName() != line->Sprite)
                sprite->SetSpriteName(line->Sprite);
            sprite->SetDimensions(line->Width, length);
            engine::Color c{1.0f, 1.0f, 1.0f, std::clamp(effect->GetLook().Alpha, 0.0f, 1.0f)};
            sprite->SetColor(c);
            engine::Transform& t = sprite->GetObject().GetTransform();
            // The segment is centred on the midpoint and its height runs along the line. Unturned
            // it points up, hence atan2(-x, y), with 57.29578 turning radians into degrees: from
            // (0, 0) to (30, 0) it sits at (15, 0), 30 long, turned by -90.
            t.SetLocalPosition(from + d * 0.5f);
            t.SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(-d.x, d.y) * 57.29578f));
        }
    }
    // Segments left over from a frame with more of them would otherwise stay visible.
    for (size_t i = m_segmentsShown; i < m_segments.size(); ++i)
        if (engine::ui::Sprite* sprite = m_segments[i].Get(); sprite && sprite->GetObject().IsActiveSelf())
            sprite->GetObject().SetActive(false);
}

const engine::ui::Label* ZKEffectLookView::GetTextWidget(size_t i) const
{
    return i < m_labels.size() ? m_labels[i].Get() : nullptr;
}

void ZKEffectLookView::Draw(const std::vector<ZKUIEffect*>& active)
{
    engine::Object* root = m_root.Get();
    if (!root)
        return;
    DrawLines(active);
    // Holds borrowed pointers to the caller's effects, so it is refilled on each Draw.
    m_shown.clear();
    for (const ZKUIEffect* effect : active)
        if (effect && IsShown(*effect))
            m_shown.push_back(effect);
    // Stable and in place (no buffer a frame); the list comes mostly in order.
    for (size_t i = 1; i < m_shown.size(); ++i)
        for (size_t j = i; j > 0 && DrawsBefore(m_shown[j], m_shown[j - 1]); --j)
            std::swap(m_shown[j], m_shown[j - 1]);

    // Sprites and labels are added in pairs, so one index serves both pools.
    while (m_sprites.size() < m_shown.size())
    {
        engine::Object* child = root->GetWorld().CreateObject("Effect", root);
        m_sprites.emplace_back(child->AddComponent<engine::ui::Sprite>());
        engine::Object* words = root->GetWorld().CreateObject("Text", child);
        auto* label = words->AddComponent<engine::ui::Label>();
        label->SetFontSize(40);
        label->SetDimensions(240, 56);
        label->SetAlignment(engine::TextAlign::Center);
        label->SetOverflow(engine::ui::Label::Overflow::ShrinkContent);
        label->SetDepth(1);
        // Dark words: the board's tiles under them are light.
        label->SetColor({0.32f, 0.10f, 0.40f, 1.0f});
        words->SetActive(false);
        m_labels.emplace_back(label);
    }
    // A source set on the view goes before the shared library.
    engine::ui::SpriteSource* source = m_source ? m_source : ZKAtlasLibrary::Shared();
    // Runs over the whole pool rather than the looks shown, so that spare widgets get switched
    // off.
    for (size_t i = 0; i < m_sprites.size(); ++i)
    {
        engine::ui::Sprite* sprite = m_sprites[i].Get();
        if (!sprite)
            continue;
        const bool shown = i < m_shown.size();
        if (sprite->GetObject().IsActiveSelf() != shown)
            sprite->GetObject().SetActive(shown);
        if (!shown)
            continue;
        const ZKUIEffect& effect = *m_shown[i];
        const ZKEffectLook& look = effect.GetLook();
        if (sprite->GetAtlas() != look.Atlas)
            sprite->SetAtlas(look.Atlas);
        const std::string picture = effect.GetShownSprite();
        if (sprite->GetSpriteName() != picture)
            sprite->SetSpriteName(picture);
        engine::ui::SpriteFrame frame;
        // Only the size falls back; the sprite keeps the atlas and picture names set above.
        if (!source || !source->FindSprite(look.Atlas, picture, frame))
            frame.size = {FallbackSide, FallbackSide};
        // The UI draws no mirror image: a flipped effect shows its own picture.
        const engine::Vector3 scale = effect.GetLocalScale();
        const float size = look.Size;
        const engine::Vector2 own = SizeNow(frame.size, look);
        const float width = own.x * std::abs(scale.x) * size;
        // With 100 units per world unit and a size of 1, a bolt scaled to 2 in y is 200 high,
        // while its width still comes from the picture.
        const float height = IsLaidAlong(look.Sprite) ? std::abs(scale.y) * m_unitsPerWorld * size
                                                      : own.y * std::abs(scale.y) * size;
        sprite->SetDimensions(width, height);
        engine::Color c = look.Tint;
        // The two alphas multiply: 0.5 and 0.5 draw at 0.25.
        c.a = std::clamp(look.Tint.a * look.Alpha, 0.0f, 1.0f);
        sprite->SetColor(c);
        engine::Transform& t = sprite->GetObject().GetTransform();
        t.SetLocalPosition(effect.GetWorldPosition() * m_unitsPerWorld);
        t.SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, look.Angle));
        if (engine::ui::Label* label = m_labels[i].Get())
        {
            // Widgets change looks between frames, so a label left on by an earlier look is
            // switched off here when the new one has no text. The words fade with the look's alpha
            // but don't take its tint.
            const bool words = !look.Text.empty();
            if (label->GetObject().IsActiveSelf() != words)
                label->GetObject().SetActive(words);
            if (words && label->GetText() != look.Text)
                label->SetText(look.Text);
            if (words)
                label->SetAlpha(std::clamp(look.Alpha, 0.0f, 1.0f));
        }
    }
}
