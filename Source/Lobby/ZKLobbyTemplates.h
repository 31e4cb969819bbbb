#pragma once

#include "ZKObjectSpawnUtil.h"
#include "ZKTransformUtil.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"

#include <string_view>

// The lobby's screens are made once from their templates and hung under
// their parent; null without the template.
template <class T> T* ZKLobbyInstantiate(std::string_view path, engine::Object* parent)
{
    engine::World* world = engine::World::Current();
    const engine::ObjectTemplate* source = world ? world->GetTemplates().Find(path) : nullptr;
    engine::Object* object = source ? ZKObjectSpawnUtil::InstantiateSafe(source) : nullptr;
    T* view = object ? object->GetComponent<T>() : nullptr;
    if (view && parent)
        ZKTransformUtil::SetParentAndReset(&parent->GetTransform(), &object->GetTransform());
    return view;
}
