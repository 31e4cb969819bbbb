#include "ZKPopup_LadderGame.h"

#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKInputLocker.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardAdsLogic.h"
#include "ZKRewardLogic.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_LadderGame;

// The ladder's place on the panel: lanes across, rows down.
constexpr float kLaneGap = 110.0f;
constexpr float kRowGap = 70.0f;
constexpr float kTopY = 230.0f;

engine::Vector3 At(int32_t x, int32_t y)
{
    return {(static_cast<float>(x) - (P::Lanes - 1) / 2.0f) * kLaneGap, kTopY - static_cast<float>(y) * kRowGap, 0};
}

engine::ui::Sprite* Bar(engine::Object& parent, const std::string& name, engine::Vector2 size, engine::Vector3 at,
                        engine::Color color, int depth)
{
    engine::ui::Sprite* s = PB::B::AddSprite(parent, name, "", "", size, at, depth);
    s->SetColor(color);
    return s;
}

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {680, 1040});
    PB::Caption(panel, "Label_Title", 46, {600, 64}, {0, 460, 0}, ZKPopupText::Get(P::Texts::Title, "Ladder"));

    // The ladder: five poles, a rung piece per cell, the lit path and the bird.
    engine::Object* nodes = PB::B::Child(panel, "NodeGroup", {}, false);
    popup->m_NodeGroup = nodes;
    for (int32_t x = 0; x < P::Lanes; ++x)
        Bar(*nodes, "Pole" + std::to_string(x), {12, kRowGap * (P::Rows - 1) + 12},
            {At(x, 0).x, kTopY - kRowGap * (P::Rows - 1) / 2, 0}, {0.55f, 0.36f, 0.2f, 1}, 21);
    for (int32_t y = 0; y < P::Rows; ++y)
        for (int32_t x = 0; x < P::Lanes; ++x)
        {
            const engine::Vector3 at = At(x, y);
            engine::ui::Sprite* rung = Bar(*nodes, "Rung" + std::to_string(x + y * P::Lanes), {kLaneGap, 12},
                                           {at.x + kLaneGap / 2, at.y, 0}, {0.55f, 0.36f, 0.2f, 1}, 21);
            rung->GetObject().SetActive(false);
            popup->m_Rungs.emplace_back(rung);
            engine::ui::Sprite* spot = Bar(*nodes, "Spot" + std::to_string(x + y * P::Lanes), {26, 26}, at,
                                           {1, 0.8f, 0.1f, 1}, 23);
            spot->GetObject().SetActive(false);
            popup->m_Spots.emplace_back(spot);
        }
    engine::ui::Sprite* bird = PB::B::AddSprite(*nodes, "Bird", PB::B::CommonAtlas, "icon_cha_moa", {70, 70},
                                                At(0, 0), 30);
    bird->SetType(engine::ui::Sprite::Type::Simple);
    popup->m_bird = &bird->GetObject();

    // The lanes to pick, over the ladder's top.
    engine::Object* hint = PB::B::Child(panel, "SelectExplainGroup", {}, false);
    popup->m_SelectExplainGroup = hint;
    PB::Caption(*hint, "Label_PickLane", 32, {600, 50}, {0, 370, 0},
                ZKPopupText::Get(P::Texts::PickLane, "Pick a lane"));
    for (int32_t x = 0; x < P::Lanes; ++x)
        popup->m_LaneButtons[static_cast<size_t>(x)] =
            PB::TextButton(*hint, "Button_Lane" + std::to_string(x), "UI_Button_Blue", {At(x, 0).x, 300, 0},
                           std::to_string(x + 1), [popup = engine::Handle<P>(popup), x] {
                               if (P* p = popup.Get())
                                   p->OnSelectWay(x);
                           },
                           {96, 70});

    // The rewards at the lane ends.
    for (int32_t x = 0; x < P::Lanes; ++x)
        popup->m_Icons[static_cast<size_t>(x)] =
            PB::ItemIcon(panel, "Icon_Reward" + std::to_string(x), {At(x, 0).x, At(0, P::Rows - 1).y - 80, 0}, 80);

    // Play and close, with the ad-skip tickets under them.
    engine::Object* buttons = PB::B::Child(panel, "ButtonGroup", {});
    popup->m_ButtonGroup = buttons;
    engine::Object* play = PB::TextButton(*buttons, "Button_Play", "UI_Button_Green", {120, -420, 0},
                                          ZKPopupText::Get(P::Texts::Free, "Free play"), PB::On(popup, &P::OnClickPlay),
                                          {260, 90});
    popup->m_PlayButton = play;
    if (engine::Object* label = play->FindChild("Label"))
        popup->m_PlayLabel = label->GetComponent<engine::ui::Label>();
    PB::TextButton(*buttons, "Button_Close", "UI_Button_Grey", {-160, -420, 0},
                   ZKPopupText::Get(P::Texts::Close, "Close"), PB::On(popup, &P::OnClickClose), {200, 90});
    popup->m_AdsSkipLabel = PB::Caption(panel, "Label_AdsSkip", 26, {400, 40}, {0, -485, 0});
}

float FrameSeconds()
{
    const engine::World* world = engine::World::Current();
    return world ? static_cast<float>(world->GetClock().GetDeltaTime()) : 0.0f;
}

void Lock(bool on)
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        on ? locker->DirectLock(P::WalkLock) : locker->DirectUnLock(P::WalkLock);
}
} // namespace

void ZKPopup_LadderGame::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_LadderGame";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_LadderGame::Open(std::function<void()> onEnd)
{
    if (engine::World* world = engine::World::Current())
        RegisterTemplate(world->GetTemplates());
    auto args = std::make_shared<ZKPopupArgs>(ZKPopupType::LadderGame);
    const auto end = [onEnd](ZKPopupArgs&) {
        if (onEnd)
            onEnd();
    };
    args->SetCallbacks(end, end);
    return ZKPopupOpener::OpenPopup(args);
}

bool ZKPopup_LadderGame::CanShow(const ZKPopupArgs& args)
{
    return args.PopupType == ZKPopupType::LadderGame;
}

bool ZKPopup_LadderGame::OnShow(ZKPopupArgs&)
{
    ResetView();
    return true;
}

void ZKPopup_LadderGame::OnHide()
{
    if (m_locked)
        Lock(false);
    m_locked = false;
}

bool ZKPopup_LadderGame::TryClose()
{
    // A running play keeps the popup: the back key does nothing then.
    if (PB::IsShown(m_ButtonGroup))
        return ZKPopupObject::TryClose();
    return true;
}

engine::Object* ZKPopup_LadderGame::GetLaneButton(int32_t lane) const
{
    return lane >= 0 && lane < Lanes ? m_LaneButtons[static_cast<size_t>(lane)].Get() : nullptr;
}

engine::Vector3 ZKPopup_LadderGame::CellPosition(int32_t cell) const
{
    return At(cell % Lanes, cell / Lanes);
}

float ZKPopup_LadderGame::SegmentSeconds(int32_t from, int32_t to) const
{
    const bool across = from / Lanes == to / Lanes;
    return across ? m_MovingDurationPerDot * m_MovingDurationMulFactorXLine : m_MovingDurationPerDot;
}

void ZKPopup_LadderGame::ResetView()
{
    m_rewards.clear();
    if (const ZKContentsCommonCategory* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get())
        for (uint32_t id : common->LadderRewardIDList)
            m_rewards.push_back(id);
    ShowIcons();
    m_state = State::Start;
    m_refresh = 0;
    RefreshPlayState();
    PB::SetShown(m_NodeGroup, false);
    PB::SetShown(m_ButtonGroup, true);
    PB::SetShown(m_SelectExplainGroup, false);
    if (engine::Object* bird = m_bird.Get())
        bird->GetTransform().SetLocalPosition(At(0, 0));
}

void ZKPopup_LadderGame::ShowIcons()
{
    for (size_t i = 0; i < m_Icons.size(); ++i)
    {
        // The rewards repeat across the lanes, as the walk's end picks them.
        const uint32_t id = m_rewards.empty() ? 0 : m_rewards[i % m_rewards.size()];
        const uint32_t item = id ? ZKGameDataQuery::GetFirstAssignItemUID(id) : 0;
        if (item == 0)
            break;
        PB::SetIcon(m_Icons[i], item, 1);
    }
}

void ZKPopup_LadderGame::RefreshPlayState()
{
    const int32_t plays = ZKContentsRules::GetLadderAdsPlayCount();
    const int64_t cooldown = ZKContentsRules::GetLadderAdsCooldownSec();
    const bool ready = plays > 0 && cooldown < 1;
    std::string text;
    if (ready)
        text = ZKContentsRules::IsLadderAdsPlayFull() ? ZKPopupText::Get(Texts::Free, "Free play")
                                                      : ZKPopupText::Get(Texts::WatchAd, "Watch an ad");
    else if (plays != 0)
        text = ZKUIUtilText::FormatShortTime(cooldown);
    PB::SetText(m_PlayLabel, text);
    if (engine::Object* play = m_PlayButton.Get())
        if (auto* sprite = play->GetComponent<engine::ui::Sprite>())
            sprite->SetAlpha(ready ? 1.0f : 0.5f);
    const int32_t skips = ZKContentsRules::GetAdsSkipTicketCount();
    PB::SetText(m_AdsSkipLabel, skips > 0 ? "x" + std::to_string(skips) : std::string());
}

void ZKPopup_LadderGame::OnClickPlay()
{
    if (m_state != State::Start)
        return;
    if (ZKContentsRules::GetLadderAdsPlayCount() <= 0 || ZKContentsRules::GetLadderAdsCooldownSec() >= 1)
        return;
    if (ZKContentsRules::IsLadderAdsPlayFull())
        return StartLaneChoice();
    ZKRewardAdsLogic::ShowRewardAd(ZKRewardAdsType::LadderGame,
                                   [popup = engine::Handle<P>(this)](bool ok)
                                   {
                                       P* p = popup.Get();
                                       if (!p || !ok || p->m_state != State::Start)
                                           return;
                                       p->RefreshPlayState();
                                       p->StartLaneChoice();
                                   });
}

void ZKPopup_LadderGame::OnClickClose()
{
    if (PB::IsShown(m_ButtonGroup))
        Close();
}

void ZKPopup_LadderGame::StartLaneChoice()
{
    m_state = State::LaneChoice;
    PB::SetShown(m_NodeGroup, true);
    for (auto& r : m_Rungs)
        if (r.Get())
            r.Get()->GetObject().SetActive(false);
    for (auto& s : m_Spots)
        if (s.Get())
            s.Get()->GetObject().SetActive(false);
    PB::SetShown(m_ButtonGroup, false);
    PB::SetShown(m_SelectExplainGroup, true);
    const auto n = static_cast<int32_t>(m_rewards.size());
    for (int i = 0; i < 50 && n > 1; ++i)
    {
        const int32_t a = m_random.Range(0, n);
        const int32_t b = m_random.Range(0, n);
        if (a != b)
            std::swap(m_rewards[static_cast<size_t>(a)], m_rewards[static_cast<size_t>(b)]);
    }
    ShowIcons();
}

void ZKPopup_LadderGame::DrawLadder()
{
    for (int32_t i = 0; i < Lanes * Rows; ++i)
    {
        const ZKLadderCell* cell = m_board.GetCell(i % Lanes, i / Lanes);
        if (engine::ui::Sprite* rung = m_Rungs[static_cast<size_t>(i)].Get())
            rung->GetObject().SetActive(cell && cell->rung == ZKLadderCell::ToRight);
    }
}

void ZKPopup_LadderGame::OnSelectWay(int32_t lane)
{
    if (m_state != State::LaneChoice || lane < 0 || lane >= Lanes)
        return;
    PB::SetShown(m_SelectExplainGroup, false);
    Lock(true);
    m_locked = true;
    m_board.Configure(Lanes, Rows, m_InitRowCount, m_AddRowCountMin, m_AddRowCountMax);
    m_board.Generate(m_random);
    DrawLadder();
    m_board.WalkFrom(lane);
    m_state = State::Walk;
    m_segment = 0;
    m_progress = 0;
    if (engine::Object* bird = m_bird.Get())
        bird->GetTransform().SetLocalPosition(CellPosition(lane));
    if (engine::ui::Sprite* spot = m_Spots[static_cast<size_t>(lane)].Get())
        spot->GetObject().SetActive(true);
}

void ZKPopup_LadderGame::Update()
{
    const float dt = FrameSeconds();
    if (m_state == State::Start)
    {
        m_refresh -= dt;
        if (m_refresh <= 0)
        {
            m_refresh = 0.1f;
            RefreshPlayState();
        }
        return;
    }
    if (m_state != State::Walk)
        return;
    const std::vector<int32_t>& path = m_board.GetPath();
    if (m_segment + 1 >= path.size())
        return FinishWalk();
    const int32_t a = path[m_segment];
    const int32_t b = path[m_segment + 1];
    m_progress += dt / SegmentSeconds(a, b);
    const float t = std::min(m_progress, 1.0f);
    const engine::Vector3 from = CellPosition(a);
    const engine::Vector3 to = CellPosition(b);
    if (engine::Object* bird = m_bird.Get())
        bird->GetTransform().SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
    if (m_progress >= 1.0f)
    {
        if (engine::ui::Sprite* spot = m_Spots[static_cast<size_t>(b)].Get())
            spot->GetObject().SetActive(true);
        ++m_segment;
        m_progress = 0;
    }
}

void ZKPopup_LadderGame::FinishWalk()
{
    m_state = State::Reward;
    const std::vector<int32_t>& path = m_board.GetPath();
    m_won = m_rewards.empty() || path.empty()
                ? 0
                : m_rewards[static_cast<size_t>(path.back()) % m_rewards.size()];
    Lock(false);
    m_locked = false;
    ZKRequestSender::GetLadderGameReward(m_won, ZKPopupRequest::LockedFor(this, &P::OnReward));
}

void ZKPopup_LadderGame::OnReward(const ZKRequestRecordPtr& answer)
{
    const auto* paid = dynamic_cast<const ZKGetLadderGameRewardResponse*>(answer.get());
    if (!paid || !paid->IsSuccess)
    {
        ZKPopupOpener::ShowConfirmError();
        return ResetView();
    }
    auto entries = std::make_shared<std::vector<ZKRewardEntry>>(
        ZKRewardLogic::GetRewardEntryList(paid->Reward.get(), false, ZKGameConstants::Table));
    ZKPopupOpener::OpenRewardChain(entries.get(),
                                   [popup = engine::Handle<P>(this), entries]
                                   {
                                       P* p = popup.Get();
                                       if (!p)
                                           return;
                                       if (ZKContentsRules::GetLadderAdsPlayCount() <= 0)
                                           p->Close();
                                       else
                                           p->ResetView();
                                   });
}
