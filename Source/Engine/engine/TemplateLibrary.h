#pragma once

#include "engine/ObjectTemplate.h"
#include "engine/Result.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine
{

class Object;
class World;

// The templates of a world by resource path, and the engine's object copy.
//
// Data file ("<path>.template" below the assets folder):
//   name = GamePropertyData         root settings: name, active, layer,
//   layer = 5                        position, rotation, scale (x, y, z)
//   [ZKGamePropertyData]            a component of the root by type name
//   m_Speed = 1.5                   its editor fields, set through SetField
//   [object Panel/Button]           a descendant (made when missing) and its settings
//   [Panel/Button : engine::Renderer]   a component of that descendant
class TemplateLibrary final
{
public:
    explicit TemplateLibrary(World& world) : m_world(world) {}

    void Register(std::string path, std::function<void(Object& root)> builder);
    void Register(std::string path, TemplateNode root, std::function<void(Object& root)> builder = nullptr);

    // A registered template, else one read from the resources (and kept);
    // null when there is none or its file is bad (logged).
    const ObjectTemplate* Find(std::string_view path);

    static Result<TemplateNode> Parse(std::string_view text, std::string_view fileName = {});

    // A new object tree from the template. Fields are set before the new
    // components wake; null for a missing template.
    Object* Instantiate(std::string_view path, Object* parent = nullptr);
    Object* Instantiate(const ObjectTemplate& source, Object* parent = nullptr);
    // The engine's copy of a live object tree (components through
    // CloneComponent, else fresh ones by type name).
    Object* Clone(const Object& original, Object* parent = nullptr);

private:
    Object* Build(const TemplateNode& node, Object* parent);
    Object* CloneTree(const Object& original, Object* parent);

    World& m_world;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> m_templates;
};

} // namespace engine
