#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

class ZKPlayerInputController;
class ZKUIBlockSelectModeObject;

namespace engine::ui
{
class Label;
class Sprite;
} // namespace engine::ui

// An item button of an actor panel: a tap asks the input controller to use
// the item, or, while items are still locked, says from which level they can.
class ZKUIItemObject final : public engine::Component
{
public:
    static constexpr uint32_t LockedTextId = 651010;
    // Shows a short notice on the screen (the common auto-hide message).
    using NoticeAction = std::function<void(const std::string&)>;

    engine::Handle<engine::ui::Sprite> m_LockSprite;
    engine::Handle<engine::ui::Sprite> m_ItemSprite;
    engine::Handle<engine::Object> m_CountGroup;
    engine::Handle<engine::ui::Label> m_ItemCountLabel;
    engine::Handle<engine::Object> m_FreeGroup;
    engine::Handle<engine::Object> m_CountShowGroup;
    // The button's face, which the block-select mode lifts above its dim
    // while this item waits for its block, and the ring that marks it.
    engine::Handle<ZKUIBlockSelectModeObject> m_SelectBlockModeObject;
    engine::Handle<engine::Object> m_SelectRing;

    static ZKUIItemObject* Create(engine::Object& parent);

    bool Set(int32_t actorId, uint32_t itemUid, uint32_t skillRefUid, std::string atlasName,
             std::string spriteName, int32_t count, int32_t bonusCount, bool activated,
             ZKPlayerInputController* input);
    void SetCount(int32_t count, int32_t bonusCount);
    // A locked button's tap names the level from which items can be used.
    void SetLock(bool locked, int32_t useConsumeStartLevel = 0);
    void SetActivated(bool on) { m_activated = on; }
    void SetUserSelectModeFlag(bool on);
    void SetActive(bool on);
    // Where a locked tap's message is shown; none shows nothing.
    void SetNoticeAction(NoticeAction action) { m_notice = std::move(action); }
    void OnClickItemIcon();

    uint32_t ItemID() const { return m_itemUid; }
    uint32_t SkilLRefID() const { return m_skillRefUid; }
    bool IsLocked() const { return m_locked; }
    // The last message a locked tap showed (empty: none).
    const std::string& GetLockedMessage() const { return m_lockedMessage; }

protected:
    void OnDestroy() override
    {
        m_input = nullptr;
        m_notice = nullptr;
    }

private:
    ZKPlayerInputController* m_input = nullptr;
    int32_t m_actorId = 0;
    uint32_t m_itemUid = 0;
    uint32_t m_skillRefUid = 0;
    int32_t m_useConsumeStartLevel = 0;
    bool m_locked = false;
    bool m_activated = false;
    std::string m_lockedMessage;
    NoticeAction m_notice;
};
