#pragma once

#include "ZKRandom.h"
#include "ZKTestRandom.h"

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Handle.h"

#include <vector>

namespace engine::ui
{
class Label;
class TextureWidget;
} // namespace engine::ui

// The random-distribution test on screen: set m_StartTest (its button does)
// and the next frame runs the test once, shows its 256 x 256 picture in the
// texture widget and the first ten buckets' counts with their total.
class ZKTestRandomPanel final : public engine::Component
{
public:
    bool m_StartTest = false;
    ZKTestRandom m_Test;
    engine::Handle<engine::ui::TextureWidget> m_UITexture;
    std::vector<engine::Handle<engine::ui::Label>> m_LabelList;
    engine::Handle<engine::ui::Label> m_TotalLabelList;

    const ZKTestRandom::Result& GetLastResult() const { return m_last; }
    engine::TextureId GetTexture() const { return m_texture; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RunTest();

    ZKRandom m_random;
    engine::TextureId m_texture = engine::NoTexture;
    ZKTestRandom::Result m_last;
};
