/*
 * Keeps one selected field for the whole console in a static handle and sends it the typed input.
 * Select moves the highlight along with the selection, and Route edits a copy of the label's text
 * and writes it back, so the label stays the only store. Everyone who asks for the target goes
 * through Selected, which leaves out a hidden field.
 */
#include "ZKCheatInputField.h"

#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void ZKCheatInputField::Select()
{
    // Only a different field loses its highlight; pressing the selected field again leaves it lit.
    if (ZKCheatInputField* old = s_selected.Get(); old && old != this)
        old->Highlight(false);
    s_selected = engine::Handle<ZKCheatInputField>(this);
    Highlight(true);
}

bool ZKCheatInputField::IsSelected() const
{
    return s_selected.Get() == this;
}

std::string ZKCheatInputField::GetText() const
{
    const engine::ui::Label* label = m_Label.Get();
    return label ? std::string(label->GetText()) : std::string();
}

void ZKCheatInputField::SetText(std::string text)
{
    if (engine::ui::Label* label = m_Label.Get())
        label->SetText(std::move(text));
}

ZKCheatInputField* ZKCheatInputField::Selected()
{
    ZKCheatInputField* field = s_selected.Get();
    // A hidden field keeps the selection but gets no input, and takes typing again when it is
    // shown, unless another was selected meanwhile.
    return field && field->GetObject().IsActiveInHierarchy() ? field : nullptr;
}

void ZKCheatInputField::Deselect()
{
    if (ZKCheatInputField* field = s_selected.Get())
        field->Highlight(false);
    s_selected = {};
}

bool ZKCheatInputField::Route(const engine::InputEvent& event)
{
    ZKCheatInputField* field = Selected();
    if (!field)
        return false;
    std::string text = field->GetText();
    if (event.kind == engine::InputEvent::Kind::Text)
    {
        // Control characters would only confuse the label and the number reads.
        for (const char c : event.text)
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && text.size() < MaxLength)
                text.push_back(c);
    }
    else if (event.kind == engine::InputEvent::Kind::Key &&
             event.key == engine::InputEvent::KeyCode::Backspace)
    {
        // One whole UTF-8 character back.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        // The loop has dropped the continuation bytes, and this drops the lead byte: for "é" (C3
        // A9) the loop removes A9 and this removes C3. An empty field passes through unchanged.
        if (!text.empty())
            text.pop_back();
    }
    else if (event.kind == engine::InputEvent::Kind::Key && event.key == engine::InputEvent::KeyCode::Enter)
    {
        // Letting go does not touch the text, which stays on the label to be read.
        Deselect();
        return true;
    }
    else
        return false;
    // Text and Backspace both end here and count as taken, even when they changed nothing.
    field->SetText(std::move(text));
    return true;
}

void ZKCheatInputField::OnDestroy()
{
    // Clears the handle only if it points here, so destroying another field leaves the selection
    // alone.
    if (s_selected.Get() == this)
        s_selected = {};
}

void ZKCheatInputField::Highlight(bool on)
{
    if (engine::ui::Sprite* bg = m_Background.Get())
        bg->SetColor(on ? engine::Color{1.0f, 0.93f, 0.6f, 1} : engine::Color{1, 1, 1, 1});
}
