/*
 * Parents, shows, turns and places a step's object through its own transform, with z set to 0 in
 * both position setters.
 */
#include "ZKTutorialSeqPrefabObject.h"

#include "ZKTransformUtil.h"

#include "engine/Object.h"

void ZKTutorialSeqPrefabObject::SetParent(engine::Transform* parent)
{
    ZKTransformUtil::SetParentAndReset(parent, &GetTransform());
}

void ZKTutorialSeqPrefabObject::SetActive(bool on)
{
    // An object already in the wanted state is left alone, so repeated calls don't reach the
    // engine's SetActive.
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

void ZKTutorialSeqPrefabObject::SetLocalPosition(float x, float y)
{
    GetTransform().SetLocalPosition({x, y, 0});
}

void ZKTutorialSeqPrefabObject::SetWorldPosition(float x, float y)
{
    GetTransform().SetPosition({x, y, 0});
}

void ZKTutorialSeqPrefabObject::SetLocalRotationZ(float degrees)
{
    GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(degrees, {0, 0, 1}));
}
