#include "ZKPopup_IngameClearNew.h"

#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKUINumberText.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <limits>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_IngameClearNew;

engine::Object* Row(engine::Object& parent, const char* name, const char* sprite, float y,
                    engine::Handle<engine::ui::Label>& count, engine::Handle<engine::ui::Label>* added)
{
    engine::Object* row = PB::B::Child(parent, name, {0, y, 0});
    PB::B::AddSprite(*row, "Sprite_Icon", PB::B::CommonAtlas, sprite, {70, 70}, {-170, 0, 0}, 22);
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
    popup->m_StartGroup =
        Row(*grid, "Group_Star", "Icon_Star", 150, popup->m_StarRewardCountLabel, &popup->m_AddStarRewardCountLabel);
    Row(*grid, "Group_Gold", "t_Coin", 50, popup->m_GoldRewardCountLabel, &popup->m_AddGoldRewardCountLabel);
    popup->m_chocoGroup = Row(*grid, "Group_Choco", "t_choco", -50, popup->m_ChocoRewardCountLabel, nullptr);
    popup->m_PiggyBankGroup = Row(*grid, "Group_PiggyBank", "t_Coin", -150, popup->m_PiggyBankCountLabel, nullptr);
    engine::Object* close = PB::B::Child(panel, "Group_Close", {}, false);
    PB::TextButton(*close, "Button_Close", "UI_Button_Green", {0, -270, 0}, ZKPopupText::Get(P::Texts::Ok, "OK"),
                   PB::On(popup, &P::OnClick_Close), {280, 100});
    popup->m_CloseButtonGroup = close;
}

std::string Added(int32_t amount)
{
    return amount >= 1 ? "+" + ZKUIUtilText::FormatThousands(amount) : std::string();
}
} // namespace

void ZKPopup_IngameClearNew::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_IngameClearNew";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

const ZKPopup_IngameClearNewArgs* ZKPopup_IngameClearNew::Record() const
{
    return dynamic_cast<const ZKPopup_IngameClearNewArgs*>(GetData().get());
}

bool ZKPopup_IngameClearNew::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_IngameClearNewArgs*>(&args) != nullptr;
}

bool ZKPopup_IngameClearNew::OnShow(ZKPopupArgs&)
{
    const ZKPopup_IngameClearNewArgs* record = Record();
    m_isClosing = false;
    m_shownGold = m_shownStar = m_shownChoco = 0;
    m_countsRunning = 0;
    m_shownPiggyGold = record->CurrPiggyBankGold - record->AddPiggyBankGold;
    PB::SetShown(m_CloseButtonGroup, false);
    PB::SetShown(m_StartGroup, record->RewardStar > 0);
    PB::SetShown(m_chocoGroup, record->RewardChoco > 0);
    PB::SetShown(m_PiggyBankGroup, record->AddPiggyBankGold > 0);
    Refresh();
    StopAllRoutines();
    StartRoutine(Direction());
    return true;
}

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
    PB::SetText(m_PiggyBankCountLabel, ZKUIUtilText::FormatThousands(m_shownPiggyGold));
}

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
    while (m_countsRunning > 0)
        co_await engine::EndOfFrame{};
    PlayButtonDirect();
}

void ZKPopup_IngameClearNew::IncStarCount()
{
    const ZKPopup_IngameClearNewArgs* record = Record();
    if (!record)
        return;
    m_shownStar = std::min(m_shownStar + 1, record->RewardStar);
    Refresh();
}

void ZKPopup_IngameClearNew::PlayGoodsDirect()
{
    const ZKPopup_IngameClearNewArgs* record = Record();
    if (!record)
        return;
    constexpr int32_t unbounded = std::numeric_limits<int32_t>::max();
    StartRoutine(CountUp(record->RewardGold, &m_shownGold, unbounded));
    StartRoutine(CountUp(record->RewardChoco, &m_shownChoco, unbounded));
    if (record->AddPiggyBankGold > 0)
        StartRoutine(CountUp(record->AddPiggyBankGold, &m_shownPiggyGold, record->CurrPiggyBankGold));
}

engine::Routine ZKPopup_IngameClearNew::CountUp(int32_t amount, int32_t* shown, int32_t cap)
{
    ++m_countsRunning;
    for (const int32_t part : ZKUIUtilText::SplitIntoSteps(amount, m_DivideGoldCount))
    {
        *shown = static_cast<int32_t>(std::min<int64_t>(int64_t{*shown} + part, cap));
        Refresh();
        co_await engine::Seconds(m_GoldDirectInterval);
        co_await engine::EndOfFrame{};
    }
    --m_countsRunning;
}

void ZKPopup_IngameClearNew::PlayButtonDirect()
{
    PB::SetShown(m_CloseButtonGroup, true);
}

bool ZKPopup_IngameClearNew::IsCloseShown() const
{
    return PB::IsShown(m_CloseButtonGroup);
}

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
    m_isClosing = true;
    Close();
}
