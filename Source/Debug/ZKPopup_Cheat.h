#pragma once

#include "ZKPopupObject.h"
#include "ZKRequestShared.h"
#include "ZKSceneType.h"
#include "ZKVersionControlUtil.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
}
} // namespace engine

class ZKCheatInputField;
class ZKFieldData;
struct ZKIngameStartInfo;

class ZKCheatPopupArgs final : public ZKPopupArgs
{
public:
    ZKCheatPopupArgs() : ZKPopupArgs(ZKPopupType::Cheat) {}
    bool OpenThirdPage = false;
};

// The developer console over the running scene: pages to enter any level of
// any mode without its lock or its cost, load a stage's file, send the
// resource cheats, try the adverts, reminders, analytics, display and
// account tools against the platform's stand-ins, read the live diagnostics,
// and start any sample stage. Its words are the developers' own Korean.
class ZKPopup_Cheat final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_Cheat";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static bool Open(bool thirdPage = false);

    // Pages, in order: stages, cheat keys, tools, diagnostics, sample stages,
    // the tool scenes with the display, privacy and version-control tools,
    // and the debug records with the table editor's sign-in list.
    enum Page : size_t
    {
        StagesPage,
        CheatKeysPage,
        ToolsPage,
        InfoPage,
        SamplesPage,
        ScenesPage,
        RecordsPage,
        PageCount,
    };

    std::vector<engine::Handle<engine::Object>> m_Tabs;
    engine::Handle<ZKCheatInputField> m_lbSelectStage;
    engine::Handle<ZKCheatInputField> m_lbSelectStageDailyNormal;
    engine::Handle<ZKCheatInputField> m_lbSelectStageTripeaks;
    engine::Handle<ZKCheatInputField> m_lbSelectStageMergeMatch;
    engine::Handle<ZKCheatInputField> m_lbSelectStagePvp;
    engine::Handle<ZKCheatInputField> m_lbStageFilePath;
    engine::Handle<ZKCheatInputField> m_LBRewardDrop;
    engine::Handle<ZKCheatInputField> m_AdsVolumeLabel;
    engine::Handle<ZKCheatInputField> m_FrameRateLabel;
    engine::Handle<ZKCheatInputField> m_FrameRate2Label;
    engine::Handle<engine::ui::Label> m_PossibleStartLevelLabel;
    engine::Handle<engine::ui::Label> m_PossibleStartLevelDailyNormalLabel;
    engine::Handle<engine::ui::Label> m_PossibleStartLevelTripeaksLabel;
    engine::Handle<engine::ui::Label> m_PossibleStartLevelMergeMatchLabel;
    engine::Handle<engine::ui::Label> m_PossibleStartLevelPvpLabel;
    engine::Handle<engine::ui::Label> m_ServerLoginTimeLabel;
    engine::Handle<engine::ui::Label> m_SummerEventRemoteLabel;
    engine::Handle<engine::ui::Label> m_ScreenSizeLabel;
    engine::Handle<engine::ui::Label> m_PermissionLabel;
    engine::Handle<engine::ui::Label> m_RandomTestLabel;
    engine::Handle<ZKCheatInputField> m_VcsPath;
    engine::Handle<ZKCheatInputField> m_VcsMessage;
    engine::Handle<engine::ui::Label> m_VcsOutput;
    engine::Handle<ZKCheatInputField> m_lbRecordLevel;
    engine::Handle<engine::ui::Label> m_StageMissionLabel;
    engine::Handle<engine::ui::Label> m_GradePointLabel;
    engine::Handle<ZKCheatInputField> m_lbEditorAccount;
    engine::Handle<ZKCheatInputField> m_lbEditorAccountIndex;
    engine::Handle<engine::ui::Label> m_EditorAccountLabel;

    void UpdateUIState();
    void OnClickTabButton(engine::Object* page);
    void RefreshInfoPanel();
    // The page shown; PageCount when none.
    size_t GetShownPage() const;

    // Level entries, free of the mode's lock and cost.
    void OnClickStartLevel();
    void OnClickPuzzleContents();
    void OnClickTriPeaks();
    void OnClickMergeMatch();
    void OnClickPvp();
    void OnClickPvpTutorial();
    void OnClickMergeMatchTutorial();
    // Stage files, read only inside the data folder.
    void OnClickLoadRuntimeStage();
    void OnClickLoadStageFile();
    // The typed level's stage fetched from the content folder, and the size
    // a fetch of the first level's would download.
    void OnClickAssetBundleDownStage();
    void OnClickAssetBundleDownloadSize();
    // A sample stage of the tables, entered as it is.
    void EnterSampleStage(uint32_t stageUid);

    // The resource cheats, each one cheat-key request.
    void SendCheat(ZKCheatKind kind, uint32_t value1);
    void OnClickRewardDrop();

    // Adverts, reminders, analytics, display and account tools.
    void OnClickAdmobReward();
    void ShowRewardAdTest();
    void OnClickShowFakeAds();
    void OnClickAdsLoaindPopup();
    void OnClickChangeAdsVolume();
    void OnClickRegisterPush();
    void OnClickClearPushAll();
    void OnClickPluginTest();
    void OnClickMergeMatchVersion();
    void OnClickResolutionChange();
    void OnClickClearLocalData();
    void OnClickNoSkill();
    void OnClickUseSkill();
    void OnClickLogOut();
    void OnClickAlbumGetAll();
    void OnClickAddDummyAlbum();
    void OnClickClearCaching();
    void OnClickIOSReviewController();
    void OnClickAdManagerReward();
    void OnClickMediation();
    // The feed posts the dummy-album tool adds.
    static constexpr int DummyPostCount = 30;
    void OnClickDiskFull();
    void OnClickResetAppUpdateCheckTime();
    // Vertical sync of the window's renderer: off, every refresh, every second one.
    void OnClickVSync00();
    void OnClickVSync01();
    void OnClickVSync02();
    // Reads the two frame rates typed and applies neither: the window's loop
    // keeps its own pacing.
    void OnClickChangeFrameRate();
    // Forgets the ads consent, so it is asked for again.
    void OnClickSettingGDPR();
    // The tool scenes, and the lobby again.
    void OnClickToolScene(ZKSceneType type);
    // The version-control form: the typed file's changes, and its commit.
    void OnClickVcsStatus();
    void OnClickVcsCommit();
    bool IsVcsRunning() const { return m_vcs.valid(); }
    // The random-distribution test on the game's generator, its buckets shown.
    void OnClickRandomTest();
    // The missions of the typed level's stage of the main field or of the
    // puzzle contents; with no level typed, of the play that is running, or
    // else of the player's next level.
    void OnClickStageMissions();
    void OnClickPuzzleStageMissions();
    // The grade points of each in-game kind by the tables, and the running
    // play's totals.
    void RefreshGradePoints();
    // The table editor's sign-in list in the data folder: accounts by id
    // only, added and removed by index.
    void OnClickAddEditorAccount();
    void OnClickRemoveEditorAccount();
    void RefreshEditorAccounts();
    // The first feed post's date, by the device's pattern and by numbers.
    void OnClickTestThai1();
    void OnClickTestThai2();
    // The two date texts of a time in seconds since 1970 UTC, in local time;
    // none below 1.
    static std::optional<std::string> DateByPattern(int64_t utcSeconds);
    static std::optional<std::string> DateByNumbers(int64_t utcSeconds);

    // The size the resolution change asks for on a screen of that many pixels.
    static engine::PixelSize ResolutionFor(int screenWidth, int screenHeight);

    int32_t GetHeldPuzzleLevel() const { return m_maxPuzzleLevel; }
    // What the console last showed in a message, a toast or the error box.
    const std::string& GetLastNotice() const { return m_lastNotice; }
    // Over whatever scene runs: above the tutorial's layers and the banners' lockers.
    static constexpr int OverEveryLayer = 100;
    int SortingBand() const override { return OverEveryLayer; }

    static constexpr const char* PushText =
        "test Daily missions are left. Complete the missions and obtain rewards!";
    static constexpr const char* NoFeedPost = "피드가 비어 있습니다";

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    void Update() override;

private:
    enum class Mode
    {
        Normal,
        Puzzle,
        TriPeaks,
        MergeMatch,
        Pvp,
    };
    // The shared road of every level field: read, check, enter.
    void EnterLevel(Mode mode);
    void Notice(const std::string& title, const std::string& text);
    void Refuse(const std::string& text);
    void Toast(const std::string& text, bool force);
    void RestartWithCreateVersion(int32_t versionNumber);
    void SetVSync(int count);
    void StartVcs(std::vector<std::string> arguments);
    // The typed level's normal field row, or none after its refusal was shown.
    const ZKFieldData* DownloadableLevel();
    void ShowStageMissions(bool puzzle);
    // The first feed post's time; the failure's text when there is none.
    std::optional<int64_t> FirstPostTime();

    int32_t m_maxPuzzleLevel = 0;
    int32_t m_maxTriPeaksLevel = 0;
    int32_t m_maxMergeMatchLevel = 0;
    int32_t m_maxPvpLevel = 0;
    std::string m_lastNotice;
    std::future<ZKVersionControlUtil::Outcome> m_vcs;
};
