#pragma once

#include "engine/Object.h"

#include <functional>

namespace engine
{
class TemplateLibrary;
} // namespace engine

// The template of a ranking line view, registered once and made on demand.
namespace ZKUIRankItemTemplate
{
// Registers `build` as the template at `path` whose root is `name`, unless
// the library holds one there already.
void Register(engine::TemplateLibrary& library, const char* path, const char* name,
              std::function<void(engine::Object& root)> build);

// The template at `path` made under `parent`; null without a world or the template.
engine::Object* Instantiate(const char* path, engine::Object* parent);

// A line view `Row` from its template under `parent`; null without the template.
template <class Row> Row* Create(engine::Object* parent)
{
    engine::Object* object = Instantiate(Row::TemplatePath, parent);
    return object ? object->GetComponent<Row>() : nullptr;
}
} // namespace ZKUIRankItemTemplate
