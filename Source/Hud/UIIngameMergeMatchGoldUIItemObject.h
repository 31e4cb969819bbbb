#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <string>

namespace engine::ui
{
class Label;
class Sprite;
} // namespace engine::ui

// One rung of the Merge Match gold track: a block kind, its number and the
// gold its first making pays, checked once reached.
class UIIngameMergeMatchGoldUIItemObject final : public engine::Component
{
public:
    static constexpr int MaxKind = 12;

    engine::Handle<engine::ui::Label> m_lbGoldCount;
    engine::Handle<engine::ui::Sprite> m_MergeMatchIconSprite;
    engine::Handle<engine::ui::Sprite> m_MergeMatchBGSprite;
    engine::Handle<engine::ui::Sprite> m_MergeMatchNumberSprite;
    engine::Handle<engine::Object> m_GlowGroup;
    engine::Handle<engine::Object> m_GlowNormalGroup;
    engine::Handle<engine::Object> m_GlowMaxGroup;
    engine::Handle<engine::Object> m_CheckGroup;

    static UIIngameMergeMatchGoldUIItemObject* Create(engine::Object& parent);
    // "G_MergeMatch01" .. "G_MergeMatch12" plus the suffix; none for kind 0.
    static std::string SpriteName(int kind, const char* suffix);

    bool Set(int kind, int32_t gold);
    void SetCheck(bool on);
    bool IsChecked() const;
    int BlockType() const { return m_kind; }

private:
    int m_kind = 0;
};
