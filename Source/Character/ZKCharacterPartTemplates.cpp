/*
 * Builds the character's part templates in code: a posed rig, the slots and sprites of one part,
 * and its animations, all wrapped in a builder that the template library keeps by path. Register
 * walks the item table and hands new paths to RegisterPart, which calls BuildData once per path.
 * BuildData lays the rig, fills the slots, and adds the animations last, because they look slots
 * up by name. Costume, guitar and accessory are separate skeletons; they line up because they
 * share one rig and the same body animations.
 */
#include "ZKCharacterPartTemplates.h"

#include "MwInGameCharacterActionController.h"
#include "ZKCharacterAnimator.h"
#include "ZKCharacterArt.h"
#include "ZKCharacterAvatarChangeEvent.h"
#include "ZKCharacterRenderManager.h"
#include "ZKCharacterRenderSkinChanger.h"
#include "ZKCharacterSkeleton.h"

#include "ZKItemData.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"

#include <cctype>
#include <map>

namespace
{
using namespace engine;
namespace Art = ZKCharacterArt;

// The values are indices into the list Rig returns, so both must keep the same order. A parent
// also stands before its children there.
enum Bone
{
    Root,
    Hip,
    Body,
    Head,
    ArmL,
    ArmR,
    LegL,
    LegR,
    Guitar,
};

// A symmetric ease in and out, so the halfway value falls at half the time: the idle sway from -3
// to 3 over one second passes 0 at 0.5.
KeyCurve Ease() { return {KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1}; }

// Positions are relative to the parent bone, so the hip's height carries the whole upper body: the
// head bone stands at 100 + 108 = 208 when standing and at 70 + 108 = 178 when sitting.
std::vector<BoneData> Rig(ZKAvatarStateType pose)
{
    const bool sit = pose == ZKAvatarStateType::Sit;
    // Sitting: the hips on the stool, the legs short and turned out a little.
    const float hipY = sit ? 70 : 100;
    const float legTurn = sit ? 14 : 0;
    // Shortens along the leg only: the leg piece placed 42 below its bone lands about 26 below it
    // when sitting (42 * 0.62).
    const float legScale = sit ? 0.62f : 1.0f;
    return {
        {"root", -1, {}},
        {"hip", Root, {0, hipY, 0, 1, 1}},
        {"body", Hip, {0, 0, 0, 1, 1}},
        {"head", Body, {0, 108, 0, 1, 1}},
        {"armL", Body, {-50, 88, -18, 1, 1}},
        {"armR", Body, {50, 88, 18, 1, 1}},
        {"legL", Hip, {-22, 6, -legTurn, 1, legScale}},
        {"legR", Hip, {22, 6, legTurn, 1, legScale}},
        {"guitar", Body, {8, 40, -28, 1, 1}},
    };
}

// Adds one sprite to a skin, making its slot on first use. A later call with the same slot name,
// as for the second skin letter, reuses the index; the bone, colour and default attachment stay as
// the first call gave them. The skin name must already be a key of the map, since the lookup would
// otherwise insert a null pointer and follow it.
void AddSlot(SkeletonData& d, const std::string& name, int bone, const std::string& attachment, float x, float y,
             const std::string& sprite, const std::string& fallback, Art::Size size,
             std::map<std::string, SkinData*>& skins, const std::string& skin, Color color = Color::White())
{
    int slot = d.FindSlot(name);
    if (slot < 0)
    {
        d.slots.push_back({name, bone, color, attachment});
        slot = static_cast<int>(d.slots.size()) - 1;
    }
    RegionAttachment region{Art::Atlas, sprite, fallback, x, y, 0, static_cast<float>(size.width),
                            static_cast<float>(size.height)};
    // The key is the same in both lettered skins, so one slot and attachment name finds a
    // different sprite depending on the skin.
    skins[skin]->attachments[{slot, attachment}] = region;
}

// The rig's animations: a gentle sway at idle, a strum while playing, and the
// face's blinks and smiles as slot colours (a face piece shows at alpha 1).
void Animations(SkeletonData& d)
{
    const auto slot = [&d](const char* name) { return d.FindSlot(name); };
    // The first and last keys of a track are equal, here and in play, so the animation can repeat
    // without a jump.
    AnimationData idle{"idle", 2.0f, {}, {}, {}, {}, {}};
    idle.rotations.push_back({Body, {{0, -3, Ease()}, {1, 3, Ease()}, {2, -3, {}}}});
    idle.rotations.push_back({Head, {{0, 4, Ease()}, {1, -4, Ease()}, {2, 4, {}}}});
    idle.translations.push_back({Hip, {{0, 0, 0, Ease()}, {0.5f, 0, 4, Ease()}, {1, 0, 0, Ease()},
                                       {1.5f, 0, 4, Ease()}, {2, 0, 0, {}}}});
    idle.rotations.push_back({ArmR, {{0, 0, Ease()}, {1, 6, Ease()}, {2, 0, {}}}});
    AnimationData start{"start", 0.3f, {}, {}, {}, {}, {}};
    start.scales.push_back({Body, {{0, 1, 1, Ease()}, {0.15f, 1.04f, 0.96f, Ease()}, {0.3f, 1, 1, {}}}});
    AnimationData play{"play", 0.8f, {}, {}, {}, {}, {}};
    play.rotations.push_back({ArmR, {{0, 10, Ease()}, {0.2f, 34, Ease()}, {0.4f, 10, Ease()}, {0.6f, 34, Ease()},
                                     {0.8f, 10, {}}}});
    play.rotations.push_back({Head, {{0, 6, Ease()}, {0.4f, -6, Ease()}, {0.8f, 6, {}}}});
    play.translations.push_back({Hip, {{0, 0, 0, Ease()}, {0.2f, 0, 8, Ease()}, {0.4f, 0, 0, Ease()},
                                       {0.6f, 0, 8, Ease()}, {0.8f, 0, 0, {}}}});
    // The strums fall on the times when the right arm reaches its furthest turn, 34, so a change
    // to those arm keys must move these too.
    play.events = {{0.2f, "strum"}, {0.6f, "strum"}};
    AnimationData stop{"stop", 0.3f, {}, {}, {}, {}, {}};
    // Takes the arm from 10, where play begins and ends, to 0, where idle begins.
    stop.rotations.push_back({ArmR, {{0, 10, Ease()}, {0.3f, 0, {}}}});
    d.animations = {idle, start, play, stop};

    // eyes_open answers for the whole face: the accessory case adds the six face slots together,
    // so when it is missing the others are too. A part given eyes_open alone would put negative
    // slot indices into the colour tracks below.
    const int open = slot("eyes_open"), closed = slot("eyes_closed"), smile = slot("eyes_smile");
    const int mouth = slot("mouth"), grin = slot("mouth_smile"), blush = slot("blush");
    if (open < 0)
        return; // a part without a face
    const KeyCurve step{KeyCurve::Kind::Stepped};
    const Color on{1, 1, 1, 1}, off{1, 1, 1, 0};
    // Switches a slot to a second state at 0.02 and back at the end; from and to are only tested
    // against 0, they are not alphas. The keys are stepped, so pieces swap without a cross-fade:
    // flash(open, 1, 0, 0.16f) shows the open eyes at 0, hides them from 0.02 and shows them again
    // from 0.16.
    const auto flash = [&](int s, float from, float to, float end)
    {
        return AnimationData::SlotColor{s, {{0, from > 0 ? on : off, step}, {0.02f, to > 0 ? on : off, step},
                                            {end, from > 0 ? on : off, step}}};
    };
    AnimationData blink1{"EyeTwinkle1", 0.18f, {}, {}, {}, {}, {}};
    blink1.colors = {flash(open, 1, 0, 0.16f), flash(closed, 0, 1, 0.16f)};
    AnimationData blink2{"EyeTwinkle2", 0.5f, {}, {}, {}, {}, {}};
    // A double blink that starts shut: closed from 0 to 0.14 and from 0.28 to 0.42, open in
    // between and after. The two tracks share their times with opposite values, so exactly one
    // pair of eyes shows.
    blink2.colors = {
        {open, {{0, off, step}, {0.14f, on, step}, {0.28f, off, step}, {0.42f, on, step}}},
        {closed, {{0, on, step}, {0.14f, off, step}, {0.28f, on, step}, {0.42f, off, step}}}};
    // The eyes and mouth swap back at 1.1, while the blush and the head's tilt run on to the end
    // at 1.2. The two smiles differ only in the side she tilts to.
    const auto smileAnim = [&](const char* name, float tilt)
    {
        AnimationData a{name, 1.2f, {}, {}, {}, {}, {}};
        a.colors = {flash(open, 1, 0, 1.1f), flash(smile, 0, 1, 1.1f), flash(mouth, 1, 0, 1.1f),
                    flash(grin, 0, 1, 1.1f),
                    {blush, {{0, off, {}}, {0.2f, on, {}}, {0.9f, on, {}}, {1.2f, off, {}}}}};
        a.rotations.push_back({Head, {{0, 0, Ease()}, {0.3f, tilt, Ease()}, {0.9f, tilt, Ease()}, {1.2f, 0, {}}}});
        return a;
    };
    d.animations.push_back(blink1);
    d.animations.push_back(blink2);
    d.animations.push_back(smileAnim("Smile1", 8));
    d.animations.push_back(smileAnim("Smile2", -8));
}
} // namespace

// Reads the look from the digits that end the path: an ending of 0012 gives 12. No digits, or more
// than four, gives the default look; the limit also keeps stoi within int's range.
int ZKCharacterPartTemplates::LookOf(std::string_view path)
{
    size_t i = path.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(path[i - 1])))
        --i;
    if (i == path.size() || path.size() - i > 4)
        return Art::DefaultLook;
    return std::stoi(std::string(path.substr(i)));
}

std::shared_ptr<const engine::SkeletonData> ZKCharacterPartTemplates::BuildData(ZKCharacterRenderType type, int look,
                                                                                 ZKAvatarStateType pose)
{
    auto d = std::make_shared<SkeletonData>();
    d->bones = Rig(pose);
    d->skins = {{"default", {}}, {"N", {}}, {"T", {}}};
    // These point at the elements of d->skins, so no skin may be added to it while the map is in
    // use.
    std::map<std::string, SkinData*> skins{{"default", &d->skins[0]}, {"N", &d->skins[1]}, {"T", &d->skins[2]}};
    const bool sit = pose == ZKAvatarStateType::Sit;
    const auto shared = [&](const char* slot, int bone, const char* piece, float x, float y, Color color = Color::White())
    {
        AddSlot(*d, slot, bone, piece, x, y, Art::SharedSprite(piece), "", Art::PieceSize(piece), skins, "default",
                color);
    };
    // The first pass creates the slots and so fixes their order; the second only adds the other
    // letter's sprites to them. Shared pieces go into the default skin and need just the first
    // pass.
    for (bool twist : {false, true})
    {
        const std::string skin = Art::SkinLetter(twist);
        switch (type)
        {
        case ZKCharacterRenderType::Costume:
        {
            if (twist == false && sit)
                shared("stool", Root, "stool", 0, 34);
            const auto piece = [&](const char* slot, int bone, const char* name, float x, float y)
            {
                AddSlot(*d, slot, bone, name, x, y, Art::CostumeSprite(look, twist, name),
                        Art::CostumeSprite(Art::DefaultLook, twist, name), Art::PieceSize(name), skins, skin);
            };
            piece("legL", LegL, "leg", 0, -42);
            piece("legR", LegR, "leg", 0, -42);
            piece("armL", ArmL, "arm", 0, -34);
            piece("body", Body, "body", 0, 52);
            if (!twist)
                shared("head", Head, "head", 0, 62);
            piece("armR", ArmR, "arm", 0, -34);
            break;
        }
        case ZKCharacterRenderType::Guitar:
            AddSlot(*d, "guitar", Guitar, "guitar", 0, 0, Art::GuitarSprite(look, twist),
                    Art::GuitarSprite(Art::DefaultLook, twist), Art::PieceSize("guitar"), skins, skin);
            if (!twist)
            {
                // The hands come with the guitar but hang from the arm bones, so they follow the
                // costume's arms through the same arm keys.
                shared("handL", ArmL, "hand", 2, -74);
                shared("handR", ArmR, "hand", -2, -74);
            }
            break;
        case ZKCharacterRenderType::Accessory:
            if (!twist)
            {
                // Alpha 0 as the slot's own colour: with no face animation applied, only the open
                // eyes and the plain mouth show.
                const Color hidden{1, 1, 1, 0};
                shared("blush", Head, "blush", 0, 36, hidden);
                shared("eyes_open", Head, "eyes_open", 0, 62);
                shared("eyes_closed", Head, "eyes_closed", 0, 62, hidden);
                shared("eyes_smile", Head, "eyes_smile", 0, 62, hidden);
                shared("mouth", Head, "mouth", 0, 30);
                shared("mouth_smile", Head, "mouth_smile", 0, 30, hidden);
            }
            AddSlot(*d, "accessory", Head, "accessory", 0, 124, Art::AccessorySprite(look, twist),
                    Art::AccessorySprite(Art::DefaultLook, twist), Art::PieceSize("accessory"), skins, skin);
            break;
        // Other types get no slots, only the bones and the body animations.
        default:
            break;
        }
    }
    Animations(*d);
    return d;
}

void ZKCharacterPartTemplates::RegisterPart(engine::TemplateLibrary& templates, std::string path,
                                            ZKCharacterRenderType type, ZKAvatarStateType pose)
{
    // Built once and shared by the objects made from this template, so it stays const. The look
    // must be read here, before the path is moved away below.
    auto data = BuildData(type, LookOf(path), pose);
    const bool hasFace = type == ZKCharacterRenderType::Accessory;
    templates.Register(std::move(path),
                       [data, hasFace](engine::Object& root)
                       {
                           root.AddComponent<ZKCharacterSkeleton>()->SetData(data);
                           root.AddComponent<ZKCharacterAvatarChangeEvent>();
                           root.AddComponent<ZKCharacterAnimator>()->SetData(data);
                           root.AddComponent<ZKCharacterRenderSkinChanger>();
                           if (hasFace)
                               root.AddComponent<MwInGameCharacterActionController>();
                       });
}

void ZKCharacterPartTemplates::Register(engine::TemplateLibrary& templates, const ZKItemCategory& items)
{
    for (const auto& [uid, item] : items.Datas)
    {
        if (!item)
            continue;
        const ZKItemType kind = item->itemType();
        ZKCharacterRenderType type = ZKCharacterRenderType::MaxCount;
        if (kind == ZKItemType::Costume)
            type = ZKCharacterRenderType::Costume;
        else if (kind == ZKItemType::Guitar)
            type = ZKCharacterRenderType::Guitar;
        else if (kind == ZKItemType::Accessory)
            type = ZKCharacterRenderType::Accessory;
        else
            continue;
        const std::string path = ZKCharacterResourceName::GetResourceName(type, uid);
        // A path already registered keeps its first template, so a repeated call adds nothing
        // twice, and items that share a path also share the first one's pose.
        if (!path.empty() && !templates.Find(path))
            RegisterPart(templates, path, type, item->GetAvatarState());
    }
}

void ZKCharacterPartTemplates::RegisterManager(engine::TemplateLibrary& templates)
{
    templates.Register(ZKCharacterRenderManager::TemplatePath,
                       [](engine::Object& root)
                       {
                           auto* manager = root.AddComponent<ZKCharacterRenderManager>();
                           engine::World& world = root.GetWorld();
                           engine::Object* parts = world.CreateObject("Parts");
                           parts->GetTransform().SetParent(&root.GetTransform(), false);
                           manager->m_chParent = engine::Handle<engine::Object>(parts);
                           engine::Object* panel = world.CreateObject("ChangeAvatarPanel");
                           panel->GetTransform().SetParent(&root.GetTransform(), false);
                           for (int i = 0; i < 5; ++i)
                           {
                               engine::Object* container = world.CreateObject("ChangeDirect" + std::to_string(i));
                               container->GetTransform().SetParent(&panel->GetTransform(), false);
                               manager->m_ChangeDirectContainer.emplace_back(container);
                           }
                           // The anchors are in skeleton units from her feet; ZKCharacterBoot
                           // scales them by height / 320, so the sitting balloon at (110, 260)
                           // becomes (55, 130) for a height of 160.
                           const auto anchor = [&](const char* name, engine::Vector3 at)
                           {
                               engine::Object* o = world.CreateObject(name);
                               o->GetTransform().SetParent(&root.GetTransform(), false);
                               o->GetTransform().SetLocalPosition(at);
                               return engine::Handle<engine::Object>(o);
                           };
                           manager->m_SitBalloonParent = anchor("SitBalloon", {110, 260, 0});
                           manager->m_StandBalloonParent = anchor("StandBalloon", {110, 290, 0});
                           // The guitar anchors match the guitar bone's height in Rig: 70 + 40 =
                           // 110 sitting, 100 + 40 = 140 standing. A change to the hip height
                           // there has to be carried over here.
                           manager->m_SitGuitarParent = anchor("SitGuitar", {0, 110, 0});
                           manager->m_StandGuitarParent = anchor("StandGuitar", {0, 140, 0});
                       });
}
