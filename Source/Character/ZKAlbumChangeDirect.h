#pragma once

#include "ZKAlbumChangeDirectTextureMask.h"

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Handle.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/ui/Sprite.h"

#include <functional>

// The album change: the old picture frozen, the new album built behind it,
// and the frozen page peeled away from a bottom corner (the right one for
// the next album, the left for the previous), input locked until
// m_LockDelayTime after the turn starts.
class ZKAlbumChangeDirect final : public engine::Component
{
public:
    static constexpr const char* LockName = "coDirectAlbumChange";
    // The page's depth in the room's panel: over the room and her.
    static constexpr int PageDepth = 500;

    float m_LockDelayTime = 0.5f;
    float m_AnimationClipLength = 1.0f;
    ZKAlbumChangeDirectTextureMask m_TextureMaskLB;
    ZKAlbumChangeDirectTextureMask m_TextureMaskRB{false, {360, -639, 0}};

    // Freezes the picture: a texture of the screen as last drawn. Unset: the
    // album is drawn into the kept snapshot texture by DrawTargets.
    std::function<engine::TextureId()> Capture;
    // Where the kept textures come from; the app's platform by default.
    engine::Platform* TexturePlatform = nullptr;

    void PlayAlbumChangeDirect(bool isNext, std::function<void()> change);
    void SetActive(bool on);

    // The frozen picture; none before the snapshot or after the turn.
    engine::TextureId GetSnapshot() const { return m_snapshot; }
    // The page over the screen (the 720 x 1280 layout's units, y down; on a
    // tall screen it reaches above and below the layout): the frozen picture
    // where it still lies flat, the page's back where it has folded over.
    void Draw(engine::DrawList& list) const;
    // The turn under way, for the window's drawing; null when none.
    static ZKAlbumChangeDirect* Running();
    // Before the UI is drawn: a snapshot asked for is drawn from the album
    // (drawAlbum draws its tree, this page not in it), then the page into its
    // own texture, which the page's widget in the album shows under the
    // lobby's UI. Both textures are the screen's pixel size, kept across
    // turns and made again only when that size changes.
    void DrawTargets(engine::DrawList& list, const std::function<void(engine::DrawList&)>& drawAlbum,
                     engine::Vector3 screenMiddle);
    // The kept textures of every direct go back (the window closes).
    static void GiveBackTextures();
    // How many snapshot and page textures this direct has made.
    int CreateRenderTextureCount() const { return m_created; }
    // The size the kept textures were made for.
    engine::PixelSize GetTextureSize() const { return m_size; }
    const engine::ui::TextureWidget* GetPageWidget() const { return m_pageWidget.Get(); }

    void LateUpdate() override;
    void OnDestroy() override;
    // The window closes before the world ends: the textures go back first.
    void OnApplicationQuit() override { ReleaseTextures(); }

    bool IsRunning() const { return m_running != engine::RoutineId{}; }
    // The mask the running turn uses; null when none.
    const ZKAlbumChangeDirectTextureMask* GetActiveMask() const { return m_active; }
    // How far the corner has come, 0..1, from the moment it starts to move.
    float GetTurnProgress() const;
    // The front corner along the turn, laid out on a 720 x 1280 page: from
    // the start position across the page to beyond the opposite top corner.
    engine::Vector2 FrontCorner(float progress) const;
    // The main widget's height for a screen: the UI height (the page turn's page).
    static int MainWidgetHeight(int screenWidth, int screenHeight);

private:
    engine::Routine DirectRoutine(bool isNext, std::function<void()> change);
    void TakeSnapshot();
    void DropSnapshot();
    void Finish();
    engine::Platform* GetPlatform() const;
    // The kept snapshot and page textures at the UI's size; false without a platform.
    bool EnsureTextures();
    void ReleaseTextures();
    void ShowPage(bool shown);

    engine::TextureId m_snapshot = engine::NoTexture;
    // The kept textures: the album frozen, and the page drawn from it.
    engine::TextureId m_kept = engine::NoTexture;
    engine::TextureId m_page = engine::NoTexture;
    engine::PixelSize m_size{};
    // Where the textures lie over the 720 x 1280 layout (y down).
    engine::Rect TextureArea() const;
    // The main widget: the layout's width, the UI's height for the screen.
    engine::Vector2 MainWidgetSize() const;
    int m_created = 0;
    bool m_capturePending = false;
    engine::Handle<engine::ui::TextureWidget> m_pageWidget;
    bool m_finished = false;

    engine::RoutineId m_running{};
    const ZKAlbumChangeDirectTextureMask* m_active = nullptr;
    float m_turnStart = -1;
};
