#pragma once

#include "ZKHudSoundCue.h"
#include "ZKPvpUserProfile.h"
#include "ZKUIActorObjectType.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ZKActor;
class ZKPresentationRandom;
class ZKItemCategory;
class ZKPlayerInputController;
class ZKUIClipAnimator;
class ZKUIItemObject;
class ZKUIPlayerAreaObject;
struct ZKHudPlay;
struct ZKIngamePlayerInfo;

namespace engine::ui
{
class Label;
class Sprite;
class TweenAlpha;
} // namespace engine::ui

// The panel of one actor: the item buttons, and in PvP the portrait, name,
// hit points and weapon gauge; the turn's time bar and hurry-up countdown,
// the balloons and the emotion picker.
class ZKUIActorObject final : public engine::Component
{
public:
    // Opens a rival's card (the popups set it); none: nothing opens.
    using UserInfoOpener = std::function<void(const ZKPvpUserProfile& profile)>;
    static void SetUserInfoOpener(UserInfoOpener opener);
    static constexpr int MaxItemButtons = 3;
    // The tray behind the item buttons, centred on the panel.
    static constexpr float ItemTrayHeight = 130.0f;
    // The PvP panel's backing (portrait, name, hit points, weapon).
    static constexpr float PvpPanelHeight = 110.0f;
    // The words under the portraits and on the weapon's button.
    static constexpr uint32_t OwnTagText = 900721;
    static constexpr uint32_t RivalTagText = 900722;
    static constexpr uint32_t UseSkillText = 900723;
    // The countdown shows from this many seconds left.
    static constexpr int HurryUpSeconds = 5;
    static constexpr float EmotionCooldownSeconds = 5.0f;
    static constexpr float BalloonPopSeconds = 0.2f;
    // The talk and turns-left balloons fade in as they pop, stand, then fade
    // out and hide.
    static constexpr float BalloonStandSeconds = 2.0f;
    static constexpr float BalloonFadeOutSeconds = 0.3f;
    // A sent emotion stands this long over its panel, then fades.
    static constexpr float EmotionBalloonSeconds = 2.0f;
    static constexpr float EmotionBalloonFadeSeconds = 0.5f;
    // Names come from the other device: shown as plain text, this many
    // characters at most.
    static constexpr size_t MaxNameCharacters = 12;
    static constexpr uint32_t RemainTurnTextId = 638210;
    // The turn change's clip, played when the turn passes to this actor.
    static constexpr const char* ChangeTurnClip = "ChangeTurn";
    static constexpr float ChangeTurnClipSeconds = 1.0f;
    // Its banner pops in, stands and fades out within the clip.
    static constexpr float ChangeTurnPopSeconds = 0.15f;
    static constexpr float ChangeTurnFadeOutSeconds = 0.25f;
    // How far out the time bar waits before its first turn slides it in.
    static constexpr float AreaSlideIn = 30.0f;
    // What an emotion place shows until an emotion's picture is known.
    static constexpr const char* EmotionPlaceholderSprite = "Icon_Star";

    engine::Handle<engine::Object> m_IconGroup;
    engine::Handle<engine::Object> m_ItemIconParent;
    engine::Handle<engine::Object> _pvpGroup;
    engine::Handle<engine::Object> _hitTarget;
    engine::Handle<engine::ui::Sprite> _userIcon;
    engine::Handle<engine::Object> _userInfoGroup;
    engine::Handle<engine::ui::Label> _userNameLabel;
    engine::Handle<engine::Object> _weaponGroup;
    engine::Handle<engine::ui::Sprite> _weaponIcon;
    engine::Handle<engine::ui::Sprite> _weaponSlider;
    engine::Handle<engine::ui::Label> _weaponLabel;
    engine::Handle<engine::Object> _weaponReadyGroup;
    engine::Handle<engine::ui::Sprite> _hpSlider;
    engine::Handle<engine::ui::Label> _hpLabel;
    engine::Handle<engine::ui::Label> _hpLabelMax;
    engine::Handle<ZKUIPlayerAreaObject> m_AreaLocker;
    engine::Handle<engine::Object> _hurryUpGroup;
    engine::Handle<engine::ui::Label> _hurryupLabel;
    engine::Handle<ZKUIClipAnimator> _hurryupAnim;
    ZKHudSoundCue _hurryUpSound;
    ZKHudSoundCue _weaponReadySound;
    engine::Handle<engine::Object> m_BalloonGroup;
    engine::Handle<engine::ui::Label> m_BalloonLabel;
    engine::Handle<engine::ui::TweenAlpha> m_twBalloonAlpha;
    engine::Handle<engine::Object> m_RemainTurnWarningBalloonGroup;
    engine::Handle<engine::ui::Label> m_RemainTurnWarningBalloonLabel;
    engine::Handle<engine::ui::TweenAlpha> m_twRemainTurnBalloonAlpha;
    engine::Handle<engine::Object> _emotionSelectGroup;
    engine::Handle<engine::ui::Sprite> _emotionDisableSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> _emotionSelectSprites;
    engine::Handle<engine::Object> _emotionBalloonGroup;
    engine::Handle<ZKUIClipAnimator> _changeTurnAnim;
    engine::Handle<engine::Object> _changeTurnBanner;
    engine::Handle<engine::ui::TweenAlpha> _twChangeTurnAlpha;
    engine::Handle<engine::ui::TweenAlpha> _twEmotionBalloonAlpha;
    engine::Handle<engine::ui::Sprite> _emotionBalloonSprite;

    static ZKUIActorObject* Create(engine::Object& parent, ZKUIActorObjectType type);

    ZKUIActorObjectType GetType() const { return m_type; }
    void SetActor(ZKActor* actor) { m_actor = actor; }
    ZKActor* GetActor() const { return m_actor; }
    int32_t GetPlayerID() const;
    bool IsSideMe() const;

    // Handed to the item buttons: where a locked tap's message shows.
    void SetNoticeAction(std::function<void(const std::string&)> action) { m_notice = std::move(action); }
    bool Initialize(const ZKHudPlay& play);
    void UpdateHPUI();
    void DecHP(int32_t n);
    void IncHP(int32_t n);
    void SyncCurrSkillCollectCount();
    void AddCurrSkillCollectCount(int32_t n);

    void SetUserSelectModeFlag(uint32_t skillUid, uint32_t itemUid);
    ZKUIItemObject* GetItemButton(int index) const;
    int GetItemButtonCount() const { return static_cast<int>(m_buttons.size()); }
    void SetItemCountByID(uint32_t itemUid, int32_t count, int32_t bonusCount);
    void SetItemActivated(uint32_t itemUid, bool on);
    // The uid of the actor's first skill; 0 without one.
    uint32_t GetWeaponUID() const;

    void ShowRemainTurnBalloon(engine::Vector3 worldPos, int turns);
    void ShowTalkBalloon(engine::Vector3 worldPos, std::string text);
    // The emotion this panel's actor sent, from the item table; an uid the
    // table does not know shows nothing.
    void ShwoEmotionBalloon(uint32_t emotionUid);

    // The other player's portrait opens their user-info popup; the own one
    // the emotion picker.
    void OnClickUserIcon();
    // What the other player's user-info popup shows (PvP plays).
    const ZKPvpUserProfile& GetUserProfile() const { return m_profile; }
    void OnClickSelectEmotion();
    // The picker's index-th emotion; ignored while the cooldown runs.
    void OnClickEmotion(int index);
    void DeactiveEmotion();
    float GetEmotionCooldown() const { return m_emotionCooldown; }
    void OnClickSelectSkill();

    engine::Vector3 UpdateCurrentTimeBarSlider(float ratio, float remainSeconds);
    void ShowHurryUpGroup(float remainSeconds);
    void DeactiveHurryUpGroup();
    void PlayAreaDirect(bool isCurrent, float duration, float delay);
    void SetActiveAreaLocker(bool on);
    void SetActiveAreaGroup(bool on);
    // The time bar's place; none without one.
    engine::Vector3 GetTimeLineWorldPos() const;
    engine::Object* GetTimeLineTransform() const;

    void SetActive(bool on);
    void SetActiveIconGroup(bool on);
    void SetActiveUserIcon(bool on);
    void SetActiveWeaponGroup(bool on);
    void PlayChangeTurnAnim();

    engine::Vector3 GetHitTargetWorldPos() const;
    engine::Vector3 GetUserIconTargetWorldPosition() const;
    engine::Vector3 GetSkillStartWorldPos() const;
    engine::Vector3 GetCenterItemIconObjectWorldPosBySKillRefUID(uint32_t skillUid) const;
    engine::Vector3 GetCenterItemIconObjectWorldPosByItemUID(uint32_t itemUid) const;
    // A point anywhere on the matching button's item picture, so repeated
    // effects do not all land on one spot; the zero vector without a match.
    engine::Vector3 GetRandomItemIconObjectWorldPosBySKillRefUID(uint32_t skillUid, ZKPresentationRandom& random) const;
    engine::Vector3 GetTurnAnimWorldPos() const;

    int32_t GetShownHp() const { return m_shownHp; }
    int32_t GetShownSkillCollectCount() const { return m_shownCollect; }
    // The plain, capped text a name from outside is shown as.
    static std::string PlainName(std::string_view name);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void BuildItemButtons(const ZKHudPlay& play, const ZKIngamePlayerInfo* player);
    void SetPvpUserInfo(const ZKIngamePlayerInfo* player);
    void SetEmotionSelectSprites(const ZKHudPlay& play);
    void RefreshSkillGauge();
    void RedrawHp();

    ZKUIActorObjectType m_type = ZKUIActorObjectType::Mission;
    ZKActor* m_actor = nullptr;
    ZKPlayerInputController* m_input = nullptr;
    const ZKItemCategory* m_items = nullptr;
    std::vector<engine::Handle<ZKUIItemObject>> m_buttons;
    std::vector<uint32_t> m_emotions;
    ZKPvpUserProfile m_profile;
    std::function<void(const std::string&)> m_notice;
    int32_t m_shownHp = 0;
    int32_t m_maxHp = 0;
    int32_t m_shownCollect = 0;
    float m_emotionCooldown = 0;
};
