#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>
#include <vector>

class UIComboBox;

// The combo-box test: the setting fills the box with ten lines, each
// carrying its index; a change keeps the chosen index; the start selects
// that line again and opens the box; the clear empties it.
class ZKTestComboBox final : public engine::Component
{
public:
    engine::Handle<UIComboBox> m_ComboBox;

    void OnClickTestSetting();
    void OnComboChanged();
    void OnClickTestStart();
    void OnClickClear();

    const std::vector<std::string>& GetItems() const { return m_items; }
    int GetSelectedIndex() const { return m_selected; }

protected:
    void Awake() override;

private:
    std::vector<std::string> m_items;
    int m_selected = 0;
};
