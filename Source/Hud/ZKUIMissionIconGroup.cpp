/*
 * Lays out one icon per mission target and routes later count changes to the icons by goal index.
 * Initialize switches the old row off, takes a free icon of the right kind for each target, fills
 * it and then spaces the row. The created list only grows and serves as the pool, while the active
 * list is rebuilt on each Initialize and gives the indices their meaning.
 */
#include "ZKUIMissionIconGroup.h"

#include "ZKMissionTarget.h"
#include "ZKUIIngameMissionIconObject.h"
#include "ZKUIUtil.h"

#include "engine/Object.h"

#include <cstdio>

bool ZKUIMissionIconGroup::Initialize(const std::vector<ZKMissionTarget>* targets)
{
    // A null list is refused before anything changes, so the current row stays. An empty list is
    // accepted and leaves an empty row.
    if (targets == nullptr)
        return false;
    // Must come before the loop: only inactive icons can be reused, so without it every goal would
    // get a new one.
    DeactiveMissionIconObjectAll();
    int index = 0;
    for (const ZKMissionTarget& target : *targets)
    {
        ZKUIIngameMissionIconObject* icon =
            GetOrCreateIcon(static_cast<int>(ZKUIUtil::GetMissionIconKind(target)));
        char name[16];
        std::snprintf(name, sizeof name, "%03d", index++);
        icon->GetObject().SetName(name);
        // Activating the icon inside the loop marks it as taken; two goals of the same kind
        // therefore get two different icons.
        icon->SetActive(true);
        icon->SetPicture(target);
        icon->Set(target.CurrentCount, target.TargetCount);
        m_active.emplace_back(icon);
    }
    m_cellWidth = targets->size() == 2 ? CellWidthOfTwo : CellWidth;
    Reposition();
    return true;
}

void ZKUIMissionIconGroup::DeactiveMissionIconObjectAll()
{
    m_active.clear();
    for (const auto& handle : m_created)
        if (ZKUIIngameMissionIconObject* icon = handle.Get())
            icon->SetActive(false);
}

// Hidden icons stay in the active list, so indices remain valid and the same row can be shown
// again.
void ZKUIMissionIconGroup::SetActiveMissionIconAll(bool on)
{
    for (const auto& handle : m_active)
        if (ZKUIIngameMissionIconObject* icon = handle.Get())
            icon->SetActive(on);
}

void ZKUIMissionIconGroup::IncMissionIconObjectCount(int index)
{
    if (ZKUIIngameMissionIconObject* icon = GetMissionIconObject(index))
        icon->IncCurrCount();
}

void ZKUIMissionIconGroup::IncMissionIconObjectMaxCount(int index)
{
    if (ZKUIIngameMissionIconObject* icon = GetMissionIconObject(index))
        icon->IncMaxCount();
}

ZKUIIngameMissionIconObject* ZKUIMissionIconGroup::GetMissionIconObject(int index) const
{
    if (index < 0 || index >= GetActiveMissionIconObjectCount())
        return nullptr;
    return m_active[static_cast<size_t>(index)].Get();
}

engine::Vector3 ZKUIMissionIconGroup::GetMissionIconObjectWorldPos(int index) const
{
    const ZKUIIngameMissionIconObject* icon = GetMissionIconObject(index);
    return icon ? icon->GetWorldPosition() : engine::Vector3{};
}

engine::Vector2 ZKUIMissionIconGroup::GetMissionIconSize(int index) const
{
    const ZKUIIngameMissionIconObject* icon = GetMissionIconObject(index);
    return icon ? icon->GetIconSize() : engine::Vector2{};
}

ZKUIIngameMissionIconObject* ZKUIMissionIconGroup::GetOrCreateIcon(int kind)
{
    for (const auto& handle : m_created)
        if (ZKUIIngameMissionIconObject* icon = handle.Get();
            icon && !icon->IsActive() && icon->GetIconKind() == kind)
            return icon;
    ZKUIIngameMissionIconObject* icon = ZKUIIngameMissionIconObject::Create(GetObject());
    icon->SetIconKind(kind);
    m_created.emplace_back(icon);
    return icon;
}

// The row is centred on the group, in goal order.
void ZKUIMissionIconGroup::Reposition()
{
    // Three goals at width 100 start at -(3 - 1) * 100 * 0.5 = -100 and stand at -100, 0 and 100;
    // a single goal stands at 0.
    const float count = static_cast<float>(m_active.size());
    float x = -(count - 1) * m_cellWidth * 0.5f;
    for (const auto& handle : m_active)
    {
        if (ZKUIIngameMissionIconObject* icon = handle.Get())
            icon->GetTransform().SetLocalPosition({x, 0, 0});
        // The step is taken even when an icon is gone, so the others keep their places.
        x += m_cellWidth;
    }
}
