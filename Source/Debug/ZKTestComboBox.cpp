/*
 * Exercises a combo box through separate button handlers. The setting stores each line's index as
 * its data, a change copies that index into m_selected, and the start uses it to pick the line
 * again.
 */
#include "ZKTestComboBox.h"

#include "UIComboBox.h"
#include "ZKTextFormat.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <any>

void ZKTestComboBox::Awake()
{
    m_items.clear();
    for (int i = 0; i < 10; ++i)
        m_items.push_back(ZKTextFormat::Format("Test{0}", i));
}

void ZKTestComboBox::OnClickTestSetting()
{
    UIComboBox* box = m_ComboBox.Get();
    if (!box)
        return;
    // The callback holds a handle instead of a raw pointer, so a change after this component is
    // gone does nothing.
    box->onChange.push_back(
        [self = engine::Handle<ZKTestComboBox>(this)]
        {
            if (ZKTestComboBox* test = self.Get())
                test->OnComboChanged();
        });
    // The cast to int is needed because OnComboChanged asks for exactly an int; a stored size_t
    // would not match.
    for (size_t i = 0; i < m_items.size(); ++i)
        box->AddItem(m_items[i], std::any(static_cast<int>(i)));
}

void ZKTestComboBox::OnComboChanged()
{
    const UIComboBox* box = m_ComboBox.Get();
    const std::any* data = box ? box->GetData() : nullptr;
    // Missing data or data of another type gives null and leaves the last selection in place.
    if (const int* index = data ? std::any_cast<int>(data) : nullptr)
        m_selected = *index;
}

void ZKTestComboBox::OnClickTestStart()
{
    UIComboBox* box = m_ComboBox.Get();
    if (!box || m_selected < 0 || static_cast<size_t>(m_selected) >= m_items.size())
        return;
    box->Set(m_items[static_cast<size_t>(m_selected)], true);
    box->Show();
}

void ZKTestComboBox::OnClickClear()
{
    if (UIComboBox* box = m_ComboBox.Get())
        box->Clear();
}
