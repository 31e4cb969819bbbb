#pragma once

#include "ZKUIEffectComponentList.h"
#include "ZKUIEffectDirects.h"
#include "ZKUIEffectFamilies.h"
#include "ZKUIEffectFollow.h"
#include "ZKUIEffectPersFlight.h"

#include <memory>

// Every component class a template carries, each on the behaviour its list
// row names; a play asks for the class its kind's row names.
#define ZK_EFFECT_COMPONENT_CLASS_(component, family)                                                        \
    class component final : public family                                                                    \
    {                                                                                                        \
    };
ZK_EFFECT_COMPONENTS(ZK_EFFECT_COMPONENT_CLASS_)
#undef ZK_EFFECT_COMPONENT_CLASS_

// A new component of the class the kind's template carries; none for MaxCount.
std::unique_ptr<ZKUIEffect> ZKCreateEffectComponent(ZKIngameEffectKind kind);
