#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

// The kinds of effect the sound generator makes, chosen by the row's name.
// Clips of one kind share a shape and are told apart by their place in the
// kind: a pitch of their own and, past that, a longer length.
enum class ZKSoundGenKind
{
    Fanfare,
    TwoTone,
    Burst,
    Whoosh,
    Chime,
    Pop,
    Count
};

namespace ZKSoundGen
{
// Pitches a kind steps through, two semitones apart; each further round of
// them is 1.25 times as long.
inline constexpr int PitchSlots = 12;
inline constexpr int SemitonesPerSlot = 2;
inline constexpr double LengthStep = 1.25;

inline ZKSoundGenKind EffectKindOf(std::string_view name)
{
    const auto has = [name](std::initializer_list<std::string_view> words)
    {
        return std::any_of(words.begin(), words.end(),
                           [name](std::string_view w) { return name.find(w) != name.npos; });
    };
    if (has({"WinMessage", "StageStart", "OneMoreTime", "ComboComplete", "ChangeMyTurn"}))
        return ZKSoundGenKind::Fanfare;
    if (has({"Lose", "Wrong", "EnemyTurn"}))
        return ZKSoundGenKind::TwoTone;
    if (has({"Bomb", "Explosion", "Cannon", "Firecracker", "Stripe", "Diagonal", "Black", "Lightning", "Drum",
             "Tambourine"}))
        return ZKSoundGenKind::Burst;
    if (has({"Move", "Swap", "Shuffle", "Rotate", "Moving", "Target", "Fly", "Rinning"}))
        return ZKSoundGenKind::Whoosh;
    if (has({"Combo", "GradePoint", "Make", "Merge", "Light", "Ring", "Heal", "Goal", "Mission", "Select"}))
        return ZKSoundGenKind::Chime;
    return ZKSoundGenKind::Pop; // destroys, hits, drops and the rest
}
} // namespace ZKSoundGen
