// One frame of the dressed three-part character at 60 frames a second: the
// animators and poses updated, then the parts drawn into a 1080 x 1920
// render target. Goal: well under 2 ms of CPU a frame. BM_CharacterUpdateAndDraw
// builds the frame's draw list; BM_CharacterUpdateAndRender also renders it
// with the game's own atlases on the software renderer, off screen.
#include "ZKAtlasLibrary.h"
#include "ZKCharacterPartTemplates.h"
#include "ZKCharacterRenderManager.h"
#include "ZKResourceCache.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UIDraw.h"

#include <benchmark/benchmark.h>

namespace
{
// Every sprite found, on one texture: the draw's own cost, not a look-up's.
class AllSprites final : public engine::ui::SpriteSource
{
public:
    bool FindSprite(std::string_view, std::string_view, engine::ui::SpriteFrame& out) override
    {
        out.texture = 1;
        out.uv = {0, 0, 0.1f, 0.1f};
        return true;
    }
    engine::TextureId FindTexture(std::string_view) override { return engine::NoTexture; }
};

std::string Path(ZKCharacterRenderType type, uint32_t)
{
    return type == ZKCharacterRenderType::Costume  ? "Bench/Costume_1"
           : type == ZKCharacterRenderType::Guitar ? "Bench/Guitar_1"
                                                   : "Bench/Accessory_1";
}

void BM_CharacterUpdateAndDraw(benchmark::State& state)
{
    engine::HeadlessPlatform platform;
    engine::World world;
    world.MakeCurrent();
    ZKResourceLoaderRegistry::Initialize();
    ZKResourceCache::Clear();
    for (auto type : {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Accessory})
        ZKCharacterPartTemplates::RegisterPart(world.GetTemplates(), Path(type, 1), type, ZKAvatarStateType::Stand);
    ZKCharacterPartTemplates::RegisterManager(world.GetTemplates());
    ZKCharacterRenderManager* manager = ZKCharacterRenderManager::Create();
    manager->ResourceNames = Path;
    manager->AvatarStates = [](uint32_t) { return ZKAvatarStateType::Stand; };
    manager->InitShowCharacterDecoAll(1, 1, 1, ZKAvatarSkinType::Normal, nullptr);
    for (int i = 0; i < 4; ++i)
        world.RunFrame(1.0 / 60);
    manager->SetCurrentAnimatorStateForRender(ZKCharacterAnimState::play, 0, 0);
    const engine::TextureId target = platform.CreateRenderTarget(1080, 1920);
    AllSprites sprites;
    engine::DrawList list;
    int regions = 0;
    for (auto _ : state)
    {
        world.RunFrame(1.0 / 60);
        list.Clear();
        list.SetTarget(target);
        // 1080 pixels across a 720-unit layout.
        regions = manager->Draw(sprites, list, {540, 1700}, 1.5f * 2.5f);
        list.SetTarget(engine::NoTexture);
        benchmark::DoNotOptimize(list.GetVertices().data());
    }
    state.counters["regions"] = regions;
    world.DestroyImmediate(&manager->GetObject());
    ZKResourceCache::Clear();
}
BENCHMARK(BM_CharacterUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// The same frame rendered: the target cleared and the parts drawn into it
// with the drawn atlases, then the frame shown (a 720 x 1280 window).
void BM_CharacterUpdateAndRender(benchmark::State& state)
{
    engine::SdlPlatform::Options options;
    options.offscreen = true;
    auto made = engine::SdlPlatform::Create(options);
    if (!made.ok())
    {
        state.SkipWithError(made.error().ToString().c_str());
        return;
    }
    std::unique_ptr<engine::SdlPlatform> platform = std::move(*made);
    ZKAtlasLibrary atlases(*platform);
    if (!atlases.LoadFolder(ZK_ART_DIR).ok())
    {
        state.SkipWithError("no drawn atlases");
        return;
    }
    engine::World world;
    world.MakeCurrent();
    ZKResourceLoaderRegistry::Initialize();
    ZKResourceCache::Clear();
    // The shipped pictures: a costume, a guitar and an accessory of look 1.
    const auto path = [](ZKCharacterRenderType type, uint32_t)
    {
        return type == ZKCharacterRenderType::Costume  ? std::string("Prefab/Avatar/Costume_1")
               : type == ZKCharacterRenderType::Guitar ? std::string("Prefab/Avatar/Guitar_1")
                                                       : std::string("Prefab/Avatar/Accessory_1");
    };
    for (auto type : {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Accessory})
        ZKCharacterPartTemplates::RegisterPart(world.GetTemplates(), path(type, 1), type, ZKAvatarStateType::Stand);
    ZKCharacterPartTemplates::RegisterManager(world.GetTemplates());
    ZKCharacterRenderManager* manager = ZKCharacterRenderManager::Create();
    manager->ResourceNames = path;
    manager->AvatarStates = [](uint32_t) { return ZKAvatarStateType::Stand; };
    manager->InitShowCharacterDecoAll(1, 1, 1, ZKAvatarSkinType::Normal, nullptr);
    for (int i = 0; i < 4; ++i)
        world.RunFrame(1.0 / 60);
    manager->SetCurrentAnimatorStateForRender(ZKCharacterAnimState::play, 0, 0);
    const engine::TextureId target = platform->CreateRenderTarget(1080, 1920);
    engine::DrawList list;
    int regions = 0;
    for (auto _ : state)
    {
        world.RunFrame(1.0 / 60);
        list.Clear();
        list.SetTarget(target, true);
        regions = manager->Draw(atlases, list, {540, 1700}, 1.5f * 2.5f);
        list.SetTarget(engine::NoTexture);
        platform->Render(list);
    }
    state.counters["regions"] = regions;
    state.counters["pixels"] = platform->GetDrawStats().pixels;
    state.counters["triangles"] = static_cast<double>(platform->GetDrawStats().triangles);
    world.DestroyImmediate(&manager->GetObject());
    ZKResourceCache::Clear();
    platform->ReleaseTexture(target);
}
BENCHMARK(BM_CharacterUpdateAndRender)->Unit(benchmark::kMicrosecond);
} // namespace

namespace
{
// What the rendered frame costs without her: the target cleared and the
// window shown, the renderer's floor under the figure above.
void BM_ClearedTargetAndShownWindow(benchmark::State& state)
{
    engine::SdlPlatform::Options options;
    options.offscreen = true;
    auto made = engine::SdlPlatform::Create(options);
    if (!made.ok())
    {
        state.SkipWithError(made.error().ToString().c_str());
        return;
    }
    std::unique_ptr<engine::SdlPlatform> platform = std::move(*made);
    const engine::TextureId target = platform->CreateRenderTarget(1080, 1920);
    engine::DrawList list;
    for (auto _ : state)
    {
        list.Clear();
        list.SetTarget(target, true);
        list.SetTarget(engine::NoTexture);
        platform->Render(list);
    }
    platform->ReleaseTexture(target);
}
BENCHMARK(BM_ClearedTargetAndShownWindow)->Unit(benchmark::kMicrosecond);
} // namespace
