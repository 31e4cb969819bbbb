/*
 * Builds the debug console popup and answers its buttons. RegisterTemplate hands Build to the
 * template library; Build adds the component, lays out seven pages and stores handles to the
 * fields and labels that the click handlers read and write later. OnShow clears the typed text,
 * picks a page and fills the labels and level bounds, so it has to run before a level is entered.
 * Entering a level goes from typed text through a check to a scene argument object that
 * ChangeToPlay passes to the scene manager. Answers that arrive late hold a handle to the popup or
 * no reference to it, because it may be closed by then. Git runs in the background through a
 * future that Update polls.
 */
#include "ZKPopup_Cheat.h"

#include "ZKAccountRecords.h"
#include "ZKAddressableAssetManager.h"
#include "ZKAdsManager.h"
#include "ZKAlbumData.h"
#include "ZKAnalytics.h"
#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKBackendBridge.h"
#include "ZKCheatDiagnostics.h"
#include "ZKCheatInputField.h"
#include "ZKCheatLevelEntry.h"
#include "ZKCheatStageFile.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsMissions.h"
#include "ZKContentsRequestRules.h"
#include "ZKContentsRules.h"
#include "ZKFieldData.h"
#include "ZKGameConstants.h"
#include "ZKIngameSceneArgs.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKLobbyBoot.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalPush.h"
#include "ZKLoginServices.h"
#include "ZKMessageSender.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPuzzleContentsEnter.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRandom.h"
#include "ZKRequestSender.h"
#include "ZKResourceCache.h"
#include "ZKRewardAdsLogic.h"
#include "ZKRewardLogic.h"
#include "ZKSNSState.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSettingServices.h"
#include "ZKSingleton.h"
#include "ZKSocialServices.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKStageRecords.h"
#include "ZKStoredPrefs.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTestRandom.h"
#include "ZKTextFormat.h"
#include "ZKTimeUtil.h"
#include "ZKToolSceneSteps.h"
#include "ZKTrackerFacade.h"
#include "ZKTriPeaksSceneBoot.h"
#include "ZKTutorialController.h"
#include "ZKTutorialData.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUILoading.h"
#include "ZKUIMessages.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_Cheat;
using B = ZKHudBuild;

constexpr uint32_t kNumberTitle = 504322;
constexpr uint32_t kNotNumberText = 503042;
constexpr uint32_t kErrorTitle = 510722;
constexpr uint32_t kAdsLoadingText = 637186;
constexpr engine::Color kPanelColor{0.95f, 0.95f, 0.97f, 1};
// Height from which the pages count their rows downwards. Changing it moves those rows together,
// but the sheet arrows of the samples page stand at a fixed -545 and stay where they are.
constexpr float kPageTop = 420;

// The resource cheats: caption, kind and the first value each sends.
struct CheatButton
{
    const char* caption;
    // Also goes into the button's object name as a number, so two entries of the same kind would
    // produce two objects with one name.
    ZKCheatKind kind;
    // Sent as the first value of the request; SendCheat passes 0 for the second one.
    uint32_t value;
};
// The order here is the order on the page, two to a row. Eleven entries take rows 0 to 5 with one
// place left; a thirteenth would fall on row 6, where BuildCheatKeysPage puts the reward ID field.
constexpr CheatButton kCheatButtons[] = {
    {"스테이지 전체 오픈", ZKCheatKind::OpenAllStage, 0},
    {"하트 가득", ZKCheatKind::GetFullHeart, 0},
    {"소모 아이템 +100", ZKCheatKind::GetConsumeItemAll, 100},
    {"우편함 보상", ZKCheatKind::GetRewardMail, 0},
    {"골드 +10000", ZKCheatKind::AddGold, 10000},
    {"초코 +10000", ZKCheatKind::AddChoco, 10000},
    {"별 +10000", ZKCheatKind::AddStar, 10000},
    {"무한 하트 시작", ZKCheatKind::StartFreeHeartTime, 0},
    {"무한 하트 종료", ZKCheatKind::EndFreeHeartTime, 0},
    {"업적 초기화", ZKCheatKind::ClearAchievement, 0},
    {"무기 전부 +10", ZKCheatKind::GetWeaponAll, 10},
};

std::string Title(uint32_t id, std::string_view fallback)
{
    return ZKPopupText::Get(id, fallback);
}

// Asks for both categories at each call and keeps no copy, so a caller works with what is
// registered at that moment.
ZKTableStartInfoSource StartSource()
{
    return ZKTableStartInfoSource(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                                  ZKTagCategoryInstance<ZKFieldCategory>::Get());
}

// Looks up the table row of a level in the table that belongs to the kind. A null result means
// that no row was found or that the field table is not there, and EnterLevel uses exactly this to
// tell a playable level from a number that merely lies in range. TriPeaks is not handled here; its
// callers ask ZKContentsRules directly.
const ZKFieldData* FieldOf(ZKIngameGameKind kind, int32_t level)
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    switch (kind)
    {
    case ZKIngameGameKind::Puzzle:
        return ZKContentsRules::GetPuzzleFieldByLevel(level);
    case ZKIngameGameKind::MergeMatch:
        return fields ? fields->GetMergeMatchFieldByLevel(level) : nullptr;
    case ZKIngameGameKind::PVP:
        return fields ? fields->GetPVPFieldByLevel(level) : nullptr;
    // A kind without its own case is looked up among the normal levels. A new side mode therefore
    // needs a case here, or its levels would be checked against the wrong table.
    default:
        return ZKContentsRules::GetNormalFieldByLevel(level);
    }
}

// The console's plays are test plays: a PvP match of one pays no rank result.
void ChangeToPlay(std::shared_ptr<ZKIngameSceneArgs> args, bool testPlay = true)
{
    // Written before the arguments are handed over below. The pointer is used without a check, so
    // callers must pass a real object.
    args->IsDebugStart = testPlay;
    if (ZKUILoading* loading = ZKUILoading::Get())
        loading->SetLoadingType(ZKLoadingType::FieldToSingle);
    // Ownership of the arguments moves to the scene change. With no scene manager the call does
    // nothing further and the arguments are dropped.
    if (auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance())
        manager->NextScene(ZKSceneType::InGame, std::move(args));
}

// A side mode's level whose entry was granted, started from its field row.
void PlayField(ZKIngameGameKind kind, int32_t level, uint32_t stageMapUID)
{
    const ZKTableStartInfoSource source = StartSource();
    const auto field = source.FindFieldByLevel(kind, level);
    // Turns a missing field row into the same kind of result as a failed build, so that one check
    // below deals with both.
    auto start =
        field ? ZKIngameStartInfoBuilder::BuildFromField(source, 0, false, *field, stageMapUID, {}, 0, kind)
              : engine::Result<ZKIngameStartInfo>(engine::MakeError("no field of that level"));
    if (!start.ok())
    {
        // The popups were closed when the entry was sent, so the failure goes to the log and the
        // player stays in the current scene.
        engine::Log::Error("Cheat: level " + std::to_string(level) +
                           " cannot start: " + start.error().ToString());
        return;
    }
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StartInfo = std::move(*start);
    // The request that led here was answered with success, so the entry has been settled already.
    args->EntryPaid = true;
    ChangeToPlay(std::move(args));
}

// The answer of a side mode's entry: a granted one starts its level.
template <class Response> ZKRequestSender::Callback PlayWhenEntered(ZKIngameGameKind kind)
{
    // Keeps the kind and nothing of the popup, since EnterLevel closes the popups before the
    // answer can arrive.
    return [kind](const ZKRequestRecordPtr& answer)
    {
        // The cast gives null for a missing answer as well as for one of another type, so those
        // cases and a refused entry all end here without starting a level. Level and map are taken
        // from the answer and not from the typed number.
        if (const auto* r = dynamic_cast<const Response*>(answer.get()); r && r->IsSuccess)
            PlayField(kind, r->Level, r->StageMapUID);
    };
}

// A field that takes typed text, with its box.
ZKCheatInputField* Field(engine::Object& parent, std::string name, engine::Vector3 at, float width)
{
    // The box carries the input component and the click handler itself, so a press anywhere on it
    // selects the field, not just one on the text.
    engine::ui::Sprite* bg =
        B::AddSprite(parent, std::move(name), B::CommonAtlas, "UI_Panel", {width, 64}, at, 20);
    bg->SetColor({1, 1, 1, 1});
    bg->SetHitTarget(true);
    auto* field = bg->GetObject().AddComponent<ZKCheatInputField>();
    field->m_Background = engine::Handle<engine::ui::Sprite>(bg);
    // The text is 20 narrower than its box, so that it keeps clear of the edges: a field of width
    // 150 gets a label of 130.
    engine::ui::Label* label = B::AddLabel(bg->GetObject(), "Label", 30, {width - 20, 50}, {}, 30);
    label->SetColor({0.1f, 0.1f, 0.1f, 1});
    field->m_Label = engine::Handle<engine::ui::Label>(label);
    // The click closure lives in the button and may be asked after the component is gone. It
    // therefore holds a handle and tests it instead of keeping the raw pointer.
    B::AddButton(*bg,
                 [h = engine::Handle<ZKCheatInputField>(field)]
                 {
                     if (ZKCheatInputField* f = h.Get())
                         f->Select();
                 });
    return field;
}

engine::ui::Label* Text(engine::Object& parent, std::string name, int size, engine::Vector2 box,
                        engine::Vector3 at, std::string text,
                        engine::TextAlign align = engine::TextAlign::Center)
{
    engine::ui::Label* label = PB::Caption(parent, std::move(name), size, box, at, std::move(text), 25);
    label->SetAlignment(align);
    return label;
}

engine::Object* Button(engine::Object& parent, std::string name, engine::Vector3 at, std::string caption,
                       std::function<void()> onClick, engine::Vector2 size = {300, 76},
                       std::string sprite = "UI_Button_Blue")
{
    engine::Object* button = PB::TextButton(parent, std::move(name), std::move(sprite), at,
                                            std::move(caption), std::move(onClick), size);
    // The text size is set on the child called "Label" that PB::TextButton is expected to make. If
    // there is no such child the button is returned unchanged. Pages with narrower buttons look up
    // the same child afterwards and put a smaller size over this one.
    if (auto* label = button->FindChild("Label")
                          ? button->FindChild("Label")->GetComponent<engine::ui::Label>()
                          : nullptr)
        label->SetFontSize(26);
    return button;
}

// One level row of the stages page: what it is, the typed level, the range and its entry.
void LevelRow(P* popup, engine::Object& page, float y, const char* name,
              engine::Handle<ZKCheatInputField>& input, engine::Handle<engine::ui::Label>& range,
              void (P::*enter)())
{
    // The four parts of a row share one height and sit side by side at -250, -95, 55 and 220. The
    // spaces between them are small, so a wider field or button means moving its neighbours too.
    Text(page, std::string("Label_") + name, 26, {150, 50}, {-250, y, 0}, name);
    // input and range are references to members of the popup. Assigning them here is what connects
    // the row on the screen with the handles that EnterLevel and UpdateUIState use.
    input = engine::Handle<ZKCheatInputField>(Field(page, std::string("Input_") + name, {-95, y, 0}, 150));
    // The text "1 ~ 0" is a placeholder until UpdateUIState writes the real upper bound when the
    // popup is shown.
    range = engine::Handle<engine::ui::Label>(
        Text(page, std::string("Range_") + name, 24, {140, 50}, {55, y, 0}, "1 ~ 0"));
    Button(page, std::string("Button_") + name, {220, y, 0}, "입장", PB::On(popup, enter), {150, 70},
           "UI_Button_Green");
}

void BuildStagesPage(P* popup, engine::Object& page)
{
    // The field of this row serves more than its own button. OnClickLoadRuntimeStage and
    // DownloadableLevel read the level from it as well, so a change to what it accepts touches
    // those actions too.
    LevelRow(popup, page, kPageTop - 40, "일반", popup->m_lbSelectStage, popup->m_PossibleStartLevelLabel,
             &P::OnClickStartLevel);
    LevelRow(popup, page, kPageTop - 125, "퍼즐", popup->m_lbSelectStageDailyNormal,
             popup->m_PossibleStartLevelDailyNormalLabel, &P::OnClickPuzzleContents);
    LevelRow(popup, page, kPageTop - 210, "트라이피크", popup->m_lbSelectStageTripeaks,
             popup->m_PossibleStartLevelTripeaksLabel, &P::OnClickTriPeaks);
    LevelRow(popup, page, kPageTop - 295, "머지매치", popup->m_lbSelectStageMergeMatch,
             popup->m_PossibleStartLevelMergeMatchLabel, &P::OnClickMergeMatch);
    LevelRow(popup, page, kPageTop - 380, "PvP", popup->m_lbSelectStagePvp,
             popup->m_PossibleStartLevelPvpLabel, &P::OnClickPvp);
    Button(page, "Button_LoadRuntimeStage", {-150, kPageTop - 475, 0}, "런타임 스테이지 로드",
           PB::On(popup, &P::OnClickLoadRuntimeStage));
    Text(page, "Label_StageFile", 24, {600, 40}, {0, kPageTop - 560, 0}, "데이터 폴더 안의 스테이지 파일");
    // Holds a path that OnClickLoadStageFile resolves against the data folder, not against the
    // folder the program was started in.
    popup->m_lbStageFilePath =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_StageFile", {-95, kPageTop - 620, 0}, 450));
    Button(page, "Button_LoadStageFile", {220, kPageTop - 620, 0}, "파일 로드",
           PB::On(popup, &P::OnClickLoadStageFile), {150, 70}, "UI_Button_Green");
    Button(page, "Button_PvpTutorial", {-150, kPageTop - 720, 0}, "PvP 튜토리얼",
           PB::On(popup, &P::OnClickPvpTutorial));
    Button(page, "Button_MergeMatchTutorial", {160, kPageTop - 720, 0}, "머지매치 튜토리얼",
           PB::On(popup, &P::OnClickMergeMatchTutorial));
    Button(page, "Button_AssetBundleDownStage", {-150, kPageTop - 815, 0}, "에셋번들 다운",
           PB::On(popup, &P::OnClickAssetBundleDownStage));
    Button(page, "Button_AssetBundleDownloadSize", {160, kPageTop - 815, 0}, "다운로드 크기",
           PB::On(popup, &P::OnClickAssetBundleDownloadSize));
}

void BuildCheatKeysPage(P* popup, engine::Object& page)
{
    int i = 0;
    for (const CheatButton& cheat : kCheatButtons)
    {
        // Even indices go left and odd ones right, and the row is half the index, rounded down.
        // Index 5 gives x = 155 and row 2, so y = 420 - 40 - 184 = 196.
        const float x = i % 2 == 0 ? -155.0f : 155.0f;
        const float y = kPageTop - 40 - 92.0f * static_cast<float>(i / 2);
        // Kind and value are copied into the handler, so a click needs nothing but the popup,
        // which is reached through a handle.
        Button(page, "Button_Cheat" + std::to_string(static_cast<int>(cheat.kind)), {x, y, 0}, cheat.caption,
               [h = engine::Handle<P>(popup), kind = cheat.kind, value = cheat.value]
               {
                   if (P* p = h.Get())
                       p->SendCheat(kind, value);
               });
        ++i;
    }
    // Row 6 of the same grid, directly below the last row of cheat buttons: 420 - 40 - 552 = -172.
    const float y = kPageTop - 40 - 92.0f * 6;
    Text(page, "Label_RewardDrop", 26, {160, 50}, {-240, y, 0}, "보상 ID");
    popup->m_LBRewardDrop =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_RewardDrop", {-30, y, 0}, 220));
    Button(page, "Button_RewardDrop", {220, y, 0}, "보상 받기", PB::On(popup, &P::OnClickRewardDrop),
           {150, 70}, "UI_Button_Green");
}

void BuildToolsPage(P* popup, engine::Object& page)
{
    // One tool button. The handler has to be a member that takes no argument and returns nothing,
    // because PB::On binds it as it stands; a new tool needs a line in the table and such a
    // member.
    struct Tool
    {
        const char* name;
        const char* caption;
        void (P::*handler)();
    };
    // Eighteen entries fill rows 0 to 5 of the three columns completely. A nineteenth would start
    // row 6, which the volume field occupies.
    static constexpr Tool kTools[] = {
        {"AdmobReward", "광고 보상 테스트", &P::OnClickAdmobReward},
        {"ShowFakeAds", "가짜 광고", &P::OnClickShowFakeAds},
        {"AdsLoading", "광고 로딩 토스트", &P::OnClickAdsLoaindPopup},
        {"RegisterPush", "푸시 등록 테스트", &P::OnClickRegisterPush},
        {"ClearPush", "푸시 전부 지우기", &P::OnClickClearPushAll},
        {"PluginTest", "분석 로그 테스트", &P::OnClickPluginTest},
        {"MergeMatchVersion", "머지매치 버전", &P::OnClickMergeMatchVersion},
        {"ResolutionChange", "해상도 변경", &P::OnClickResolutionChange},
        {"ClearLocalData", "계정 초기화", &P::OnClickClearLocalData},
        {"LogOut", "로그아웃", &P::OnClickLogOut},
        {"NoSkill", "스킬 없음", &P::OnClickNoSkill},
        {"UseSkill", "스킬 사용", &P::OnClickUseSkill},
        {"AdManagerReward", "광고 로드 대기", &P::OnClickAdManagerReward},
        {"Mediation", "미디에이션", &P::OnClickMediation},
        {"AlbumGetAll", "앨범 전부 열기", &P::OnClickAlbumGetAll},
        {"AddDummyAlbum", "더미 피드 30개", &P::OnClickAddDummyAlbum},
        {"ClearCaching", "캐시 비우기", &P::OnClickClearCaching},
        {"IOSReviewController", "스토어 리뷰", &P::OnClickIOSReviewController},
    };
    // Three to a row, so the tools fit above the volume field.
    int i = 0;
    for (const Tool& tool : kTools)
    {
        // Columns stand at -206, 0 and 206. Index 4 is the middle of row 1: x = 0 and y = 420 - 40
        // - 92 = 288.
        const float x = -206.0f + 206.0f * static_cast<float>(i % 3);
        const float y = kPageTop - 40 - 92.0f * static_cast<float>(i / 3);
        engine::Object* button = Button(page, std::string("Button_") + tool.name, {x, y, 0}, tool.caption,
                                        PB::On(popup, tool.handler), {198, 76});
        // Button has already set a size of 26, which suits its default width of 300. These buttons
        // are 198 wide, so the captions are made smaller afterwards.
        if (engine::Object* label = button->FindChild("Label"))
            if (auto* text = label->GetComponent<engine::ui::Label>())
                text->SetFontSize(22);
        ++i;
    }
    const float y = kPageTop - 40 - 92.0f * 6;
    Text(page, "Label_AdsVolume", 26, {160, 50}, {-240, y, 0}, "광고 볼륨");
    popup->m_AdsVolumeLabel =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_AdsVolume", {-30, y, 0}, 220));
    Button(page, "Button_AdsVolume", {220, y, 0}, "적용", PB::On(popup, &P::OnClickChangeAdsVolume),
           {150, 70}, "UI_Button_Green");
    Button(page, "Button_RandomTest", {-155, y - 100, 0}, "랜덤 분포 테스트",
           PB::On(popup, &P::OnClickRandomTest));
    Button(page, "Button_TestThai1", {80, y - 100, 0}, "날짜 1", PB::On(popup, &P::OnClickTestThai1),
           {140, 76});
    Button(page, "Button_TestThai2", {230, y - 100, 0}, "날짜 2", PB::On(popup, &P::OnClickTestThai2),
           {140, 76});
    Button(page, "Button_DiskFull", {-155, y - 190, 0}, "디스크 가득 참", PB::On(popup, &P::OnClickDiskFull));
    Button(page, "Button_ResetAppUpdateCheckTime", {155, y - 190, 0}, "업데이트 확인 시각",
           PB::On(popup, &P::OnClickResetAppUpdateCheckTime));
    engine::ui::Label* buckets =
        Text(page, "Label_RandomTest", 22, {620, 160}, {0, y - 300, 0}, "", engine::TextAlign::Left);
    buckets->SetOverflow(engine::ui::Label::Overflow::ClampContent);
    // Starts empty and is written by OnClickRandomTest.
    popup->m_RandomTestLabel = engine::Handle<engine::ui::Label>(buckets);
}

void BuildInfoPage(P* popup, engine::Object& page)
{
    // The four labels are created empty. UpdateUIState fills the login time and the remote values
    // when the popup is shown, while RefreshInfoPanel rewrites the permission and screen labels on
    // every update as long as the popup is active.
    const auto left = engine::TextAlign::Left;
    popup->m_ServerLoginTimeLabel = engine::Handle<engine::ui::Label>(
        Text(page, "Label_LoginTime", 22, {620, 34}, {0, kPageTop - 20, 0}, "", left));
    popup->m_SummerEventRemoteLabel = engine::Handle<engine::ui::Label>(
        Text(page, "Label_Remote", 20, {620, 110}, {0, kPageTop - 95, 0}, "", left));
    popup->m_PermissionLabel = engine::Handle<engine::ui::Label>(
        Text(page, "Label_Permission", 20, {620, 30}, {0, kPageTop - 165, 0}, "", left));
    engine::ui::Label* info =
        Text(page, "Label_ScreenSize", 18, {620, 700}, {0, kPageTop - 540, 0}, "", left);
    info->SetOverflow(engine::ui::Label::Overflow::ClampContent);
    popup->m_ScreenSizeLabel = engine::Handle<engine::ui::Label>(info);
}

// The sample stages, a sheet of buttons at a time with the arrows between sheets.
void BuildSamplesPage(P* popup, engine::Object& page)
{
    // The stage table is read while the popup is being built and not again afterwards. If it is
    // missing at that moment the page stays empty for this instance.
    const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    if (!stages)
        return;
    // Three columns by eleven rows. The last row ends up at 420 - 40 - 800 = -420, which leaves
    // room for the arrows at -545.
    constexpr int kPerSheet = 33;
    std::vector<engine::Object*> sheets;
    int i = 0;
    for (const auto& [uid, stage] : stages->Datas)
    {
        // Skipped before the counter moves on, so an empty entry leaves no gap in the grid.
        if (!stage)
            continue;
        // A new sheet begins at index 0, 33, 66 and so on. The last argument is true for the first
        // sheet alone, because the list is still empty at that point, so the page starts with one
        // visible sheet.
        if (i % kPerSheet == 0)
            sheets.push_back(B::Child(page, "Sheet" + std::to_string(sheets.size()), {}, sheets.empty()));
        // Position within the sheet. The fortieth stage has index 39, so it takes place 6 on the
        // second sheet: column 0, row 2, which gives x = -200 and y = 420 - 40 - 160 = 220.
        const int at = i % kPerSheet;
        const float x = -200.0f + 200.0f * static_cast<float>(at % 3);
        const float y = kPageTop - 40 - 80.0f * static_cast<float>(at / 3);
        // A stage without a tool name is shown by its uid, so that no button is left without a
        // caption.
        const std::string caption = stage->NameTool.empty() ? std::to_string(uid) : stage->NameTool;
        Button(
            *sheets.back(), "Button_Stage" + std::to_string(uid), {x, y, 0}, caption,
            [h = engine::Handle<P>(popup), uid]
            {
                // A click is dropped while the popup requests hold the input locked; entering a
                // stage would otherwise close the popups and change the scene in the middle of a
                // request.
                if (P* p = h.Get(); p && !ZKPopupRequest::IsInputLocked())
                    p->EnterSampleStage(uid);
            },
            {190, 70}, "UI_Button_Green");
        ++i;
    }
    // With a single sheet there is nothing to turn. Leaving here also guarantees that the arrows
    // below divide by at least two when they wrap around.
    if (sheets.size() < 2)
        return;
    // The raw pointers are good for this function, but the arrow closures outlive it, so they get
    // handles.
    std::vector<engine::Handle<engine::Object>> handles(sheets.begin(), sheets.end());
    engine::ui::Label* count =
        Text(page, "Label_Sheet", 26, {160, 50}, {0, -545, 0}, "1 / " + std::to_string(sheets.size()));
    // Makes the click handler for one direction. The closures keep no page number; each click
    // finds the visible sheet first, so the two arrows cannot disagree about where they are.
    const auto turn = [handles, count = engine::Handle<engine::ui::Label>(count)](int step)
    {
        return [handles, count, step]
        {
            // Stays 0 if no sheet is visible, in which case turning starts from the first one.
            size_t shown = 0;
            for (size_t k = 0; k < handles.size(); ++k)
                if (PB::IsShown(handles[k]))
                    shown = k;
            const size_t n = handles.size();
            // The indices are unsigned, so n is added before 1 is taken away. With three sheets,
            // going back from sheet 0 gives (0 + 3 - 1) % 3 = 2, and going on from sheet 2 gives 3
            // % 3 = 0.
            const size_t next = step < 0 ? (shown + n - 1) % n : (shown + 1) % n;
            for (size_t k = 0; k < handles.size(); ++k)
                PB::SetShown(handles[k], k == next);
            // next counts from zero while the label counts from one.
            PB::SetText(count, std::to_string(next + 1) + " / " + std::to_string(handles.size()));
        };
    };
    Button(page, "Button_SheetPrev", {-200, -545, 0}, "이전", turn(-1), {150, 66}, "UI_Button_Grey");
    Button(page, "Button_SheetNext", {200, -545, 0}, "다음", turn(1), {150, 66}, "UI_Button_Grey");
}

// The tool scenes, the display's vertical sync, the consent reset and the
// version-control form.
void BuildScenesPage(P* popup, engine::Object& page)
{
    struct SceneButton
    {
        const char* name;
        const char* caption;
        ZKSceneType type;
    };
    // Five scenes use rows 0 to 2 of a two-column grid. There is place for a sixth; a seventh
    // would fall on row 3, where the VSync buttons stand.
    static constexpr SceneButton kScenes[] = {
        {"TestTvq", "인게임 테스트", ZKSceneType::TestTvq},
        {"AchievementEditor", "업적 에디터", ZKSceneType::AchievementEditor},
        {"ShopEditor", "상점 에디터", ZKSceneType::ShopEditor},
        {"LoadingEditor", "로딩 에디터", ZKSceneType::LoadingEditor},
        {"Field", "로비로", ZKSceneType::InField},
    };
    int i = 0;
    for (const SceneButton& scene : kScenes)
    {
        const float x = i % 2 == 0 ? -155.0f : 155.0f;
        const float y = kPageTop - 40 - 92.0f * static_cast<float>(i / 2);
        // Written out as a closure because OnClickToolScene needs the scene type, whereas PB::On
        // is used for handlers without an argument.
        Button(page, std::string("Button_Scene") + scene.name, {x, y, 0}, scene.caption,
               [h = engine::Handle<P>(popup), type = scene.type]
               {
                   if (P* p = h.Get(); p && !ZKPopupRequest::IsInputLocked())
                       p->OnClickToolScene(type);
               });
        ++i;
    }
    const float sync = kPageTop - 40 - 92.0f * 3;
    Button(page, "Button_VSync00", {-210, sync, 0}, "VSync 0", PB::On(popup, &P::OnClickVSync00), {190, 76});
    Button(page, "Button_VSync01", {0, sync, 0}, "VSync 1", PB::On(popup, &P::OnClickVSync01), {190, 76});
    Button(page, "Button_VSync02", {210, sync, 0}, "VSync 2", PB::On(popup, &P::OnClickVSync02), {190, 76});
    Button(page, "Button_SettingGDPR", {-155, sync - 92, 0}, "GDPR 초기화",
           PB::On(popup, &P::OnClickSettingGDPR));
    popup->m_FrameRateLabel =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_FrameRate", {25, sync - 92, 0}, 96));
    popup->m_FrameRate2Label =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_FrameRate2", {131, sync - 92, 0}, 96));
    Button(page, "Button_FrameRate", {240, sync - 92, 0}, "FPS", PB::On(popup, &P::OnClickChangeFrameRate),
           {100, 70}, "UI_Button_Green");

    // Everything in the version-control form is placed relative to this height, so the form can be
    // moved as a block by changing this line.
    const float vcs = sync - 200;
    Text(page, "Label_Vcs", 24, {600, 40}, {0, vcs, 0}, "버전 관리 (실행 폴더 기준 경로)");
    Text(page, "Label_VcsPath", 24, {120, 50}, {-260, vcs - 60, 0}, "파일");
    popup->m_VcsPath =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_VcsPath", {50, vcs - 60, 0}, 480));
    Text(page, "Label_VcsMessage", 24, {120, 50}, {-260, vcs - 140, 0}, "메시지");
    popup->m_VcsMessage =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_VcsMessage", {50, vcs - 140, 0}, 480));
    Button(page, "Button_VcsStatus", {-155, vcs - 230, 0}, "변경 보기", PB::On(popup, &P::OnClickVcsStatus));
    Button(page, "Button_VcsCommit", {155, vcs - 230, 0}, "커밋", PB::On(popup, &P::OnClickVcsCommit),
           {300, 76}, "UI_Button_Green");
    engine::ui::Label* output =
        Text(page, "Label_VcsOutput", 20, {620, 150}, {0, vcs - 350, 0}, "", engine::TextAlign::Left);
    output->SetOverflow(engine::ui::Label::Overflow::ClampContent);
    // Both git actions report here: StartVcs writes the waiting dots, Update the outcome, and
    // OnClickVcsCommit the hint about a missing message.
    popup->m_VcsOutput = engine::Handle<engine::ui::Label>(output);
}

// The debug records: a stage's missions, the grade points of each kind, and
// the table editor's sign-in list.
void BuildRecordsPage(P* popup, engine::Object& page)
{
    const auto left = engine::TextAlign::Left;
    const float y = kPageTop - 40;
    Text(page, "Label_RecordLevel", 26, {150, 50}, {-250, y, 0}, "레벨");
    popup->m_lbRecordLevel =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_RecordLevel", {-95, y, 0}, 150));
    Button(page, "Button_StageMissions", {70, y, 0}, "일반 미션", PB::On(popup, &P::OnClickStageMissions),
           {150, 70}, "UI_Button_Green");
    Button(page, "Button_PuzzleStageMissions", {230, y, 0}, "퍼즐 미션",
           PB::On(popup, &P::OnClickPuzzleStageMissions), {150, 70}, "UI_Button_Green");
    engine::ui::Label* missions =
        Text(page, "Label_StageMissions", 20, {620, 180}, {0, y - 150, 0}, "", left);
    missions->SetOverflow(engine::ui::Label::Overflow::ClampContent);
    popup->m_StageMissionLabel = engine::Handle<engine::ui::Label>(missions);
    engine::ui::Label* grades = Text(page, "Label_GradePoints", 16, {620, 380}, {0, y - 420, 0}, "", left);
    grades->SetOverflow(engine::ui::Label::Overflow::ClampContent);
    // Filled by RefreshGradePoints each time the popup is shown; here it is merely created.
    popup->m_GradePointLabel = engine::Handle<engine::ui::Label>(grades);

    const float auth = y - 640;
    Text(page, "Label_EditorAccounts", 24, {620, 40}, {0, auth, 0},
         "테이블 에디터 계정 (비밀번호는 저장하지 않음)");
    Text(page, "Label_EditorAccount", 24, {120, 50}, {-260, auth - 60, 0}, "ID");
    popup->m_lbEditorAccount =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_EditorAccount", {-30, auth - 60, 0}, 300));
    Button(page, "Button_AddEditorAccount", {230, auth - 60, 0}, "추가",
           PB::On(popup, &P::OnClickAddEditorAccount), {150, 70}, "UI_Button_Green");
    Text(page, "Label_EditorAccountIndex", 24, {120, 50}, {-260, auth - 140, 0}, "번호");
    popup->m_lbEditorAccountIndex =
        engine::Handle<ZKCheatInputField>(Field(page, "Input_EditorAccountIndex", {-30, auth - 140, 0}, 300));
    Button(page, "Button_RemoveEditorAccount", {230, auth - 140, 0}, "삭제",
           PB::On(popup, &P::OnClickRemoveEditorAccount), {150, 70}, "UI_Button_Red");
    engine::ui::Label* accounts =
        Text(page, "Label_EditorAccounts_List", 20, {620, 110}, {0, auth - 250, 0}, "", left);
    accounts->SetOverflow(engine::ui::Label::Overflow::ClampContent);
    // Shows the list that RefreshEditorAccounts writes when the popup opens.
    popup->m_EditorAccountLabel = engine::Handle<engine::ui::Label>(accounts);
}

void Build(engine::Object& root)
{
    // Added before the panel is filled, because the page builders store their handles in this
    // component and bind their buttons to it.
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {690, 1230}, kPanelColor);
    Text(panel, "Label_Title", 40, {500, 56}, {0, 575, 0}, "치트");
    Button(
        panel, "Button_Close", {290, 575, 0}, "X",
        [h = engine::Handle<P>(popup)]
        {
            if (P* p = h.Get())
                p->Close();
        },
        {80, 70}, "UI_Button_Red");
    // The order must follow the page constants used for building further down, since index i names
    // the tab that opens page i. The array is sized by PageCount, so a new page without a name
    // here would leave a null pointer that is then turned into a string.
    static constexpr const char* kPageNames[P::PageCount] = {"스테이지", "치트키", "도구", "정보",
                                                             "샘플",     "씬",     "기록"};
    // The pages are created in a loop of their own, so that m_Tabs is complete and its indices are
    // fixed before the tab buttons and page builders refer to them.
    for (size_t i = 0; i < P::PageCount; ++i)
        popup->m_Tabs.emplace_back(B::Child(panel, "Page" + std::to_string(i)));
    for (size_t i = 0; i < P::PageCount; ++i)
    {
        // Tabs are 94 apart and 92 wide, which leaves a gap of 2. Seven of them run from -282 to
        // 282 with the fourth at 0; an eighth would need a smaller step.
        engine::Object* tab = Button(
            panel, "Tab" + std::to_string(i), {-282.0f + 94.0f * static_cast<float>(i), 495, 0},
            kPageNames[i],
            [h = engine::Handle<P>(popup), i]
            {
                // The page is looked up by index at the time of the click, and the index is tested
                // against the list before it is used.
                if (P* p = h.Get(); p && i < p->m_Tabs.size())
                    p->OnClickTabButton(p->m_Tabs[i].Get());
            },
            {92, 66}, "UI_Button_Grey");
        // Seven tabs side by side: their names on one line each.
        if (engine::Object* label = tab->FindChild("Label"))
            if (auto* text = label->GetComponent<engine::ui::Label>())
                text->SetFontSize(20);
    }
    // The handles can be dereferenced directly, since the pages were created a few lines above.
    // Each builder gets the page that its constant names, independently of the order of these
    // calls.
    BuildStagesPage(popup, *popup->m_Tabs[P::StagesPage].Get());
    BuildCheatKeysPage(popup, *popup->m_Tabs[P::CheatKeysPage].Get());
    BuildToolsPage(popup, *popup->m_Tabs[P::ToolsPage].Get());
    BuildInfoPage(popup, *popup->m_Tabs[P::InfoPage].Get());
    BuildSamplesPage(popup, *popup->m_Tabs[P::SamplesPage].Get());
    BuildScenesPage(popup, *popup->m_Tabs[P::ScenesPage].Get());
    BuildRecordsPage(popup, *popup->m_Tabs[P::RecordsPage].Get());
}

} // namespace

void ZKPopup_Cheat::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Makes a repeated registration harmless: the template that is already there stays in place.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_Cheat";
    // The template starts inactive, so an instance is not visible merely because it was created.
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

// Packs the wish for the third page into the argument object; OnShow reads it back from there. The
// return value is the opener's own answer.
bool ZKPopup_Cheat::Open(bool thirdPage)
{
    auto args = std::make_shared<ZKCheatPopupArgs>();
    args->OpenThirdPage = thirdPage;
    return ZKPopupOpener::OpenPopup(args);
}

bool ZKPopup_Cheat::CanShow(const ZKPopupArgs& args)
{
    // The popup accepts its own argument type and turns down others, null pointers not being
    // possible with a reference.
    return dynamic_cast<const ZKCheatPopupArgs*>(&args) != nullptr;
}

bool ZKPopup_Cheat::OnShow(ZKPopupArgs& args)
{
    const auto* cheat = dynamic_cast<const ZKCheatPopupArgs*>(&args);
    // Each opening starts from the template's empty fields, not from what was typed last time.
    std::vector<ZKCheatInputField*> fields;
    // The search has to reach fields on hidden pages too, hence the true: just one page is visible
    // at a time, and text left on the others would come back later.
    GetObject().GetComponentsInChildren<ZKCheatInputField>(fields, true);
    for (ZKCheatInputField* field : fields)
        field->SetText({});
    if (!m_Tabs.empty())
    {
        // Index 2 is the tools page. It is chosen if the caller asked for it and there are at
        // least three tabs; otherwise, also for arguments of another type, the first page opens.
        const size_t page = cheat && cheat->OpenThirdPage && m_Tabs.size() > 2 ? 2 : 0;
        OnClickTabButton(m_Tabs[page].Get());
    }
    // More than cosmetic: this call also sets the level bounds that EnterLevel checks the side
    // modes against.
    UpdateUIState();
    RefreshInfoPanel();
    RefreshGradePoints();
    RefreshEditorAccounts();
    return true;
}

void ZKPopup_Cheat::Update()
{
    // The diagnostics text is gathered and built anew on each update, so that work is done just
    // while the popup is active.
    if (GetObject().IsActiveInHierarchy())
        RefreshInfoPanel();
    // A wait of zero seconds asks whether the result is there without stopping the frame. valid()
    // has to be tested first, because a future without a shared state must not be waited on.
    if (m_vcs.valid() && m_vcs.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    {
        // get() hands over the result and leaves the future invalid. That is what allows StartVcs
        // to accept the next command.
        const ZKVersionControlUtil::Outcome outcome = m_vcs.get();
        // If git was started, its exit code is shown above its output. If it could not be started
        // there is no exit code worth showing, and the output text stands alone.
        const std::string text =
            outcome.started ? ZKTextFormat::Format("git : {0}\n{1}", outcome.exitCode, outcome.output)
                            : outcome.output;
        m_lastNotice = text;
        PB::SetText(m_VcsOutput, text);
    }
}

// Hides every page first and then shows the given one, so that two pages are never visible
// together. A null page leaves them all hidden.
void ZKPopup_Cheat::OnClickTabButton(engine::Object* page)
{
    for (const auto& tab : m_Tabs)
        if (engine::Object* o = tab.Get())
            o->SetActive(false);
    if (page)
        page->SetActive(true);
    // The selected field may be on the page that has just been hidden, where it should not go on
    // taking typed keys.
    ZKCheatInputField::Deselect();
}

size_t ZKPopup_Cheat::GetShownPage() const
{
    for (size_t i = 0; i < m_Tabs.size(); ++i)
        if (PB::IsShown(m_Tabs[i]))
            return i;
    // PageCount is not the index of a page and so stands for "none shown". Callers have to test
    // for it before they index with the result.
    return PageCount;
}

void ZKPopup_Cheat::UpdateUIState()
{
    // Stays 0 when there is no current world; the label is written from that value all the same.
    int64_t loginTime = 0;
    if (engine::World* world = engine::World::Current())
    {
        ZKStoredPrefs stored(world->GetPreferences());
        loginTime = ZKPrefKeys(stored).GetLongTimeNoSeeServerTime();
    }
    PB::SetText(m_ServerLoginTimeLabel,
                ZKTextFormat::Format("접속시간 {0}", ZKTimeUtil::FormatLocalDateTime(loginTime)));
    const ZKBackendBridge& remote = ZKBackendBridge::Get();
    const auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
    PB::SetText(m_SummerEventRemoteLabel,
                ZKTextFormat::Format("기간이벤트 원격 : {0}\n", flag(remote.IsPeriodEventOn())) +
                    ZKTextFormat::Format("머지매치 원격 : {0}\n", flag(remote.IsMergeMatchOn())) +
                    ZKTextFormat::Format("머지매치 랭크 업뎃 간격: {0}초",
                                         remote.MergeMatchRankNextUpdateIntervalSec()) +
                    ZKTextFormat::Format("Pvp 원격 : {0}\n", flag(remote.IsPvpOn())) +
                    ZKTextFormat::Format("Pvp 랭크 업뎃 간격: {0}초", remote.PvpRankNextUpdateIntervalSec()) +
                    ZKTextFormat::Format("Pvp 매칭대기시간: {0}초", remote.PvpMathingWaitingLimitSec()) +
                    ZKTextFormat::Format("Pvp Elo1: {0}", remote.PvpEloValue01()) +
                    ZKTextFormat::Format("Pvp Elo2: {0}", remote.PvpEloValue02()) +
                    ZKTextFormat::Format("Pvp Elo3: {0}", remote.PvpEloValue03()));
    const ZKGameConstantsTable& t = ZKGameConstants::Table;
    const auto range = [](int32_t bound) { return ZKTextFormat::Format("1 ~ {0}", bound); };
    PB::SetText(m_PossibleStartLevelLabel, range(t.MaxNormalFieldLevel));
    PB::SetText(m_PossibleStartLevelDailyNormalLabel, range(t.MaxPuzzleFieldLevel));
    PB::SetText(m_PossibleStartLevelTripeaksLabel, range(t.MaxTriPeaksFieldLevel));
    PB::SetText(m_PossibleStartLevelMergeMatchLabel, range(t.MaxMergeMatchFieldLevel));
    PB::SetText(m_PossibleStartLevelPvpLabel, range(t.MaxPvpFieldLevel));
    // The four side modes are checked against these copies, so the bound that EnterLevel applies
    // is the one printed beside the field. The normal mode has no copy and reads the table again
    // at the click.
    m_maxPuzzleLevel = t.MaxPuzzleFieldLevel;
    m_maxTriPeaksLevel = t.MaxTriPeaksFieldLevel;
    m_maxMergeMatchLevel = t.MaxMergeMatchFieldLevel;
    m_maxPvpLevel = t.MaxPvpFieldLevel;
}

void ZKPopup_Cheat::RefreshInfoPanel()
{
    // Values are gathered afresh at each call, so a change of window size or similar shows up
    // without reopening the popup.
    PB::SetText(m_ScreenSizeLabel, ZKCheatDiagnostics::Build(ZKCheatDiagnostics::Gather()));
    // A desktop asks for no permission.
    PB::SetText(m_PermissionLabel, "True");
}

// Notice, Refuse and Toast differ in how a text appears: a popup with a confirm button, the global
// error display, or a toast. All three record the text in m_lastNotice first, so the last message
// can be read from there whichever way it was shown.
void ZKPopup_Cheat::Notice(const std::string& title, const std::string& text)
{
    m_lastNotice = text;
    ZKPopupOpener::OpenCommonPopup(title, text, ZKCommonPopupButtonType::Confirm, nullptr, nullptr);
}

void ZKPopup_Cheat::Refuse(const std::string& text)
{
    m_lastNotice = text;
    ZKUIGlobalError::ShowError(Title(kErrorTitle, "알림"), text, false, nullptr);
}

void ZKPopup_Cheat::Toast(const std::string& text, bool force)
{
    m_lastNotice = text;
    ZKPopupOpener::ShowToast(text, 0, 0, force);
}

// This handler and the next four merely name a mode. They exist because the level rows bind
// members without arguments, while the work is shared in EnterLevel.
void ZKPopup_Cheat::OnClickStartLevel()
{
    EnterLevel(Mode::Normal);
}
void ZKPopup_Cheat::OnClickPuzzleContents()
{
    EnterLevel(Mode::Puzzle);
}
void ZKPopup_Cheat::OnClickTriPeaks()
{
    EnterLevel(Mode::TriPeaks);
}
void ZKPopup_Cheat::OnClickMergeMatch()
{
    EnterLevel(Mode::MergeMatch);
}
void ZKPopup_Cheat::OnClickPvp()
{
    EnterLevel(Mode::Pvp);
}

// Works in two passes over the mode. The first picks the input field, the upper bound and the test
// for a table row, which are then checked in one place; the second starts the play in the way that
// mode needs. A new mode has to be added to both switches.
void ZKPopup_Cheat::EnterLevel(Mode mode)
{
    const ZKGameConstantsTable& t = ZKGameConstants::Table;
    ZKCheatInputField* input = nullptr;
    int32_t bound = 0;
    // Lets the check refuse a number that lies within the bound but has no row in the mode's
    // table.
    std::function<bool(int32_t)> hasRow;
    switch (mode)
    {
    case Mode::Normal:
        input = m_lbSelectStage.Get();
        bound = t.MaxNormalFieldLevel;
        hasRow = [](int32_t level) { return FieldOf(ZKIngameGameKind::Normal, level) != nullptr; };
        break;
    case Mode::Puzzle:
        input = m_lbSelectStageDailyNormal.Get();
        bound = m_maxPuzzleLevel;
        hasRow = [](int32_t level) { return FieldOf(ZKIngameGameKind::Puzzle, level) != nullptr; };
        break;
    case Mode::TriPeaks:
        input = m_lbSelectStageTripeaks.Get();
        bound = m_maxTriPeaksLevel;
        // TriPeaks has its own lookup and does not go through FieldOf, which would answer with a
        // normal level.
        hasRow = [](int32_t level) { return ZKContentsRules::GetTriPeaksFieldByLevel(level) != nullptr; };
        break;
    case Mode::MergeMatch:
        input = m_lbSelectStageMergeMatch.Get();
        bound = m_maxMergeMatchLevel;
        hasRow = [](int32_t level) { return FieldOf(ZKIngameGameKind::MergeMatch, level) != nullptr; };
        break;
    case Mode::Pvp:
        input = m_lbSelectStagePvp.Get();
        bound = m_maxPvpLevel;
        hasRow = [](int32_t level) { return FieldOf(ZKIngameGameKind::PVP, level) != nullptr; };
        break;
    }
    // A field that is no longer there counts as empty text, and so ends without a message like a
    // field nobody has typed in.
    const ZKCheatLevelEntry check =
        ZKCheatLevelEntry::Check(input ? input->GetText() : std::string(), bound, hasRow);
    switch (check.verdict)
    {
    // Nothing typed is not treated as a mistake, so no popup appears.
    case ZKCheatLevelEntry::Verdict::Empty:
        return;
    case ZKCheatLevelEntry::Verdict::NotNumber:
        return Notice(Title(kNumberTitle, "입력"), ZKCheatLevelEntry::NumberPrompt);
    case ZKCheatLevelEntry::Verdict::Refused:
        return Refuse(ZKCheatLevelEntry::RefusalText(ZKCheatLevelEntry::EnterRefusal, bound));
    case ZKCheatLevelEntry::Verdict::Enter:
        break;
    }
    const int32_t level = check.level;
    // Cleared once the level is accepted, so that a refusal from an earlier try does not stay
    // behind as the latest message.
    m_lastNotice.clear();
    switch (mode)
    {
    case Mode::Normal:
    {
        // Keeps its zero value if the field row, the stage table or the stage itself is missing.
        // The enter popup is opened with that value instead of the entry being stopped.
        ZKStageType stageType{};
        if (const ZKFieldData* field = FieldOf(ZKIngameGameKind::Normal, level))
            if (const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get())
                if (const auto* stage = stages->Datas.Find(field->StageMapUID); stage && *stage)
                    stageType = (*stage)->StageType;
        // Closes this popup as well, which is why the callbacks that follow capture the level and
        // the boosts but not the popup.
        ZKPopupOpener::CloseAllPopups();
        ZKPopupOpener::OpenIngameEnter(
            stageType, level, false, false,
            [level](const std::vector<uint32_t>& boosts, uint32_t freeBoost)
            {
                // No heart and no level lock: the console's entry is free.
                ZKRequestSender::EnterNormalStageLevel(
                    level, false, false, true, boosts, freeBoost,
                    ZKPopupRequest::Locked(
                        [level, boosts](const ZKRequestRecordPtr& answer)
                        {
                            // A missing answer is treated like a refused one. Both go to the
                            // lobby's refusal display and no scene change takes place.
                            if (!answer || !answer->IsSuccess)
                                return ZKLobbyBoot::ShowEntryRefusal(answer);
                            // A normal level is handed over by its number and the chosen boosts.
                            // This differs from PlayField, which passes start information that is
                            // already complete.
                            auto args = std::make_shared<ZKIngameSceneArgs>();
                            args->FieldLevel = level;
                            args->EntryPaid = true;
                            args->BoostIDList = boosts;
                            ChangeToPlay(std::move(args));
                        }));
            },
            nullptr);
        return;
    }
    case Mode::Puzzle:
        ZKPopupOpener::CloseAllPopups();
        // Through the level's enter popup, as the tab enters; its play sends the free entry.
        ZKPopupPuzzleContentsEnter::OpenPuzzleContents(
            level, false,
            [level]
            {
                // Sent when the enter popup starts the play and not when it opens, so backing out
                // of that popup sends no request.
                ZKRequestSender::EnterPuzzleStageLevel(
                    level, false, true,
                    PlayWhenEntered<ZKEnterPuzzleStageLevelResponse>(ZKIngameGameKind::Puzzle));
            },
            nullptr);
        return;
    case Mode::TriPeaks:
        ZKPopupOpener::CloseAllPopups();
        // The free entry and the start of the scene are both left to ZKTriPeaksSceneBoot, so
        // PlayWhenEntered is not involved here.
        ZKPopupPuzzleContentsEnter::OpenTriPeaks(
            false, [level] { ZKTriPeaksSceneBoot::EnterLevelFree(level, nullptr); }, nullptr);
        return;
    case Mode::MergeMatch:
        ZKPopupOpener::CloseAllPopups();
        // Merge Match has no enter popup in between: the request goes out at once and its answer
        // starts the level.
        ZKRequestSender::EnterMergeMatch(
            level, false, true, PlayWhenEntered<ZKEnterMergeMatchResponse>(ZKIngameGameKind::MergeMatch));
        return;
    case Mode::Pvp:
    {
        // Against a battle bot of the tables drawn anew each time, the first
        // turn drawn too; no request, as a bot match sends none to start.
        const ZKFieldData* field = FieldOf(ZKIngameGameKind::PVP, level);
        const ZKContentsCommonCategory* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
        // Counts as 0 when the common table is missing. The number of bots is the upper limit for
        // the draw of PvpBotIndex below.
        const auto bots = common ? static_cast<int32_t>(common->PvpBattleBotDataList.size()) : 0;
        ZKRandom random;
        random.SetSeed(0);
        ZKPopupOpener::CloseAllPopups();
        auto args = std::make_shared<ZKIngameSceneArgs>();
        // The match is handed over by its stage map, taken from the row that the check has found
        // for this level.
        args->StageUID = field ? field->StageMapUID : 0;
        args->EntryPaid = true;
        args->PvpBotIndex = random.Range(0, bots);
        args->PvpRandomFirstTurn = true;
        ChangeToPlay(std::move(args));
        return;
    }
    }
}

void ZKPopup_Cheat::OnClickPvpTutorial()
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    // A stage uid of 0 means that the table names no PvP tutorial, and then there is nothing to
    // start.
    if (!fields || fields->PvpTutorialStageMapUID == 0)
        return;
    ZKPopupOpener::CloseAllPopups();
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StageUID = fields->PvpTutorialStageMapUID;
    args->EntryPaid = true;
    ChangeToPlay(std::move(args));
}

void ZKPopup_Cheat::OnClickMergeMatchTutorial()
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    const ZKTutorialCategory* tutorials = ZKTagCategoryInstance<ZKTutorialCategory>::Get();
    // A missing table and a table without a tutorial stage both give 0, so a single test covers
    // them.
    const uint32_t stage = fields ? fields->MMTutorialStageMapUID : 0;
    if (stage == 0)
        return;
    // Played again from its start: the tutorial is no longer counted as done.
    if (const uint32_t id = tutorials ? tutorials->GetExistTutorialIDByStageMapUID(stage) : 0; id != 0)
    {
        auto& data = ZKContentsRules::Account().TutorialData;
        if (data.IsComplete(id))
        {
            // The account is marked as changed just when an entry was really removed, so a
            // tutorial that was not finished yet causes no needless save.
            data.RemoveComplete(id);
            if (auto* saves = ZKSingleton<ZKLocalDataManager>::Instance())
                saves->MarkAccountDirty();
        }
        // Sign-in marked the finished tutorial Complete; back to Ing so its steps run again.
        if (ZKPlayerTutorialManager* progress = ZKTutorialController::Progress();
            progress && progress->FindTutorial(id))
            progress->SetState(id, ZKTutorialState::Ing);
    }
    // Start information is built and checked before the scene change. On failure the current scene
    // stays and the reason goes to the log.
    auto start = ZKIngameStartInfoBuilder::BuildForMergeMatchTutorial(StartSource(), stage);
    if (!start.ok())
        return engine::Log::Error("Cheat: the Merge Match tutorial cannot start: " +
                                  start.error().ToString());
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StartInfo = std::move(*start);
    args->EntryPaid = true;
    // The false clears IsDebugStart, in contrast to the other plays started here, so the tutorial
    // does not run marked as a test play.
    ChangeToPlay(std::move(args), false);
}

void ZKPopup_Cheat::OnClickLoadRuntimeStage()
{
    // Takes the level from the normal row's field; this action has no field of its own.
    ZKCheatInputField* input = m_lbSelectStage.Get();
    const int32_t bound = ZKGameConstants::Table.MaxNormalFieldLevel;
    const ZKCheatLevelEntry check = ZKCheatLevelEntry::Check(
        input ? input->GetText() : std::string(), bound,
        [](int32_t level) { return FieldOf(ZKIngameGameKind::Normal, level) != nullptr; });
    if (check.verdict == ZKCheatLevelEntry::Verdict::Empty)
        return;
    if (check.verdict == ZKCheatLevelEntry::Verdict::NotNumber)
        return Notice(Title(kNumberTitle, "입력"), ZKCheatLevelEntry::NumberPrompt);
    if (check.verdict == ZKCheatLevelEntry::Verdict::Refused)
        return Refuse(ZKCheatLevelEntry::RefusalText(ZKCheatLevelEntry::DownloadRefusal, bound));
    // The row is used without a null test. This relies on the check reporting Enter just for
    // levels that the lambda above accepted, so weakening that lambda would make this line unsafe.
    const uint32_t uid = FieldOf(ZKIngameGameKind::Normal, check.level)->StageMapUID;
    const std::string name = std::to_string(uid);
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    // The file name comes from the stage key and is then joined to the data folder through
    // Contain, which answers with an error instead of a path if the result is not acceptable.
    const auto path =
        ZKCheatStageFile::Contain(world->GetDataFolder().GetPath(),
                                  ZKStageCategory::GetRuntimeFileName(ZKStageCategory::GetStageKeyName(uid)));
    // Either outcome ends in one popup. On success the text comes from LoadMessage, which is given
    // the path; otherwise the message names the stage uid.
    Notice(ZKCheatStageFile::Title, path.ok() ? ZKCheatStageFile::LoadMessage(*path, name)
                                              : ZKTextFormat::Format(ZKCheatStageFile::Outside, name));
}

void ZKPopup_Cheat::OnClickLoadStageFile()
{
    const ZKCheatInputField* input = m_lbStageFilePath.Get();
    const std::string typed = input ? input->GetText() : std::string();
    engine::World* world = engine::World::Current();
    // Empty text covers a missing field too. Without a world there is no data folder to resolve
    // the path against.
    if (typed.empty() || !world)
        return;
    // Typed text is not used as a path directly. ResolveTyped checks it against the data folder
    // first, and on refusal the detailed reason goes to the log while the popup shows the general
    // message with the typed text.
    const auto path = ZKCheatStageFile::ResolveTyped(world->GetDataFolder().GetPath(), typed);
    if (!path.ok())
    {
        engine::Log::Warning("Cheat: the stage file '" + typed + "' is refused: " + path.error().ToString());
        return Notice(ZKCheatStageFile::Title, ZKTextFormat::Format(ZKCheatStageFile::Outside, typed));
    }
    Notice(ZKCheatStageFile::Title, ZKCheatStageFile::LoadMessage(*path, typed));
}

// Reached from the sample buttons by stage uid, without a level or a field row. The uid is passed
// by value, so it stays usable after the popups are closed on the next line.
void ZKPopup_Cheat::EnterSampleStage(uint32_t stageUid)
{
    ZKPopupOpener::CloseAllPopups();
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StageUID = stageUid;
    // A developer's look at the stage: no entry is sent, so nothing is spent.
    args->EntryPaid = true;
    ChangeToPlay(std::move(args));
}

void ZKPopup_Cheat::SendCheat(ZKCheatKind kind, uint32_t value1)
{
    // The callback keeps the kind alone, so it works after the popup is closed. It does not look
    // at the answer: the display is brought up to date in each case. The gold button, for example,
    // sends AddGold with 10000 and 0.
    ZKRequestSender::CheatKey(kind, value1, 0,
                              [kind](const ZKRequestRecordPtr&)
                              {
                                  // The bar only counts gold and chocolate up as flights land;
                                  // a cheat's goods come with no flight.
                                  if (kind == ZKCheatKind::AddGold)
                                      ZKUIGoodsInfo::SyncCurrGold();
                                  else if (kind == ZKCheatKind::AddChoco)
                                      ZKUIGoodsInfo::SyncCurrChoco();
                                  ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
                              });
}

void ZKPopup_Cheat::OnClickRewardDrop()
{
    const ZKCheatInputField* input = m_LBRewardDrop.Get();
    const std::string typed = input ? input->GetText() : std::string();
    // Also covers a field that is gone, because that was turned into empty text above.
    if (typed.empty())
        return;
    // An ID has to be an unsigned number. If the text cannot be read as one, a notice explains it
    // and no request is sent.
    const auto id = ZKCheatLevelEntry::ParseUInt(typed);
    if (!id)
        return Notice(Title(kNumberTitle, "입력"), Title(kNotNumberText, ZKCheatLevelEntry::NumberPrompt));
    // The answer may arrive after the popup was closed, so it holds a handle. The ID is copied
    // along because the failure message prints it.
    ZKRequestSender::CheatKey(
        ZKCheatKind::GetReward, *id, 0,
        [popup = engine::Handle<P>(this), id = *id](const ZKRequestRecordPtr& answer)
        {
            P* p = popup.Get();
            const auto* r = dynamic_cast<const ZKCheatKeyResponse*>(answer.get());
            if (!r || !r->IsSuccess)
            {
                // The failure text is shown through the popup, so it appears just while the popup
                // still exists.
                if (p)
                    p->Notice(Title(kNumberTitle, "입력"),
                              ZKTextFormat::Format("Not available\nRewardID : {0}", id));
                return;
            }
            // Reward display and refresh do not depend on the popup; they run for a successful
            // answer even if it has been closed.
            ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
            auto entries = std::make_shared<std::vector<ZKRewardEntry>>(
                ZKRewardLogic::GetRewardEntryList(r->CheatReward.get(), false, ZKGameConstants::Table));
            // The chain receives a plain pointer into the list. The empty callback captures the
            // shared pointer and so keeps the list alive for as long as the chain holds on to that
            // callback. Taking the capture away would let the list be freed at the end of this
            // function.
            ZKPopupOpener::OpenRewardChain(entries.get(), [entries] {});
            if (p)
                p->Close(true);
        });
}

void ZKPopup_Cheat::OnClickAdmobReward()
{
    ZKAdsManager* ads = ZKAdsManager::Instance();
    if (!ads)
        return;
    // The real advert is shown from the callback, not from the click itself, because the manager
    // first has to report whether one is ready.
    ads->LoopCheckRewardAds(ZKAdsType::AdMobReward,
                            [popup = engine::Handle<P>(this)](bool ok, const std::string& message)
                            {
                                if (!ok)
                                    return;
                                // The message doubles as a signal: this one value asks for the
                                // fake advert in place of the real one. The hook that opens it may
                                // be unset, and then nothing happens.
                                if (message == ZKAdsManager::ShowFakeAds)
                                {
                                    if (const auto& open = ZKRewardAdsLogic::GetHooks().OpenFakeAds)
                                        open([] {});
                                    return;
                                }
                                if (P* p = popup.Get())
                                    p->ShowRewardAdTest();
                            });
}

void ZKPopup_Cheat::ShowRewardAdTest()
{
    ZKRewardAdsLogic::ShowAd(
        ZKAdsType::AdMobReward,
        [popup = engine::Handle<P>(this)](ZKAdsResultType result)
        {
            // Read once and tested at each use, since the popup may have gone while the advert was
            // on screen. Clearing and reloading below do not need it.
            P* p = popup.Get();
            const std::string text = ZKTextFormat::Format(
                "{0}, Result : {1}", ZKAdsTypeName(ZKAdsType::AdMobReward), ZKAdsResultName(result));
            if (p)
                p->Toast(text, false);
            // After these two results the advert counts as used up. It is destroyed first and a
            // new one is loaded afterwards, so that the next test finds a fresh one; other results
            // leave the present advert alone.
            if (result == ZKAdsResultType::UserCanceld || result == ZKAdsResultType::Finished)
            {
                if (ZKAdsManager* ads = ZKAdsManager::Instance())
                    ads->ClearAndDestroyAd(ZKAdsType::AdMobReward);
                ZKRewardAdsLogic::LoadAd(ZKAdsType::AdMobReward);
            }
            if (p)
                p->Close(true);
        });
}

void ZKPopup_Cheat::OnClickShowFakeAds()
{
    if (const auto& open = ZKRewardAdsLogic::GetHooks().OpenFakeAds)
        open([] {});
}

void ZKPopup_Cheat::OnClickAdsLoaindPopup()
{
    Toast(ZKPopupText::Get(kAdsLoadingText, "Loading the advert"), false);
}

void ZKPopup_Cheat::OnClickChangeAdsVolume()
{
    ZKCheatInputField* input = m_AdsVolumeLabel.Get();
    const std::string typed = input ? input->GetText() : std::string();
    // This also proves that the field exists, as a missing one yields empty text. The unchecked
    // use of input at the end depends on it.
    if (typed.empty())
        return;
    char* end = nullptr;
    const float value = std::strtof(typed.c_str(), &end);
    // The whole text must be a finite number. "abc" fails because nothing was read, "0.5x" because
    // of the remaining letter, and "inf" or "nan" in the finite test, although strtof accepts
    // them.
    if (end == typed.c_str() || *end != '\0' || !std::isfinite(value))
        return;
    // Limits the volume to 0 through 1: "1.5" becomes 1 and "-2" becomes 0.
    const float volume = std::clamp(value, 0.0f, 1.0f);
    if (ZKAdsManager* ads = ZKAdsManager::Instance())
        ads->SetAppVolume(volume);
    const std::string shown = ZKTextFormat::Format("{0}", volume);
    Toast("Volume : " + shown, false);
    // Writes the limited value back, so the field shows what was applied and not what was typed.
    input->SetText(shown);
}

void ZKPopup_Cheat::OnClickRegisterPush()
{
    const int64_t base = 70'000;
    // Runs through the kinds by their numeric value, so MaxCount has to remain the last entry of
    // the enum. The final argument grows by 10 per kind, 70000 for the first and 70010 for the
    // second, which keeps them apart.
    for (int i = 0; i < static_cast<int>(ZKLocalPushType::MaxCount); ++i)
    {
        const auto kind = static_cast<ZKLocalPushType>(i);
        ZKLocalPush::Schedule(ZKLocalPushScheduler::GetNotificationId(kind),
                              ZKLocalPushScheduler::GetTagName(kind), PushText, 0, base + 10 * i);
    }
}

void ZKPopup_Cheat::OnClickClearPushAll()
{
    ZKLocalPush::ClearDisplayedNotifications();
}

void ZKPopup_Cheat::OnClickPluginTest()
{
    const auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    // Without a save manager the event is still sent, with empty strings and 0 in place of the
    // account's values. The sign-in hook is optional in the same way.
    const ZKLocalUserData* user = saves ? &saves->Account.UserData : nullptr;
    const ZKSettingServices& settings = ZKSettingServices::Get();
    ZKAnalytics::LogEvent("chk_TestLog",
                          {{"UserID", user ? user->UserID : std::string()},
                           {"AuthID", settings.AuthID ? settings.AuthID() : std::string()},
                           {"AppVersion", ZKAppEnvironment::GetAppVersion()},
                           {"BuildVersion", ZKAppEnvironment::GetBuildVersion()},
                           {"BuildNumber", std::to_string(ZKAppEnvironment::GetAndroidBuildNumber())},
                           {"CreatedVersion", user ? user->CreateVersion : std::string()},
                           {"CreatedVNumber", std::to_string(user ? user->CreateVersionNumber : 0)},
                           {"InstallerName", ZKAppEnvironment::GetInstallerName()},
                           {"InstallMode", "None"}});
    ZKTrackerFacade::LogEvent("Test_Log");
}

void ZKPopup_Cheat::OnClickMergeMatchVersion()
{
    // The version goes to the log and to no label, so the callback needs no reference to the
    // popup. A failed read is marked in the line itself.
    ZKBackendBridge::Get().GetConfigVersion("mmv",
                                            [](bool ok, int32_t version) {
                                                engine::Log::Info("Cheat: Merge Match version " +
                                                                  std::to_string(version) +
                                                                  (ok ? "" : " (not read)"));
                                            });
}

// Scales the window's shape so that it covers at least 720 by 1280. A wider window keeps the
// height and grows in width: 1920 x 1080 gives 2275 x 1280. A narrower one keeps the width: 1080 x
// 2400 gives 720 x 1600. At exactly 9:16 neither branch applies and 720 x 1280 is returned, as it
// is for 0 x 0, where the ratio is not a number and both comparisons are false.
engine::PixelSize ZKPopup_Cheat::ResolutionFor(int screenWidth, int screenHeight)
{
    const float sw = static_cast<float>(screenWidth);
    const float sh = static_cast<float>(screenHeight);
    float w = 720.0f;
    float h = 1280.0f;
    if (720.0f / 1280.0f < sw / sh)
        w = 1280.0f / sh * sw;
    else if (720.0f / 1280.0f > sw / sh)
        h = 720.0f / sw * sh;
    const auto cut = [](float v)
    {
        // Converting a float outside the range of int is undefined in C++, so such values and
        // infinities become the smallest int instead. A window height of 0 with a positive width
        // leads here. The upper limit is 2 to the power of 31, which a float holds exactly, unlike
        // the largest int.
        if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f)
            return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    };
    return {cut(w), cut(h)};
}

void ZKPopup_Cheat::OnClickResolutionChange()
{
    const engine::Platform* platform = ZKAppContext::Get().Platform;
    if (!platform)
        return;
    const engine::PixelSize screen = platform->GetWindowSize();
    const engine::PixelSize asked = ResolutionFor(screen.width, screen.height);
    ZKAppEnvironment::SetResolution(asked.width, asked.height, true);
}

void ZKPopup_Cheat::OnClickClearLocalData()
{
    // Nothing is touched until Yes is pressed. The handler captures nothing from this popup, so it
    // does not matter whether the popup is still open by then.
    ZKPopupOpener::OpenCommonPopup(
        Title(kErrorTitle, "알림"), "계정을 초기화 하시겠습니까?", ZKCommonPopupButtonType::YesNo,
        [](ZKPopupArgs&)
        {
            const ZKSettingServices& settings = ZKSettingServices::Get();
            // Signing out comes before the save manager is tested, so it takes place even if there
            // is no save to reset.
            if (settings.SignOut)
                settings.SignOut();
            auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
            if (!saves)
                return;
            // A copy: the reset clears the account the id is read from.
            const std::string id = saves->Account.UserData.UserID;
            ZKContentsRules::InitNewAccount(id);
            ZKContentsLoginRules().ResetLocalPrefs();
            saves->MarkAccountDirty();
            // Writes at once instead of waiting for a later save, because the restart follows
            // directly and the cleared account should be on disk before it.
            saves->WriteNow();
            if (settings.RestartToIntro)
                settings.RestartToIntro();
        },
        nullptr);
}

// Shared by the two skill buttons: one stores the current build number as the version the account
// was created with, the other stores 0. The change is saved and the game goes back to the intro to
// start with it.
void ZKPopup_Cheat::RestartWithCreateVersion(int32_t versionNumber)
{
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    if (!saves)
        return;
    saves->Account.UserData.CreateVersionNumber = versionNumber;
    saves->MarkAccountDirty();
    // The save is forced before the restart, so the new number is already stored when the intro
    // begins.
    saves->WriteNow();
    if (const auto& restart = ZKSettingServices::Get().RestartToIntro)
        restart();
}

void ZKPopup_Cheat::OnClickNoSkill()
{
    RestartWithCreateVersion(ZKAppEnvironment::GetAndroidBuildNumber());
}
void ZKPopup_Cheat::OnClickUseSkill()
{
    RestartWithCreateVersion(0);
}

void ZKPopup_Cheat::OnClickRandomTest()
{
    ZKRandom random;
    random.SetSeed(0);
    const ZKTestRandom::Result result = ZKTestRandom().Run(random);
    std::string text;
    // Five entries to a line: the break comes after indices 4, 9, 14 and so on, with three spaces
    // after the others. If the number of entries is not a multiple of five, the total continues on
    // the last line.
    for (size_t i = 0; i < result.labels.size(); ++i)
        text += ZKTextFormat::Format("{0}: {1}{2}", i, result.labels[i], i % 5 == 4 ? "\n" : "   ");
    PB::SetText(m_RandomTestLabel, text + "Total : " + result.total);
}

namespace
{
std::optional<std::tm> LocalDate(int64_t utcSeconds)
{
    // Times below 1 mean that no time was set, so they give no date instead of one at the start of
    // the epoch.
    if (utcSeconds < 1)
        return std::nullopt;
    const auto t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // localtime_r fills the caller's structure, not a shared static one, and returns null if the
    // time cannot be expressed as a date.
    if (!localtime_r(&t, &local))
        return std::nullopt;
    return local;
}
} // namespace

std::optional<std::string> ZKPopup_Cheat::DateByPattern(int64_t utcSeconds)
{
    const auto local = LocalDate(utcSeconds);
    if (!local)
        return std::nullopt;
    char text[32];
    // strftime returns the number of characters written without the closing zero, which is the
    // length the string needs. The pattern yields ten characters for a four-digit year, well
    // within the buffer.
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d", &*local));
}

std::optional<std::string> ZKPopup_Cheat::DateByNumbers(int64_t utcSeconds)
{
    const auto local = LocalDate(utcSeconds);
    if (!local)
        return std::nullopt;
    char text[48];
    // The structure counts years from 1900 and months from 0, hence the two additions: tm_year 100
    // and tm_mon 0 print as 2000-01. The fixed "ex" at the end tells this text apart from that of
    // DateByPattern.
    std::snprintf(text, sizeof text, "%d-%02d-%02d ex", local->tm_year + 1900, local->tm_mon + 1,
                  local->tm_mday);
    return std::string(text);
}

// Finds the time of the first feed item for both date buttons. An empty result tells the caller to
// do nothing more: for a missing post the toast has already been shown here, and a post without a
// time ends silently.
std::optional<int64_t> ZKPopup_Cheat::FirstPostTime()
{
    const auto& feed = ZKSocialServices::Get().Feed;
    // The feed hook may be unset and may return null, so each stage falls through to the same "no
    // post" case.
    const ZKSNSState* state = feed ? feed() : nullptr;
    const ZKSNSFeedItem* first = state ? state->GetItemAt(0) : nullptr;
    if (!first)
    {
        Toast(NoFeedPost, true);
        return std::nullopt;
    }
    // A post without a time has no date to show.
    if (first->CreatedUtcSec < 1)
        return std::nullopt;
    return first->CreatedUtcSec;
}

void ZKPopup_Cheat::OnClickTestThai1()
{
    if (const auto time = FirstPostTime())
        Toast(DateByPattern(*time).value_or(NoFeedPost), true);
}

void ZKPopup_Cheat::OnClickTestThai2()
{
    if (const auto time = FirstPostTime())
        Toast(DateByNumbers(*time).value_or(NoFeedPost), true);
}

void ZKPopup_Cheat::OnClickDiskFull()
{
    // As after a real full disk: nothing is written until its notice is confirmed.
    if (auto* saves = ZKSingleton<ZKLocalDataManager>::Instance())
        saves->SetDiskFull();
}

void ZKPopup_Cheat::OnClickResetAppUpdateCheckTime()
{
    if (engine::World* world = engine::World::Current())
    {
        ZKStoredPrefs stored(world->GetPreferences());
        // Stores the present moment as local time, so whatever is measured from this key starts
        // counting from the click.
        ZKPrefKeys(stored).SetAppUpdateTime(ZKTimeUtil::GetLocalNowSeconds());
    }
}

// Goes back to the intro and leaves the saved account as it is, in contrast to
// OnClickClearLocalData.
void ZKPopup_Cheat::OnClickLogOut()
{
    if (const auto& restart = ZKSettingServices::Get().RestartToIntro)
        restart();
}

void ZKPopup_Cheat::OnClickAlbumGetAll()
{
    const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    if (!albums)
        return;
    // A reference to the account itself, so the additions below change the live data directly.
    ZKLocalAlbumCollectionData& saved = ZKContentsRules::Account().AlbumCollectionData;
    int32_t position = 0;
    for (const auto& album : albums->AlbumDataList)
    {
        if (!album)
        {
            // An empty row still counts, because position has to stay the index in AlbumDataList
            // that AddSNSPost is given.
            ++position;
            continue;
        }
        if (!saved.HasAlbum(album->UID))
        {
            ZKLocalAlbumData record;
            record.ID = album->UID;
            saved.AddAlbum(std::move(record));
        }
        // Looked up again after the insertion, since the local record was moved into the
        // collection and is not the one stored there.
        ZKLocalAlbumData* record = saved.FindAlbum(album->UID);
        // Adds just the decorations that are not there yet. Albums in progress keep what they
        // have, and pressing the button twice creates no duplicates.
        for (const auto& deco : album->AlbumDecoDataList)
            if (deco && record && !record->HasDeco(deco->UID))
                record->AddDeco({deco->UID, 0, {}});
        ZKContentsMissions::AddSNSPost(ZKSNSPostType::AlbumDeco, position, 0);
        ++position;
    }
    if (auto* saves = ZKSingleton<ZKLocalDataManager>::Instance())
        saves->MarkAccountDirty();
    if (const auto& restart = ZKSettingServices::Get().RestartToIntro)
        restart();
}

void ZKPopup_Cheat::OnClickAddDummyAlbum()
{
    // Indices run from 1 up to and including DummyPostCount. The button's caption has the number
    // 30 written out, so a change of the constant needs a new caption too.
    for (int index = 1; index <= DummyPostCount; ++index)
        ZKContentsMissions::AddSNSPost(ZKSNSPostType::NormalStage, index, 0);
}

void ZKPopup_Cheat::OnClickClearCaching()
{
    ZKResourceCache::Clear();
}

void ZKPopup_Cheat::OnClickIOSReviewController()
{
    // The review hook is optional; where it is not set the button does nothing.
    if (const auto& review = ZKPopupServices::Get().RequestStoreReview)
        review();
}

void ZKPopup_Cheat::OnClickAdManagerReward()
{
    // Loads and waits as a reward button does; what it answers is not wanted here.
    if (ZKAdsManager* ads = ZKAdsManager::Instance())
        ads->LoopCheckRewardAds(ZKAdsType::AdMobReward, [](bool, const std::string&) {});
}

void ZKPopup_Cheat::OnClickMediation()
{
    ZKRewardAdsLogic::ShowMediation();
}

// Finds the row of the typed normal level for the download button. Null means that the action is
// over: either nothing was typed, or the reason has already been shown here. Callers therefore
// return without a message of their own. The check matches the one in EnterLevel except for the
// refusal text.
const ZKFieldData* ZKPopup_Cheat::DownloadableLevel()
{
    const ZKCheatInputField* input = m_lbSelectStage.Get();
    const int32_t bound = ZKGameConstants::Table.MaxNormalFieldLevel;
    const ZKCheatLevelEntry check = ZKCheatLevelEntry::Check(
        input ? input->GetText() : std::string(), bound,
        [](int32_t level) { return FieldOf(ZKIngameGameKind::Normal, level) != nullptr; });
    switch (check.verdict)
    {
    case ZKCheatLevelEntry::Verdict::Empty:
        return nullptr;
    case ZKCheatLevelEntry::Verdict::NotNumber:
        Notice(Title(kNumberTitle, "입력"), ZKCheatLevelEntry::NumberPrompt);
        return nullptr;
    case ZKCheatLevelEntry::Verdict::Refused:
        Refuse(ZKCheatLevelEntry::RefusalText(ZKCheatLevelEntry::DownloadRefusal, bound));
        return nullptr;
    case ZKCheatLevelEntry::Verdict::Enter:
        break;
    }
    return FieldOf(ZKIngameGameKind::Normal, check.level);
}

void ZKPopup_Cheat::OnClickAssetBundleDownStage()
{
    // Called before the asset manager is tested, so a mistyped level is reported even when there
    // is no manager to download with.
    const ZKFieldData* field = DownloadableLevel();
    ZKAddressableAssetManager* assets = ZKAddressableAssetManager::Instance();
    if (!field || !assets)
        return;
    const uint32_t uid = field->StageMapUID;
    const std::string key = ZKStageCategory::GetStageKeyName(uid);
    // The download ends later, so the callback holds a handle to the popup and a copy of the uid.
    // If the popup is gone by then, the result is not shown.
    const bool started = assets->SaveStageLater(
        key, ZKStageCategory::GetRuntimeFileName(key),
        [popup = engine::Handle<P>(this), uid](bool ok, const std::string& error)
        {
            if (P* p = popup.Get())
                p->Notice(ZKCheatStageFile::Title,
                          ok ? ZKTextFormat::Format("다운성공 : {0}", uid)
                             : ZKTextFormat::Format("다운실패 : {0}, {1}", error, uid));
        });
    // Covers the case in which the download could not even be started; this is known at once and
    // is reported from here.
    if (!started)
        Notice(ZKCheatStageFile::Title, ZKTextFormat::Format("다운실패 : {0}, {1}", "not started", uid));
}

void ZKPopup_Cheat::OnClickAssetBundleDownloadSize()
{
    const ZKAddressableAssetManager* assets = ZKAddressableAssetManager::Instance();
    // Asks about the stage of normal level 1 in each case; the typed level plays no part.
    const ZKFieldData* first = FieldOf(ZKIngameGameKind::Normal, 1);
    if (!assets || !first)
        return;
    const auto size = assets->GetDownloadSize(ZKStageCategory::GetStageKeyName(first->StageMapUID));
    // One text serves both outcomes: a size with an empty error, or -1 together with the error's
    // description.
    Notice(ZKCheatStageFile::Title,
           ZKTextFormat::Format("다운로드 크기(-1은에러) : {0}, Error : {1}", size.ok() ? *size : int64_t{-1},
                                size.ok() ? std::string() : size.error().ToString()));
}

void ZKPopup_Cheat::SetVSync(int count)
{
    engine::Platform* platform = ZKAppContext::Get().Platform;
    // False when there is no platform as well as when it refuses the count. The toast then uses
    // the text for "not possible" with the number that was asked for.
    const bool set = platform && platform->SetVSyncCount(count);
    Toast(ZKTextFormat::Format(set ? "VSync : {0}" : "VSync {0} 불가", count), true);
}

void ZKPopup_Cheat::OnClickVSync00()
{
    SetVSync(0);
}
void ZKPopup_Cheat::OnClickVSync01()
{
    SetVSync(1);
}
void ZKPopup_Cheat::OnClickVSync02()
{
    SetVSync(2);
}

void ZKPopup_Cheat::OnClickChangeFrameRate()
{
    const auto number = [](const engine::Handle<ZKCheatInputField>& field) -> std::optional<float>
    {
        const std::string typed = field.Get() ? field->GetText() : std::string();
        char* end = nullptr;
        const float value = std::strtof(typed.c_str(), &end);
        if (typed.empty() || end == typed.c_str() || *end != '\0')
            return std::nullopt;
        return value;
    };
    if (!number(m_FrameRateLabel))
        return;
    (void)number(m_FrameRate2Label);
}

void ZKPopup_Cheat::OnClickSettingGDPR()
{
    // A result of false is not shown as an error; the toast then says that there was no consent
    // information.
    const bool reset = ZKLoginServices::Consent().Reset();
    Toast(reset ? "GDPR 동의 정보 초기화" : "GDPR 동의 정보 없음", true);
}

void ZKPopup_Cheat::OnClickToolScene(ZKSceneType type)
{
    auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    // Tested before the popups are closed, so for a scene that is not registered the console
    // simply stays open.
    if (!manager || !manager->IsRegistered(type))
        return;
    ZKPopupOpener::CloseAllPopups();
    // The way back to the lobby has its own function; the other tool scenes are entered directly
    // through the manager.
    if (type == ZKSceneType::InField)
        ZKToolScenes::BackToField();
    else
        manager->NextScene(type);
}

namespace
{
// Where the developer started the game: the project's own folder as a rule.
std::filesystem::path WorkingFolder()
{
    // This form of current_path reports failure through the error code and does not throw. On
    // failure "." is used, which keeps the later paths relative.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : here;
}
} // namespace

void ZKPopup_Cheat::StartVcs(std::vector<std::string> arguments)
{
    // One at a time: the form shows the last one's outcome.
    if (m_vcs.valid())
        return;
    // Replaces the previous output straight away, which shows that the command was accepted.
    // Update puts the outcome in its place.
    PB::SetText(m_VcsOutput, "...");
    m_vcs = ZKVersionControlUtil::Start(std::move(arguments));
}

void ZKPopup_Cheat::OnClickVcsStatus()
{
    const ZKCheatInputField* path = m_VcsPath.Get();
    // An empty path stops here, so a status command is not built without a file to ask about.
    if (!path || path->GetText().empty())
        return;
    StartVcs(ZKVersionControlUtil::StatusArguments(
        ZKVersionControlUtil::Resolve(WorkingFolder(), path->GetText())));
}

void ZKPopup_Cheat::OnClickVcsCommit()
{
    const ZKCheatInputField* path = m_VcsPath.Get();
    const ZKCheatInputField* message = m_VcsMessage.Get();
    if (!path || path->GetText().empty())
        return;
    if (!message || message->GetText().empty())
    {
        // The hint is written into the form's own output label instead of a popup, and is recorded
        // as the latest message like the others.
        m_lastNotice = "커밋 메시지를 입력해 주세요";
        return PB::SetText(m_VcsOutput, m_lastNotice);
    }
    // Path and message are read at the time of the click and passed on as separate arguments, with
    // the path resolved against the working folder as for the status.
    StartVcs(ZKVersionControlUtil::CommitArguments(
        ZKVersionControlUtil::Resolve(WorkingFolder(), path->GetText()), message->GetText()));
}
