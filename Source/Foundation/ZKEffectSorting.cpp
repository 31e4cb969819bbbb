/*
 * Parses a sorting order from a template field and puts it on a renderer of the component's own
 * object in Start. SetField therefore has to run before Start for its value to reach the renderer.
 */
#include "ZKEffectSorting.h"

#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"

#include <charconv>

bool ZKEffectSorting::ReadInt(std::string_view text, int32_t& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ZKEffectSorting::SetField(std::string_view name, std::string_view value)
{
    // ReadInt can store 3 from "3a" and still return false, so a local keeps a half-read number
    // out of the field.
    int32_t v = 0;
    if (name != "sortingOrder" || !ReadInt(value, v))
        return false;
    sortingOrder = v;
    return true;
}

void ZKEffectSorting::Apply(engine::Renderer* renderer) const
{
    if (!renderer)
        return;
    renderer->SetSortingLayerId(0);
    renderer->SetSortingOrder(sortingOrder);
}

void MeshSorting::Start()
{
    Apply(GetObject().GetComponent<engine::Renderer>());
}

void ParticleSorting::Start()
{
    if (GetObject().GetComponent<engine::ParticleSystem>())
        Apply(GetObject().GetComponent<engine::ParticleSystemRenderer>());
}
