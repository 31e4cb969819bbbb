#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <vector>

class UIIngameMergeMatchGoldUIItemObject;
class ZKGamePropertyData;
class ZKIngameInfoData;

namespace engine::ui
{
class Sprite;
}

// The Merge Match gold track: one rung per block kind that pays gold, the
// reached ones checked, a bar up to the best kind made, and a strip that
// glides left so the next rungs stay in view.
class UIIngameMergeMatchGoldUIInfo final : public engine::Component
{
public:
    float m_MoveSpeed = 5;
    int m_ShowCheckCount = 2;
    int m_ShowItemCount = 4;
    float m_CellWidth = 100;
    engine::Handle<engine::Object> m_ItemParent;
    engine::Handle<engine::Object> m_MoveTransform;
    engine::Handle<engine::ui::Sprite> m_SliderForeground;
    engine::Handle<engine::ui::Sprite> m_SliderBackground;

    static UIIngameMergeMatchGoldUIInfo* Create(engine::Object& parent);

    // Binds the play and shows its state at once; the rungs are built once.
    void Set(const ZKIngameInfoData* info, const ZKGamePropertyData* properties);
    void UpdateUIState();
    void Clear() { m_info = nullptr; }
    void SetActive(bool on);

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    UIIngameMergeMatchGoldUIItemObject* GetItem(int index) const;
    engine::Vector3 GetTargetTrackPosition() const { return m_targetTrackPosition; }
    float GetTargetSliderValue() const { return m_targetSliderValue; }
    float GetSliderValue() const { return m_sliderValue; }

protected:
    void Update() override;

private:
    void BuildItems(const ZKGamePropertyData* properties);
    void ApplySlider();
    engine::Vector3 Home() const;

    const ZKIngameInfoData* m_info = nullptr;
    std::vector<engine::Handle<UIIngameMergeMatchGoldUIItemObject>> m_items;
    engine::Vector3 m_targetTrackPosition{};
    float m_targetSliderValue = 0;
    float m_sliderValue = 0;
};
