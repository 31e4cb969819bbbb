#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

class ZKPopupArgs_DataSync final : public ZKPopupArgs
{
public:
    ZKPopupArgs_DataSync() : ZKPopupArgs(ZKPopupType::DataSync) {}

    int32_t LocalGold = 0;
    int32_t LocalClearLevel = 0;
    int32_t ServerGold = 0;
    int32_t ServerClearLevel = 0;
};

// The choice between this device's save and the backend's: taking the
// backend's is one press; keeping this device's asks once more, since it
// replaces the backend's copy. The back key does not dismiss it.
class ZKPopup_DataSync final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_DataSync";
    static void RegisterTemplate(engine::TemplateLibrary& library);

    void OnClickSync() { Confirm(); }
    void OnClickShowNotSync() { ShowSyncQuestion(false); }
    void OnClickNotSyncRefuse() { ShowSyncQuestion(true); }
    void OnClickNotSyncConfirm() { Close(); }
    bool IsSyncQuestionShown() const;

    engine::Handle<engine::ui::Label> m_LocalGoldLabel;
    engine::Handle<engine::ui::Label> m_LocalClearLabel;
    engine::Handle<engine::ui::Label> m_ServerGoldLabel;
    engine::Handle<engine::ui::Label> m_ServerClearLabel;
    engine::Handle<engine::Object> m_SyncQuestionGroup;
    engine::Handle<engine::Object> m_DontSyncQuestionGroup;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool TryClose() override { return true; }

private:
    void UpdateUIState(const ZKPopupArgs_DataSync& args);
    void ShowSyncQuestion(bool first);
};
