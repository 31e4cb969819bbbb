#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Grid;
class Label;
class Slider;
} // namespace ui
} // namespace engine

class ZKPopupArgs_Setting final : public ZKPopupArgs
{
public:
    ZKPopupArgs_Setting() : ZKPopupArgs(ZKPopupType::Setting) {}
};

// The player's one place for the volumes, the reminders, the language, the
// account, the privacy options, restoring purchases, help by mail and
// quitting. It changes nothing itself but through the services it calls;
// the volumes are stored once, as it hides, and only when a slider moved.
class ZKPopup_Setting final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_Setting";
    // The settings, the language list and its rows, the sign-in prompt and
    // the terms: the templates of the player's account and options.
    static void RegisterTemplates(engine::TemplateLibrary& library);
    // What the lobby's settings button calls.
    static bool Open();
    struct Texts
    {
        static constexpr uint32_t Title = 901200;
        static constexpr uint32_t Music = 901201;
        static constexpr uint32_t Sound = 901202;
        static constexpr uint32_t Push = 901203;
        static constexpr uint32_t On = 901204;
        static constexpr uint32_t Off = 901205;
        static constexpr uint32_t Language = 901206;
        static constexpr uint32_t Change = 901207;
        static constexpr uint32_t Account = 901208;
        static constexpr uint32_t SignIn = 901209;
        static constexpr uint32_t SignOut = 901210;
        static constexpr uint32_t Copy = 901211;
        static constexpr uint32_t NotSignedIn = 901212;
        static constexpr uint32_t IdDescription = 901213;
        static constexpr uint32_t Copied = 901214;
        static constexpr uint32_t PushOff = 901215;
        static constexpr uint32_t PushOn = 901216;
        static constexpr uint32_t PushNotice = 901217;
        static constexpr uint32_t SignInFailed = 901218;
        static constexpr uint32_t SignOutTitleApple = 901220;
        static constexpr uint32_t SignOutTitle = 901221;
        static constexpr uint32_t SignOutBody = 901222;
        static constexpr uint32_t Privacy = 901223;
        static constexpr uint32_t Restore = 901224;
        static constexpr uint32_t Mail = 901225;
        static constexpr uint32_t MailSubject = 901226;
        static constexpr uint32_t MailBody = 901227;
        static constexpr uint32_t Quit = 901228;
        static constexpr uint32_t QuitTitle = 510722;
        static constexpr uint32_t QuitBody = 901229;
        static constexpr uint32_t ProviderEditor = 901230;
        static constexpr uint32_t ProviderGoogle = 901231;
        static constexpr uint32_t ProviderApple = 901232;
        static constexpr uint32_t SignOutEverywhere = 902280;
        static constexpr uint32_t SignOutEverywhereTitle = 902281;
        static constexpr uint32_t SignOutEverywhereBody = 902282;
        static constexpr uint32_t SignOutEverywhereDone = 902283;
        static constexpr uint32_t SignOutEverywhereFailed = 902284;
    };

    void OnClickClose() { Close(); }
    void OnClickChangeLanguage();
    void OnClickPush();
    void OnClickAuthSignin();
    void OnClickAuthSignout();
    void OnClickAuthSignoutEverywhere();
    void OnClickCopyUID();
    void OnClickGDPR();
    void OnClickRestore();
    void OnClickSendMail();
    void OnClickApplicationQuit();

    void UpdateUIState();
    // "value x 100", halves to even: the slider's volume.
    static int32_t VolumeOf(float sliderValue);
    static std::string SupportMailURL();

    engine::Handle<engine::Object> m_btnCheatGroup;
    engine::Handle<engine::Object> m_PushOnButton;
    engine::Handle<engine::Object> m_GDPRObject;
    engine::Handle<engine::Object> m_GdprBG;
    engine::Handle<engine::Object> m_RestoreGroup;
    engine::Handle<engine::Object> m_NoneRestoreGroup;
    engine::Handle<engine::Object> m_UserIDGroup;
    engine::Handle<engine::Object> m_UserNotIDGroup;
    engine::Handle<engine::ui::Label> m_UserIDlabel;
    engine::Handle<engine::ui::Label> m_UserIDDesclabel;
    std::array<engine::Handle<engine::Object>, 3> m_AuthUIContainer;
    std::array<engine::Handle<engine::Object>, 3> m_AuthIDUIContainer;
    std::vector<engine::Handle<engine::Object>> m_AuthSignContainer;
    std::vector<engine::Handle<engine::Object>> m_AuthSignoutContainer;
    engine::Handle<engine::ui::Grid> m_Grid;
    engine::Handle<engine::ui::Slider> m_BgmSlider;
    engine::Handle<engine::ui::Slider> m_SfxSlider;
    engine::Handle<engine::ui::Label> m_LBLanguega;
    // The off state of the push button, shown exactly when the on state is not.
    engine::Handle<engine::Object> m_PushOffButton;

    bool AreVolumesChanged() const { return m_volumesChanged; }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }
    void Update() override;

private:
    void SyncSlidersFromVolumes();
    void ApplySliderVolumes();
    void UpdateSignInGroups();
    void UpdateAuthProviderUI();
    void UpdateUserIdLabels();
    void UpdateRestoreGroups();
    void UpdatePrivacyOptionsButton();
    void OnSignInResult(bool ok, const std::string& text);
    void Reposition();
    void ShowPush(bool on);

    bool m_volumesChanged = false;
};
