#pragma once

#include "engine/Math.h"

#include <string>

namespace engine
{

// What a renderer draws with: for now a name and its main colour.
struct Material
{
    std::string name;
    Color color = Color::White();
};

} // namespace engine
