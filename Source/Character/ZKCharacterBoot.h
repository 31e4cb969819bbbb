#pragma once

#include "ZKCharacterRenderTypes.h"

#include "engine/Math.h"

#include <cstdint>
#include <optional>

struct ZKLocalData_Account;
class ZKItemCategory;
class ZKAlbumDataCategory;
class ZKCharacterRenderManager;

// What the player wears: the current album's equipped parts in the save, in
// the album's pose and skin; a part the save leaves empty is the table's
// first of its kind in that pose.
struct ZKCharacterOutfit
{
    uint32_t Costume = 0;
    uint32_t Guitar = 0;
    uint32_t Accessory = 0;
    ZKAvatarStateType Pose = ZKAvatarStateType::Sit;
    ZKAvatarSkinType Skin = ZKAvatarSkinType::Normal;

    static ZKCharacterOutfit FromSave(ZKLocalData_Account& account, const ZKItemCategory* items,
                                      const ZKAlbumDataCategory* albums = nullptr);
    // Each empty part becomes the table's first of its kind in the pose.
    void FillEmptyParts(const ZKItemCategory* items);
};

// The boot's album-and-character step: the part templates from the item
// table, the one character render manager (kept across scenes) dressed in
// the player's outfit, and its release.
namespace engine
{
class Object;
class PlatformLoop;
} // namespace engine
class ZKUICharacterRenderBlur;
class ZKUICharacterPreviewRender;
class ZKUICharacterPreviewRenderTexture;

namespace ZKCharacterBoot
{
void Register();
void Create();
void Release();
ZKCharacterRenderManager* GetManager();
// Dresses the character again from the save (after an outfit change).
void DressFromSave();
// The character drawn under a UI object, her feet at the local point and as
// tall as given; false before the manager exists.
bool AttachRendered(engine::Object& holder, engine::Vector3 feet, float height);
// Where her talk balloon points in the pose (the manager's anchor), over her
// feet, for a character as tall as given; none before the manager exists.
std::optional<engine::Vector3> BalloonOffset(ZKAvatarStateType pose, float height);
// Where her guitar is in the pose (the manager's anchor), likewise.
std::optional<engine::Vector3> GuitarOffset(ZKAvatarStateType pose, float height);
// The avatar preview's own character drawn under the holder, her feet at the
// local point and as tall as given: through the preview's texture, shown by a
// screen-size widget of that depth under `screen` (at the screen's middle),
// while a window loop is attached (its texture answered); else straight
// onto the screen (null).
ZKUICharacterPreviewRenderTexture* AttachPreview(engine::Object& holder, engine::Object& screen,
                                                 ZKUICharacterPreviewRender& character, engine::Vector3 feet,
                                                 float height, int depth);
ZKUICharacterRenderBlur* GetBlur();
// Textures the shown screens' character textures have made so far.
int CreatedRenderTextures();
// Draws the popups' blur over the scene, under the UI the popups stand in.
void AttachToLoop(engine::PlatformLoop& loop);
} // namespace ZKCharacterBoot
