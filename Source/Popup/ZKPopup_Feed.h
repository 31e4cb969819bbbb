#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupPhoto.h"
#include "ZKPopupScrollList.h"
#include "ZKUIBase.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace engine

class ZKSNSFeedItem;
class ZKUISound;

class ZKPopup_SNSArgs final : public ZKPopupArgs
{
public:
    ZKPopup_SNSArgs() : ZKPopupArgs(ZKPopupType::SNS) {}
    // The post to centre on; 0: the newest.
    int64_t FocusUID = 0;
};

// One post of the feed: its picture, likes, words, and its one-time gold.
class ZKUISNSItem final : public ZKUIBase
{
public:
    using RewardCallback = std::function<void(ZKUISNSItem&)>;
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/SNS/UISNSItem";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUISNSItem* Create(engine::Object& parent);
    // A picture of width over height fitted to the standard box: wide ones
    // (and square) by width, tall ones by height.
    static engine::Vector2 FitPicture(engine::Vector2 size, engine::Vector2 box);

    void Initialize(ZKSNSFeedItem& entry, RewardCallback callback);
    void UpdateUIState();
    void Clear();
    void UpdateHeartCount();
    void UpdateGoldRewardGroup();
    void UpdateShareBtnUI();
    void OnClickReward();
    void OnClickMainIcon();
    void OnClickChangePhoto();
    void OnClickShare();
    int64_t UID() const;
    ZKSNSFeedItem* GetEntry() const { return m_entry; }

    engine::Vector2 m_StdSize{512, 512};
    engine::Color m_NameColor{0.89f, 0.29f, 0.45f, 1};
    engine::Color m_ExplainColor{0.30f, 0.20f, 0.13f, 1};
    engine::Handle<engine::ui::TextureWidget> m_MainTexture;
    engine::Handle<engine::ui::Sprite> m_MainSprite;
    engine::Handle<engine::Object> m_ChangePhotoGroup;
    engine::Handle<engine::Object> m_GoldGetGroup;
    engine::Handle<engine::Object> m_ShareBtn;
    engine::Handle<engine::Object> m_NotExistTextureGroup;
    engine::Handle<engine::ui::Label> m_HeartCountLabel;
    engine::Handle<engine::ui::Label> m_ExplainLabel;
    engine::Handle<engine::ui::Label> m_ContentsLabel00;
    engine::Handle<engine::ui::Label> m_ContentsLabel01;
    engine::Handle<engine::ui::Label> m_ContentsLabel02;
    engine::Handle<engine::ui::Label> m_CreatedTimeLabel;
    engine::Handle<engine::Object> m_ContentsLabelGroup;
    engine::Handle<engine::Object> _pvpGroup;
    engine::Handle<engine::Object> _nonePvpGroup;

protected:
    bool OnInit() override { return true; }
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Capture();
    bool HasPhoto() const;

    ZKSNSFeedItem* m_entry = nullptr;
    RewardCallback m_callback;
    ZKPopupPhoto m_photo;
};

class ZKPopup_SNSFocusImageArgs final : public ZKPopupArgs
{
public:
    ZKPopup_SNSFocusImageArgs() : ZKPopupArgs(ZKPopupType::SNSFocusImage) {}
    bool IsPvpReward = false;
    std::string IconAtlas;
    std::string IconSprite;
    // The album photo; none for a post that shows its icon.
    std::shared_ptr<const engine::Texture2D> Image;
    std::string CreatedTimeText;
    std::string ContentsText00;
    std::string ContentsText01;
    std::string ContentsText02;
};

// One post's picture shown large, with its words.
class ZKPopup_SNSFocusImage final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_SNSFocusImage";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // The post of that uid large; a uid the feed lacks opens nothing and runs
    // onEnd at once. Either answer runs onEnd.
    static bool Open(int64_t feedUID, std::function<void()> onEnd);

    void OnClickClose() { Close(); }

    int32_t m_BGSpace = 20;
    engine::Vector2 m_StdSize{614, 614};
    engine::Handle<engine::ui::Sprite> m_BGSprite;
    engine::Handle<engine::ui::Sprite> m_Sprite;
    engine::Handle<engine::ui::TextureWidget> m_Texture;
    engine::Handle<engine::ui::Label> m_ContentsLabel00;
    engine::Handle<engine::ui::Label> m_ContentsLabel01;
    engine::Handle<engine::ui::Label> m_ContentsLabel02;
    engine::Handle<engine::ui::Label> m_CreatedTimeLabel;
    engine::Handle<engine::Object> m_ContentsLabelGroup;
    engine::Handle<engine::Object> _pvpGroup;
    engine::Handle<engine::Object> _nonepvpGroup;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }

private:
    ZKPopupPhoto m_photo;
};

// The player's feed, newest first: one row per post, made once and reused.
class ZKPopup_SNS final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/SNS/UIPopup_SNS";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901740;
        static constexpr uint32_t Close = 901741;
        static constexpr uint32_t Name = 901742;
        static constexpr uint32_t NoPhoto = 901743;
        static constexpr uint32_t RetakeTitle = 901744;
        static constexpr uint32_t RetakeText = 901745;
        static constexpr uint32_t Retake = 901746;
        static constexpr uint32_t Share = 901747;
        static constexpr uint32_t Get = 901748;
    };
    // The lobby's entry (no focus) and the album's (its post); false when
    // nothing opened.
    static bool Open(int64_t focusUID, std::function<void()> onClosed = nullptr);
    // The feed on the current album's own post (unfocused when it has none).
    static bool OpenForCurrentAlbum(std::function<void()> onClosed = nullptr);
    // The uid of the feed's first post of that album; 0 when none.
    static int64_t AlbumPostUID(int32_t albumIndex);

    void OnClickClose() { Close(); }
    void OnItemReward(ZKUISNSItem& row);
    void RefreshFeedList();
    const std::vector<engine::Handle<ZKUISNSItem>>& GetRows() const { return m_rows; }
    int64_t GetFocusUID() const { return m_focusUID; }
    int RewardSoundsPlayed() const { return m_rewardSounds; }
    ZKPopupScrollList m_list;
    engine::Handle<ZKUISound> m_RewardSound;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }
    void Update() override;

private:
    void CreateItem();
    void CenterOnChild();

    std::vector<engine::Handle<ZKUISNSItem>> m_rows;
    int64_t m_focusUID = 0;
    int m_rewardSounds = 0;
};
