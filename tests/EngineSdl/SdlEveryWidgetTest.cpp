// One screen holding every kind of widget and effect, with Korean, Thai and
// Hindi labels, drawn off-screen and written as a PNG to look at
// (ZK_SCREEN_PNG names the file; the temporary folder by default).
#include "SdlTestSupport.h"

#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EffectDraw.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace engine;
using namespace engine::ui;

namespace
{
// Absolute root of the font files SetUp loads. On a machine without them the asserts there fail
// the test rather than skip it.
const std::filesystem::path Fonts = "/usr/share/fonts";

// A 64 x 64 atlas: "Box" a framed square (12 border), and its grey copy.
class Atlas final : public SpriteSource
{
public:
    explicit Atlas(Platform& p)
    {
        // The box is made of nested zones: a dark frame 6 texels wide, a near-white ring 6 wide
        // inside it, and a flat centre from 12 to 51. The colour tests further down are ranges
        // around that centre colour, (200, 210, 235), multiplied by a sprite's tint, so changing
        // it shifts them all.
        Texture2D box(64, 64), grey(64, 64), checker(8, 8);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
            {
                const bool edge = x < 6 || y < 6 || x >= 58 || y >= 58;
                const bool inner = x < 12 || y < 12 || x >= 52 || y >= 52;
                const Color32 c = edge    ? Color32{40, 40, 60, 255}
                                  : inner ? Color32{250, 250, 255, 255}
                                          : Color32{200, 210, 235, 255};
                box.SetPixel(x, y, c);
                // Weighted brightness; the weights add up to 100, so the result stays within 0 to
                // 255. The centre gives (6000 + 12390 + 2585) / 100 = 209.
                const auto g = static_cast<uint8_t>((c.r * 30 + c.g * 59 + c.b * 11) / 100);
                grey.SetPixel(x, y, {g, g, g, 255});
            }
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                checker.SetPixel(x, y, (x + y) % 2 ? Color32{255, 200, 0, 255} : Color32{60, 120, 255, 255});
        m_box = p.CreateTexture(box);
        m_grey = p.CreateTexture(grey);
        m_checker = p.CreateTexture(checker);
    }
    bool FindSprite(std::string_view atlas, std::string_view sprite, SpriteFrame& out) override
    {
        // The one pair of names known here is the pair the fixture's Box() sets, so the two must
        // change together. For other names `out` is left as it came.
        if (atlas != "UI" || sprite != "Box")
            return false;
        out.texture = m_box;
        out.grey = m_grey;
        out.size = {64, 64};
        // Twelve covers the dark frame and the light ring together, so slicing stretches just the
        // flat centre.
        out.border = {12, 12, 12, 12};
        return true;
    }
    TextureId FindTexture(std::string_view path) override
    {
        return path == "Checker" ? m_checker : NoTexture;
    }

private:
    TextureId m_box, m_grey, m_checker;
};

// Sets up an off-screen platform, a world and a 720 x 1280 UI root with one panel. The helpers
// hang widgets below that panel and turn world boxes into screen pixels, so that a test can count
// colours where a widget ought to be.
class SdlEveryWidget : public ::testing::Test
{
protected:
    // A failed assert here ends SetUp, and GoogleTest then does not run the test body, so the body
    // may use the platform, the fonts and the panel without checking them.
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_TRUE(platform);
        const auto cjk = Fonts / "opentype/noto/NotoSansCJK-Bold.ttc";
        ASSERT_TRUE(platform->SetFont(cjk, 1));
        ASSERT_TRUE(platform->SetNamedFont(Label::CommonFont, cjk, 1));
        ASSERT_TRUE(platform->SetNamedFont(Label::NumberFont, Fonts / "truetype/noto/NotoSans-Bold.ttf", 0));
        // The fallbacks are there for the Thai and Hindi letters; the clipped label further down
        // mixes them with Korean in a single line.
        ASSERT_TRUE(platform->AddFallbackFont(Fonts / "truetype/noto/NotoSansThai-Bold.ttf", 0));
        ASSERT_TRUE(platform->AddFallbackFont(Fonts / "truetype/noto/NotoSansDevanagari-Bold.ttf", 0));
        world.MakeCurrent();
        root = world.CreateObject("UI Root");
        uiRoot = root->AddComponent<UIRoot>();
        uiRoot->SetScreenSize(720, 1280);
        panel = world.CreateObject("Panel", root)->AddComponent<Panel>();
    }
    // `at` is local to the parent, which is the main panel when none is given; a child at {0, 0,
    // 0} therefore sits on its parent's own position.
    template <class W>
    W* Add(const std::string& name, Vector3 at, float w, float h, int depth, Object* parent = nullptr)
    {
        Object* o = world.CreateObject(name, parent ? parent : &panel->GetObject());
        o->GetTransform().SetLocalPosition(at);
        W* widget = o->AddComponent<W>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        return widget;
    }
    Sprite* Box(const std::string& name, Vector3 at, float w, float h, int depth, Sprite::Type type,
                Object* parent = nullptr)
    {
        Sprite* s = Add<Sprite>(name, at, w, h, depth, parent);
        s->SetAtlas("UI");
        s->SetSpriteName("Box");
        s->SetType(type);
        return s;
    }
    Label* Text(const std::string& name, Vector3 at, float w, float h, int depth, const std::string& text,
                int size, Color color = Color::White(), Object* parent = nullptr)
    {
        Label* l = Add<Label>(name, at, w, h, depth, parent);
        l->SetText(text);
        l->SetFontSize(size);
        l->SetColor(color);
        l->SetAlignment(TextAlign::Center);
        return l;
    }
    // Screen pixels of a widget's box.
    Rect ScreenBox(const Widget& w) const
    {
        const Rect b = w.GetWorldBounds();
        // World coordinates have their origin at the screen's centre with y upwards, while pixels
        // count from the top left downwards, so the box's top edge, y + height, becomes the
        // rectangle's y. BarBack, 260 x 40 at (-170, -140), has its lower left corner at (-300,
        // -160) and gives x = 60, y = 640 + 160 - 40 = 760. The 360 and 640 are half the screen
        // size set in SetUp.
        return {360 + b.x, 640 - b.y - b.height, b.width, b.height};
    }
    // Counts the pixels that `test` accepts. The corners are cut down to whole pixels and the
    // right and bottom edges are left out, so a 10 x 10 probe at a whole position counts at most
    // 100. The rectangle is not clamped to the frame: callers keep it inside.
    static int InkIn(const Texture2D& frame, const Rect& r, auto test)
    {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                n += test(frame.GetPixel(x, y));
        return n;
    }

    // Declared before the world so that it is destroyed after it. The raw pointers below refer to
    // objects created through the world and own nothing.
    std::unique_ptr<SdlPlatform> platform;
    World world;
    Object* root = nullptr;
    UIRoot* uiRoot = nullptr;
    Panel* panel = nullptr;
};
} // namespace

TEST_F(SdlEveryWidget, OneScreenOfEveryKindWithKoreanThaiAndHindiLabels)
{
    Atlas atlas(*platform);
    // About (26, 26, 51) in bytes: well within the `dark` test below, which the flat centre of the
    // boxes behind the letters does not meet.
    const Color ink{0.1f, 0.1f, 0.2f, 1};
    Box("Back", {0, 0, 0}, 680, 1240, 0, Sprite::Type::Sliced);
    Label* title = Text("Title", {0, 560, 0}, 620, 70, 1, "모든 위젯 한 화면", 52, ink);
    Label* korean = Text("Korean", {0, 470, 0}, 620, 60, 1, "한국어: 안녕하세요, 반갑습니다", 36, ink);
    Label* thai = Text("Thai", {0, 400, 0}, 620, 60, 1, "ภาษาไทย: สวัสดีครับ ยินดีที่ได้รู้จัก", 36, ink);
    Label* hindi = Text("Hindi", {0, 330, 0}, 620, 60, 1, "हिन्दी: नमस्ते, आपसे मिलकर ख़ुशी हुई", 36, ink);
    Text("Markup", {0, 265, 0}, 620, 50, 1, "[E04000]색깔[-] 글자와 [0060C0]파랑[-] 글자", 32, ink);
    Label* wrapped =
        Text("Wrapped", {0, 170, 0}, 560, 110, 1,
             "긴 글은 상자의 너비에 맞추어 줄을 바꿉니다。「괄호」와 쉼표、마침표는 줄 머리에 오지 않습니다",
             30, ink);
    wrapped->SetOverflow(Label::Overflow::ClampContent);
    wrapped->SetSpacing(0, 8);
    Label* number = Text("Number", {0, 80, 0}, 300, 50, 1, "1,234,567", 40, {0.8f, 0.3f, 0, 1});
    number->SetFont(Label::NumberFont);

    // Sprites: simple, sliced, filled and grey; a texture widget.
    Box("Simple", {-240, -40, 0}, 100, 100, 1, Sprite::Type::Simple);
    Box("Sliced", {-60, -40, 0}, 220, 100, 1, Sprite::Type::Sliced)->SetColor({0.6f, 1, 0.6f, 1});
    Box("Grey", {150, -40, 0}, 100, 100, 1, Sprite::Type::Sliced)->SetGreyIntensity(1);
    Add<TextureWidget>("Texture", {260, -40, 0}, 80, 80, 1)->SetTexturePath("Checker");
    Sprite* barBack = Box("BarBack", {-170, -140, 0}, 260, 40, 1, Sprite::Type::Sliced);
    barBack->SetColor({0.4f, 0.4f, 0.4f, 1});
    Sprite* bar = Box("Bar", {-300, -140, 0}, 260, 40, 2, Sprite::Type::Filled);
    // With the pivot on its left, the bar's x of -300 is its left edge, the same as the track's:
    // -170 less half of 260.
    bar->SetPivot(Pivot::Left);
    bar->SetFillAmount(0.6f);
    bar->SetColor({1, 0.5f, 0.1f, 1});

    // A slider at 30 %: a green fill over its track, a blue thumb at the value.
    Sprite* sliderBack = Box("SliderBack", {170, -140, 0}, 260, 40, 1, Sprite::Type::Sliced);
    sliderBack->SetColor({0.4f, 0.4f, 0.4f, 1});
    Sprite* sliderFill = Box("SliderFill", {170, -140, 0}, 260, 40, 2, Sprite::Type::Sliced);
    sliderFill->SetColor({0.3f, 0.9f, 0.3f, 1});
    Sprite* thumb = Box("Thumb", {170, -140, 0}, 30, 60, 3, Sprite::Type::Simple);
    thumb->SetColor({0.2f, 0.3f, 1, 1});
    auto* slider = sliderBack->GetObject().AddComponent<Slider>();
    slider->SetBackground(sliderBack);
    slider->SetForeground(sliderFill);
    slider->SetThumb(thumb);
    slider->SetValue(0.3f);

    // A button: its background, its label.
    Sprite* buttonBack = Box("Button", {-150, -240, 0}, 240, 80, 3, Sprite::Type::Sliced);
    buttonBack->SetHitTarget(true);
    auto* button = buttonBack->GetObject().AddComponent<Button>();
    button->SetTarget(buttonBack);
    button->SetStateColor(Button::State::Normal, {0.5f, 0.7f, 1, 1});
    buttonBack->SetColor({0.5f, 0.7f, 1, 1});
    // The label's box lies 10 pixels inside the button on each side, which keeps the button's dark
    // 6-texel frame out of the count of dark letter pixels.
    Label* buttonText = Text("Label", {0, 0, 0}, 220, 60, 4, "확인", 36, ink, &buttonBack->GetObject());
    Sprite* disabled = Box("Disabled", {150, -240, 0}, 240, 80, 3, Sprite::Type::Sliced);
    disabled->SetGreyIntensity(1);
    Text("Label", {0, 0, 0}, 220, 60, 4, "रद्द करें", 32, {0.3f, 0.3f, 0.3f, 1}, &disabled->GetObject());

    // A clipped panel: its picture is cut at the clip's edge.
    Panel* clip = world.CreateObject("Clip", root)->AddComponent<Panel>();
    clip->SetDepth(1);
    clip->SetClipping(Clipping::SoftClip);
    clip->GetTransform().SetLocalPosition({-150, -360, 0});
    clip->SetClipSize({260, 80});
    // Far wider than the clip on purpose: it spans x = -100 to 520 on the screen, the clip just 80
    // to 340. Without clipping, its pink would reach the probe left of the clip.
    Box("Wide", {0, 0, 0}, 620, 120, 0, Sprite::Type::Sliced, &clip->GetObject())
        ->SetColor({1, 0.8f, 0.8f, 1});
    Text("ClipText", {0, 0, 0}, 600, 60, 1, "잘린 패널 · แผงที่ถูกตัด · कटा हुआ पैनल", 30, ink, &clip->GetObject());

    // A scroll view of a grid of cells, scrolled so the clip cuts the first.
    Panel* listPanel = world.CreateObject("List", root)->AddComponent<Panel>();
    listPanel->SetDepth(2);
    listPanel->SetClipping(Clipping::SoftClip);
    listPanel->SetClipSoftness({0, 0});
    listPanel->GetTransform().SetLocalPosition({160, -360, 0});
    listPanel->SetClipSize({260, 80});
    auto* scroll = listPanel->GetObject().AddComponent<ScrollView>();
    scroll->SetMovement(ScrollView::Movement::Horizontal);
    Object* cells = world.CreateObject("Cells", &listPanel->GetObject());
    cells->GetTransform().SetLocalPosition({-85, 0, 0});
    auto* grid = cells->AddComponent<Grid>();
    grid->SetCellSize(90, 80);
    for (int i = 0; i < 6; ++i)
    {
        // All cells start at one spot; Reposition spreads them 90 apart, and must run before the
        // scroll so that there is a laid-out row to move.
        Sprite* cell = Box("Cell" + std::to_string(i), {}, 80, 70, 0, Sprite::Type::Sliced, cells);
        cell->SetColor({0.2f, 0.8f, 0.9f, 1});
        Text("Digit", {0, 0, 0}, 60, 50, 1, std::to_string(i + 1), 36, ink, &cell->GetObject());
    }
    grid->Reposition();
    // Half a cell's width, so that a cell straddles the clip's left edge instead of ending at it,
    // which gives the probe outside that edge something to catch.
    scroll->MoveRelative({-45, 0, 0});

    // A table of labels: columns as wide as their widest entry.
    Object* table = world.CreateObject("Table", &panel->GetObject());
    table->GetTransform().SetLocalPosition({-80, -512, 0});
    auto* layout = table->AddComponent<Table>();
    layout->SetColumns(3);
    layout->SetPadding({6, 2});
    std::vector<Label*> entries;
    for (const char* text : {"가", "나나", "다", "1", "22", "333"})
    {
        entries.push_back(Text(std::string("Entry") + text, {}, 50, 36, 1, text, 30, ink, table));
        // Set before the layout runs, so that the table places entries sized by their text rather
        // than by the 50 x 36 given above.
        entries.back()->SetOverflow(Label::Overflow::ResizeFreely);
    }
    layout->Reposition();

    // Effects over the UI: a line, a mesh and particles.
    Object* fx = world.CreateObject("Fx", &panel->GetObject());
    auto* line = fx->AddComponent<LineRenderer>();
    line->positions = {{-300, -470, 0}, {-150, -430, 0}, {0, -500, 0}, {150, -430, 0}, {300, -470, 0}};
    line->startWidth = 6;
    line->endWidth = 18;
    line->startColor = {0.9f, 0.1f, 0.4f, 1};
    line->endColor = {0.2f, 0.3f, 0.9f, 1};
    line->useWorldSpace = true;
    auto* mesh = world.CreateObject("Mesh", &panel->GetObject())->AddComponent<MeshRenderer>();
    mesh->mesh.positions = {{-300, -560, 0}, {-200, -560, 0}, {-250, -500, 0}};
    mesh->mesh.colors = {{255, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 255, 255}};
    mesh->mesh.indices = {0, 1, 2};
    Object* sparks = world.CreateObject("Sparks", &panel->GetObject());
    sparks->GetTransform().SetLocalPosition({200, -560, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startColor = {1, 0.8f, 0.1f, 1};
    ps->endColor = {1, 0.2f, 0, 0.2f};
    ps->emissionRate = 40;
    ps->startSpeed = 120;
    ps->coneAngle = 120;
    ps->startSize = 10;
    sparks->AddComponent<ParticleSystemRenderer>();
    // Half a second in ten steps, so that particles have been emitted and have moved before the
    // scene is drawn.
    for (int i = 0; i < 10; ++i)
        world.RunFrame(0.05);

    PlatformTextMetrics metrics(*platform);
    DrawList list;
    list.SetClearColor({30, 30, 40, 255});
    // Records the whole scene into the list; pixels exist only after Render, and Capture reads
    // them back for the file and for the checks.
    DrawScene(*root, *uiRoot, {}, list, atlas, metrics);
    platform->Render(list);
    auto frame = platform->Capture();
    ASSERT_TRUE(frame.ok()) << frame.error().ToString();

    // Unset and empty both fall back to the temporary folder; the null test has to come first.
    const char* named = std::getenv("ZK_SCREEN_PNG");
    const std::filesystem::path file = named && *named
                                           ? std::filesystem::path(named)
                                           : std::filesystem::temp_directory_path() / "zk-every-widget.png";
    const std::vector<uint8_t> png = frame->EncodeToPng();
    // Written before the colour checks, so a run that fails them still leaves its picture. The
    // stream is a temporary, closed at the end of the statement, before the path is printed.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::cout << "screen written to " << file.string() << "\n";

    // Every label printed dark letters inside its box, none spilled past it.
    auto dark = [](Color32 c) { return c.r < 90 && c.g < 90 && c.b < 120; };
    for (Label* l : {title, korean, thai, hindi, wrapped, buttonText})
    {
        SCOPED_TRACE(l->GetObject().GetName());
        EXPECT_GT(InkIn(*frame, ScreenBox(*l), dark), 200);
        // The half pixel leaves room for rounding in the measured width.
        EXPECT_LE(l->GetPrintedSize().x, l->GetWidth() + 0.5f);
    }
    EXPECT_GT(wrapped->GetLines().size(), 1u) << "the long text wraps";
    EXPECT_GT(InkIn(*frame, ScreenBox(*number), [](Color32 c) { return c.r > 150 && c.g < 120 && c.b < 60; }),
              100);
    // The filled bar covers 60 % of its track in orange.
    const Rect track = ScreenBox(*barBack);
    auto orange = [](Color32 c) { return c.r > 180 && c.g > 80 && c.g < 160 && c.b < 80; };
    // The track runs from x = 60 to 320, and 60 % of it ends at 216. This probe covers 203 to 213,
    // just before that end, and the next one 280 to 290, well past it. Starting 15 pixels down
    // keeps both clear of the box's frame.
    EXPECT_GT(InkIn(*frame, {track.x + 0.55f * track.width, track.y + 15, 10, 10}, orange), 90);
    EXPECT_EQ(InkIn(*frame, {track.xMax() - 40, track.y + 15, 10, 10}, orange), 0);
    // The slider's green fill stops at 30 %, where the blue thumb sits.
    const Rect sliderTrack = ScreenBox(*sliderBack);
    // The fill's tint makes the centre about (60, 189, 70), the thumb's about (40, 63, 235);
    // neither colour passes the other's test.
    auto green = [](Color32 c) { return c.g > 160 && c.r < 100 && c.b < 100; };
    auto blue = [](Color32 c) { return c.b > 180 && c.r < 80 && c.g < 100; };
    EXPECT_GT(InkIn(*frame, {sliderTrack.x + 0.15f * sliderTrack.width, sliderTrack.y + 15, 10, 10}, green),
              90);
    EXPECT_EQ(InkIn(*frame, {sliderTrack.x + 0.7f * sliderTrack.width, sliderTrack.y + 15, 10, 10}, green),
              0);
    // The track starts at x = 400, so 30 % lies at 478 and the probe covers 474 to 482, 80 pixels
    // in all, well within a thumb 30 wide.
    EXPECT_GT(InkIn(*frame, {sliderTrack.x + 0.3f * sliderTrack.width - 4, sliderTrack.y + 15, 8, 10}, blue),
              40);
    // The grid's cells show inside the list's clip and stop at its edges.
    auto cyan = [](Color32 c) { return c.r < 80 && c.g > 130 && c.b > 170; };
    // The list's clip spans x = 390 to 650 and y = 960 to 1040. The probe lies inside it and
    // expects 200 of its 800 pixels, as a digit may cover some; the two after it lie just beyond
    // the right and left edges.
    EXPECT_GT(InkIn(*frame, {560, 990, 40, 20}, cyan), 200);
    EXPECT_EQ(InkIn(*frame, {655, 960, 30, 60}, cyan), 0);
    EXPECT_EQ(InkIn(*frame, {380, 960, 10, 60}, cyan), 0) << "left of the list's clip";
    // The table puts every entry in its own cell, each printed in full.
    for (size_t i = 0; i < entries.size(); ++i)
    {
        SCOPED_TRACE(entries[i]->GetText());
        EXPECT_GT(InkIn(*frame, ScreenBox(*entries[i]), dark), 20);
        for (size_t j = 0; j < i; ++j)
        {
            const Rect a = ScreenBox(*entries[i]), b = ScreenBox(*entries[j]);
            // Boxes overlap only if they do so on both axes; the strict comparisons let neighbours
            // share an edge. With j below i, each pair is compared once.
            EXPECT_FALSE(a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                << "overlaps " << entries[j]->GetText();
        }
    }
    // The clipped picture stops at the clip: nothing pink outside it.
    auto pink = [](Color32 c) { return c.r > 180 && c.g > 140 && c.g < 200 && c.b > 160 && c.b < 215; };
    // Any pink will do here, 20 pixels inside the clip's left edge at x = 80; the probe below ends
    // at 70, outside the clip but still within the wide box. The test's upper limit on green keeps
    // out the untinted backdrop, whose green is 210.
    EXPECT_GT(InkIn(*frame, {100, 990, 20, 20}, pink), 0);
    EXPECT_EQ(InkIn(*frame, {30, 990, 40, 20}, pink), 0);
}
