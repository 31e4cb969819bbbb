#pragma once

#include "ZKUIItemIconRules.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Transform;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

// The shared icon templates: one hidden sprite per icon kind, whose local
// scale, position and z turn icons of that kind copy, so a costume drawn
// standing and a guitar drawn seated fit the same frame.
class ZKUIItemIconProperty final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UIItemIconProperty";

    // Indexed by ZKItemIconPropertyKind; set in the scene editor.
    std::vector<engine::Handle<engine::ui::Sprite>> m_ItemIconPropertyContainer;

    // A new copy of the template through the resource loaders, its template
    // sprites hidden; null without a template or without the component.
    static ZKUIItemIconProperty* Create();
    void SetParent(engine::Transform* parent);
    // Null for a kind outside the container.
    engine::ui::Sprite* GetItemIconPropertyInfo(ZKItemIconPropertyKind kind) const;
    // The templates are read, never drawn.
    void HideTemplates();
};

// Shows an item as an icon with an optional count, laid out by the shared
// template of the item's kind.
class ZKUIItemIconPropertySetter final : public engine::Component
{
public:
    using ItemLookup = std::function<const ZKItemData*(uint32_t)>;

    float m_LabelOffserY = 0;
    engine::Handle<engine::ui::Sprite> m_IconSprite;
    engine::Handle<engine::ui::Sprite> m_ShadowIconSprite;
    engine::Handle<engine::ui::Label> m_CountLabel;
    bool m_ForceShowCountLabel = false;
    // Where items are looked up; empty means the item table.
    ItemLookup m_ItemLookup;
    // The shared templates; empty means the registered single instance.
    engine::Handle<ZKUIItemIconProperty> m_IconProperty;

    // An id without a row leaves the icon as it was.
    void Set(uint32_t itemId, int32_t count);
    void Set(uint32_t itemId, int32_t count, const std::string& atlasPath, const std::string& spriteName);
    void Clear() { SetShown(0, 0); }
    // The placeholder entry some screens show before their data arrives.
    void ClearToPlaceholder() { SetShown(1, 0); }

    void SetActive(bool active);
    bool GetActive() const;
    void SetScale(float scale);
    float GetIconScale() const;
    engine::Vector3 GetIconWorldPosition() const;
    void SetGrayScale(bool on);

    uint32_t GetItemId() const { return m_itemId; }
    int32_t GetCount() const { return m_count; }

private:
    const ZKItemData* Find(uint32_t itemId) const;
    ZKUIItemIconProperty* Templates() const;
    bool CountLabelShown() const;
    void SetShown(uint32_t itemId, int32_t count)
    {
        m_itemId = itemId;
        m_count = count;
    }

    uint32_t m_itemId = 0;
    int32_t m_count = 0;
};

enum class ZKIconModulePrefType : int32_t
{
    Item = 0,
    Skill = 1,
};

// A small icon the screens' objects drive from the scene editor.
class ZKIconModule : public engine::Component
{
public:
    engine::Handle<engine::ui::Sprite> m_IconSprite;

    void SetIconSprite(const std::string& atlasPath, const std::string& spriteName);
    void SetScale(float scale);
    // Re-parented with a reset transform, taking the parent's layer throughout.
    void SetParent(engine::Transform* parent);
    void SetActive(bool active);
    ZKIconModulePrefType IconModulePrefType() const { return m_prefType; }
    void SetIconModulePrefType(ZKIconModulePrefType type) { m_prefType = type; }

private:
    ZKIconModulePrefType m_prefType = ZKIconModulePrefType::Item;
};

class ZKIconModule_Item final : public ZKIconModule
{
public:
    engine::Handle<engine::ui::Label> m_CountLabel;
    // Shown above 0, digits grouped.
    void SetCount(int32_t count);
};

class ZKIconModule_Skill final : public ZKIconModule
{
public:
    engine::Handle<engine::ui::Label> m_NeedSPLabel;
    void SetNeedSP(int32_t points);
};
