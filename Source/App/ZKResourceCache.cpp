/*
 * Loads resources through an ordered set of loaders and shares the results by path until they
 * expire. GetCachedKind looks in the map first, then asks the registry and stores what it found.
 * Expiry is measured on the clock that Tick advances, and nothing leaves the map by age until
 * PurgeExpired runs. Objects are held by shared pointer, so one removed from the cache lives on
 * while a caller still holds it.
 */
#include "ZKResourceCache.h"

#include "ZKAppEnvironment.h"

#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"

namespace
{
std::vector<std::unique_ptr<ZKResourceLoader>>& Loaders()
{
    // Built on first use, so registration does not depend on the order in which static objects are
    // initialized.
    static std::vector<std::unique_ptr<ZKResourceLoader>> loaders;
    return loaders;
}
} // namespace

std::shared_ptr<void> ZKResourcesFolderLoader::Load(std::string_view path, std::type_index kind)
{
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    if (kind == std::type_index(typeid(engine::ObjectTemplate)))
    {
        // The cache keeps its own copy: an entry must outlive neither the
        // library nor the world it came from.
        const engine::ObjectTemplate* found = world->GetTemplates().Find(path);
        return found ? std::make_shared<engine::ObjectTemplate>(*found) : nullptr;
    }
    // Kinds other than templates and text give null, which lets the registry go on to the next
    // loader.
    if (kind != std::type_index(typeid(ZKTextAsset)))
        return nullptr;
    auto text = world->GetResources().LoadText(path);
    if (!text.ok())
        return nullptr;
    return std::make_shared<ZKTextAsset>(ZKTextAsset{std::move(*text)});
}

void ZKResourceLoaderRegistry::Initialize()
{
    // Starting again drops every loader registered before, so further loaders must be registered
    // after this call.
    Loaders().clear();
    Register(std::make_unique<ZKResourcesFolderLoader>());
}

void ZKResourceLoaderRegistry::Register(std::unique_ptr<ZKResourceLoader> loader)
{
    if (!loader)
        return;
    const ZKResourceLoader& added = *loader;
    for (const auto& l : Loaders())
    {
        const ZKResourceLoader& have = *l;
        // typeid on a reference to a polymorphic object gives its actual class, so two different
        // loaders are told apart although both are held as ZKResourceLoader.
        if (typeid(have) == typeid(added))
            return;
    }
    Loaders().push_back(std::move(loader));
}

// The first loader with a result wins, so registration order is priority.
std::shared_ptr<void> ZKResourceLoaderRegistry::LoadKind(std::string_view path, std::type_index kind)
{
    for (const auto& l : Loaders())
        if (auto found = l->Load(path, kind))
            return found;
    return nullptr;
}

void ZKResourceLoaderRegistry::ReleaseAll()
{
    for (const auto& l : Loaders())
        l->Release();
}

size_t ZKResourceLoaderRegistry::LoaderCount()
{
    return Loaders().size();
}

bool ZKResourceCache::Initialize()
{
    return Initialize(ZKAppEnvironment::HasLargeGraphicsMemory());
}

bool ZKResourceCache::Initialize(bool largeGraphicsMemory)
{
    // Applies to entries added from now on; those already cached keep the expiry they were given.
    s_lifetime = largeGraphicsMemory ? LongLifetime : NormalLifetime;
    return true;
}

std::shared_ptr<void> ZKResourceCache::GetCachedKind(std::string_view path, std::type_index kind)
{
    if (path.empty())
        return nullptr;
    auto it = s_entries.find(path);
    if (it == s_entries.end())
    {
        auto loaded = ZKResourceLoaderRegistry::LoadKind(path, kind);
        // A failed load is not remembered, so the next request asks the loaders again.
        if (!loaded)
            return nullptr;
        Add(path, loaded, kind);
        it = s_entries.find(path);
    }
    // One path is asked for with one kind; another kind is the caller's slip
    // and gets nothing rather than a wrong cast.
    if (it->second.kind != kind)
    {
        engine::Log::Error("ZKResourceCache: " + std::string(path) + " asked for as another kind");
        return nullptr;
    }
    return it->second.object;
}

engine::Object* ZKResourceCache::InstantiateCached(std::string_view path)
{
    engine::World* world = engine::World::Current();
    const auto source = GetCached<engine::ObjectTemplate>(path);
    return world && source ? world->GetTemplates().Instantiate(*source) : nullptr;
}

bool ZKResourceCache::Add(std::string_view path, std::shared_ptr<void> object, std::type_index kind)
{
    // An existing entry is neither replaced nor given a new expiry. To swap the object at a path,
    // remove it first.
    if (!object || path.empty() || s_entries.count(path) != 0)
        return false;
    // The expiry is fixed here and reading the entry does not extend it. Added at clock 50 with a
    // lifetime of 600, it is due at 650 however often it is used.
    s_entries.emplace(std::string(path), Entry{s_lifetime + s_clock, std::move(object), kind});
    return true;
}

bool ZKResourceCache::Contains(std::string_view path)
{
    return s_entries.find(path) != s_entries.end();
}

bool ZKResourceCache::Remove(std::string_view path)
{
    const auto it = s_entries.find(path);
    if (it == s_entries.end())
        return false;
    s_entries.erase(it);
    return true;
}

void ZKResourceCache::PurgeExpired()
{
    // The paths are collected first because erasing inside the loop would invalidate the iterator
    // the loop stands on.
    std::vector<std::string> expired;
    for (const auto& [path, entry] : s_entries)
        if (entry.expiry <= s_clock)
            expired.push_back(path);
    for (const std::string& path : expired)
        Remove(path);
}

void ZKResourceCache::Clear()
{
    s_entries.clear();
}
