/*
 * Shows a newly taken album photo with buttons to share and close it. Open packs the image and the
 * album index into the args, and OnShow keeps those args in m_record, which sharing and hiding
 * work from. The texture widget is given the path of the stored file while m_photo is given the
 * image in memory. OnHide undoes both and then lets go of the image.
 */
#include "ZKPopup_ScreenCapture.h"

#include "ZKPopupBuild.h"
#include "ZKPopupPhoto.h"
#include "ZKPopupScrollList.h"
#include "ZKSocialServices.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using P = ZKPopup_ScreenCaptureResult;
using T = ZKPopup_ScreenCaptureResult::Texts;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {640, 860});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 42, {560, 60}, {0, 370, 0}), T::Title,
                                "A new photo!");
    B::AddSprite(panel, "Frame_Photo", B::CommonAtlas, "UI_Frame", {560, 560}, {0, 30, 0}, 15);
    engine::Object* photo = B::Child(panel, "Texture_Photo", {0, 30, 0});
    auto* texture = photo->AddComponent<engine::ui::TextureWidget>();
    texture->SetDimensions(540, 540);
    texture->SetDepth(20);
    popup->m_Texture = texture;
    engine::Object* share = PB::TextButton(panel, "Button_Share", "UI_Button_Blue", {-140, -340, 0}, "Share",
                                           PB::On(popup, &P::OnClickShare));
    // The caption sits in a child named "Label"; the lookup is not checked, so the button must
    // have that child.
    ZKUITextTranslation::Attach(share->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Share, "Share");
    engine::Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {140, -340, 0}, "Close",
                                           PB::On(popup, &P::OnClickClose));
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Close, "Close");
}
} // namespace

void ZKPopup_ScreenCaptureResult::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_ScreenCaptureResult", Build, false);
}

bool ZKPopup_ScreenCaptureResult::Open(std::shared_ptr<const engine::Texture2D> image, int32_t albumIndex,
                                       std::function<void()> onClosed)
{
    auto args = std::make_shared<ZKPopup_ScreenCaptureResultArgs>();
    args->Image = std::move(image);
    args->AlbumIndex = albumIndex;
    return ZKOpenSocialPopup(args, std::move(onClosed));
}

bool ZKPopup_ScreenCaptureResult::OnShow(ZKPopupArgs&)
{
    // Args of another type give a null record, which the popup treats as no photo: an empty path,
    // a null image and a share button that does nothing.
    m_record = std::dynamic_pointer_cast<ZKPopup_ScreenCaptureResultArgs>(GetData());
    // The photo shows from the file it was stored in.
    const ZKSocialServices& s = ZKSocialServices::Get();
    if (engine::ui::TextureWidget* texture = m_Texture.Get())
        texture->SetTexturePath(m_record && m_record->Image && s.DecoImagePath ? s.DecoImagePath(m_record->AlbumIndex)
                                                                               : std::string());
    m_photo.Show(m_Texture.Get(), m_record ? m_record->Image.get() : nullptr);
    return true;
}

void ZKPopup_ScreenCaptureResult::OnDestroy()
{
    // Also covers a popup that is destroyed without having been hidden first.
    m_photo.Clear();
    ZKPopupObject::OnDestroy();
}

void ZKPopup_ScreenCaptureResult::OnHide()
{
    // The widget and m_photo let go before the image does, since m_photo was given only a raw
    // pointer to it.
    if (engine::ui::TextureWidget* texture = m_Texture.Get())
        texture->SetTexturePath({});
    m_photo.Clear();
    // The caller decides when the photo is freed: no reference stays here.
    if (m_record)
        m_record->Image.reset();
    // Dropping the record alone would not release the image, because the same args are shared with
    // GetData(); that is why Image is reset on them first.
    m_record.reset();
}

void ZKPopup_ScreenCaptureResult::OnClickShare()
{
    const ZKSocialServices& s = ZKSocialServices::Get();
    // Sharing goes by album index, so it does not need the image in memory.
    if (m_record && s.ShareDecoImage)
        s.ShareDecoImage(m_record->AlbumIndex);
}
