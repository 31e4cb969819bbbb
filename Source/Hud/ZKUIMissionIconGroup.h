/*
 * Declares the mission icon row, which holds handles to its icons in two lists: one for reuse and
 * one for the goals now shown. Initialize has to fill the row before an index means anything.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <vector>

class ZKMissionTarget;
class ZKUIIngameMissionIconObject;

// A row of mission icons, one per goal in goal order. Icons are made once
// and reused by kind from play to play.
class ZKUIMissionIconGroup final : public engine::Component
{
public:
    static constexpr float CellWidth = 100;
    // Used for exactly two goals, whose centres then stand at -55 and 55.
    static constexpr float CellWidthOfTwo = 110;

    bool Initialize(const std::vector<ZKMissionTarget>* targets);
    void DeactiveMissionIconObjectAll();
    void SetActiveMissionIconAll(bool on);
    void IncMissionIconObjectCount(int index);
    void IncMissionIconObjectMaxCount(int index);
    // Null for an index outside the row; the position and size getters then answer a default
    // value.
    ZKUIIngameMissionIconObject* GetMissionIconObject(int index) const;
    engine::Vector3 GetMissionIconObjectWorldPos(int index) const;
    engine::Vector2 GetMissionIconSize(int index) const;
    // Counts the row's entries, including icons hidden by SetActiveMissionIconAll.
    int GetActiveMissionIconObjectCount() const { return static_cast<int>(m_active.size()); }
    int GetCreatedCount() const { return static_cast<int>(m_created.size()); }
    float GetCellWidth() const { return m_cellWidth; }

private:
    ZKUIIngameMissionIconObject* GetOrCreateIcon(int kind);
    void Reposition();

    std::vector<engine::Handle<ZKUIIngameMissionIconObject>> m_created;
    std::vector<engine::Handle<ZKUIIngameMissionIconObject>> m_active;
    float m_cellWidth = CellWidth;
};
