#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

// Keeps the logo the right size on screens taller than the reference height.
class ZKUILogoResizer final : public engine::Component
{
public:
    // The scale for a UI of this height: above 1280 it grows with it, never below 1.
    static float ScaleFor(int activeHeight);

    engine::Handle<engine::Object> m_ScaleTransform;

protected:
    void Start() override { Resize(); }
    void Update() override { Resize(); }

private:
    void Resize();
};
