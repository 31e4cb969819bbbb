/*
 * Builds the template of a ranking line and fills its copies. RegisterTemplate hands the builder
 * to the shared rank item helper, which Create then uses to make lines. Set writes the whole line
 * and picks one of two right-hand contents, the reward gold or the best block. SetRankUpLabel puts
 * a third in the block's place and has to follow Set, because Set hides it again.
 */
#include "ZKUIMergeMatchRankItem.h"

#include "ZKContentsRules.h"
#include "ZKGameDataQuery.h"
#include "ZKHudBuild.h"
#include "ZKObjectSpawnUtil.h"
#include "ZKStringUtil.h"
#include "ZKUIRankItemTemplate.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
constexpr const char* BlockAtlas = "Atlas/IngameBlockAtlas1";

// Runs on the template's root. Every widget that Set changes later is stored as a handle on the
// component; the fixed ones, such as the gold icon, are not kept.
void BuildRankItem(engine::Object& root)
{
    auto* item = root.AddComponent<ZKUIMergeMatchRankItem>();
    B::AddSprite(root, "BG", B::CommonAtlas, "UI_Panel", {ZKUIMergeMatchRankItem::Width, 62}, {}, 22)
        ->SetColor({0.98f, 0.93f, 0.84f, 1});
    item->_RankIcon = B::AddSprite(root, "RankIcon", B::CommonAtlas, "", {56, 56}, {-262, 0, 0}, 24);
    item->_RankLabel = B::AddLabel(root, "Label_Rank", 30, {80, 40}, {-196, 0, 0}, 25);
    engine::ui::Label* name = B::AddLabel(root, "Label_Name", 28, {240, 40}, {-30, 12, 0}, 25);
    // Nicknames are free text, so markup is off and tag-like characters in a name print as they
    // are.
    name->SetMarkup(false);
    name->SetAlignment(engine::TextAlign::Left);
    item->_NickNameLabel = name;
    engine::ui::Label* score = B::AddLabel(root, "Label_Score", 24, {240, 32}, {-30, -18, 0}, 25);
    score->SetAlignment(engine::TextAlign::Left);
    item->_ScoreLabel = score;

    engine::Object* gold = B::Child(root, "GoldReward", {200, 0, 0});
    B::AddSprite(*gold, "Icon", B::CommonAtlas, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold), {40, 40},
                 {-40, 0, 0}, 24);
    item->_GoldRewardLabel = B::AddLabel(*gold, "Label_Gold", 26, {110, 36}, {40, 0, 0}, 25);
    item->m_GoldRewardGroup = gold;

    engine::Object* best = B::Child(root, "BestBlock", {230, 0, 0});
    item->_BestMakeBGSprite = B::AddSprite(*best, "BG", BlockAtlas, "", {70, 70}, {}, 23);
    item->_BestMakeSprite = B::AddSprite(*best, "Block", BlockAtlas, "", {60, 60}, {}, 24);
    item->_BestMakeNumberSprite = B::AddSprite(*best, "Number", BlockAtlas, "", {30, 30}, {22, -22, 0}, 25);
    item->m_BestBlockGroup = best;

    engine::Object* up = B::Child(root, "RankUp", {220, 0, 0}, false);
    B::AddSprite(*up, "BG", B::CommonAtlas, "UI_Button_Green", {120, 50}, {}, 24);
    engine::ui::Label* upLabel = B::AddLabel(*up, "Label_Up", 28, {110, 40}, {}, 25);
    upLabel->SetColor(engine::Color::White());
    item->_RankUpgradeLabel = upLabel;
    item->_RankUpgradeGroup = up;
}

// These three helpers skip an empty or expired handle, so a line lacking some widget still fills
// the rest.
void SetSprite(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name)
{
    if (engine::ui::Sprite* s = sprite.Get())
        s->SetSpriteName(name);
}

void SetLabel(const engine::Handle<engine::ui::Label>& label, const std::string& text)
{
    if (engine::ui::Label* l = label.Get())
        l->SetText(text);
}

void Show(const engine::Handle<engine::Object>& object, bool shown)
{
    if (engine::Object* o = object.Get())
        ZKObjectSpawnUtil::SetActiveIfChanged(o, shown);
}
} // namespace

void ZKUIMergeMatchRankItem::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKUIRankItemTemplate::Register(library, TemplatePath, "UIMergeMatchRank", BuildRankItem);
}

ZKUIMergeMatchRankItem* ZKUIMergeMatchRankItem::Create(engine::Object* parent)
{
    return ZKUIRankItemTemplate::Create<ZKUIMergeMatchRankItem>(parent);
}

std::string ZKUIMergeMatchRankItem::ShownName(const std::string& nickname)
{
    return ZKStringUtil::Truncate(nickname, NameCharacters, "...");
}

int32_t ZKUIMergeMatchRankItem::RewardGold(int32_t rank)
{
    // Ranks count from 1; zero or a negative rank means unranked and never reaches the reward
    // lookup.
    if (rank < 1)
        return 0;
    const uint32_t reward = ZKGameDataQuery::GetMMRankRewardID(rank);
    // Reward ID 0 stands for no reward. Otherwise the amount is the minimum count of the reward's
    // first item, so further items in the same reward do not add to the figure.
    return reward != 0 ? ZKGameDataQuery::GetFirstAssignItemMinCount(reward) : 0;
}

std::string ZKUIMergeMatchRankItem::BestBlockSprite(int32_t bestNumber)
{
    if (bestNumber < 1 || bestNumber > 12)
        return {};
    // Numbers below ten get a leading zero to keep two digits: 7 gives "G_MergeMatch07" and 12
    // gives "G_MergeMatch12".
    return std::string("G_MergeMatch") + (bestNumber < 10 ? "0" : "") + std::to_string(bestNumber);
}

void ZKUIMergeMatchRankItem::Set(const std::string& userId, const std::string& nickname, int32_t rank, int64_t score,
                                 int32_t bestNumber, bool showReward)
{
    // A line may be filled more than once, so a rank-up badge left from an earlier use is cleared
    // first.
    Show(_RankUpgradeGroup, false);
    _userID = userId;
    SetLabel(_ScoreLabel, ZKUIUtilText::FormatCount(score));
    const ZKLocalUserData& me = ZKContentsRules::Account().UserData;
    // The empty check matters: without it, a line with no user ID would match an account that has
    // no ID either and take over its name.
    const std::string& name = !userId.empty() && userId == me.PlayGameID ? me.PlayGameUserName : nickname;
    SetLabel(_NickNameLabel, ShownName(name));
    SetSprite(_RankIcon, ZKUIUtilText::GetMergeMatchRankGradeSpriteName(rank));
    SetLabel(_RankLabel, ZKUIUtilText::FormatRank(rank));
    Show(m_GoldRewardGroup, showReward);
    // The two groups sit in nearly the same spot on the right, so exactly one of them is switched
    // on here.
    Show(m_BestBlockGroup, !showReward);
    if (showReward)
    {
        SetLabel(_GoldRewardLabel, std::to_string(RewardGold(rank)));
        return;
    }
    // No block was reached yet, so the group shown just above is hidden again and the line's right
    // side stays empty.
    if (bestNumber < 1)
    {
        Show(m_BestBlockGroup, false);
        return;
    }
    // The three layers share one base name: 7 gives "G_MergeMatch07" for the block,
    // "G_MergeMatch07_num" for its number and "G_MergeMatch07_e" for the background. For 13 the
    // base is empty, and the suffixes are left off so that all three names are empty rather than a
    // bare "_num" or "_e".
    const std::string sprite = BestBlockSprite(bestNumber);
    SetSprite(_BestMakeSprite, sprite);
    SetSprite(_BestMakeNumberSprite, sprite.empty() ? sprite : sprite + "_num");
    SetSprite(_BestMakeBGSprite, sprite.empty() ? sprite : sprite + "_e");
}

void ZKUIMergeMatchRankItem::SetRankUpLabel(int32_t count)
{
    // Takes the place of the best block only. The gold group keeps its state, so this suits a line
    // filled with showReward false. The count is printed as given, with no sign and no check for
    // zero.
    Show(_RankUpgradeGroup, true);
    Show(m_BestBlockGroup, false);
    SetLabel(_RankUpgradeLabel, std::to_string(count));
}

void ZKUIMergeMatchRankItem::SetActive(bool active)
{
    ZKObjectSpawnUtil::SetActiveIfChanged(&GetObject(), active);
}
