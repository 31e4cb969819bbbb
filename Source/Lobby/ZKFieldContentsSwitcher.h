#pragma once

#include "ZKFieldContentsController.h"

#include <memory>
#include <vector>

// The ten tab controllers of one lobby visit, in tab order, and the current one.
class ZKFieldContentsSwitcher final
{
public:
    bool Init();
    // Appends a controller of one's own (tests watch the tab changes).
    void Add(std::unique_ptr<ZKFieldContentsController> controller) { m_controllers.push_back(std::move(controller)); }
    void AddLoadSteps(ZKSceneLoadFunctionList& list);
    void Bind(ZKUIFieldMain* main);
    void OnFieldReady();
    // Leave the current tab, then enter the asked one with the previous
    // kind; false when it is current already.
    bool Select(ZKFieldContentsType kind);
    ZKFieldContentsType GetCurrentType() const;
    ZKFieldContentsController* GetController(ZKFieldContentsType kind) const;
    template <class T> T* GetController(ZKFieldContentsType kind) const
    {
        return dynamic_cast<T*>(GetController(kind));
    }
    bool OnBackKey();
    void Update(float deltaSeconds);
    void Release();
    size_t Count() const { return m_controllers.size(); }

private:
    std::vector<std::unique_ptr<ZKFieldContentsController>> m_controllers;
    ZKFieldContentsController* m_current = nullptr;
};
