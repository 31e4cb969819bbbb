/*
 * Plays the result of a won stage from a record that it only reads. Showing it zeroes the running
 * counters, picks the rows to show and starts one routine, which reveals the stars, starts a count
 * for each kind of goods, waits until all of them are done and then brings up the close button.
 * The counts run side by side and share the labels through Refresh, which redraws from the
 * counters, and m_countsRunning, which tells the main routine when to go on. Closing by the back
 * key is ignored until the button is up.
 */
#include "ZKPopup_IngameClearNew.h"

#include "ZKPopupBuild.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUINumberText.h"
#include "ZKUISound.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <algorithm>
#include <limits>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_IngameClearNew;

// Heights in the reward grid: with all five rows shown they stand at 150, 50, -50, -150 and -250.
constexpr float kRowTop = 150;
constexpr float kRowStep = 100;

// The icon swells and settles back on each counted part.
engine::ui::TweenScale* Burst(engine::Object& icon)
{
    auto* tween = icon.AddComponent<engine::ui::TweenScale>();
    tween->from = {1.35f, 1.35f, 1};
    tween->to = {1, 1, 1};
    tween->SetDuration(0.15f);
    // Disabled at build, so the swell waits for Restart instead of playing when the popup is made.
    tween->SetEnabled(false);
    return tween;
}

void Restart(engine::ui::Tween* tween)
{
    // The merge match score counts up without a burst and passes null here.
    if (!tween)
        return;
    tween->PlayForward();
    tween->ResetToBeginning();
}

// Builds one reward row and fills the caller's handles. The count label is required; added, icon
// and burst may be null, and the row then lacks that label or keeps no handle to that part.
engine::Object* Row(engine::Object& parent, const char* name, const char* sprite,
                    engine::Handle<engine::ui::Label>& count, engine::Handle<engine::ui::Label>* added,
                    engine::Handle<engine::ui::Sprite>* icon = nullptr,
                    engine::Handle<engine::ui::TweenScale>* burst = nullptr)
{
    engine::Object* row = PB::B::Child(parent, name);
    engine::ui::Sprite* picture =
        PB::B::AddSprite(*row, "Sprite_Icon", PB::B::CommonAtlas, sprite, {70, 70}, {-170, 0, 0}, 22);
    if (icon)
        *icon = picture;
    if (burst)
        *burst = Burst(picture->GetObject());
    count = PB::Caption(*row, "Label_Count", 44, {200, 60}, {0, 0, 0});
    if (added)
        *added = PB::Caption(*row, "Label_Add", 30, {160, 50}, {180, 0, 0});
    return row;
}

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 720});
    PB::B::AddSprite(panel, "Sprite_BG", PB::B::CommonAtlas, "new_popup_BG_01", {600, 720}, {}, 11);
    PB::Caption(panel, "Label_Title", 60, {540, 80}, {0, 280, 0}, ZKPopupText::Get(P::Texts::Title, "Stage clear!"));
    engine::Object* grid = PB::B::Child(panel, "Grid_Reward");
    popup->m_NotMergeMatchGroup = grid;
    popup->m_StartGroup =
        Row(*grid, "Group_Star", "Icon_Star", popup->m_StarRewardCountLabel, &popup->m_AddStarRewardCountLabel);
    popup->m_GoldGroup = Row(*grid, "Group_Gold", "t_Coin", popup->m_GoldRewardCountLabel,
                             &popup->m_AddGoldRewardCountLabel, nullptr, &popup->m_GoldAddedTween);
    popup->m_chocoGroup = Row(*grid, "Group_Choco", "t_choco", popup->m_ChocoRewardCountLabel,
                              &popup->m_AddChocoRewardCountLabel, nullptr, &popup->m_ChocoAddedTween);
    popup->m_WatermeloneGroup =
        Row(*grid, "Group_Watermelone", "victory_Watermelone", popup->m_WatermeloneRewardCountLabel, nullptr,
            &popup->_waterMelonIcon, &popup->m_WatermeloneAddedTween);
    popup->m_PiggyBankGroup = Row(*grid, "Group_PiggyBank", "Icon_PiggyBank", popup->m_PiggyBankCountLabel,
                                  nullptr, nullptr, &popup->m_PiggyBankAddedTween);
    // Starts hidden in the place of the reward grid; OnShow shows one of the two, depending on
    // whether there is a score.
    engine::Object* score = PB::B::Child(panel, "Group_MergeMatch", {0, 60, 0}, false);
    PB::Caption(*score, "Label_ScoreTitle", 36, {400, 60}, {0, 80, 0},
                ZKPopupText::Get(P::Texts::Score, "Score"));
    popup->m_MergeMatchScoreLabel = PB::Caption(*score, "Label_Score", 64, {400, 90}, {0, -10, 0});
    popup->m_MergeMatchGroup = score;
    engine::Object* close = PB::B::Child(panel, "Group_Close", {}, false);
    engine::Object* button =
        PB::TextButton(*close, "Button_Close", "UI_Button_Green", {0, -270, 0}, ZKPopupText::Get(P::Texts::Ok, "OK"),
                       PB::On(popup, &P::OnClick_Close), {280, 100});
    popup->m_CloseButtonGroup = close;
    if (button)
    {
        // The button's sprite carries its caption, so both fade in together.
        auto* fade = button->AddComponent<engine::ui::TweenAlpha>();
        fade->from = 0;
        fade->to = 1;
        fade->SetDuration(0.3f);
        fade->SetEnabled(false);
        popup->m_CloseBtnAlpha = fade;
    }
    popup->m_Sound = PB::CustomSound(root, P::SoundID);
    popup->m_GoldIncSound = PB::CustomSound(root, P::GoldIncSoundID);
}

// Zero or less gives an empty string, which blanks the label instead of showing "+0".
std::string Added(int32_t amount)
{
    return amount >= 1 ? "+" + ZKUIUtilText::FormatThousands(amount) : std::string();
}
} // namespace

void ZKPopup_IngameClearNew::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Makes a repeated registration harmless.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_IngameClearNew";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

// Null when the popup holds no data or data of another type. It is looked up afresh on each use,
// so the routines and the public steps test it before reading.
const ZKPopup_IngameClearNewArgs* ZKPopup_IngameClearNew::Record() const
{
    return dynamic_cast<const ZKPopup_IngameClearNewArgs*>(GetData().get());
}

bool ZKPopup_IngameClearNew::CanShow(const ZKPopupArgs& args)
{
    // OnShow reads the record without a null test and relies on this type check.
    return dynamic_cast<const ZKPopup_IngameClearNewArgs*>(&args) != nullptr;
}

bool ZKPopup_IngameClearNew::OnShow(ZKPopupArgs&)
{
    const ZKPopup_IngameClearNewArgs* record = Record();
    m_isClosing = false;
    // The popup object can be shown again, so the last run's totals must go before Refresh draws
    // them.
    m_shownGold = m_shownStar = m_shownChoco = m_shownWatermelone = 0;
    m_shownMergeMatchScore = 0;
    // A routine that was stopped midway never lowers this count; a leftover would keep Direction
    // waiting and the close button hidden.
    m_countsRunning = 0;
    // The piggy bank starts from its balance before this clear: with 500 now and 30 added it opens
    // at 470 and counts up to 500.
    m_shownPiggyGold = record->CurrPiggyBankGold - record->AddPiggyBankGold;
    const auto& summer = ZKPopupServices::Get().SummerEventType;
    const int32_t eventType = summer ? summer() : 0;
    if (engine::ui::Sprite* icon = _waterMelonIcon.Get(); icon && eventType != 0)
        icon->SetSpriteName(eventType == 2 ? "victory_HalloweenCandy" : "victory_Watermelone");
    PB::SetShown(m_NotMergeMatchGroup, record->MergeMatchScore < 1);
    PB::SetShown(m_MergeMatchGroup, record->MergeMatchScore > 0);
    PB::SetShown(m_CloseButtonGroup, false);
    Refresh();
    PB::SetShown(m_StartGroup, record->RewardStar > 0);
    PB::SetShown(m_chocoGroup, record->RewardChoco > 0);
    PB::SetShown(m_WatermeloneGroup, record->RewardWatermelone > 0);
    PB::SetShown(m_PiggyBankGroup, record->AddPiggyBankGold > 0);
    // Must follow the SetShown calls above, since hidden rows take no place in the stack.
    LayOutRows();
    // Ends any count left from an earlier show, which would go on adding to the counters just
    // reset.
    StopAllRoutines();
    StartRoutine(Direction());
    m_soundsPlayed = m_goldSoundsPlayed = 0;
    m_soundsPlayed += PB::PlaySound(m_Sound.Get());
    return true;
}

// The shown rows stack from the top without gaps.
void ZKPopup_IngameClearNew::LayOutRows()
{
    float y = kRowTop;
    // The order of this list is the order on screen. With just gold and the piggy bank shown, gold
    // lies at 150 and the piggy bank at 50.
    for (const auto* group : {&m_StartGroup, &m_GoldGroup, &m_chocoGroup, &m_WatermeloneGroup, &m_PiggyBankGroup})
        if (engine::Object* row = group->Get(); row && row->IsActiveSelf())
        {
            row->GetTransform().SetLocalPosition({0, y, 0});
            y -= kRowStep;
        }
}

// Redraws all the labels from the counters, so any count may call it after changing its own. The
// added amounts come straight from the record and appear whole from the start.
void ZKPopup_IngameClearNew::Refresh()
{
    const ZKPopup_IngameClearNewArgs* record = Record();
    if (!record)
        return;
    PB::SetText(m_GoldRewardCountLabel, ZKUIUtilText::FormatThousands(m_shownGold));
    PB::SetText(m_AddGoldRewardCountLabel, Added(record->AddGold));
    PB::SetText(m_StarRewardCountLabel, std::to_string(m_shownStar));
    PB::SetText(m_AddStarRewardCountLabel, Added(record->AddStar));
    PB::SetText(m_ChocoRewardCountLabel, std::to_string(m_shownChoco));
    PB::SetText(m_AddChocoRewardCountLabel, Added(record->AddChoco));
    PB::SetText(m_WatermeloneRewardCountLabel, std::to_string(m_shownWatermelone));
    PB::SetText(m_PiggyBankCountLabel, ZKUIUtilText::FormatThousands(m_shownPiggyGold));
    PB::SetText(m_MergeMatchScoreLabel, std::to_string(m_shownMergeMatchScore));
}

// With three stars and the default pauses, the stars come at about 0.3, 0.55 and 0.8 seconds and
// the goods start at about 1.05.
engine::Routine ZKPopup_IngameClearNew::Direction()
{
    const ZKPopup_IngameClearNewArgs* record = Record();
    const int32_t stars = record ? record->RewardStar : 0;
    co_await engine::Seconds(m_StarDelay);
    for (int32_t i = 0; i < stars; ++i)
    {
        IncStarCount();
        co_await engine::Seconds(m_StarInterval);
    }
    PlayGoodsDirect();
    // Relies on the counts having raised m_countsRunning by the time PlayGoodsDirect returns; at
    // zero the button comes at once.
    while (m_countsRunning > 0)
        co_await engine::EndOfFrame{};
    PlayButtonDirect();
}

void ZKPopup_IngameClearNew::IncStarCount()
{
    const ZKPopup_IngameClearNewArgs* record = Record();
    if (!record)
        return;
    // The clamp keeps an extra call from showing more stars than were won.
    m_shownStar = std::min(m_shownStar + 1, record->RewardStar);
    Refresh();
}

void ZKPopup_IngameClearNew::PlayGoodsDirect()
{
    const ZKPopup_IngameClearNewArgs* record = Record();
    if (!record)
        return;
    // These counters start at zero and end at the amount itself, so they need no cap of their own;
    // the piggy bank starts above zero and is capped at its current balance.
    constexpr int32_t unbounded = std::numeric_limits<int32_t>::max();
    StartRoutine(CountUp(record->RewardGold, &m_shownGold, unbounded, m_GoldAddedTween.Get(), true));
    StartRoutine(CountUp(record->RewardChoco, &m_shownChoco, unbounded, m_ChocoAddedTween.Get(), false));
    StartRoutine(CountUp(record->RewardWatermelone, &m_shownWatermelone, unbounded, m_WatermeloneAddedTween.Get(),
                         false));
    if (record->MergeMatchScore > 0)
        StartRoutine(CountUp(record->MergeMatchScore, &m_shownMergeMatchScore, std::numeric_limits<int64_t>::max(),
                             nullptr, false));
    if (record->AddPiggyBankGold > 0)
        StartRoutine(CountUp(record->AddPiggyBankGold, &m_shownPiggyGold, record->CurrPiggyBankGold,
                             m_PiggyBankAddedTween.Get(), false));
}

template <class T>
engine::Routine ZKPopup_IngameClearNew::CountUp(T amount, T* shown, T cap, engine::ui::TweenScale* burst,
                                                bool goldTick)
{
    ++m_countsRunning;
    // The 64-bit score needs the long splitter; the other goods are 32-bit. All use the same step
    // setting.
    std::vector<T> parts;
    if constexpr (sizeof(T) > sizeof(int32_t))
        parts = ZKUIUtilText::SplitIntoStepsLong(amount, m_DivideGoldCount);
    else
        parts = ZKUIUtilText::SplitIntoSteps(amount, m_DivideGoldCount);
    // Comparing with cap - part avoids an overflowing sum: with cap 500, 490 shown and a part of
    // 20, 490 is above 480, so the counter lands on 500.
    for (const T part : parts)
    {
        *shown = *shown > cap - part ? cap : *shown + part;
        Restart(burst);
        if (goldTick && !m_isClosing)
            m_goldSoundsPlayed += PB::PlaySound(m_GoldIncSound.Get());
        Refresh();
        co_await engine::Seconds(m_GoldDirectInterval);
        co_await engine::EndOfFrame{};
    }
    --m_countsRunning;
}

void ZKPopup_IngameClearNew::PlayButtonDirect()
{
    // The group must be visible before its button's fade is restarted.
    PB::SetShown(m_CloseButtonGroup, true);
    Restart(m_CloseBtnAlpha.Get());
}

bool ZKPopup_IngameClearNew::IsCloseShown() const
{
    return PB::IsShown(m_CloseButtonGroup);
}

// Returns true even while the counts run and nothing closes.
bool ZKPopup_IngameClearNew::TryClose()
{
    if (IsCloseShown())
        OnClick_Close();
    return true;
}

void ZKPopup_IngameClearNew::OnClick_Close()
{
    if (m_isClosing)
        return;
    PB::SetShown(m_CloseButtonGroup, false);
    // Set before Close, so a second tap or a call made from within Close returns early; it also
    // silences the gold ticks.
    m_isClosing = true;
    Close();
}
