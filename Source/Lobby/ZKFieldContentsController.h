#pragma once

#include "ZKFieldContentsType.h"
#include "ZKMessageReceiver.h"

class ZKSceneLoadFunctionList;
class ZKUIFieldMain;

// One lobby tab's controller. The switcher makes all ten for a visit, binds
// them to the main screen, lets each add its load steps, and moves the
// current mark between them; only the current one is updated.
class ZKFieldContentsController : public ZKMessageReceiver
{
public:
    explicit ZKFieldContentsController(ZKFieldContentsType kind) : m_kind(kind) {}
    ~ZKFieldContentsController() override = default;

    virtual void OnUpdate(float deltaSeconds) = 0;
    virtual void OnLeave(ZKFieldContentsType next) = 0;
    virtual void OnFieldReady() = 0;
    // True: the tab took the back key.
    virtual bool OnBackKey() = 0;
    virtual bool OnInitialize() = 0;
    virtual void Release() = 0;
    virtual void AddLoadSteps(ZKSceneLoadFunctionList& list) = 0;
    virtual void OnEnter(ZKFieldContentsType previous) = 0;

    bool Bind(ZKUIFieldMain* main)
    {
        m_main = main;
        return OnInitialize();
    }
    ZKUIFieldMain* GetFieldMain() const { return m_main; }
    ZKFieldContentsType GetContentsType() const { return m_kind; }
    void Teardown() { Release(); }
    void Tick(float deltaSeconds) { OnUpdate(deltaSeconds); }

private:
    ZKFieldContentsType m_kind;
    ZKUIFieldMain* m_main = nullptr;
};
