#pragma once

#include "ZKSoundData.h"

#include "engine/Component.h"
#include "engine/ui/UIInput.h"

#include <cstdint>
#include <string>

enum class ZKUISoundTrigger : int32_t
{
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    Custom = 5,
    OnEnable = 6,
    OnDisable = 7,
};

// A widget's sound: a UI one-shot on its trigger, at most once per frame.
// Triggers other than click, enable and disable play when the owning UI
// code calls Play.
class ZKUISound final : public engine::Component, public engine::ui::PointerHandler
{
public:
    void Play();
    uint32_t GetSoundID() const { return m_SoundID; }
    void SetSoundID(uint32_t id) { m_SoundID = id; }
    void SetTrigger(ZKUISoundTrigger trigger) { m_trigger = trigger; }
    bool SetField(std::string_view name, std::string_view value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

private:
    void Resolve();

    std::string m_SaveSoundID = "0";
    uint32_t m_SoundID = 0;
    ZKUISoundTrigger m_trigger = ZKUISoundTrigger::OnClick;
    const ZKSoundData* m_data = nullptr;
    int64_t m_lastPlayFrame = -1;
};
