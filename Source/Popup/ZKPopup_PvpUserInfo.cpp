/*
 * Shows one player's card: portrait, name, flag, score and win-loss record. Open settles which
 * profile to show and passes it to the popup manager inside an argument record. CanShow accepts
 * that record type alone, and OnShow hands its profile to UpdateUIState, which writes it into the
 * widgets BuildUserInfo created.
 */
#include "ZKPopup_PvpUserInfo.h"

#include "ZKHudBuild.h"
#include "ZKItemData.h"
#include "ZKPopupManager.h"
#include "ZKPopupText.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIActorObject.h"
#include "ZKUINumberText.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cctype>

namespace
{
using B = ZKHudBuild;
using engine::Object;

void BuildUserInfo(Object& root)
{
    using P = ZKPopup_PvpUserInfo;
    auto* popup = root.AddComponent<P>();
    // The close callback goes through a handle, so it does nothing once the popup no longer
    // exists.
    const engine::Handle<P> self(popup);
    const auto close = [self]
    {
        if (P* p = self.Get())
            p->OnClickClose();
    };
    // The dim takes every touch, so nothing under the popup hears one.
    engine::ui::Sprite* dim = B::AddSprite(root, "Dim", "", "", {720, 2000}, {}, 0);
    dim->SetColor({0, 0, 0, 0.6f});
    dim->SetHitTarget(true);

    Object* panel = B::Child(root, "Panel");
    B::AddSprite(*panel, "BG", B::CommonAtlas, "UI_Panel", {560, 520}, {}, 10)->SetHitTarget(true);
    ZKUITextTranslation::Attach(B::AddLabel(*panel, "Label_Title", 44, {480, 60}, {0, 205, 0}, 20),
                                P::Texts::Title, "Player info");
    popup->m_PortraitSprite = B::AddSprite(*panel, "Portrait", B::CommonAtlas, P::DefaultPortraitSprite,
                                           {140, 140}, {-150, 70, 0}, 20);
    popup->m_NameLabel = B::AddLabel(*panel, "Label_Name", 36, {280, 50}, {90, 100, 0}, 20);
    // Markup is off so that tag-like characters in a player's name appear as typed instead of
    // styling the label.
    popup->m_NameLabel.Get()->SetMarkup(false);
    popup->m_NameLabel.Get()->SetAlignment(engine::TextAlign::Left);
    popup->m_FlagSprite = B::AddSprite(*panel, "Flag", B::CommonAtlas, "", {72, 48}, {-14, 40, 0}, 20);
    B::AddSprite(*panel, "StatsBG", B::CommonAtlas, "UI_Panel", {480, 120}, {0, -80, 0}, 15)
        ->SetColor({0.86f, 0.76f, 0.6f, 1});
    popup->m_ScoreLabel = B::AddLabel(*panel, "Label_Score", 32, {440, 44}, {0, -56, 0}, 20);
    popup->m_RecordLabel = B::AddLabel(*panel, "Label_Record", 28, {440, 40}, {0, -104, 0}, 20);
    engine::ui::Sprite* ok =
        B::AddSprite(*panel, "Button_Close", B::CommonAtlas, "UI_Button_Green", {240, 84}, {0, -200, 0}, 20);
    ok->SetHitTarget(true);
    B::AddButton(*ok, close);
    engine::ui::Label* okLabel = B::AddLabel(ok->GetObject(), "Label", 36, {200, 60}, {}, 30);
    okLabel->SetColor(engine::Color::White());
    ZKUITextTranslation::Attach(okLabel, P::Texts::Ok, "OK");
}

// Lowercases byte by byte, so "KR" becomes "kr". The cast to unsigned char is needed because
// std::tolower is undefined for negative values other than EOF, which plain char can hold for
// non-ASCII bytes.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

void ZKPopup_PvpUserInfo::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A repeated call returns here and keeps the template that is already registered.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PvpUserInfo";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildUserInfo);
}

// Puts the signed-in player's name, country and portrait over the profile when both carry the same
// user ID; score, wins and losses stay those of the profile. With a profile for "a1" and a
// signed-in "b2" nothing changes. An empty ID never counts as a match, so two records without an
// ID are not taken for the same player.
ZKPvpUserProfile ZKPopup_PvpUserInfo::Shown(ZKPvpUserProfile profile, const ZKPvpUserProfile* signedIn)
{
    if (signedIn && !profile.UserId.empty() && profile.UserId == signedIn->UserId)
    {
        profile.Name = signedIn->Name;
        profile.Country = signedIn->Country;
        profile.PortraitUID = signedIn->PortraitUID;
    }
    return profile;
}

// Returns false when there is no popup manager, otherwise what the manager answers. `signedIn` may
// be null and is read only during this call, so a caller can pass the address of a local.
bool ZKPopup_PvpUserInfo::Open(ZKPvpUserProfile profile, const ZKPvpUserProfile* signedIn)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    if (!popups)
        return false;
    auto args = std::make_shared<ZKPopupArgs_PvpUserInfo>();
    args->Profile = Shown(std::move(profile), signedIn);
    return popups->OpenPopup(args);
}

bool ZKPopup_PvpUserInfo::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_PvpUserInfo*>(&args) != nullptr;
}

bool ZKPopup_PvpUserInfo::OnShow(ZKPopupArgs& args)
{
    if (const auto* record = dynamic_cast<const ZKPopupArgs_PvpUserInfo*>(&args))
        UpdateUIState(record->Profile);
    return true;
}

// Each widget is looked up through its handle and skipped if it is gone, so a missing one does not
// keep the others from updating.
void ZKPopup_PvpUserInfo::UpdateUIState(const ZKPvpUserProfile& profile)
{
    if (engine::ui::Label* name = m_NameLabel.Get())
        name->SetText(ZKUIActorObject::PlainName(profile.Name));
    if (engine::ui::Sprite* portrait = m_PortraitSprite.Get())
    {
        // An item category set in Items takes precedence over the shared instance. With neither,
        // or with a portrait UID of 0, `item` stays null and the default portrait name is what
        // remains to draw.
        const ZKItemCategory* items = Items ? Items : ZKTagCategoryInstance<ZKItemCategory>::Get();
        const ZKItemData* item =
            items && profile.PortraitUID != 0 ? items->GetItemByUID(profile.PortraitUID) : nullptr;
        B::ShowItemPicture(*portrait, item, DefaultPortraitSprite);
    }
    // Only a country the flags know shows one; any other text names no sprite.
    if (engine::ui::Sprite* flag = m_FlagSprite.Get())
    {
        // The lookup gets a lowercase two-letter code: "KR" is looked up as "kr", while "KOR"
        // skips the lookup and gives an empty name. An empty name also deactivates the flag object
        // below, so a flag from an earlier profile does not stay visible.
        const std::string sprite =
            profile.Country.size() == 2 ? ZKUIUtilText::GetCountryName(Lower(profile.Country)) : "";
        flag->SetSpriteName(sprite);
        flag->GetObject().SetActive(!sprite.empty());
    }
    if (engine::ui::Label* score = m_ScoreLabel.Get())
        score->SetText(ZKPopupText::Format(ZKPopupText::Get(Texts::Score, "Score {0}"),
                                           ZKUINumberText::Grouped(profile.Score)));
    // With the English text given here, 12 wins and 3 losses read "12 wins  3 losses"; a
    // translation can reorder the numbers by moving {0} and {1}.
    if (engine::ui::Label* record = m_RecordLabel.Get())
        record->SetText(ZKPopupText::Format(ZKPopupText::Get(Texts::Record, "{0} wins  {1} losses"),
                                            std::to_string(profile.Win), std::to_string(profile.Lose)));
}

void ZKPopup_PvpUserInfo::OnClickClose()
{
    Close();
}
