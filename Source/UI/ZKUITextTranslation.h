#pragma once

#include "ZKLanguage.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <string>

namespace engine::ui
{
class Label;
}

// Keeps the label on its object equal to a text id's text in the current language.
class ZKUITextTranslation final : public engine::Component
{
public:
    // Shows the text id's words in the current language on the label now and
    // from then on (`fallback` where the tables have none).
    static engine::ui::Label* Attach(engine::ui::Label* label, uint32_t textId, std::string fallback);

    void UpdateText();
    uint32_t GetTranslationUID() const { return m_TranslationUID; }
    void SetTranslationUID(uint32_t id);
    const std::string& GetTranslationValue() const { return m_translationValue; }
    ZKLanguage GetLanguageOfLastUpdate() const { return m_language; }

    // Editor fields.
    uint32_t m_TranslationUID = 0;
    bool m_UpdateAtEnable = false;
    // The words shown when the tables give the id none (no entry, or none in
    // the current language); empty: the tables' marker shows.
    std::string m_FallbackText;

protected:
    void Start() override { UpdateText(); }
    void OnEnable() override;

private:
    engine::Handle<engine::ui::Label> m_label;
    bool m_labelLooked = false;
    std::string m_translationValue;
    ZKLanguage m_language = ZKLanguage::Max_Count;
};
