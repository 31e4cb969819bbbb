#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupPhoto.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine
{
class TemplateLibrary;
class Texture2D;
namespace ui
{
class TextureWidget;
}
} // namespace engine

class ZKPopup_ScreenCaptureResultArgs final : public ZKPopupArgs
{
public:
    ZKPopup_ScreenCaptureResultArgs() : ZKPopupArgs(ZKPopupType::ScreenCaptureResult) {}
    // The photo just taken, and its album's index in the album table, which
    // names the stored file.
    std::shared_ptr<const engine::Texture2D> Image;
    int32_t AlbumIndex = 0;
};

// The new photo of a decorated album, with a button that shares its stored file.
class ZKPopup_ScreenCaptureResult final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_ScreenCaptureResult";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901760;
        static constexpr uint32_t Share = 901761;
        static constexpr uint32_t Close = 901762;
    };
    static bool Open(std::shared_ptr<const engine::Texture2D> image, int32_t albumIndex,
                     std::function<void()> onClosed = nullptr);

    void OnClickShare();
    void OnClickClose() { Close(); }
    const ZKPopup_ScreenCaptureResultArgs* GetRecord() const { return m_record.get(); }

    engine::Handle<engine::ui::TextureWidget> m_Texture;

protected:
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }
    void OnDestroy() override;

private:
    std::shared_ptr<ZKPopup_ScreenCaptureResultArgs> m_record;
    ZKPopupPhoto m_photo;
};
