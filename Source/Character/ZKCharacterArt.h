#pragma once

// The pictures the character's parts are drawn from: one atlas, the pieces
// of every look named here, so the art build and the part templates agree.
// Real art replaces the atlas under the same names.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZKCharacterArt
{
inline constexpr const char* Atlas = "Atlas/Character";

// The looks drawn: the number at the end of a part's template path
// ("Prefab/Avatar/Costume_3" is look 3). A look without pictures draws look 1.
inline constexpr int LookCount = 4;
inline constexpr int DefaultLook = 1;

struct Look
{
    uint32_t normal; // main colour of the Normal skin, 0xRRGGBB
    uint32_t twist;  // of the Twist skin
};
// Costumes: a pink dress, blue overalls, a green hoodie, a star jumpsuit.
inline constexpr std::array<Look, LookCount> Costumes{
    {{0xF06292, 0xBA68C8}, {0x42A5F5, 0x26A69A}, {0x66BB6A, 0xFFA726}, {0xFFD54F, 0xFF7043}}};
// Guitars: an acoustic, a red electric, a ukulele, a blue bass.
inline constexpr std::array<Look, LookCount> Guitars{
    {{0xB7793F, 0x8D6E63}, {0xE53935, 0x7E57C2}, {0xFFB74D, 0x4DB6AC}, {0x1E88E5, 0x546E7A}}};
// Accessories: a bow, a cap, a flower crown, headphones.
inline constexpr std::array<Look, LookCount> Accessories{
    {{0xEC407A, 0xAB47BC}, {0xEF5350, 0x29B6F6}, {0xFFEE58, 0xF48FB1}, {0x5C6BC0, 0x26C6DA}}};

// The pieces of a costume, each per look and skin.
inline constexpr std::array<const char*, 3> CostumePieces{"body", "arm", "leg"};
// The shared pieces: the head, the stool a sitting pose sits on, the hands
// on the guitar, and the face.
// The sparkle, heart, note, star, ring and puff are the change effects';
// all but the sparkle and the puff are white, so each effect tints them its
// own colour. The puff is drawn at the size it is shown at its fullest.
inline constexpr std::array<const char*, 15> SharedPieces{
    "head",  "stool",   "hand",  "eyes_open", "eyes_closed", "eyes_smile", "mouth", "mouth_smile",
    "blush", "sparkle", "heart", "note",      "star",        "ring",       "puff"};

inline std::string SkinLetter(bool twist)
{
    return twist ? "T" : "N";
}
inline std::string CostumeSprite(int look, bool twist, std::string_view piece)
{
    return "ch_costume_" + std::to_string(look) + "_" + SkinLetter(twist) + "_" + std::string(piece);
}
inline std::string GuitarSprite(int look, bool twist)
{
    return "ch_guitar_" + std::to_string(look) + "_" + SkinLetter(twist);
}
inline std::string AccessorySprite(int look, bool twist)
{
    return "ch_accessory_" + std::to_string(look) + "_" + SkinLetter(twist);
}
inline std::string SharedSprite(std::string_view piece)
{
    return "ch_" + std::string(piece);
}

// A piece's size in skeleton units (and atlas pixels).
struct Size
{
    int width, height;
};
inline Size PieceSize(std::string_view piece)
{
    if (piece == "body")
        return {120, 120};
    if (piece == "arm")
        return {36, 84};
    if (piece == "leg")
        return {40, 96};
    if (piece == "head")
        return {150, 140};
    if (piece == "stool")
        return {150, 70};
    if (piece == "hand")
        return {30, 30};
    if (piece == "guitar")
        return {96, 200};
    if (piece == "accessory")
        return {130, 80};
    if (piece == "sparkle" || piece == "heart")
        return {48, 48};
    if (piece == "note")
        return {44, 56};
    if (piece == "star")
        return {56, 56};
    if (piece == "ring")
        return {128, 128};
    if (piece == "puff")
        return {150, 150};
    if (piece == "mouth")
        return {36, 18};
    if (piece == "blush")
        return {100, 24};
    return {80, 28}; // the eyes and mouths
}
} // namespace ZKCharacterArt
