#pragma once

#include "ZKPopupObject.h"
#include "ZKPvpUserProfile.h"

#include "engine/Handle.h"

#include <cstdint>
#include <string>

class ZKItemCategory;

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine


class ZKPopupArgs_PvpUserInfo final : public ZKPopupArgs
{
public:
    ZKPopupArgs_PvpUserInfo() : ZKPopupArgs(ZKPopupType::PvpUserInfo) {}

    ZKPvpUserProfile Profile;
};

// A PvP player's card: portrait, name, country flag, score and record.
class ZKPopup_PvpUserInfo final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PvpUserInfo";
    // The portrait a player without a known picture shows.
    static constexpr const char* DefaultPortraitSprite = "hud_portrait_enemy";
    // Its words. The title names no side: the card shows the rival as often
    // as the player.
    struct Texts
    {
        static constexpr uint32_t Title = 902990;
        static constexpr uint32_t Ok = 900304;
        static constexpr uint32_t Score = 902991;
        static constexpr uint32_t Record = 902992;
    };
    // The code-built template, unless the world already has one at the path.
    static void RegisterTemplate(engine::TemplateLibrary& library);

    // Opens the popup on the profile; when its user id is the signed-in
    // player's, that player's own name, country and portrait are shown. False
    // when no popup manager runs.
    static bool Open(ZKPvpUserProfile profile, const ZKPvpUserProfile* signedIn = nullptr);
    // The profile the popup shows for `profile`.
    static ZKPvpUserProfile Shown(ZKPvpUserProfile profile, const ZKPvpUserProfile* signedIn);

    void OnClickClose();

    // The portraits' pictures; none: the loaded item table.
    const ZKItemCategory* Items = nullptr;

    engine::Handle<engine::ui::Sprite> m_PortraitSprite;
    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::ui::Sprite> m_FlagSprite;
    engine::Handle<engine::ui::Label> m_ScoreLabel;
    engine::Handle<engine::ui::Label> m_RecordLabel;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }

private:
    void UpdateUIState(const ZKPvpUserProfile& profile);
};
