#pragma once

#include "ZKPopupObject.h"
#include "ZKRequestRecord.h"
#include "ZKRequestShared.h"

#include "engine/Handle.h"

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopup_BeginUserRewardArgs : public ZKPopupArgs
{
public:
    ZKPopup_BeginUserRewardArgs() : ZKPopupArgs(ZKPopupType::BeginUserReward) {}
    // The welcome-back gift after a long absence; else the beginner's gift.
    bool IsReturnUser = false;
};

// A one-button gift of unlimited hearts: the beginner's once at its level,
// or the welcome-back gift. Its back key takes the gift too.
class ZKPopup_BeginUserReward final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_BeginUserReward";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t BeginnerDesc = 689922;
        static constexpr uint32_t ReturnDesc = 690178;
        static constexpr uint32_t Title = 901450;
        static constexpr uint32_t Take = 901451;
    };

    void OnClickNormalRewardBtn() { RequestReward(); }

    engine::Handle<engine::ui::Label> m_InfiniteTimeLabel;
    engine::Handle<engine::ui::Label> m_DescLabel;
    // The unlimited hearts' picture, or the gift's first reward's.
    engine::Handle<engine::ui::Sprite> m_GiftSprite;

protected:
    bool CanShow(const ZKPopupArgs& args) override
    {
        return dynamic_cast<const ZKPopup_BeginUserRewardArgs*>(&args) != nullptr;
    }
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args = nullptr; }
    bool OnInitialize() override { return true; }
    bool TryClose() override;

private:
    void RequestReward();
    void OnRewardResponse(const ZKRequestRecordPtr& answer);

    ZKPopup_BeginUserRewardArgs* m_args = nullptr;
    bool m_asked = false;
};
