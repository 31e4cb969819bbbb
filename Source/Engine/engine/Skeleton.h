#pragma once

#include "engine/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A 2D affine map: (x, y) -> (a x + b y + tx, c x + d y + ty).
struct Affine2D
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Affine2D operator*(const Affine2D& o) const;
    static Affine2D From(const BoneTransform& t);
};

// One posed instance of skeleton data: bones with their local and world
// transforms, slots with their colour and attachment, and the skin in use.
class Skeleton final
{
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& GetData() const { return *m_data; }

    struct Slot
    {
        Color color;
        std::string attachment;
    };

    std::vector<BoneTransform>& GetBones() { return m_local; }
    const std::vector<BoneTransform>& GetBones() const { return m_local; }
    const std::vector<Affine2D>& GetWorld() const { return m_world; }
    std::vector<Slot>& GetSlots() { return m_slots; }
    const std::vector<Slot>& GetSlots() const { return m_slots; }

    // False, and the skin kept, when the data has no skin of that name.
    bool SetSkin(std::string_view name);
    const std::string& GetSkinName() const { return m_skin; }
    // The slot's attachment through the skin, then the default skin.
    const RegionAttachment* GetAttachment(int slot) const;

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose()
    {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    // Parents come before children in the data, so one pass suffices.
    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<BoneTransform> m_local;
    std::vector<Affine2D> m_world;
    std::vector<Slot> m_slots;
    std::string m_skin;
    const SkinData* m_skinData = nullptr;
    const SkinData* m_defaultSkin = nullptr;
};

} // namespace engine
