/*
 * Builds a scene for trying in-game parts without a stage: music, sound, block views, effects, a
 * random test and a combo box. OnSetArgument makes the objects that the load steps rely on, and
 * the steps are listed so that each finds what earlier ones made. Each step reports success even
 * when a part cannot be built, so later code checks for what may be absent. Once started, updates
 * pass the world's clock to the context. OnRelease takes the parts down in a set order and is also
 * run by the destructor.
 */
#include "ZKTestSceneFramework.h"

#include "UIComboBox.h"
#include "ZKAutoDestroy.h"
#include "ZKFieldData.h"
#include "ZKHudBuild.h"
#include "ZKIIngameEffectManager.h"
#include "ZKIngameContext.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameSceneHost.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameTableServices.h"
#include "ZKPopupBuild.h"
#include "ZKRenderBlock.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKSoundBGMPlayer.h"
#include "ZKStageCategory.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTestComboBox.h"
#include "ZKTestRandomPanel.h"
#include "ZKTestScript.h"
#include "ZKUIAssignTransform.h"
#include "ZKUIRoot.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <utility>

namespace
{
using B = ZKHudBuild;
namespace PB = ZKPopupBuild;

void SetTimeScale(float scale)
{
    if (engine::World* world = engine::World::Current())
        world->GetClock().SetTimeScale(scale);
}
} // namespace

ZKTestSceneFramework::ZKTestSceneFramework()
{
    // The scale belongs to the world's clock and not to this scene, so one set earlier would
    // otherwise carry over into the tests.
    SetTimeScale(1.0f);
}

ZKTestSceneFramework::~ZKTestSceneFramework()
{
    // Covers a scene destroyed without a release. After an earlier release the null pointers and
    // the cleared pool flag skip the guarded parts.
    OnRelease();
}

void ZKTestSceneFramework::OnSetArgument(const ZKSceneChangeArgs*)
{
    // The host and the stage source must exist before loading, because the Tutorial and Context
    // steps use them without a check.
    SetSceneNames(SceneName, {});
    m_stages = std::make_unique<ZKTableStartInfoSource>(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                                                        ZKTagCategoryInstance<ZKFieldCategory>::Get());
    m_host = std::make_unique<ZKIngameSceneHost>(m_startInfo);
    m_context = std::make_unique<ZKIngameContext>();
}

void ZKTestSceneFramework::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    // The "|| true" drops the result, so the step succeeds even without a root. The steps that
    // need the root test for it themselves.
    list.Add("UIRoot", [this] { return m_ui.TakeRoot(false) || true; });
    list.Add("Popups", [this] { return m_ui.TakePopups() || true; });
    list.Add("Music",
             [this]
             {
                 if (engine::World* world = engine::World::Current())
                 {
                     engine::Object* object = world->CreateObject("BGMPlayer");
                     auto* music = object->AddComponent<ZKSoundBGMPlayer>();
                     music->SetSoundID(MusicSoundID);
                     music->PlayBGM(true);
                     // The handle is kept so that OnRelease can destroy the player and GetMusic
                     // can find it.
                     m_music = object;
                 }
                 return true;
             });
    list.Add("Sound",
             [this]
             {
                 // This has to come before the MainScreen and Effects steps, which pass the sound
                 // system on as a raw pointer.
                 m_soundSystem = ZKIngameSceneParts::StartSound("ZKTestSceneFramework");
                 return true;
             });
    list.Add("MainScreen",
             [this]
             {
                 m_mainUI = ZKIngameSceneParts::CreateMainScreen();
                 m_mainUI->Initialize({}, {}, m_soundSystem.get(), false);
                 // No stage is built here: the empty screen stays put away under the test bed.
                 m_mainUI->SetActive(false);
                 return true;
             });
    list.Add("BlockViews",
             [this]
             {
                 // The board's layer of the in-game screen: the views park in its
                 // cache and show on its normal and high block layers.
                 ZKUIRoot* root = m_ui.Root();
                 engine::World* world = engine::World::Current();
                 // When any of these is missing the block views are never initialized, and
                 // ShowBlocks then adds no blocks.
                 if (!root || !world || !root->IngameParent())
                     return true;
                 engine::Object* layer = world->CreateObject("TestBedBoard", root->IngameParent());
                 m_boardLayer = layer;
                 // The cache and both depth parents hang under the one layer, so views keep the
                 // same coordinate space wherever they are parented.
                 m_blockViews.Initialize(*world, world->CreateObject("Block Cache", layer));
                 m_blockViews.SetBoardParents(world->CreateObject("BlockNormalDepth", layer),
                                              world->CreateObject("BlockHighDepth", layer));
                 return true;
             });
    list.Add("Effects",
             [this]
             {
                 ZKEffectPool::Shared().Initialize(&m_effectParent);
                 // Records that this scene has set up the shared pool, so that OnRelease lets go
                 // of it only in that case.
                 m_poolTaken = true;
                 m_effects = ZKIngameSceneParts::CreateEffectManager();
                 m_effects->Initialize(m_soundSystem.get(), m_mainUI.get());
                 // Placed in the board layer's space, where the blocks stand.
                 if (ZKIngameEffectScene* effects = GetEffects())
                     effects->SetBoardFrame(m_boardLayer.Get());
                 return true;
             });
    // Does no work; it only holds its place among the steps.
    list.Add("Wait", [] { return true; });
    list.Add("Tutorial",
             [this]
             {
                 m_tutorial = ZKIngameSceneParts::CreateTutorialController();
                 // The callback reads the member at each call, so the host gets null once the
                 // controller has been reset. It captures the scene, which must therefore outlive
                 // the host; the host being its member sees to that.
                 m_host->SetTutorial([this] { return m_tutorial.get(); });
                 return true;
             });
    list.Add("Context",
             [this]
             {
                 m_presentation = ZKIngameSceneParts::CreatePresentation();
                 // The services carry borrowed pointers to parts made in earlier steps and in
                 // OnSetArgument, so this step has to follow them.
                 ZKIngameContext::Services services;
                 services.Host = m_host.get();
                 services.Presentation = m_presentation.get();
                 services.Screen = m_mainUI.get();
                 services.Stages = m_stages.get();
                 ZKIngameTableServices::Fill(services);
                 // A failed wiring is only logged and remembered. Loading goes on, since the test
                 // bed built next does not use the context.
                 m_wired = m_context->Wire(services);
                 if (!m_wired)
                     engine::Log::Warning("ZKTestSceneFramework: the context could not be wired");
                 return true;
             });
    list.Add("TestBed",
             [this]
             {
                 BuildTestBed();
                 // Needs the views that the BlockViews step prepared; the screen built just above
                 // plays no part in it.
                 ShowBlocks();
                 return true;
             });
}

void ZKTestSceneFramework::BuildTestBed()
{
    // Without a screen nothing below is made, and the clock, random and combo handles stay empty.
    engine::Object* screen = m_ui.BuildScreen("TestBed", "인게임 테스트", "테스트 씬");
    if (!screen)
        return;
    // The clock sits at the top left, where its anchor stands.
    engine::Object* anchor = B::Child(*screen, "ClockAnchor", {-200, 610, 0});
    engine::ui::Label* clockLabel = B::AddLabel(*screen, "Label_Clock", 22, {300, 40}, {}, 10);
    clockLabel->SetColor({0.1f, 0.1f, 0.1f, 1});
    clockLabel->GetObject().AddComponent<ZKUIAssignTransform>()->m_AssignTarget = anchor;
    auto* clock = clockLabel->GetObject().AddComponent<ZKTestScript>();
    clock->m_Label = clockLabel;
    m_clock = clock;
    // The editor's marker of the test bed's centre, never seen in play.
    B::Child(*screen, "EditorMarker")->AddComponent<ZKAutoDestroy>();

    // The random-distribution test: its picture, the ten buckets and their total.
    engine::Object* random = B::Child(*screen, "RandomTest", {0, 220, 0});
    auto* panel = random->AddComponent<ZKTestRandomPanel>();
    engine::Object* pictureObject = B::Child(*random, "Texture");
    auto* picture = pictureObject->AddComponent<engine::ui::TextureWidget>();
    picture->SetDimensions(256, 256);
    picture->SetDepth(6);
    panel->m_UITexture = picture;
    // Two rows of five: bucket 7 is in column 2 of row 1, at x = -260 + 2 * 130 = 0 and y = -170 -
    // 40 = -210. The labels must be added in bucket order, because the panel pairs them with the
    // counts by position.
    for (int i = 0; i < ZKTestRandom::ShownBuckets; ++i)
    {
        const float x = -260.0f + 130.0f * static_cast<float>(i % 5);
        const float y = -170.0f - 40.0f * static_cast<float>(i / 5);
        engine::ui::Label* label =
            B::AddLabel(*random, "Label_Bucket" + std::to_string(i), 24, {120, 36}, {x, y, 0}, 10);
        label->SetColor({0.1f, 0.1f, 0.1f, 1});
        label->SetText("0");
        panel->m_LabelList.emplace_back(label);
    }
    engine::ui::Label* total = B::AddLabel(*random, "Label_Total", 26, {300, 40}, {0, -255, 0}, 10);
    total->SetColor({0.1f, 0.1f, 0.1f, 1});
    panel->m_TotalLabelList = total;
    // The click only raises the flag, and the panel runs the test in its next update. The handle
    // makes a click after the panel is gone do nothing.
    PB::TextButton(*random, "Button_RandomTest", "UI_Button_Blue", {0, 172, 0}, "랜덤 분포 테스트",
                   [h = engine::Handle<ZKTestRandomPanel>(panel)]
                   {
                       if (ZKTestRandomPanel* p = h.Get())
                           p->m_StartTest = true;
                   },
                   {300, 70});
    m_random = panel;

    // The combo-box test: the box and its three buttons.
    engine::ui::Sprite* boxSprite =
        B::AddSprite(*screen, "ComboBox", B::CommonAtlas, "UI_Panel", {300, 56}, {0, -140, 0}, 8);
    boxSprite->SetColor({1, 1, 1, 1});
    engine::ui::Label* boxLabel = B::AddLabel(boxSprite->GetObject(), "Label", 26, {280, 44}, {}, 9);
    boxLabel->SetColor({0.1f, 0.1f, 0.1f, 1});
    auto* box = boxSprite->GetObject().AddComponent<UIComboBox>();
    box->atlas = B::CommonAtlas;
    box->backgroundSprite = "UI_Panel";
    box->highlightSprite = "UI_Frame";
    box->textColor = {0.1f, 0.1f, 0.1f, 1};
    // The height limit below is worked out from this size: 36 + 6 * (24 + 4) = 204. Changing the
    // font size means changing that sum too.
    box->fontSize = 24;
    box->position = UIComboBox::PositionMode::Below;
    // Six whole lines under the panel's top edge, clear of the buttons below; the rest scroll.
    box->maxHeight = 32 + 4 + 6 * (24 + 4);
    box->keepValue = true;
    // The label is held by handle, so the callback does not depend on a raw pointer staying valid.
    box->onSelectionChange = [l = engine::Handle<engine::ui::Label>(boxLabel)](const std::string& value)
    { PB::SetText(l, value); };
    auto* combo = screen->AddComponent<ZKTestComboBox>();
    combo->m_ComboBox = box;
    m_combo = combo;
    // Each row names a handler by member pointer, so one loop can wire all the buttons and another
    // button needs only another row.
    struct ComboButton
    {
        const char* name;
        const char* caption;
        void (ZKTestComboBox::*handler)();
        float x;
    };
    static constexpr ComboButton kButtons[] = {
        {"Button_ComboSetting", "설정", &ZKTestComboBox::OnClickTestSetting, -210},
        {"Button_ComboStart", "시작", &ZKTestComboBox::OnClickTestStart, 0},
        {"Button_ComboClear", "지우기", &ZKTestComboBox::OnClickClear, 210},
    };
    // The handler is copied into the callback and called through a handle, so a click does nothing
    // once the test component is gone.
    for (const ComboButton& b : kButtons)
        PB::TextButton(*screen, b.name, "UI_Button_Green", {b.x, -440, 0}, b.caption,
                       [h = engine::Handle<ZKTestComboBox>(combo), handler = b.handler]
                       {
                           if (ZKTestComboBox* c = h.Get())
                               (c->*handler)();
                       },
                       {190, 70});
    PB::TextButton(*screen, "Button_BlockBurst", "UI_Button_Blue", {-245, -560, 0}, "블록 터뜨리기",
                   [this] { PlayBlockBursts(); }, {200, 70});
}

namespace
{
// One block of each colour beside the random test's picture, three a side.
constexpr ZKBlockColor kShownColors[ZKTestSceneFramework::ShownBlocks] = {
    ZKBlockColor::Red,    ZKBlockColor::Green, ZKBlockColor::Purple,
    ZKBlockColor::Yellow, ZKBlockColor::Sky,   ZKBlockColor::Orange,
};

// Indexes 0 to 2 stand in the left column and 3 to 5 in the right, 80 apart going down: index 4 is
// at (245, 220). Blocks and bursts both take their place from here, which keeps each burst on its
// block.
engine::Vector2 ShownBlockAt(int i)
{
    return {i < 3 ? -245.0f : 245.0f, 300.0f - 80.0f * static_cast<float>(i % 3)};
}
} // namespace

void ZKTestSceneFramework::ShowBlocks()
{
    // The block list stays empty in this case, so PlayBlockBursts has nothing to play and returns
    // 0.
    if (!m_blockViews.IsInitialized())
        return;
    for (int i = 0; i < ShownBlocks; ++i)
    {
        auto block = std::make_unique<ZKRenderBlock>();
        block->Initialize(static_cast<uint32_t>(i + 1), &m_blockViews, nullptr);
        // Only the colour differs from block to block; the other arguments are the same for the
        // whole row.
        block->SetBlockInfo(kShownColors[i], ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0,
                            1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        // The block may come without a view. It is still kept, so that list positions go on
        // matching the colours and places.
        if (ZKIBlockView* view = block->GetView())
            view->SetLocalPosition(ShownBlockAt(i));
        block->SetVisible(true);
        // The order matters: PlayBlockBursts uses the position in this list to find the block's
        // colour and place.
        m_blocks.push_back(std::move(block));
    }
}

ZKIngameEffectScene* ZKTestSceneFramework::GetEffects() const
{
    // Gives null before the Effects step, after the release, and for a manager of another type, so
    // one check at the caller covers all three.
    return dynamic_cast<ZKIngameEffectScene*>(m_effects.get());
}

int ZKTestSceneFramework::PlayBlockBursts()
{
    ZKIngameEffectScene* effects = GetEffects();
    if (!effects)
        return 0;
    int played = 0;
    for (size_t i = 0; i < m_blocks.size(); ++i)
    {
        const engine::Vector2 at = ShownBlockAt(static_cast<int>(i));
        // Only bursts that the manager reports as played are counted, so the result can be lower
        // than the number of blocks.
        if (effects->GetManager().PlayBlockDestroyed(kShownColors[i], {at.x, at.y, 0}, 1.0f))
            ++played;
    }
    return played;
}

engine::Routine ZKTestSceneFramework::OnSceneLoadDoneRoutine()
{
    co_await engine::NextFrame{};
}

engine::Routine ZKTestSceneFramework::OnStartRoutine()
{
    // Set before the wait, so the scene already counts as loaded during that frame.
    SetLoaded(true);
    co_await engine::NextFrame{};
}

void ZKTestSceneFramework::OnStartedUpdate()
{
    // The context is gone after a release; such an update does nothing and is not counted.
    if (!m_context)
        return;
    // With no current world the frame keeps its default values, and the context is still updated.
    ZKIngameFrame frame;
    if (const engine::World* world = engine::World::Current())
    {
        const engine::Clock& clock = world->GetClock();
        frame.Delta = clock.GetDeltaTime();
        frame.UnscaledDelta = clock.GetUnscaledDeltaTime();
        frame.TimeScale = clock.GetTimeScale();
    }
    m_context->Update(frame);
    ++m_updates;
}

void ZKTestSceneFramework::OnDraw(engine::DrawList& list)
{
    list.SetClearColor({40, 44, 60, 255});
}

ZKSoundBGMPlayer* ZKTestSceneFramework::GetMusic() const
{
    // The component is looked up on the object each time, so once the player is destroyed this
    // gives null instead of a stale pointer.
    const engine::Object* object = m_music.Get();
    return object ? object->GetComponent<ZKSoundBGMPlayer>() : nullptr;
}

ZKTestRandomPanel* ZKTestSceneFramework::GetRandomTest() const
{
    // Null until the test bed has been built and again once the component is gone. The combo and
    // clock getters follow the same rule.
    return m_random.Get();
}

ZKTestComboBox* ZKTestSceneFramework::GetComboTest() const
{
    return m_combo.Get();
}

ZKTestScript* ZKTestSceneFramework::GetClock() const
{
    return m_clock.Get();
}

void ZKTestSceneFramework::OnRelease()
{
    // Each owned part is told to let go before its pointer is reset, and the null checks let this
    // method run after a partial load or a second time.
    if (m_mainUI)
    {
        m_mainUI->Clear();
        m_mainUI.reset();
    }
    if (m_context)
    {
        m_context->Release();
        m_context.reset();
    }
    m_wired = false;
    if (m_effects)
    {
        m_effects->Release();
        m_effects.reset();
    }
    m_ui.Release();
    if (m_soundSystem)
    {
        m_soundSystem->Release();
        m_soundSystem.reset();
    }
    // The shared pool lets go of this scene's parent; the next scene sets it up again.
    if (std::exchange(m_poolTaken, false))
    {
        // The flag was cleared as it was tested, so a second release cannot shut down a pool that
        // another scene has set up since. Running effects are stopped before the pool itself is
        // released.
        ZKEffectPool::Shared().DeactivateAll();
        ZKEffectPool::Shared().Release();
    }
    // The blocks were initialized with m_blockViews, so they must give their views back before it
    // is released below.
    for (const auto& block : m_blocks)
    {
        block->ReleaseView();
        block->Release();
    }
    m_blocks.clear();
    m_blockViews.Release();
    // The layer hangs under the UI's in-game parent and may have gone with the UI; the handle then
    // gives null and nothing is destroyed twice.
    if (engine::Object* layer = m_boardLayer.Get())
        layer->GetWorld().Destroy(layer);
    m_boardLayer.Reset();
    // Reset before the host, whose tutorial callback reads this member and gets null from here on.
    if (m_tutorial)
    {
        m_tutorial->Release();
        m_tutorial.reset();
    }
    m_presentation.reset();
    m_host.reset();
    m_stages.reset();
    // No engine scene unloads the music player here: it goes with the scene.
    if (engine::Object* music = m_music.Get())
        music->GetWorld().Destroy(music);
    m_music.Reset();
}
