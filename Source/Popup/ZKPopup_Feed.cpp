/*
 * Builds and drives a scrolling feed of posts, with a second popup that shows one post's picture
 * large. Opening the feed stores an optional focus uid, then binds row i to post i of the feed
 * state, making rows that are missing and reusing the rest. A row holds a bare pointer to its post
 * and redraws from it; hiding the feed cuts that link but keeps the row objects. Taps go from a
 * row either to the large view, to the photo services, or through a callback to the feed popup,
 * which sends the reward request. Answers and questions that come back later hold handles, so a
 * popup or row that has gone in the meantime is simply skipped.
 */
#include "ZKPopup_Feed.h"

#include "ZKAccountRecords.h"
#include "ZKGameConstants.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKSNSState.h"
#include "ZKSocialServices.h"
#include "ZKUINumberText.h"
#include "ZKUISound.h"
#include "ZKUITemplate.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_SNS;
using R = ZKUISNSItem;
using T = ZKPopup_SNS::Texts;

// Also handed to the scroll list as the row size. The card itself is drawn 14 shorter, 546 of 560,
// which leaves a gap between neighbouring rows.
constexpr engine::Vector2 RowSize{580, 560};
constexpr engine::Vector2 PictureBox{280, 280};

// Shorthand for the social services. The functions taken from it are tested before each call here:
// an unset one means empty text, no feed, or no action.
const ZKSocialServices& S()
{
    return ZKSocialServices::Get();
}

// Six hex digits for a label's colour tag; alpha is dropped. Channels are clamped to 0..1 first,
// so each gives exactly two digits and the text fits the buffer with its terminator. The default
// name colour 0.89, 0.29, 0.45 becomes 227, 74, 115, that is "E34A73".
std::string Hex(engine::Color c)
{
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// Lays out one row and fills the handles that ZKUISNSItem works with later. Nothing here depends
// on a post: text, picture and visible groups are set by UpdateUIState once a post is bound.
void BuildRow(Object& root)
{
    auto* row = root.AddComponent<R>();
    // Wraps a row method as a click handler. It keeps a handle instead of a pointer, since the
    // button's function may run after the row is gone, and it drops taps while input is locked, so
    // a second tap on the gold button cannot send another request during the first.
    const auto on = [row = engine::Handle<R>(row)](void (R::*handler)())
    {
        return [row, handler]
        {
            if (R* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                (r->*handler)();
        };
    };
    // Replaces the 512 default, so that icons are fitted to this row's frame.
    row->m_StdSize = PictureBox;
    engine::ui::Sprite* bg = B::AddSprite(root, "BG", B::CommonAtlas, "UI_Frame", {RowSize.x, RowSize.y - 14}, {}, 20);
    bg->SetColor({1, 1, 1, 1});
    engine::ui::Label* explain = PB::Caption(root, "Label_Explain", 26, {540, 40}, {0, 240, 0}, {}, 24);
    explain->SetMarkup(true);
    row->m_ExplainLabel = explain;
    row->m_CreatedTimeLabel = PB::Caption(root, "Label_Created", 20, {540, 30}, {0, 208, 0}, {}, 24);
    // The picture: a photo of the album, or another post's icon; its two
    // captions above and below its frame, clear of it.
    engine::ui::Sprite* frame = B::AddSprite(root, "Frame_Picture", B::CommonAtlas, "UI_Panel",
                                             {PictureBox.x + 20, PictureBox.y + 20}, {}, 21);
    // The frame, not the picture, takes the tap. One button thus serves the photo, the icon and
    // the text for a missing photo, and OnClickMainIcon decides what the tap means.
    frame->SetHitTarget(true);
    B::AddButton(*frame, on(&R::OnClickMainIcon));
    // Photo and icon share the same place and depth; UpdateUIState switches both off and then
    // turns on the one the post needs.
    Object* photo = B::Child(root, "Texture_Main");
    auto* texture = photo->AddComponent<engine::ui::TextureWidget>();
    texture->SetDimensions(PictureBox.x, PictureBox.y);
    texture->SetDepth(22);
    row->m_MainTexture = texture;
    row->m_MainSprite = B::AddSprite(root, "Sprite_Main", B::CommonAtlas, "UI_Panel", PictureBox, {}, 22);
    Object* none = B::Child(root, "Group_NoPhoto", {}, false);
    ZKUITextTranslation::Attach(PB::Caption(*none, "Label_NoPhoto", 26, {280, 80}, {}, {}, 23), T::NoPhoto,
                                "No photo yet: tap to take one");
    row->m_NotExistTextureGroup = none;
    // Two caption layouts under one parent. The parent hides them together when a post has no
    // first image text; the children choose between the plain captions and the PvP value.
    Object* contents = B::Child(root, "Group_Contents");
    row->m_ContentsLabelGroup = contents;
    Object* plain = B::Child(*contents, "Group_NonePvp");
    row->_nonePvpGroup = plain;
    row->m_ContentsLabel00 = PB::Caption(*plain, "Label_Contents00", 30, {500, 40}, {0, 172, 0}, {}, 24);
    row->m_ContentsLabel01 = PB::Caption(*plain, "Label_Contents01", 22, {500, 30}, {0, -170, 0}, {}, 24);
    Object* pvp = B::Child(*contents, "Group_Pvp", {}, false);
    row->_pvpGroup = pvp;
    engine::ui::Label* value = PB::Caption(*pvp, "Label_Contents02", 40, {280, 50}, {0, -70, 0}, {}, 24);
    value->SetColor({1, 0.85f, 0.2f, 1});
    row->m_ContentsLabel02 = value;
    // Likes, the gold reward, and the retake and share of an album's photo.
    B::AddSprite(root, "Sprite_Heart", B::CommonAtlas, "Icon_Heart", {44, 44}, {-240, -225, 0}, 22);
    row->m_HeartCountLabel = PB::Caption(root, "Label_HeartCount", 28, {120, 40}, {-160, -225, 0}, {}, 24);
    Object* gold = PB::TextButton(root, "Button_Gold", "UI_Button_Green", {190, -225, 0}, "",
                                  on(&R::OnClickReward), {170, 70});
    B::AddSprite(*gold, "Sprite_Gold", B::CommonAtlas, "t_Coin", {44, 44}, {-45, 0, 0}, 31);
    engine::ui::Label* get = gold->FindChild("Label")->GetComponent<engine::ui::Label>();
    // Makes room for the coin: moved 25 right and narrowed to 100, the word spans -25 to 75,
    // inside the button's half width of 85.
    get->GetTransform().SetLocalPosition({25, 0, 0});
    get->SetDimensions(100, 54);
    ZKUITextTranslation::Attach(get, T::Get, "Get");
    row->m_GoldGetGroup = gold;
    Object* retake = PB::TextButton(root, "Button_ChangePhoto", "UI_Button_Blue", {10, -225, 0}, "",
                                    on(&R::OnClickChangePhoto), {170, 70});
    ZKUITextTranslation::Attach(retake->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Retake, "Retake");
    retake->SetActive(false);
    row->m_ChangePhotoGroup = retake;
    // Same position as the gold button, so the two must not be visible together; UpdateShareBtnUI
    // and UpdateGoldRewardGroup keep them apart through the entry's reward flag.
    Object* share = PB::TextButton(root, "Button_Share", "UI_Button_Blue", {190, -225, 0}, "",
                                   on(&R::OnClickShare), {170, 70});
    ZKUITextTranslation::Attach(share->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Share, "Share");
    share->SetActive(false);
    row->m_ShareBtn = share;
}

// Lays out the large view. The sizes given to the frame and the icon are starting values, as
// OnShow sets them again for the picture it shows.
void BuildFocus(Object& root)
{
    using F = ZKPopup_SNSFocusImage;
    auto* popup = root.AddComponent<F>();
    // The picture's frame follows the picture's size.
    Object& panel = PB::Panel(root, {680, 1000});
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -440, 0},
                   ZKPopupText::Get(T::Close, "Close"), PB::On(popup, &F::OnClickClose));
    popup->m_BGSprite = B::AddSprite(root, "BG", B::CommonAtlas, "UI_Frame", {654, 654}, {0, 40, 0}, 15);
    Object* photo = B::Child(root, "Texture", {0, 40, 0});
    auto* texture = photo->AddComponent<engine::ui::TextureWidget>();
    texture->SetDepth(20);
    popup->m_Texture = texture;
    popup->m_Sprite = B::AddSprite(root, "Sprite", B::CommonAtlas, "UI_Panel", {614, 614}, {0, 40, 0}, 20);
    Object* contents = B::Child(root, "Group_Contents", {0, 40, 0});
    popup->m_ContentsLabelGroup = contents;
    Object* plain = B::Child(*contents, "Group_NonePvp");
    popup->_nonepvpGroup = plain;
    popup->m_ContentsLabel00 = PB::Caption(*plain, "Label_Contents00", 40, {600, 56}, {0, 250, 0}, {}, 24);
    popup->m_ContentsLabel01 = PB::Caption(*plain, "Label_Contents01", 28, {600, 44}, {0, -260, 0}, {}, 24);
    Object* pvp = B::Child(*contents, "Group_Pvp", {}, false);
    popup->_pvpGroup = pvp;
    engine::ui::Label* value = PB::Caption(*pvp, "Label_Contents02", 56, {600, 70}, {0, -250, 0}, {}, 24);
    value->SetColor({0.9f, 0.6f, 0.1f, 1});
    popup->m_ContentsLabel02 = value;
    popup->m_CreatedTimeLabel = PB::Caption(root, "Label_Created", 26, {600, 36}, {0, -330, 0}, {}, 24);
}

// Lays out the feed popup with an empty list; rows are added by RefreshFeedList when it is shown.
void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    popup->m_RewardSound = PB::CustomSound(root, ZKSocialRewardSoundID);
    Object& panel = PB::Panel(root, {660, 1140});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 515, 0}), T::Title, "Feed");
    popup->m_list = ZKPopupScrollList::Make(panel, {600, 880}, {0, 20, 0}, RowSize);
    Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -500, 0}, "Close",
                                   PB::On(popup, &P::OnClickClose));
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Close, "Close");
}
} // namespace

void ZKUISNSItem::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UISNSItem", BuildRow);
}

ZKUISNSItem* ZKUISNSItem::Create(engine::Object& parent)
{
    return ZKPopupRows::Create<R>(TemplatePath, parent);
}

// Scales to one side of the box and derives the other from the picture's ratio. In a 280 box, 400
// by 200 becomes 280 by 140 and 200 by 400 becomes 140 by 280. The derived side is not checked
// against the box, so a full fit relies on a square box, as both templates use. A zero or negative
// size returns the box itself, which also avoids dividing by zero.
engine::Vector2 ZKUISNSItem::FitPicture(engine::Vector2 size, engine::Vector2 box)
{
    if (size.x <= 0 || size.y <= 0)
        return box;
    if (size.x / size.y >= 1)
        return {box.x, box.x * size.y / size.x};
    return {box.y * size.x / size.y, box.y};
}

// The row does not own the entry: it must stay alive until Clear or the next Initialize. Calling
// this on a row already in use is the normal way to rebind it.
void ZKUISNSItem::Initialize(ZKSNSFeedItem& entry, RewardCallback callback)
{
    m_entry = &entry;
    m_callback = std::move(callback);
    UpdateUIState();
}

// Redraws the whole row from its entry. Rows are reused for other posts, so every group is either
// set from the post or switched off first; a new optional part needs the same reset, or it would
// linger from the previous post.
void ZKUISNSItem::UpdateUIState()
{
    if (!m_entry)
        return;
    const ZKSNSFeedItem& e = *m_entry;
    const bool pvp = e.Type == ZKSNSPostType::PvpReward;
    // The label has markup on, so the name and the words each sit between a colour tag and its
    // end: "[E34A73]Miso[-]", a space, then the post's text in the second colour.
    PB::SetText(m_ExplainLabel, "[" + Hex(m_NameColor) + "]" + ZKPopupText::Get(T::Name, "Miso") + "[-] [" +
                                    Hex(m_ExplainColor) + "]" + e.Text + "[-]");
    PB::SetText(m_ContentsLabel00, e.ImageText1);
    PB::SetText(m_ContentsLabel01, e.ImageText2);
    PB::SetText(m_ContentsLabel02, pvp ? e.GetPvpRewardValueText() : std::string());
    PB::SetShown(_pvpGroup, pvp);
    PB::SetShown(_nonePvpGroup, !pvp);
    PB::SetShown(m_ContentsLabelGroup, !e.ImageText1.empty());
    PB::SetText(m_CreatedTimeLabel, S().FormatDate ? S().FormatDate(e.CreatedUtcSec) : std::string());
    PB::SetShown(m_ChangePhotoGroup, false);
    PB::SetShown(m_ShareBtn, false);
    PB::SetShown(m_NotExistTextureGroup, false);
    engine::ui::Sprite* icon = m_MainSprite.Get();
    engine::ui::TextureWidget* photo = m_MainTexture.Get();
    if (icon)
        icon->GetObject().SetActive(false);
    if (photo)
        photo->GetObject().SetActive(false);
    m_photo.Clear();
    if (e.IsAlbumDeco())
    {
        if (photo)
        {
            // Emptied before the lookup, so a post without a photo does not keep the path of the
            // post this row showed before.
            photo->SetTexturePath({});
            photo->GetObject().SetActive(true);
        }
        // Looked up once the row shows, so a new photo is found.
        const bool has = HasPhoto();
        if (photo && has && S().DecoImagePath)
            photo->SetTexturePath(S().DecoImagePath(e.Subject()));
        m_photo.Show(photo, has ? m_entry->GetImage() : nullptr);
        PB::SetShown(m_NotExistTextureGroup, !has);
        PB::SetShown(m_ChangePhotoGroup, has);
    }
    else if (icon)
    {
        icon->GetObject().SetActive(true);
        icon->SetAtlas(e.IconAtlas);
        icon->SetSpriteName(e.IconSprite);
        const auto& sizeOf = ZKPopupServices::Get().PictureSize;
        const auto size = sizeOf ? sizeOf(e.IconAtlas, e.IconSprite) : std::nullopt;
        // An icon of unknown size is taken as the standard box and so fills it; a known size keeps
        // its proportions.
        const engine::Vector2 fitted =
            FitPicture(size ? engine::Vector2{size->first, size->second} : m_StdSize, m_StdSize);
        icon->SetDimensions(fitted.x, fitted.y);
    }
    UpdateHeartCount();
    UpdateGoldRewardGroup();
    UpdateShareBtnUI();
}

// Asks for the image only on album posts. The entry is tested first, so a cleared row answers
// false.
bool ZKUISNSItem::HasPhoto() const
{
    return m_entry && m_entry->IsAlbumDeco() && m_entry->GetImage() != nullptr;
}

// Unbinds the row but leaves its object for reuse. With the entry null, clicks and the repeating
// like update do nothing, so none of them can reach a post that the feed may have dropped.
void ZKUISNSItem::Clear()
{
    m_entry = nullptr;
    m_callback = nullptr;
    if (engine::ui::TextureWidget* photo = m_MainTexture.Get())
        photo->SetTexturePath({});
    m_photo.Clear();
}

void ZKUISNSItem::OnDestroy()
{
    m_photo.Clear();
    ZKUIBase::OnDestroy();
}

void ZKUISNSItem::UpdateHeartCount()
{
    if (m_entry)
        PB::SetText(m_HeartCountLabel, std::to_string(m_entry->GetLikeCount()));
}

// Visible while the post's gold is still to be taken; a row without an entry hides it.
void ZKUISNSItem::UpdateGoldRewardGroup()
{
    PB::SetShown(m_GoldGetGroup, m_entry && !m_entry->IsGetRewarded);
}

void ZKUISNSItem::UpdateShareBtnUI()
{
    // Over the gold button's place: only once the gold is taken.
    PB::SetShown(m_ShareBtn, m_entry && m_entry->IsGetRewarded && HasPhoto());
}

// The like count is read again on a repeating 0.2 second call, so the label follows the entry
// without being told of a change.
void ZKUISNSItem::OnEnable()
{
    InvokeRepeating(0, 0.2, [this] { UpdateHeartCount(); });
}

// The row sends no request itself: it hands itself to the feed popup's callback, which ends in
// OnItemReward.
void ZKUISNSItem::OnClickReward()
{
    if (m_entry && m_callback)
        m_callback(*this);
}

// The visible "no photo" group is the test here, so the tap matches what the player sees: take a
// photo when it is up, otherwise open the picture large.
void ZKUISNSItem::OnClickMainIcon()
{
    if (!m_entry)
        return;
    if (PB::IsShown(m_NotExistTextureGroup))
        return OnClickChangePhoto();
    ZKPopup_SNSFocusImage::Open(m_entry->UID, nullptr);
}

// An album that is the current one is captured straight away. Any other asks first, and so does
// the case where the current album cannot be told because the service is unset.
void ZKUISNSItem::OnClickChangePhoto()
{
    if (!m_entry)
        return;
    const int32_t album = m_entry->Subject();
    if (S().CurrentAlbumIndex && S().CurrentAlbumIndex() == album)
        return Capture();
    ZKPopupOpener::OpenCommonPopup(
        ZKPopupText::Get(T::RetakeTitle, "New photo"),
        ZKPopupText::Get(T::RetakeText, "This is not the album you decorate now. Take its photo anyway?"),
        ZKCommonPopupButtonType::YesNo,
        [row = engine::Handle<R>(this)](ZKPopupArgs&)
        {
            if (R* r = row.Get())
                r->Capture();
        },
        nullptr);
}

// The album is read and passed on before the feed closes, because hiding the feed clears the row's
// entry. The feed closes even when no capture service is set.
void ZKUISNSItem::Capture()
{
    if (!m_entry)
        return;
    if (S().CaptureAlbum)
        S().CaptureAlbum(m_entry->Subject());
    ZKPopupOpener::ClosePopup(ZKPopupType::SNS);
}

void ZKUISNSItem::OnClickShare()
{
    if (HasPhoto() && S().ShareDecoImage)
        S().ShareDecoImage(m_entry->Subject());
}

// 0 without an entry. As 0 also means "no focus", CenterOnChild never matches a cleared row when
// it looks for a real uid.
int64_t ZKUISNSItem::UID() const
{
    return m_entry ? m_entry->UID : 0;
}

void ZKPopup_SNSFocusImage::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_SNSFocusImage", BuildFocus, false);
}

// Copies what the view needs into its arguments, so the popup holds no pointer to the post and is
// unaffected if the feed changes underneath it. The image is copied for album posts that have one;
// otherwise it stays null and OnShow falls back to the icon.
bool ZKPopup_SNSFocusImage::Open(int64_t feedUID, std::function<void()> onEnd)
{
    ZKSNSState* feed = S().Feed ? S().Feed() : nullptr;
    ZKSNSFeedItem* post = feed ? feed->FindItemByID(feedUID) : nullptr;
    if (!post)
    {
        if (onEnd)
            onEnd();
        return false;
    }
    auto args = std::make_shared<ZKPopup_SNSFocusImageArgs>();
    args->IsPvpReward = post->Type == ZKSNSPostType::PvpReward;
    args->IconAtlas = post->IconAtlas;
    args->IconSprite = post->IconSprite;
    args->CreatedTimeText = S().FormatDate ? S().FormatDate(post->CreatedUtcSec) : std::string();
    args->ContentsText00 = post->ImageText1;
    args->ContentsText01 = post->ImageText2;
    args->ContentsText02 = args->IsPvpReward ? post->GetPvpRewardValueText() : std::string();
    // A copy: the post may take a new photo while this one is shown.
    if (const engine::Texture2D* image = post->IsAlbumDeco() ? post->GetImage() : nullptr)
        args->Image = std::make_shared<const engine::Texture2D>(*image);
    return ZKOpenSocialPopup(args, std::move(onEnd));
}

// This type check is what makes the unchecked cast in OnShow valid.
bool ZKPopup_SNSFocusImage::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_SNSFocusImageArgs*>(&args) != nullptr;
}

// Shows the photo if the arguments carry one, otherwise the icon, then sizes the frame around the
// result. A photo of 1000 by 500 is fitted to 614 by 307, and with the default space of 20 the
// frame becomes 634 by 327.
bool ZKPopup_SNSFocusImage::OnShow(ZKPopupArgs& args)
{
    const auto& a = static_cast<const ZKPopup_SNSFocusImageArgs&>(args);
    PB::SetText(m_CreatedTimeLabel, a.CreatedTimeText);
    PB::SetText(m_ContentsLabel00, a.ContentsText00);
    PB::SetText(m_ContentsLabel01, a.ContentsText01);
    PB::SetText(m_ContentsLabel02, a.ContentsText02);
    PB::SetShown(_pvpGroup, a.IsPvpReward);
    PB::SetShown(_nonepvpGroup, !a.IsPvpReward);
    PB::SetShown(m_ContentsLabelGroup, !a.ContentsText00.empty());
    engine::ui::Sprite* icon = m_Sprite.Get();
    engine::ui::TextureWidget* photo = m_Texture.Get();
    if (icon)
        icon->GetObject().SetActive(false);
    if (photo)
        photo->GetObject().SetActive(false);
    // The frame's size when neither picture widget can be used.
    engine::Vector2 shown = m_StdSize;
    m_photo.Clear();
    if (a.Image && photo)
    {
        photo->GetObject().SetActive(true);
        m_photo.Show(photo, a.Image.get());
        // The photo keeps its own shape inside the frame.
        shown = R::FitPicture(
            {static_cast<float>(a.Image->GetWidth()), static_cast<float>(a.Image->GetHeight())}, m_StdSize);
        photo->SetDimensions(shown.x, shown.y);
    }
    else if (icon)
    {
        icon->GetObject().SetActive(true);
        icon->SetAtlas(a.IconAtlas);
        icon->SetSpriteName(a.IconSprite);
        const auto& sizeOf = ZKPopupServices::Get().PictureSize;
        const auto size = sizeOf ? sizeOf(a.IconAtlas, a.IconSprite) : std::nullopt;
        shown = R::FitPicture(size ? engine::Vector2{size->first, size->second} : m_StdSize, m_StdSize);
        icon->SetDimensions(shown.x, shown.y);
    }
    if (engine::ui::Sprite* bg = m_BGSprite.Get())
        bg->SetDimensions(shown.x + static_cast<float>(m_BGSpace), shown.y + static_cast<float>(m_BGSpace));
    return true;
}

void ZKPopup_SNSFocusImage::OnHide()
{
    m_photo.Clear();
}

// Registers the row and the large view too: CreateItem needs the first, and a tap on a row's
// picture opens the second.
void ZKPopup_SNS::RegisterTemplate(engine::TemplateLibrary& library)
{
    R::RegisterTemplate(library);
    ZKPopup_SNSFocusImage::RegisterTemplate(library);
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_SNS", Build, false);
}

bool ZKPopup_SNS::Open(int64_t focusUID, std::function<void()> onClosed)
{
    auto args = std::make_shared<ZKPopup_SNSArgs>();
    args->FocusUID = focusUID;
    return ZKOpenSocialPopup(args, std::move(onClosed));
}

// Walks the feed in its own order and stops at the first match, so an album with several posts
// gives the one with the lowest index. No feed gives 0.
int64_t ZKPopup_SNS::AlbumPostUID(int32_t albumIndex)
{
    const ZKSNSState* feed = S().Feed ? S().Feed() : nullptr;
    for (int32_t i = 0; feed && i < feed->GetCount(); ++i)
        if (const ZKSNSFeedItem* post = feed->GetItemAt(i);
            post && post->IsAlbumDeco() && post->Subject() == albumIndex)
            return post->UID;
    return 0;
}

// An unset service counts as album -1. A negative album and an album without a post both end as
// focus 0, which centres on the newest post.
bool ZKPopup_SNS::OpenForCurrentAlbum(std::function<void()> onClosed)
{
    const int32_t album = S().CurrentAlbumIndex ? S().CurrentAlbumIndex() : -1;
    return Open(album < 0 ? 0 : AlbumPostUID(album), std::move(onClosed));
}

bool ZKPopup_SNS::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_SNSArgs*>(&args) != nullptr;
}

// The focus is stored before the refresh, which reads it to decide whether and where to scroll.
bool ZKPopup_SNS::OnShow(ZKPopupArgs& args)
{
    m_focusUID = static_cast<const ZKPopup_SNSArgs&>(args).FocusUID;
    RefreshFeedList();
    return true;
}

// Rows are cleared and switched off but stay in the list for the next showing. The focus is reset
// so that it does not carry over.
void ZKPopup_SNS::OnHide()
{
    m_focusUID = 0;
    for (const auto& handle : m_rows)
        if (R* row = handle.Get())
        {
            row->Clear();
            row->GetObject().SetActive(false);
        }
}

// Rows are asked to show only while the feed is the top popup, so they give way when the large
// view or a question opens over it.
void ZKPopup_SNS::Update()
{
    m_list.ShowRows(ZKPopupOpener::GetTopPopupType() == ZKPopupType::SNS);
}

// Grows the rows to match the posts and binds them by index; rows are never removed here. With 3
// rows and 5 posts it makes 2, then lays out and centres. Refreshed again with 5 posts and no
// focus, it only redraws, so the player's scroll position is left alone.
void ZKPopup_SNS::RefreshFeedList()
{
    ZKSNSState* feed = S().Feed ? S().Feed() : nullptr;
    const size_t n = feed ? static_cast<size_t>(feed->GetCount()) : 0;
    const size_t before = m_rows.size();
    while (m_rows.size() < n)
    {
        const size_t count = m_rows.size();
        CreateItem();
        // CreateItem adds nothing when the grid or the row cannot be had; without this stop the
        // loop would never end.
        if (m_rows.size() == count)
            break;
    }
    const auto reward = [popup = engine::Handle<P>(this)](R& row)
    {
        if (P* p = popup.Get())
            p->OnItemReward(row);
    };
    // The feed can be used without a test here: without one, n is 0 and the loop does not run.
    for (size_t i = 0; i < std::min(n, m_rows.size()); ++i)
        if (R* row = m_rows[i].Get())
            if (ZKSNSFeedItem* entry = feed->GetItemAt(static_cast<int32_t>(i)))
            {
                row->GetObject().SetActive(true);
                row->Initialize(*entry, reward);
            }
    // Compared with the count before the loop above, as that is what tells whether the layout
    // changed.
    if (n != before || m_focusUID != 0)
    {
        m_list.Reposition(true);
        CenterOnChild();
    }
}

// Makes one row under the list's grid and resets its transform. On failure it returns without
// touching m_rows, which is how RefreshFeedList notices.
void ZKPopup_SNS::CreateItem()
{
    engine::ui::Grid* grid = m_list.Grid.Get();
    R* row = grid ? R::Create(grid->GetObject()) : nullptr;
    if (!row)
        return;
    engine::Object& object = row->GetObject();
    engine::Transform& t = object.GetTransform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation({});
    t.SetLocalPosition({});
    // Later posts sort first.
    char name[32];
    // The number falls as rows are added: the first is SNSItem_9999999, the second
    // SNSItem_9999998. It is taken from the count before the row is stored, so the name must be
    // set ahead of emplace_back.
    std::snprintf(name, sizeof name, "SNSItem_%04d", 9999999 - static_cast<int>(m_rows.size()));
    object.SetName(name);
    m_rows.emplace_back(row);
}

// With a focus, looks for the row bound to that uid and leaves the list where it is when none
// matches. Without one, takes the last active row, which holds the newest post; switched-off rows
// left from a longer feed are passed over.
void ZKPopup_SNS::CenterOnChild()
{
    R* target = nullptr;
    if (m_focusUID != 0)
    {
        for (const auto& handle : m_rows)
            if (R* row = handle.Get(); row && row->UID() == m_focusUID)
            {
                target = row;
                break;
            }
    }
    else
    {
        for (auto it = m_rows.rbegin(); it != m_rows.rend() && !target; ++it)
            if (R* row = it->Get(); row && row->GetObject().IsActiveSelf())
                target = row;
    }
    if (target)
        m_list.CenterOn(target->GetObject());
}

// Requests the gold for the row's post under the input lock. When the answer comes, a destroyed
// row ends it quietly, and a missing or failed answer shows the error and leaves the buttons as
// they were.
void ZKPopup_SNS::OnItemReward(ZKUISNSItem& row)
{
    ZKRequestSender::GetSNSReward(
        row.UID(),
        ZKPopupRequest::Locked(
            [popup = engine::Handle<P>(this), row = engine::Handle<R>(&row)](const ZKRequestRecordPtr& answer)
            {
                R* r = row.Get();
                if (!r)
                    return;
                if (!answer || !answer->IsSuccess)
                    return ZKPopupOpener::ShowConfirmError();
                // Both are redrawn from the entry's reward flag, which this handler reads but does
                // not set. They belong together, since share takes the place that gold gives up.
                r->UpdateGoldRewardGroup();
                r->UpdateShareBtnUI();
                const auto* paid = ZKRecordAs<ZKGetSNSRewardResponse>(answer);
                // The gold leaves from the row's reward button.
                const engine::Object* from = r->m_GoldGetGroup.Get();
                // The gold button may be hidden by now, but its transform still gives the starting
                // point; without a button the row's own position is used. An answer of another
                // type counts as 0 gold.
                ZKPopupOpener::OpenItemGetResult(
                    false, ZKGameConstants::Table.GoldItemUID, paid ? paid->Gold : 0,
                    (from ? *from : r->GetObject()).GetTransform().GetPosition(),
                    [popup](bool playSound)
                    {
                        // Runs later, when the result display calls back, so the feed popup is
                        // looked up again through its handle.
                        if (P* p = popup.Get(); p && playSound)
                            p->m_rewardSounds += PB::PlaySound(p->m_RewardSound.Get());
                    });
            }));
}
