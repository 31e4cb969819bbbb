#include "ZKFieldSceneFramework.h"

#include "ZKAddressableAssetManager.h"
#include "ZKAppEnvironment.h"
#include "ZKIngameSceneArgs.h"
#include "ZKMusicPlaylist.h"
#include "ZKSceneFrameworkBaseManager.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKTagCategoryInstance.h"

void ZKFieldSceneFramework::OnSetArgument(const ZKSceneChangeArgs* argument)
{
    if (const auto* field = dynamic_cast<const ZKFieldSceneArgs*>(argument))
        m_args = *field;
    SetSceneNames(std::string(ZKSceneNames::InField), {});
}

void ZKFieldSceneFramework::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    list.Add("FieldStages",
             [this]
             {
                 m_stages.clear();
                 if (const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get())
                     for (const auto& [uid, stage] : stages->Datas)
                         if (stage)
                             m_stages.push_back({uid, stage->NameTool});
                 return true;
             });
    list.Add("Music",
             []
             {
                 ZKMusicPlaylist::Start();
                 return true;
             });
}

bool ZKFieldSceneFramework::EnterStage(uint32_t stageUid)
{
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StageUID = stageUid;
    return NextScene(ZKSceneType::InGame, args);
}

engine::Routine ZKFieldSceneFramework::OnStartRoutine()
{
    SetLoaded(true);
    co_await engine::EndOfFrame{};
}

void ZKFieldSceneFramework::OnStartedUpdate()
{
    const auto* manager = GetManager();
    if (manager && !manager->IsLoading())
        if (auto* downloads = ZKAddressableAssetManager::Instance())
            downloads->UpdateSaveStage();
}

void ZKFieldSceneFramework::OnDraw(engine::DrawList& list)
{
    const float w = static_cast<float>(ZKAppEnvironment::GetReferenceWidth());
    const float h = static_cast<float>(ZKAppEnvironment::GetReferenceHeight());
    list.SetClearColor({40, 120, 70, 255});
    list.VerticalGradient({0, 0, w, h}, {120, 200, 120, 255}, {40, 120, 70, 255});
    list.Text("ZK Match", {0, 80, w, 80}, 64, {255, 255, 255, 255}, engine::TextAlign::Center);
    list.Text("Sample stages", {0, 190, w, 48}, 40, {250, 250, 210, 255}, engine::TextAlign::Center);
    const engine::Rect panel{60, 260, w - 120, h - 360};
    list.Quad(panel, {0, 0, 0, 80});
    list.PushClip(panel);
    float y = panel.y + 20;
    for (const StageLine& s : m_stages)
    {
        list.Quad({panel.x + 16, y, panel.width - 32, 52}, {255, 255, 255, 200});
        list.Text(std::to_string(s.uid) + "  " + s.name, {panel.x + 36, y, panel.width - 72, 52}, 30,
                  {40, 60, 40, 255});
        y += 62; // the fourteen sample stages fit the panel
    }
    list.PopClip();
}
