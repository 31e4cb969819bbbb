#pragma once

#include "ZKAccountRecords.h"
#include "ZKMessageReceiver.h"
#include "ZKPopupObject.h"
#include "ZKUIStarChestItemObject.h"
#include "ZKUIStarChestItemObject_Ticket.h"

#include "engine/Handle.h"

#include <cstdint>
#include <vector>

namespace engine
{
class TemplateLibrary;
class Transform;
namespace ui
{
class Label;
class ProgressBar;
class ScrollView;
class Widget;
} // namespace ui
} // namespace engine

class ZKPopupArgs_StarChest : public ZKPopupArgs
{
public:
    ZKPopupArgs_StarChest() : ZKPopupArgs(ZKPopupType::StarChest) {}
};

// The season's star road: one row per chest step with its normal and its
// ticket reward, the ticket chest last, the season's stars in the header.
// While the ticket is active the two tracks move together: a step's normal
// reward waits for the ticket track to reach the step, and the other way
// round. A season without a ticket ends with one last offer of it.
class ZKPopup_StarChest final : public ZKPopupObject, public ZKMessageReceiver
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_StarChest";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901400;
        static constexpr uint32_t TicketActive = 901401;
        static constexpr uint32_t GetTicket = 901402;
    };

    void OnClickClose() { Close(); }
    void OnClickStarTicketActive() { OpenStarTicketPurchase(); }
    void RequestChestReward(ZKStarChestKind kind);
    void OnMessageProc(const ZKUIMessage& message) override;

    const std::vector<engine::Handle<ZKUIStarChestItemObject>>& Rows() const { return m_rows; }
    ZKUIStarChestItemObject_Ticket* TicketRow() const { return m_ticketRow.Get(); }
    // A collection is under way: from its request until its rewards were shown.
    bool IsCollecting() const { return m_collecting; }

    float m_ScrollViewPositionAdjustPos = 200;
    float m_HeightPerChestReward = 200;
    int32_t m_LastRewardHeight = 400;
    int32_t m_ReadyForRewardHeight = 200;
    engine::Handle<engine::Object> m_StarTicketHasGroup;
    engine::Handle<engine::Object> m_StarTicketGetGroup;
    engine::Handle<engine::ui::ProgressBar> m_StarTicketSlider;
    engine::Handle<engine::ui::Label> m_StarTicketSliderLabel;
    engine::Handle<engine::ui::Widget> m_DragWidget;
    engine::Handle<engine::ui::Widget> m_TopWidget;
    engine::Handle<engine::Object> m_ScrollPosTransform;
    engine::Handle<engine::ui::ScrollView> m_ScrollView;
    engine::Handle<engine::Object> m_StarChestInfoItemParent;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args = nullptr; }
    bool OnInitialize() override;
    void OnRelease() override;
    void Update() override;

private:
    void CreateRows();
    void UpdateUIState();
    void UpdateTicketProgress();
    void ResetScrollAnchor();
    void UpdateStarChestRewardInfo();
    float GetCurrentStepOffset() const;
    void OnChestRewardResponse(const ZKRequestRecordPtr& answer);
    engine::Routine AfterRewardRoutine(int64_t postID, bool seasonChanged);
    void AfterReward(bool seasonChanged);
    void CheckAskTicketBuy();
    void OnForcedPurchaseResult(bool bought);
    void OpenStarTicketPurchase();
    void CloseAfterSeasonComplete();

    std::vector<engine::Handle<ZKUIStarChestItemObject>> m_rows;
    engine::Handle<ZKUIStarChestItemObject_Ticket> m_ticketRow;
    ZKPopupArgs* m_args = nullptr;
    bool m_collecting = false;
};
