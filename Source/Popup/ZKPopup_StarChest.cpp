/*
 * Shows the star chest road, a scrolling column of reward steps with a ticket row at its end, and
 * collects its rewards. The rows are created once and afterwards only refilled from the tables,
 * the rules and the local data. Collecting runs from a row's callback to a request, the reward
 * list, an optional post and then either a refresh or the end of the season. m_collecting spans
 * that whole path so that a step is asked for once. When the rules say the ticket must be offered,
 * buying it refreshes the popup, while declining asks for the next season.
 */
#include "ZKPopup_StarChest.h"

#include "ZKChestData.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKLocalDataQuery.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardLogic.h"
#include "ZKUIMessages.h"
#include "ZKUIStarChestItemObject.h"
#include "ZKUIStarChestItemObject_Ticket.h"

#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <memory>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_StarChest;
constexpr float ListWidth = 640, ListHeight = 860, ListY = -110;

// Gives null both when the service is unset and when it has no data yet, so each caller tests the
// result.
const ZKLocalDataQuery* Query()
{
    const auto& query = ZKPopupServices::Get().Query;
    return query ? query() : nullptr;
}

void Build(engine::Object& root)
{
    // The popup's own layer comes first, so its list's clipped layer draws over it.
    root.AddComponent<engine::ui::Panel>();
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {680, 1200});
    PB::Caption(panel, "Label_Title", 46, {520, 60}, {0, 550, 0}, ZKPopupText::Get(P::Texts::Title, "Star chest"));
    engine::ui::Sprite* close =
        PB::B::AddSprite(panel, "Button_Close", PB::B::CommonAtlas, "Icon_Close", {70, 70}, {290, 550, 0}, 30);
    close->SetHitTarget(true);
    PB::B::AddButton(*close, PB::On(popup, &P::OnClickClose));
    PB::B::AddSprite(panel, "Sprite_Star", PB::B::CommonAtlas, "Icon_Star", {64, 64}, {-240, 470, 0}, 22);
    engine::ui::Sprite* back =
        PB::B::AddSprite(panel, "Slider", PB::B::CommonAtlas, "UI_Bar_BG", {360, 40}, {-20, 470, 0}, 20);
    engine::ui::Sprite* fill =
        PB::B::AddSprite(back->GetObject(), "Foreground", PB::B::CommonAtlas, "UI_Bar_Fill", {360, 40}, {}, 21);
    auto* bar = back->GetObject().AddComponent<engine::ui::ProgressBar>();
    bar->SetBackground(back);
    bar->SetForeground(fill);
    popup->m_StarTicketSlider = bar;
    popup->m_StarTicketSliderLabel = PB::Caption(panel, "Label_Slider", 30, {130, 40}, {235, 470, 0}, {}, 23);
    engine::Object* has = PB::B::Child(panel, "Group_StarTicketHas", {0, 390, 0});
    popup->m_StarTicketHasGroup = has;
    PB::B::AddSprite(*has, "Icon", PB::B::CommonAtlas, "Icon_Ticket", {56, 56}, {-170, 0, 0}, 22);
    PB::Caption(*has, "Label", 32, {320, 44}, {20, 0, 0}, ZKPopupText::Get(P::Texts::TicketActive, "Star ticket on"));
    engine::Object* get = PB::B::Child(panel, "Group_StarTicketGet", {0, 390, 0});
    popup->m_StarTicketGetGroup = get;
    PB::TextButton(*get, "Button_StarTicket", "UI_Button_Blue", {}, ZKPopupText::Get(P::Texts::GetTicket, "Get the star ticket"),
                   PB::On(popup, &P::OnClickStarTicketActive), {400, 76});

    // The road scrolls in a clipped layer of its own.
    engine::Object* clip = PB::B::Child(panel, "ScrollView", {0, ListY, 0});
    auto* layer = clip->AddComponent<engine::ui::Panel>();
    layer->SetClipping(engine::ui::Clipping::SoftClip);
    layer->SetClipSize({ListWidth, ListHeight});
    auto* view = clip->AddComponent<engine::ui::ScrollView>();
    view->SetMovement(engine::ui::ScrollView::Movement::Vertical);
    view->SetDragEffect(engine::ui::ScrollView::DragEffect::MomentumAndSpring);
    view->SetRelativePositionOnReset({0, 1});
    popup->m_ScrollView = view;
    engine::Object* anchor = PB::B::Child(*clip, "ScrollPos");
    popup->m_ScrollPosTransform = anchor;
    // Raised by half a row because rows are placed by their middle: row 0 at local 0 then has its
    // lower edge level with the anchor.
    engine::Object* parent = PB::B::Child(*anchor, "Items", {0, popup->m_HeightPerChestReward / 2, 0});
    popup->m_StarChestInfoItemParent = parent;
    // An invisible surface that takes drags in the gaps between the rows. Its pivot is at the
    // bottom and it sits half a row down, so it starts at the anchor and grows only upwards when
    // UpdateUIState sets its height.
    engine::ui::Sprite* drag = PB::B::AddSprite(*parent, "DragArea", "", "", {ListWidth, 100},
                                                {0, -popup->m_HeightPerChestReward / 2, 0}, 0);
    drag->SetColor({1, 1, 1, 0});
    drag->SetPivot(engine::ui::Pivot::Bottom);
    drag->SetHitTarget(true);
    drag->GetObject().AddComponent<engine::ui::DragScrollView>()->SetScrollView(view);
    popup->m_DragWidget = drag;
    // An invisible strip that UpdateUIState moves to the upper end of the road.
    engine::ui::Sprite* top = PB::B::AddSprite(*parent, "Top", "", "", {ListWidth, 4}, {}, 0);
    top->SetColor({1, 1, 1, 0});
    popup->m_TopWidget = top;
}

engine::ui::Panel* LayerOf(const engine::Handle<engine::ui::ScrollView>& view)
{
    engine::ui::ScrollView* v = view.Get();
    return v ? v->GetPanel() : nullptr;
}
} // namespace

void ZKPopup_StarChest::RegisterTemplate(engine::TemplateLibrary& library)
{
    // The row templates come before the early return, so they are registered even when the popup's
    // own template is already there.
    ZKUIStarChestItemObject::RegisterTemplate(library);
    ZKUIStarChestItemObject_Ticket::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_StarChest";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_StarChest::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_StarChest*>(&args) != nullptr;
}

bool ZKPopup_StarChest::OnInitialize()
{
    RegistReceiver(static_cast<int32_t>(ZKMessageKind::BuyStarTicketByAvatarPreView));
    RegistReceiver(static_cast<int32_t>(ZKMessageKind::GoldShopBuySuccess));
    // The rows must exist before UpdateUIState, which fills them and takes the length of the road
    // from their number.
    CreateRows();
    UpdateUIState();
    return true;
}

void ZKPopup_StarChest::OnRelease()
{
    // Mirrors the two registrations in OnInitialize; a message added there has to be removed here
    // as well.
    UnregistReceiver(static_cast<int32_t>(ZKMessageKind::BuyStarTicketByAvatarPreView));
    UnregistReceiver(static_cast<int32_t>(ZKMessageKind::GoldShopBuySuccess));
}

bool ZKPopup_StarChest::OnShow(ZKPopupArgs& args)
{
    m_args = dynamic_cast<ZKPopupArgs_StarChest*>(&args);
    // Cleared at each opening because a collection that ended the season closes the popup with the
    // flag still set; without this the next visit could collect nothing.
    m_collecting = false;
    UpdateUIState();
    // Comes after the refresh, so an offer that opens at once lies over a road that is already up
    // to date.
    CheckAskTicketBuy();
    return true;
}

void ZKPopup_StarChest::OnMessageProc(const ZKUIMessage& message)
{
    // A star ticket may be bought while the chest is open, also from an
    // offer that was put away before the store answered.
    const int32_t id = message.GetId();
    if ((id == static_cast<int32_t>(ZKMessageKind::BuyStarTicketByAvatarPreView) ||
         id == static_cast<int32_t>(ZKMessageKind::GoldShopBuySuccess)) &&
        IsShow())
        UpdateUIState();
}

void ZKPopup_StarChest::Update()
{
    // The list's layer stays level with the popup's own, which the opener
    // raises over the popups opened before.
    engine::ui::Panel* layer = LayerOf(m_ScrollView);
    const auto* own = GetObject().GetComponent<engine::ui::Panel>();
    if (layer && own && layer->GetDepth() != own->GetDepth())
        layer->SetDepth(own->GetDepth());
}

void ZKPopup_StarChest::CreateRows()
{
    // Rows are made once and reused. If the table or the parent was not there, the list stays
    // empty and a later call can try again.
    if (!m_rows.empty())
        return;
    const ZKChestCategory* chests = ZKContentsTables::Chests();
    engine::Object* parent = m_StarChestInfoItemParent.Get();
    if (!chests || !parent)
        return;
    for (size_t i = 0; i < chests->StarChestList.size(); ++i)
        if (ZKUIStarChestItemObject* row = ZKUIStarChestItemObject::Create())
        {
            row->SetParent(parent);
            row->GetObject().SetName("Row_" + std::to_string(i));
            m_rows.emplace_back(row);
        }
    // Kept apart from m_rows, so that the size of m_rows counts star steps only; the height and
    // position sums add the ticket row themselves.
    if (ZKUIStarChestItemObject_Ticket* ticket = ZKUIStarChestItemObject_Ticket::Create())
    {
        ticket->SetParent(parent);
        m_ticketRow = ticket;
    }
}

// Refreshes everything and scrolls to the current step. The order matters: anchor, rows and drag
// height are set before the view is reset, and the move to the current step is relative, so it has
// to start from the reset position.
void ZKPopup_StarChest::UpdateUIState()
{
    UpdateTicketProgress();
    ResetScrollAnchor();
    UpdateStarChestRewardInfo();
    const size_t count = m_rows.size();
    // One row height more than there are steps, plus the height of the last reward: 10 steps give
    // 11 row heights and that extra. The sum is cut to a whole number.
    if (engine::ui::Widget* drag = m_DragWidget.Get())
        drag->SetHeight(static_cast<float>(
            static_cast<int32_t>(static_cast<float>(m_LastRewardHeight) + static_cast<float>(count + 1) * m_HeightPerChestReward)));
    engine::ui::ScrollView* view = m_ScrollView.Get();
    if (view)
        view->ResetPosition();
    if (engine::ui::Widget* top = m_TopWidget.Get())
    {
        // Adds the parent's own offset of half a row: with 10 steps the strip stands at 10.5 row
        // heights plus 1.
        const engine::Object* parent = m_StarChestInfoItemParent.Get();
        top->GetTransform().SetLocalPosition(
            {0, m_HeightPerChestReward * static_cast<float>(count) + 1 + (parent ? parent->GetTransform().GetLocalPosition().y : 0), 0});
    }
    if (view)
    {
        // The step to collect next sits low in the view, the steps still to come above it.
        view->MoveRelative({0, m_ScrollViewPositionAdjustPos - GetCurrentStepOffset(), 0});
        // Near either end of the road the wanted offset can lie past the content; this pulls the
        // view back inside it.
        view->RestrictWithinBounds(true);
    }
}

// Shows one of the two ticket groups and fills the star bar. Without local data the ticket counts
// as not active and the stars as 0.
void ZKPopup_StarChest::UpdateTicketProgress()
{
    const ZKLocalDataQuery* query = Query();
    const bool active = query && query->IsStarChestTicketActive();
    PB::SetShown(m_StarTicketGetGroup, !active);
    PB::SetShown(m_StarTicketHasGroup, !PB::IsShown(m_StarTicketGetGroup));
    const ZKChestCategory* chests = ZKContentsTables::Chests();
    const int32_t last = chests ? chests->GetLastStarChestMaxStarCount(ZKContentsRules::GetStarChestSeason()) : 0;
    const int32_t stars = query ? query->GetStarChestStars() : 0;
    // The guard covers a season without chest data, where the divisor would be 0. Otherwise 30
    // stars of 120 fill the bar to 0.25 and the label reads "30/120".
    if (engine::ui::ProgressBar* bar = m_StarTicketSlider.Get())
        bar->SetValue(last > 0 ? static_cast<float>(stars) / static_cast<float>(last) : 0.0f);
    PB::SetText(m_StarTicketSliderLabel, std::to_string(stars) + "/" + std::to_string(last));
}

void ZKPopup_StarChest::ResetScrollAnchor()
{
    const engine::ui::Panel* layer = LayerOf(m_ScrollView);
    // Puts the anchor on the lower edge of the clipped layer, half its height below the middle: a
    // clip height of 860 gives -430. The road grows upwards from there.
    if (engine::Object* anchor = m_ScrollPosTransform.Get())
        anchor->GetTransform().SetLocalPosition({0, -(layer ? layer->GetClipSize().y : 0) / 2, 0});
}

// How far up the road the step to collect next lies. With an active ticket the two sides advance
// separately and the one further behind counts: normal index 5 and ticket index 3 give 3 row
// heights.
float ZKPopup_StarChest::GetCurrentStepOffset() const
{
    const ZKLocalDataQuery* query = Query();
    int32_t step = ZKContentsRules::GetStarChestNormalIndex();
    if (query && query->IsStarChestTicketActive())
        step = std::min(step, ZKContentsRules::GetStarChestTicketIndex());
    float offset = m_HeightPerChestReward * static_cast<float>(step);
    // Once the ticket row's own reward is ready, the view moves up by this extra amount to bring
    // that row in.
    if (ZKContentsRules::GetStarChestTicketState() == ZKStarChestTicketState::ReadyForTicketReward)
        offset += static_cast<float>(m_ReadyForRewardHeight);
    return offset;
}

// Refills the rows in place without touching the scroll position, which lets AfterReward call it
// and leave the player where they were.
void ZKPopup_StarChest::UpdateStarChestRewardInfo()
{
    const ZKChestCategory* chests = ZKContentsTables::Chests();
    const ZKLocalDataQuery* query = Query();
    if (!chests || !query)
        return;
    const int32_t season = ZKContentsRules::GetStarChestSeason();
    const int32_t stars = query->GetStarChestStars();
    const int32_t normalUsed = ZKContentsRules::GetStarChestSeasonNormalStars();
    const int32_t ticketUsed = ZKContentsRules::GetStarChestTicketAccumUseStar();
    const int32_t normalIndex = ZKContentsRules::GetStarChestNormalIndex();
    const int32_t ticketIndex = ZKContentsRules::GetStarChestTicketIndex();
    const bool active = query->IsStarChestTicketActive();
    // The rows keep these callbacks, so they hold a Handle and do nothing once the popup is gone.
    const auto onReward = [popup = engine::Handle<P>(this)](ZKStarChestKind kind)
    {
        if (P* p = popup.Get())
            p->RequestChestReward(kind);
    };
    const auto onInfo = [popup = engine::Handle<P>(this)]
    {
        if (P* p = popup.Get())
            p->OpenStarTicketPurchase();
    };
    // Takes the smaller of the two counts, so neither the rows nor the table is read past its end.
    const int32_t count = static_cast<int32_t>(std::min(m_rows.size(), chests->StarChestList.size()));
    for (int32_t i = 0; i < count; ++i)
    {
        ZKUIStarChestItemObject* row = m_rows[static_cast<size_t>(i)].Get();
        const ZKChestData* chest = chests->StarChestList[static_cast<size_t>(i)].get();
        if (!row || !chest)
            continue;
        const int32_t need = chest->GetMaxStarCount(season);
        row->SetLocalPosition({0, m_HeightPerChestReward * static_cast<float>(i), 0});
        // The first test wins, so a road of a single step is drawn as a start and not as an end.
        const ZKStarChestRoadType road = i == 0           ? ZKStarChestRoadType::Start
                                         : i == count - 1 ? ZKStarChestRoadType::End
                                                          : ZKStarChestRoadType::Road;
        // A step whose stars are reached is full; the rate is asked for only while stars are still
        // short.
        const float fill = stars < need ? query->GetStarChestRate(stars, need, i) : 1.0f;
        // A step counts as collected when its need lies within the stars already used: with 30
        // used, steps needing 10 and 30 are done and one needing 50 is not.
        const bool normalGot = need <= normalUsed;
        // Only the step at the current index can be collected. With an active ticket the side that
        // is ahead waits: at normal 4 and ticket 3 only ticket step 3 is open, and at 3 and 3 both
        // are. Without a ticket the ticket index does not hold the normal side back.
        const bool normalCan = !normalGot && stars >= need && i == normalIndex && (!active || normalIndex <= ticketIndex);
        const bool ticketGot = active && need <= ticketUsed;
        const bool ticketCan = active && !ticketGot && stars >= need && i == ticketIndex && ticketIndex <= normalIndex;
        row->Set(onReward, onInfo, road, i, need, query->GetNormalChestRewardID(chest, normalGot),
                 query->GetTicketChestRewardID(chest, ticketGot), normalCan, normalGot, ticketCan, ticketGot, fill);
    }
    if (ZKUIStarChestItemObject_Ticket* ticket = m_ticketRow.Get())
    {
        const size_t rowCount = m_rows.size() + 1;
        // The row count includes the ticket row, so subtracting 1 gives the number of star steps.
        // With 10 steps its middle lies 10 row heights up plus half the height of the last reward.
        ticket->SetLocalPosition(
            {0, m_HeightPerChestReward * static_cast<float>(rowCount - 1) + static_cast<float>(m_LastRewardHeight) / 2, 0});
        ticket->Set(onReward, onInfo, query->GetTicketChestRewardID(chests->StarTicketChestData.get(), false),
                    ZKContentsRules::GetStarChestTicketState() == ZKStarChestTicketState::ReadyForTicketReward);
    }
}

void ZKPopup_StarChest::RequestChestReward(ZKStarChestKind kind)
{
    // A second press before the first collection has been shown asks nothing:
    // the rows still show the step that was just taken.
    if (m_collecting || !IsShow())
        return;
    // Any kind other than the two ticket ones is asked for as a normal chest, so the request
    // carries one of three known kinds.
    if (kind != ZKStarChestKind::TicketChest && kind != ZKStarChestKind::TicketComplete)
        kind = ZKStarChestKind::NormalChest;
    // Set before the request goes out, so that an answer which clears it, however soon it comes,
    // is not overwritten.
    m_collecting = true;
    ZKRequestSender::GetStarChestReward(kind, ZKPopupRequest::LockedFor(this, &P::OnChestRewardResponse));
}

void ZKPopup_StarChest::OnChestRewardResponse(const ZKRequestRecordPtr& answer)
{
    const auto* response = dynamic_cast<const ZKGetStarChestRewardResponse*>(answer.get());
    if (!answer || !answer->IsSuccess || !response)
    {
        // A refusal must free the flag, or the rows would take no further press during this visit.
        m_collecting = false;
        ZKPopupOpener::ShowConfirmError();
        return;
    }
    // Shared because the reward list gets only a plain pointer; the callback's copy keeps the
    // entries alive while they are shown.
    auto entries = std::make_shared<std::vector<ZKRewardEntry>>(
        ZKRewardLogic::GetRewardEntryList(response->GrantedReward.get(), false, ZKGameConstants::Table));
    // 0 stands for no new post, and AfterRewardRoutine then skips that step.
    const int64_t post = response->NewSNSPost ? response->NewSNSPost->ItemUID : 0;
    const bool seasonChanged = response->IsSeasonChanged;
    ZKPopupOpener::OpenRewardList(entries.get(),
                                  [popup = engine::Handle<P>(this), entries, post, seasonChanged]
                                  {
                                      if (P* p = popup.Get())
                                          p->StartRoutine(p->AfterRewardRoutine(post, seasonChanged));
                                  });
}

// Shows the new post, if there is one, and finishes the collection only when it is done, so that
// the season's end or a ticket offer does not open on top of it. Both arguments are taken by value
// because they are needed after the waits.
engine::Routine ZKPopup_StarChest::AfterRewardRoutine(int64_t postID, bool seasonChanged)
{
    if (postID != 0)
    {
        // Shared between the routine and the post's callback, so whichever of them ends last still
        // finds it there.
        auto done = std::make_shared<bool>(false);
        ZKPopupOpener::OpenSnsGetDirect(postID, false, [done] { *done = true; });
        // A named local lives in the routine's frame for the whole wait, which a temporary need
        // not do.
        const std::function<bool()> finished = [done] { return *done; };
        co_await engine::Until(finished);
        co_await engine::NextFrame{};
    }
    AfterReward(seasonChanged);
}

void ZKPopup_StarChest::AfterReward(bool seasonChanged)
{
    // Leaves m_collecting set on purpose of order: the season is over, so the rows take no more
    // presses until the popup closes, and the next OnShow clears the flag.
    if (seasonChanged)
        return CloseAfterSeasonComplete();
    m_collecting = false;
    UpdateStarChestRewardInfo();
    // The reward just taken may have brought the rules to the point where the ticket has to be
    // offered, so this is asked after each collection and not only on opening.
    CheckAskTicketBuy();
}

void ZKPopup_StarChest::CloseAfterSeasonComplete()
{
    // The popup stays open beneath the season message and closes from its callback, unless
    // something else has hidden it by then.
    ZKPopupOpener::OpenStarChestSeasonComplete(
        [popup = engine::Handle<P>(this)]
        {
            if (P* p = popup.Get(); p && p->IsShow())
                p->Close();
        });
}

void ZKPopup_StarChest::CheckAskTicketBuy()
{
    if (ZKContentsRules::GetStarChestTicketState() != ZKStarChestTicketState::AskToTicketBuy)
        return;
    // True marks the offer that has to be answered: its result goes to OnForcedPurchaseResult,
    // where declining moves the season on. OpenStarTicketPurchase passes false, and declining
    // there changes nothing.
    ZKPopupOpener::OpenBuyStarTicket(true,
                                     [popup = engine::Handle<P>(this)](bool bought)
                                     {
                                         if (P* p = popup.Get())
                                             p->OnForcedPurchaseResult(bought);
                                     });
}

// A purchase keeps the season and redraws the road with the ticket active. Without one the next
// season is requested, and the popup closes whether that succeeds or fails.
void ZKPopup_StarChest::OnForcedPurchaseResult(bool bought)
{
    if (bought)
        return UpdateUIState();
    ZKRequestSender::ChangeStarChestSeason(ZKPopupRequest::Locked(
        [popup = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
        {
            P* p = popup.Get();
            // Tested before the answer is looked at, so a popup that is gone shows neither the
            // season message nor an error.
            if (!p)
                return;
            if (answer && answer->IsSuccess)
                return p->CloseAfterSeasonComplete();
            // A season that did not turn is no completed season: the popup
            // closes, and the next opening asks again.
            engine::Log::Warning("star chest: the season did not change");
            ZKPopupOpener::ShowConfirmError();
            if (p->IsShow())
                p->Close();
        }));
}

void ZKPopup_StarChest::OpenStarTicketPurchase()
{
    ZKPopupOpener::OpenBuyStarTicket(false,
                                     [popup = engine::Handle<P>(this)](bool bought)
                                     {
                                         // Only a purchase changes what the road shows, so a
                                         // declined offer leaves the scroll position alone too.
                                         if (P* p = popup.Get(); p && bought)
                                             p->UpdateUIState();
                                     });
}
