#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui
{
class Widget;
}

// Objects whose touch catchers can be switched off together.
class ZKTutorialIgnoreClickButton final : public engine::Component
{
public:
    static void SetEnableLockerAll(bool on);
    static int RegisteredCount();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::ui::Widget> m_collider;
};
