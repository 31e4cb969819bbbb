#pragma once

#include "engine/Result.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class World;

enum class SceneLoadMode
{
    Single,   // every object not kept alive goes, then the scene is built
    Additive, // the scene is built beside the loaded ones
};

// Reports when a load asked for with LoadSceneAsync has happened.
class SceneLoadOperation final
{
public:
    bool IsDone() const { return m_done; }
    const Status& GetStatus() const { return m_status; }

private:
    friend class SceneManager;
    bool m_done = false;
    Status m_status;
};

// Scenes by name. A scene is a registered builder that creates its objects;
// they belong to that scene until it is unloaded or a single load replaces it.
class SceneManager final
{
public:
    using Builder = std::function<void(World&)>;
    static constexpr int KeepAliveSceneId = -1;

    explicit SceneManager(World& world);

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Outside a frame the load happens at once; inside one it waits for the
    // start of the next frame, so no object vanishes under a running update.
    Status LoadScene(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
    // Always happens at the start of the next frame.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                       SceneLoadMode mode = SceneLoadMode::Single);
    Status UnloadScene(std::string_view name);

    std::string GetActiveSceneName() const;
    int GetActiveSceneId() const { return m_activeId; }
    bool IsLoaded(std::string_view name) const;
    std::vector<std::string> GetLoadedSceneNames() const;
    // The scene new objects join: the one being built, else the active one.
    int GetCreationSceneId() const { return m_buildingId != 0 ? m_buildingId : m_activeId; }

    // The world runs queued loads at the start of each frame.
    void RunQueued();

private:
    struct Loaded
    {
        int id;
        std::string name;
    };
    struct Queued
    {
        std::string name;
        SceneLoadMode mode;
        std::shared_ptr<SceneLoadOperation> op;
    };
    void Apply(const std::string& name, SceneLoadMode mode);
    void DestroySceneObjects(int sceneId, bool allButKeepAlive);

    World& m_world;
    std::map<std::string, Builder, std::less<>> m_builders;
    std::vector<Loaded> m_loaded;
    std::vector<Queued> m_queue;
    int m_activeId = 1;
    int m_nextId = 2;
    int m_buildingId = 0;
};

} // namespace engine
