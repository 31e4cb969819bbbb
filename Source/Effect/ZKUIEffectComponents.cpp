/*
 * Expands the effect kind list into one switch case per kind, so a row added to that list is
 * enough to make its component creatable here.
 */
#include "ZKUIEffectComponents.h"

std::unique_ptr<ZKUIEffect> ZKCreateEffectComponent(ZKIngameEffectKind kind)
{
    switch (kind)
    {
#define ZK_EFFECT_COMPONENT_MAKE_(value, kind, path, component)                                              \
    case ZKIngameEffectKind::kind:                                                                           \
        return std::make_unique<component>();
        ZK_INGAME_EFFECT_KINDS(ZK_EFFECT_COMPONENT_MAKE_)
#undef ZK_EFFECT_COMPONENT_MAKE_
    case ZKIngameEffectKind::MaxCount:
        break;
    }
    return nullptr;
}
