#pragma once

#include "ZKPopupBuild.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <vector>

namespace engine
{
class Object;
namespace ui
{
class Grid;
class Label;
class Sprite;
} // namespace ui
} // namespace engine

// What the star ticket is worth this season: every ticket reward of the road
// and of the ticket chest, summed into five counters, the unlimited-heart
// time, the raised heart cap and its days, and the avatars as pictures.
class ZKUIStarChestTicketRewardUI final : public engine::Component
{
public:
    static constexpr size_t AvatarSlotCount = 6;
    static constexpr uint32_t MaxUpDaysText = 650498;
    struct Texts
    {
        static constexpr uint32_t Gold = 901413;
        static constexpr uint32_t Consume = 901414;
        static constexpr uint32_t Booster = 901415;
        static constexpr uint32_t Choco = 901416;
        static constexpr uint32_t AdsSkip = 901417;
        static constexpr uint32_t HeartTime = 901418;
        static constexpr uint32_t HeartMaxUp = 901419;
    };

    // Builds the view's widgets under `root` (the purchase popup's template does).
    static ZKUIStarChestTicketRewardUI* Build(engine::Object& root);

    void UpdateUIState();
    // The season's ticket rewards: the ticket chest's, then each step's in table order.
    static std::vector<uint32_t> SeasonTicketRewardIDs();

    int32_t m_HeightForAvatar = 970;
    int32_t m_HeightForNoneAvatar = 970;
    engine::Handle<engine::ui::Label> m_HeartTimeLabel;
    engine::Handle<engine::ui::Label> m_GoldLabel;
    engine::Handle<engine::ui::Label> m_ConsumeLabel;
    engine::Handle<engine::ui::Label> m_BoosterLabel;
    engine::Handle<engine::ui::Label> m_ChocoLabel;
    engine::Handle<engine::ui::Label> m_AdsSkipTicketLabel;
    engine::Handle<engine::ui::Label> m_HeartMaxUpCountLabel;
    engine::Handle<engine::ui::Label> m_MaxUpTimeLabel;
    engine::Handle<engine::ui::Sprite> m_HeightBG;
    engine::Handle<engine::Object> m_AvatarRewardGroup;
    engine::Handle<engine::ui::Grid> m_AvatarRewardGroupGrid;
    std::vector<ZKPopupItemIcon> m_AvatarIconSetter;

    std::vector<uint32_t> RewardIDList;
    std::vector<uint32_t> AvatarItemList;

private:
    void UpdateMaxUpTimeLabel();
};
