#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui
{
class Sprite;
}

// A frame animation over the sprites of one atlas whose names start with a
// prefix (in name order), with a delay counted in whole cycles: the sprite
// stays blank for that many runs through the frames before they show.
class UISpriteDelayAnimation final : public engine::Component
{
public:
    int32_t frameIndex = 0;

    int32_t GetFramesPerSecond() const { return mFPS; }
    void SetFramesPerSecond(int32_t fps) { mFPS = fps; }
    const std::string& GetNamePrefix() const { return mPrefix; }
    // A different prefix rebuilds the frame list.
    void SetNamePrefix(std::string prefix);
    bool GetSnap() const { return mSnap; }
    void SetSnap(bool snap) { mSnap = snap; }
    size_t GetFrameCount() const { return mSpriteNames.size(); }
    bool IsPlaying() const { return mActive; }
    void Play() { mActive = true; }
    void Pause() { mActive = false; }
    void SetRemainDelay(int32_t cycles) { mRemainDelay = cycles; }
    int32_t GetRemainDelay() const { return mRemainDelay; }

    void RebuildSpriteList();
    void ResetToBeginning();

protected:
    void Start() override;
    void Update() override;

private:
    engine::ui::Sprite* TheSprite();
    void Show(const std::string& name);

    int32_t mFPS = 30;
    std::string mPrefix;
    bool mSnap = true;
    engine::Handle<engine::ui::Sprite> mSprite;
    float mDelta = 0;
    bool mActive = true;
    std::vector<std::string> mSpriteNames;
    int32_t mRemainDelay = 0;
};

// Keeps the sprite on its object at its atlas entry's size.
class UISpriteSnap final : public engine::Component
{
protected:
    void Update() override;
};
