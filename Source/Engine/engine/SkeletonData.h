#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

// A bone's place relative to its parent: y up, degrees counter-clockwise.
struct BoneTransform
{
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct BoneData
{
    std::string name;
    int parent = -1; // index of an earlier bone; -1 the root
    BoneTransform setup;
};

// A picture from an atlas, placed in its bone's space by its centre.
struct RegionAttachment
{
    std::string atlas;
    std::string sprite;
    // Drawn when the atlas has no `sprite`; empty: nothing is drawn.
    std::string fallbackSprite;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float width = 0;
    float height = 0;
};

struct SlotData
{
    std::string name;
    int bone = 0;
    Color color = Color::White();
    std::string attachment; // the setup pose's attachment name; empty shows none
};

// Attachments by slot and attachment name. A skeleton's skin is searched
// first, then the default skin (named "default").
struct SkinData
{
    std::string name;
    std::map<std::pair<int, std::string>, RegionAttachment> attachments;

    const RegionAttachment* Find(int slot, const std::string& attachment) const
    {
        const auto it = attachments.find({slot, attachment});
        return it == attachments.end() ? nullptr : &it->second;
    }
};

// How a key eases to the next one.
struct KeyCurve
{
    enum class Kind : uint8_t
    {
        Linear,
        Stepped,
        Bezier, // control points (x1, y1) and (x2, y2) between (0, 0) and (1, 1)
    };
    Kind kind = Kind::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    // The eased share of the way at the share t (0..1) of the time.
    float Apply(float t) const;
};

struct ScalarKey
{
    float time = 0;
    float value = 0;
    KeyCurve curve;
};

struct VectorKey
{
    float time = 0;
    float x = 0;
    float y = 0;
    KeyCurve curve;
};

struct ColorKey
{
    float time = 0;
    Color color;
    KeyCurve curve;
};

struct AnimationEvent
{
    float time = 0;
    std::string name;
};

// Keys in time order. Rotation is added to the setup rotation, translation to
// the setup position; scale multiplies the setup scale; colour replaces the
// slot's colour.
struct AnimationData
{
    std::string name;
    float duration = 0;
    struct Rotate
    {
        int bone = 0;
        std::vector<ScalarKey> keys;
    };
    struct Translate
    {
        int bone = 0;
        std::vector<VectorKey> keys;
    };
    struct Scale
    {
        int bone = 0;
        std::vector<VectorKey> keys;
    };
    struct SlotColor
    {
        int slot = 0;
        std::vector<ColorKey> keys;
    };
    std::vector<Rotate> rotations;
    std::vector<Translate> translations;
    std::vector<Scale> scales;
    std::vector<SlotColor> colors;
    std::vector<AnimationEvent> events;
};

// What a skeleton is made of, shared by all its instances.
struct SkeletonData
{
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; // in drawing order
    std::vector<SkinData> skins; // "default" holds the attachments of every skin
    std::vector<AnimationData> animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
};

} // namespace engine
