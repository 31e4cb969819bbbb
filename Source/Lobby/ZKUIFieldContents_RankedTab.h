#pragma once

#include "ZKUIFieldContents_ModeBuild.h"

#include "engine/Component.h"

// The ranked tabs' screen: shown, it starts its season's refresh, redraws at
// once and then every 0.2 s until it is hidden.
class ZKUIFieldContents_RankedTab : public engine::Component
{
public:
    bool Initialize() { return true; }
    void Show();
    void Hide(bool immediate);
    void Destroy();
    virtual void UpdateUIState() = 0;
    bool IsShown() const { return m_shown; }

protected:
    virtual void StartSync() = 0;
    // Once the screen is up, on every Show.
    virtual void OnShown() {}
    void Update() override;

private:
    ZKUIFieldContents_ModeBuild::Repeat m_repeat{0.2f};
    bool m_shown = false;
};

// The one kept screen of a ranked tab D.
template <class D> class ZKUIFieldContents_RankedTabOf : public ZKUIFieldContents_RankedTab
{
public:
    static D* Create(engine::Object* parent) { return ZKUIFieldContents_ModeBuild::Kept<D>::Create(parent); }
    static D* Get() { return ZKUIFieldContents_ModeBuild::Kept<D>::Get(); }
    static void FreeInstance() { ZKUIFieldContents_ModeBuild::Kept<D>::Free(); }

protected:
    void OnDestroy() override { ZKUIFieldContents_ModeBuild::Kept<D>::Forget(static_cast<const D*>(this)); }
};
