#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

namespace engine::ui
{
class Sprite;
}

// Draws a sprite in grey: its intensity (0 colour .. 1 fully grey, kept within
// that range) is the toolkit's grey intensity, which draws the atlas's grey
// copy over it, so no second atlas is needed.
class UIGrayScaleConverter final : public engine::Component
{
public:
    engine::Handle<engine::ui::Sprite> m_Sprite;
    float m_Intensity = 0.8f;

protected:
    void Start() override;
    void Update() override;

private:
    float mLastIntensity = 1;
};

// The same for every sprite on this object and below it, found at start.
class UIGrayScaleListConverter final : public engine::Component
{
public:
    float m_Intensity = 0.8f;
    size_t GetSpriteCount() const { return mSprites.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    std::vector<engine::Handle<engine::ui::Sprite>> mSprites;
    float mLastIntensity = 1;
};
