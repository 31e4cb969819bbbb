/*
 * Copies and finds templates in the current world's library; a failed copy is logged, while a
 * missing world gives null silently.
 */
#include "ZKUITemplate.h"

#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"

#include <string>

engine::Object* ZKUITemplate::Instantiate(std::string_view path, engine::Object* parent)
{
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    engine::Object* made = world->GetTemplates().Instantiate(path, parent);
    if (!made)
        engine::Log::Warning("no UI template at '" + std::string(path) + "'");
    return made;
}

bool ZKUITemplate::Exists(std::string_view path)
{
    engine::World* world = engine::World::Current();
    // Looks the entry up without making a copy or logging a miss.
    return world && world->GetTemplates().Find(path) != nullptr;
}
