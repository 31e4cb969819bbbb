#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <string>

namespace engine
{
class Object;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

// The in-game panel that tells the player one side of a PvP game has lost
// its connection, and how many seconds of that side's allowance are left.
class ZKUIPvpDisconnectPanel final : public engine::Component
{
public:
    // Its own layer over the board and the actor panels, even when lifted.
    static constexpr int PanelDepth = 90;
    static constexpr int PanelSortingOrder = 2;
    // Built hidden, centred over the board.
    static ZKUIPvpDisconnectPanel* Create(engine::Object& parent);
    // The message's words with "{0}" filled with the seconds left.
    static std::string Message(uint32_t messageTextId, int32_t remainSeconds);

    void Set(const std::string& subject, const std::string& context);
    void SetActive(bool on);
    bool IsShown() const;

    // Editor fields.
    engine::Handle<engine::ui::Label> _subjectLabel;
    engine::Handle<engine::ui::Label> _contextLabel;
};
