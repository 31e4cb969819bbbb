/*
 * Shows one feed post with its picture, date and texts, and reveals it a moment after the popup
 * opens. OnShow hides the content group, fills it from the args and starts a routine that turns
 * the group on after the delay. The picture is either a photo loaded from a path or an atlas
 * sprite fitted to a standard size, and the frame behind it follows its size. OnHide lets go of
 * the photo and clears its path in the args.
 */
#include "ZKPopup_SNSGetDirect.h"

#include "ZKPopupBuild.h"
#include "ZKPopupText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_SNSGetDirect;

// The picture's own size, as its atlas gives it; a square without one.
engine::Vector2 NativeSize(const ZKFeedPost& post)
{
    // Both an unset hook and a picture it does not know end in the 512 square, so FitPicture
    // always gets a usable size from this fallback.
    const auto& size = ZKPopupServices::Get().PictureSize;
    const auto found = size ? size(post.AtlasName, post.SpriteName) : std::nullopt;
    return found ? engine::Vector2{found->first, found->second} : engine::Vector2{512, 512};
}

// Everything about the post hangs under Group_Animation. The title and the OK button sit directly
// on the panel, so they are there during the delay and the popup can be closed before the post
// appears.
void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {660, 1000});
    PB::Caption(panel, "Label_Title", 44, {600, 60}, {0, 440, 0}, ZKPopupText::Get(P::Texts::Title, "New post!"));
    engine::Object* group = PB::B::Child(panel, "Group_Animation", {}, false);
    popup->m_AnimationGroup = group;
    popup->m_BGSprite = PB::B::AddSprite(*group, "Sprite_BG", PB::B::CommonAtlas, "UI_Frame", {532, 532}, {0, 90, 0}, 15);
    popup->m_Sprite = PB::B::AddSprite(*group, "Sprite_Picture", PB::B::CommonAtlas, "UI_Panel", {512, 512}, {0, 90, 0}, 20);
    // Shares the place and depth of Sprite_Picture, which works because UpdateUIState turns on one
    // of the two and turns off the other.
    engine::Object* photo = PB::B::Child(*group, "Texture_Photo", {0, 90, 0}, false);
    auto* texture = photo->AddComponent<engine::ui::TextureWidget>();
    texture->SetDimensions(512, 512);
    texture->SetDepth(20);
    popup->m_Texture = texture;
    popup->m_CreatedTimeLabel = PB::Caption(*group, "Label_CreatedTime", 24, {560, 34}, {0, 380, 0});
    engine::Object* texts = PB::B::Child(*group, "Group_ContentsLabel");
    popup->m_ContentsLabelGroup = texts;
    popup->m_ContentsLabel00 = PB::Caption(*texts, "Label_Contents00", 30, {580, 44}, {0, -215, 0});
    popup->m_ContentsLabel01 = PB::Caption(*texts, "Label_Contents01", 26, {580, 40}, {0, -260, 0});
    engine::Object* pvp = PB::B::Child(*group, "Group_Pvp", {}, false);
    popup->_pvpGroup = pvp;
    PB::B::AddSprite(*pvp, "Icon", PB::B::CommonAtlas, "t_Coin", {50, 50}, {-60, -305, 0}, 20);
    popup->m_ContentsLabel02 = PB::Caption(*pvp, "Label_Contents02", 30, {200, 44}, {30, -305, 0});
    popup->_nonepvpGroup = PB::B::Child(*group, "Group_NonePvp");
    engine::Object* lock = PB::B::Child(*group, "Group_Lock", {}, false);
    popup->m_LockGroup = lock;
    // Depth 25 puts the shade over the picture at 20 and under the lock and its text at 26. Its
    // alpha of 0.55 leaves the picture faintly visible.
    engine::ui::Sprite* shade = PB::B::AddSprite(*lock, "Shade", "", "", {512, 512}, {0, 90, 0}, 25);
    shade->SetColor({0, 0, 0, 0.55f});
    PB::B::AddSprite(*lock, "Icon_Lock", PB::B::CommonAtlas, "hud_lock", {120, 120}, {0, 110, 0}, 26);
    PB::Caption(*lock, "Label_Locked", 30, {480, 44}, {0, 20, 0}, ZKPopupText::Get(P::Texts::Locked, "Locked"), 26)
        ->SetColor({1, 1, 1, 1});
    PB::TextButton(panel, "Button_Confirm", "UI_Button_Green", {0, -420, 0}, ZKPopupText::Get(900304, "OK"),
                   PB::On(popup, &P::OnClickConfirm));
}
} // namespace

void ZKPopup_SNSGetDirect::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_SNSGetDirect";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

engine::Vector2 ZKPopup_SNSGetDirect::FitPicture(engine::Vector2 native, int standardWidth, int standardHeight)
{
    // Guards the divisions below against a zero side.
    if (native.x <= 0 || native.y <= 0)
        return {static_cast<float>(standardWidth), static_cast<float>(standardHeight)};
    // A 1024 by 512 picture at standard 512 becomes 512 by 256, and a 400 by 800 one becomes 256
    // by 512 below. Squares take this branch. Small pictures are enlarged too, and just one
    // standard side is used, so the other does not act as a limit.
    if (native.x / native.y >= 1)
        return {static_cast<float>(standardWidth), static_cast<float>(standardWidth) * native.y / native.x};
    return {static_cast<float>(standardHeight) * native.x / native.y, static_cast<float>(standardHeight)};
}

bool ZKPopup_SNSGetDirect::CanShow(const ZKPopupArgs& args)
{
    // OnShow casts the args without a check, so it relies on this test having passed first.
    return dynamic_cast<const ZKPopupArgs_SNSGetDirect*>(&args) != nullptr;
}

bool ZKPopup_SNSGetDirect::OnShow(ZKPopupArgs& args)
{
    PB::SetShown(m_AnimationGroup, false);
    UpdateUIState(static_cast<const ZKPopupArgs_SNSGetDirect&>(args));
    // A routine left from an earlier show would turn the group on too early, so it is stopped
    // before the new one starts.
    StopAllRoutines();
    StartRoutine(PlayAppearRoutine());
    return true;
}

void ZKPopup_SNSGetDirect::OnHide()
{
    // The photo is not held while hidden.
    if (engine::ui::TextureWidget* texture = m_Texture.Get())
        texture->SetTexturePath({});
    // This changes the args object itself: shown again, the same args would take the atlas
    // picture. Absent or other data makes the cast null and is skipped.
    if (auto* record = dynamic_cast<ZKPopupArgs_SNSGetDirect*>(GetData().get()))
        record->Post.ImagePath.clear();
}

// Texts and groups are set before the picture widgets are checked, so they are right even when the
// picture cannot be drawn.
void ZKPopup_SNSGetDirect::UpdateUIState(const ZKPopupArgs_SNSGetDirect& args)
{
    const ZKFeedPost& post = args.Post;
    PB::SetText(m_CreatedTimeLabel, post.CreatedTimeText);
    PB::SetText(m_ContentsLabel00, post.ContentsText0);
    PB::SetText(m_ContentsLabel01, post.ContentsText1);
    PB::SetText(m_ContentsLabel02, post.ContentsText2);
    PB::SetShown(_pvpGroup, post.IsPvpReward);
    PB::SetShown(_nonepvpGroup, !post.IsPvpReward);
    // The first text decides for both lines: when it is empty, the second is hidden with it. The
    // third lies in the PvP group and is not affected.
    PB::SetShown(m_ContentsLabelGroup, !post.ContentsText0.empty());
    PB::SetShown(m_LockGroup, !args.IsUnlocked);
    engine::ui::Sprite* sprite = m_Sprite.Get();
    engine::ui::TextureWidget* texture = m_Texture.Get();
    if (!sprite || !texture)
        return;
    sprite->GetObject().SetActive(false);
    texture->GetObject().SetActive(false);
    engine::ui::Widget* shown = nullptr;
    // A photo path wins over the atlas picture. Just the atlas picture goes through FitPicture; no
    // size is set for the photo here.
    if (!post.ImagePath.empty())
    {
        texture->GetObject().SetActive(true);
        texture->SetTexturePath(post.ImagePath);
        shown = texture;
    }
    else
    {
        sprite->GetObject().SetActive(true);
        sprite->SetAtlas(post.AtlasName);
        sprite->SetSpriteName(post.SpriteName);
        const engine::Vector2 size = FitPicture(NativeSize(post), m_StdSizeWidth, m_StdSizeHeight);
        sprite->SetDimensions(size.x, size.y);
        shown = sprite;
    }
    // Comes after the sizing, since it reads the shown widget's size. A 512 by 256 picture with a
    // space of 20 gets a frame of 532 by 276, which is 10 on each side.
    if (engine::ui::Sprite* bg = m_BGSprite.Get())
        bg->SetDimensions(shown->GetWidth() + static_cast<float>(m_BGSpace),
                          shown->GetHeight() + static_cast<float>(m_BGSpace));
}

// Each wait hands control back, so the popup is already open while the group is still hidden.
// After the delay it also waits for the end of that frame before the group turns on.
engine::Routine ZKPopup_SNSGetDirect::PlayAppearRoutine()
{
    co_await engine::Seconds(m_StartDelayTime);
    co_await engine::EndOfFrame{};
    PB::SetShown(m_AnimationGroup, true);
}
