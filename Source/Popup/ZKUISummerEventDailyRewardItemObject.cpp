/*
 * Builds a calendar cell in code and fills it for one day. RegisterTemplate stores the local Build
 * function under TemplatePath, and Create instantiates that path, so registration has to come
 * first. Set then clears the cell, takes the first entry of each reward group and spreads the
 * entries over one large or two small icons. Clicks go from the background button through
 * OnClickEnter to the listener, which receives the cell itself.
 */
#include "ZKUISummerEventDailyRewardItemObject.h"

#include "ZKContentsTables.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRewardData.h"
#include "ZKUITemplate.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using R = ZKUISummerEventDailyRewardItemObject;

// The icon starts hidden and is shown by Fill. The count is centred 12 units below the picture's
// lower edge: at y = -52 for size 80 and at -40 for size 56.
void BuildIcon(engine::Object& parent, R::IconSetter& setter, const char* name, engine::Vector3 at, float size)
{
    engine::Object* root = PB::B::Child(parent, name, at, false);
    setter.Root = root;
    setter.Picture = PB::B::AddSprite(*root, "Sprite_Item", PB::B::CommonAtlas, "UI_Panel", {size, size}, {}, 22);
    setter.Count = PB::Caption(*root, "Label_Count", 22, {110, 28}, {0, -size / 2 - 12, 0}, {}, 23);
}

void Build(engine::Object& root)
{
    auto* row = root.AddComponent<R>();
    PB::B::AddSprite(root, "BG", PB::B::CommonAtlas, "UI_Frame", {140, 170}, {}, 20)->SetHitTarget(true);
    // The click handler holds a Handle instead of the raw pointer, so a click that arrives after
    // the cell is gone finds null and does nothing. The lookup depends on the name "BG" given to
    // the sprite just above.
    PB::B::AddButton(*root.FindChild("BG")->GetComponent<engine::ui::Sprite>(), [row = engine::Handle<R>(row)]
                     {
                         if (R* r = row.Get())
                             r->OnClickEnter();
                     });
    engine::Object* tomorrow = PB::B::Child(root, "Group_BGTomorrow");
    row->m_BGTomorrowGroup = tomorrow;
    PB::B::AddSprite(*tomorrow, "Shade", "", "", {136, 166}, {}, 21)->SetColor({1, 1, 1, 0.35f});
    row->m_DayLabel = PB::Caption(root, "Label_Day", 24, {130, 30}, {0, 64, 0}, {}, 23);
    BuildIcon(root, row->m_RewardIconSetter01, "Icon_01", {0, 0, 0}, 80);
    // The two small icons lie side by side: at 56 wide and 32 off centre they cover -60 to -4 and
    // 4 to 60, inside the 140 wide frame.
    BuildIcon(root, row->_rewardIconSetter02, "Icon_02", {-32, 0, 0}, 56);
    BuildIcon(root, row->_rewardIconSetter03, "Icon_03", {32, 0, 0}, 56);
    for (size_t i = 0; i < row->m_AlreadyGetRewardCheckGroups.size(); ++i)
    {
        engine::Object* check = PB::B::Child(root, "Group_Check" + std::to_string(i + 1), {}, false);
        row->m_AlreadyGetRewardCheckGroups[i] = check;
        // Only the first group gets a picture. UpdateCheckGroups switches all three groups
        // together, so a mark in each would draw three checks on top of one another.
        if (i == 0)
            PB::B::AddSprite(*check, "Check", PB::B::CommonAtlas, "hud_check", {70, 70}, {0, 0, 0}, 30);
    }
    engine::Object* effect = PB::B::Child(root, "Group_Effect", {}, false);
    row->m_EfectGroup = effect;
    // Depth 19 places the glow behind the frame at 20, and its size lets 5 units show past each
    // edge.
    PB::B::AddSprite(*effect, "Glow", PB::B::CommonAtlas, "hud_hint_glow", {150, 180}, {}, 19);
}

// The shown count is the entry's MaxCount, and the same number is kept in the setter for later
// readers.
void Fill(R::IconSetter& setter, const ZKRewardDropAssignItem& entry, const std::string& atlas,
          const std::string& sprite)
{
    setter.ItemUID = entry.ItemRefUID;
    setter.ItemCount = entry.MaxCount;
    PB::SetShown(setter.Root, true);
    if (engine::ui::Sprite* picture = setter.Picture.Get())
    {
        picture->SetAtlas(atlas);
        picture->SetSpriteName(sprite);
    }
    PB::SetText(setter.Count, "x" + std::to_string(entry.MaxCount));
}
} // namespace

void ZKUISummerEventDailyRewardItemObject::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Makes a second registration do nothing, so callers may repeat it.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UISummerEventDailyRewardItemObject";
    library.Register(TemplatePath, std::move(node), Build);
}

ZKUISummerEventDailyRewardItemObject* ZKUISummerEventDailyRewardItemObject::Create(engine::Object& parent)
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath, &parent);
    return object ? object->GetComponent<R>() : nullptr;
}

// Can be called again on the same cell. It returns true even when the drop is missing or empty;
// the cell then shows its day number without icons.
bool ZKUISummerEventDailyRewardItemObject::Set(ZKDailyRewardDayState state, uint32_t rewardDropUID, int32_t dayIndex)
{
    // All three icons are cleared first, since a cell going from two rewards to one would
    // otherwise keep the old pair beside the new large icon.
    for (IconSetter* setter : {&m_RewardIconSetter01, &_rewardIconSetter02, &_rewardIconSetter03})
    {
        PB::SetShown(setter->Root, false);
        setter->ItemUID = 0;
        setter->ItemCount = 0;
    }
    m_dayIndex = dayIndex;
    // dayIndex counts from zero, so index 13 reads as day 14.
    PB::SetText(m_DayLabel, ZKPopupText::Format(ZKPopupText::Get(DayText, "Day {0}"), std::to_string(dayIndex + 1)));
    UpdateCheckGroups(state);
    // The first entry of each group, from the tables the contents rules read.
    std::vector<const ZKRewardDropAssignItem*> entries;
    if (const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(rewardDropUID))
        for (const auto& group : drop->Datas)
            if (group && !group->Datas.empty())
                entries.push_back(group->Datas.front().get());
    // The link follows the first reward only, and 0 stands for no reward.
    m_rewardItemLinkID = entries.empty() ? 0 : entries[0]->ItemRefUID;
    const auto& find = ZKPopupServices::Get().FindItem;
    // An unknown item gives empty names. The cast below also accepts that null item and yields
    // null, so the special case for the last day is simply passed over.
    const auto picture = [&](const ZKRewardDropAssignItem& entry, bool isFirst) -> std::pair<std::string, std::string>
    {
        const ZKItemData* item = find ? find(entry.ItemRefUID) : nullptr;
        std::pair<std::string, std::string> icon{item ? item->IconAtlas : std::string(),
                                                 item ? item->IconSprite : std::string()};
        // The last day's money reward shows the drop's own picture when it has one.
        if (isFirst && dayIndex == LastDayIndex && dynamic_cast<const ZKItemData_Money*>(item))
        {
            const ZKRewardDropBase* drop = ZKContentsTables::AssignDrop(rewardDropUID);
            if (drop && !drop->IconAtlas.empty())
                icon = {drop->IconAtlas, drop->IconSprite};
        }
        return icon;
    };
    if (!entries.empty())
    {
        const auto [atlas, sprite] = picture(*entries[0], true);
        // A single entry uses the large icon. With two or more, the first goes left and the second
        // right; a third is not shown.
        Fill(entries.size() >= 2 ? _rewardIconSetter02 : m_RewardIconSetter01, *entries[0], atlas, sprite);
    }
    if (entries.size() >= 2)
    {
        const auto [atlas, sprite] = picture(*entries[1], false);
        Fill(_rewardIconSetter03, *entries[1], atlas, sprite);
    }
    return true;
}

void ZKUISummerEventDailyRewardItemObject::UpdateCheckGroups(ZKDailyRewardDayState state)
{
    // Any other state value leaves the checks and the shade as they were.
    if (state != ZKDailyRewardDayState::Tomorrow && state != ZKDailyRewardDayState::AlreadyGetReward)
        return;
    const bool taken = state == ZKDailyRewardDayState::AlreadyGetReward;
    for (const auto& check : m_AlreadyGetRewardCheckGroups)
        PB::SetShown(check, taken);
    PB::SetShown(m_BGTomorrowGroup, !taken);
}

void ZKUISummerEventDailyRewardItemObject::SetActiveEffect(bool on)
{
    PB::SetShown(m_EfectGroup, on);
}

void ZKUISummerEventDailyRewardItemObject::OnClickEnter()
{
    // Calling an empty std::function would throw, so a cell without a listener ignores the click.
    if (m_listener)
        m_listener(*this);
}
