#pragma once

#include "engine/Math.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine
{

class Object;

// Placement of an object: parent, ordered children (index 0 first) and the
// local position, rotation and scale. World values compose up the parents.
class Transform final
{
public:
    explicit Transform(Object& owner) : m_object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return *m_object; }
    Transform* GetParent() const { return m_parent; }
    // Keeps the world position and rotation when `keepWorld` is set.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform& GetRoot();

    size_t GetChildCount() const { return m_children.size(); }
    Transform* GetChild(size_t index) const
    {
        return index < m_children.size() ? m_children[index] : nullptr;
    }
    const std::vector<Transform*>& GetChildren() const { return m_children; }
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by a slash-separated path of names ("Panel/Button/Label").
    Transform* Find(std::string_view path) const;

    Vector3 GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    Quaternion GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { m_localRotation = q; }
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion world);
    // The product of the scales up the chain (exact without rotated, non-uniform parents).
    Vector3 GetLossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    // Each point as TransformPoint gives it, in one walk up the parents.
    void TransformPoints(std::span<Vector3> points) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // A point of the parent's space (the world's for a root) into this one's:
    // the last step of InverseTransformPoint.
    Vector3 ParentToLocal(Vector3 parentPoint) const;

private:
    friend class World;
    void Detach();

    Object* m_object;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition{};
    Quaternion m_localRotation{};
    Vector3 m_localScale{1, 1, 1};
};

} // namespace engine
