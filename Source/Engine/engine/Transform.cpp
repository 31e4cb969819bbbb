/*
 * Maintains the object tree and converts between local and world space. Only local position,
 * rotation and scale are stored; world values are worked out through the parent chain on each
 * call. Parent and child links are changed together, and the world is told of each change.
 */
#include "engine/Transform.h"

#include "engine/Log.h"
#include "engine/NamePath.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <algorithm>

namespace engine
{

Transform& Transform::GetRoot()
{
    Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return *t;
}

// A transform counts as its own child here, which lets SetParent refuse itself as well as its
// descendants.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::Detach()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_parent = nullptr;
    m_object->GetWorld().NoteTreeChanged();
}

void Transform::SetParent(Transform* parent, bool keepWorld)
{
    if (parent == m_parent)
        return;
    if (parent && parent->IsChildOf(*this))
    {
        Log::Error("cannot parent " + m_object->GetName() + " below itself");
        return;
    }
    // World values must be read before Detach, while the old parent chain still stands.
    const Vector3 worldPos = GetPosition();
    const Quaternion worldRot = GetRotation();
    const Vector3 worldScale = GetLossyScale();
    Object& o = *m_object;
    if (!m_parent)
        o.m_keepAlive = false; // no longer a root: the new root decides
    Detach();
    if (parent)
    {
        m_parent = parent;
        parent->m_children.push_back(this);
        o.GetWorld().NoteTreeChanged();
    }
    else
        o.m_sceneId = o.GetWorld().GetScenes().GetCreationSceneId();
    if (keepWorld)
    {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = m_parent ? m_parent->GetLossyScale() : Vector3::One();
        // Divides the parent's scale out: world 6 under a parent of 2 gives 3. A zero parent axis
        // gives 0 instead of a division by zero.
        m_localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                        ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    o.GetWorld().RefreshActive(o);
}

size_t Transform::GetSiblingIndex() const
{
    if (!m_parent)
        return 0;
    const auto& s = m_parent->m_children;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(size_t index)
{
    if (!m_parent)
        return;
    auto& s = m_parent->m_children;
    // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C. Larger
    // indices mean the end.
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
    index = std::min(index, s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), this);
    m_object->GetWorld().NoteTreeChanged();
}

// Takes the first child of each name and never backtracks: if only the second of two "A" children
// holds "B", "A/B" gives null.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* t = this;
    while (!path.empty())
    {
        const std::string_view part = TakePathSegment(path);
        if (part.empty())
            continue;
        const Transform* next = nullptr;
        for (const Transform* c : t->m_children)
            if (c->m_object->GetName() == part)
            {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        t = next;
    }
    // A path without any name in it gives null, not this transform.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

Vector3 Transform::TransformPoint(Vector3 p) const
{
    // Scales, rotates, then moves: x 1 with scale 2, no rotation and position 5 becomes 7.
    const Vector3 local = m_localRotation * Vector3::Scale(m_localScale, p) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(local) : local;
}

// Same result as TransformPoint for each point, in place, climbing the parents once for the whole
// batch.
void Transform::TransformPoints(std::span<Vector3> points) const
{
    for (const Transform* t = this; t; t = t->m_parent)
        for (Vector3& p : points)
            p = t->m_localRotation * Vector3::Scale(t->m_localScale, p) + t->m_localPosition;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const
{
    // The outermost parent is undone first, this transform last.
    return ParentToLocal(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

Vector3 Transform::ParentToLocal(Vector3 q) const
{
    // Undoes the steps in reverse order: 7 becomes 2, then 1. An axis with scale 0 cannot be
    // undone and gives 0.
    const Vector3 r = m_localRotation.Inverse() * (q - m_localPosition);
    return {m_localScale.x != 0 ? r.x / m_localScale.x : 0, m_localScale.y != 0 ? r.y / m_localScale.y : 0,
            m_localScale.z != 0 ? r.z / m_localScale.z : 0};
}

Vector3 Transform::GetPosition() const
{
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 world)
{
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::GetRotation() const
{
    return m_parent ? m_parent->GetRotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion world)
{
    // The inverse stands on the left because GetRotation puts the parent's rotation there.
    m_localRotation = m_parent ? m_parent->GetRotation().Inverse() * world : world;
}

// Multiplies axis by axis and ignores rotations, so it is inexact when a rotated child sits below
// an unevenly scaled parent.
Vector3 Transform::GetLossyScale() const
{
    return m_parent ? Vector3::Scale(m_parent->GetLossyScale(), m_localScale) : m_localScale;
}

} // namespace engine
