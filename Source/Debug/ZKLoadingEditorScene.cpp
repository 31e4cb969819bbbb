/*
 * Builds a screen of buttons from the loading table and previews the chosen picture for a fixed
 * time. A press does not show the picture itself: it sends a message, which OnMessageProc receives
 * because the scene registered for it in OnSetArgument. That method turns the loading screen on
 * and sets a deadline, and OnStartedUpdate hides the preview once the deadline has passed. A
 * deadline of 0 means that no preview is running.
 */
#include "ZKLoadingEditorScene.h"

#include "ZKLoadingData.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextFormat.h"
#include "ZKUILoading.h"

#include "engine/World.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr int32_t kMessage = static_cast<int32_t>(ZKMessageKind::LoadingSimulateData);

double Now()
{
    // Real time since startup, or 0 without a world.
    const engine::World* world = engine::World::Current();
    return world ? world->GetClock().GetRealtimeSinceStartup() : 0.0;
}
} // namespace

void ZKLoadingEditorScene::OnSetArgument(const ZKSceneChangeArgs*)
{
    SetSceneNames(SceneName, {});
    RegistReceiver(kMessage);
    // Remembered so that OnRelease unregisters only a receiver that was registered.
    m_registered = true;
}

std::vector<std::string> ZKLoadingEditorScene::LoadingPictures()
{
    std::vector<std::string> paths;
    // Without the table the list is empty. Null groups, null rows and blank paths are skipped, and
    // a path already in the list is not added again, so the first place it appears decides its
    // position.
    if (const auto* table = ZKTagCategoryInstance<ZKLoadingCategory>::Get())
        for (const auto& [type, group] : table->Datas)
            if (group)
                for (const auto& row : group->LoadingDataList)
                    if (row && !row->LoadingPrefab.empty() &&
                        std::find(paths.begin(), paths.end(), row->LoadingPrefab) == paths.end())
                        paths.push_back(row->LoadingPrefab);
    return paths;
}

void ZKLoadingEditorScene::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    list.Add("Screen",
             [this]
             {
                 m_ui.TakeRoot(false);
                 const std::vector<std::string> paths = LoadingPictures();
                 engine::Object* screen = m_ui.BuildScreen(
                     "LoadingEditor", "로딩 에디터", ZKTextFormat::Format("로딩 화면 {0}개", paths.size()));
                 // Without a screen there is nothing to put buttons on, and the step still counts
                 // as done.
                 if (!screen)
                     return true;
                 // Two columns of the pictures' names, the path's last part on each.
                 for (size_t i = 0; i < paths.size() && i < 20; ++i)
                 {
                     const std::string& path = paths[i];
                     // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the
                     // whole path becomes the name.
                     const std::string name = path.substr(path.find_last_of('/') + 1);
                     const float x = i % 2 == 0 ? -165.0f : 165.0f;
                     // The integer division puts two buttons on each row. Index 5 is odd, so x is
                     // 165, and it is on row 2, so y is 380 - 180 = 200. The loop stops at twenty
                     // buttons, whose last row is at -430.
                     const float y = 380.0f - 90.0f * static_cast<float>(i / 2);
                     ZKPopupBuild::TextButton(
                         *screen, "Button_Loading" + std::to_string(i), "UI_Button_Blue", {x, y, 0}, name,
                         [name, path]
                         {
                             // The name and path are captured by value, because the button is
                             // pressed long after this step's locals are gone.
                             auto message = std::make_shared<ZKLoadingSimulateDataMessage>();
                             message->Name = name;
                             message->Path = path;
                             ZKMessageSender::Send(std::move(message));
                         },
                         {310, 76});
                 }
                 return true;
             });
}

engine::Routine ZKLoadingEditorScene::OnStartRoutine()
{
    SetLoaded(true);
    co_await engine::NextFrame{};
}

void ZKLoadingEditorScene::OnMessageProc(const ZKUIMessage& message)
{
    // The id is compared first and the type is then confirmed by the cast, so another message
    // leaves the pointer null and is ignored below.
    const auto* show =
        message.GetId() == kMessage ? dynamic_cast<const ZKLoadingSimulateDataMessage*>(&message) : nullptr;
    ZKUILoading* loading = ZKUILoading::Get();
    if (!show || !loading)
        return;
    loading->SetActive(true);
    loading->ShowLoadingObject(show->Path);
    // Another press during a preview swaps the picture and moves the deadline: presses at 10.0 and
    // 11.5 seconds hide it at 13.5.
    m_hideAt = Now() + PreviewSeconds;
}

void ZKLoadingEditorScene::OnStartedUpdate()
{
    // The first test keeps an idle scene from switching the loading screen off on every update.
    if (m_hideAt > 0 && Now() >= m_hideAt)
        HidePreview();
}

void ZKLoadingEditorScene::HidePreview()
{
    // Cleared even when there is no loading screen, so the update does not come back here each
    // frame.
    m_hideAt = 0;
    if (ZKUILoading* loading = ZKUILoading::Get())
        loading->SetActive(false);
}

void ZKLoadingEditorScene::OnRelease()
{
    // The scene change's own loading screen takes over a preview still up.
    m_hideAt = 0;
    if (m_registered)
        UnregistReceiver(kMessage);
    m_registered = false;
    m_ui.Release();
}
