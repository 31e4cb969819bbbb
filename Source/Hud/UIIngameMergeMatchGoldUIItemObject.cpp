/*
 * Builds and updates a single rung: block sprites, a gold label, a glow while it is unreached and
 * a check mark once it is reached. Create makes the objects in the unchecked state, Set fills in
 * the kind and gold, and SetCheck swaps glow for check. The kind kept by Set is what the track
 * compares with the best level through BlockType.
 */
#include "UIIngameMergeMatchGoldUIItemObject.h"

#include "ZKHudBuild.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstdio>

namespace
{
constexpr const char* BlockAtlas = "Atlas/IngameBlockAtlas1";
}

UIIngameMergeMatchGoldUIItemObject* UIIngameMergeMatchGoldUIItemObject::Create(engine::Object& parent)
{
    using B = ZKHudBuild;
    engine::Object* root = B::Child(parent, "UIIngameMergeMatchGoldUIItemObject");
    auto* item = root->AddComponent<UIIngameMergeMatchGoldUIItemObject>();
    item->m_GlowGroup = B::Child(*root, "GlowGroup");
    // The two glows share one parent, so Set can choose between them by kind while SetCheck shows
    // or hides the pair without disturbing that choice.
    item->m_GlowNormalGroup = B::Child(*item->m_GlowGroup.Get(), "GlowNormal");
    B::AddSprite(*item->m_GlowNormalGroup.Get(), "Glow", B::CommonAtlas, "UI_Frame", {84, 84}, {0, 8, 0}, 4)
        ->SetColor({1.0f, 0.9f, 0.4f, 1});
    item->m_GlowMaxGroup = B::Child(*item->m_GlowGroup.Get(), "GlowMax", {}, false);
    B::AddSprite(*item->m_GlowMaxGroup.Get(), "Glow", B::CommonAtlas, "UI_Frame", {84, 84}, {0, 8, 0}, 4)
        ->SetColor({1.0f, 0.5f, 0.9f, 1});
    item->m_MergeMatchBGSprite = B::AddSprite(*root, "BG", BlockAtlas, "", {72, 72}, {0, 8, 0}, 5);
    item->m_MergeMatchIconSprite = B::AddSprite(*root, "Icon", BlockAtlas, "", {64, 64}, {0, 8, 0}, 6);
    item->m_MergeMatchNumberSprite = B::AddSprite(*root, "Number", BlockAtlas, "", {28, 28}, {26, 30, 0}, 7);
    item->m_lbGoldCount = B::AddLabel(*root, "GoldCount", 22, {90, 26}, {0, -40, 0}, 8);
    // The strip lies on the scene's dark background.
    item->m_lbGoldCount.Get()->SetColor({1.0f, 0.86f, 0.35f, 1});
    item->m_CheckGroup = B::Child(*root, "CheckGroup", {24, -14, 0}, false);
    B::AddSprite(*item->m_CheckGroup.Get(), "Check", B::CommonAtlas, "hud_check", {34, 34}, {}, 9);
    return item;
}

std::string UIIngameMergeMatchGoldUIItemObject::SpriteName(int kind, const char* suffix)
{
    if (kind < 1 || kind > MaxKind)
        return {};
    // The prefix and two digits take 14 characters, which leaves 17 for the suffix before snprintf
    // cuts the name short. Kind 3 with "_num" gives "G_MergeMatch03_num".
    char name[32];
    std::snprintf(name, sizeof name, "G_MergeMatch%02d%s", kind, suffix);
    return name;
}

bool UIIngameMergeMatchGoldUIItemObject::Set(int kind, int32_t gold)
{
    m_kind = kind;
    if (engine::ui::Label* label = m_lbGoldCount.Get())
        label->SetText(ZKUIUtilText::FormatThousands(gold));
    if (engine::ui::Sprite* icon = m_MergeMatchIconSprite.Get())
        icon->SetSpriteName(SpriteName(kind, ""));
    if (engine::ui::Sprite* number = m_MergeMatchNumberSprite.Get())
        number->SetSpriteName(SpriteName(kind, "_num"));
    if (engine::ui::Sprite* bg = m_MergeMatchBGSprite.Get())
        bg->SetSpriteName(SpriteName(kind, "_e"));
    // Exactly one of the two glows is switched on, the second one for MaxKind alone. Whether it is
    // seen still depends on m_GlowGroup.
    if (engine::Object* glow = m_GlowNormalGroup.Get())
        glow->SetActive(kind != MaxKind);
    if (engine::Object* glow = m_GlowMaxGroup.Get())
        glow->SetActive(kind == MaxKind);
    return true;
}

void UIIngameMergeMatchGoldUIItemObject::SetCheck(bool on)
{
    if (engine::Object* check = m_CheckGroup.Get())
        check->SetActive(on);
    if (engine::Object* glow = m_GlowGroup.Get())
        glow->SetActive(!on);
}

// The check object's own active flag is the only record of the state, so the answer holds even
// while the whole track is hidden. A rung whose check object is gone counts as unchecked.
bool UIIngameMergeMatchGoldUIItemObject::IsChecked() const
{
    const engine::Object* check = m_CheckGroup.Get();
    return check && check->IsActiveSelf();
}
