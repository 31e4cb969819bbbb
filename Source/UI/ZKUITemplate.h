#pragma once

#include <string_view>

namespace engine
{
class Object;
}

// Object templates by resource path, from the current world's template
// library (the builders the UI registers, or template data files).
class ZKUITemplate final
{
public:
    // A new copy, or null when there is no world or no such template.
    static engine::Object* Instantiate(std::string_view path, engine::Object* parent = nullptr);
    static bool Exists(std::string_view path);
};
