#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupServices.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <string>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace engine

class ZKPopupArgs_SNSGetDirect final : public ZKPopupArgs
{
public:
    ZKPopupArgs_SNSGetDirect() : ZKPopupArgs(ZKPopupType::SNSGetDirect) {}

    ZKFeedPost Post;
    // The lock shows over a post not yet unlocked.
    bool IsUnlocked = false;
};

// A new post of the feed: its picture, date and texts, appearing after a
// short delay. Either way it closes, the caller's end runs.
class ZKPopup_SNSGetDirect final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/SNSGetDirect/UIPopup_SNSGetDirect";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 900368;
        static constexpr uint32_t Locked = 900369;
    };
    // The picture's size at its standard width (wide pictures) or height
    // (tall ones), the other side following its aspect.
    static engine::Vector2 FitPicture(engine::Vector2 native, int standardWidth, int standardHeight);

    void OnClickConfirm() { Confirm(); }

    // Editor fields.
    int m_BGSpace = 20;
    float m_StartDelayTime = 0.5f;
    int m_StdSizeWidth = 512;
    int m_StdSizeHeight = 512;
    engine::Handle<engine::ui::Sprite> m_BGSprite;
    engine::Handle<engine::ui::Sprite> m_Sprite;
    engine::Handle<engine::ui::TextureWidget> m_Texture;
    engine::Handle<engine::Object> m_AnimationGroup;
    engine::Handle<engine::ui::Label> m_CreatedTimeLabel;
    engine::Handle<engine::ui::Label> m_ContentsLabel00;
    engine::Handle<engine::ui::Label> m_ContentsLabel01;
    engine::Handle<engine::ui::Label> m_ContentsLabel02;
    engine::Handle<engine::Object> m_ContentsLabelGroup;
    engine::Handle<engine::Object> _pvpGroup;
    engine::Handle<engine::Object> _nonepvpGroup;
    engine::Handle<engine::Object> m_LockGroup;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }

private:
    void UpdateUIState(const ZKPopupArgs_SNSGetDirect& args);
    engine::Routine PlayAppearRoutine();
};
