#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string>

namespace engine::ui
{
class Label;
} // namespace engine::ui

// A floating "+points" text: it stands for its duration, then tells its
// owner it is done and hides.
class ZKGradePointPlusObject final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/GradePoint/UIGradePointPlusObject";
    using FinishCallback = std::function<void(ZKGradePointPlusObject&)>;

    float m_Duration = 1.333f;
    engine::Handle<engine::ui::Label> m_Label;

    static ZKGradePointPlusObject* Create(engine::Object& parent);

    // False without a callback: nothing would hear the end.
    bool Initialize(FinishCallback callback);
    void StartDirect(std::string text);
    void SetActive(bool on);
    // Attached with its local place, turn and size reset.
    void SetParent(engine::Object& parent);
    float GetElapsed() const { return m_elapsed; }

protected:
    void Update() override;
    void OnDestroy() override { m_callback = nullptr; }

private:
    float m_elapsed = 0;
    FinishCallback m_callback;
};
