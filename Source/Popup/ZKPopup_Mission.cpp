/*
 * Runs the missions popup: a quest tab and an achievement tab built on shared row and tab code.
 * Build makes the object tree and fills the handles, OnInitialize has the tabs create their rows,
 * and OnShow selects the tab named in the arguments. A claim goes from the row to its tab, which
 * sends the request, shows the first reward and then refreshes the rows from ZKSocialServices.
 * Those services are optional functions, so each is tested before it is called. Request and reward
 * callbacks hold engine handles and look the tab up again when they run.
 */
#include "ZKPopup_Mission.h"

#include "ZKAccountRecords.h"
#include "ZKAchievementData.h"
#include "ZKContentsMissions.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKItemData.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardLogic.h"
#include "ZKSocialServices.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIMessages.h"
#include "ZKUINumberText.h"
#include "ZKUISound.h"
#include "ZKUITemplate.h"
#include "ZKUITextTranslation.h"
#include "ZKUserQuestList.h"

#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_Mission;
using T = ZKPopup_Mission::Texts;

constexpr engine::Vector2 RowSize{580, 150};
constexpr engine::Vector2 ListSize{600, 760};
// Effect numbers and calculation kinds passed to CollectionEffectValue: the first two choose the
// gold or the chocolate bonus, the last two its added or its multiplied part.
constexpr int32_t MissionGold = 4;
constexpr int32_t MissionChoco = 5;
constexpr int32_t CalcAdd = 0;
constexpr int32_t CalcMultiply = 1;

const ZKSocialServices& S()
{
    return ZKSocialServices::Get();
}

std::string Digits(const char* format, int value)
{
    // Room for any int in the two-digit and three-digit formats used here; snprintf would cut
    // longer text, not overrun the buffer.
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The row's template: its frame takes a press (enter or info), the claim
// button takes the claim, and the reward icon its own press where the row
// has one.
template <class Row>
Row* BuildRow(Object& root, void (Row::*onEnter)(), void (Row::*onGet)(), void (Row::*onIcon)() = nullptr)
{
    auto* row = root.AddComponent<Row>();
    // Turns a row's member function into a press handler. The row is looked up by handle at each
    // press, so a press after the row is gone does nothing, and presses are dropped while
    // ZKPopupRequest reports the input locked.
    const auto on = [row = engine::Handle<Row>(row)](void (Row::*handler)())
    {
        return [row, handler]
        {
            if (Row* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                (r->*handler)();
        };
    };
    engine::ui::Sprite* bg = B::AddSprite(root, "BG", B::CommonAtlas, "UI_Frame", {RowSize.x, RowSize.y - 10}, {}, 20);
    bg->SetColor({0.98f, 0.93f, 0.84f, 1});
    bg->SetHitTarget(true);
    B::AddButton(*bg, on(onEnter));
    Object* reward = B::Child(root, "Group_Reward", {-220, 0, 0});
    row->m_RewardGroup = reward;
    engine::ui::Sprite* frame =
        B::AddSprite(*reward, "Frame_Icon", B::CommonAtlas, "UI_Panel", {110, 110}, {}, 22);
    // Quest rows pass no icon handler, so their icon gets no button of its own.
    if (onIcon)
    {
        frame->SetHitTarget(true);
        B::AddButton(*frame, on(onIcon));
    }
    row->m_ItemIcon =
        B::AddSprite(*reward, "Sprite_Icon", B::CommonAtlas, "UI_Panel", {76, 76}, {0, 10, 0}, 23);
    row->m_ItemCount = PB::Caption(*reward, "Label_Count", 24, {110, 30}, {0, -36, 0}, {}, 25);
    // Two captions share one place, and ShowState shows one of them at a time: the second, green,
    // stands for a reward that can be claimed.
    row->m_DescriptionLabel_NotGet = PB::Caption(root, "Label_Desc", 26, {300, 64}, {0, 30, 0}, {}, 24);
    engine::ui::Label* lit = PB::Caption(root, "Label_Desc_Get", 26, {300, 64}, {0, 30, 0}, {}, 24);
    lit->SetColor({0.2f, 0.5f, 0.15f, 1});
    row->m_DescriptionLabel_Get = lit;
    // At the art's own height: a taller bar stretches its middle into a line.
    B::AddSprite(root, "Bar_BG", B::CommonAtlas, "UI_Bar_BG", {300, 24}, {0, -32, 0}, 22);
    row->m_Slider = B::AddFill(root, "Bar_Fill", "UI_Bar_Fill", {296, 20}, {0, -32, 0}, 23);
    engine::ui::Label* count = B::AddLabel(root, "Label_Slider", 22, {300, 28}, {0, -32, 0}, 25);
    count->SetColor({1, 1, 1, 1});
    row->m_SliderLabel = count;
    Object* get = PB::TextButton(root, "Button_Get", "UI_Button_Green", {210, 0, 0}, "Get", on(onGet), {120, 70});
    ZKUITextTranslation::Attach(get->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Get, "Get");
    // This button is also the row's claim state: CanGet answers by whether it is shown.
    row->m_GetGroup = get;
    Object* done = B::Child(root, "Group_Complete", {210, 0, 0}, false);
    B::AddSprite(*done, "Sprite_Done", B::CommonAtlas, "UI_Button_Grey", {120, 70}, {}, 22);
    engine::ui::Label* doneLabel = B::AddLabel(*done, "Label", 26, {110, 60}, {}, 24);
    doneLabel->SetColor({1, 1, 1, 1});
    ZKUITextTranslation::Attach(doneLabel, T::Complete, "Done");
    row->m_CompleteGroup = done;
    return row;
}

void BuildQuestRow(Object& root)
{
    BuildRow<ZKUIQuestItem>(root, &ZKUIQuestItem::OnClickInfo, &ZKUIQuestItem::OnClickGetReward);
}

void BuildAchievementRow(Object& root)
{
    using A = ZKUIAchievementItemObject;
    // The Get button goes to OnClickEnter, which passes the claim on without a check, while the
    // frame goes to OnClickInfo, which claims only when the Get button is showing.
    A* row = BuildRow<A>(root, &A::OnClickInfo, &A::OnClickEnter, &A::OnClickRewardItem);
    row->m_TutorialFocusObjectGetRewardButton = row->m_GetGroup;
}

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {660, 1100});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 495, 0}), T::Title, "Missions");
    // The tab buttons, each with its lit look and its reward mark.
    const auto tabButton = [&](const char* name, float x, uint32_t text, const char* fallback, void (P::*on)(),
                               size_t lit, engine::Handle<Object>& guide)
    {
        Object* button = PB::TextButton(panel, name, "UI_Button_Grey", {x, 410, 0}, fallback, PB::On(popup, on),
                                        {280, 80});
        ZKUITextTranslation::Attach(button->FindChild("Label")->GetComponent<engine::ui::Label>(), text, fallback);
        engine::ui::Sprite* on_ = B::AddSprite(*button, "Sprite_On", B::CommonAtlas, "UI_Button_Blue", {280, 80}, {}, 25);
        // UpdateTabSprites compares this index with the tab's numeric value, so the index given to
        // each button below has to equal the value of its tab.
        popup->m_OnSpriteContainer[lit] = on_;
        // The caption stays above the lit look.
        button->FindChild("Label")->GetComponent<engine::ui::Label>()->SetDepth(30);
        Object* mark = B::Child(*button, "Group_Guide", {120, 30, 0}, false);
        B::AddSprite(*mark, "Sprite_Guide", B::CommonAtlas, "UI_Button_Red", {30, 30}, {}, 31);
        guide = mark;
    };
    tabButton("Button_Quest", -145, T::QuestTab, "Quests", &P::OnClickQuest, 0, popup->m_QuestGuideGroup);
    tabButton("Button_Achievement", 145, T::AchievementTab, "Achievements", &P::OnClickAchievemnt, 1,
              popup->m_AchieveGuideGroup);

    // Both tabs are created hidden; SelectTab turns one on.
    Object* quests = B::Child(panel, "Group_Quest", {}, false);
    auto* questTab = quests->AddComponent<ZKUIQuestInfo>();
    questTab->m_MissionGroupType = ZKMissionGroupType::Quest;
    questTab->m_RemainTimeLabel = PB::Caption(*quests, "Label_RemainTime", 28, {560, 40}, {0, 340, 0});
    questTab->m_RewardSound = PB::CustomSound(*quests, ZKSocialRewardSoundID);
    questTab->m_list = ZKPopupScrollList::Make(*quests, ListSize, {0, -60, 0}, RowSize);
    Object* lock = B::Child(*quests, "Group_Lock", {}, false);
    engine::ui::Sprite* cover = B::AddSprite(*lock, "Cover", B::CommonAtlas, "UI_Panel", {600, 760}, {0, -60, 0}, 40);
    cover->SetColor({0.85f, 0.85f, 0.85f, 1});
    // As a hit target the cover stops presses on the locked list, which would otherwise reach the
    // rows beneath it.
    cover->SetHitTarget(true);
    B::AddSprite(*lock, "Sprite_Lock", B::CommonAtlas, "hud_lock", {96, 96}, {0, 0, 0}, 41);
    ZKUITextTranslation::Attach(PB::Caption(*lock, "Label_Lock", 30, {540, 80}, {0, -90, 0}, {}, 42), T::QuestLocked,
                                "Quests open after a few more levels.");
    popup->m_QuestLockGroup = lock;
    popup->m_quests = questTab;

    Object* achievements = B::Child(panel, "Group_Achievement", {}, false);
    auto* achievementTab = achievements->AddComponent<ZKUIAchievementInfo>();
    achievementTab->m_MissionGroupType = ZKMissionGroupType::Achievement;
    achievementTab->m_list = ZKPopupScrollList::Make(*achievements, {600, 820}, {0, -30, 0}, RowSize);
    achievementTab->m_RewardSound = PB::CustomSound(*achievements, ZKSocialRewardSoundID);
    popup->m_achievements = achievementTab;

    Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -490, 0}, "Close",
                                   PB::On(popup, &P::OnClickClose));
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Close, "Close");
}

void Attach(Object& object, engine::ui::Grid& grid, const std::string& name)
{
    object.GetTransform().SetParent(&grid.GetTransform(), false);
    engine::Transform& t = object.GetTransform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation({});
    t.SetLocalPosition({});
    object.SetName(name);
}

// Gold and chocolate fly to the counters (the tab then plays its sound),
// anything else opens its popup; entries naming no item are skipped.
void ShowFirstReward(const ZKRewardResult* reward, engine::Vector3 from, std::function<void(bool)> shown)
{
    std::vector<ZKRewardEntry> entries = ZKRewardLogic::GetRewardEntryList(reward, false, ZKGameConstants::Table);
    ZKPopupOpener::OpenItemGetResultFirst(from, &entries, std::move(shown));
}

// Where a row's reward leaves from: its item icon.
engine::Vector3 RewardIconPosition(const ZKUIMissionRow& row)
{
    const engine::ui::Sprite* icon = row.m_ItemIcon.Get();
    // Without an icon the row's own position serves, so the reward still has a place to start
    // from.
    return (icon ? icon->GetObject() : row.GetObject()).GetTransform().GetPosition();
}

void AskToPlay(uint32_t title, const char* fallback)
{
    // Only the first handler acts, by sending the move to a stage and flushing it at once; the
    // second is null, so the other answer starts nothing.
    ZKPopupOpener::OpenCommonPopup(
        ZKPopupText::Get(title, fallback),
        ZKPopupText::Get(T::GoPlayText, "Play a stage to move this on. Go now?"), ZKCommonPopupButtonType::YesNo,
        [](ZKPopupArgs&) { ZKMessageSender::SendAndFlush(std::make_shared<ZKMoveGuideStartIngameMessage>()); },
        nullptr, false);
}
} // namespace

// ---- Rows ----

void ZKUIMissionRow::ShowReward(uint32_t rewardID, int32_t bonusMoneyType, int32_t bonusEffect)
{
    // The pair is an item's uid and its count. A missing service gives a uid of 0, which leads to
    // the early return below.
    const auto [uid, minCount] = S().FirstRewardItem ? S().FirstRewardItem(rewardID) : std::pair<uint32_t, int32_t>{};
    const auto& find = ZKPopupServices::Get().FindItem;
    const ZKItemData* item = find && uid ? find(uid) : nullptr;
    if (!item)
        return;
    int32_t count = minCount;
    const auto* money = dynamic_cast<const ZKItemData_Money*>(item);
    // The collection bonus is for one currency only, gold on quest rows and chocolate on
    // achievement rows. Items that are not money, or are money of another type, keep their plain
    // count.
    if (money && static_cast<int32_t>(money->MoneyType) == bonusMoneyType)
    {
        const auto bonus = [](int32_t effect, int32_t calc)
        { return S().CollectionEffectValue ? S().CollectionEffectValue(effect, calc) : 0; };
        count = ZKGameDataQuery::ApplyPercentBonus(count, bonus(bonusEffect, CalcAdd), bonus(bonusEffect, CalcMultiply));
    }
    // Kept for OnClickRewardItem, which looks the item up again when the icon is pressed.
    m_rewardItemUID = uid;
    if (engine::ui::Sprite* icon = m_ItemIcon.Get())
        B::ShowItemPicture(*icon, item, "UI_Panel");
    PB::SetText(m_ItemCount, "x" + ZKUINumberText::Grouped(count));
}

// The bar covers the current step alone, while the label shows the totals. With value 130, from
// 100 and goal 200, the fill is 30 / 100 = 0.3 and the label reads 130/200. A value of 250 is
// capped at the goal, giving a full bar and 200/200.
void ZKUIMissionRow::ShowProgress(int64_t value, int64_t from, int64_t goal)
{
    const int64_t shown = std::min(value, goal);
    const int64_t span = goal - from;
    // A step without width counts as full, which also avoids a division by zero. A value below the
    // step's start is clamped to an empty bar.
    if (engine::ui::Sprite* bar = m_Slider.Get())
        bar->SetFillAmount(span > 0 ? std::clamp(static_cast<float>(shown - from) / static_cast<float>(span), 0.0f, 1.0f)
                                    : 1.0f);
    PB::SetText(m_SliderLabel, std::to_string(shown) + "/" + std::to_string(goal));
}

// Gives the row one of three looks: complete shows the done mark in place of reward and button,
// claimable shows reward and button, and anything else shows the reward alone. Complete wins when
// both flags are set.
void ZKUIMissionRow::ShowState(bool canGet, bool complete)
{
    PB::SetShown(m_RewardGroup, !complete);
    PB::SetShown(m_GetGroup, canGet && !complete);
    PB::SetShown(m_CompleteGroup, complete);
    // Reads the button that was just set above, so this has to come after it; earlier it would
    // pick the caption for the previous state.
    const bool get = CanGet();
    if (engine::ui::Label* l = m_DescriptionLabel_Get.Get())
        l->GetObject().SetActive(get);
    if (engine::ui::Label* l = m_DescriptionLabel_NotGet.Get())
        l->GetObject().SetActive(!get);
}

void ZKUIMissionRow::SetDescription(const std::string& text)
{
    // Both captions get the text, so ShowState can swap them without knowing it.
    PB::SetText(m_DescriptionLabel_NotGet, text);
    PB::SetText(m_DescriptionLabel_Get, text);
}

// The button's visibility is the only record of this state, so code that hides the button also
// stops an achievement's frame from claiming.
bool ZKUIMissionRow::CanGet() const
{
    return PB::IsShown(m_GetGroup);
}

ZKUIQuestItem* ZKUIQuestItem::Create(engine::Object& parent)
{
    return ZKPopupRows::Create<ZKUIQuestItem>(TemplatePath, parent);
}

void ZKUIQuestItem::SetEventHandler(std::function<void(ZKUIQuestItem&)> onReward,
                                    std::function<void(ZKQuestComplementType)> onInfo)
{
    m_onReward = std::move(onReward);
    m_onInfo = std::move(onInfo);
}

void ZKUIQuestItem::UpdateUIState(const ZKQuestState& state)
{
    // Copied out of the state, so a later press works from what the row shows and needs no access
    // to the quest list.
    m_groupID = state.QuestGroupID;
    m_complete = state.IsComplete;
    m_value = state.QuestValue;
    m_goal = state.GetCompleteValue();
    m_type = state.GetComplementType();
    if (const ZKQuestData* row = state.GetRow())
        ShowReward(row->RewardID, static_cast<int32_t>(ZKMoneyType::Gold), MissionGold);
    SetDescription(state.GetDescription());
    // A quest has a single step, so its bar starts from 0.
    ShowProgress(m_value, 0, m_goal);
    ShowState(m_value >= m_goal, m_complete);
}

void ZKUIQuestItem::OnClickGetReward()
{
    if (m_onReward)
        m_onReward(*this);
}

// A press on the frame depends on progress: nothing for a completed quest, the info handler below
// the goal, and the same claim as the Get button once the goal is reached.
void ZKUIQuestItem::OnClickInfo()
{
    if (m_complete)
        return;
    if (m_value < m_goal)
    {
        if (m_onInfo)
            m_onInfo(m_type);
    }
    else if (m_onReward)
        m_onReward(*this);
}

ZKUIAchievementItemObject* ZKUIAchievementItemObject::Create(engine::Object& parent)
{
    return ZKPopupRows::Create<ZKUIAchievementItemObject>(TemplatePath, parent);
}

void ZKUIAchievementItemObject::SetEventListener(std::function<void(ZKUIAchievementItemObject&, uint32_t)> onClick,
                                                 std::function<void(ZKAchievementType)> onInfo)
{
    m_onClick = std::move(onClick);
    m_onInfo = std::move(onInfo);
}

void ZKUIAchievementItemObject::UpdateUI(int32_t stepIndex)
{
    m_stepIndex = stepIndex;
    const ZKAchievementCategory* table = S().Achievements ? S().Achievements() : nullptr;
    const ZKAchievementData* row = table ? table->GetByID(m_uid) : nullptr;
    if (!row)
        return;
    m_type = row->AchievementType;
    // The bar runs from the previous step's goal to this step's goal. If those are 10 and 30, a
    // value of 15 fills a quarter of it and the label reads 15/30. For step 0 the lookup is made
    // with index -1, so GetGoalValue has to accept that.
    const int64_t from = row->GetGoalValue(stepIndex - 1);
    const int64_t goal = row->GetGoalValue(stepIndex);
    SetDescription(ZKPopupText::Format(row->Description, std::to_string(goal)));
    // The progress pair holds the step first, which RefreshItems passes in as stepIndex, and the
    // reached value second.
    const int64_t value = S().AchievementProgress ? S().AchievementProgress(m_uid).second : 0;
    ShowProgress(value, from, goal);
    if (S().AchievementRewardID)
        ShowReward(S().AchievementRewardID(m_uid), static_cast<int32_t>(ZKMoneyType::Chocolate), MissionChoco);
    // Complete is passed as false each time, so an achievement row does not show the done mark and
    // moves on to its next step instead.
    ShowState(value >= goal, false);
}

void ZKUIAchievementItemObject::OnClickInfo()
{
    if (CanGet())
    {
        if (m_onClick)
            m_onClick(*this, m_uid);
    }
    else if (m_onInfo)
        m_onInfo(m_type);
}

void ZKUIAchievementItemObject::OnClickEnter()
{
    if (m_onClick)
        m_onClick(*this, m_uid);
}

void ZKUIAchievementItemObject::OnClickRewardItem()
{
    const auto& find = ZKPopupServices::Get().FindItem;
    const ZKItemData* item = find && RewardItemUID() ? find(RewardItemUID()) : nullptr;
    // Only avatar items have a preview; a press on the icon of another reward does nothing.
    if (item && item->IsAvatar() && S().OpenAvatarPreview)
        S().OpenAvatarPreview(item->UID, nullptr);
}

void ZKUIAchievementItemObject::AddTutorialFocusComponent(const std::string& name)
{
    engine::Object* button = m_TutorialFocusObjectGetRewardButton.Get();
    // A button that already carries the focus component keeps it, so a repeated call neither adds
    // a second one nor renames it.
    if (button && !button->GetComponent<ZKTutorialFocusObject>())
        ZKTutorialFocusObject::Mark(*button, name);
}

// ---- Tabs ----

void ZKUIMissionGroupObject::SetActive(bool active)
{
    // Touches the object only on a real change, so a repeated call with the same value has no
    // effect on it.
    if (GetObject().IsActiveSelf() != active)
        GetObject().SetActive(active);
}

bool ZKUIMissionGroupObject::GetActive() const
{
    return GetObject().IsActiveSelf();
}

bool ZKUIQuestInfo::Initialize()
{
    engine::ui::Grid* grid = m_list.Grid.Get();
    const ZKUserQuestList* quests = S().Quests ? S().Quests() : nullptr;
    // Rows are created once, as many as the list has quests at that moment. A later call finds
    // m_rows filled and only sets the handlers again.
    if (grid && quests && m_rows.empty())
    {
        for (int32_t i = 0; i < quests->GetCount(); ++i)
            if (ZKUIQuestItem* row = ZKUIQuestItem::Create(grid->GetObject()))
            {
                // Padding to three digits makes the names sort as text in the order of their
                // numbers: 009 comes before 010, where 9 would come after 10.
                Attach(row->GetObject(), *grid, Digits("%03d", i + 1));
                m_rows.emplace_back(row);
            }
        m_list.Reposition(true);
    }
    for (const auto& handle : m_rows)
        if (ZKUIQuestItem* row = handle.Get())
            row->SetEventHandler(
                [tab = engine::Handle<ZKUIQuestInfo>(this)](ZKUIQuestItem& r)
                {
                    if (ZKUIQuestInfo* t = tab.Get())
                        t->OnQuestReward(r);
                },
                &ZKUIQuestInfo::OnQuestInfo);
    return true;
}

void ZKUIQuestInfo::Show()
{
    // Laid out while its tab was hidden; the list starts again at the top.
    m_list.Reposition(true);
    // The answer itself is not looked at: the rows are redrawn from the local quest list whether
    // the refresh succeeded or was refused.
    ZKRequestSender::UpdateQuest(
        [tab = engine::Handle<ZKUIQuestInfo>(this)](const ZKRequestRecordPtr&)
        {
            if (ZKUIQuestInfo* t = tab.Get())
                t->UpdateUIState();
        });
}

void ZKUIQuestInfo::UpdateUIState()
{
    const ZKUserQuestList* quests = S().Quests ? S().Quests() : nullptr;
    std::vector<const ZKQuestState*> states;
    for (int32_t i = 0; quests && i < quests->GetCount(); ++i)
        if (const ZKQuestState* state = quests->GetQuestAt(i))
            states.push_back(state);
    // The highest group number comes first, and the stable sort keeps the list's own order among
    // equal numbers.
    std::stable_sort(states.begin(), states.end(), [](const ZKQuestState* a, const ZKQuestState* b)
                     { return a->QuestGroupID > b->QuestGroupID; });
    // Rows are filled by position and belong to no fixed quest, so a row can show a different
    // quest after a refresh. The shorter of the two lengths is the limit, which keeps both indexes
    // in range.
    for (size_t i = 0; i < std::min(states.size(), m_rows.size()); ++i)
        if (ZKUIQuestItem* row = m_rows[i].Get())
            row->UpdateUIState(*states[i]);
    UpdateRemainTime();
}

void ZKUIQuestInfo::UpdateRemainTime()
{
    // A missing service counts as no time left, which FormatRemainTime writes as zero minutes and
    // zero seconds.
    const int64_t left = S().QuestRemainSec ? S().QuestRemainSec() : 0;
    PB::SetText(m_RemainTimeLabel, ZKPopupText::Format(ZKPopupText::Get(T::RenewIn, "New quests in {0}"),
                                                       P::FormatRemainTime(left)));
}

void ZKUIQuestInfo::OnEnable()
{
    // Runs five times a second, so the seconds on the label change close to when they really pass.
    InvokeRepeating(0, 0.2, [this] { UpdateRemainTime(); });
}

void ZKUIQuestInfo::Update()
{
    // The renewal moves the period's end on; until it has, it is not asked
    // again, refused or not.
    if (!S().IsQuestTimeOver || !S().IsQuestTimeOver())
    {
        // The period is running again, so the request is armed for the next time it ends.
        m_renewAsked = false;
        return;
    }
    if (m_renewAsked)
        return;
    // Set before the request is sent, so neither the next frames nor an answer that arrives at
    // once can lead to a second one.
    m_renewAsked = true;
    ZKRequestSender::UpdateQuest(
        [tab = engine::Handle<ZKUIQuestInfo>(this)](const ZKRequestRecordPtr&)
        {
            if (ZKUIQuestInfo* t = tab.Get())
                t->UpdateUIState();
        });
}

void ZKUIQuestInfo::OnQuestReward(ZKUIQuestItem& row)
{
    // Taken before the request goes out, because by the time of the answer the row may show
    // another quest or be gone.
    const engine::Vector3 from = RewardIconPosition(row);
    ZKRequestSender::ClearQuest(
        row.GroupID(), ZKPopupRequest::Locked(
                           [tab = engine::Handle<ZKUIQuestInfo>(this), from](const ZKRequestRecordPtr& answer)
                           {
                               // A refused quest claim opens the error popup from here, and the
                               // rows stay as they were.
                               if (!answer || !answer->IsSuccess)
                                   return ZKPopupOpener::ShowConfirmError();
                               const auto* cleared = ZKRecordAs<ZKClearQuestResponse>(answer);
                               ShowFirstReward(cleared ? cleared->GrantedReward.get() : nullptr, from,
                                               [tab](bool playSound)
                                               {
                                                   // The tab can go away while the reward is still on
                                                   // show, so the handle is tested again at this point.
                                                   if (ZKUIQuestInfo* t = tab.Get())
                                                       t->OnRewardShown(playSound);
                                               });
                           }));
}

void ZKUIQuestInfo::OnRewardShown(bool playSound)
{
    if (playSound)
        m_rewardSounds += PB::PlaySound(m_RewardSound.Get());
    // The refresh waits for the reward display to end; until then the row keeps showing the reward
    // that is leaving it.
    UpdateUIState();
}

void ZKUIQuestInfo::OnQuestInfo(ZKQuestComplementType type)
{
    // Depends on the order of ZKQuestComplementType: StageClear and the values before it offer the
    // move to a stage, and later values do nothing. A value added to that enum has to go on the
    // correct side of StageClear.
    if (static_cast<int32_t>(type) <= static_cast<int32_t>(ZKQuestComplementType::StageClear))
        AskToPlay(T::GoPlayTitle, "Quest");
}

bool ZKUIAchievementInfo::Initialize()
{
    engine::ui::Grid* grid = m_list.Grid.Get();
    const ZKAchievementCategory* table = S().Achievements ? S().Achievements() : nullptr;
    // Filled rows end the call here, so the handlers are set once, as each row is made. A missing
    // grid or table also returns true and leaves the tab without rows.
    if (!grid || !table || !m_rows.empty())
        return true;
    for (const auto& [uid, record] : table->Datas)
    {
        // An empty record is passed over, while a failed Create further down ends the loop, as the
        // following rows would come from the same template path.
        if (!record)
            continue;
        ZKUIAchievementItemObject* row = ZKUIAchievementItemObject::Create(grid->GetObject());
        if (!row)
            break;
        Attach(row->GetObject(), *grid, Digits("%03d", record->UIOrder));
        // The tutorial points at the claim button of the accumulated gold achievement, so only
        // rows of that type get the focus name.
        if (record->AchievementType == ZKAchievementType::AccumGold)
            row->AddTutorialFocusComponent(RewardFocusName);
        // UpdateUI finds the achievement by this id, so it has to be set before the first refresh.
        row->SetAchievementID(record->UID);
        row->SetEventListener(
            [tab = engine::Handle<ZKUIAchievementInfo>(this)](ZKUIAchievementItemObject& r, uint32_t id)
            {
                if (ZKUIAchievementInfo* t = tab.Get())
                    t->RequestReward(r, id);
            },
            &ZKUIAchievementInfo::AskMoveToStage);
        m_rows.emplace_back(row);
    }
    m_list.Reposition(true);
    return true;
}

void ZKUIAchievementInfo::UpdateUIState(bool reposition)
{
    RefreshItems();
    // The list is laid out before it is centred, since centring goes by where the rows stand.
    if (reposition)
        m_list.Reposition(true);
    CenterOnFirstReady();
}

void ZKUIAchievementInfo::RefreshItems()
{
    // Each row is given its own current step; without the progress service that is step 0.
    for (const auto& handle : m_rows)
        if (ZKUIAchievementItemObject* row = handle.Get())
            row->UpdateUI(S().AchievementProgress ? S().AchievementProgress(row->AchievementUID()).first : 0);
}

void ZKUIAchievementInfo::CenterOnFirstReady()
{
    if (!S().AchievementState)
        return;
    // Stops at the first row in the Goal state; with none, the list stays where it is.
    for (const auto& handle : m_rows)
        if (ZKUIAchievementItemObject* row = handle.Get();
            row && S().AchievementState(row->AchievementUID()) == ZKAchievementState::Goal)
            return m_list.CenterOn(row->GetObject());
}

void ZKUIAchievementInfo::RequestReward(ZKUIAchievementItemObject& row, uint32_t uid)
{
    // Read now for the same reason as in OnQuestReward: the answer comes later, and the callback
    // keeps only this position, not the row.
    const engine::Vector3 from = RewardIconPosition(row);
    ZKRequestSender::GetAchievementReward(
        uid, ZKPopupRequest::Locked(
                 [tab = engine::Handle<ZKUIAchievementInfo>(this), from](const ZKRequestRecordPtr& answer)
                 {
                     // The request reports its own refusals.
                     if (!answer || !answer->IsSuccess)
                         return;
                     const auto* paid = ZKRecordAs<ZKGetAchievementRewardResponse>(answer);
                     ShowFirstReward(paid ? paid->Reward.get() : nullptr, from,
                                     [tab](bool playSound)
                                     {
                                         if (ZKUIAchievementInfo* t = tab.Get())
                                             t->OnRewardShown(playSound);
                                     });
                 }));
}

void ZKUIAchievementInfo::OnRewardShown(bool playSound)
{
    if (playSound)
        m_rewardSounds += PB::PlaySound(m_RewardSound.Get());
    // Refreshes the rows without UpdateUIState, which would also centre the list on another ready
    // row and move it under the player after each claim.
    RefreshItems();
}

void ZKUIAchievementInfo::AskMoveToStage(ZKAchievementType type)
{
    // Only these three kinds offer the move to a stage; a press on an unfinished achievement of
    // another type does nothing.
    if (type == ZKAchievementType::WingMakeCount || type == ZKAchievementType::StripeMakeCount ||
        type == ZKAchievementType::DiamondMakeCount)
        AskToPlay(T::AchievementGoPlayTitle, "Achievement");
}

// ---- Popup ----

void ZKPopup_Mission::RegisterTemplate(engine::TemplateLibrary& library)
{
    // The two row templates are registered along with the popup, because the tabs create their
    // rows from those paths during OnInitialize.
    ZKPopupRows::Register(library, ZKUIQuestItem::TemplatePath, "UIQuestItemObject", BuildQuestRow);
    ZKPopupRows::Register(library, ZKUIAchievementItemObject::TemplatePath, "UIAchievementItemObject", BuildAchievementRow);
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_Mission", Build, false);
}

bool ZKPopup_Mission::Open(ZKMissionGroupType tab, std::function<void()> onClosed)
{
    auto args = std::make_shared<ZKPopupArgs_Mission>();
    args->StartTab = tab;
    return ZKOpenSocialPopup(args, std::move(onClosed));
}

// Writes two units at most: minutes and seconds below an hour, otherwise hours and minutes, or
// hours and seconds when the minutes are zero. With the fallback units, 59 gives 00m 59s, 3725
// gives 01h 02m and 3605 gives 01h 05s. Hours are not turned into days, so 90000 gives 25h 00s.
// Negative input counts as 0.
std::string ZKPopup_Mission::FormatRemainTime(int64_t seconds)
{
    const int64_t s = std::max<int64_t>(seconds, 0);
    const int h = static_cast<int>(s / 3600), m = static_cast<int>(s / 60 % 60), sec = static_cast<int>(s % 60);
    const std::string hours = ZKPopupText::Get(T::Hours, "h"), minutes = ZKPopupText::Get(T::Minutes, "m"),
                      secs = ZKPopupText::Get(T::Seconds, "s");
    if (h < 1)
        return Digits("%02d", m) + minutes + " " + Digits("%02d", sec) + secs;
    if (m == 0)
        return Digits("%02d", h) + hours + " " + Digits("%02d", sec) + secs;
    return Digits("%02d", h) + hours + " " + Digits("%02d", m) + minutes;
}

std::vector<ZKUIMissionGroupObject*> ZKPopup_Mission::Groups() const
{
    // Only tabs that still exist are collected, so the loops over this list need no null check.
    std::vector<ZKUIMissionGroupObject*> groups;
    if (ZKUIQuestInfo* q = m_quests.Get())
        groups.push_back(q);
    if (ZKUIAchievementInfo* a = m_achievements.Get())
        groups.push_back(a);
    return groups;
}

bool ZKPopup_Mission::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_Mission*>(&args) != nullptr;
}

bool ZKPopup_Mission::OnInitialize()
{
    for (ZKUIMissionGroupObject* group : Groups())
    {
        // The rows are made while the tab is about to be hidden; Show runs later, when SelectTab
        // opens the tab.
        group->Initialize();
        group->SetActive(false);
    }
    UpdateTabSprites(ZKMissionGroupType::None);
    return true;
}

void ZKPopup_Mission::OnRelease()
{
    for (ZKUIMissionGroupObject* group : Groups())
        group->Release();
}

bool ZKPopup_Mission::OnShow(ZKPopupArgs& args)
{
    // Through no tab, so the chosen tab always hears its Show.
    SelectTab(ZKMissionGroupType::None);
    // The static cast relies on CanShow, which accepts no other argument type.
    SelectTab(static_cast<const ZKPopupArgs_Mission&>(args).StartTab);
    // The starting tab is not checked against the lock, unlike a press on the quest button, so a
    // locked quest tab can be opened and then lies under this cover. A missing service counts as
    // locked.
    PB::SetShown(m_QuestLockGroup, !(S().IsQuestUnlocked && S().IsQuestUnlocked()));
    return true;
}

void ZKPopup_Mission::OnHide()
{
    if (S().ClearMissionRewardMarks)
        S().ClearMissionRewardMarks();
    // Closes the open tab through its Hide and leaves none selected for the next OnShow.
    SelectTab(ZKMissionGroupType::None);
}

void ZKPopup_Mission::Update()
{
    // Both reward marks are worked out anew at each update, so they follow a claim or a newly
    // reached goal without a call from the tabs.
    PB::SetShown(m_QuestGuideGroup, S().HasQuestRewardReady && S().HasQuestRewardReady());
    bool ready = false;
    if (const ZKUIAchievementInfo* tab = m_achievements.Get(); tab && S().AchievementState)
        for (const auto& row : tab->GetRows())
            if (const ZKUIAchievementItemObject* r = row.Get();
                r && S().AchievementState(r->AchievementUID()) == ZKAchievementState::Goal)
            {
                ready = true;
                break;
            }
    PB::SetShown(m_AchieveGuideGroup, ready);
    // The rows are shown only while this popup is the topmost one, so another popup over it turns
    // them off until it closes.
    const bool top = ZKPopupOpener::GetTopPopupType() == ZKPopupType::Mission;
    if (ZKUIQuestInfo* q = m_quests.Get())
        q->m_list.ShowRows(top);
    if (ZKUIAchievementInfo* a = m_achievements.Get())
        a->m_list.ShowRows(top);
}

void ZKPopup_Mission::OnClickQuest()
{
    if (S().IsQuestUnlocked && S().IsQuestUnlocked())
        SelectTab(ZKMissionGroupType::Quest);
}

void ZKPopup_Mission::SelectTab(ZKMissionGroupType tab)
{
    // A press on the tab that is already open ends here and does not run Show, with its request, a
    // second time.
    if (tab == m_tab)
        return;
    m_tab = tab;
    for (ZKUIMissionGroupObject* group : Groups())
    {
        // The activity tests keep Show and Hide paired: a tab that is already on gets no second
        // Show, and one that is off gets no Hide. Show runs after the tab is turned on and Hide
        // before it is turned off, so both work on an active object.
        if (group->m_MissionGroupType == tab && !group->GetActive())
        {
            group->SetActive(true);
            group->Show();
        }
        else if (group->m_MissionGroupType != tab && group->GetActive())
        {
            group->Hide();
            group->SetActive(false);
        }
    }
    UpdateTabSprites(tab);
}

void ZKPopup_Mission::UpdateTabSprites(ZKMissionGroupType tab)
{
    // The tab's numeric value is the index of its lit sprite; a value outside the container turns
    // all of them off.
    for (size_t i = 0; i < m_OnSpriteContainer.size(); ++i)
        if (engine::ui::Sprite* lit = m_OnSpriteContainer[i].Get())
            lit->GetObject().SetActive(static_cast<size_t>(tab) == i);
}
