#pragma once

#include "ZKSceneBase.h"
#include "ZKToolSceneSteps.h"

#include <functional>
#include <string>

// An editor scene that needs only the UI root and a popup manager, with
// the editor's screen over its table.
class ZKEditorScene : public ZKSceneBase
{
public:
    struct Setup
    {
        const char* sceneName;
        // Whether the scene may make the UI root when there is none.
        bool createRoot;
        const char* title;
        // The line under the title, read when the screen is built.
        std::function<std::string()> line;
    };
    explicit ZKEditorScene(Setup setup) : m_setup(std::move(setup)) {}

    void OnInitialize() override {}
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    engine::Routine OnSceneLoadDoneRoutine() override;
    engine::Routine OnStartRoutine() override;
    void OnStartedUpdate() override {}
    void OnLateUpdate() override {}
    void OnRelease() override;

    const ZKToolSceneUI& GetUI() const { return m_ui; }

private:
    Setup m_setup;
    ZKToolSceneUI m_ui;
};
