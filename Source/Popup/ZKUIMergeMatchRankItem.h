#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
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

// One line of a Merge Match ranking: the rank with its grade, the name, the
// score and either the season reward's gold or the best block reached; the
// lobby's own line can also show the places the last result gained.
class ZKUIMergeMatchRankItem final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/MergeMatchRank/UIMergeMatchRank";
    static constexpr float Width = 600;
    static constexpr float Height = 68;
    // A name longer than this many characters is cut and ends in "...".
    static constexpr size_t NameCharacters = 14;

    engine::Handle<engine::ui::Label> _RankLabel;
    engine::Handle<engine::ui::Sprite> _RankIcon;
    engine::Handle<engine::ui::Label> _ScoreLabel;
    engine::Handle<engine::ui::Label> _NickNameLabel;
    engine::Handle<engine::Object> m_GoldRewardGroup;
    engine::Handle<engine::ui::Label> _GoldRewardLabel;
    engine::Handle<engine::Object> m_BestBlockGroup;
    engine::Handle<engine::ui::Sprite> _BestMakeSprite;
    engine::Handle<engine::ui::Sprite> _BestMakeNumberSprite;
    engine::Handle<engine::ui::Sprite> _BestMakeBGSprite;
    engine::Handle<engine::Object> _RankUpgradeGroup;
    engine::Handle<engine::ui::Label> _RankUpgradeLabel;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // A line from the template under `parent`; null without the template.
    static ZKUIMergeMatchRankItem* Create(engine::Object* parent);

    // The player's own line always shows the account's current name.
    void Set(const std::string& userId, const std::string& nickname, int32_t rank, int64_t score,
             int32_t bestNumber, bool showReward);
    void SetRankUpLabel(int32_t count);
    void SetActive(bool active);
    const std::string& UserID() const { return _userID; }

    // The name as a line shows it.
    static std::string ShownName(const std::string& nickname);
    // The gold of a rank's season reward; 0 for an unranked line.
    static int32_t RewardGold(int32_t rank);
    // "G_MergeMatch01" to "G_MergeMatch12" for the best numbers 1 to 12,
    // empty for any other.
    static std::string BestBlockSprite(int32_t bestNumber);

private:
    std::string _userID;
};
