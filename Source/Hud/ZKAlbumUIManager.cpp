#include "ZKAlbumUIManager.h"

#include "ZKAlbumData.h"
#include "ZKHudBuild.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIHelper.h"
#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace
{
using B = ZKHudBuild;
} // namespace

ZKAlbumUIManager* ZKAlbumUIManager::Create(engine::Object& holder)
{
    engine::Object* root = B::Child(holder, "AlbumUI", {}, false);
    auto* manager = root->AddComponent<ZKAlbumUIManager>();
    engine::Object* character = B::Child(*root, "Character");
    manager->m_characterRoot = character;
    manager->m_character =
        B::AddSprite(*character, "CharacterPicture", B::CommonAtlas, CharacterSprite, CharacterSize, {}, 12);
    if (s_rendered.attach && s_rendered.attach(*character, CharacterFeet, CharacterSize.y))
    {
        manager->m_character.Get()->GetObject().SetActive(false);
        manager->m_rendered = true;
    }
    auto* hop = B::AddTween<engine::ui::TweenScale>(*character);
    // Up and back down within the one run.
    hop->SetCurve(engine::ui::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}}));
    manager->m_hop = hop;
    manager->m_balloonAnchor = B::Child(*root, "CharacterBalloon", BalloonAnchor);
    return manager;
}

void ZKAlbumUIManager::SetParent(engine::Object& parent)
{
    ZKUIHelper::SetParent(&GetObject(), &parent);
}

const ZKAlbumData* ZKAlbumUIManager::FindAlbum() const
{
    const ZKAlbumDataCategory* albums = Albums ? Albums : ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    return albums && m_albumUid != 0 ? albums->GetAlbumDataByUID(m_albumUid) : nullptr;
}

float ZKAlbumUIManager::IngameBackdropY(const ZKAlbumData& album, int activeHeight)
{
    const float t =
        std::clamp((static_cast<float>(activeHeight) - 1280.0f) / (2000.0f - 1280.0f), 0.0f, 1.0f);
    return album.AlbumPosYIngame + t * (album.AlbumPosYIngame_MaxHeight - album.AlbumPosYIngame);
}

int ZKAlbumUIManager::ActiveHeight()
{
    const ZKUIRoot* ui = ZKUIRoot::Instance();
    const engine::ui::UIRoot* root = ui ? ui->UIRoot() : nullptr;
    return root ? root->GetActiveHeight() : engine::ui::UIRoot::ManualHeight;
}

void ZKAlbumUIManager::SettingForIngame(uint32_t albumUid, Mode mode)
{
    m_albumUid = albumUid;
    m_mode = mode;
    GetObject().SetActive(true);
    if (engine::Object* parent = GetObject().GetParent(); parent && s_room)
        s_room(*parent, albumUid, mode);
    PlaceCharacter();
    EndSmile();
}

void ZKAlbumUIManager::PlaceCharacter()
{
    const ZKAlbumData* album = FindAlbum();
    m_placedHeight = ActiveHeight();
    // In a match-3 play the album's backdrop is moved and zoomed by its
    // in-game values, and she stands where it carries her; PvP keeps the
    // field's layout.
    const bool ingameLayout = album && m_mode == Mode::Ingame;
    const float zoom = ingameLayout && album->AlbumScaleIngame > 0 ? album->AlbumScaleIngame : 1.0f;
    const engine::Vector3 backdrop =
        ingameLayout ? engine::Vector3{album->AlbumPosXIngame, IngameBackdropY(*album, m_placedHeight), 0}
                     : engine::Vector3{};
    // The card game's screen has a place of its own for her: the room's does not apply.
    const engine::Vector3 place =
        album && m_mode != Mode::IngameTripeaks
            ? backdrop + engine::Vector3{album->CharacterPosX, album->CharacterPosY, 0} * zoom
            : engine::Vector3{};
    if (engine::Object* character = m_characterRoot.Get())
    {
        // The album places its character; the rendered one is not shown in PvP.
        character->SetActive(album && m_mode != Mode::IngamePvp);
        character->GetTransform().SetLocalPosition(place);
        m_restScale = (album && album->CharacterScale > 0 ? album->CharacterScale : 1.0f) * zoom;
        if (engine::ui::TweenScale* hop = m_hop.Get())
            hop->SetEnabled(false);
        character->GetTransform().SetLocalScale({m_restScale, m_restScale, 1});
    }
    if (engine::Object* anchor = m_balloonAnchor.Get())
    {
        // The rendered character's anchor for the album's pose, as she is
        // placed and scaled; the stand-in's fixed place otherwise.
        std::optional<engine::Vector3> offset;
        if (album && m_rendered && s_rendered.balloon)
            offset = s_rendered.balloon(album->UseAvatarStateType, CharacterSize.y);
        anchor->GetTransform().SetLocalPosition(offset ? place + (CharacterFeet + *offset) * m_restScale
                                                       : place + BalloonAnchor);
    }
}

// A screen whose UI height changed carries her with the room.
void ZKAlbumUIManager::Update()
{
    if (m_mode == Mode::Ingame && m_albumUid != 0 && ActiveHeight() != m_placedHeight)
        PlaceCharacter();
}

// A smile still under way ends with the play.
void ZKAlbumUIManager::ClearForIngame()
{
    EndSmile();
}

void ZKAlbumUIManager::EndSmile()
{
    if (m_smileEnd)
        StopRoutine(m_smileEnd);
    m_smileEnd = {};
    SetFace(false);
}

engine::Vector3 ZKAlbumUIManager::GetCharacterBalloonTransform() const
{
    const engine::Object* anchor = m_balloonAnchor.Get();
    return anchor && FindAlbum() ? anchor->GetTransform().GetPosition() : engine::Vector3{};
}

bool ZKAlbumUIManager::IsCharacterShown() const
{
    const engine::Object* character = m_characterRoot.Get();
    return character && character->IsActiveInHierarchy();
}

void ZKAlbumUIManager::PlayCharacterSmile()
{
    if (!IsCharacterShown())
        return;
    if (s_rendered.smile)
        s_rendered.smile();
    SetFace(true);
    if (engine::ui::TweenScale* hop = m_hop.Get())
    {
        const float rest = m_restScale;
        B::Glide(*hop, engine::Vector3{rest, rest, 1},
                 engine::Vector3{rest * SmileHopScale, rest * SmileHopScale, 1}, SmileHopSeconds);
    }
    // A second smile keeps the face for its own while.
    if (m_smileEnd)
        StopRoutine(m_smileEnd);
    const engine::Handle<ZKAlbumUIManager> self(this);
    m_smileEnd = Invoke(SmileSeconds,
                        [self]
                        {
                            if (ZKAlbumUIManager* manager = self.Get())
                            {
                                manager->m_smileEnd = {};
                                manager->SetFace(false);
                            }
                        });
}

void ZKAlbumUIManager::SetFace(bool smiling)
{
    if (engine::ui::Sprite* character = m_character.Get())
        character->SetSpriteName(smiling ? CharacterSmileSprite : CharacterSprite);
}

// A hidden album stops its timers, so a smile under way ends here.
void ZKAlbumUIManager::OnDisable()
{
    m_smileEnd = {};
    SetFace(false);
}
