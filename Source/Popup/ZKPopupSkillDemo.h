#pragma once

#include "engine/Handle.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{
class Object;
class World;
namespace ui
{
class Panel;
} // namespace ui
} // namespace engine

class ZKIngameSkillExplain;
class ZKUISkillExplainSystem;

// A skill played again and again on a small board inside a popup: the
// in-game board drawn smaller under `parent`, its layers kept just over the
// popup's own, run while that popup is the topmost one.
class ZKPopupSkillDemo
{
public:
    ZKPopupSkillDemo();
    ~ZKPopupSkillDemo();
    ZKPopupSkillDemo(const ZKPopupSkillDemo&) = delete;
    ZKPopupSkillDemo& operator=(const ZKPopupSkillDemo&) = delete;

    static constexpr float Scale = 0.64f;

    // Once per popup object; nothing without a parent.
    void Initialize(engine::World& world, engine::Object* parent);
    void Setup(uint32_t skillUid, uint32_t itemUid, const engine::ui::Panel* popupLayer);
    // Once a frame while the popup is shown.
    void Update(float delta, const engine::ui::Panel* popupLayer);
    void Clear();
    void Release();

    ZKIngameSkillExplain* Get() const { return m_explain.get(); }

private:
    void Lift(const engine::ui::Panel* popupLayer);

    engine::Handle<engine::Object> m_parent;
    std::unique_ptr<ZKUISkillExplainSystem> m_view;
    std::unique_ptr<ZKIngameSkillExplain> m_explain;
    // The board's layers with the depths they were made with.
    std::vector<std::pair<engine::Handle<engine::ui::Panel>, int>> m_layers;
    int m_liftedBuild = -1;
    int m_liftedOver = -1;
};
