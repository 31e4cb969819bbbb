#pragma once

#include "ZKItemData.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>

class ZKAlbumData;
class ZKAlbumDataCategory;

namespace engine::ui
{
class Sprite;
class TweenScale;
} // namespace engine::ui

// The album's character where a screen puts it: in a play it stands by the
// board, smiles when the player is talked to and marks where the talk
// balloons go. The rendered character comes with the characters subsystem;
// until then it is a picture with a plain face and a smiling one.
class ZKAlbumUIManager final : public engine::Component
{
public:
    enum class Mode : int32_t
    {
        None = 0,
        Ingame = 1,
        IngamePvp = 2,
        IngameTripeaks = 3,
    };

    static constexpr const char* CharacterSprite = "hud_character";
    static constexpr const char* CharacterSmileSprite = "hud_character_smile";
    static constexpr engine::Vector2 CharacterSize{96, 128};
    static constexpr engine::Vector3 CharacterFeet{0, -CharacterSize.y / 2, 0};
    // The balloons stand beside the character's head, clear of the board.
    static constexpr engine::Vector3 BalloonAnchor{200, 24, 0};
    // A smile: a hop up to this scale and back, the smiling face for the while.
    static constexpr float SmileSeconds = 1.2f;
    static constexpr float SmileHopSeconds = 0.35f;
    static constexpr float SmileHopScale = 1.12f;

    // The rendered character, where the characters subsystem hands one in:
    // attach puts it under the character's object (its feet at the given
    // place, at the stand-in's height) and answers whether it did; smile
    // makes it smile; balloon gives where her balloons point in a pose, over
    // her feet, at that height. Without them the stand-in picture shows.
    struct RenderedCharacter
    {
        std::function<bool(engine::Object& holder, engine::Vector3 feet, float height)> attach;
        std::function<void()> smile;
        std::function<std::optional<engine::Vector3>(ZKAvatarStateType pose, float height)> balloon;
    };
    static void SetRenderedCharacter(RenderedCharacter character) { s_rendered = std::move(character); }

    // The album's room behind the board, where the album subsystem hands one
    // in: set up under the screen's album parent for the album and the mode at
    // every set-up of the play, and gone with the screen.
    using RoomSetUp = std::function<void(engine::Object& albumParent, uint32_t albumUid, Mode mode)>;
    static void SetRoom(RoomSetUp room) { s_room = std::move(room); }
    static bool HandsRooms() { return static_cast<bool>(s_room); }

    // The room's y in a match-3 play: AlbumPosYIngame on a screen 1280 UI
    // units high, rising linearly to AlbumPosYIngame_MaxHeight at 2000, and
    // held there above.
    static float IngameBackdropY(const ZKAlbumData& album, int activeHeight);
    // The UI's height now, 1280 without a UI root.
    static int ActiveHeight();

    // Which table names the albums; none: the loaded album table.
    const ZKAlbumDataCategory* Albums = nullptr;

    // The album's UI on its own object under `holder`, hidden until set up.
    static ZKAlbumUIManager* Create(engine::Object& holder);

    // Attaches the album's UI under the parent, its local transform reset.
    void SetParent(engine::Object& parent);
    // The album shown in a play: mode 1 in-game, 2 in-game PvP (the character
    // hidden, the balloon's place kept), 3 the card game (she stands at the
    // parent's place, at the album's own scale). The room, when one is handed
    // in, is set up first, behind her.
    void SettingForIngame(uint32_t albumUid, Mode mode);
    void ClearForIngame();
    // Where the character's balloon points, in world space; the zero vector
    // when no album has the uid set up.
    engine::Vector3 GetCharacterBalloonTransform() const;
    void PlayCharacterSmile();

    uint32_t GetAlbumUID() const { return m_albumUid; }
    Mode GetMode() const { return m_mode; }
    bool IsCharacterShown() const;
    bool IsSmiling() const { return static_cast<bool>(m_smileEnd); }
    const engine::ui::Sprite* GetCharacter() const { return m_character.Get(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    const ZKAlbumData* FindAlbum() const;
    void PlaceCharacter();
    void SetFace(bool smiling);
    void EndSmile();

    static inline RenderedCharacter s_rendered;
    static inline RoomSetUp s_room;
    engine::Handle<engine::Object> m_characterRoot;
    engine::Handle<engine::ui::Sprite> m_character;
    engine::Handle<engine::ui::TweenScale> m_hop;
    engine::Handle<engine::Object> m_balloonAnchor;
    engine::RoutineId m_smileEnd{};
    uint32_t m_albumUid = 0;
    float m_restScale = 1.0f;
    // The UI height the character was last placed for.
    int m_placedHeight = 0;
    bool m_rendered = false;
    Mode m_mode = Mode::None;
};
