// The avatar preview's character: the parts not being looked at are tinted
// out of focus as each shows, the rest reset to plain white.
#include "ZKCharacterTestSupport.h"
#include "ZKUICharacterPreviewRender.h"

#include <optional>

namespace
{
using Kind = ZKCharacterRenderType;
using Tint = ZKUICharacterPreviewRender::FocusTint;

// Runs the preview on the shared test world: each test dresses it through its own calls, steps
// frames until the parts are swapped in, then reads fill colour and phase back from the shown
// parts.
class ZKUICharacterPreviewRenderTest : public ZKCharacterWorld
{
protected:
    // Make puts in the made-up path and pose lookups before Initialize runs, so no item table is
    // needed.
    ZKUICharacterPreviewRenderTest() : preview(Make<ZKUICharacterPreviewRender>()) { preview->Initialize(); }
    ZKCharacterRenderObject& Part(Kind kind) const
    {
        ZKCharacterRenderObject* part = preview->GetCurrentRenderObject(kind);
        EXPECT_NE(part, nullptr);
        return *part;
    }
    // Out-of-focus tints unlike the defaults, so a mix-up shows.
    static Tint Distinct()
    {
        // Each kind gets its own colour and phase: a guitar tint landing on the costume would read
        // blue at 0.5 instead of red at 0.25 and fail both checks.
        Tint t;
        t.CostumeUnfocusColor = {1, 0, 0, 1};
        t.CostumeUnfocusFillPhase = 0.25f;
        t.GuitarUnfocusColor = {0, 0, 1, 1};
        t.GuitarUnfocusFillPhase = 0.5f;
        t.AccessoryUnfocusColor = {0, 1, 0, 1};
        t.AccessoryUnfocusFillPhase = 0.75f;
        return t;
    }
    ZKUICharacterPreviewRender* preview;
};

TEST_F(ZKUICharacterPreviewRenderTest, EachPreviewedKindTintsTheOtherPartsOutOfFocusAndResetsTheRest)
{
    const Tint tint = Distinct();
    const engine::Color white = engine::Color::White();
    struct Case
    {
        Kind previewed;
        engine::Color costume;
        float costumePhase;
        engine::Color guitar;
        float guitarPhase;
        engine::Color accessory;
        float accessoryPhase;
    };
    // Previewing the guitar tints costume and accessory; previewing either of those tints the
    // guitar alone. Going from the first case to the second, the costume must drop from red at
    // 0.25 to white at 0, so a tint left behind would show.
    const Case cases[] = {
        {Kind::Guitar, tint.CostumeUnfocusColor, 0.25f, white, 0, tint.AccessoryUnfocusColor, 0.75f},
        {Kind::Costume, white, 0, tint.GuitarUnfocusColor, 0.5f, white, 0},
        {Kind::Accessory, white, 0, tint.GuitarUnfocusColor, 0.5f, white, 0},
    };
    // Costume and guitar in step first (both sit), then each case on top of the last.
    uint32_t item = 1;
    for (const Case& c : cases)
    {
        preview->TryOn(c.previewed, item, item, item, true, ZKAvatarSkinType::Normal, tint);
        Frames(3);
        // Items run 1, 3, 5: odd numbers keep every part sitting, and a new number makes each case
        // swap in all three parts.
        item += 2;
        const char* name = c.previewed == Kind::Guitar ? "guitar" : c.previewed == Kind::Costume ? "costume" : "accessory";
        EXPECT_EQ(Part(Kind::Costume).GetFillColor(), c.costume) << name;
        EXPECT_FLOAT_EQ(Part(Kind::Costume).GetFillPhase(), c.costumePhase) << name;
        EXPECT_EQ(Part(Kind::Guitar).GetFillColor(), c.guitar) << name;
        EXPECT_FLOAT_EQ(Part(Kind::Guitar).GetFillPhase(), c.guitarPhase) << name;
        EXPECT_EQ(Part(Kind::Accessory).GetFillColor(), c.accessory) << name;
        EXPECT_FLOAT_EQ(Part(Kind::Accessory).GetFillPhase(), c.accessoryPhase) << name;
    }
}

TEST_F(ZKUICharacterPreviewRenderTest, ATintWithoutAShownPartDoesNothingAndAResetIsPlainWhite)
{
    // Nothing dressed yet: no part to tint, and nothing breaks.
    preview->ResetColor(Kind::Accessory);
    preview->SetColor(Kind::Guitar, {1, 0, 0, 1}, 1);
    EXPECT_EQ(preview->GetCurrentRenderObject(Kind::Guitar), nullptr);

    std::optional<bool> shown;
    preview->ShowGuitar(3, true, ZKAvatarSkinType::Normal, [&](bool ok) { shown = ok; });
    Frames(2);
    // Stops the test here if the guitar failed to show, since Part dereferences what it finds.
    ASSERT_EQ(shown, true);
    // A visible fill first, so the reset below has something to undo.
    preview->SetColor(Kind::Guitar, {0.2f, 0.4f, 0.6f, 1}, 0.8f);
    EXPECT_TRUE(Part(Kind::Guitar).HasColorFill());
    preview->ResetColor(Kind::Guitar);
    EXPECT_EQ(Part(Kind::Guitar).GetFillColor(), engine::Color::White());
    EXPECT_EQ(Part(Kind::Guitar).GetFillPhase(), 0);
}
} // namespace
