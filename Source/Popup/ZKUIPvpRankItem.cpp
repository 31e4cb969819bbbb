/*
 * Builds the template of a PvP ranking line, fills its copies and reports presses on them.
 * RegisterTemplate hands the builder to the shared rank item helper, which Create then uses. Set
 * stores the user ID and rewrites the line, taking name and region from the account when the ID is
 * the player's own. The stored ID is also what a press passes to the click handler, so a line
 * answers presses for whichever user it was last filled with.
 */
#include "ZKUIPvpRankItem.h"

#include "ZKContentsRules.h"
#include "ZKGameDataQuery.h"
#include "ZKHudBuild.h"
#include "ZKItemData.h"
#include "ZKObjectSpawnUtil.h"
#include "ZKPopupServices.h"
#include "ZKStringUtil.h"
#include "ZKUIRankItemTemplate.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
namespace PB = ZKPopupBuild;
using Row = ZKUIPvpRankItem;

// Runs on the template's root and stores on the component a handle to each widget that Set changes
// later. The flag, grade and portrait start without a sprite name or item, which Set supplies.
void BuildRankItem(engine::Object& root)
{
    auto* item = root.AddComponent<Row>();
    engine::ui::Sprite* bg =
        B::AddSprite(root, "BG", B::CommonAtlas, "UI_Panel", {Row::Width, 62}, {}, 22);
    bg->SetColor({0.98f, 0.93f, 0.84f, 1});
    bg->SetHitTarget(true);
    // The callback reaches the line through a handle, so a press after the component is gone does
    // nothing.
    B::AddButton(*bg, [handle = engine::Handle<Row>(item)]
                 {
                     if (Row* r = handle.Get())
                         r->OnClickEnter();
                 });
    item->_RankIcon = B::AddSprite(root, "RankIcon", B::CommonAtlas, "", {56, 56}, {-262, 0, 0}, 24);
    item->_RankLabel = B::AddLabel(root, "Label_Rank", 30, {70, 40}, {-198, 0, 0}, 25);
    // The flag and the portrait stand side by side ahead of the name, the
    // portrait's count under its picture, all inside the line.
    item->_flagSprite = B::AddSprite(root, "Flag", B::CommonAtlas, "", {42, 28}, {-140, 0, 0}, 24);
    engine::Object* portrait = B::Child(root, "Portrait", {-88, 0, 0}, false);
    item->_portRaitIcon = PB::ItemIcon(*portrait, "Icon", {0, 9, 0}, 40, 24);
    // The shared item icon brings its own count label. It is made smaller and moved below the
    // picture here to fit the line's height of 62; an icon without that label is left as it is.
    if (engine::ui::Label* count = item->_portRaitIcon.Count.Get())
    {
        count->SetFontSize(18);
        count->SetDimensions(48, 20);
        count->GetTransform().SetLocalPosition({0, -30, 0});
    }
    item->_portRaitGroup = portrait;
    engine::ui::Label* name = B::AddLabel(root, "Label_Name", 28, {200, 34}, {44, 13, 0}, 25);
    // Player names are free text; with markup off, tag-like characters print literally.
    name->SetMarkup(false);
    name->SetAlignment(engine::TextAlign::Left);
    item->_NickNameLabel = name;
    engine::ui::Label* score = B::AddLabel(root, "Label_Score", 24, {200, 26}, {44, -17, 0}, 25);
    score->SetAlignment(engine::TextAlign::Left);
    item->_ScoreLabel = score;

    engine::Object* gold = B::Child(root, "GoldReward", {220, 0, 0});
    B::AddSprite(*gold, "Icon", B::CommonAtlas, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold),
                 {40, 40}, {-40, 0, 0}, 24);
    item->_GoldRewardLabel = B::AddLabel(*gold, "Label_Gold", 26, {90, 36}, {30, 0, 0}, 25);
    item->m_GoldRewardGroup = gold;

    engine::Object* up = B::Child(root, "RankUp", {220, 0, 0}, false);
    B::AddSprite(*up, "BG", B::CommonAtlas, "UI_Button_Green", {120, 50}, {}, 24);
    engine::ui::Label* upLabel = B::AddLabel(*up, "Label_Up", 28, {110, 40}, {}, 25);
    upLabel->SetColor(engine::Color::White());
    item->_RankUpgradeLabel = upLabel;
    item->_RankUpgradeGroup = up;
}
} // namespace

void ZKUIPvpRankItem::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKUIRankItemTemplate::Register(library, TemplatePath, "UIPvpRank", BuildRankItem);
}

ZKUIPvpRankItem* ZKUIPvpRankItem::Create(engine::Object* parent)
{
    return ZKUIRankItemTemplate::Create<ZKUIPvpRankItem>(parent);
}

std::string ZKUIPvpRankItem::ShownName(const std::string& nickname)
{
    return ZKStringUtil::Truncate(nickname, NameCharacters, "...");
}

int32_t ZKUIPvpRankItem::RewardGold(int32_t rank)
{
    // Ranks start at 1, so an unranked line earns 0 without a lookup.
    if (rank < 1)
        return 0;
    const uint32_t reward = ZKGameDataQuery::GetPvpRankRewardID(rank);
    // A rank without a reward has ID 0 and gives 0 gold. For the others only the first item's
    // minimum count is shown.
    return reward != 0 ? ZKGameDataQuery::GetFirstAssignItemMinCount(reward) : 0;
}

void ZKUIPvpRankItem::Set(const std::string& userId, const std::string& nickname, const std::string& regionCode,
                          int32_t rank, int64_t score, uint32_t portraitId, bool showReward)
{
    // Clears the badge a previous use of the line may have left on.
    PB::SetShown(_RankUpgradeGroup, false);
    _userID = userId;
    PB::SetText(_ScoreLabel, ZKUIUtilText::FormatCount(score));
    const ZKLocalUserData& me = ZKContentsRules::Account().UserData;
    // An empty ID never counts as the player's own, even when the account's ID is empty too;
    // otherwise such lines would all show the local player's name and region.
    const bool mine = !userId.empty() && userId == me.PlayGameID;
    const ZKContentsContext& context = ZKContentsRules::Context();
    // On the player's own line the passed regionCode is ignored in favour of the current region.
    // If the context has no Region hook the region is empty, not the passed code.
    const std::string region = mine ? (context.Region ? context.Region() : std::string{}) : regionCode;
    PB::SetText(_NickNameLabel, ShownName(mine ? me.PlayGameUserName : nickname));
    if (engine::ui::Sprite* flag = _flagSprite.Get())
    {
        const std::string sprite = ZKUIUtilText::GetCountryName(region);
        flag->SetSpriteName(sprite);
        // The object is switched both ways on each fill, so a line reused for a player without a
        // flag hides the old one, and the next known region brings it back.
        flag->GetObject().SetActive(!sprite.empty());
    }
    if (engine::ui::Sprite* grade = _RankIcon.Get())
        grade->SetSpriteName(ZKUIUtilText::GetRankGradeSpriteName(rank));
    PB::SetText(_RankLabel, ZKUIUtilText::FormatRank(rank));
    PB::SetShown(m_GoldRewardGroup, showReward);
    // The label is written only when its group shows; a hidden group may keep the amount of an
    // earlier fill.
    if (showReward)
        PB::SetText(_GoldRewardLabel, std::to_string(RewardGold(rank)));
    const ZKPopupServices& s = ZKPopupServices::Get();
    // ID 0 and a missing FindItem hook both count as no portrait, so neither reaches the lookup.
    const ZKItemData* item = portraitId != 0 && s.FindItem ? s.FindItem(portraitId) : nullptr;
    // The ID has to name an item of the portrait kind; any other item hides the group. This flag
    // also implies a non-null item, which the icon call below relies on when it reads the atlas
    // and sprite.
    const bool portrait = item && item->itemType() == ZKItemType::Portrait;
    PB::SetShown(_portRaitGroup, portrait);
    if (portrait)
        PB::SetIcon(_portRaitIcon, portraitId, 1, item->IconAtlas, item->IconSprite);
}

void ZKUIPvpRankItem::SetActive(bool active)
{
    ZKObjectSpawnUtil::SetActiveIfChanged(&GetObject(), active);
}

void ZKUIPvpRankItem::OnClickEnter()
{
    // A line that has not been filled, or was filled without a user ID, has nobody to report and
    // ignores the press, as does one with no handler set.
    if (!_userID.empty() && _onClick)
        _onClick(_userID);
}
