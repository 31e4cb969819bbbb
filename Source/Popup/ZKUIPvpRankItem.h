#pragma once

#include "ZKPopupBuild.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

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

// One line of a PvP ranking: the rank with its grade, the flag, the name,
// the score, the season reward's gold and, where given, the portrait.
class ZKUIPvpRankItem final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/Pvp/UIPvpRank";
    static constexpr float Width = 600;
    static constexpr float Height = 68;
    // A name longer than this many characters is cut and ends in "...".
    static constexpr size_t NameCharacters = 12;

    engine::Handle<engine::ui::Label> _RankLabel;
    engine::Handle<engine::ui::Sprite> _RankIcon;
    engine::Handle<engine::Object> _portRaitGroup;
    ZKPopupItemIcon _portRaitIcon;
    engine::Handle<engine::ui::Label> _ScoreLabel;
    engine::Handle<engine::ui::Label> _NickNameLabel;
    engine::Handle<engine::Object> m_GoldRewardGroup;
    engine::Handle<engine::ui::Label> _GoldRewardLabel;
    engine::Handle<engine::Object> _RankUpgradeGroup;
    engine::Handle<engine::ui::Label> _RankUpgradeLabel;
    engine::Handle<engine::ui::Sprite> _flagSprite;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // A line from the template under `parent`; null without the template.
    static ZKUIPvpRankItem* Create(engine::Object* parent);

    // The player's own line shows the account's current name and the
    // device's region, whatever the list holds.
    void Set(const std::string& userId, const std::string& nickname, const std::string& regionCode, int32_t rank,
             int64_t score, uint32_t portraitId, bool showReward);
    void SetEventTrigger(std::function<void(const std::string&)> onClick) { _onClick = std::move(onClick); }
    void SetActive(bool active);
    void OnClickEnter();
    const std::string& UserID() const { return _userID; }

    static std::string ShownName(const std::string& nickname);
    // The gold of a rank's season reward; 0 for an unranked line.
    static int32_t RewardGold(int32_t rank);

private:
    std::string _userID;
    std::function<void(const std::string&)> _onClick;
};
