/*
 * Looks up the factory registered under a type name and runs it; an unknown name gives null.
 */
#include "engine/ComponentTypes.h"

#include "engine/Component.h"

namespace engine
{

std::unique_ptr<Component> ComponentTypes::Create(const std::string& name) const
{
    auto it = m_factories.find(name);
    return it == m_factories.end() ? nullptr : it->second();
}

} // namespace engine
