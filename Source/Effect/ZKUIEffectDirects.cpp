/*
 * Shows banners by keeping a small widget tree in step with an effect's clock. Activation clears
 * the previous play's content, then StartDirect or Play fills in the new one, so content set
 * before activation is lost. On updates Draw builds the tree if it is missing and writes the
 * current state into it; deactivation hides the tree and release destroys it. Start banners also
 * fly icons to given targets once the clip's event time is reached. Icon positions are kept in the
 * effects' space and become local to the banner only when drawn.
 */
#include "ZKUIEffectDirects.h"

#include "ZKInputHelper.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float RiseTime = 0.2f;
constexpr float FallTime = 0.3f;
// Over the board and the HUD, under the input locker and the error box.
constexpr int BannerPanelDepth = 400;
// Half of the 720-unit reference width.
constexpr float ScreenEdge = 360.0f;
constexpr float IconSize = 84.0f;
constexpr float IconSpacing = 110.0f;
constexpr float PlateWidth = 240.0f;
constexpr float PlateHeight = 60.0f;
constexpr float NoteSize = 72.0f;
const char* const CommonAtlas = "Atlas/CommonUIAtlas";

std::function<engine::Object*()>& ScreenParent()
{
    static std::function<engine::Object*()> parent;
    return parent;
}

// A hook set through SetScreenParent wins outright, even when it returns null. The UI root's
// in-game parent is used only without a hook, and the result is null if there is no root either.
engine::Object* FindScreenParent()
{
    if (const auto& parent = ScreenParent())
        return parent();
    ZKUIRoot* root = ZKUIRoot::Instance();
    return root ? root->IngameParent() : nullptr;
}

engine::Object* Child(engine::Object& parent, std::string name)
{
    return parent.GetWorld().CreateObject(std::move(name), &parent);
}

engine::ui::Sprite* Plain(engine::Object& parent, std::string name, int depth)
{
    auto* sprite = Child(parent, std::move(name))->AddComponent<engine::ui::Sprite>();
    sprite->SetDepth(depth);
    return sprite;
}

// A picture of the common UI atlas at a place on the banner, hidden without a name.
void Picture(engine::ui::Sprite& sprite, const std::string& name, engine::Vector2 size, engine::Vector3 at)
{
    sprite.GetObject().SetActive(!name.empty());
    sprite.SetAtlas(CommonAtlas);
    sprite.SetSpriteName(name);
    sprite.SetDimensions(size.x, size.y);
    sprite.GetObject().GetTransform().SetLocalPosition(at);
}

engine::ui::Label* Text(engine::Object& parent, std::string name, int depth)
{
    auto* label = Child(parent, std::move(name))->AddComponent<engine::ui::Label>();
    label->SetAlignment(engine::TextAlign::Center);
    label->SetOverflow(engine::ui::Label::Overflow::ShrinkContent);
    label->SetDepth(depth);
    return label;
}

float Ease(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Icons in one centred row under the banner's title.
std::vector<engine::Vector3> IconRow(engine::Vector3 centre, size_t count)
{
    std::vector<engine::Vector3> homes;
    // Three icons start at -0.5 * 110 * 2 = -110 and stand at -110, 0 and 110. A count of 0 is
    // handled apart because count - 1 is unsigned and would wrap to a huge number.
    const float first = -0.5f * IconSpacing * static_cast<float>(count == 0 ? 0 : count - 1);
    for (size_t i = 0; i < count; ++i)
        homes.push_back(centre + engine::Vector3{first + IconSpacing * static_cast<float>(i), -80.0f, 0.0f});
    return homes;
}
} // namespace

// Cubic Bezier curve whose two control points lie at the fractions first and second of the
// straight line, both pushed sideways by offset. A positive offset bows to the left of the travel
// direction, a negative one to the right. At t = 0.5 the control points weigh 3/8 each, so an
// offset of 40 moves the middle of the path 30 units aside.
engine::Vector3 ZKEffectBowedPoint(engine::Vector3 start, engine::Vector3 target, float offset, float t,
                                   float first, float second)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector3 line = target - start;
    const float length = line.xy().Length();
    engine::Vector3 side;
    // Start and target at the same place give no direction to bow to, and dividing by their
    // distance would give unusable numbers, so the path then gets no sideways push.
    if (length > 1e-5f)
        side = engine::Vector3{-line.y / length, line.x / length, 0.0f} * offset;
    const engine::Vector3 c1 = start + line * first + side;
    const engine::Vector3 c2 = start + line * second + side;
    const float u = 1.0f - t;
    return start * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + target * (t * t * t);
}

// A lookup result that is empty or begins with the text store's EmptyText() counts as missing, and
// the caller's own wording is returned instead.
std::string ZKEffectText(uint32_t id, std::string_view otherwise)
{
    std::string text = ZKTextLookup::GetText(id);
    if (text.empty() || text.starts_with(ZKTextTableStore::EmptyText()))
        return std::string(otherwise);
    return text;
}

// ---- Icon mover ----

void ZKEffectIconMover::Reset(engine::Vector3 home)
{
    *this = ZKEffectIconMover{};
    Home = Start = Target = home;
}

void ZKEffectIconMover::StartDirect(float now, float duration, engine::Vector3 target, float offset)
{
    // Read before the fields below change, since Position() depends on them. A mover that is still
    // flying or has landed therefore sets off from where it is now, not from its home.
    Start = Position();
    Target = target;
    Offset = offset;
    StartTime = now;
    // A duration that is not finite becomes 0, and the Step call below then lands the icon at
    // once.
    Duration = std::isfinite(duration) ? duration : 0.0f;
    Moving = true;
    Landed = false;
    Step(now);
}

void ZKEffectIconMover::Step(float now)
{
    if (!Moving)
        return;
    // A duration of 0 or less counts as already over, which also avoids the division.
    const float r = Duration > 0.0f ? (now - StartTime) / Duration : 1.0f;
    Progress = std::clamp(r, 0.0f, 1.0f);
    // It shrinks a little on its way, to the HUD icon's size.
    Scale = 1.0f - 0.35f * Ease(r);
    if (r >= 1.0f)
    {
        Moving = false;
        Landed = true;
    }
}

// Landed is tested before Moving: a landed mover no longer moves, and with the tests swapped it
// would jump back to Home.
engine::Vector3 ZKEffectIconMover::Position() const
{
    if (Landed)
        return Target;
    if (!Moving)
        return Home;
    return ZKEffectBowedPoint(Start, Target, Offset, Ease(Progress));
}

// ---- Banner ----

void ZKUIEffectBanner::SetScreenParent(std::function<engine::Object*()> parent)
{
    ScreenParent() = std::move(parent);
}

// Fades in and out along the effect's clock. Each ramp is cut to half the duration so the two
// never overlap: a 2 second banner is at 0.5 after 0.1 s and again at 1.85 s, while a 0.3 second
// one rises for 0.15 s and falls for 0.15 s. With a duration of 0 both ramps vanish and the alpha
// is 1.
float ZKUIEffectBanner::GetBannerAlpha() const
{
    const float elapsed = GetElapsed();
    const float duration = GetDuration();
    const float rise = std::min(RiseTime, duration * 0.5f);
    const float fall = std::min(FallTime, duration * 0.5f);
    float alpha = rise > 0.0f ? std::clamp(elapsed / rise, 0.0f, 1.0f) : 1.0f;
    if (fall > 0.0f)
        alpha = std::min(alpha, std::clamp((duration - elapsed) / fall, 0.0f, 1.0f));
    return alpha;
}

engine::Object* ZKUIEffectBanner::GetScreenObject() const
{
    return m_root.Get();
}

// A pooled banner still carries its last play's text, art and icons, so they are dropped here. The
// widgets themselves stay and are reused.
void ZKUIEffectBanner::OnActivated()
{
    ZKUIEffectTimed::OnActivated();
    m_text = {};
    m_art = {};
    m_locker = false;
    m_icons.clear();
    m_pictures.clear();
}

// Homes are given in the effects' space, not relative to the banner. Movers from an earlier call
// are discarded, and each new one rests at its home until StartDirect is called on it.
void ZKUIEffectBanner::SetIcons(const std::vector<engine::Vector3>& homes)
{
    m_icons.assign(homes.size(), {});
    for (size_t i = 0; i < homes.size(); ++i)
        m_icons[i].Reset(homes[i]);
}

void ZKUIEffectBanner::OnUpdateEffect()
{
    Draw();
}

void ZKUIEffectBanner::OnDeactivated()
{
    if (engine::Object* root = m_root.Get())
        root->SetActive(false);
}

// Destroying the root takes its child widgets along. The other widget handles need no reset,
// because Draw reads them only once Build has found or made a root.
void ZKUIEffectBanner::OnReleased()
{
    if (engine::Object* root = m_root.Get())
        root->Destroy();
    m_root = nullptr;
    m_iconSprites.clear();
}

// Called on each Draw and does nothing while the root lives. Without a parent to hang under it
// leaves the root empty, so Draw skips that frame and the next one tries again.
void ZKUIEffectBanner::Build()
{
    if (m_root.Get())
        return;
    engine::Object* parent = FindScreenParent();
    if (!parent)
        return;
    engine::Object* root = Child(*parent, "EffectBanner");
    root->AddComponent<engine::ui::Panel>()->SetDepth(BannerPanelDepth);
    m_root = root;
    // The old root may have gone with the screen it hung under, and its
    // pictures with it: the new one makes its own.
    m_iconSprites.clear();
    // Depths order the widgets inside the panel: locker 0, band 1, title plate 2, note and both
    // texts 3, and the carried icons 4, which Draw adds on demand.
    m_lockerSprite = Plain(*root, "Locker", 0);
    m_lockerSprite.Get()->SetDimensions(720, 1280);
    m_lockerSprite.Get()->SetColor({0, 0, 0, 0.35f});
    m_lockerSprite.Get()->SetHitTarget(true);
    m_band = Plain(*root, "Band", 1);
    m_plate = Plain(*root, "TitlePlate", 2);
    m_note = Plain(*root, "NoteIcon", 3);
    m_title = Text(*root, "Title", 3);
    m_line = Text(*root, "Line", 3);
}

void ZKUIEffectBanner::Draw()
{
    Build();
    engine::Object* root = m_root.Get();
    if (!root)
        return;
    // A reused banner's root was switched off when its last play ended.
    if (!root->IsActiveSelf())
        root->SetActive(true);
    const engine::Vector3 at = GetWorldPosition();
    root->GetTransform().SetLocalPosition(at);
    auto* panel = root->GetComponent<engine::ui::Panel>();
    const float alpha = GetBannerAlpha() * GetLook().Alpha;
    if (panel)
        panel->SetAlpha(alpha);
    // The locker covers the whole screen wherever the banner stands.
    m_lockerSprite.Get()->GetObject().SetActive(m_locker);
    m_lockerSprite.Get()->GetObject().GetTransform().SetLocalPosition(-at);
    engine::ui::Sprite* band = m_band.Get();
    band->SetDimensions(m_text.Width, m_text.Height);
    const bool bandPictured = !m_art.Band.empty();
    band->SetAtlas(bandPictured ? CommonAtlas : "");
    band->SetSpriteName(m_art.Band);
    band->SetType(bandPictured ? engine::ui::Sprite::Type::Sliced : engine::ui::Sprite::Type::Simple);
    // A pictured band takes only the alpha of the text's band colour, so the art keeps its own
    // colours. Without a picture the full colour fills the band.
    band->SetColor(bandPictured ? engine::Color{1.0f, 1.0f, 1.0f, m_text.Band.a} : m_text.Band);
    engine::ui::Label* title = m_title.Get();
    title->SetFontSize(m_text.TitleSize);
    title->SetDimensions(m_text.Width - 40.0f, m_text.TitleSize * 1.4f);
    // Title over line over the carried icons, as many of them as there are.
    const float titleY = m_text.Line.empty() ? 0.0f : m_text.Height * (m_icons.empty() ? 0.12f : 0.25f);
    title->GetObject().GetTransform().SetLocalPosition({0, titleY, 0});
    title->SetText(m_text.Title);
    // The plate rides on the band's top edge, the note sits left of the title.
    Picture(*m_plate.Get(), m_art.Title, {PlateWidth, PlateHeight}, {0, m_text.Height * 0.5f, 0});
    Picture(*m_note.Get(), m_art.Note, {NoteSize, NoteSize},
            {-(m_text.Width * 0.5f - NoteSize * 0.5f - 24.0f), titleY, 0});
    engine::ui::Label* line = m_line.Get();
    // Half the title's size, but at least 20: a title of 72 gives 36, one of 34 would give 17 and
    // is raised to 20.
    line->SetFontSize(std::max(20, m_text.TitleSize / 2));
    line->SetDimensions(m_text.Width - 40.0f, m_text.TitleSize * 0.8f);
    line->GetObject().GetTransform().SetLocalPosition({0, m_icons.empty() ? -m_text.Height * 0.2f : 0.0f, 0});
    line->SetText(m_text.Line);
    line->GetObject().SetActive(!m_text.Line.empty());
    // The sprite list only grows here. If a play with three icons is followed by one with two, the
    // third sprite is kept and hidden by the loop below.
    while (m_iconSprites.size() < m_icons.size())
    {
        m_iconSprites.emplace_back(Plain(*root, "Icon", 4));
    }
    for (size_t i = 0; i < m_iconSprites.size(); ++i)
    {
        engine::ui::Sprite* icon = m_iconSprites[i].Get();
        if (!icon)
            continue;
        icon->GetObject().SetActive(i < m_icons.size());
        if (i >= m_icons.size())
            continue;
        // The mission's own picture, else a gold tile.
        const bool pictured = i < m_pictures.size() && !m_pictures[i].Sprite.empty();
        icon->SetAtlas(pictured ? m_pictures[i].Atlas : "Atlas/CommonUIAtlas");
        icon->SetSpriteName(pictured ? m_pictures[i].Sprite : "UI_Panel");
        icon->SetType(pictured ? engine::ui::Sprite::Type::Simple : engine::ui::Sprite::Type::Sliced);
        icon->SetColor(pictured ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{1.0f, 0.84f, 0.3f, 1.0f});
        const float side = IconSize * m_icons[i].Scale;
        icon->SetDimensions(side, side);
        // The mover works in the effects' space while the sprite hangs under the root, which
        // already stands at the banner's position, so that position is taken off again.
        icon->GetObject().GetTransform().SetLocalPosition(m_icons[i].Position() - at);
    }
}

// ---- Start banners ----

void ZKUIEffectStartBanner::OnActivated()
{
    ZKUIEffectBanner::OnActivated();
    m_targets.clear();
    m_bow = 0.0f;
    m_moveRequested = false;
    m_eventRaised = false;
}

// SetTargets hands this object's pointer to the input helper, so it must be taken out here too in
// case the banner is destroyed without being deactivated first.
ZKUIEffectStartBanner::~ZKUIEffectStartBanner()
{
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->Remove(this);
}

void ZKUIEffectStartBanner::OnDeactivated()
{
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->Remove(this);
    ZKUIEffectBanner::OnDeactivated();
}

// Joins the input helper's list until the banner is deactivated, even when there are no targets.
// Clearing both flags arms the clip event again, so if its time has already passed, it fires on
// the next update.
void ZKUIEffectStartBanner::SetTargets(std::vector<engine::Vector3> targets)
{
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->AddLast(this);
    m_targets = std::move(targets);
    m_moveRequested = false;
    m_eventRaised = false;
}

void ZKUIEffectStartBanner::OnUpdateEffect()
{
    const float now = GetElapsed();
    // A negative event time is raised to 0, so the event then fires on the first update.
    const float eventTime = std::max(0.0f, GetClip().EventTime);
    if (!m_eventRaised && !(now < eventTime))
    {
        m_eventRaised = true;
        OnPlayMissionMove();
    }
    // Checked after the event above, so a move requested from within OnPlayMissionMove starts in
    // this same update.
    if (m_moveRequested)
    {
        m_moveRequested = false;
        // The flight takes whatever time is left, so the icons arrive as the banner ends: with a
        // duration of 2.5 s and a move starting at 1.5 s they fly for 1 s. Icons without a
        // matching target stay at home.
        const float remaining = GetDuration() - now;
        std::vector<ZKEffectIconMover>& icons = Icons();
        for (size_t i = 0; i < std::min(icons.size(), m_targets.size()); ++i)
            icons[i].StartDirect(now, remaining, m_targets[i], BowOf(i));
    }
    for (ZKEffectIconMover& icon : Icons())
        icon.Step(now);
    // Drawn last so that the widgets show the positions the movers have just reached.
    ZKUIEffectBanner::OnUpdateEffect();
}

void ZKUIEffect_StageStartDirect::StartDirect(ZKStageDirectDifficulty difficulty, bool special,
                                              std::vector<engine::Vector3> targets, bool keepLocked)
{
    static constexpr std::array<const char*, 3> Numbers{"01", "02", "03"};
    const auto index = static_cast<size_t>(difficulty);
    // A special stage uses 04 whatever its difficulty, and the first three difficulty values use
    // 01 to 03. Any other value leaves the number empty, which empties all three picture names:
    // Draw then hides the plate and note and fills the band with a flat colour.
    const std::string number = special ? "04" : index < Numbers.size() ? Numbers[index] : "";
    const bool known = !number.empty();
    m_bg = known ? "new_missionStartBG" + number : "";
    m_titleSprite = known ? "new_missionStartTitle" + number : "";
    m_icon = known ? "icon_beamnote" + number : "";
    // The plain start wording is the default. Special stages keep it even at a higher difficulty,
    // since both branches below ask for a stage that is not special.
    m_textId = 669442;
    std::string words = "Stage Start!";
    if (!special && difficulty == ZKStageDirectDifficulty::Hard)
    {
        m_textId = 1219587;
        words = "Hard Stage!";
    }
    else if (!special && difficulty == ZKStageDirectDifficulty::Super)
    {
        m_textId = 1219843;
        words = "Super Hard Stage!";
    }
    SetArt({m_bg, m_titleSprite, m_icon});
    ZKEffectBannerText text;
    text.Title = ZKEffectText(m_textId, words);
    text.Line = targets.empty() ? "" : ZKEffectText(900508, "Clear the missions!");
    text.Height = targets.empty() ? 200.0f : 300.0f;
    // These colours show only when the band has no picture; otherwise Draw uses just their alpha.
    if (special)
        text.Band = {0.72f, 0.50f, 0.08f, 0.94f};
    else if (difficulty == ZKStageDirectDifficulty::Hard)
        text.Band = {0.55f, 0.16f, 0.50f, 0.94f};
    else if (difficulty == ZKStageDirectDifficulty::Super)
        text.Band = {0.62f, 0.10f, 0.12f, 0.94f};
    SetText(std::move(text));
    SetLocker(!keepLocked);
    // One icon per target, so each has somewhere to fly. The count has to be read before the next
    // line moves the targets away.
    SetIcons(IconRow(GetWorldPosition(), targets.size()));
    SetTargets(std::move(targets));
}

void ZKUIEffect_PvpStartDirect::StartDirect(std::string myName, std::string enemyName, engine::Vector3 myTarget,
                                            engine::Vector3 enemyTarget, bool keepLocked)
{
    ZKEffectBannerText text;
    text.Title = "VS";
    text.Line = (myName.empty() ? std::string("You") : myName) + "   -   " +
                (enemyName.empty() ? std::string("Rival") : enemyName);
    text.Height = 300.0f;
    text.Band = {0.10f, 0.36f, 0.62f, 0.94f};
    SetText(std::move(text));
    SetLocker(!keepLocked);
    const engine::Vector3 at = GetWorldPosition();
    // Index 0 is the player on the left and index 1 the rival on the right; the targets below must
    // keep that order, and BowOf relies on it too.
    SetIcons({at + engine::Vector3{-200.0f, -80.0f, 0.0f}, at + engine::Vector3{200.0f, -80.0f, 0.0f}});
    SetTargets({myTarget, enemyTarget});
}

// The rival's icon gets the opposite offset, so two icons flying the same way bow to opposite
// sides.
float ZKUIEffect_PvpStartDirect::BowOf(size_t i) const
{
    return i == 0 ? ZKUIEffectStartBanner::BowOf(i) : -ZKUIEffectStartBanner::BowOf(i);
}

// ---- One more time ----

namespace
{
// One hook shared by all banners of this class rather than one per play; setting it again replaces
// the earlier one.
std::function<void()>& OneMoreTimeHeard()
{
    static std::function<void()> heard;
    return heard;
}

std::function<bool()>& OneMoreTimeFrozen()
{
    static std::function<bool()> frozen;
    return frozen;
}
} // namespace

void ZKUIEffect_OneMoreTime::SetOnPlayedOut(std::function<void()> heard)
{
    OneMoreTimeHeard() = std::move(heard);
}

void ZKUIEffect_OneMoreTime::SetFrozenWhile(std::function<bool()> frozen)
{
    OneMoreTimeFrozen() = std::move(frozen);
}

void ZKUIEffect_OneMoreTime::OnActivated()
{
    ZKUIEffectBanner::OnActivated();
    m_ranFor = 0.0f;
}

// Update has already added the frame's time when this runs. While frozen the clock is put back to
// the last running value, for instance from 0.52 to 0.50, so the duration check that follows in
// Update cannot end the banner. Drawing is skipped too, which leaves the last drawn state in
// place.
void ZKUIEffect_OneMoreTime::OnUpdateEffect()
{
    if (const auto& frozen = OneMoreTimeFrozen(); frozen && frozen())
    {
        RestoreElapsed(m_ranFor);
        return;
    }
    m_ranFor = GetElapsed();
    ZKUIEffectBanner::OnUpdateEffect();
}

// The hook hears about each deactivation, including being taken off screen early. By then the end
// callback has run and the banner is hidden, but it has not yet gone back to the pool.
void ZKUIEffect_OneMoreTime::OnDeactivated()
{
    ZKUIEffectBanner::OnDeactivated();
    if (const auto& heard = OneMoreTimeHeard())
        heard();
}

// Brings a banner that crosses a screen edge back inward. With no offset it is moved just far
// enough to touch the edge: a half width of 150 at x = -300 reaches -450, so it shifts by 90 to
// -210. With an offset it is mirrored about its anchor instead: a banner placed at anchor + offset
// ends at anchor - offset.
void ZKUIEffect_OneMoreTime::AdjustLocalPos(float offset)
{
    engine::Vector3 local = GetLocalPosition();
    const float half = Width / 2.0f;
    float shift = 0.0f;
    if (local.x - half < -ScreenEdge)
        shift = offset != 0.0f ? -2.0f * offset : -ScreenEdge - (local.x - half);
    else if (local.x + half > ScreenEdge)
        shift = offset != 0.0f ? -2.0f * offset : ScreenEdge - (local.x + half);
    SetOffsetLocalPos({shift, 0.0f, 0.0f});
}

void ZKUIEffect_OneMoreTime::Play()
{
    ZKEffectBannerText text;
    text.Title = "One More Move!";
    text.Width = Width;
    text.Height = 110.0f;
    text.TitleSize = 48;
    text.Band = {0.20f, 0.55f, 0.22f, 0.92f};
    SetText(std::move(text));
    Draw();
}

// ---- Notices ----

void ZKUIEffectNotice::Play()
{
    // The widgets are set up at once, but at the start of a play the fade-in alpha is still 0, so
    // the notice becomes visible over the following updates.
    SetText(Text());
    Draw();
}

ZKEffectBannerText ZKUIEffect_GameWinAnim::Text() const
{
    // The values are, in order, title, second line, band colour, width, height and title size; the
    // other notices below use the same order.
    return {"Stage Clear!", "", {0.85f, 0.55f, 0.05f, 0.94f}, 720.0f, 220.0f, 72};
}

ZKEffectBannerText ZKUIEffect_MergeMatchGameEnd::Text() const
{
    return {"Time's Up!", "", {0.10f, 0.45f, 0.60f, 0.94f}, 720.0f, 220.0f, 72};
}

ZKEffectBannerText ZKUIEffect_NotMatchForceGameEnd::Text() const
{
    return {"No More Matches", "The stage ends here", {0.35f, 0.35f, 0.40f, 0.94f}, 720.0f, 240.0f, 60};
}

ZKEffectBannerText ZKUIEffect_Shuffle::Text() const
{
    return {"Shuffle!", "No moves left: the blocks are mixed", {0.30f, 0.25f, 0.60f, 0.92f}, 720.0f, 200.0f, 64};
}

void ZKUIEffectWarning::RecalcPosition(float referenceWidth)
{
    // A warning wider than the screen stays centred.
    const float half = std::max(referenceWidth * 0.5f - Text().Width * 0.5f, 0.0f);
    const engine::Vector3 local = GetLocalPosition();
    // Moves the warning by the difference between its clamped and current x. On a 720-unit screen
    // a 300-unit warning may stand up to 210 from the centre, so x = 300 shifts by -90. The
    // vertical offset is added again on each call, so call this once per placement.
    SetOffsetLocalPos({std::clamp(local.x, -half, half) - local.x, m_YOffset, 0.0f});
}

ZKEffectBannerText ZKUIEffect_ImpossibleSwapBlockWarning::Text() const
{
    // The effect kind, not the class, decides the wording here.
    const bool wall = GetKind() == ZKIngameEffectKind::ImpossibleSwapBlockWarningWall;
    return {wall ? "A wall is in the way" : "Can't swap", "", {0.70f, 0.15f, 0.15f, 0.90f}, 300.0f, 70.0f, 34};
}

ZKEffectBannerText ZKUIEffect_ImpossibleSelectBlockWarning::Text() const
{
    return {"Can't pick this", "", {0.70f, 0.15f, 0.15f, 0.90f}, 260.0f, 70.0f, 34};
}

// ---- PvP result ----

void ZKUIEffect_PvpResultAnim::OnActivated()
{
    ZKUIEffectBanner::OnActivated();
    // Cleared so that a reused banner does not report the previous match's result before Play is
    // called.
    m_win = m_lose = m_giveup = false;
}

void ZKUIEffect_PvpResultAnim::Play(ZKPvpResultKind result)
{
    // A win by the rival giving up sets both the win and the give-up flag, so it shows the usual
    // winning title plus the extra line. A result that is neither a win nor a loss leaves the
    // title and band colour at their defaults.
    m_win = result == ZKPvpResultKind::Win || result == ZKPvpResultKind::WinWithGiveup;
    m_giveup = result == ZKPvpResultKind::WinWithGiveup;
    m_lose = result == ZKPvpResultKind::Lose;
    ZKEffectBannerText text;
    text.TitleSize = 72;
    if (m_win)
    {
        text.Title = "You Win!";
        text.Band = {0.85f, 0.55f, 0.05f, 0.94f};
    }
    else if (m_lose)
    {
        text.Title = "You Lose";
        text.Band = {0.30f, 0.30f, 0.38f, 0.94f};
    }
    if (m_giveup)
        text.Line = "Your rival gave up";
    SetText(std::move(text));
    Draw();
}
