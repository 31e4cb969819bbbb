/*
 * Turns an item uid into a visible part in two stages: loading fills a cache per kind, keyed by
 * resource name, and showing swaps a cached part in through a routine. ShowPart loads on demand,
 * parks the part off-screen, gives it the running animation and starts the swap, whose completion
 * records the part's name as current. That name is how the other methods find the shown part of a
 * kind, so until the swap ends they still get the old one. A ticket per kind settles overlapping
 * shows in favour of the latest. Drawing goes by the state of the cached objects and not by the
 * current names.
 */
#include "ZKCharacterRenderLoader.h"

#include "ZKCharacterAnimator.h"
#include "ZKCharacterRenderObject.h"
#include "ZKInputLocker.h"
#include "ZKResourceCache.h"

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/World.h"

#include <algorithm>
#include <memory>

namespace
{
// The order counts: ShownPartsInDrawOrder collects parts in it and sorts stably, so with equal
// sorting orders the costume is drawn first and the accessory last.
constexpr ZKCharacterRenderType kKinds[] = {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar,
                                            ZKCharacterRenderType::Accessory};

// Without a locker instance this does nothing and the swap still runs. The instance is looked up
// for each call, not kept, because a routine may be suspended between its lock and its unlock.
void Lock(std::string_view name)
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectLock(name);
}

void Unlock(std::string_view name)
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectUnLock(name);
}

// The local values are written after the parenting, so the child sits exactly on its parent
// whatever the parenting did to them. With a null parent the child stays where it is in the
// hierarchy and only its local values are reset.
void ResetLocal(engine::Object& child, engine::Object* parent)
{
    if (parent)
        child.GetTransform().SetParent(&parent->GetTransform(), false);
    child.GetTransform().SetLocalPosition({0, 0, 0});
    child.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    child.GetTransform().SetLocalScale({1, 1, 1});
}
} // namespace

// The kind is checked before it becomes an index, since another value would reach outside the
// three-element arrays.
ZKCharacterRenderLoader::Cache* ZKCharacterRenderLoader::CacheOf(ZKCharacterRenderType type)
{
    return ZKIsCharacterRenderType(type) ? &m_caches[static_cast<int>(type)] : nullptr;
}

const ZKCharacterRenderLoader::Cache* ZKCharacterRenderLoader::GetCache(ZKCharacterRenderType type) const
{
    return ZKIsCharacterRenderType(type) ? &m_caches[static_cast<int>(type)] : nullptr;
}

// A ResourceNames function, when set, replaces the default lookup entirely. Its result is used as
// it is; an empty name is turned away later by ShowPart.
std::string ZKCharacterRenderLoader::NameOf(ZKCharacterRenderType type, uint32_t itemUID) const
{
    return ResourceNames ? ResourceNames(type, itemUID)
                         : ZKCharacterResourceName::GetResourceName(type, itemUID);
}

// Drops only handles and names. The show tickets keep counting, so a swap that is still waiting
// can be compared with later shows.
bool ZKCharacterRenderLoader::Initialize()
{
    for (int i = 0; i < 3; ++i)
    {
        m_caches[i].clear();
        m_currentNames[i].clear();
    }
    return true;
}

void ZKCharacterRenderLoader::SetParent(engine::Object& parent)
{
    ResetLocal(GetObject(), &parent);
}

void ZKCharacterRenderLoader::SetActive(bool active)
{
    GetObject().SetActive(active);
}

// Goes from the kind to its current name, then to the cache entry, then to the live object, and
// gives null as soon as one of these is missing.
ZKCharacterRenderObject* ZKCharacterRenderLoader::GetCurrentRenderObject(ZKCharacterRenderType type) const
{
    const Cache* cache = GetCache(type);
    // One branch is a temporary, so the expression yields a copy whose life the reference extends;
    // it is not an alias of the stored name.
    const std::string& name = cache ? m_currentNames[static_cast<int>(type)] : std::string();
    if (!cache || name.empty())
        return nullptr;
    const auto it = cache->find(name);
    return it == cache->end() ? nullptr : it->second.Get();
}

std::string ZKCharacterRenderLoader::GetCurrentResourceName(ZKCharacterRenderType type) const
{
    return ZKIsCharacterRenderType(type) ? m_currentNames[static_cast<int>(type)] : std::string();
}

// Only the name changes here, no object is shown or hidden. If the name is not in the cache,
// GetCurrentRenderObject gives null for this kind.
void ZKCharacterRenderLoader::SetCurrentResourceName(ZKCharacterRenderType type, std::string name)
{
    if (ZKIsCharacterRenderType(type))
        m_currentNames[static_cast<int>(type)] = std::move(name);
}

// The second kind passed on is the part whose animation the new one takes over: a costume follows
// the guitar, while guitar and accessory follow the costume.
void ZKCharacterRenderLoader::ShowCostume(uint32_t itemUID, bool immediateChange, ZKAvatarSkinType skin,
                                          ShowCallback callback)
{
    ShowPart(itemUID, ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, skin, immediateChange,
             std::move(callback));
}

void ZKCharacterRenderLoader::ShowGuitar(uint32_t itemUID, bool immediateChange, ZKAvatarSkinType skin,
                                         ShowCallback callback)
{
    ShowPart(itemUID, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Costume, skin, immediateChange,
             std::move(callback));
}

void ZKCharacterRenderLoader::ShowAccessory(uint32_t itemUID, bool immediateChange, ZKAvatarSkinType skin,
                                            ShowCallback callback)
{
    ShowPart(itemUID, ZKCharacterRenderType::Accessory, ZKCharacterRenderType::Costume, skin, immediateChange,
             std::move(callback));
}

// Destroys every cached part of the kind but the current one. The kind must already be checked, as
// LoadRenderObject does, because it is used as an index directly.
void ZKCharacterRenderLoader::SweepCache(ZKCharacterRenderType type)
{
    Cache& cache = m_caches[static_cast<int>(type)];
    const std::string& current = m_currentNames[static_cast<int>(type)];
    // The current part's handle is copied out first, because clearing the map drops it with the
    // others; it goes back in only if its object is still alive.
    engine::Handle<ZKCharacterRenderObject> kept;
    if (const auto it = cache.find(current); it != cache.end())
        kept = it->second;
    for (auto& [name, part] : cache)
        if (name != current)
            if (ZKCharacterRenderObject* object = part.Get())
                GetWorld().DestroyImmediate(&object->GetObject());
    cache.clear();
    if (kept.Get())
        cache.emplace(current, kept);
    ZKResourceCache::PurgeExpired();
    ZKResourceLoaderRegistry::ReleaseAll();
}

// Calls the callback exactly once on every path and before returning, with null for an unknown
// kind or a failed load. PreloadPart and ShowPart rely on this when they capture locals by
// reference.
void ZKCharacterRenderLoader::LoadRenderObject(uint32_t itemUID, ZKCharacterRenderType type,
                                               const std::function<void(ZKCharacterRenderObject*)>& callback)
{
    const std::string name = NameOf(type, itemUID);
    Cache* cache = CacheOf(type);
    if (!cache)
    {
        callback(nullptr);
        return;
    }
    // An entry whose object is gone counts as a miss; the new part then overwrites it under the
    // same name.
    if (const auto it = cache->find(name); it != cache->end() && it->second.Get())
    {
        callback(it->second.Get());
        return;
    }
    // With the limit at 5, a load that finds five entries first sweeps them down to the current
    // part at most, so the new one makes two.
    if (cache->size() >= MaxCacheCount)
        SweepCache(type);
    const auto source = ZKResourceCache::GetCached<engine::ObjectTemplate>(name);
    engine::Object* instance = source ? GetWorld().GetTemplates().Instantiate(*source) : nullptr;
    if (!instance)
    {
        callback(nullptr);
        return;
    }
    ZKCharacterRenderObject* part = instance->GetComponent<ZKCharacterRenderObject>();
    // A part that brings its own component keeps its own pose type. The pose matters later: it
    // decides whether animation is copied and whether the swap waits for the end of the frame.
    if (!part)
    {
        part = instance->AddComponent<ZKCharacterRenderObject>();
        part->ChAvatarStateType =
            AvatarStates ? AvatarStates(itemUID) : ZKCharacterResourceName::GetAvatarStateType(itemUID);
    }
    // Loaded parts stay inactive, so a preload alone puts nothing on screen; CopyAnimatorState or
    // the swap routine switches them on.
    instance->SetActive(false);
    (*cache)[name] = engine::Handle<ZKCharacterRenderObject>(part);
    callback(part);
}

void ZKCharacterRenderLoader::PreloadPart(uint32_t itemUID, ZKCharacterRenderType type, ShowCallback callback)
{
    LoadRenderObject(itemUID, type,
                     [&callback](ZKCharacterRenderObject* part)
                     {
                         if (callback)
                             callback(part != nullptr);
                     });
}

void ZKCharacterRenderLoader::ShowPart(uint32_t itemUID, ZKCharacterRenderType type,
                                       ZKCharacterRenderType animationSource, ZKAvatarSkinType skin,
                                       bool immediateChange, ShowCallback callback)
{
    // The callback gets false for an empty name, an unknown kind or a failed load, true at once if
    // the part is already current, and otherwise the result of the swap routine.
    const std::string name = NameOf(type, itemUID);
    Cache* cache = CacheOf(type);
    if (name.empty() || !cache)
    {
        if (callback)
            callback(false);
        return;
    }
    const auto cached = cache->find(name);
    if (cached == cache->end() || !cached->second.Get())
    {
        bool loaded = false;
        // The load finishes inside this call, so the flag is already set on the next line. Only a
        // successful load calls ShowPart again, which then finds the part in the cache and gets
        // past this block.
        PreloadPart(itemUID, type, [&loaded](bool ok) { loaded = ok; });
        if (loaded)
            ShowPart(itemUID, type, animationSource, skin, immediateChange, std::move(callback));
        else if (callback)
            callback(false);
        return;
    }
    ZKCharacterRenderObject* old = GetCurrentRenderObject(type);
    ZKCharacterRenderObject* next = cached->second.Get();
    const size_t index = static_cast<size_t>(type);
    // Taken even if the part is already current, so asking for it again cancels a waiting swap.
    // With A shown and a swap to B waiting on ticket 1, a new show of A takes ticket 2; B's
    // routine sees 1 against 2, hides B and reports false.
    const uint64_t ticket = ++m_showTickets[index];
    m_wantedParts[index] = engine::Handle<ZKCharacterRenderObject>(next);
    if (old == next)
    {
        next->SetSkin(skin);
        if (callback)
            callback(true);
        return;
    }
    engine::Object* parent = m_chParent.Get();
    ResetLocal(next->GetObject(), parent ? parent : &GetObject());
    // Off-screen until the swap, so its first frame is never seen half set.
    next->GetObject().GetTransform().SetLocalPosition({9999, 9999, 9999});
    // Falls back to the outgoing part of the same kind when the sibling kind shows nothing. With
    // neither, as on a first show, the new part starts in its own state.
    ZKCharacterRenderObject* source = GetCurrentRenderObject(animationSource);
    if (!source)
        source = old;
    if (source)
        CopyAnimatorState(*source, *next, 0);
    // The completion records the name before it runs the caller's callback, so the callback
    // already finds the new part as the current one.
    StartRoutine(ChangeRenderObjectRoutine(name, immediateChange, skin, type, ticket,
                                           engine::Handle<ZKCharacterRenderObject>(old),
                                           engine::Handle<ZKCharacterRenderObject>(next),
                                           [this, type, name, callback = std::move(callback)](bool shown)
                                           {
                                               if (shown)
                                                   SetCurrentResourceName(type, name);
                                               if (callback)
                                                   callback(shown);
                                           }));
}

// Works only between parts of the same pose; otherwise the target stays inactive until the swap.
// Activating it here shows nothing, as ShowPart has already moved it off-screen.
void ZKCharacterRenderLoader::CopyAnimatorState(ZKCharacterRenderObject& from, ZKCharacterRenderObject& to,
                                                int layer)
{
    if (from.ChAvatarStateType != to.ChAvatarStateType)
        return;
    to.GetObject().SetActive(true);
    ZKCharacterAnimator* source = from.CharacterAnimator();
    ZKCharacterAnimator* target = to.CharacterAnimator();
    if (!source || !target)
        return;
    // Triggers are mirrored both ways: set ones carry over, and ones left on a cached part from
    // its last use are cleared.
    for (const char* trigger : ZKCharacterAnimTriggerNames)
    {
        if (source->GetBool(trigger))
            target->SetTrigger(trigger);
        else
            target->ResetTrigger(trigger);
    }
    const auto state = source->GetCurrentState(layer);
    if (state.name.empty())
        return;
    target->Play(state.name, 0, state.normalizedTime);
    // Every shown part restarts in step with the new one.
    for (ZKCharacterRenderType kind : kKinds)
        if (ZKCharacterRenderObject* part = GetCurrentRenderObject(kind))
            if (ZKCharacterAnimator* animator = part->CharacterAnimator())
                animator->Play(state.name, 0, state.normalizedTime);
}

// Parameters come by value because the routine outlives the ShowPart call that starts it. Parts
// come as handles, since either object may be destroyed while it waits.
engine::Routine ZKCharacterRenderLoader::ChangeRenderObjectRoutine(
    std::string lockName, bool immediateChange, ZKAvatarSkinType skin, ZKCharacterRenderType type,
    uint64_t ticket, engine::Handle<ZKCharacterRenderObject> from, engine::Handle<ZKCharacterRenderObject> to,
    std::function<void(bool)> completion)
{
    ++m_runningSwaps;
    Lock(lockName);
    ZKCharacterRenderObject* oldPart = from.Get();
    ZKCharacterRenderObject* newPart = to.Get();
    // A change between poses swaps without waiting, as immediateChange does. If there is no old
    // part the poses do not count as different, so a first show waits for the end of the frame.
    const bool posesDiffer = oldPart && newPart && oldPart->ChAvatarStateType != newPart->ChAvatarStateType;
    if (!posesDiffer && !immediateChange)
        co_await engine::EndOfFrame{};
    const size_t index = static_cast<size_t>(type);
    if (ticket != m_showTickets[index])
    {
        // A later show of this kind decides what is shown; the part staged
        // here goes back to hiding unless that show wants it too, and then
        // this show's item is shown after all.
        ZKCharacterRenderObject* staged = to.Get();
        // With shows of B, C and B again waiting on tickets 1, 2 and 3, the first reports true
        // because B is still wanted, the second hides C and reports false, and the third does the
        // real swap.
        const bool stillWanted = staged && staged == m_wantedParts[index].Get();
        if (staged && !stillWanted && staged != GetCurrentRenderObject(type))
            staged->GetObject().SetActive(false);
        completion(stillWanted);
        Unlock(lockName);
        --m_runningSwaps;
        co_return;
    }
    // No wait lies between hiding the old part and placing the new one, so no frame shows both or
    // neither.
    if (ZKCharacterRenderObject* old = from.Get())
        old->GetObject().SetActive(false);
    if (ZKCharacterRenderObject* part = to.Get())
    {
        part->GetObject().SetActive(true);
        // The order is read here and not at staging, so a change of order during the wait still
        // reaches the new part.
        part->SetSotringOrder(m_CurrSortingOrder);
        part->GetObject().GetTransform().SetLocalPosition({0, 0, 0});
        part->SetEnableMecanim(true);
        part->SetSkin(skin);
    }
    completion(true);
    Unlock(lockName);
    --m_runningSwaps;
}

void ZKCharacterRenderLoader::InitShowCharacterDecoAll(uint32_t costumeUID, uint32_t guitarUID,
                                                       uint32_t accessoryUID, ZKAvatarSkinType skin,
                                                       ShowCallback callback)
{
    StartRoutine(ShowAllRoutine(costumeUID, guitarUID, accessoryUID, skin, std::move(callback)));
}

engine::Routine ZKCharacterRenderLoader::ShowAllRoutine(uint32_t costumeUID, uint32_t guitarUID,
                                                        uint32_t accessoryUID, ZKAvatarSkinType skin,
                                                        ShowCallback callback)
{
    // Loads all three parts before showing any, so a slow load cannot leave her half dressed. The
    // counter ignores each result, so a failed part cannot block the waits, and the final true
    // means that all three have ended, not that each is shown.
    static constexpr const char* kLock = "CoShowCharacterDecoAll";
    Lock(kLock);
    // The counter is shared because copies of the lambda go into the swap routines, which keep it
    // alive on their own.
    auto pending = std::make_shared<int>(3);
    const auto count = [pending](bool) { --*pending; };
    PreloadPart(costumeUID, ZKCharacterRenderType::Costume, count);
    PreloadPart(guitarUID, ZKCharacterRenderType::Guitar, count);
    PreloadPart(accessoryUID, ZKCharacterRenderType::Accessory, count);
    auto done = [pending] { return *pending < 1; };
    co_await engine::Until(done);
    *pending = 3;
    // The counter has to be back at 3 before these calls, since a show may end inside its call,
    // for example when the part is already current.
    ShowPart(costumeUID, ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, skin, false, count);
    ShowPart(guitarUID, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Costume, skin, false, count);
    ShowPart(accessoryUID, ZKCharacterRenderType::Accessory, ZKCharacterRenderType::Costume, skin, false,
             count);
    co_await engine::Until(done);
    co_await engine::EndOfFrame{};
    if (callback)
        callback(true);
    Unlock(kLock);
}

void ZKCharacterRenderLoader::SetCurrentAnimatorStateForRender(ZKCharacterAnimState state, int layer,
                                                               float normalizedTime)
{
    for (ZKCharacterRenderType kind : kKinds)
        if (ZKCharacterRenderObject* part = GetCurrentRenderObject(kind))
            if (ZKCharacterAnimator* animator = part->CharacterAnimator())
            {
                // Triggers are cleared before the state is played, so one still set cannot lead
                // the animator out of it again. The same state and time go to each shown part,
                // which keeps them in step.
                for (const char* trigger : ZKCharacterAnimTriggerNames)
                    animator->ResetTrigger(trigger);
                animator->Play(ZKCharacterAnimStateNames[static_cast<size_t>(state)], layer, normalizedTime);
            }
}

void ZKCharacterRenderLoader::PlaySmile()
{
    if (ZKCharacterRenderObject* accessory = GetCurrentRenderObject(ZKCharacterRenderType::Accessory))
        accessory->PlaySmile();
}

// Walks the caches, so during a swap the old part is still listed until it is made inactive. The
// 9000 test leaves out parts that ShowPart has parked at 9999. The pointers should not be kept, as
// a later sweep may destroy the objects.
std::vector<ZKCharacterRenderObject*> ZKCharacterRenderLoader::ShownPartsInDrawOrder() const
{
    std::vector<ZKCharacterRenderObject*> shown;
    for (ZKCharacterRenderType kind : kKinds)
        for (const auto& [name, handle] : m_caches[static_cast<int>(kind)])
        {
            ZKCharacterRenderObject* part = handle.Get();
            if (!part || !part->GetObject().IsActiveInHierarchy() ||
                part->GetObject().GetTransform().GetLocalPosition().x > 9000)
                continue;
            shown.push_back(part);
        }
    // Lower orders first; parts of one order keep costume, guitar, accessory.
    std::stable_sort(shown.begin(), shown.end(),
                     [](ZKCharacterRenderObject* a, ZKCharacterRenderObject* b)
                     { return a->GetSortingOrder() < b->GetSortingOrder(); });
    return shown;
}

int ZKCharacterRenderLoader::DrawCharacter(engine::ui::SpriteSource& sprites, engine::DrawList& list,
                                           engine::Vector2 origin, float scale)
{
    int drawn = 0;
    for (ZKCharacterRenderObject* part : ShownPartsInDrawOrder())
        drawn += part->Draw(sprites, list, origin, scale);
    return drawn;
}
