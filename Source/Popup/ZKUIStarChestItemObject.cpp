/*
 * Builds and fills one chest step of the star chest's road. Build runs as the template's builder:
 * it lays out the sprites, labels and two reward cells and stores handles to them in the row. Set
 * then pushes one step's state through those handles, skipping a sprite or cell that is gone, and
 * hands the two callbacks on to both cells, which answer the presses themselves. The row keeps no
 * copy of the step's state.
 */
#include "ZKUIStarChestItemObject.h"

#include "ZKLocalDataQuery.h"
#include "ZKPopupBuild.h"
#include "ZKPopupServices.h"
#include "ZKUIStarChestItemRewardObject.h"
#include "ZKTransformUtil.h"
#include "ZKUITemplate.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace
{
namespace PB = ZKPopupBuild;
using R = ZKUIStarChestItemObject;

// The road's lit part grows up from the row's foot.
constexpr float RoadHeight = R::Height;

void Build(engine::Object& root)
{
    auto* row = root.AddComponent<R>();
    // With an alpha of 0 this sprite is never seen; it serves as a measure. Set reads its height,
    // 200 - 8 = 192, as the length of the road's background.
    engine::ui::Sprite* main = PB::B::AddSprite(root, "BG_Main", "", "", {620, R::Height - 8}, {}, 0);
    main->SetColor({1, 1, 1, 0});
    row->m_MainWidget = main;
    engine::ui::Sprite* bg = PB::B::AddSprite(root, "BG", PB::B::CommonAtlas, "UI_Panel", {600, 188}, {}, 0);
    bg->SetColor({0.98f, 0.93f, 0.82f, 1});
    row->m_BGSprite = bg;
    engine::ui::Sprite* bg2 = PB::B::AddSprite(root, "BG2", PB::B::CommonAtlas, "UI_Frame", {600, 188}, {}, 0);
    bg2->SetColor({0.85f, 0.72f, 0.55f, 1});
    row->m_BGSprite2 = bg2;
    engine::ui::Sprite* road = PB::B::AddSprite(root, "Road_BG", PB::B::CommonAtlas, "hud_chart_bg",
                                                {30, RoadHeight}, {-240, -RoadHeight / 2, 0}, 14);
    // The pivot at the bottom and the place at y = -100, the row's foot, let Set change only the
    // height: the foot stays put and the top moves. The lit part below relies on the same pair.
    road->SetPivot(engine::ui::Pivot::Bottom);
    row->m_RoadBGSprite = road;
    engine::ui::Sprite* lit = PB::B::AddSprite(root, "Road_On", PB::B::CommonAtlas, "hud_chart_fill",
                                               {22, RoadHeight}, {-240, -RoadHeight / 2, 0}, 15);
    lit->SetPivot(engine::ui::Pivot::Bottom);
    row->m_RoadOnSPrite = lit;
    // The row starts unlit: the bright star is hidden and the grey one shown until Set compares
    // the road's fill.
    engine::Object* on = PB::B::Child(root, "Group_StarOn", {-240, 35, 0}, false);
    row->m_StarGroup_On = on;
    PB::B::AddSprite(*on, "Star", PB::B::CommonAtlas, "Icon_Star", {74, 74}, {}, 16);
    engine::Object* off = PB::B::Child(root, "Group_StarOff", {-240, 35, 0});
    row->m_StarGroup_Off = off;
    PB::B::AddSprite(*off, "Star", PB::B::CommonAtlas, "Icon_Star", {74, 74}, {}, 16)->SetGreyIntensity(1);
    // The needed stars on a light plate, the second label its shadow.
    PB::B::AddSprite(root, "Plate", PB::B::CommonAtlas, "UI_Panel", {84, 44}, {-240, -40, 0}, 16);
    engine::ui::Label* shadow = PB::Caption(root, "Label_NeedStar2", 30, {90, 36}, {-238, -42, 0}, {}, 17);
    shadow->SetColor({1, 1, 1, 0.8f});
    row->m_NeedStarCountLabel2 = shadow;
    row->m_NeedStarCountLabel = PB::Caption(root, "Label_NeedStar", 30, {90, 36}, {-240, -40, 0}, {}, 18);
    // Both rewards use the same cell. Which one is the normal and which the ticket reward is
    // decided by the kind that Set passes to each, not by anything built here.
    engine::Object* normal = PB::B::Child(root, "NormalItem", {-40, 0, 0});
    row->m_NormalItemUI = ZKUIStarChestItemRewardObject::Build(*normal);
    engine::Object* ticket = PB::B::Child(root, "TicketItem", {180, 0, 0});
    row->m_TicketItemUI = ZKUIStarChestItemRewardObject::Build(*ticket);
}
} // namespace

void ZKUIStarChestItemObject::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A path the library already holds is left as it is, so a repeated call changes nothing.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIStarChestItemObject";
    library.Register(TemplatePath, std::move(node), Build);
}

ZKUIStarChestItemObject* ZKUIStarChestItemObject::Create()
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath);
    return object ? object->GetComponent<R>() : nullptr;
}

void ZKStarChestItem::SetParent(engine::Object* parent)
{
    // A null parent leaves the row where it hangs, with its transform untouched.
    if (parent)
        ZKTransformUtil::SetParentAndReset(&parent->GetTransform(), &RowObject().GetTransform());
}

void ZKStarChestItem::SetLocalPosition(engine::Vector3 position)
{
    RowObject().GetTransform().SetLocalPosition(position);
}

void ZKUIStarChestItemObject::Set(RewardCallback onReward, InfoCallback onTicketLocked, ZKStarChestRoadType roadType,
                                  int32_t index, int32_t needStars, uint32_t normalRewardID, uint32_t ticketRewardID,
                                  bool normalCanGet, bool normalGot, bool ticketCanGet, bool ticketGot,
                                  float roadFill)
{
    // Each row lies under the one before it.
    for (const auto& sprite : {m_BGSprite, m_BGSprite2})
        if (engine::ui::Sprite* s = sprite.Get())
            s->SetDepth(m_BGStartDepth - index);
    // The star lights only when the road up to it is full: a fill of 0.99 still shows the grey
    // star, 1.0 the bright one. The grey star takes the opposite of the bright one's state, so the
    // pair follows a single test.
    PB::SetShown(m_StarGroup_On, roadFill >= 1.0f);
    PB::SetShown(m_StarGroup_Off, !PB::IsShown(m_StarGroup_On));
    if (engine::ui::Sprite* lit = m_RoadOnSPrite.Get())
    {
        // The clamp keeps the lit part inside the row whatever fill comes in: 0.25 gives a height
        // of 50, and 1.4 gives 200 rather than 280.
        lit->SetFillAmount(roadFill);
        lit->SetHeight(RoadHeight * std::clamp(roadFill, 0.0f, 1.0f));
    }
    if (engine::ui::Sprite* road = m_RoadBGSprite.Get())
    {
        // The full length is set first on every call, so a row reused after being the start does
        // not keep the short road. A start row then ends at m_StartRoadBGHeight, 162 by default
        // instead of 192; without the measuring widget the other rows keep their present height.
        const engine::ui::Widget* main = m_MainWidget.Get();
        road->SetHeight(main ? main->GetHeight() : road->GetHeight());
        if (roadType == ZKStarChestRoadType::Start)
            road->SetHeight(static_cast<float>(m_StartRoadBGHeight));
    }
    const std::string stars = std::to_string(needStars);
    PB::SetText(m_NeedStarCountLabel, stars);
    PB::SetText(m_NeedStarCountLabel2, stars);
    if (ZKUIStarChestItemRewardObject* normal = m_NormalItemUI.Get())
    {
        // The callbacks are copied here because the ticket cell needs them too; only that last use
        // may move them. The normal reward is never locked, hence the closing false.
        normal->Set(onReward, onTicketLocked, needStars, ZKStarChestKind::NormalChest, normalRewardID, normalCanGet,
                    normalGot, false);
        normal->SetActiveTutorialFocusObject(index == 0);
    }
    // The ticket state is asked for anew on each Set. Without a query service, or with one that
    // returns null, the ticket counts as inactive and its cell shows the lock.
    const ZKLocalDataQuery* query = ZKPopupServices::Get().Query ? ZKPopupServices::Get().Query() : nullptr;
    const bool active = query && query->IsStarChestTicketActive();
    if (ZKUIStarChestItemRewardObject* ticket = m_TicketItemUI.Get())
        ticket->Set(std::move(onReward), std::move(onTicketLocked), needStars, ZKStarChestKind::TicketChest,
                    ticketRewardID, ticketCanGet, ticketGot, !active);
}
