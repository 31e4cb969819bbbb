/*
 * Builds the settings popup and keeps its rows in step with the sound, reminder, language,
 * account, store and privacy state. BuildSetting lays out the rows and stores handles to them;
 * OnShow refreshes them all through UpdateUIState, and Update then polls only the sliders and the
 * sign-in state. Outside work goes largely through ZKSettingServices, whose callbacks may be unset
 * and are tested before use. Volume changes are applied while the popup is open but written to the
 * sound options once, in OnHide.
 */
#include "ZKPopup_Setting.h"

#include "ZKISoundOptions.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_AuthLogin.h"
#include "ZKPopup_SelectLanguageList.h"
#include "ZKPopup_Terms.h"
#include "ZKSettingServices.h"
#include "ZKAppEnvironment.h"
#include "ZKSoundBoot.h"
#include "ZKSoundManager.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <cmath>
#include <string>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_Setting;
using T = ZKPopup_Setting::Texts;

// One grid cell. The row backgrounds are 10 lower than the cell, 96 - 10 = 86, which leaves a gap
// between neighbouring rows.
constexpr float RowWidth = 600;
constexpr float RowHeight = 96;

engine::ui::Label* Words(engine::ui::Label* label, uint32_t id, std::string fallback)
{
    return ZKUITextTranslation::Attach(label, id, std::move(fallback));
}

Object* Button(Object& parent, std::string name, std::string sprite, engine::Vector3 position, uint32_t id,
               std::string fallback, std::function<void()> onClick, engine::Vector2 size = {170, 70})
{
    // The fallback is passed here without a move because Words still needs it below, where it is
    // finally moved.
    Object* button = PB::TextButton(parent, std::move(name), std::move(sprite), position, fallback,
                                    std::move(onClick), size);
    if (Object* label = button->FindChild("Label"))
    {
        auto* l = label->GetComponent<engine::ui::Label>();
        l->SetFontSize(28);
        Words(l, id, std::move(fallback));
    }
    return button;
}

// One line of the grid: its caption on the left.
Object* Row(Object& grid, std::string name, uint32_t captionId, std::string caption)
{
    Object* row = B::Child(grid, std::move(name));
    B::AddSprite(*row, "BG", B::CommonAtlas, "UI_Panel", {RowWidth, RowHeight - 10}, {}, 12)
        ->SetColor({0.93f, 0.87f, 0.76f, 1});
    engine::ui::Label* label = PB::Caption(*row, "Label_Caption", 30, {190, 60}, {-190, 0, 0}, caption);
    Words(label, captionId, std::move(caption));
    return row;
}

engine::ui::Slider* VolumeSlider(Object& row)
{
    // The bar itself takes the touches and carries the slider component. Depths 20, 21 and 22 put
    // the fill over the bar and the thumb over both.
    engine::ui::Sprite* back = B::AddSprite(row, "Slider", B::CommonAtlas, "UI_Bar_BG", {320, 28}, {90, 0, 0}, 20);
    back->SetHitTarget(true);
    engine::ui::Sprite* fill =
        B::AddSprite(back->GetObject(), "Foreground", B::CommonAtlas, "UI_Bar_Fill", {320, 28}, {}, 21);
    engine::ui::Sprite* thumb =
        B::AddSprite(back->GetObject(), "Thumb", B::CommonAtlas, "UI_Button_Blue", {40, 52}, {}, 22);
    auto* slider = back->GetObject().AddComponent<engine::ui::Slider>();
    slider->SetBackground(back);
    slider->SetForeground(fill);
    slider->SetThumb(thumb);
    return slider;
}

void BuildSetting(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {660, 1120});
    Words(PB::Caption(panel, "Label_Title", 46, {500, 64}, {0, 505, 0}, "Settings"), T::Title, "Settings");
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {275, 505, 0}, "X", PB::On(popup, &P::OnClickClose),
                   {80, 80});

    Object* gridObject = B::Child(panel, "Grid", {0, 430, 0});
    auto* grid = gridObject->AddComponent<engine::ui::Grid>();
    grid->SetArrangement(engine::ui::Grid::Arrangement::Vertical);
    grid->SetCellSize(RowWidth, RowHeight);
    grid->SetPivot(engine::ui::Pivot::Top);
    // Rows are ordered by object name, hence the numbers from Row_00 to Row_08. A new row gets its
    // place from its number, not from where it is created.
    grid->SetSorting(engine::ui::ChildSorting::Alphabetic);
    // A hidden row takes no cell, so the rows below it close up at the next Reposition. The id,
    // privacy and restore rows depend on this.
    grid->SetHideInactive(true);
    popup->m_Grid = grid;

    popup->m_BgmSlider = VolumeSlider(*Row(*gridObject, "Row_00_Music", T::Music, "Music"));
    popup->m_SfxSlider = VolumeSlider(*Row(*gridObject, "Row_01_Sound", T::Sound, "Sound"));

    Object* push = Row(*gridObject, "Row_02_Push", T::Push, "Reminders");
    // Both reminder buttons share one position and one handler. ShowPush shows exactly one of
    // them, and its text names the present state, not what a tap will do.
    popup->m_PushOffButton =
        Button(*push, "Button_PushOff", "UI_Button_Grey", {170, 0, 0}, T::Off, "Off", PB::On(popup, &P::OnClickPush));
    popup->m_PushOnButton =
        Button(*push, "Button_PushOn", "UI_Button_Green", {170, 0, 0}, T::On, "On", PB::On(popup, &P::OnClickPush));

    Object* language = Row(*gridObject, "Row_03_Language", T::Language, "Language");
    popup->m_LBLanguega = PB::Caption(*language, "Label_Language", 30, {200, 60}, {20, 0, 0});
    Button(*language, "Button_Language", "UI_Button_Blue", {200, 0, 0}, T::Change, "Change",
           PB::On(popup, &P::OnClickChangeLanguage), {150, 70});

    // The account: the id with copy and sign-out when signed in, else sign-in.
    Object* account = Row(*gridObject, "Row_04_Account", T::Account, "Account");
    // Raised by 22 to make room for the provider's name, which sits 22 below the middle of the
    // row.
    account->FindChild("Label_Caption")->GetTransform().SetLocalPosition({-190, 22, 0});
    const char* providers[] = {"Desktop", "Google", "Apple"};
    const uint32_t providerIds[] = {T::ProviderEditor, T::ProviderGoogle, T::ProviderApple};
    // The index has to match the number AuthType gives, because UpdateAuthProviderUI compares the
    // two. Reordering these arrays would show the wrong provider.
    for (size_t i = 0; i < 3; ++i)
    {
        Object* ui = B::Child(*account, "Auth_" + std::to_string(i), {-190, -22, 0});
        Words(PB::Caption(*ui, "Label_Provider", 22, {190, 36}, {}, providers[i]), providerIds[i], providers[i]);
        popup->m_AuthUIContainer[i] = ui;
        popup->m_AuthIDUIContainer[i] = B::Child(*account, "AuthID_" + std::to_string(i));
    }
    // Both sign-out buttons go into one container, so UpdateSignInGroups switches them together.
    popup->m_AuthSignoutContainer.emplace_back(Button(*account, "Button_SignOut", "UI_Button_Red", {60, 0, 0},
                                                      T::SignOut, "Sign out", PB::On(popup, &P::OnClickAuthSignout),
                                                      {150, 70}));
    popup->m_AuthSignoutContainer.emplace_back(
        Button(*account, "Button_SignOutEverywhere", "UI_Button_Red", {220, 0, 0}, T::SignOutEverywhere,
               "Sign out all", PB::On(popup, &P::OnClickAuthSignoutEverywhere), {150, 70}));
    // The id has a line of its own, shown only while signed in.
    Object* signedIn = B::Child(*gridObject, "Row_05_UserID");
    // Made without Row, which would add a caption on the left where this line puts the id and its
    // description.
    B::AddSprite(*signedIn, "BG", B::CommonAtlas, "UI_Panel", {RowWidth, RowHeight - 10}, {}, 12)
        ->SetColor({0.93f, 0.87f, 0.76f, 1});
    popup->m_UserIDlabel = PB::Caption(*signedIn, "Label_UserID", 20, {440, 34}, {-70, 16, 0});
    popup->m_UserIDDesclabel = PB::Caption(*signedIn, "Label_UserIDDesc", 20, {440, 30}, {-70, -18, 0});
    popup->m_UserIDGroup = signedIn;
    Button(*signedIn, "Button_CopyID", "UI_Button_Blue", {220, 0, 0}, T::Copy, "Copy",
           PB::On(popup, &P::OnClickCopyUID), {130, 70});
    Object* signedOut = B::Child(*account, "Group_UserNotID");
    Words(PB::Caption(*signedOut, "Label_NotSignedIn", 24, {200, 50}, {-10, 0, 0}, "Not signed in"), T::NotSignedIn,
          "Not signed in");
    popup->m_UserNotIDGroup = signedOut;
    // Shares its part of the row with the sign-out buttons, so the two sets must not be visible
    // together; UpdateSignInGroups shows one or the other.
    popup->m_AuthSignContainer.emplace_back(Button(*account, "Button_SignIn", "UI_Button_Green", {190, 0, 0},
                                                   T::SignIn, "Sign in", PB::On(popup, &P::OnClickAuthSignin),
                                                   {200, 70}));

    Object* privacy = Row(*gridObject, "Row_06_Privacy", T::Privacy, "Privacy");
    // Found by the name that Row gives its background, so renaming it there would leave this
    // handle empty.
    popup->m_GdprBG = privacy->FindChild("BG");
    Button(*privacy, "Button_GDPR", "UI_Button_Blue", {170, 0, 0}, T::Privacy, "Privacy options",
           PB::On(popup, &P::OnClickGDPR), {230, 70});
    popup->m_GDPRObject = privacy;

    Object* restore = Row(*gridObject, "Row_07_Restore", T::Restore, "Purchases");
    Button(*restore, "Button_Restore", "UI_Button_Blue", {170, 0, 0}, T::Restore, "Restore",
           PB::On(popup, &P::OnClickRestore), {230, 70});
    popup->m_RestoreGroup = restore;
    // Takes no room: the grid skips it unless a store without restoring shows it.
    popup->m_NoneRestoreGroup = B::Child(panel, "Group_NoneRestore", {}, false);

    Object* help = B::Child(*gridObject, "Row_08_Help");
    Button(*help, "Button_Mail", "UI_Button_Blue", {-150, 0, 0}, T::Mail, "Mail us",
           PB::On(popup, &P::OnClickSendMail), {260, 80});
    Button(*help, "Button_Quit", "UI_Button_Red", {150, 0, 0}, T::Quit, "Quit game",
           PB::On(popup, &P::OnClickApplicationQuit), {260, 80});

    // The developer's buttons are never shown to a player.
    popup->m_btnCheatGroup = B::Child(panel, "Group_Cheat", {}, false);
}

ZKSettingServices& S()
{
    // Looked up at each use, so handlers that run later need not capture a reference to the
    // services.
    return ZKSettingServices::Get();
}

void Toast(const std::string& text)
{
    ZKPopupOpener::ShowToast(text, 0, 0, true);
}
} // namespace

void ZKPopup_Setting::RegisterTemplates(engine::TemplateLibrary& library)
{
    // The popups opened from here are registered before the early return, so they are there even
    // if this popup's template already exists.
    ZKPopup_SelectLanguageList::RegisterTemplate(library);
    ZKPopup_AuthLogin::RegisterTemplate(library);
    ZKPopup_Terms::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_Setting";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildSetting);
}

bool ZKPopup_Setting::Open()
{
    return ZKPopupOpener::OpenPopup(std::make_shared<ZKPopupArgs_Setting>());
}

bool ZKPopup_Setting::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_Setting*>(&args) != nullptr;
}

bool ZKPopup_Setting::OnShow(ZKPopupArgs&)
{
    // Only slider moves made during this show may cause a save when it ends.
    m_volumesChanged = false;
    UpdateUIState();
    return true;
}

void ZKPopup_Setting::OnHide()
{
    // Saving here writes the options once per visit, however long a slider was dragged, and not at
    // all when nothing moved.
    if (!m_volumesChanged)
        return;
    m_volumesChanged = false;
    const ZKSoundManager* sound = ZKSoundManager::Instance();
    // The volumes are read back from the sound manager rather than from the sliders, so what is
    // stored is what is in effect. Without a manager or an options object nothing is written.
    if (ZKISoundOptions* options = ZKSoundBoot::GetOptions(); sound && options)
        options->SetVolumes(sound->GetBGMVolume(), sound->GetSfxVolume());
}

void ZKPopup_Setting::Update()
{
    if (!IsShow())
        return;
    // No change handler is attached to the sliders, so their positions are read on each update
    // while the popup is shown.
    ApplySliderVolumes();
    // Polled because the sign-in state can change with no call back into this popup: the confirmed
    // sign-out, for one, calls only the service.
    UpdateSignInGroups();
}

int32_t ZKPopup_Setting::VolumeOf(float sliderValue)
{
    return PB::VolumePercent(sliderValue);
}

void ZKPopup_Setting::UpdateUIState()
{
    // The sliders must take the present volumes before the next Update, or ApplySliderVolumes
    // would read their old positions as the player's choice.
    SyncSlidersFromVolumes();
    UpdateAuthProviderUI();
    UpdateUserIdLabels();
    PB::SetText(m_LBLanguega, std::string(ZKAppEnvironment::GetLanguageName(ZKAppEnvironment::GetLanguage())));
    // With no service to ask, the default value of the option decides which button shows.
    const ZKPushOptionData push = S().PushOption ? S().PushOption() : ZKPushOptionData{};
    ShowPush(push.UsePush);
    UpdateRestoreGroups();
    UpdatePrivacyOptionsButton();
    UpdateSignInGroups();
    // Comes after the rows have been shown or hidden, since the grid lays out only the active
    // ones.
    Reposition();
    PB::SetShown(m_btnCheatGroup, false);
}

void ZKPopup_Setting::SyncSlidersFromVolumes()
{
    PB::SyncVolumeSliders(m_BgmSlider.Get(), m_SfxSlider.Get());
}

void ZKPopup_Setting::ApplySliderVolumes()
{
    if (PB::ApplyVolumeSliders(m_BgmSlider.Get(), m_SfxSlider.Get()))
        m_volumesChanged = true;
}

void ZKPopup_Setting::UpdateSignInGroups()
{
    const bool signedIn = S().SignedIn();
    // Read before SetShown below; afterwards the two would agree and the change would go
    // unnoticed. The id's group is the one compared because it alone is a whole grid row here,
    // while the others sit inside the account row.
    const bool moved = PB::IsShown(m_UserIDGroup) != signedIn;
    PB::SetShown(m_UserIDGroup, signedIn);
    PB::SetShown(m_UserNotIDGroup, !signedIn);
    for (const auto& button : m_AuthSignContainer)
        PB::SetShown(button, !signedIn);
    for (const auto& button : m_AuthSignoutContainer)
        PB::SetShown(button, signedIn);
    // The id's line comes and goes: the lines below follow it.
    if (moved)
        Reposition();
}

void ZKPopup_Setting::UpdateAuthProviderUI()
{
    // A missing service counts as 0, the desktop entry. With 1 only the Google entries show, and a
    // number outside 0 to 2 hides all three.
    const int32_t kind = S().AuthType ? S().AuthType() : 0;
    for (size_t i = 0; i < m_AuthUIContainer.size(); ++i)
    {
        PB::SetShown(m_AuthUIContainer[i], static_cast<int32_t>(i) == kind);
        PB::SetShown(m_AuthIDUIContainer[i], static_cast<int32_t>(i) == kind);
    }
}

void ZKPopup_Setting::UpdateUserIdLabels()
{
    // Emptied when signed out, so the id of the previous account does not linger in the labels.
    if (!S().SignedIn())
    {
        PB::SetText(m_UserIDlabel, {});
        PB::SetText(m_UserIDDesclabel, {});
        return;
    }
    PB::SetText(m_UserIDlabel, "ID : " + (S().AuthID ? S().AuthID() : std::string()));
    PB::SetText(m_UserIDDesclabel, "(" + ZKPopupText::Get(T::IdDescription, "your account's id") + ")");
}

void ZKPopup_Setting::UpdateRestoreGroups()
{
    // A missing service counts as a store without restoring, so the restore row is hidden.
    const bool apple = S().IsAppleStore && S().IsAppleStore();
    PB::SetShown(m_NoneRestoreGroup, !apple);
    PB::SetShown(m_RestoreGroup, apple);
}

void ZKPopup_Setting::UpdatePrivacyOptionsButton()
{
    // A missing service counts as not required. This only changes visibility, so the caller has to
    // call Reposition afterwards, as UpdateUIState and the handler in OnClickGDPR do.
    const bool required = S().IsPrivacyOptionsRequired && S().IsPrivacyOptionsRequired();
    PB::SetShown(m_GDPRObject, required);
    PB::SetShown(m_GdprBG, required);
}

void ZKPopup_Setting::Reposition()
{
    if (engine::ui::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

void ZKPopup_Setting::OnClickChangeLanguage()
{
    ZKPopupOpener::OpenPopup(std::make_shared<ZKPopupArgs_SelectLanguageList>());
}

void ZKPopup_Setting::ShowPush(bool on)
{
    PB::SetShown(m_PushOnButton, on);
    PB::SetShown(m_PushOffButton, !on);
}

void ZKPopup_Setting::OnClickPush()
{
    // The whole option is read, one field is flipped and the whole is written back, so its other
    // settings survive the change.
    ZKPushOptionData option = S().PushOption ? S().PushOption() : ZKPushOptionData{};
    const bool wasOn = option.UsePush;
    option.UsePush = !wasOn;
    if (S().SetPushOption)
        S().SetPushOption(option);
    const std::string text =
        wasOn ? ZKPopupText::Get(T::PushOff, "Reminders are off.") : ZKPopupText::Get(T::PushOn, "Reminders are on.");
    const std::string date = S().LocalDateText ? S().LocalDateText() : std::string();
    // Turning reminders off with the fallback texts gives the date, then on a new line
    // "[Reminders] Reminders are off." Without a date service the first line is empty.
    Toast(date + "\n[" + ZKPopupText::Get(T::PushNotice, "Reminders") + "] " + text);
    // Uses the flipped value directly instead of asking the service again, so the button changes
    // at once.
    ShowPush(!wasOn);
}

void ZKPopup_Setting::OnClickAuthSignin()
{
    if (S().SignedIn() || !S().SignIn)
        return;
    // The answer can come after the popup is destroyed. A failure is still reported then, while a
    // success passes without a message.
    S().SignIn(
        [popup = engine::Handle<P>(this)](bool ok, const std::string& text)
        {
            if (P* p = popup.Get())
                p->OnSignInResult(ok, text);
            else if (!ok)
                ZKPopup_AuthLogin::ShowSignInFailure(text);
        });
}

void ZKPopup_Setting::OnSignInResult(bool ok, const std::string& text)
{
    if (!ok)
    {
        ZKPopup_AuthLogin::ShowSignInFailure(text);
        return;
    }
    // Shown before the visibility test, so the player hears of a success even if the popup was
    // closed in the meantime.
    ZKPopup_AuthLogin::ShowSignInSuccess();
    if (!IsShow())
        return;
    // Update's polling switches the sign-in groups but does not write the label texts, so the new
    // id is filled in here.
    UpdateUserIdLabels();
    Close();
}

void ZKPopup_Setting::OnClickAuthSignout()
{
    if (!S().SignedIn())
        return;
    // Decides only the title of the question; the body and the sign-out itself are the same for
    // each provider.
    const bool apple = S().AuthType && S().AuthType() == ZKSettingServices::AppleAuth;
    ZKPopupOpener::OpenCommonPopup(
        apple ? ZKPopupText::Get(T::SignOutTitleApple, "Sign out of Apple")
              : ZKPopupText::Get(T::SignOutTitle, "Sign out"),
        ZKPopupText::Get(T::SignOutBody, "Sign out? Your progress stays on this device."),
        ZKCommonPopupButtonType::YesNo,
        [](ZKPopupArgs&)
        {
            // Captures nothing from the popup, so the answer works even if the settings are gone.
            // An open popup picks up the new state through Update.
            if (S().SignOut)
                S().SignOut();
        },
        nullptr, false);
}

// A lost or copied device can no longer sign in: every session ends and the
// account's device key is replaced.
void ZKPopup_Setting::OnClickAuthSignoutEverywhere()
{
    // Tested before asking, so the player is not made to confirm something that cannot be carried
    // out.
    if (!S().SignedIn() || !S().SignOutEverywhere)
        return;
    ZKPopupOpener::OpenCommonPopup(
        ZKPopupText::Get(T::SignOutEverywhereTitle, "Sign out everywhere"),
        ZKPopupText::Get(T::SignOutEverywhereBody,
                         "Sign out on every device? Each one must sign in again. Your progress stays here."),
        ZKCommonPopupButtonType::YesNo,
        [](ZKPopupArgs&)
        {
            // Tested again because the answer comes later than the check made before the question.
            if (S().SignOutEverywhere)
                S().SignOutEverywhere(
                    [](bool ok)
                    {
                        // The toast does not depend on the popup, so the result is told even after
                        // the settings were closed.
                        Toast(ok ? ZKPopupText::Get(T::SignOutEverywhereDone, "You are signed out on every device.")
                                 : ZKPopupText::Get(T::SignOutEverywhereFailed,
                                                    "Signing out everywhere did not work. Try again later."));
                    });
        },
        nullptr, false);
}

void ZKPopup_Setting::OnClickCopyUID()
{
    // Without an account there is no id to copy. What is copied below is the bare id, without the
    // "ID : " that the label puts in front.
    if (!S().SignedIn())
        return;
    // "Copied." only for what the clipboard took.
    if (S().SetClipboard && S().SetClipboard(S().AuthID ? S().AuthID() : std::string()))
        Toast(ZKPopupText::Get(T::Copied, "Copied."));
}

void ZKPopup_Setting::OnClickGDPR()
{
    if (!S().ShowPrivacyOptions)
        return;
    // The player's choices may change whether the options are still required, so the row is
    // checked again once the form is done. The handle makes this a no-op if the popup is gone by
    // then.
    S().ShowPrivacyOptions(
        [popup = engine::Handle<P>(this)]
        {
            if (P* p = popup.Get())
            {
                p->UpdatePrivacyOptionsButton();
                p->Reposition();
            }
        });
}

void ZKPopup_Setting::OnClickRestore()
{
    // Repeats the test that decides whether the restore row shows, so a call from elsewhere does
    // nothing on other stores.
    if (S().IsAppleStore && S().IsAppleStore() && S().RestorePurchases)
        S().RestorePurchases();
}

// With the fallback texts, the part after the address reads "?subject=[MWM] Question&body=Please
// tell us what happened."
std::string ZKPopup_Setting::SupportMailURL()
{
    // The mail program takes subject and body as they stand.
    return "mailto:" + S().SupportMail + "?subject=[MWM] " + ZKPopupText::Get(T::MailSubject, "Question") +
           "&body=" + ZKPopupText::Get(T::MailBody, "Please tell us what happened.");
}

void ZKPopup_Setting::OnClickSendMail()
{
    if (S().OpenURL)
        S().OpenURL(SupportMailURL());
}

void ZKPopup_Setting::OnClickApplicationQuit()
{
    ZKPopupOpener::OpenCommonPopup(ZKPopupText::Get(T::QuitTitle, "Notice"),
                                   ZKPopupText::Get(T::QuitBody, "Quit the game?"), ZKCommonPopupButtonType::YesNo,
                                   [](ZKPopupArgs&)
                                   {
                                       // Reached only through the confirmation; without a quit
                                       // service the confirmed question has no effect.
                                       if (S().Quit)
                                           S().Quit();
                                   },
                                   nullptr, true);
}
