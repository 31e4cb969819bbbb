#pragma once

#include "ZKIBlockView.h"
#include "ZKRandom.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The pieces a multi-cell gimmick (and the sweater and the ruler) draws over
// its block object's picture: the light's lamps, the cookie box's cookies, the
// ice bricks, the locks, the big candy's colour marks, the sweater's mouse,
// the ruler's four bodies, the jewel's ribbon, the mirror's top icon, the
// light bottle's lights and the rabbit candy box's candies. Made
// once with the block object, a child of it.
// Pieces stand upright on the turned board like the picture they lie on; only
// the ruler, which reaches over the cells in its direction, turns.
class ZKUIBlockPieces final : public engine::Component
{
public:
    static constexpr int kLamps = 9;
    static constexpr int kCookies = 4;
    static constexpr int kLocks = 4;
    static constexpr int kBricks = 12;
    static constexpr int kBottleLights = 3;
    static constexpr int kBoxCandies = 3;
    static constexpr const char* kBottleLightSprite = "g_LightBottle_HP";
    static constexpr const char* kBoxCandySprite = "G_RabbitCandyBox_HP";
    static constexpr float kLightFade = 0.4f;
    // The ruler's stretch beside its cell: the centre piece's width is the
    // clip's width plus kRulerMinus plus a cell per hit point past the first.
    static constexpr int kRulerMinus = -28;
    static constexpr int kRulerCell = 78;

    // None for a kind that draws no pieces.
    static ZKUIBlockPieces* CreateFor(engine::Object& owner, ZKUIBlockObjectType kind);
    static bool HasPieces(ZKUIBlockObjectType kind);

    ZKUIBlockObjectType GetKind() const { return m_kind; }
    // The main sprite's depth; every piece is drawn over it.
    void SetBaseDepth(int depth);
    void SetGrey(bool on);
    // On a turned board the ruler's direction is the opposite one.
    void SetMirrored(bool on) { m_mirrored = on; }
    // Back to the kind's first look (every piece hidden or at rest).
    void Reset();
    // A refresh's values; true when the pieces took them (the main sprite's
    // picture of the sweater and the tickets stays the block object's own).
    bool Apply(ZKBlockComponentPush push, int32_t a, int32_t b);

    // Light: hit points and colour value; a colour change fades the old lamps out.
    void SetLightHp(int32_t hp);
    void ShowPlateColor(int32_t value);
    void SetLightValueWithTween(int32_t oldValue, int32_t newValue);
    // The current lamp k (1-based; 0 outside 1..9 gives lamp 0).
    engine::ui::Sprite* GetCurrPlateSprite(int32_t k) const;
    // Cookies, bricks, locks and bottle lights: piece k (1-based), none outside the list.
    engine::ui::Sprite* GetPiece(int32_t k) const;
    // Big candy: shows every mark of the type whose colour is in the mask.
    void InitBigCandyValueType(int32_t type, int32_t mask);
    void SetBigCandyTargetType(int32_t type, int32_t mask);
    // Sweater.
    void SetSweaterValue(int32_t value);
    void SetMouseLocalPosition(engine::Vector2 position);
    bool IsMouseShown() const;
    // Ruler.
    void InitRuler(int32_t hp, int32_t direction);
    void PlayRulerMoving(int32_t hp);
    void PlayRulerHitTween();
    int32_t GetRulerDirectionShown() const; // -1: none
    float GetRulerCenterWidth() const;
    bool IsRulerEndShown() const;

    // Ice bricks: every brick from index n (0-based) still standing breaks
    // (a shard falls and fades where it stood); a refresh that takes bricks
    // away breaks those.
    void PlaySpriteAnimation(int32_t n);
    bool IsBrickBreaking(int32_t index) const;
    // Rabbit candy box: the candy a hit took (hp left) pops and fades where
    // it stood; playing until it is gone.
    void PlayHpAnimation(int32_t hp);
    bool IsPlayingHpAnimation() const { return m_candyLeft > 0; }

    // The idle clips of the cookies and locks (a hop after a random wait of
    // kIdleShortest to kIdleLongest seconds) and of the light's lamps (one
    // clip after another, each picked at random). Piece k from 0.
    static constexpr float kIdleShortest = 5.0f;
    static constexpr float kIdleLongest = 15.0f;
    static constexpr float kBreakTime = 0.4f;
    int GetIdleCount() const { return static_cast<int>(m_idle.size()); }
    // -1: at rest.
    int GetIdleClip(int k) const;
    float GetIdleCountdown(int k) const;
    void SetRandomSeed(int32_t seed) { m_random.SetSeed(seed); }

    // Every piece of the kind, in its list's order (tests, screenshots).
    const std::vector<engine::ui::Sprite*>& GetPieces() const { return m_pieces; }

protected:
    void Update() override;

private:
    struct RulerBody
    {
        engine::Object* root = nullptr;
        engine::ui::Sprite* start = nullptr;
        engine::ui::Sprite* center = nullptr;
        engine::ui::Sprite* end = nullptr;
        int32_t hp = 1;
    };

    engine::ui::Sprite* MakePiece(const char* name, const std::string& atlas, const std::string& sprite,
                                  engine::Vector2 at, float w, float h);
    void BuildLight();
    void BuildBigCandy();
    void BuildRuler();
    void LayoutRulerBody(RulerBody& body, int32_t direction);
    void UpdateRulerBody(RulerBody& body);
    void SetLampDepths(int item, int base);
    struct Idle
    {
        engine::ui::Sprite* sprite = nullptr;
        engine::Vector3 rest;
        float countdown = 0;
        float time = 0;
        int clip = -1;
    };
    void AddIdle(engine::ui::Sprite* sprite);
    void StepIdle(Idle& idle, float dt);
    void StepBreaks(float dt);
    float RandomBetween(float lowest, float highest);

    ZKUIBlockObjectType m_kind = ZKUIBlockObjectType::None;
    bool m_mirrored = false;
    int m_baseDepth = 0;
    std::vector<engine::ui::Sprite*> m_pieces;
    // Light: lamps of the current and the previous colour (the items).
    std::array<std::array<engine::ui::Sprite*, kLamps>, 2> m_lamps{};
    int32_t m_lightHp = 0;
    float m_fadeLeft = 0;
    // Big candy: the two value types' parents and marks.
    std::array<engine::Object*, 2> m_candyParents{};
    std::array<std::vector<engine::ui::Sprite*>, 2> m_candyMarks;
    // Sweater.
    engine::Object* m_mouseRoot = nullptr;
    engine::ui::Sprite* m_mouse = nullptr;
    // Ruler: one body per board direction (top, bottom, left, right), the
    // width its move clip adds and how long the clip has left.
    std::array<RulerBody, 4> m_ruler{};
    int32_t m_rulerDirection = -1;
    float m_rulerAnimWidth = 0;
    float m_rulerMoveLeft = 0;
    float m_hitLeft = 0;
    // The idle clips and the bricks' shards with their clip time (< 0: none).
    std::vector<Idle> m_idle;
    std::vector<engine::ui::Sprite*> m_shards;
    std::vector<float> m_shardTime;
    int32_t m_bricksStanding = 0;
    // Rabbit candy box: the candy leaving and the time its pop has left.
    int m_candyLeaving = -1;
    float m_candyLeft = 0;
    ZKRandom m_random;
};

// The pose a piece's idle clip gives it at a time into the clip: 0 the hop of
// a cookie or a lock, 1 to 3 the light's pulse, bob and sway. At rest outside
// 0 .. its length.
struct ZKPieceIdlePose
{
    engine::Vector2 offset;
    float scale = 1;
};
float GetPieceIdleClipLength(int clip);
ZKPieceIdlePose GetPieceIdlePose(int clip, float time);
