/*
 * Registers a ranking line's template under its path and makes objects from it through the current
 * world's library, so a line can be made only after Register has run on that same library.
 */
#include "ZKUIRankItemTemplate.h"

#include "engine/TemplateLibrary.h"
#include "engine/World.h"

void ZKUIRankItemTemplate::Register(engine::TemplateLibrary& library, const char* path, const char* name,
                                    std::function<void(engine::Object& root)> build)
{
    if (library.Find(path))
        return;
    engine::TemplateNode node;
    node.name = name;
    library.Register(path, std::move(node), std::move(build));
}

engine::Object* ZKUIRankItemTemplate::Instantiate(const char* path, engine::Object* parent)
{
    engine::World* world = engine::World::Current();
    if (!world || !world->GetTemplates().Find(path))
        return nullptr;
    return world->GetTemplates().Instantiate(path, parent);
}
