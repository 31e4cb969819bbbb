/*
 * Poses a skeleton from shared, constant data. Bones carry local transforms that callers may edit
 * through GetBones; UpdateWorldTransform must run afterwards to bring the world matrices in line.
 * Slots hold an attachment name, which is looked up through the skin on request, so changing the
 * skin changes what a slot shows without touching the slot.
 */
#include "engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{

float KeyCurve::Apply(float t) const
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind)
    {
    case Kind::Linear:
        return t;
    case Kind::Stepped:
        // Holds the earlier key's value over the whole span and jumps only at its end.
        return t >= 1.0f ? 1.0f : 0.0f;
    case Kind::Bezier:
        break;
    }
    // Solve x(s) = t for s by bisection (x is monotonic for controls within
    // 0..1), then answer y(s).
    const auto bez = [](float s, float p1, float p2)
    {
        const float u = 1 - s;
        // The curve runs from 0 to 1, so the first control term vanishes and the last is s cubed.
        // With p1 = 0, p2 = 1 and s = 0.5 this gives 0.375 + 0.125 = 0.5.
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    float lo = 0, hi = 1, s = t;
    // Each turn halves the interval, so 24 turns leave s within about 0.00000006.
    for (int i = 0; i < 24; ++i)
    {
        s = (lo + hi) * 0.5f;
        if (bez(s, x1, x2) < t)
            lo = s;
        else
            hi = s;
    }
    return bez(s, y1, y2);
}

int SkeletonData::FindBone(std::string_view name) const
{
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const
{
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const
{
    for (const auto& skin : skins)
        if (skin.name == name)
            return &skin;
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const
{
    for (const auto& animation : animations)
        if (animation.name == name)
            return &animation;
    return nullptr;
}

Affine2D Affine2D::operator*(const Affine2D& o) const
{
    // The right-hand map is applied first. With a scale of 2 and tx = 10 on the left and tx = 3 on
    // the right, the result has tx = 2 * 3 + 10 = 16.
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::From(const BoneTransform& t)
{
    const float r = t.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    // Scales first, then rotates by degrees, then moves: at 90 degrees with scaleX 2, the point
    // (1, 0) lands on (0, 2) before the move.
    return {cs * t.scaleX, -sn * t.scaleY, sn * t.scaleX, cs * t.scaleY, t.x, t.y};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data))
{
    m_local.resize(m_data->bones.size());
    m_world.resize(m_data->bones.size());
    m_slots.resize(m_data->slots.size());
    // Skins are held as plain pointers into the data, which m_data keeps alive.
    m_defaultSkin = m_data->FindSkin("default");
    SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name)
{
    const SkinData* skin = m_data->FindSkin(name);
    if (!skin)
        return false;
    m_skinData = skin;
    m_skin = std::string(name);
    return true;
}

const RegionAttachment* Skeleton::GetAttachment(int slot) const
{
    if (slot < 0 || static_cast<size_t>(slot) >= m_slots.size() || m_slots[static_cast<size_t>(slot)].attachment.empty())
        return nullptr;
    const std::string& name = m_slots[static_cast<size_t>(slot)].attachment;
    if (m_skinData)
        if (const RegionAttachment* found = m_skinData->Find(slot, name))
            return found;
    return m_defaultSkin ? m_defaultSkin->Find(slot, name) : nullptr;
}

void Skeleton::SetBonesToSetupPose()
{
    for (size_t i = 0; i < m_local.size(); ++i)
        m_local[i] = m_data->bones[i].setup;
}

void Skeleton::SetSlotsToSetupPose()
{
    for (size_t i = 0; i < m_slots.size(); ++i)
    {
        m_slots[i].color = m_data->slots[i].color;
        m_slots[i].attachment = m_data->slots[i].attachment;
    }
}

void Skeleton::UpdateWorldTransform()
{
    for (size_t i = 0; i < m_local.size(); ++i)
    {
        const Affine2D local = Affine2D::From(m_local[i]);
        const int parent = m_data->bones[i].parent;
        // A parent index that is negative or not below i makes the bone a root, because only
        // entries before i have been computed in this pass.
        m_world[i] = parent >= 0 && static_cast<size_t>(parent) < i ? m_world[static_cast<size_t>(parent)] * local : local;
    }
}

} // namespace engine
