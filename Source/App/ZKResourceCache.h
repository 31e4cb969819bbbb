#pragma once

#include "engine/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// A loader of resources by path; the registry asks them in order.
class ZKResourceLoader
{
public:
    virtual ~ZKResourceLoader() = default;
    // Null when this loader has nothing of that kind at the path.
    virtual std::shared_ptr<void> Load(std::string_view path, std::type_index kind) = 0;
    virtual void Release() {}
};

// A text or data resource, as the table and version readers take it.
struct ZKTextAsset
{
    std::string text;
};

// The game's packaged resources: text from the world's resource library
// (Assets/), object templates from its template library.
class ZKResourcesFolderLoader final : public ZKResourceLoader
{
public:
    std::shared_ptr<void> Load(std::string_view path, std::type_index kind) override;
};

class ZKResourceLoaderRegistry final
{
public:
    static void Initialize();
    // One loader of a class; a second of the same class is ignored.
    static void Register(std::unique_ptr<ZKResourceLoader> loader);
    template <class T> static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::static_pointer_cast<T>(LoadKind(path, typeid(T)));
    }
    static std::shared_ptr<void> LoadKind(std::string_view path, std::type_index kind);
    static void ReleaseAll();
    static size_t LoaderCount();
};

// What was loaded, kept by path for a fixed lifetime on the scaled clock
// and forgotten by the sweep at every scene load.
class ZKResourceCache final
{
public:
    static constexpr float NormalLifetime = 600.0f;
    static constexpr float LongLifetime = 1200.0f;

    // The lifetime doubles with large graphics memory (the app environment's).
    static bool Initialize();
    static bool Initialize(bool largeGraphicsMemory);
    static void Tick(float scaledDelta) { s_clock += scaledDelta; }
    static float GetClock() { return s_clock; }
    static float GetLifetime() { return s_lifetime; }

    template <class T> static std::shared_ptr<T> GetCached(std::string_view path)
    {
        return std::static_pointer_cast<T>(GetCachedKind(path, typeid(T)));
    }
    static std::shared_ptr<void> GetCachedKind(std::string_view path, std::type_index kind);
    // A new copy of the cached object template at the path, and that copy's
    // T; null without a template or when the copy has no T (the copy stays
    // in the world). The template stays cached, so every call makes a copy.
    template <class T> static T* GetCachedComponent(std::string_view path)
    {
        engine::Object* copy = InstantiateCached(path);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    static bool Add(std::string_view path, std::shared_ptr<void> object, std::type_index kind);
    static bool Contains(std::string_view path);
    static bool Remove(std::string_view path);
    static void PurgeExpired();
    static void Clear();
    static size_t Count() { return s_entries.size(); }
    static void ResetClock() { s_clock = 0.0f; }

private:
    static engine::Object* InstantiateCached(std::string_view path);

    struct Entry
    {
        float expiry;
        std::shared_ptr<void> object;
        std::type_index kind;
    };
    static inline float s_lifetime = NormalLifetime;
    static inline float s_clock = 0.0f;
    static inline std::map<std::string, Entry, std::less<>> s_entries;
};
