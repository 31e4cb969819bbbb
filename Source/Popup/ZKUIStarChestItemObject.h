#pragma once

#include "ZKAccountRecords.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
class Widget;
} // namespace ui
} // namespace engine

#include "ZKUIStarChestItemRewardObject.h"

// Where a step's row lies on the drawn road.
enum class ZKStarChestRoadType : int32_t
{
    Road = 0,
    Start = 1,
    End = 2,
};

// A row of the star chest's road: a chest step, or the ticket chest last.
class ZKStarChestItem
{
public:
    using RewardCallback = std::function<void(ZKStarChestKind)>;
    using InfoCallback = std::function<void()>;
    virtual ~ZKStarChestItem() = default;
    // Under the parent with its place, turn and scale reset.
    void SetParent(engine::Object* parent);
    void SetLocalPosition(engine::Vector3 position);
    virtual void Set(RewardCallback onReward, InfoCallback onTicketLocked, ZKStarChestRoadType roadType, int32_t index,
                     int32_t needStars, uint32_t normalRewardID, uint32_t ticketRewardID, bool normalCanGet,
                     bool normalGot, bool ticketCanGet, bool ticketGot, float roadFill) = 0;
    virtual void Set(RewardCallback onReward, InfoCallback onInfo, uint32_t rewardID, bool canOpen) = 0;

protected:
    virtual engine::Object& RowObject() = 0;
};

// One chest step: the road up to it, lit as far as the stars reach, the star
// mark, the stars it needs and its normal and ticket rewards side by side.
class ZKUIStarChestItemObject final : public engine::Component, public ZKStarChestItem
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/StarChest/UIStarChestItemObject";
    static constexpr float Height = 200;
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUIStarChestItemObject* Create();

    void Set(RewardCallback onReward, InfoCallback onTicketLocked, ZKStarChestRoadType roadType, int32_t index,
             int32_t needStars, uint32_t normalRewardID, uint32_t ticketRewardID, bool normalCanGet, bool normalGot,
             bool ticketCanGet, bool ticketGot, float roadFill) override;
    void Set(RewardCallback, InfoCallback, uint32_t, bool) override {}

    int32_t m_StartRoadBGHeight = 162;
    int32_t m_BGStartDepth = -12;
    engine::Handle<engine::ui::Widget> m_MainWidget;
    engine::Handle<engine::ui::Sprite> m_RoadBGSprite;
    engine::Handle<engine::ui::Sprite> m_BGSprite;
    engine::Handle<engine::ui::Sprite> m_BGSprite2;
    engine::Handle<engine::ui::Sprite> m_RoadOnSPrite;
    engine::Handle<engine::ui::Label> m_NeedStarCountLabel;
    engine::Handle<engine::ui::Label> m_NeedStarCountLabel2;
    engine::Handle<engine::Object> m_StarGroup_On;
    engine::Handle<engine::Object> m_StarGroup_Off;
    engine::Handle<ZKUIStarChestItemRewardObject> m_NormalItemUI;
    engine::Handle<ZKUIStarChestItemRewardObject> m_TicketItemUI;

protected:
    engine::Object& RowObject() override { return GetObject(); }
};
