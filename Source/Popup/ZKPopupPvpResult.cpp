/*
 * Shows the result of a player against player game and counts the gold and season score up over
 * time. Open attaches the close callback to a record the caller has filled; OnShow resets the run
 * and draws the fixed parts. From then on Update works from m_time: PlayGoodsDirect splits the
 * rewards into steps, PlayButtonDirect shows the close button, and the steps are added one per
 * interval. The button and the key both close through OnClickClose.
 */
#include "ZKPopupPvpResult.h"

#include "ZKPopupManager.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKStringUtil.h"
#include "ZKUISound.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace
{
using B = ZKHudBuild;
using P = ZKPopupPvpResult;

// A portrait without a picture of its own shows the side's face, as the
// play's HUD does, rather than an empty frame.
void ShowPortrait(ZKPopupItemIcon& icon, uint32_t portraitID, const char* fallback)
{
    // SetIcon runs first because the lines after it have the last word: the root is shown even for
    // ID 0, and the picture is chosen again with the fallback at hand. The item is null for ID 0
    // or when no FindItem service is set.
    ZKPopupBuild::SetIcon(icon, portraitID, 1);
    ZKPopupBuild::SetShown(icon.Root, true);
    if (engine::ui::Sprite* picture = icon.Picture.Get())
    {
        const auto& find = ZKPopupServices::Get().FindItem;
        B::ShowItemPicture(*picture, portraitID != 0 && find ? find(portraitID) : nullptr, fallback);
    }
}

// One player's card: portrait, name and weapon.
engine::ui::Label* Card(engine::Object& panel, const char* name, float x, ZKPopupItemIcon& portrait,
                        ZKPopupItemIcon& weapon)
{
    // The icons go back through the reference parameters and the name label as the result; x alone
    // sets the two sides apart.
    engine::Object* card = B::Child(panel, name, {x, 110, 0});
    B::AddSprite(*card, "BG", B::CommonAtlas, "UI_Panel", {250, 300}, {}, 14)->SetColor({0.93f, 0.87f, 0.76f, 1});
    portrait = ZKPopupBuild::ItemIcon(*card, "Portrait", {0, 70, 0}, 120);
    auto* label = ZKPopupBuild::Caption(*card, "Label_Name", 28, {240, 40}, {0, -20, 0});
    weapon = ZKPopupBuild::ItemIcon(*card, "Weapon", {0, -95, 0}, 80);
    return label;
}

void BuildResult(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    // The clear and failed popups' fanfares, and the clear popup's gold tick.
    popup->m_Sound = ZKPopupBuild::CustomSound(root, ZKPopup_IngameClearNew::SoundID);
    popup->m_SoundLose = ZKPopupBuild::CustomSound(root, ZKPopup_IngameFailed::FailedSoundID);
    popup->m_GoldIncSound = ZKPopupBuild::CustomSound(root, ZKPopup_IngameClearNew::GoldIncSoundID);
    engine::Object& panel = ZKPopupBuild::Panel(root, {640, 860});
    auto* win = ZKPopupBuild::Caption(panel, "Label_Win", 60, {560, 80}, {0, 350, 0},
                                      ZKPopupText::Get(P::WinTextId, "Victory"));
    win->SetColor({0.95f, 0.55f, 0.1f, 1});
    auto* lose = ZKPopupBuild::Caption(panel, "Label_Lose", 60, {560, 80}, {0, 350, 0},
                                       ZKPopupText::Get(P::LoseTextId, "Defeat"));
    lose->SetColor({0.35f, 0.4f, 0.6f, 1});
    // Both titles sit at the same spot, so only one group may show at a time; UpdateUIState sees
    // to that from IsWin.
    popup->m_WinGroup.push_back(&win->GetObject());
    popup->m_LoseGroup.push_back(&lose->GetObject());
    popup->m_MyNameLabel = Card(panel, "Mine", -150, popup->m_MyPortrait, popup->m_MyWeapon);
    popup->m_OtherNameLabel = Card(panel, "Other", 150, popup->m_OtherPortrait, popup->m_OtherWeapon);
    ZKPopupBuild::Caption(panel, "Label_Versus", 40, {80, 50}, {0, 110, 0}, ZKPopupText::Get(P::VersusTextId, "VS"));
    engine::Object* score = B::Child(panel, "Score", {0, -120, 0});
    B::AddSprite(*score, "BG", B::CommonAtlas, "UI_Panel", {480, 80}, {}, 14)->SetColor({0.99f, 0.80f, 0.86f, 1});
    ZKPopupBuild::Caption(*score, "Label_ScoreTitle", 28, {240, 40}, {-100, 0, 0},
                          ZKPopupText::Get(P::ScoreTextId, "Season score"));
    popup->m_ScoreLabel = ZKPopupBuild::Caption(*score, "Label_Score", 40, {180, 50}, {140, 0, 0});
    engine::Object* gold = B::Child(panel, "Gold", {0, -215, 0});
    B::AddSprite(*gold, "BG", B::CommonAtlas, "UI_Panel", {480, 80}, {}, 14)->SetColor({0.99f, 0.93f, 0.7f, 1});
    ZKPopupBuild::Caption(*gold, "Label_GoldTitle", 28, {240, 40}, {-100, 0, 0},
                          ZKPopupText::Get(P::GoldTextId, "Gold"));
    popup->m_GoldRewardCountLabel = ZKPopupBuild::Caption(*gold, "Label_Gold", 40, {180, 50}, {140, 0, 0});
    popup->m_CloseButtonGroup =
        ZKPopupBuild::TextButton(panel, "Button_Close", "UI_Button_Green", {0, -340, 0},
                                 ZKPopupText::Get(P::CloseTextId, "OK"), ZKPopupBuild::On(popup, &P::OnClickClose),
                                 {280, 90});
}
} // namespace

void ZKPopupPvpResult::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_IngamePvpResult";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildResult);
}

bool ZKPopupPvpResult::Open(std::shared_ptr<ZKPopupArgs_PvpResult> args, std::function<void()> onClose)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    if (!popups || !args)
        return false;
    // Only the close leaves the game; nothing confirms this popup.
    ZKPopupBuild::SetActions(*args, nullptr, std::move(onClose));
    return popups->OpenPopup(args) && popups->IsPopupShown(ZKPopupType::IngamePvpResult);
}

std::string ZKPopupPvpResult::ShownName(const std::string& name)
{
    // The empty test comes after the cut, so it covers an empty name as well as a cut that leaves
    // nothing.
    std::string shown = ZKStringUtil::Truncate(name, NameLength, "...");
    return shown.empty() ? "unknown" : shown;
}

bool ZKPopupPvpResult::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_PvpResult*>(&args) != nullptr;
}

const ZKPopupArgs_PvpResult* ZKPopupPvpResult::Record() const
{
    return dynamic_cast<const ZKPopupArgs_PvpResult*>(GetData().get());
}

bool ZKPopupPvpResult::OnShow(ZKPopupArgs&)
{
    // A later show must start from zero, so the run's state is reset before UpdateUIState, which
    // reads m_buttonShown and the shown amounts. m_stepTime can be left out: PlayGoodsDirect sets
    // it before Update counts it down.
    m_isClosing = false;
    m_shownScore = 0;
    m_shownGold = 0;
    m_time = 0.0f;
    m_goodsStarted = m_buttonShown = false;
    m_goldSteps.clear();
    m_scoreSteps.clear();
    m_nextStep = 0;
    m_goldSounds = 0;
    UpdateUIState();
    const ZKPopupArgs_PvpResult* record = Record();
    if (ZKUISound* sound = (record && record->IsWin ? m_Sound : m_SoundLose).Get())
        sound->Play();
    return true;
}

void ZKPopupPvpResult::UpdateUIState()
{
    const ZKPopupArgs_PvpResult* record = Record();
    if (!record)
        return;
    for (const auto& o : m_WinGroup)
        ZKPopupBuild::SetShown(o, record->IsWin);
    for (const auto& o : m_LoseGroup)
        ZKPopupBuild::SetShown(o, !record->IsWin);
    // Follows m_buttonShown and not a fixed false, so a refresh after the button has appeared
    // doesn't take it away.
    ZKPopupBuild::SetShown(m_CloseButtonGroup, m_buttonShown);
    ZKPopupBuild::SetText(m_MyNameLabel, ShownName(record->MyName));
    ZKPopupBuild::SetText(m_OtherNameLabel, ShownName(record->OtherName));
    ShowPortrait(m_MyPortrait, record->MyPortraitID, MyPortraitSprite);
    ZKPopupBuild::SetIcon(m_MyWeapon, record->MyWeaponID, 1);
    ShowPortrait(m_OtherPortrait, record->OtherPortraitID, OtherPortraitSprite);
    ZKPopupBuild::SetIcon(m_OtherWeapon, record->OtherWeaponID, 1);
    // One of each: the counts would only crowd the cards.
    for (ZKPopupItemIcon* icon : {&m_MyPortrait, &m_MyWeapon, &m_OtherPortrait, &m_OtherWeapon})
        if (engine::ui::Label* count = icon->Count.Get())
            count->GetObject().SetActive(false);
    RefreshLabels();
}

void ZKPopupPvpResult::RefreshLabels()
{
    ZKPopupBuild::SetText(m_ScoreLabel, std::to_string(m_shownScore));
    ZKPopupBuild::SetText(m_GoldRewardCountLabel, ZKUIUtilText::FormatThousands(m_shownGold));
}

void ZKPopupPvpResult::PlayGoodsDirect()
{
    const ZKPopupArgs_PvpResult* record = Record();
    if (!record || m_goodsStarted)
        return;
    m_goodsStarted = true;
    // Both totals are split with the same m_DivideGoldCount, but nothing here relies on lists of
    // equal length: Update checks the end of each.
    m_goldSteps = ZKUIUtilText::SplitIntoSteps(record->RewardGold, m_DivideGoldCount);
    m_scoreSteps = ZKUIUtilText::SplitIntoStepsLong(record->ScoreChange, m_DivideGoldCount);
    m_nextStep = 0;
    // Zero lets the first step land in the same Update, which goes on to subtract dt and finds no
    // time left to wait.
    m_stepTime = 0.0f;
}

void ZKPopupPvpResult::PlayButtonDirect()
{
    m_buttonShown = true;
    ZKPopupBuild::SetShown(m_CloseButtonGroup, true);
}

void ZKPopupPvpResult::Update()
{
    if (!IsShow() || !Record())
        return;
    const auto dt = static_cast<float>(GetWorld().GetClock().GetDeltaTime());
    m_time += dt;
    // Each part has its own flag and starts once per show. The times are compared with the running
    // total, so one long frame can start both.
    if (!m_goodsStarted && m_time >= GoodsAtSeconds)
        PlayGoodsDirect();
    if (!m_buttonShown && m_time >= ButtonAtSeconds)
        PlayButtonDirect();
    if (!m_goodsStarted)
        return;
    // Gold and score step side by side, one step per interval.
    m_stepTime -= dt;
    // Waits out the interval, and stops for good once the index is past both lists. With 10 gold
    // steps and 4 score steps, the first 4 turns add to both and the next 6 to the gold alone.
    if (m_stepTime > 0.0f || (m_nextStep >= m_goldSteps.size() && m_nextStep >= m_scoreSteps.size()))
        return;
    if (m_nextStep < m_goldSteps.size())
    {
        m_shownGold += m_goldSteps[m_nextStep];
        // While the popup closes the gold goes on counting, but without the tick.
        if (!m_isClosing)
            if (ZKUISound* sound = m_GoldIncSound.Get())
                sound->Play(), ++m_goldSounds;
    }
    if (m_nextStep < m_scoreSteps.size())
        m_shownScore += m_scoreSteps[m_nextStep];
    ++m_nextStep;
    // The wait starts afresh and time left over is dropped, so a slow frame makes one step and
    // isn't caught up later.
    m_stepTime = m_GoldDirectInterval;
    RefreshLabels();
}

void ZKPopupPvpResult::OnClickClose()
{
    // A second click ends here. Hiding the button also shuts out the key, since TryClose looks at
    // whether the button is shown.
    if (m_isClosing)
        return;
    ZKPopupBuild::SetShown(m_CloseButtonGroup, false);
    m_isClosing = true;
    Close();
}

// The key takes the button's own path, so both share the m_isClosing check.
bool ZKPopupPvpResult::TryClose()
{
    // The key is taken either way: before the button shows it does nothing.
    if (ZKPopupBuild::IsShown(m_CloseButtonGroup))
        OnClickClose();
    return true;
}
