#pragma once

#include "ZKSceneBase.h"
#include "ZKToolSceneSteps.h"
#include "ZKUIMessages.h"

#include <string>
#include <vector>

// Asks the loading editor to show a loading picture: the second text is
// the picture's template path.
struct ZKLoadingSimulateDataMessage final : ZKUIMessageOf<ZKMessageKind::LoadingSimulateData>
{
    std::string Name;
    std::string Path;
};

// The loading editor's scene: a button per loading picture of the loading
// table; each sends the message that shows that picture inside the
// loading screen, which then stays up for a while to be looked at.
class ZKLoadingEditorScene final : public ZKSceneBase
{
public:
    static constexpr const char* SceneName = "LoadingEditor";
    static constexpr double PreviewSeconds = 2.0;

    void OnInitialize() override {}
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    engine::Routine OnStartRoutine() override;
    void OnStartedUpdate() override;
    void OnLateUpdate() override {}
    void OnMessageProc(const ZKUIMessage& message) override;
    void OnRelease() override;

    // The loading pictures of the table, each once, in table order.
    static std::vector<std::string> LoadingPictures();
    bool IsPreviewing() const { return m_hideAt > 0; }

private:
    void HidePreview();

    ZKToolSceneUI m_ui;
    double m_hideAt = 0;
    bool m_registered = false;
};
