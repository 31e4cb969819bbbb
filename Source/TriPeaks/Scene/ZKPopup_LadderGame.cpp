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
#include "ZKUISound.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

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
    return {(static_cast<float>(x) - (P::Lanes - 1) / 2.0f) * kLaneGap,
            kTopY - static_cast<float>(y) * kRowGap, 0};
}

engine::ui::Sprite* Piece(engine::Object& parent, const std::string& name, const char* sprite,
                          engine::Vector2 size, engine::Vector3 at, int depth, engine::ui::Sprite::Type type)
{
    engine::ui::Sprite* s = PB::B::AddSprite(parent, name, PB::B::CommonAtlas, sprite, size, at, depth);
    s->SetType(type);
    return s;
}

void Turn(engine::ui::Sprite& s, float degrees)
{
    s.GetObject().GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
}

void Build(engine::Object& root)
{
    using Type = engine::ui::Sprite::Type;
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {680, 1040});
    PB::Caption(panel, "Label_Title", 46, {600, 64}, {0, 460, 0},
                ZKPopupText::Get(P::Texts::Title, "Ladder"));

    // A sky board behind the lanes, the prizes standing on its grass.
    const float bottom = At(0, P::Rows - 1).y;
    Piece(panel, "Board", "ladder_board", {600, kTopY - bottom + 300}, {0, (kTopY + bottom) / 2 - 10, 0}, 20,
          Type::Sliced);

    // The ladder: five poles, a rung, a stud and three trail pieces per
    // cell, and the bird.
    engine::Object* nodes = PB::B::Child(panel, "NodeGroup", {}, false);
    popup->m_NodeGroup = nodes;
    const float poleLength = kRowGap * (P::Rows - 1) + 24;
    for (int32_t x = 0; x < P::Lanes; ++x)
        Piece(*nodes, "Pole" + std::to_string(x), "ladder_pole", {22, poleLength},
              {At(x, 0).x, kTopY - kRowGap * (P::Rows - 1) / 2, 0}, 22, Type::Sliced);
    for (int32_t y = 0; y < P::Rows; ++y)
        for (int32_t x = 0; x < P::Lanes; ++x)
        {
            const int32_t i = x + y * P::Lanes;
            const engine::Vector3 at = At(x, y);
            engine::ui::Sprite* rung =
                Piece(*nodes, "Rung" + std::to_string(i), "ladder_rung", {kLaneGap + 6, 20},
                      {at.x + kLaneGap / 2, at.y, 0}, 21, Type::Sliced);
            rung->GetObject().SetActive(false);
            popup->m_Rungs.emplace_back(rung);
            // Filled left to right: the down piece turned to fill downwards,
            // the left one turned to fill leftwards.
            std::array<engine::Handle<engine::ui::Sprite>, 3> trail;
            engine::ui::Sprite* down = Piece(*nodes, "TrailDown" + std::to_string(i), "ladder_trail",
                                             {kRowGap, 12}, {at.x, at.y - kRowGap / 2, 0}, 24, Type::Filled);
            Turn(*down, -90);
            engine::ui::Sprite* right =
                Piece(*nodes, "TrailRight" + std::to_string(i), "ladder_trail", {kLaneGap, 12},
                      {at.x + kLaneGap / 2, at.y, 0}, 24, Type::Filled);
            engine::ui::Sprite* left =
                Piece(*nodes, "TrailLeft" + std::to_string(i), "ladder_trail", {kLaneGap, 12},
                      {at.x - kLaneGap / 2, at.y, 0}, 24, Type::Filled);
            Turn(*left, 180);
            for (engine::ui::Sprite* piece : {down, right, left})
                piece->SetFillAmount(0);
            trail[static_cast<size_t>(P::Way::Down)] = down;
            trail[static_cast<size_t>(P::Way::Right)] = right;
            trail[static_cast<size_t>(P::Way::Left)] = left;
            popup->m_Trails.push_back(std::move(trail));
            engine::ui::Sprite* spot =
                Piece(*nodes, "Spot" + std::to_string(i), "ladder_spot", {34, 34}, at, 25, Type::Simple);
            spot->GetObject().SetActive(false);
            popup->m_Spots.emplace_back(spot);
        }
    engine::ui::Sprite* bird = Piece(*nodes, "Bird", "ladder_bird_1", {76, 76}, At(0, 0), 30, Type::Simple);
    popup->m_bird = &bird->GetObject();
    popup->m_birdSprite = bird;
    popup->m_BirdSound = PB::CustomSound(root, P::BirdSoundID);
    popup->m_spotPop.assign(static_cast<size_t>(P::Lanes * P::Rows), 0.0f);

    // The lanes to pick, over the ladder's top.
    engine::Object* hint = PB::B::Child(panel, "SelectExplainGroup", {}, false);
    popup->m_SelectExplainGroup = hint;
    PB::Caption(*hint, "Label_PickLane", 32, {600, 50}, {0, 370, 0},
                ZKPopupText::Get(P::Texts::PickLane, "Pick a lane"));
    for (int32_t x = 0; x < P::Lanes; ++x)
        popup->m_LaneButtons[static_cast<size_t>(x)] =
            PB::TextButton(*hint, "Button_Lane" + std::to_string(x), "UI_Button_Blue", {At(x, 0).x, 300, 0},
                           std::to_string(x + 1),
                           [popup = engine::Handle<P>(popup), x]
                           {
                               if (P* p = popup.Get())
                                   p->OnSelectWay(x);
                           },
                           {96, 70});

    // The rewards at the lane ends; a prize not shown is a mystery box.
    for (int32_t x = 0; x < P::Lanes; ++x)
    {
        const engine::Vector3 at{At(x, 0).x, bottom - 88, 0};
        popup->m_Mysteries[static_cast<size_t>(x)] = &Piece(panel, "Mystery_Reward" + std::to_string(x),
                                                            "ladder_mystery", {80, 80}, at, 22, Type::Simple)
                                                          ->GetObject();
        popup->m_Icons[static_cast<size_t>(x)] =
            PB::ItemIcon(panel, "Icon_Reward" + std::to_string(x), at, 80, 23);
    }

    // Play and close, with the ad-skip tickets under them.
    engine::Object* buttons = PB::B::Child(panel, "ButtonGroup", {});
    popup->m_ButtonGroup = buttons;
    engine::Object* play = PB::TextButton(*buttons, "Button_Play", "UI_Button_Green", {120, -420, 0},
                                          ZKPopupText::Get(P::Texts::Free, "Free play"),
                                          PB::On(popup, &P::OnClickPlay), {260, 90});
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
    const auto end = [onEnd](ZKPopupArgs&)
    {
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
    m_birdHopping = false;
    m_birdTime = 0;
    if (engine::Object* bird = m_bird.Get())
    {
        bird->GetTransform().SetLocalPosition(At(0, 0));
        bird->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (engine::ui::Sprite* bird = m_birdSprite.Get())
        bird->SetSpriteName("ladder_bird_1");
}

size_t ZKPopup_LadderGame::RewardIndexOfLane(int32_t lane, size_t rewardCount)
{
    // The walk ends on the last row; its cell picks the reward.
    return rewardCount == 0 ? 0 : static_cast<size_t>(lane + (Rows - 1) * Lanes) % rewardCount;
}

uint32_t ZKPopup_LadderGame::RewardOfLane(int32_t lane) const
{
    if (m_rewards.empty() || lane < 0 || lane >= Lanes)
        return 0;
    return m_rewards[RewardIndexOfLane(lane, m_rewards.size())];
}

bool ZKPopup_LadderGame::IsRewardShown(int32_t lane) const
{
    return lane >= 0 && lane < Lanes && PB::IsShown(m_Icons[static_cast<size_t>(lane)].Root);
}

std::array<uint32_t, ZKPopup_LadderGame::Lanes>
ZKPopup_LadderGame::LaneItems(const std::vector<uint32_t>& rewards,
                              const std::function<uint32_t(uint32_t)>& itemOf)
{
    std::array<uint32_t, Lanes> items{};
    if (rewards.empty() || !itemOf)
        return items;
    for (int32_t lane = 0; lane < Lanes; ++lane)
        if (const uint32_t id = rewards[RewardIndexOfLane(lane, rewards.size())])
            items[static_cast<size_t>(lane)] = itemOf(id);
    return items;
}

void ZKPopup_LadderGame::ShowIcons()
{
    // Each lane shows what a walk ending there gives; a reward that names no
    // single item stands as a mystery box on its own lanes only.
    const auto items =
        LaneItems(m_rewards, [](uint32_t id) { return ZKGameDataQuery::GetFirstAssignItemUID(id); });
    for (size_t lane = 0; lane < items.size(); ++lane)
    {
        ZKPopupItemIcon& icon = m_Icons[lane];
        if (items[lane] == 0)
            PB::SetShown(icon.Root, false);
        else
            PB::SetIcon(icon, items[lane], 1);
        PB::SetShown(m_Mysteries[lane], items[lane] == 0);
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
    ResetNodes();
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

void ZKPopup_LadderGame::ResetNodes()
{
    for (size_t i = 0; i < m_Rungs.size(); ++i)
    {
        if (engine::ui::Sprite* r = m_Rungs[i].Get())
            r->GetObject().SetActive(false);
        if (engine::ui::Sprite* s = m_Spots[i].Get())
            s->GetObject().SetActive(false);
        for (auto& piece : m_Trails[i])
            if (engine::ui::Sprite* t = piece.Get())
                t->SetFillAmount(0);
        m_spotPop[i] = 0;
    }
}

void ZKPopup_LadderGame::DrawLadder()
{
    for (int32_t i = 0; i < Lanes * Rows; ++i)
    {
        const ZKLadderCell* cell = m_board.GetCell(i % Lanes, i / Lanes);
        if (engine::ui::Sprite* rung = m_Rungs[static_cast<size_t>(i)].Get())
            rung->GetObject().SetActive(cell && cell->rung == ZKLadderCell::ToRight);
        if (engine::ui::Sprite* spot = m_Spots[static_cast<size_t>(i)].Get())
            spot->GetObject().SetActive(false);
    }
}

float ZKPopup_LadderGame::GetTrailFill(int32_t cell, Way way) const
{
    if (cell < 0 || cell >= static_cast<int32_t>(m_Trails.size()))
        return 0;
    const engine::ui::Sprite* s = m_Trails[static_cast<size_t>(cell)][static_cast<size_t>(way)].Get();
    return s ? s->GetFillAmount() : 0;
}

bool ZKPopup_LadderGame::IsSpotShown(int32_t cell) const
{
    if (cell < 0 || cell >= static_cast<int32_t>(m_Spots.size()))
        return false;
    const engine::ui::Sprite* s = m_Spots[static_cast<size_t>(cell)].Get();
    return s && s->GetObject().IsActiveSelf();
}

void ZKPopup_LadderGame::ShowSpot(int32_t cell)
{
    // A stud marks each turn of the walk: a node with a rung to either side.
    const ZKLadderCell* node = m_board.GetCell(cell % Lanes, cell / Lanes);
    engine::ui::Sprite* spot = m_Spots[static_cast<size_t>(cell)].Get();
    if (node == nullptr || node->rung == ZKLadderCell::None || spot == nullptr)
        return;
    spot->GetObject().SetActive(true);
    m_spotPop[static_cast<size_t>(cell)] = SpotPopSeconds;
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
    m_wait = LadderShowSeconds;
    m_walked = false;
    m_birdHopping = false;
    if (engine::Object* bird = m_bird.Get())
        bird->GetTransform().SetLocalPosition(CellPosition(lane));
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
    StepWalk(dt);
    StepBird(dt);
    for (size_t i = 0; i < m_spotPop.size(); ++i)
    {
        if (m_spotPop[i] <= 0)
            continue;
        m_spotPop[i] = std::max(0.0f, m_spotPop[i] - dt);
        const float k = 1.0f + (SpotPopScale - 1.0f) * m_spotPop[i] / SpotPopSeconds;
        if (engine::ui::Sprite* spot = m_Spots[i].Get())
            spot->GetObject().GetTransform().SetLocalScale({k, k, 1});
    }
}

void ZKPopup_LadderGame::StepWalk(float dt)
{
    // The drawn ladder stands a moment; then the bird hops down it.
    if (m_wait > 0)
    {
        m_wait -= dt;
        if (m_wait > 0)
            return;
        if (m_walked)
            return FinishWalk();
        m_birdHopping = true;
        m_birdTime = 0;
        PB::PlaySound(m_BirdSound.Get());
        return;
    }
    const std::vector<int32_t>& path = m_board.GetPath();
    if (m_segment + 1 >= path.size())
    {
        // The bird stops; its last hop ends before the prize is asked for.
        m_birdHopping = false;
        m_walked = true;
        m_wait = m_BirdMoveClipSeconds;
        return;
    }
    const int32_t a = path[m_segment];
    const int32_t b = path[m_segment + 1];
    m_progress += dt / SegmentSeconds(a, b);
    const float t = std::min(m_progress, 1.0f);
    const Way way = b == a + 1 ? Way::Right : b == a - 1 ? Way::Left : Way::Down;
    if (engine::ui::Sprite* trail = m_Trails[static_cast<size_t>(a)][static_cast<size_t>(way)].Get())
        trail->SetFillAmount(t);
    const engine::Vector3 from = CellPosition(a);
    const engine::Vector3 to = CellPosition(b);
    if (engine::Object* bird = m_bird.Get())
        bird->GetTransform().SetLocalPosition(
            {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
    if (m_progress >= 1.0f)
    {
        ShowSpot(b);
        ++m_segment;
        m_progress = 0;
    }
}

void ZKPopup_LadderGame::StepBird(float dt)
{
    engine::ui::Sprite* bird = m_birdSprite.Get();
    if (bird == nullptr)
        return;
    if (!m_birdHopping)
    {
        bird->SetSpriteName("ladder_bird_1");
        bird->GetObject().GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    // One hop per clip, each with its chirp: wings up for its first half,
    // down for the second, squashing a little as it lands.
    const float clip = std::max(0.05f, m_BirdMoveClipSeconds);
    if (m_birdTime + dt >= clip)
        PB::PlaySound(m_BirdSound.Get());
    m_birdTime = std::fmod(m_birdTime + dt, clip);
    const float phase = m_birdTime / clip;
    bird->SetSpriteName(phase < 0.5f ? "ladder_bird_1" : "ladder_bird_2");
    const float squash = 1.0f - 0.08f * std::sin(phase * 2.0f * 3.14159265f);
    bird->GetObject().GetTransform().SetLocalScale({2.0f - squash, squash, 1});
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
