/*
 * Writes the text of an id onto the label of the same object. Attach sets the component up from
 * code; it, SetTranslationUID, Start and OnEnable all lead to UpdateText, which looks the text up,
 * chooses between it and the fallback, and records the language used.
 */
#include "ZKUITextTranslation.h"

#include "ZKAppEnvironment.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"

engine::ui::Label* ZKUITextTranslation::Attach(engine::ui::Label* label, uint32_t textId, std::string fallback)
{
    if (!label)
        return nullptr;
    label->SetText(fallback);
    auto* translation = label->GetObject().AddComponent<ZKUITextTranslation>();
    translation->m_TranslationUID = textId;
    translation->m_UpdateAtEnable = true;
    translation->m_FallbackText = std::move(fallback);
    // Adding it updated it with no id yet.
    translation->UpdateText();
    return label;
}

void ZKUITextTranslation::SetTranslationUID(uint32_t id)
{
    m_TranslationUID = id;
    UpdateText();
}

void ZKUITextTranslation::OnEnable()
{
    // Catches up when the language changed while the object was disabled.
    if (m_UpdateAtEnable || m_language != ZKAppEnvironment::GetLanguage())
        UpdateText();
}

void ZKUITextTranslation::UpdateText()
{
    if (!m_labelLooked)
    {
        // Marked even when no label is found, so the search happens once.
        m_labelLooked = true;
        m_label = GetObject().GetComponent<engine::ui::Label>();
    }
    if (engine::ui::Label* label = m_label.Get())
    {
        // Id 0 skips the lookup and counts as missing.
        m_translationValue = m_TranslationUID != 0 ? ZKTextLookup::GetText(m_TranslationUID) : std::string();
        const bool missing =
            m_translationValue.empty() || m_translationValue.starts_with(ZKTextTableStore::EmptyText());
        label->SetText(missing && !m_FallbackText.empty() ? m_FallbackText : m_translationValue);
    }
    m_language = ZKAppEnvironment::GetLanguage();
}
