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

ZKCharacterRenderManager* ZKCharacterRenderManager::Create()
{
    engine::World* world = engine::World::Current();
    const auto source = ZKResourceLoaderRegistry::Load<engine::ObjectTemplate>(TemplatePath);
    engine::Object* copy = world && source ? world->GetTemplates().Instantiate(*source) : nullptr;
    return copy ? copy->GetComponent<ZKCharacterRenderManager>() : nullptr;
}

ZKCharacterChangeDirectType ZKCharacterRenderManager::CostumeDirect(ZKAvatarStateType pose, ZKAvatarSkinType skin)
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

void ZKCharacterRenderManager::ChangeCostume(ZKAvatarStateType pose, ZKAvatarSkinType skin, uint32_t itemUID,
                                             ShowCallback callback)
{
    PlayChangeDirect(CostumeDirect(pose, skin), [this, itemUID, skin, callback = std::move(callback)]
                     { ShowCostume(itemUID, false, skin, callback); });
}

void ZKCharacterRenderManager::ChangeAccessory(ZKAvatarStateType pose, ZKAvatarSkinType skin, uint32_t itemUID,
                                               ShowCallback callback)
{
    PlayChangeDirect(CostumeDirect(pose, skin), [this, itemUID, skin, callback = std::move(callback)]
                     { ShowAccessory(itemUID, false, skin, callback); });
}

void ZKCharacterRenderManager::ChangeGuitar(ZKAvatarStateType pose, ZKAvatarSkinType skin, uint32_t itemUID,
                                            ShowCallback callback)
{
    PlayChangeDirect(GuitarDirect(pose), [this, itemUID, skin, callback = std::move(callback)]
                     { ShowGuitar(itemUID, false, skin, callback); });
}

void ZKCharacterRenderManager::SetSotringOrder(int order)
{
    m_CurrSortingOrder = order;
    m_effectOrder = order + 1;
    for (ZKCharacterRenderType kind :
         {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Accessory})
        if (ZKCharacterRenderObject* part = GetCurrentRenderObject(kind))
            part->SetSotringOrder(order);
}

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

void ZKCharacterRenderManager::ShowChangeDirectContainer(int index)
{
    m_shown = index;
    for (size_t i = 0; i < m_ChangeDirectContainer.size(); ++i)
        if (engine::Object* container = m_ChangeDirectContainer[i].Get())
            container->SetActive(static_cast<int>(i) == index);
}

void ZKCharacterRenderManager::StopChangeDirect()
{
    if (m_running == engine::RoutineId{})
        return;
    StopRoutine(m_running);
    m_running = {};
}

void ZKCharacterRenderManager::PlayChangeDirect(ZKCharacterChangeDirectType type, std::function<void()> exchange)
{
    // A change during a running effect drops that effect's exchange if it
    // had not run yet: only the last asked-for part shows.
    StopChangeDirect();
    ShowChangeDirectContainer(-1);
    m_running = StartRoutine(ChangeDirectRoutine(type, std::move(exchange)));
}

float ZKCharacterRenderManager::GetChangeDirectProgress() const
{
    if (!IsChangeDirectRunning() || m_ChangeAvatarClipLength <= 0)
        return 0;
    const float elapsed = GetObject().GetWorld().GetClock().GetTime() - m_effectStart;
    return std::clamp(elapsed / m_ChangeAvatarClipLength, 0.0f, 1.0f);
}

namespace
{
constexpr double kFrameSumSlack = 1e-4;
}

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
    if ((locker = ZKInputLocker::Instance()))
        locker->DirectUnLock(ChangeLock);
    co_await engine::Seconds(tail);
    co_await engine::EndOfFrame{};
    ShowChangeDirectContainer(-1);
    m_running = {};
}

int ZKCharacterRenderManager::Draw(engine::ui::SpriteSource& sprites, engine::DrawList& list, engine::Vector2 origin,
                                   float scale)
{
    int drawn = DrawCharacter(sprites, list, origin, scale);
    if (m_shown < 0)
        return drawn;
    // The change effect: sparkles circling the character, widest at the
    // exchange, gone by the end of the effect.
    engine::ui::SpriteFrame frame;
    if (!sprites.FindSprite(ZKCharacterArt::Atlas, ZKCharacterArt::SharedSprite("sparkle"), frame))
        return drawn;
    const float t = GetChangeDirectProgress();
    const float exchange = m_ChangeAvatarClipLength > 0 ? m_ChangeDelayTime / m_ChangeAvatarClipLength : 0.5f;
    const float grow = t < exchange ? t / std::max(exchange, 1e-3f) : 1.0f - (t - exchange) / std::max(1.0f - exchange, 1e-3f);
    const float radius = (60 + 110 * grow) * scale;
    const float size = (24 + 36 * grow) * scale;
    const engine::Vector2 centre{origin.x, origin.y - 170 * scale};
    const int count = 8;
    for (int i = 0; i < count; ++i)
    {
        const float a = (static_cast<float>(i) / count + t * 0.5f) * 2 * std::numbers::pi_v<float>;
        const engine::Vector2 p{centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius * 1.2f};
        const auto alpha = static_cast<uint8_t>(std::clamp(grow, 0.0f, 1.0f) * 255);
        list.Quad({p.x - size / 2, p.y - size / 2, size, size}, {255, 255, 255, alpha}, frame.texture, frame.uv);
    }
    // A soft puff over the body hides the exchange itself.
    const float puff = 150 * scale * grow;
    list.Quad({centre.x - puff / 2, centre.y - puff / 2, puff, puff},
              {255, 255, 255, static_cast<uint8_t>(std::clamp(grow * 0.85f, 0.0f, 1.0f) * 255)}, frame.texture, frame.uv);
    return drawn;
}
