/*
 * Draws item icons and lays each out after a hidden template sprite chosen by the item's kind. The
 * setter looks up the item, puts its sprite on the icon and shadow, fills the count label, then
 * copies the template's scale, position and z turn onto the icon. Templates come from the setter's
 * own handle or else from one shared instance. The simpler icon modules at the end only write a
 * sprite, a scale and a number, without item lookup or templates.
 */
#include "ZKUIItemIcon.h"

#include "ZKItemData.h"
#include "ZKObjectSpawnUtil.h"
#include "ZKResourceCache.h"
#include "ZKSingleton.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTransformUtil.h"
#include "ZKUIUtilText.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ObjectTemplate.h"

#include <cmath>

namespace
{
// The turn about z of a rotation authored as z, then x, then y.
float ZTurnDegrees(engine::Quaternion q)
{
    // These two rotation matrix entries are cos(x)·sin(z) and cos(x)·cos(z), so atan2 cancels the
    // x part while cos(x) is positive. The factor turns radians into degrees: q = (0, 0, 0.7071,
    // 0.7071) gives m10 = 1 and m11 = 0, hence 90.
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    return std::atan2(m10, m11) * 57.29578f;
}

// The same rotation with its z turn replaced, x and y kept.
engine::Quaternion WithZTurn(engine::Quaternion q, float zDegrees)
{
    // Multiplying on the right applies the extra turn before x and y, so it simply adds to the z
    // already there: from 30 to 90 it turns by 60.
    return q * engine::Quaternion::AngleAxis(zDegrees - ZTurnDegrees(q), {0, 0, 1});
}

void Show(engine::ui::Widget* widget, bool shown)
{
    if (widget)
        widget->GetObject().SetActive(shown);
}

// Digits grouped, with the sign of a negative number.
std::string Grouped(int32_t n)
{
    // Widened first because the lowest int32_t has no positive counterpart in 32 bits.
    const int64_t wide = n;
    return wide < 0 ? "-" + ZKUIUtilText::FormatThousands(-wide) : ZKUIUtilText::FormatThousands(wide);
}

void PutSprite(engine::ui::Sprite* sprite, const std::string& atlasPath, const std::string& spriteName,
               bool pixelPerfect)
{
    if (!sprite)
        return;
    sprite->SetAtlas(atlasPath);
    sprite->SetSpriteName(spriteName);
    if (pixelPerfect)
        sprite->MakePixelPerfect();
}
} // namespace

ZKUIItemIconProperty* ZKUIItemIconProperty::Create()
{
    const auto source = ZKResourceLoaderRegistry::Load<engine::ObjectTemplate>(TemplatePath);
    engine::Object* object = source ? ZKObjectSpawnUtil::InstantiateSafe(source.get()) : nullptr;
    auto* property = object ? object->GetComponent<ZKUIItemIconProperty>() : nullptr;
    if (!property)
    {
        engine::Log::Error(std::string("ZKUIItemIconProperty: no icon templates at ") + TemplatePath);
        return nullptr;
    }
    // The templates only lend their transforms, which stay readable while the sprites are
    // inactive, so they are never meant to be drawn.
    property->HideTemplates();
    return property;
}

void ZKUIItemIconProperty::HideTemplates()
{
    for (const auto& sprite : m_ItemIconPropertyContainer)
        Show(sprite.Get(), false);
}

void ZKUIItemIconProperty::SetParent(engine::Transform* parent)
{
    ZKTransformUtil::SetParentAndReset(parent, &GetObject().GetTransform());
}

engine::ui::Sprite* ZKUIItemIconProperty::GetItemIconPropertyInfo(ZKItemIconPropertyKind kind) const
{
    const auto index = static_cast<int32_t>(kind);
    // A kind beyond the container gives null, as does an empty slot; Set then keeps the neutral
    // layout.
    if (index < 0 || static_cast<size_t>(index) >= m_ItemIconPropertyContainer.size())
        return nullptr;
    return m_ItemIconPropertyContainer[static_cast<size_t>(index)].Get();
}

const ZKItemData* ZKUIItemIconPropertySetter::Find(uint32_t itemId) const
{
    // A lookup that is set replaces the category entirely: when it returns null, the category is
    // not asked as well.
    if (m_ItemLookup)
        return m_ItemLookup(itemId);
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    return items ? items->GetItemByUID(itemId) : nullptr;
}

ZKUIItemIconProperty* ZKUIItemIconPropertySetter::Templates() const
{
    if (auto* own = m_IconProperty.Get())
        return own;
    return ZKSingleton<ZKUIItemIconProperty>::Instance();
}

bool ZKUIItemIconPropertySetter::CountLabelShown() const
{
    const engine::ui::Label* label = m_CountLabel.Get();
    return label && label->GetObject().IsActiveSelf();
}

void ZKUIItemIconPropertySetter::Set(uint32_t itemId, int32_t count)
{
    // An unknown id leaves the icon and label as they were. The overload that is given a sprite
    // still draws it for such an id and hides only the count.
    if (const ZKItemData* item = Find(itemId))
        Set(itemId, count, item->IconAtlas, item->IconSprite);
}

void ZKUIItemIconPropertySetter::Set(uint32_t itemId, int32_t count, const std::string& atlasPath,
                                     const std::string& spriteName)
{
    SetShown(itemId, count);
    engine::ui::Sprite* icon = m_IconSprite.Get();
    PutSprite(icon, atlasPath, spriteName, true);
    PutSprite(m_ShadowIconSprite.Get(), atlasPath, spriteName, true);
    // Reads the label's active flag at each call, not once. With m_LabelOffserY at 10, a template
    // y of 4 becomes 14 while the label shows and stays 4 while it is hidden.
    const auto raised = [this](engine::Vector3 p) {
        return CountLabelShown() ? engine::Vector3{p.x, p.y + m_LabelOffserY, p.z} : p;
    };
    if (icon)
    {
        // Back to a neutral transform first, so an item without a template doesn't inherit the
        // scale, place or z turn of the item shown before. The x and y turns are kept.
        engine::Transform& t = icon->GetObject().GetTransform();
        t.SetLocalScale({1, 1, 1});
        t.SetLocalPosition(raised({0, 0, 0}));
        t.SetLocalRotation(WithZTurn(t.GetLocalRotation(), 0));
    }

    const ZKItemData* item = Find(itemId);
    if (!item)
    {
        Show(m_CountLabel.Get(), false);
        return;
    }
    // The label has to be settled before the template's position is applied below, since raised()
    // depends on whether it shows.
    if (engine::ui::Label* label = m_CountLabel.Get())
    {
        const auto text = ZKUIItemIconRules::CountOf(item, count, m_ForceShowCountLabel);
        label->SetText(text.text);
        Show(label, text.shown);
    }

    const ZKUIItemIconProperty* templates = Templates();
    const engine::ui::Sprite* layout =
        templates ? templates->GetItemIconPropertyInfo(ZKUIItemIconRules::KindOf(item)) : nullptr;
    if (!layout || !icon)
        return;
    const engine::Transform& from = layout->GetObject().GetTransform();
    engine::Transform& t = icon->GetObject().GetTransform();
    t.SetLocalScale(from.GetLocalScale());
    t.SetLocalPosition(raised(from.GetLocalPosition()));
    t.SetLocalRotation(WithZTurn(t.GetLocalRotation(), ZTurnDegrees(from.GetLocalRotation())));
}

void ZKUIItemIconPropertySetter::SetActive(bool active)
{
    GetObject().SetActive(active);
}

bool ZKUIItemIconPropertySetter::GetActive() const
{
    return GetObject().IsActiveSelf();
}

void ZKUIItemIconPropertySetter::SetScale(float scale)
{
    GetObject().GetTransform().SetLocalScale({scale, scale, scale});
}

float ZKUIItemIconPropertySetter::GetIconScale() const
{
    const float own = GetObject().GetTransform().GetLocalScale().x;
    const engine::ui::Sprite* icon = m_IconSprite.Get();
    // Only the two local scales are multiplied, so 0.5 here and 0.8 on the icon give 0.4; scales
    // of parents further up are not counted.
    return icon ? own * icon->GetObject().GetTransform().GetLocalScale().x : own;
}

engine::Vector3 ZKUIItemIconPropertySetter::GetIconWorldPosition() const
{
    const engine::ui::Sprite* icon = m_IconSprite.Get();
    return (icon ? icon->GetObject() : GetObject()).GetTransform().GetPosition();
}

void ZKUIItemIconPropertySetter::SetGrayScale(bool on)
{
    if (engine::ui::Sprite* icon = m_IconSprite.Get())
        icon->SetGreyIntensity(on ? 1.0f : 0.0f);
}

void ZKIconModule::SetIconSprite(const std::string& atlasPath, const std::string& spriteName)
{
    // Unlike the setter's icon, this sprite is not passed through MakePixelPerfect.
    PutSprite(m_IconSprite.Get(), atlasPath, spriteName, false);
}

void ZKIconModule::SetScale(float scale)
{
    GetObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void ZKIconModule::SetParent(engine::Transform* parent)
{
    ZKTransformUtil::AttachWithLayer(parent, &GetObject().GetTransform());
}

void ZKIconModule::SetActive(bool active)
{
    GetObject().SetActive(active);
}

void ZKIconModule_Item::SetCount(int32_t count)
{
    if (engine::ui::Label* label = m_CountLabel.Get())
    {
        label->SetText(Grouped(count));
        // Zero and negative counts hide the label, though their text is still written.
        Show(label, count > 0);
    }
}

void ZKIconModule_Skill::SetNeedSP(int32_t points)
{
    // Visibility is left alone here, so a cost of zero is written as a number and does not hide
    // the label.
    if (engine::ui::Label* label = m_NeedSPLabel.Get())
        label->SetText(Grouped(points));
}
