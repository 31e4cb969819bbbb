/*
 * Has the object's own world destroy it once the component starts.
 */
#include "ZKAutoDestroy.h"

#include "engine/Object.h"
#include "engine/World.h"

void ZKAutoDestroy::Start()
{
    GetObject().GetWorld().Destroy(&GetObject());
}
