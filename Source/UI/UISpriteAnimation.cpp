/*
 * Steps a sprite through the atlas frames that share a name prefix, with a start delay counted in
 * whole cycles. Start or a new prefix collects the names, and Update then turns elapsed time into
 * frame steps. A second component keeps a sprite at the size of its current atlas frame.
 */
#include "UISpriteAnimation.h"

#include "ZKAtlasLibrary.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace
{
// Past this many cycles below zero an animation of ten frames or more stops,
// blank, at its tenth frame. Update no longer advances a stopped animation, so
// no later wrap revives it: only ResetToBeginning does.
constexpr int32_t kStopDelay = -10;
constexpr int32_t kStopFrame = 9;
} // namespace

engine::ui::Sprite* UISpriteDelayAnimation::TheSprite()
{
    if (!mSprite)
        mSprite = GetObject().GetComponent<engine::ui::Sprite>();
    return mSprite.Get();
}

void UISpriteDelayAnimation::SetNamePrefix(std::string prefix)
{
    if (prefix == mPrefix)
        return;
    mPrefix = std::move(prefix);
    RebuildSpriteList();
}

// frameIndex is not touched here; Update tests it against the new list's size before using it.
void UISpriteDelayAnimation::RebuildSpriteList()
{
    engine::ui::Sprite* sprite = TheSprite();
    mSpriteNames.clear();
    const ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    if (!sprite || !atlases || !atlases->HasAtlas(sprite->GetAtlas()))
        return;
    for (std::string& name : atlases->GetSpriteNames(sprite->GetAtlas()))
        if (name.starts_with(mPrefix))
            mSpriteNames.push_back(std::move(name));
    // The order is by text, so a10 comes before a2 and frame numbers need leading zeros.
    std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

void UISpriteDelayAnimation::Show(const std::string& name)
{
    engine::ui::Sprite* sprite = TheSprite();
    if (!sprite)
        return;
    // An empty name blanks the sprite, and its size is then left alone.
    sprite->SetSpriteName(name);
    if (!name.empty() && mSnap)
        sprite->MakePixelPerfect();
}

void UISpriteDelayAnimation::Start()
{
    RebuildSpriteList();
}

void UISpriteDelayAnimation::Update()
{
    if (!mActive || mSpriteNames.size() < 2 || mFPS < 1)
        return;
    // Capped at one second, which limits the catch-up after a long pause.
    mDelta += std::min(GetWorld().GetClock().GetUnscaledDeltaTime(), 1.0f);
    const float rate = 1.0f / static_cast<float>(mFPS);
    // One update can step several frames: at 10 per second, 0.25 seconds makes two steps and keeps
    // 0.05.
    while (rate < mDelta)
    {
        mDelta = rate > 0 ? mDelta - rate : 0;
        ++frameIndex;
        if (frameIndex >= kStopFrame && mRemainDelay <= kStopDelay)
            mActive = false;
        if (frameIndex >= static_cast<int32_t>(mSpriteNames.size()))
        {
            frameIndex = 0;
            if (mRemainDelay <= kStopDelay)
                mActive = true;
            // Each wrap uses up one cycle of delay: a delay of 2 stays blank for two cycles and
            // appears at the third.
            --mRemainDelay;
        }
        if (mActive && mRemainDelay <= 0)
            Show(mSpriteNames[static_cast<size_t>(frameIndex)]);
        else
            Show({});
    }
}

void UISpriteDelayAnimation::ResetToBeginning()
{
    mActive = true;
    frameIndex = 0;
    if (mRemainDelay > 0)
        Show({});
    else if (TheSprite() && !mSpriteNames.empty())
        Show(mSpriteNames.front());
}

void UISpriteSnap::Update()
{
    auto* sprite = GetObject().GetComponent<engine::ui::Sprite>();
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    engine::ui::SpriteFrame frame;
    if (!sprite || !atlases || !atlases->FindSprite(sprite->GetAtlas(), sprite->GetSpriteName(), frame))
        return;
    // Checked each update, so the size follows a change of sprite name, and is set only when it
    // differs.
    if (sprite->GetWidth() != frame.size.x || sprite->GetHeight() != frame.size.y)
        sprite->SetDimensions(frame.size.x, frame.size.y);
}
