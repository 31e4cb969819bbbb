/*
 * Keeps the chosen skin type and puts the skin name that belongs to it on the skeleton of the same
 * object.
 */
#include "ZKCharacterRenderSkinChanger.h"

#include "ZKCharacterSkeleton.h"

#include "engine/Object.h"

void ZKCharacterRenderSkinChanger::Awake()
{
    m_bridge = engine::Handle<ZKCharacterSkeleton>(GetObject().GetComponent<ZKCharacterSkeleton>());
    m_type = ZKAvatarSkinType::Twist;
    // Called directly, because SetSkin would see an equal type and return without touching the
    // skeleton.
    ApplySkin();
}

void ZKCharacterRenderSkinChanger::OnDestroy() { m_bridge = {}; }

bool ZKCharacterRenderSkinChanger::SetField(std::string_view name, std::string_view value)
{
    if (name == "normalSkin")
        normalSkin = std::string(value);
    else if (name == "twistSkin")
        twistSkin = std::string(value);
    else
        return Component::SetField(name, value);
    return true;
}

void ZKCharacterRenderSkinChanger::SetSkin(ZKAvatarSkinType type)
{
    if (type == m_type)
        return;
    m_type = type;
    ApplySkin();
}

void ZKCharacterRenderSkinChanger::ApplySkin()
{
    ZKCharacterSkeleton* bridge = m_bridge.Get();
    engine::Skeleton* skeleton = bridge ? bridge->GetSkeleton() : nullptr;
    if (!skeleton)
        return;
    // A skin the skeleton lacks keeps the one it has.
    if (!skeleton->SetSkin(m_type == ZKAvatarSkinType::Twist ? twistSkin : normalSkin))
        return;
    // Reached after a successful switch: the slots go back to their setup pose, so they don't go
    // on showing what was set under the previous skin.
    skeleton->SetSlotsToSetupPose();
}
