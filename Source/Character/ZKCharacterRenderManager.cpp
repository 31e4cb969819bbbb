/*
 * Covers each change of costume, guitar or accessory with a short effect and draws both the parts
 * and the effect. A change picks the effect from pose and skin, then starts a routine that shows
 * its container, runs the exchange after a delay, lets the rest of the clip play and hides the
 * container. The exchange is what calls the show methods, so the part changes behind the effect at
 * its fullest. Drawing works from the shown index and the time since the start, with no state of
 * its own, and only one effect runs at a time.
 */
#include "ZKCharacterRenderManager.h"

#include "ZKCharacterArt.h"
#include "ZKCharacterRenderObject.h"
#include "ZKInputLocker.h"
#include "ZKResourceCache.h"

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/World.h"
#include "engine/ui/UIDraw.h"

#include <cmath>
#include <numbers>

#include <algorithm>

// Gives null if there is no current world, the template does not load or the copy has no such
// component.
ZKCharacterRenderManager* ZKCharacterRenderManager::Create()
{
    engine::World* world = engine::World::Current();
    const auto source = ZKResourceLoaderRegistry::Load<engine::ObjectTemplate>(TemplatePath);
    engine::Object* copy = world && source ? world->GetTemplates().Instantiate(*source) : nullptr;
    return copy ? copy->GetComponent<ZKCharacterRenderManager>() : nullptr;
}

// Skin matters only when sitting: Stand has one effect for both skins, and a pose that is neither
// Stand nor Sit ends at Costume00_N.
ZKCharacterChangeDirectType ZKCharacterRenderManager::CostumeDirect(ZKAvatarStateType pose,
                                                                    ZKAvatarSkinType skin)
{
    if (pose == ZKAvatarStateType::Stand)
        return ZKCharacterChangeDirectType::Costume01;
    if (pose == ZKAvatarStateType::Sit && skin == ZKAvatarSkinType::Twist)
        return ZKCharacterChangeDirectType::Costume00_T;
    return ZKCharacterChangeDirectType::Costume00_N;
}

ZKCharacterChangeDirectType ZKCharacterRenderManager::GuitarDirect(ZKAvatarStateType pose)
{
    return pose == ZKAvatarStateType::Stand ? ZKCharacterChangeDirectType::Guitar01
                                            : ZKCharacterChangeDirectType::Guitar00;
}

// The show is packed into a function that runs only when the effect reaches its exchange. The
// callback therefore comes after that, and not at all if another change cuts in first.
void ZKCharacterRenderManager::ChangeCostume(ZKAvatarStateType pose, ZKAvatarSkinType skin, uint32_t itemUID,
                                             ShowCallback callback)
{
    PlayChangeDirect(CostumeDirect(pose, skin), [this, itemUID, skin, callback = std::move(callback)]
                     { ShowCostume(itemUID, false, skin, callback); });
}

void ZKCharacterRenderManager::ChangeAccessory(ZKAvatarStateType pose, ZKAvatarSkinType skin,
                                               uint32_t itemUID, ShowCallback callback)
{
    // Accessories have no effect of their own and use the one the costume would get.
    PlayChangeDirect(CostumeDirect(pose, skin), [this, itemUID, skin, callback = std::move(callback)]
                     { ShowAccessory(itemUID, false, skin, callback); });
}

void ZKCharacterRenderManager::ChangeGuitar(ZKAvatarStateType pose, ZKAvatarSkinType skin, uint32_t itemUID,
                                            ShowCallback callback)
{
    PlayChangeDirect(GuitarDirect(pose), [this, itemUID, skin, callback = std::move(callback)]
                     { ShowGuitar(itemUID, false, skin, callback); });
}

// The effect goes one above the parts: order 10 puts parts at 10 and the effect at 11. Only
// current parts are updated here; one swapped in later takes the stored order from the swap
// routine.
void ZKCharacterRenderManager::SetSotringOrder(int order)
{
    m_CurrSortingOrder = order;
    m_effectOrder = order + 1;
    for (ZKCharacterRenderType kind :
         {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Accessory})
        if (ZKCharacterRenderObject* part = GetCurrentRenderObject(kind))
            part->SetSotringOrder(order);
}

// Null for a pose other than Stand or Sit, and also when the anchor object does not exist, so
// callers have to check.
engine::Object* ZKCharacterRenderManager::GetGuitarTransformByType(ZKAvatarStateType pose) const
{
    if (pose == ZKAvatarStateType::Stand)
        return m_StandGuitarParent.Get();
    if (pose == ZKAvatarStateType::Sit)
        return m_SitGuitarParent.Get();
    return nullptr;
}

engine::Object* ZKCharacterRenderManager::GetBalloonTransformByType(ZKAvatarStateType pose) const
{
    if (pose == ZKAvatarStateType::Stand)
        return m_StandBalloonParent.Get();
    if (pose == ZKAvatarStateType::Sit)
        return m_SitBalloonParent.Get();
    return nullptr;
}

// An index of -1 matches no container and so hides them all. The index is stored as well because
// Draw uses it to decide whether and which effect to paint, even if that container is missing.
void ZKCharacterRenderManager::ShowChangeDirectContainer(int index)
{
    m_shown = index;
    for (size_t i = 0; i < m_ChangeDirectContainer.size(); ++i)
        if (engine::Object* container = m_ChangeDirectContainer[i].Get())
            container->SetActive(static_cast<int>(i) == index);
}

// Ends only the routine; the container stays as it was, so PlayChangeDirect hides it itself. An
// empty id means that nothing runs.
void ZKCharacterRenderManager::StopChangeDirect()
{
    if (m_running == engine::RoutineId{})
        return;
    StopRoutine(m_running);
    m_running = {};
}

void ZKCharacterRenderManager::PlayChangeDirect(ZKCharacterChangeDirectType type,
                                                std::function<void()> exchange)
{
    // A change during a running effect drops that effect's exchange if it
    // had not run yet: only the last asked-for part shows.
    StopChangeDirect();
    // A stopped routine never reaches the hide at its own end, so the old effect is cleared here
    // before the next one starts.
    ShowChangeDirectContainer(-1);
    m_running = StartRoutine(ChangeDirectRoutine(type, std::move(exchange)));
}

float ZKCharacterRenderManager::GetChangeDirectProgress() const
{
    // A clip without length counts as no progress, which also keeps the division below from a zero
    // divisor. With a 2 second clip, 0.5 seconds after the start gives 0.25.
    if (!IsChangeDirectRunning() || m_ChangeAvatarClipLength <= 0)
        return 0;
    const float elapsed = GetObject().GetWorld().GetClock().GetTime() - m_effectStart;
    return std::clamp(elapsed / m_ChangeAvatarClipLength, 0.0f, 1.0f);
}

namespace
{
// In seconds, and far below a 1/60 second frame (about 0.0167).
constexpr double kFrameSumSlack = 1e-4;
}

// With a clip of 2 seconds and a delay of 0.5, the exchange runs at about 0.5 and the container
// hides about 1.5 seconds later. A delay longer than the clip makes the tail zero, so the effect
// ends soon after the exchange.
engine::Routine ZKCharacterRenderManager::ChangeDirectRoutine(ZKCharacterChangeDirectType type,
                                                              std::function<void()> exchange)
{
    ZKInputLocker* locker = ZKInputLocker::Instance();
    if (locker)
        locker->DirectLock(ChangeLock);
    m_effectStart = GetObject().GetWorld().GetClock().GetTime();
    ShowChangeDirectContainer(static_cast<int>(type));
    const float tail = std::max(0.0f, m_ChangeAvatarClipLength - m_ChangeDelayTime);
    // Frame steps add up just short of their sum (30 x 1/60 < 0.5): a hair
    // of slack keeps the exchange in the frame that reaches the delay.
    co_await engine::Seconds(m_ChangeDelayTime - kFrameSumSlack);
    co_await engine::EndOfFrame{};
    exchange();
    // The locker is fetched again because it may have gone during the wait. Input is held only up
    // to the exchange, so another change can start while the effect fades.
    if ((locker = ZKInputLocker::Instance()))
        locker->DirectUnLock(ChangeLock);
    co_await engine::Seconds(tail);
    co_await engine::EndOfFrame{};
    ShowChangeDirectContainer(-1);
    // Cleared by the routine itself, so a later StopChangeDirect does not try to stop one that has
    // ended.
    m_running = {};
}

int ZKCharacterRenderManager::Draw(engine::ui::SpriteSource& sprites, engine::DrawList& list,
                                   engine::Vector2 origin, float scale)
{
    // The effect's renderers sort above the parts they were given the order
    // of; a part sorted higher still covers them.
    int drawn = 0;
    // The parts come sorted by order, so one index splits them around the effect. With an effect
    // order of 11, parts at 10, 10 and 12 give two parts, the effect, then the last part. The
    // result counts what the parts drew, not the effect.
    const std::vector<ZKCharacterRenderObject*> parts = ShownPartsInDrawOrder();
    size_t next = 0;
    if (m_shown >= 0)
    {
        for (; next < parts.size() && parts[next]->GetSortingOrder() <= GetEffectRendererOrder(); ++next)
            drawn += parts[next]->Draw(sprites, list, origin, scale);
        DrawChangeDirect(sprites, list, origin, scale);
    }
    for (; next < parts.size(); ++next)
        drawn += parts[next]->Draw(sprites, list, origin, scale);
    return drawn;
}

namespace
{
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Wraps into 0 to 1, for negative values too: 1.2 gives 0.2 and -0.25 gives 0.75. The repeating
// motions below are built on it.
float Fraction(float v)
{
    return v - std::floor(v);
}

// Clamps before scaling, as a value outside the byte range must not reach the cast; 0.5 becomes
// 127.
uint8_t Alpha(float a)
{
    return static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
}

// One picture of the effect, centred, in the given tint.
struct EffectBrush
{
    // Held by reference, so a brush must not outlive the draw call it was made for.
    engine::ui::SpriteSource& sprites;
    engine::DrawList& list;

    void operator()(const char* piece, engine::Vector2 centre, engine::Vector2 size,
                    engine::Color32 tint) const
    {
        engine::ui::SpriteFrame frame;
        // The alpha test comes first, so an invisible piece costs no sprite lookup. A piece that
        // is not found is skipped.
        if (tint.a == 0 ||
            !sprites.FindSprite(ZKCharacterArt::Atlas, ZKCharacterArt::SharedSprite(piece), frame))
            return;
        // The quad takes its top left corner: centre (100, 100) with size 40 by 20 starts at (80,
        // 90).
        list.Quad({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, tint, frame.texture,
                  frame.uv);
    }
};
} // namespace

void ZKCharacterRenderManager::DrawChangeDirect(engine::ui::SpriteSource& sprites, engine::DrawList& list,
                                                engine::Vector2 origin, float scale) const
{
    const float t = GetChangeDirectProgress();
    // The exchange as a share of the clip. A 2 second clip with a 0.5 second delay gives 0.25, so
    // grow is 0.5 at t 0.125, 1 at 0.25, 0.5 again at 0.625 and 0 at the end. The small floors
    // below prevent a division by zero when the exchange lies at either end.
    const float exchange = m_ChangeAvatarClipLength > 0 ? m_ChangeDelayTime / m_ChangeAvatarClipLength : 0.5f;
    // Up to the exchange, then away: the effect is fullest when the part changes.
    const float grow = std::clamp(t < exchange ? t / std::max(exchange, 1e-3f)
                                               : 1.0f - (t - exchange) / std::max(1.0f - exchange, 1e-3f),
                                  0.0f, 1.0f);
    const EffectBrush draw{sprites, list};
    // Heights count upwards from the root while screen y grows downwards, hence the minus: at(0,
    // 170) lies 170 scaled units above the origin.
    const auto at = [&](float x, float y) {
        return engine::Vector2{origin.x + x * scale, origin.y - y * scale};
    };
    const auto square = [scale](float side) { return engine::Vector2{side * scale, side * scale}; };
    // Where the guitar effects burst from: the pose's guitar anchor.
    const auto guitarAt = [&](const engine::Handle<engine::Object>& anchor, float fallbackY)
    {
        // Without an anchor object the burst starts at the given height on the centre line. Only
        // the anchor's local position counts, not that of its parents.
        const engine::Object* o = anchor.Get();
        const engine::Vector3 p = o ? o->GetTransform().GetLocalPosition() : engine::Vector3{0, fallbackY, 0};
        return at(p.x, p.y);
    };
    // The enum values double as container indexes. Draw calls this only for an index of 0 or more.
    switch (static_cast<ZKCharacterChangeDirectType>(m_shown))
    {
    case ZKCharacterChangeDirectType::Costume00_N:
    {
        // Pale sparkles circling her, widest at the exchange, and a white puff.
        const engine::Vector2 centre = at(0, 170);
        for (int i = 0; i < 8; ++i)
        {
            // Eight sparkles stand 45 degrees apart and make half a turn over the clip. The radius
            // goes from 60 to 170, stretched by 1.2 in height.
            const float a = (static_cast<float>(i) / 8 + t * 0.5f) * kTau;
            const float r = (60 + 110 * grow) * scale;
            draw("sparkle", {centre.x + std::cos(a) * r, centre.y + std::sin(a) * r * 1.2f},
                 square(24 + 36 * grow), {255, 255, 255, Alpha(grow)});
        }
        draw("puff", centre, square(150 * grow), {255, 255, 255, Alpha(grow * 0.85f)});
        break;
    }
    case ZKCharacterChangeDirectType::Costume00_T:
    {
        // Pink and violet hearts spiralling up around her, a rosy ring at the exchange.
        for (int i = 0; i < 10; ++i)
        {
            // Hearts are a tenth of a cycle apart and start again at the bottom. At t 0.5 heart 5
            // has 0.7 + 0.5 = 1.2, which wraps to 0.2 and a height of 84.
            const float rise = Fraction(t * 1.4f + static_cast<float>(i) / 10);
            const float sway = std::sin((rise * 1.5f + static_cast<float>(i) * 0.37f) * kTau);
            const engine::Color32 tint = i % 2 ? engine::Color32{190, 110, 255, Alpha(grow)}
                                               : engine::Color32{255, 105, 170, Alpha(grow)};
            draw("heart", at(sway * (70 + 70 * grow), 20 + rise * 320), square(26 + 22 * grow), tint);
        }
        draw("ring", at(0, 170), square(120 + 200 * grow), {255, 140, 200, Alpha(grow * 0.9f)});
        break;
    }
    case ZKCharacterChangeDirectType::Guitar00:
    {
        // Golden notes fanned out of the guitar, a warm ring pulsing on it.
        const engine::Vector2 from = guitarAt(m_SitGuitarParent, 110);
        for (int i = 0; i < 7; ++i)
        {
            // Seven notes spread from -160 to -20 degrees; negative angles point up on screen, and
            // the middle one at -90 goes straight up.
            const float a = (-160 + 140 * static_cast<float>(i) / 6) * std::numbers::pi_v<float> / 180;
            // Uses t and not grow, so the notes fly out to 250, stay there after the exchange and
            // fade instead of coming back.
            const float d = (30 + 220 * std::min(t / std::max(exchange, 1e-3f), 1.0f)) * scale;
            const float bob = std::sin((t * 3 + static_cast<float>(i) * 0.5f) * kTau) * 10 * scale;
            draw("note", {from.x + std::cos(a) * d, from.y + std::sin(a) * d + bob},
                 {(30 + 16 * grow) * scale, (38 + 20 * grow) * scale}, {255, 205, 60, Alpha(grow)});
        }
        // Pulses twice per clip. Its alpha reaches zero as the ring reaches full size, which hides
        // the jump back to the small one.
        draw("ring", from, square(70 + 180 * Fraction(t * 2)),
             {255, 190, 70, Alpha(grow * (1 - Fraction(t * 2)))});
        break;
    }
    case ZKCharacterChangeDirectType::Costume01:
    {
        // A column of light: flat cyan rings sweeping from her feet to her
        // head and back, blue stars rising at her sides.
        for (int i = 0; i < 2; ++i)
        {
            // The second ring follows at 60 percent of the height: 198 against 330 at the
            // exchange.
            const float h = (i == 0 ? grow : grow * 0.6f) * 330;
            draw("ring", at(0, h), {(230 - 40 * static_cast<float>(i)) * scale, 56 * scale},
                 {120, 225, 255, Alpha(grow)});
        }
        for (int i = 0; i < 8; ++i)
        {
            const float rise = Fraction(t * 1.2f + static_cast<float>(i) / 8);
            // Odd stars rise on the right and even ones on the left, each losing up to half its
            // alpha on the way up.
            const float side = i % 2 ? 1.0f : -1.0f;
            draw("star", at(side * (95 + 10 * std::sin(rise * kTau)), rise * 340), square(22 + 18 * grow),
                 {150, 200, 255, Alpha(grow * (1 - rise * 0.5f))});
        }
        draw("sparkle", at(0, 190), {110 * scale * grow, 330 * scale * grow},
             {200, 245, 255, Alpha(grow * 0.6f)});
        break;
    }
    case ZKCharacterChangeDirectType::Guitar01:
    {
        // A burst of orange stars all round the guitar, two shock rings after them.
        const engine::Vector2 from = guitarAt(m_StandGuitarParent, 140);
        for (int i = 0; i < 10; ++i)
        {
            // Ten stars stand 36 degrees apart and make a quarter turn over the clip. Their
            // distance follows grow, so they fly out to 220 at the exchange and are drawn back to
            // 20 by the end.
            const float a = (static_cast<float>(i) / 10 + t * 0.25f) * kTau;
            const float d = (20 + 200 * grow) * scale;
            draw("star", {from.x + std::cos(a) * d, from.y + std::sin(a) * d}, square(24 + 26 * grow),
                 i % 2 ? engine::Color32{255, 150, 40, Alpha(grow)}
                       : engine::Color32{255, 220, 80, Alpha(grow)});
        }
        for (int i = 0; i < 2; ++i)
        {
            // The two rings are half a cycle apart: at t 0.5 one is at 0.75 with size 300 and the
            // other at 0.25 with size 140, so one is young while the other fades.
            const float wave = Fraction(t * 1.5f + static_cast<float>(i) * 0.5f);
            draw("ring", from, square(60 + 320 * wave), {255, 170, 60, Alpha(grow * (1 - wave))});
        }
        break;
    }
    }
}
