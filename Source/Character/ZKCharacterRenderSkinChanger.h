#pragma once

#include "ZKCharacterRenderTypes.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

class ZKCharacterSkeleton;

// Switches a part's skeleton between its two skin variants by name. A part
// starts in the Twist skin.
class ZKCharacterRenderSkinChanger final : public engine::Component
{
public:
    std::string normalSkin = "N";
    std::string twistSkin = "T";

    // An equal type does nothing.
    void SetSkin(ZKAvatarSkinType type);
    ZKAvatarSkinType GetSkinType() const { return m_type; }

    bool SetField(std::string_view name, std::string_view value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplySkin();

    engine::Handle<ZKCharacterSkeleton> m_bridge;
    ZKAvatarSkinType m_type = ZKAvatarSkinType::Twist;
};
