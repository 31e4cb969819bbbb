/*
 * Keeps object templates by path and builds live object trees from them. Find returns a stored
 * template or loads and parses its text file once, and Instantiate turns the node tree into
 * objects through Build. Clone takes the same route from a live object instead of a template. Both
 * build each object inactive and switch the root on last, so components wake only when the whole
 * tree stands.
 */
#include "engine/TemplateLibrary.h"

#include "engine/Log.h"
#include "engine/NamePath.h"
#include "engine/World.h"

#include <charconv>

namespace engine
{
namespace
{
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole trimmed text must be one number: "1.5x" fails, though `out` has then been written
// already. Empty text fails too.
bool ParseFloat(std::string_view s, float& out)
{
    s = Trim(s);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Takes exactly three numbers. They are gathered in a local array, so `out` stays unchanged when
// one of them is bad.
bool ParseVector(std::string_view s, Vector3& out)
{
    float v[3];
    for (int i = 0; i < 3; ++i)
    {
        const size_t comma = s.find(',');
        // Fails when one of the first two numbers has no comma after it, or when the third has
        // one: "1, 2" and "1, 2, 3, 4" are both refused.
        if ((i < 2) == (comma == std::string_view::npos))
            return false;
        if (!ParseFloat(s.substr(0, comma), v[i]))
            return false;
        s = comma == std::string_view::npos ? std::string_view() : s.substr(comma + 1);
    }
    out = {v[0], v[1], v[2]};
    return true;
}

// Walks down from the root by child name and creates what is missing; an empty path gives the root
// itself. Names are compared as they are now, so a node renamed by a "name" setting is found under
// its new name only. The reference holds until a later call adds nodes, which may move the
// existing ones.
TemplateNode& NodeAt(TemplateNode& root, std::string_view path)
{
    TemplateNode* node = &root;
    while (!path.empty())
    {
        const std::string_view part = TakePathSegment(path);
        if (part.empty())
            continue;
        TemplateNode* next = nullptr;
        for (auto& child : node->children)
            if (child.name == part)
                next = &child;
        if (!next)
        {
            node->children.push_back(TemplateNode{});
            next = &node->children.back();
            next->name = std::string(part);
        }
        node = next;
    }
    return *node;
}

// "UI/Panel" gives "Panel"; a path without a slash comes back whole.
std::string LastSegment(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
} // namespace

// The node holds only a name here; components and children are left to the builder.
void TemplateLibrary::Register(std::string path, std::function<void(Object& root)> builder)
{
    TemplateNode root;
    root.name = LastSegment(path);
    Register(std::move(path), std::move(root), std::move(builder));
}

void TemplateLibrary::Register(std::string path, TemplateNode root, std::function<void(Object& root)> builder)
{
    auto t = std::make_unique<ObjectTemplate>();
    t->path = path;
    t->root = std::move(root);
    t->builder = std::move(builder);
    // Registering a path again replaces and frees the earlier template, so pointers Find returned
    // for it must not be kept across this.
    m_templates[std::move(path)] = std::move(t);
}

// Reads the text row by row into a node tree and stops at the first error, reporting its line. A
// section header decides where the settings below it go; those before any header belong to the
// root. Component fields are stored as plain text and first checked in Build, while object
// settings are checked here.
Result<TemplateNode> TemplateLibrary::Parse(std::string_view text, std::string_view fileName)
{
    TemplateNode root;
    const std::string file(fileName);
    TemplateNode* objectSection = &root;
    TemplateNode::ComponentEntry* component = nullptr;
    // Components are kept by index: a later section may grow the vectors.
    TemplateNode* componentOwner = nullptr;
    size_t componentIndex = 0;
    int line = 0;
    while (!text.empty())
    {
        // Blank and comment rows count as well, so the number matches the file. Trimming the row
        // also removes the '\r' of Windows line ends.
        ++line;
        const size_t nl = text.find('\n');
        std::string_view row = Trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (row.empty() || row.front() == '#')
            continue;
        if (row.front() == '[')
        {
            if (row.back() != ']')
                return MakeError("unclosed section", file, line);
            std::string_view inner = Trim(row.substr(1, row.size() - 2));
            // From here `component` tells which kind of section is open: null for an object
            // section, set for a component section.
            component = nullptr;
            if (inner.substr(0, 7) == "object ")
            {
                objectSection = &NodeAt(root, Trim(inner.substr(7)));
                continue;
            }
            // "path : Type"; the "::" inside a type name is no separator.
            std::string_view path, type = inner;
            // Splits at the first single colon: "Panel/Button : engine::Renderer" gives that path
            // and type. With "engine::Renderer" alone the path stays empty, which puts the
            // component on the root.
            for (size_t i = 0; i < inner.size(); ++i)
            {
                if (inner[i] != ':')
                    continue;
                if (i + 1 < inner.size() && inner[i + 1] == ':')
                {
                    ++i;
                    continue;
                }
                path = Trim(inner.substr(0, i));
                type = Trim(inner.substr(i + 1));
                break;
            }
            if (type.empty())
                return MakeError("section without a component type", file, line);
            objectSection = nullptr;
            componentOwner = &NodeAt(root, path);
            componentOwner->components.push_back({std::string(type), {}});
            componentIndex = componentOwner->components.size() - 1;
            component = &componentOwner->components[componentIndex];
            continue;
        }
        // Only the first '=' separates, so a value may contain more of them.
        const size_t eq = row.find('=');
        if (eq == std::string_view::npos)
            return MakeError("expected key = value", file, line);
        const std::string key(Trim(row.substr(0, eq)));
        const std::string_view value = Trim(row.substr(eq + 1));
        if (key.empty())
            return MakeError("empty key", file, line);
        if (component)
        {
            componentOwner->components[componentIndex].fields.emplace_back(key, std::string(value));
            continue;
        }
        // Not null here: `objectSection` is null only while a component section is open, and those
        // rows have been handled above.
        TemplateNode& node = *objectSection;
        if (key == "name")
            node.name = std::string(value);
        else if (key == "active")
        {
            if (value != "true" && value != "false")
                return MakeError("expected true or false", file, line, key);
            node.active = value == "true";
        }
        else if (key == "layer")
        {
            // The entire value must be an integer; "5a" is an error.
            auto r = std::from_chars(value.data(), value.data() + value.size(), node.layer);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size())
                return MakeError("bad layer", file, line, key);
        }
        else if (key == "position" || key == "rotation" || key == "scale")
        {
            Vector3& v = key == "position" ? node.position : key == "rotation" ? node.rotation : node.scale;
            if (!ParseVector(value, v))
                return MakeError("expected x, y, z", file, line, key);
        }
        else
            return MakeError("unknown object setting", file, line, key);
    }
    return root;
}

const ObjectTemplate* TemplateLibrary::Find(std::string_view path)
{
    // Only good templates are stored. A missing or bad file is therefore looked up again, and a
    // bad one logged again, on each call.
    if (auto it = m_templates.find(path); it != m_templates.end())
        return it->second.get();
    auto text = m_world.GetResources().LoadText(path, ".template");
    if (!text)
        return nullptr;
    auto node = Parse(*text, std::string(path) + ".template");
    if (!node)
    {
        Log::Error("bad template: " + node.error().ToString());
        return nullptr;
    }
    // A file that sets no name gets the last part of its path, so "UI/Panel" builds an object
    // called "Panel".
    if (node->name.empty())
        node->name = LastSegment(path);
    Register(std::string(path), std::move(node.value()));
    return m_templates.find(path)->second.get();
}

Object* TemplateLibrary::Instantiate(std::string_view path, Object* parent)
{
    const ObjectTemplate* t = Find(path);
    if (!t)
    {
        // A bad file was logged by Find already.
        if (!m_world.GetResources().LoadText(path, ".template"))
            Log::Warning("no template at " + std::string(path));
        return nullptr;
    }
    return Instantiate(*t, parent);
}

// Builds the node's object with its components, then its children depth first. The returned object
// is still inactive; the caller decides whether to switch it on.
Object* TemplateLibrary::Build(const TemplateNode& node, Object* parent)
{
    Object* o = m_world.CreateObject(node.name, parent);
    // Built inactive: nothing wakes before every field is set.
    o->SetActive(false);
    o->SetLayer(node.layer);
    Transform& t = o->GetTransform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(Quaternion::Euler(node.rotation));
    t.SetLocalScale(node.scale);
    for (const auto& entry : node.components)
    {
        auto c = m_world.GetComponentTypes().Create(entry.type);
        if (!c)
        {
            Log::Error("template " + node.name + ": unknown component type " + entry.type);
            // An unknown type costs only that component; the rest of the tree is still built. A
            // refused field likewise leaves the component in place with a warning.
            continue;
        }
        for (const auto& [field, value] : entry.fields)
            if (!c->SetField(field, value))
                Log::Warning("template " + node.name + ": " + entry.type + " does not take " + field + " = " +
                             value);
        o->AddComponent(std::move(c));
    }
    // The parent is still inactive at this point, so this only marks the child as active and
    // nothing wakes yet.
    for (const auto& child : node.children)
        if (Object* built = Build(child, o); built && child.active)
            built->SetActive(true);
    return o;
}

Object* TemplateLibrary::Instantiate(const ObjectTemplate& source, Object* parent)
{
    Object* o = Build(source.root, parent);
    // The builder runs after the nodes are built and before the root is switched on, so it finds
    // the components in place and its changes come before they wake.
    if (source.builder)
        source.builder(*o);
    // A template whose root is marked inactive yields an inactive object, which the caller has to
    // activate.
    if (source.root.active)
        o->SetActive(true);
    return o;
}

// Copies name, layer and local placement, so under another parent the copy keeps its offset rather
// than its world position. Like Build, it returns the object inactive.
Object* TemplateLibrary::CloneTree(const Object& original, Object* parent)
{
    Object* o = m_world.CreateObject(original.GetName(), parent);
    o->SetActive(false);
    o->SetLayer(original.GetLayer());
    const Transform& from = original.GetTransform();
    o->GetTransform().SetLocalPosition(from.GetLocalPosition());
    o->GetTransform().SetLocalRotation(from.GetLocalRotation());
    o->GetTransform().SetLocalScale(from.GetLocalScale());
    for (const auto& c : original.GetComponentList())
    {
        if (c->IsDestroyPending())
            continue;
        auto copy = c->CloneComponent();
        // The replacement comes from the type name alone and carries none of the original's field
        // values.
        if (!copy)
            copy = m_world.GetComponentTypes().Create(c->GetTypeName());
        if (!copy)
        {
            Log::Warning("cannot copy component " + c->GetTypeName() + " of " + original.GetName());
            continue;
        }
        o->AddComponent(std::move(copy));
    }
    for (size_t i = 0; i < original.GetChildCount(); ++i)
    {
        const Object* child = original.GetChild(i);
        if (Object* built = CloneTree(*child, o); child->IsActiveSelf())
            built->SetActive(true);
    }
    return o;
}

// Switches the root on only after the full tree is copied, and only if the original's own flag was
// set, whatever its parents' state.
Object* TemplateLibrary::Clone(const Object& original, Object* parent)
{
    Object* o = CloneTree(original, parent);
    if (original.IsActiveSelf())
        o->SetActive(true);
    return o;
}

} // namespace engine
