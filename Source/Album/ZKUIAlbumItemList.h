#pragma once

#include "ZKPopupScrollList.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ZKAlbumItemState;

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

// One album's card: its room's icon, its name, whether it is locked (and behind which album),
// not in use, or open with its decoration count, and whether it is the
// current one.
class ZKUIAlbumItemObject final : public engine::Component
{
public:
    static constexpr engine::Vector2 Size{620, 130};
    static constexpr engine::Vector2 IconSize{104, 104};
    static constexpr float IconX = -240;
    static constexpr float TextX = 0;

    engine::Handle<engine::ui::Sprite> m_IconSprite;
    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::Object> m_CompleteGroup;
    engine::Handle<engine::Object> m_OpenGroup;
    engine::Handle<engine::Object> m_LockGroup;
    engine::Handle<engine::Object> m_NotUseGroup;
    engine::Handle<engine::ui::Sprite> m_DecoMakingSlider;
    engine::Handle<engine::ui::Label> m_DecoMakingSliderLabel;
    engine::Handle<engine::ui::Label> m_LockDescriptionLabel;

    static ZKUIAlbumItemObject* Create(engine::Object& parent);
    void Set(uint32_t albumUID);
    void SetEventListener(std::function<void(uint32_t)> onClick) { m_onClick = std::move(onClick); }
    void UpdateUIState();
    void OnClickEnter();
    uint32_t AlbumUID() const { return m_albumUID; }

protected:
    void OnDestroy() override { m_onClick = nullptr; }

private:
    void ShowIcon(const ZKAlbumItemState& state);

    uint32_t m_albumUID = 0;
    std::function<void(uint32_t)> m_onClick;
};

// The album tab's list: every album of the game as a card in a scrolled
// window, which opens on the current album; a tap on an open album that is
// not the current one makes it current.
class ZKUIAlbumItemList final : public engine::Component
{
public:
    static constexpr float Step = 150;
    // The window's size and its middle under the list's object.
    static constexpr engine::Vector2 WindowSize{660, 460};
    static constexpr engine::Vector3 WindowPosition{0, -140, 0};

    ZKPopupScrollList m_List;

    static ZKUIAlbumItemList* Create(engine::Object& parent);
    bool Initialize(std::function<void()> onChanged);
    void UpdateUIState();
    void OnItemClick(uint32_t albumUID);
    // The current album's card in the window's middle, as far as the list
    // goes; a list not shown yet does it on its first frame shown.
    void CenterOnChild();
    const std::vector<engine::Handle<ZKUIAlbumItemObject>>& GetCards() const { return m_cards; }

protected:
    void Update() override;

private:
    std::vector<engine::Handle<ZKUIAlbumItemObject>> m_cards;
    std::function<void()> m_onChanged;
    bool m_firstRefresh = true;
    bool m_centerPending = false;
};
