#pragma once

#include <functional>

// One step of a scene's load: resumed once per frame until it answers true.
using ZKLoadStepRoutine = std::function<bool()>;

// The load list of a scene load: steps run one after the other, each over
// as many frames as it needs; the app frame's scene load process implements it.
class ZKLoadFunctionList
{
public:
    virtual ~ZKLoadFunctionList() = default;
    virtual void AddLoadFunction(ZKLoadStepRoutine routine) = 0;
};
