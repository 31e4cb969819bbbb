// The console's records page: the stage-mission and grade-point debug
// records filled from the tables or the running play, and the table
// editor's sign-in list.
#include "ZKCheatInputField.h"
#include "ZKCheatLevelEntry.h"
#include "ZKContentsRules.h"
#include "ZKFieldData.h"
#include "ZKGameConstants.h"
#include "ZKGradePointDataDebug.h"
#include "ZKIngameCommonCategory.h"
#include "ZKIngameContext.h"
#include "ZKIngameSceneFramework.h"
#include "ZKPopupBuild.h"
#include "ZKPopup_Cheat.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKStageMissionDataDebug.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTagEditorAuthListData.h"
#include "ZKTextFormat.h"

#include "engine/World.h"

#include <algorithm>

namespace
{
namespace PB = ZKPopupBuild;

// The play of the scene that is up, when it is a match-3 play.
const ZKIngameInfoData* RunningPlay()
{
    // The cast gives null for any other kind of scene, and the loaded check hides a play whose
    // scene is still being put together. The pointer is borrowed from the context, so callers read
    // it at once and do not keep it.
    const auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    const auto* scene =
        manager ? dynamic_cast<const ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
    ZKIngameContext* context = scene && scene->IsLoaded() ? scene->GetContext() : nullptr;
    return context ? &context->GetInfo() : nullptr;
}

// Null means the chosen content has no such level. The level check and the later lookup both come
// through here, so they agree on which levels exist.
const ZKFieldData* FieldOfLevel(bool puzzle, int32_t level)
{
    return puzzle ? ZKContentsRules::GetPuzzleFieldByLevel(level)
                  : ZKContentsRules::GetNormalFieldByLevel(level);
}

const ZKStageData* StageOfField(const ZKFieldData& field)
{
    // Two lookups can come up empty: the category itself, or the field's stage in it. Both end as
    // null, which the caller reports as one case.
    const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    const auto* stage = stages ? stages->Datas.Find(field.StageMapUID) : nullptr;
    return stage ? stage->get() : nullptr;
}

std::string MissionLines(const std::vector<ZKStageMissionDataDebug>& missions)
{
    // Each line starts with its own line break, so the result can be appended straight to a
    // heading: two missions give "\n1. ...\n2. ...", and no missions give an empty string that
    // leaves the heading alone.
    std::string text;
    int i = 1;
    for (const ZKStageMissionDataDebug& m : missions)
        text += "\n" + std::to_string(i++) + ". " + m.ToText();
    return text;
}

std::filesystem::path EditorAccountsFile()
{
    // With no current world the path is empty. Load then finds no such file and hands back an
    // empty list rather than an error.
    engine::World* world = engine::World::Current();
    return world ? world->GetDataFolder().GetPath() / ZKTagEditorAuthListData::FileName
                 : std::filesystem::path();
}
} // namespace

void ZKPopup_Cheat::OnClickStageMissions()
{
    ShowStageMissions(false);
}

void ZKPopup_Cheat::OnClickPuzzleStageMissions()
{
    ShowStageMissions(true);
}

void ZKPopup_Cheat::ShowStageMissions(bool puzzle)
{
    // The text shown depends on the verdict: an accepted number shows that level's stage, and an
    // empty entry shows the running play or, without one, the next level to play. Every path ends
    // in the same label and notice.
    const ZKGameConstantsTable& t = ZKGameConstants::Table;
    const int32_t bound = puzzle ? t.MaxPuzzleFieldLevel : t.MaxNormalFieldLevel;
    const ZKCheatInputField* input = m_lbRecordLevel.Get();
    const ZKCheatLevelEntry check =
        ZKCheatLevelEntry::Check(input ? input->GetText() : std::string(), bound,
                                 [puzzle](int32_t level) { return FieldOfLevel(puzzle, level) != nullptr; });
    std::string text;
    int32_t level = check.level;
    switch (check.verdict)
    {
    case ZKCheatLevelEntry::Verdict::NotNumber:
        text = ZKCheatLevelEntry::NumberPrompt;
        break;
    case ZKCheatLevelEntry::Verdict::Refused:
        text = ZKTextFormat::Format("없는 레벨입니다. 1 ~ {0}", bound);
        break;
    case ZKCheatLevelEntry::Verdict::Empty:
        if (const ZKIngameInfoData* play = RunningPlay())
        {
            text = ZKTextFormat::Format("진행 중인 플레이 : 스테이지 {0}", play->StageUID) +
                   MissionLines(ZKStageMissionDataDebug::FromPlay(*play));
            break;
        }
        // A best cleared level of 41 gives 42. With a bound of 300 and level 300 cleared, 301 is
        // pulled back to 300. The inner max keeps the upper limit at 1 or more, since std::clamp
        // is undefined when its limits cross.
        level = std::clamp(puzzle ? ZKContentsRules::GetPuzzleNextLevel()
                                  : ZKContentsRules::GetBestClearStageLevel() + 1,
                           1, std::max(bound, 1));
        // The level set just above now stands in for a typed one, so the lookup below must use
        // this variable and not check.level.
        [[fallthrough]];
    case ZKCheatLevelEntry::Verdict::Enter:
    {
        const ZKFieldData* field = FieldOfLevel(puzzle, level);
        const ZKStageData* stage = field ? StageOfField(*field) : nullptr;
        if (!stage)
        {
            text = ZKTextFormat::Format("스테이지가 없습니다 : 레벨 {0}", level);
            break;
        }
        text = ZKTextFormat::Format("레벨 {0} : 스테이지 {1}", level, stage->UID) +
               MissionLines(ZKStageMissionDataDebug::FromStage(*stage, puzzle));
        break;
    }
    }
    m_lastNotice = text;
    PB::SetText(m_StageMissionLabel, text);
    // The grade points also show the running play's score, so they are read again with each
    // request.
    RefreshGradePoints();
}

void ZKPopup_Cheat::RefreshGradePoints()
{
    const ZKIngameCommonCategory* table = ZKTagCategoryInstance<ZKIngameCommonCategory>::Get();
    if (!table)
        return PB::SetText(m_GradePointLabel, "등급 점수 : 테이블 없음");
    std::string text = "등급 점수";
    for (const ZKGradePointDataDebug& kind : ZKGradePointDataDebug::FromTable(*table))
        text += "\n" + kind.ToText();
    // This line appears only while a match-3 play is up; elsewhere the label ends with the table's
    // own points.
    if (const ZKIngameInfoData* play = RunningPlay())
        text += ZKTextFormat::Format("\n현재 점수 : {0} (플레이 {1}, 마무리 {2})", play->Score,
                                     play->PlayGradePoint, play->FinishGradePoint);
    PB::SetText(m_GradePointLabel, text);
}

void ZKPopup_Cheat::RefreshEditorAccounts()
{
    // The list is read from disk each time and no copy is kept in the popup, so the label shows
    // what was really saved.
    auto list = ZKTagEditorAuthListData::Load(EditorAccountsFile());
    if (!list.ok())
        return PB::SetText(m_EditorAccountLabel, "목록을 읽지 못했습니다 : " + list.error().ToString());
    const std::string text = (*list)->ToText();
    PB::SetText(m_EditorAccountLabel, text.empty() ? "(계정 없음)" : text);
}

void ZKPopup_Cheat::OnClickAddEditorAccount()
{
    const ZKCheatInputField* input = m_lbEditorAccount.Get();
    auto list = ZKTagEditorAuthListData::Load(EditorAccountsFile());
    // A failed load is carried on as the result, so the list is touched only when it exists and
    // nothing is saved over a file that could not be read.
    engine::Status done = list.ok() ? (*list)->Add(input ? input->GetText() : std::string()) : list.error();
    if (done.ok())
        done = (*list)->Save(EditorAccountsFile());
    // The refresh writes the same label as the failure text below, so it has to come first or the
    // list would cover the error.
    RefreshEditorAccounts();
    // The field is dereferenced only on success. A missing field passes an empty id, which Add
    // refuses, so that case takes the failure branch.
    m_lastNotice = done.ok() ? "추가 : " + input->GetText() : "추가 실패 : " + done.error().ToString();
    if (!done.ok())
        PB::SetText(m_EditorAccountLabel, m_lastNotice);
}

void ZKPopup_Cheat::OnClickRemoveEditorAccount()
{
    const ZKCheatInputField* input = m_lbEditorAccountIndex.Get();
    const std::optional<int32_t> index =
        ZKCheatLevelEntry::ParseInt(input ? input->GetText() : std::string());
    auto list = ZKTagEditorAuthListData::Load(EditorAccountsFile());
    engine::Status done;
    // The number is tested first because the later branches and the success notice dereference it.
    // Saving comes last, so an unknown index leaves the file as it was.
    if (!index)
        done = engine::MakeError(ZKCheatLevelEntry::NumberPrompt);
    else if (!list.ok())
        done = list.error();
    else if (!(*list)->Remove(*index))
        done = engine::MakeError(ZKTextFormat::Format("없는 번호 : {0}", *index));
    else
        done = (*list)->Save(EditorAccountsFile());
    RefreshEditorAccounts();
    m_lastNotice =
        done.ok() ? ZKTextFormat::Format("삭제 : {0}", *index) : "삭제 실패 : " + done.error().ToString();
    if (!done.ok())
        PB::SetText(m_EditorAccountLabel, m_lastNotice);
}
