#pragma once

#include "ZKFieldContentsSwitcher.h"
#include "ZKInputEventHandler.h"
#include "ZKUIFieldMain.h"

#include "engine/Handle.h"

#include <memory>


// The lobby's central object for one visit: it builds the lobby in load
// steps behind the loading screen, switches tabs, takes the back key after
// every popup, updates the current tab, and starts the next stage.
class ZKFieldMainLogic final : public ZKInputEventHandler
{
public:
    ~ZKFieldMainLogic() override;

    bool Init();
    void AddLoadSteps(ZKSceneLoadFunctionList& list);
    void OnFieldReady();
    void SelectContents(ZKFieldContentsType kind);
    // Start on the home: the stage enter popup for the next normal level, or
    // for the endless stage past the last one (drawn and kept first, so the
    // popup shows the level Play enters); its Play sends the entry.
    void StartNextStage();
    void OnUpdate(float deltaSeconds);
    bool OnInputEvent(ZKInputEventType event) override;
    void OnBackKey();
    void Release();
    // The goods counters without the amounts the flights will bring.
    static void InitCurrencyHud();

    ZKFieldContentsSwitcher* GetSwitcher() const { return m_switcher.get(); }
    ZKUIFieldMain* GetMainScreen() const { return m_main.Get(); }

private:
    // Static: the endless level's draw answers after the request, when this
    // logic may be gone.
    static void OpenEnterPopup();

    std::unique_ptr<ZKFieldContentsSwitcher> m_switcher;
    engine::Handle<ZKUIFieldMain> m_main;
    bool m_inInputHelper = false;
};
