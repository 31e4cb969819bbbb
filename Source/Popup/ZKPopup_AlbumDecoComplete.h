#pragma once

#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"
#include "ZKRewardLogic.h"

#include <array>
#include <functional>
#include <vector>

namespace engine
{
class TemplateLibrary;
}
class ZKUISound;

class ZKAlbumDecoCompleteArgs final : public ZKPopupArgs
{
public:
    ZKAlbumDecoCompleteArgs() : ZKPopupArgs(ZKPopupType::AlbumDecoComplete) {}

    std::vector<ZKRewardEntry> RewardEntryList;
};

// The album is complete: its rewards as pictures; as it starts to close each
// reward flies from its picture to the goods bar.
class ZKPopup_AlbumDecoComplete final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_AlbumDecoComplete";
    static constexpr size_t IconCount = 3;
    // The fanfare it opens with.
    static constexpr uint32_t SoundID = 196099;
    struct Texts
    {
        static constexpr uint32_t Title = 901503;
        static constexpr uint32_t Body = 901504;
        static constexpr uint32_t Ok = 901505;
    };
    using Icon = ZKPopupItemIcon;
    // Where a reward flies from its picture (the goods bar's flight); unset: none.
    static inline std::function<void(uint32_t itemUID, int32_t count, engine::Vector3 from)> FlyGoods;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    void OnClickConfirm() { Confirm(); }

    std::array<Icon, IconCount> m_RewardItemIconList;
    engine::Handle<ZKUISound> m_Sound;

    int SoundsPlayed() const { return m_soundsPlayed; }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnBeginClose() override;
    void OnHide() override;
    bool OnInitialize() override { return true; }

private:
    void UpdateUIState(const ZKAlbumDecoCompleteArgs& args);

    int m_soundsPlayed = 0;
};
