/*
 * Maps type names to factories, so that a component can be built from the name a data file gives.
 */
#pragma once

#include "engine/TypeName.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine
{

class Component;

// Component types that data files may name, by their full type name.
class ComponentTypes final
{
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T> void Register()
    {
        // T must derive from Component and be constructible without arguments.
        Register(TypeName<T>(), [] { return std::make_unique<T>(); });
    }
    // Registering a name again replaces its earlier factory.
    void Register(std::string name, Factory factory) { m_factories[std::move(name)] = std::move(factory); }
    bool Contains(const std::string& name) const { return m_factories.count(name) != 0; }
    std::unique_ptr<Component> Create(const std::string& name) const;

private:
    std::map<std::string, Factory> m_factories;
};

} // namespace engine
