/*
 * Flies a reward's picture along a curve and calls back when it lands. Launch makes the object and
 * starts one flight; LaunchPortions splits an amount over several flights that set out in turn,
 * and LaunchItemPortions chooses the item's picture for them. StartDirect fixes the curve, Step
 * advances the time and Place puts the picture where it belongs. The callback is moved out before
 * it is called, so that landing and destruction do not both report it.
 */
#include "ZKUILevelRewardMover.h"

#include "ZKHudBuild.h"
#include "ZKItemData.h"
#include "ZKMathUtil.h"
#include "ZKPopupServices.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <cmath>
#include <vector>

ZKUILevelRewardMover* ZKUILevelRewardMover::Launch(engine::Object& parent, const std::string& atlas,
                                                   const std::string& sprite, engine::Vector2 size,
                                                   engine::Vector3 start, engine::Vector3 end, float seconds,
                                                   float endScale, std::function<void()> arrived)
{
    engine::Object* o = parent.GetWorld().CreateObject("RewardFlight", &parent);
    auto* picture = o->AddComponent<engine::ui::Sprite>();
    picture->SetAtlas(atlas);
    picture->SetSpriteName(sprite);
    picture->SetDimensions(size.x, size.y);
    picture->SetDepth(50);
    auto* mover = o->AddComponent<ZKUILevelRewardMover>();
    mover->m_Duration = seconds;
    mover->m_MoveAnim = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
    mover->m_ScaleAnim = engine::ui::AnimationCurve::Linear(0, 1, 1, endScale);
    mover->m_arrived = std::move(arrived);
    mover->m_destroyOnArrival = true;
    // Must come after the settings above: it copies m_Duration and places the picture at once with
    // both curves.
    mover->StartDirect(start, end);
    return mover;
}

void ZKUILevelRewardMover::LaunchPortions(engine::Object& parent, const std::string& atlas,
                                          const std::string& sprite, engine::Vector2 size, engine::Vector3 start,
                                          engine::Vector3 end, int32_t amount, float endScale,
                                          std::function<void(int32_t)> landed, std::function<void()> last)
{
    const std::vector<int32_t> portions = ZKUIUtilText::SplitIntoSteps(amount, PortionCount);
    if (portions.empty() || amount <= 0)
    {
        // Nothing flies, yet the end is still reported, so a caller waiting for it is not left
        // hanging.
        if (last)
            last();
        return;
    }
    for (size_t i = 0; i < portions.size(); ++i)
    {
        const bool final = i + 1 == portions.size();
        // Each flight carries its own share, and only the final one carries the end. With three
        // portions that is i = 2, which waits two intervals.
        auto arrived = [landed, share = portions[i], last = final ? last : std::function<void()>{}]
        {
            if (landed)
                landed(share);
            if (last)
                last();
        };
        ZKUILevelRewardMover* mover =
            Launch(parent, atlas, sprite, size, start, end, PortionSeconds, endScale, std::move(arrived));
        // Launch has already put the picture at the start; the delay hides it there until its
        // turn. The first has no wait.
        mover->SetDelay(PortionInterval * static_cast<float>(i));
    }
}

void ZKUILevelRewardMover::LaunchItemPortions(engine::Object& parent, uint32_t itemUID, engine::Vector2 size,
                                              engine::Vector3 start, engine::Vector3 end, int32_t amount,
                                              std::function<void(int32_t)> landed, std::function<void()> last)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    const ZKItemData* item = find ? find(itemUID) : nullptr;
    // With no lookup, an unknown item or an item without an icon, a plain panel flies instead, and
    // the amount still lands.
    const bool pictured = item && !item->IconSprite.empty();
    LaunchPortions(parent, pictured ? item->IconAtlas : std::string(ZKHudBuild::CommonAtlas),
                   pictured ? item->IconSprite : std::string("UI_Panel"), size, start, end, amount, 1.0f,
                   std::move(landed), std::move(last));
}

void ZKUILevelRewardMover::SetDelay(float seconds)
{
    m_wait = seconds;
    // Only the sprite is disabled, not the object, so the wait goes on being counted in Step.
    if (auto* picture = GetObject().GetComponent<engine::ui::Sprite>())
        picture->SetEnabled(m_wait <= 0);
}

void ZKUILevelRewardMover::SetActive(bool active)
{
    if (GetObject().IsActiveSelf() != active)
        GetObject().SetActive(active);
}

void ZKUILevelRewardMover::StartDirect(engine::Vector3 start, engine::Vector3 end)
{
    m_start = start;
    m_end = end;
    m_elapsed = 0;
    // The flight keeps its own copy, so changing m_Duration later does not alter one under way.
    m_duration = m_Duration;
    const engine::Vector3 d{end.x - start.x, end.y - start.y, end.z - start.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // If start and end coincide the direction is zero and the path has no bend; the test avoids
    // dividing by zero.
    const engine::Vector3 n = length > 0.00001f ? engine::Vector3{d.x / length, d.y / length, d.z / length}
                                                : engine::Vector3{};
    // Always to the right of the flight.
    const engine::Vector3 offset{n.y * m_CurveFactor, -n.x * m_CurveFactor, 0};
    // The control points lie one and two thirds along the way, both pushed aside by m_CurveFactor.
    // A flight from the origin straight up to y 300 with a factor of 50 gets (50, 100) and (50,
    // 200).
    m_control1 = {start.x + d.x / 3 + offset.x, start.y + d.y / 3 + offset.y, start.z + d.z / 3};
    m_control2 = {start.x + 2 * d.x / 3 + offset.x, start.y + 2 * d.y / 3 + offset.y, start.z + 2 * d.z / 3};
    Place();
}

void ZKUILevelRewardMover::Place()
{
    // A flight without a duration counts as finished, which also avoids the division.
    const float u = m_duration > 0 ? m_elapsed / m_duration : 1.0f;
    GetObject().GetTransform().SetPosition(
        ZKMathUtil::EvaluateCubicBezier(m_start, m_control1, m_control2, m_end, m_MoveAnim.Evaluate(u)));
    const float scale = m_ScaleAnim.Evaluate(u);
    GetObject().GetTransform().SetLocalScale({scale, scale, scale});
}

void ZKUILevelRewardMover::Step(float deltaSeconds)
{
    if (m_wait > 0)
    {
        m_wait -= deltaSeconds;
        if (m_wait > 0)
            return;
        if (auto* picture = GetObject().GetComponent<engine::ui::Sprite>())
            picture->SetEnabled(true);
        // The time left over from the wait goes to the flight. With 0.05 s to wait, a step of 0.08
        // leaves m_wait at -0.03, so the flight begins 0.03 s in.
        deltaSeconds = -m_wait;
        m_wait = 0;
    }
    m_elapsed += deltaSeconds;
    Place();
    if (m_elapsed < m_duration)
        return;
    SetActive(false);
    if (m_destroyOnArrival)
        GetObject().Destroy();
    if (auto arrived = std::move(m_arrived))
        arrived();
}

void ZKUILevelRewardMover::Update()
{
    Step(static_cast<float>(GetWorld().GetClock().GetDeltaTime()));
}

void ZKUILevelRewardMover::OnDestroy()
{
    // A mover destroyed before it lands still reports its arrival, so the share it carried is not
    // lost.
    if (auto arrived = std::move(m_arrived))
        arrived();
}
