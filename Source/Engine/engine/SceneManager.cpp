/*
 * Builds scenes by running their registered builders and keeps a list of what is loaded. A load
 * either goes straight to Apply or sits in the queue until RunQueued. Apply gives each load a
 * fresh id and publishes it as the building id while the builder runs, which is how new objects
 * find their scene; unloading later picks root objects by that id.
 */
#include "engine/SceneManager.h"

#include "engine/World.h"

#include <algorithm>

namespace engine
{

SceneManager::SceneManager(World& world) : m_world(world)
{
    // The world starts in an unnamed scene, so objects always have one.
    m_loaded.push_back({1, ""});
}

void SceneManager::Register(std::string name, Builder builder)
{
    m_builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const
{
    return m_builders.find(name) != m_builders.end();
}

Status SceneManager::LoadScene(std::string_view name, SceneLoadMode mode)
{
    if (!IsRegistered(name))
        return MakeError("no scene named \"" + std::string(name) + "\"");
    // A queued load returns success as well, which means that it was accepted, not that the scene
    // is built.
    if (m_world.IsInFrame())
        m_queue.push_back({std::string(name), mode, nullptr});
    else
        Apply(std::string(name), mode);
    return {};
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, SceneLoadMode mode)
{
    auto op = std::make_shared<SceneLoadOperation>();
    if (!IsRegistered(name))
    {
        op->m_status = MakeError("no scene named \"" + std::string(name) + "\"");
        // A refused load is done at once, so code polling IsDone does not wait for something that
        // was never queued.
        op->m_done = true;
        return op;
    }
    m_queue.push_back({std::string(name), mode, op});
    return op;
}

void SceneManager::RunQueued()
{
    // Loads asked for by the builders themselves wait for the next frame.
    std::vector<Queued> queue;
    queue.swap(m_queue);
    for (auto& q : queue)
    {
        Apply(q.name, q.mode);
        if (q.op)
            q.op->m_done = true;
    }
}

void SceneManager::DestroySceneObjects(int sceneId, bool allButKeepAlive)
{
    for (Object* root : m_world.GetRootObjects())
    {
        const bool goes = allButKeepAlive ? !root->IsKeepAlive() : root->GetSceneId() == sceneId;
        if (goes)
            m_world.DestroyImmediate(root);
    }
}

void SceneManager::Apply(const std::string& name, SceneLoadMode mode)
{
    auto it = m_builders.find(name);
    if (it == m_builders.end())
        return;
    const int id = m_nextId++;
    if (mode == SceneLoadMode::Single)
    {
        // With the flag set, the scene id is ignored and roots of all scenes go, except those kept
        // alive. This comes before the build, so the new scene's objects are not swept up.
        DestroySceneObjects(0, true);
        m_loaded.clear();
        m_activeId = id;
    }
    m_loaded.push_back({id, name});
    // Outside a frame a builder can load another scene at once, nesting Apply. If scene 2 loads
    // scene 3 while being built, 2 is restored afterwards and its remaining objects still join it.
    const int outer = m_buildingId;
    m_buildingId = id;
    Builder builder = it->second; // a builder may register scenes
    builder(m_world);
    m_buildingId = outer;
}

Status SceneManager::UnloadScene(std::string_view name)
{
    auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const Loaded& l) { return l.name == name; });
    if (it == m_loaded.end())
        return MakeError("scene \"" + std::string(name) + "\" is not loaded");
    // The id is copied because erasing invalidates the iterator. If a name was loaded twice, the
    // earliest entry goes and the other stays.
    const int id = it->id;
    m_loaded.erase(it);
    DestroySceneObjects(id, false);
    // The oldest remaining scene takes over; 0 stands for none, as ids start at 1.
    if (m_activeId == id)
        m_activeId = m_loaded.empty() ? 0 : m_loaded.front().id;
    return {};
}

std::string SceneManager::GetActiveSceneName() const
{
    for (const auto& l : m_loaded)
        if (l.id == m_activeId)
            return l.name;
    return {};
}

bool SceneManager::IsLoaded(std::string_view name) const
{
    return std::any_of(m_loaded.begin(), m_loaded.end(), [&](const Loaded& l) { return l.name == name; });
}

std::vector<std::string> SceneManager::GetLoadedSceneNames() const
{
    std::vector<std::string> out;
    for (const auto& l : m_loaded)
        out.push_back(l.name);
    return out;
}

} // namespace engine
