/*
 * Shows a flight worked out by a ZKMusicPlayIncDirect. Create builds the note inactive, Fly gives
 * the direct its path and activates the note, and each Update steps the direct, copies its
 * position, scale and alpha, and deactivates the note at the end. The object's active flag is the
 * only record of flying.
 */
#include "ZKUIFieldMusicNote.h"

#include "ZKHudBuild.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

ZKUIFieldMusicNote* ZKUIFieldMusicNote::Create(engine::Object& parent, std::function<float()> draw)
{
    engine::Object* root = ZKHudBuild::Child(parent, "MusicNote", {});
    auto* note = root->AddComponent<ZKUIFieldMusicNote>();
    note->m_direct = std::make_unique<ZKMusicPlayIncDirect>(std::move(draw));
    note->m_icon = ZKHudBuild::AddSprite(*root, "Icon", ZKHudBuild::CommonAtlas, "lobby_Music",
                                         {IconSize, IconSize}, {}, ZKMusicPlayIncDirect::InitDepth + 20);
    root->SetActive(false);
    return note;
}

void ZKUIFieldMusicNote::Fly(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                             const ZKMusicPlayIncDirect::Tuning& tuning)
{
    m_direct->Set(start, middle, end, 0, tuning);
    GetObject().SetActive(true);
    // Placed right away, so the note is not seen for a moment where its last flight ended.
    Follow();
}

bool ZKUIFieldMusicNote::IsFlying() const
{
    return GetObject().IsActiveSelf();
}

void ZKUIFieldMusicNote::Follow()
{
    GetObject().GetTransform().SetPosition(m_direct->GetPosition());
    const float scale = m_direct->GetScale() * m_direct->GetIconScale();
    GetObject().GetTransform().SetLocalScale({scale, scale, 1});
    if (engine::ui::Sprite* icon = m_icon.Get())
        icon->SetAlpha(m_direct->GetAlpha());
}

void ZKUIFieldMusicNote::Update()
{
    // A note that was not made by Create has no direct to step.
    if (!m_direct)
        return;
    m_direct->Step(static_cast<float>(GetWorld().GetClock().GetDeltaTime()));
    Follow();
    if (m_direct->GetState() == ZKMusicPlayIncDirect::State::End)
        GetObject().SetActive(false);
}
