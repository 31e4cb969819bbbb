#pragma once

// The base of the runtime user-data modules that the registry holds.
class ZKUserDataModule
{
public:
    virtual ~ZKUserDataModule() = default;
    virtual void Release() {}
    virtual void Update() {}
    virtual void Reset() {}
    virtual void Init() {}
};
