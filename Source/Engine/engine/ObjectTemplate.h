#pragma once

#include "engine/Math.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

class Object;

// One object of a template: its settings, its components with the editor
// field values (`m_...`) they take, and its children.
struct TemplateNode
{
    struct ComponentEntry
    {
        std::string type;
        std::vector<std::pair<std::string, std::string>> fields;
    };

    std::string name;
    bool active = true;
    int layer = 0;
    Vector3 position{};
    Vector3 rotation{}; // Euler degrees
    Vector3 scale{1, 1, 1};
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;
};

// An object template by resource path: either a builder function that fills
// the fresh root, or data (from a ".template" file) built through the
// registered component types. A builder's template may carry data too: the
// data is applied first, then the builder runs.
struct ObjectTemplate
{
    std::string path;
    TemplateNode root;
    std::function<void(Object& root)> builder;
};

} // namespace engine
