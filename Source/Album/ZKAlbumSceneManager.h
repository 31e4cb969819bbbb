#pragma once

#include "ZKInputEventHandler.h"
#include "ZKRequestRecord.h"
#include "ZKRewardLogic.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Texture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZKAlbumData;
class ZKAlbumItemState;
class ZKAlbumChangeDirect;
class ZKAlbumUICharacterBalloon;
class ZKAlbumUIDecorateObject;
class ZKAlbumUISaleInfoButton;

namespace engine
{
class Object;
namespace ui
{
class Sprite;
}
} // namespace engine

enum class ZKAlbumSceneMode : int32_t
{
    Field = 0,
    IngameMatch3 = 1,
    IngamePvp = 2,
    IngameTripeaks = 3,
};

enum class ZKAlbumPinchState : int32_t
{
    None = 0,
    NotUse = 1,
    Use = 2,
};

// The decorated room of the lobby behind the heroine: a wide backdrop with one
// decoration per deco slot of the current album, which the player pans,
// pinches between 0.73 and 1, and in decoration mode buys with stars. A
// purchase runs the star flight and the opening of the piece (its children
// then wait for sale); the album's last piece runs the completion popup, the
// photo for the feed and the move to the next album, and ends in decoration
// mode again. The zoom and the pan are kept in the album's saved view. In a
// play the screen has a room of its own, a fixed picture behind the board,
// and the HUD's ZKAlbumUIManager stands the heroine in front of it.
class ZKUISound;

// Marks what a pinch may start on: the room's backdrop. A finger on any other
// widget keeps the room from zooming.
class ZKUIFieldTouchScaleObject final : public engine::Component
{
};

class ZKAlbumSceneManager final : public engine::Component, public ZKInputEventHandler
{
public:
    static constexpr float MinZoom = 0.73f;
    static constexpr float MaxZoom = 1.0f;
    static constexpr float ReferenceWidth = 720;
    // Tall enough to fill a 720 x 1280 screen at the least zoom.
    static constexpr engine::Vector2 BackdropSize{1400, 1800};
    // The room's pictures' border and corner, past its width on either side.
    static constexpr float EdgeBorder = 32;
    static constexpr float BottomAnchorHeight = 640;
    static constexpr engine::Color FloorColor{0.84f, 0.66f, 0.50f, 1};
    static constexpr int PinchHoldFrames = 5;
    static constexpr float CharacterHeight = 360;
    static constexpr int CharacterSortingOrder = -40;
    // The stars leave from the goods bar's star counter at the top.
    static constexpr engine::Vector3 StarFlightStart{250, 590, 0};
    static constexpr float StarFlightSeconds = 0.5f;
    // A piece made; a tap on a made piece plays one of the chimes.
    static constexpr uint32_t DecoMakeSoundID = 261123;
    static constexpr std::array<uint32_t, 3> DecoTouchSoundIDs{195587, 195843, 196099};

    // Two touches as the device reports them (screen pixels); `blocked`: a
    // finger lies on a widget other than the backdrop.
    struct Touches
    {
        int count = 0;
        engine::Vector2 first;
        engine::Vector2 second;
        bool blocked = false;
    };

    float m_StaticScale = 0.7f;
    float m_DecoSoundDelayTime = 0.5f;
    float m_AlbumChangeDirectDragObjectMoveDuration = 1.0f;
    // The automatic zoom-out's step, in pinch pixels a frame: all the way out
    // within half of its second.
    float m_AlbumChangeDirectZoomIntervalFactor = 6.0f;
    float m_AlbumChangePostDelayTime = 0.1f;
    float m_AlbumChangeAnimPopupShowDelayTime = 0.5f;
    // The decoration-mode change's clip, waited for around the sequences.
    float m_DecoItemAnimationSeconds = 0.3f;
    float m_HideFieldHomeExitBtnSeconds = 0.3f;
    // The game property that scales a pinch into a zoom step, taken from the
    // tables when they are loaded.
    float m_FieldKitchenZoomInOutFactor = 0.03f;
    // A wheel step on a desktop zooms as far as a pinch of this many pixels.
    static constexpr float WheelPinchPixels = 30;

    engine::Handle<engine::Object> m_ScaleTransform;
    engine::Handle<engine::Object> m_BGDragObjectTransform;
    engine::Handle<engine::Object> m_DecoParent;
    engine::Handle<engine::Object> m_DecoCacheParent;
    engine::Handle<engine::Object> m_SalePrefabLeftPosTransform;
    engine::Handle<engine::Object> m_SalePrefabRightPosTransform;
    engine::Handle<engine::Object> _trCharacterPosition;
    engine::Handle<engine::Object> _trCharacterParent;
    engine::Handle<engine::Object> m_CaptureFrame;
    // The corners of the photo inside the capture frame.
    engine::Handle<engine::Object> m_CaptureTopLeft;
    engine::Handle<engine::Object> m_CaptureBottomRight;
    engine::Handle<engine::Object> m_StarFlight;
    engine::Handle<ZKAlbumUISaleInfoButton> m_SaleInfoButton;
    engine::Handle<ZKAlbumUICharacterBalloon> m_CharacterBalloon;
    engine::Handle<ZKAlbumChangeDirect> m_AlbumChangeDirect;
    engine::Handle<ZKUISound> m_DecoMakeSoundPlayer;
    std::array<engine::Handle<ZKUISound>, DecoTouchSoundIDs.size()> m_DecoTouchSounds;

    // Where the device's touches come from: the screen's fingers unless set
    // otherwise; none: no multi-touch.
    std::function<Touches()> TouchSource;
    // The screen's fingers, each looked up in the UI under it.
    static Touches ScreenTouches();

    // The scene on its own object under the parent, hidden until set up.
    static ZKAlbumSceneManager* Create(engine::Object& parent);
    // The lobby's room, the one Initialize registered.
    static ZKAlbumSceneManager* Get();
    // The play's own room under the screen's album parent, its panel sorted
    // behind the screen's: made at the first set-up, set up again at every
    // other, and gone with the screen. It is not the lobby's room (Get), and
    // its heroine is the HUD's, in front of it.
    static ZKAlbumSceneManager* SetUpIngameRoom(engine::Object& albumParent, uint32_t albumUID,
                                                ZKAlbumSceneMode mode);
    static constexpr const char* IngameRoomName = "AlbumRoom";

    bool Initialize();
    void SetParent(engine::Object& parent);
    void SettingForField(std::function<void()> startCallback, uint32_t albumUID);
    void SettingForIngame(uint32_t albumUID, ZKAlbumSceneMode mode);
    void ClearForField();
    void Release();
    void ChangeAlbum(uint32_t albumUID, bool isNext);
    // Sends the album change; an accepted one turns the room to the album.
    void RequestChangeAlbum(uint32_t albumUID, std::function<void(bool changed)> done);
    void UpdateScale();
    void UpdatePos(bool ingameLayout);
    void ShowEditMode();
    void HideEditMode();
    bool IsEditMode() const { return m_editMode; }
    bool IsCanMakeAlbum() const;
    void SetAlbumUI(uint32_t albumUID);
    void UpdateDecoUIByDecoID();
    ZKAlbumUIDecorateObject* GetUIDecoObjectByID(uint32_t decoUID) const;
    void PlayMoveMakeDecoAlbumOpenDirect(uint32_t albumUID);
    void PlayNextAlbumOpenDirect(uint32_t albumUID, std::vector<ZKRewardEntry> rewards,
                                 uint32_t nextAlbumUID);
    void PlayScreenShot(std::function<void(std::shared_ptr<engine::Texture>)> callback);
    bool IsScreenCaptureMode() const;
    void HideSaleInfoButton();
    // Out of decoration mode no piece shows a screen-edge price marker.
    void HideSaleIndicators();
    engine::Vector3 GetCharacterBalloonTransform() const;
    // Her guitar's anchor for the album's pose, in world space: where the
    // home's music notes leave from.
    engine::Vector3 GetCharacterGuitarTransform() const;
    void PlayCharacterSmile();

    // Zoom one step about the world x of the centre; clamps, keeps the point
    // under the centre where it was, and closes an open sale panel.
    void ChangeSize(bool zoomIn, float amount, engine::Vector3 centre);
    // The backdrop panned by the drag (UI units), held within its bounds.
    void OnBackdropDragged(float dx);
    // `at`: where the tap landed, in world space.
    void OnClickDragObject(engine::Vector3 at = {});
    // A made piece under the point chimes, no sooner than m_DecoSoundDelayTime
    // after the last chime.
    void PlayTouchedDecoSound(engine::Vector3 at);
    void OnClickCapture();
    // The room between the capture corners, in the screen's pixels.
    engine::Rect CaptureRect() const;
    std::shared_ptr<engine::Texture> CaptureRoom() const;
    bool OnBackKeyWhileCapturing();
    // The back key, heard only while the capture frame shows.
    bool OnInputEvent(ZKInputEventType event) override;
    void FocusDeco(uint32_t decoUID);
    void OnDecoSaleButtonClick(uint32_t decoUID);
    void OnSaleInfoBuy(uint32_t albumUID, uint32_t decoUID);
    void OnBuyAlbumDecoResponse(const ZKRequestRecordPtr& response);

    float GetZoom() const;
    float GetBackdropX() const;
    bool IsDragEnabled() const { return m_dragEnabled; }
    // A pinch or the mouse wheel zooms: the lobby's room once a stage is
    // cleared, outside a tutorial step and while input is not locked.
    bool CanZoom() const;
    ZKAlbumSceneMode GetMode() const { return m_mode; }
    ZKAlbumPinchState GetPinchState() const { return m_pinch; }
    uint32_t GetAlbumUID() const { return m_albumUID; }
    const std::vector<engine::Handle<ZKAlbumUIDecorateObject>>& GetDecoObjects() const { return m_decos; }
    size_t GetPoolSize() const { return m_pool.size() - m_poolHead; }
    // The pulse a decoration for sale follows in decoration mode.
    float GetItemAlpha() const { return m_itemAlpha; }
    bool IsRunningSequence() const { return m_sequences > 0; }
    int DecoMakeSoundsPlayed() const { return m_makeSounds; }
    int DecoTouchSoundsPlayed() const { return m_touchSounds; }

protected:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct BuyResult
    {
        uint32_t albumUID = 0;
        uint32_t decoUID = 0;
        uint32_t nextAlbumUID = 0;
        bool complete = false;
        std::vector<ZKRewardEntry> rewards;
    };

    void Prepare();
    bool NeedsIngameRelayout() const;
    void BuildAlbum(uint32_t albumUID);
    void ClearDecoObjects();
    ZKAlbumUIDecorateObject* TakeDecoObject();
    bool EnqueueCacheUIDecoObject(ZKAlbumUIDecorateObject* deco);
    void ApplyAlbumLayout(const ZKAlbumData& row, bool ingame);
    void ApplyEditMode(bool on);
    void UpdateDecoPositions();
    void UpdateDragEnabled();
    void ConstrainBackdrop();
    void SaveAlbumView();
    void ShowSaleInfoForDeco(uint32_t decoUID);
    void OpenNoStarPopup();
    void InitCharacter();
    static void DressCharacter();
    void Lock(const char* key, bool on);
    void EndScreenCapture(std::shared_ptr<engine::Texture> texture);
    const ZKAlbumData* FindRow(uint32_t albumUID) const;
    ZKAlbumItemState* FindState(uint32_t albumUID) const;

    engine::Routine PlayDecoBuySuccess(BuyResult result);
    engine::Routine OpenDecoDirect(uint32_t decoUID);
    engine::Routine NextAlbumOpenDirect(uint32_t albumUID, std::vector<ZKRewardEntry> rewards, uint32_t next);
    engine::Routine MoveMakeDecoAlbumOpenDirect(uint32_t albumUID);
    engine::Routine AutoZoomOut();
    engine::Routine FlyOwnStar(engine::Vector3 target);
    engine::Routine ScreenShotRoutine(std::function<void(std::shared_ptr<engine::Texture>)> callback);
    engine::Routine CaptureWithoutFrame();
    engine::Routine WaitForAlbum(uint32_t albumUID);

    std::vector<engine::Handle<ZKAlbumUIDecorateObject>> m_decos;
    // First in, first out: taken from m_poolHead on, put back at the end; a
    // vector that keeps its room, so a warm rebuild allocates nothing.
    std::vector<engine::Handle<ZKAlbumUIDecorateObject>> m_pool;
    size_t m_poolHead = 0;
    bool m_editMode = false;
    bool m_dragEnabled = false;
    uint32_t m_albumUID = 0;
    ZKAlbumSceneMode m_mode = ZKAlbumSceneMode::Field;
    std::function<void()> m_startCallback;
    std::function<void(std::shared_ptr<engine::Texture>)> m_captureCallback;
    ZKAlbumPinchState m_pinch = ZKAlbumPinchState::None;
    float m_lastDistance = 0;
    float m_currDistance = 0;
    int m_pinchHoldFrames = 0;
    bool m_captureDrawing = false;
    double m_nextDecoSoundTime = 0;
    uint32_t m_touchSoundSeed = 1;
    int m_makeSounds = 0;
    int m_touchSounds = 0;
    float m_itemAlpha = 1;
    float m_pulse = 0;
    int m_sequences = 0;
    bool m_characterAttached = false;
    // The UI root's height at the last in-game layout.
    int m_ingameHeight = 0;
};
