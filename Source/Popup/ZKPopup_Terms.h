#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Object;
class Preferences;
class TemplateLibrary;
namespace ui
{
class Label;
class ScrollView;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopup_TermsArgs final : public ZKPopupArgs
{
public:
    ZKPopup_TermsArgs() : ZKPopupArgs(ZKPopupType::Terms) {}
};

// The two documents a Korean player agrees to before the first play: ticking
// both boxes is the agreement; the popup then locks and confirms itself a
// little later. The back key cannot dismiss it.
class ZKPopup_Terms final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_Terms";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static constexpr const char* TermsResource = "Terms_service";
    static constexpr const char* InfoCollectResource = "Terms_InfoGather";
    static constexpr float CloseDelaySeconds = 3.0f;
    struct Texts
    {
        static constexpr uint32_t Title = 901260;
        static constexpr uint32_t Terms = 901261;
        static constexpr uint32_t InfoCollect = 901262;
        static constexpr uint32_t Agreed = 901263;
    };
    // The login's step: only for Korean players who have not agreed yet.
    // Opens the popup and runs answered once it closed (the agreement then
    // stored in prefs); false when nothing opened and nothing will run.
    static bool OpenIfNeeded(engine::Preferences& prefs, std::function<void()> answered);
    // "Terms/KOR/<name>" as text, or "empty" when it is missing.
    static std::string LoadText(std::string_view resource);

    void OnClickTerms();
    void OnClickPersonalInfoCollect();
    bool IsTermsAgreed() const { return m_termsAgreed; }
    bool IsInfoCollectAgreed() const { return m_infoCollectAgreed; }
    bool IsLocked() const;

    engine::Handle<engine::ui::Label> m_TermsLabel;
    engine::Handle<engine::ui::Label> m_InfoCollectLabel;
    engine::Handle<engine::ui::Sprite> m_TermsCheckSprite;
    engine::Handle<engine::ui::Sprite> m_InfoCollectCheckSprite;
    engine::Handle<engine::Object> m_LockerGroup;
    engine::Handle<engine::Object> m_TermsAutoHideGroup;
    // The documents' scrolling panels, back at their start on every show.
    std::vector<engine::Handle<engine::ui::ScrollView>> m_PanelList;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool TryClose() override { return true; }

private:
    void UpdateUIState();
    void UpdateCheckMarks();
    void TryAgree();
    engine::Routine CloseAfterDelay(float seconds);

    bool m_termsAgreed = false;
    bool m_infoCollectAgreed = false;
};
