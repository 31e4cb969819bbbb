#pragma once

#include "ZKCharacterRenderTypes.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class ZKCharacterRenderObject;
namespace engine
{
class DrawList;
}
namespace engine::ui
{
class SpriteSource;
}

// Turns an item uid into a shown part: the item's template path, one
// instance per path kept in a cache per kind, the new part swapped in for the
// old one in step with its animation, the skin variant applied.
class ZKCharacterRenderLoader : public engine::Component
{
public:
    static constexpr size_t MaxCacheCount = 5;
    using ShowCallback = std::function<void(bool)>;

    int m_CurrSortingOrder = 0;
    engine::Handle<engine::Object> m_chParent;

    // Item uid to template path and pose; the item table's by default.
    std::function<std::string(ZKCharacterRenderType, uint32_t)> ResourceNames;
    std::function<ZKAvatarStateType(uint32_t)> AvatarStates;

    void ShowCostume(uint32_t itemUID, bool immediateChange, ZKAvatarSkinType skin, ShowCallback callback);
    void ShowGuitar(uint32_t itemUID, bool immediateChange, ZKAvatarSkinType skin, ShowCallback callback);
    void ShowAccessory(uint32_t itemUID, bool immediateChange, ZKAvatarSkinType skin, ShowCallback callback);
    void InitShowCharacterDecoAll(uint32_t costumeUID, uint32_t guitarUID, uint32_t accessoryUID,
                                  ZKAvatarSkinType skin, ShowCallback callback);
    void SetCurrentAnimatorStateForRender(ZKCharacterAnimState state, int layer, float normalizedTime);
    void PlaySmile();

    bool Initialize();
    void Release() {}
    void SetParent(engine::Object& parent);
    void SetActive(bool active);

    ZKCharacterRenderObject* GetCurrentRenderObject(ZKCharacterRenderType type) const;
    std::string GetCurrentResourceName(ZKCharacterRenderType type) const;
    void SetCurrentResourceName(ZKCharacterRenderType type, std::string name);

    using Cache = std::map<std::string, engine::Handle<ZKCharacterRenderObject>, std::less<>>;
    // Null for a value that is none of the three kinds.
    const Cache* GetCache(ZKCharacterRenderType type) const;
    // Draws the shown parts (costume, guitar, accessory) with the root at
    // origin; a part staged off-screen for a swap is not drawn. Regions drawn.
    int DrawCharacter(engine::ui::SpriteSource& sprites, engine::DrawList& list, engine::Vector2 origin,
                      float scale);
    // The parts DrawCharacter draws, in its order: by sorting order.
    std::vector<ZKCharacterRenderObject*> ShownPartsInDrawOrder() const;

    // How many swaps are running now.
    int GetRunningSwaps() const { return m_runningSwaps; }

protected:
    void ShowPart(uint32_t itemUID, ZKCharacterRenderType type, ZKCharacterRenderType animationSource,
                  ZKAvatarSkinType skin, bool immediateChange, ShowCallback callback);
    void PreloadPart(uint32_t itemUID, ZKCharacterRenderType type, ShowCallback callback);
    void LoadRenderObject(uint32_t itemUID, ZKCharacterRenderType type,
                          const std::function<void(ZKCharacterRenderObject*)>& callback);
    void CopyAnimatorState(ZKCharacterRenderObject& from, ZKCharacterRenderObject& to, int layer);

private:
    // `completion` is told whether `to` was shown: not when a later show of
    // the same kind for another part came before the swap was done.
    engine::Routine ChangeRenderObjectRoutine(std::string lockName, bool immediateChange,
                                              ZKAvatarSkinType skin, ZKCharacterRenderType type,
                                              uint64_t ticket, engine::Handle<ZKCharacterRenderObject> from,
                                              engine::Handle<ZKCharacterRenderObject> to,
                                              std::function<void(bool)> completion);
    engine::Routine ShowAllRoutine(uint32_t costumeUID, uint32_t guitarUID, uint32_t accessoryUID,
                                   ZKAvatarSkinType skin, ShowCallback callback);
    Cache* CacheOf(ZKCharacterRenderType type);
    std::string NameOf(ZKCharacterRenderType type, uint32_t itemUID) const;
    void SweepCache(ZKCharacterRenderType type);

    Cache m_caches[3];
    std::string m_currentNames[3];
    int m_runningSwaps = 0;
    // Per kind: the latest show's ticket and part; a swap started before it
    // gives way to it.
    uint64_t m_showTickets[3] = {};
    engine::Handle<ZKCharacterRenderObject> m_wantedParts[3];
};
