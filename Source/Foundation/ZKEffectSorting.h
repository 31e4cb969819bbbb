#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <string_view>

namespace engine
{
class Renderer;
}

// What the two sorting components share: a fixed sorting order (from the
// template's "sortingOrder") put on one renderer, on the default layer, when
// the component starts.
class ZKEffectSorting : public engine::Component
{
public:
    int32_t sortingOrder = 3;
    bool SetField(std::string_view name, std::string_view value) override;

    // A whole decimal number, nothing after it.
    static bool ReadInt(std::string_view text, int32_t& out);

protected:
    // Nothing without a renderer.
    void Apply(engine::Renderer* renderer) const;
};

// The renderer on its own object.
class MeshSorting final : public ZKEffectSorting
{
protected:
    void Start() override;
};

// The renderer of the particle system on its own object.
class ParticleSorting final : public ZKEffectSorting
{
protected:
    void Start() override;
};
