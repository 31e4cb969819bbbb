/*
 * Builds the jukebox popup and its song rows, and keeps both in step with the social services,
 * which hold the playlist, the playing track and the play option. Opening creates one row per
 * song, then sorts, refreshes and starts a repeating tick for the progress bar and the current
 * song. A click on a row goes through the callback given to it back to the popup, which changes
 * the service first and redraws the row from it. When use or ownership changes, SortRows must run
 * before MoveRowDirect, because the slide reads the old order and the indices that the sort leaves
 * behind.
 */
#include "ZKPopup_MusicList.h"

#include "ZKInputLocker.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestShared.h"
#include "ZKSocialServices.h"
#include "ZKUITemplate.h"
#include "ZKUITextTranslation.h"
#include "ZKUIWidgetDepthController.h"

#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cstdio>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_MusicList;
using R = ZKUIMusicListItem;
using T = ZKPopup_MusicList::Texts;

constexpr engine::Vector2 RowSize{580, 110};
// Starting points of the four groups; a higher point stands nearer the top. The three lower groups
// share one counter, so the gaps between them must stay wider than the number of rows: the last
// group keeps below ShopPoint while the counter is under 900, as 101 + 899 = 1000.
constexpr int32_t InListPoint = 10001;
constexpr int32_t OwnedPoint = 5001;
constexpr int32_t ShopPoint = 1001;
constexpr int32_t OtherPoint = 101;

// Every function in these services may be unset, so each use tests it first and falls back to an
// empty or neutral answer.
const ZKSocialServices& S()
{
    return ZKSocialServices::Get();
}

bool Owned(uint32_t uid)
{
    return S().HasMusic && S().HasMusic(uid);
}

// Asks the service anew each time, so the answer follows a change made just before the call. With
// no playlist function no song counts as listed.
bool InList(uint32_t uid)
{
    const std::vector<uint32_t> list = S().MusicPlaylist ? S().MusicPlaylist() : std::vector<uint32_t>{};
    return std::find(list.begin(), list.end(), uid) != list.end();
}

// Can return null, either because no lookup is set or because the lookup knows no such item;
// callers test the result.
const ZKItemData* Item(uint32_t uid)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    return find ? find(uid) : nullptr;
}

void BuildRow(Object& root)
{
    auto* row = root.AddComponent<R>();
    // Wraps a row method for a button. The row is looked up through its handle at click time, and
    // clicks are dropped while input is locked, which includes the time a row slides under the
    // lock of MoveRowDirect.
    const auto on = [row = engine::Handle<R>(row)](void (R::*handler)())
    {
        return [row, handler]
        {
            if (R* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                (r->*handler)();
        };
    };
    // The frame is 8 less than the row height, 102 of 110, which leaves a gap between neighbours.
    // It is also the hit target that selects the song anywhere outside the buttons.
    engine::ui::Sprite* bg = B::AddSprite(root, "BG", B::CommonAtlas, "UI_Frame", {RowSize.x, RowSize.y - 8}, {}, 20);
    bg->SetColor({0.98f, 0.93f, 0.84f, 1});
    bg->SetHitTarget(true);
    B::AddButton(*bg, on(&R::OnSelectItem));
    Object* playing = B::Child(root, "Group_Playing", {}, false);
    B::AddSprite(*playing, "BG_Playing", B::CommonAtlas, "UI_Frame", {RowSize.x, RowSize.y - 8}, {}, 21)
        ->SetColor({1.0f, 0.85f, 0.45f, 1});
    engine::ui::Label* now = PB::Caption(*playing, "Label_Playing", 20, {160, 26}, {-60, -30, 0}, {}, 24);
    now->SetColor({0.75f, 0.35f, 0.1f, 1});
    ZKUITextTranslation::Attach(now, T::Playing, "Playing");
    row->m_CurrPlayingGroup = playing;
    row->m_NotCurrPlayingGroup = B::Child(root, "Group_NotPlaying");
    row->m_Sprite = B::AddSprite(root, "Sprite_Icon", B::CommonAtlas, "Icon_Heart", {70, 70}, {-230, 0, 0}, 23);
    engine::ui::Label* name = PB::Caption(root, "Label_Name", 28, {300, 40}, {-40, 10, 0}, {}, 24);
    row->m_NameLabel = name;
    Object* guide = B::Child(root, "Group_New", {-262, 36, 0}, false);
    B::AddSprite(*guide, "Sprite_New", B::CommonAtlas, "UI_Button_Red", {26, 26}, {}, 26);
    row->m_GuideIcon = guide;
    Object* use = PB::TextButton(root, "Button_Use", "UI_Button_Green", {200, 0, 0}, "", on(&R::OnClickUseItem),
                                 {150, 64});
    ZKUITextTranslation::Attach(use->FindChild("Label")->GetComponent<engine::ui::Label>(), T::InList, "In list");
    row->m_UseGroup = use;
    // Stands in the same place as Button_Use and has the same handler, since OnUseMusic toggles.
    // UpdateUIState shows one of the two, or the buy button, so they don't overlap on screen.
    Object* noneUse = PB::TextButton(root, "Button_NoneUse", "UI_Button_Grey", {200, 0, 0}, "",
                                     on(&R::OnClickUseItem), {150, 64});
    ZKUITextTranslation::Attach(noneUse->FindChild("Label")->GetComponent<engine::ui::Label>(), T::AddToList,
                                "Add");
    row->m_NoneUseGroup = noneUse;
    Object* buy = PB::TextButton(root, "Button_Buy", "UI_Button_Blue", {200, 0, 0}, "", on(&R::OnClickBuyItem),
                                 {150, 64});
    B::AddSprite(*buy, "Sprite_Coin", B::CommonAtlas, "t_Coin", {36, 36}, {-45, 0, 0}, 31);
    engine::ui::Label* price = buy->FindChild("Label")->GetComponent<engine::ui::Label>();
    // The label moves right and is narrowed to 90 to make room for the coin on its left.
    price->GetTransform().SetLocalPosition({20, 0, 0});
    price->SetDimensions(90, 50);
    row->m_BuyPriceLabel = price;
    row->m_BuyGroup = buy;
    row->m_WidgetDepthController = root.AddComponent<ZKUIWidgetDepthController>();
}

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {660, 1140});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 515, 0}), T::Title, "Music");
    popup->m_CurrMusicNameLabel = PB::Caption(panel, "Label_CurrMusic", 30, {560, 44}, {0, 445, 0});
    B::AddSprite(panel, "Bar_BG", B::CommonAtlas, "UI_Bar_BG", {520, 24}, {0, 400, 0}, 20);
    popup->m_CurrMusicTimeSlider = B::AddFill(panel, "Bar_Fill", "UI_Bar_Fill", {516, 20}, {0, 400, 0}, 21);
    // Makes a play option button with a lit overlay, and hands the overlay back through mark so
    // that UpdatePlayOptionMarks can switch it.
    const auto option = [&](const char* name, float x, uint32_t text, const char* fallback, void (P::*on)(),
                            engine::Handle<Object>& mark)
    {
        Object* button = PB::TextButton(panel, name, "UI_Button_Grey", {x, 335, 0}, fallback, PB::On(popup, on),
                                        {260, 70});
        ZKUITextTranslation::Attach(button->FindChild("Label")->GetComponent<engine::ui::Label>(), text, fallback);
        Object* lit = B::Child(*button, "Group_On", {}, false);
        B::AddSprite(*lit, "Sprite_On", B::CommonAtlas, "UI_Button_Green", {260, 70}, {}, 25);
        // The lit sprite has depth 25, so the label is raised to 30 to stay readable above it.
        button->FindChild("Label")->GetComponent<engine::ui::Label>()->SetDepth(30);
        mark = lit;
    };
    option("Button_OrderBy", -135, T::InOrder, "In order", &P::OnClickPlayOderBy, popup->m_PlayOrderBy);
    option("Button_Random", 135, T::Random, "Random", &P::OnClickPlayRandom, popup->m_PlayRandom);
    popup->m_list = ZKPopupScrollList::Make(panel, {600, 740}, {0, -80, 0}, RowSize);
    Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -500, 0}, "Close",
                                   PB::On(popup, &P::OnClickClose));
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), T::Close, "Close");
}

void Shown(const engine::Handle<Object>& o, bool shown)
{
    PB::SetShown(o, shown);
}
} // namespace

void ZKUIMusicListItem::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UIMusicListItem", BuildRow);
}

ZKUIMusicListItem* ZKUIMusicListItem::Create(engine::Object& parent)
{
    return ZKPopupRows::Create<R>(TemplatePath, parent);
}

// Ties a freshly created row to its song. The widget list is gathered before the depth is reset,
// so the controller knows the row's widgets when ModDepth first reaches it. Texts and buttons are
// not filled here; that is left to UpdateUIState.
void ZKUIMusicListItem::Initialize(uint32_t musicItemID, Callback onUse, Callback onSelect, Callback onBuy)
{
    MusicItemID = musicItemID;
    m_onUse = std::move(onUse);
    m_onSelect = std::move(onSelect);
    m_onBuy = std::move(onBuy);
    if (ZKUIWidgetDepthController* depth = m_WidgetDepthController.Get())
        depth->CalcWidgetList();
    ResetForDirect();
}

void ZKUIMusicListItem::ModDepth(int depth)
{
    if (ZKUIWidgetDepthController* controller = m_WidgetDepthController.Get())
        controller->ModDepth(depth);
}

int ZKUIMusicListItem::GetDepthOffset() const
{
    const ZKUIWidgetDepthController* controller = m_WidgetDepthController.Get();
    return controller ? controller->GetCurrModDepth() : 0;
}

// Redraws the row from item data, ownership and playlist. A song with a shop link returns early
// and its active state is left alone; any other song is active exactly when it is owned. The
// result tells RefreshRows whether the list has to be laid out for a changed set of rows.
bool ZKUIMusicListItem::UpdateUIState()
{
    const ZKItemData* item = Item(MusicItemID);
    const bool owned = Owned(MusicItemID);
    if (item)
    {
        PB::SetText(m_NameLabel, item->Name);
        if (engine::ui::Sprite* icon = m_Sprite.Get())
            B::ShowItemPicture(*icon, item, "Icon_Heart");
    }
    // Exactly one of the three buttons shows: buy when not owned, use when owned and listed,
    // none-use when owned and not listed.
    Shown(m_BuyGroup, !owned);
    Shown(m_UseGroup, owned && InList(MusicItemID));
    Shown(m_NoneUseGroup, owned && !InList(MusicItemID));
    UpdateGuideIcon();
    if (item && item->GetterOwnType() == ZKGetterOwnType::Shop)
    {
        // The stored link does more than fill the price: OnBuyMusic buys with it and ignores a row
        // where it is 0, and SortRows uses it to tell shop songs from the rest.
        BuyShopItemID = item->GetterOwnLinkID();
        PB::SetText(m_BuyPriceLabel, std::to_string(item->BuyPrice()));
        return false;
    }
    BuyShopItemID = 0;
    PB::SetText(m_BuyPriceLabel, {});
    // A song neither owned nor sold has no row to show.
    const bool was = GetObject().IsActiveSelf();
    if (was != owned)
        GetObject().SetActive(owned);
    return was != owned;
}

void ZKUIMusicListItem::UpdateCurrPlayingUIState(uint32_t playing)
{
    const bool now = playing == MusicItemID;
    Shown(m_CurrPlayingGroup, now);
    Shown(m_NotCurrPlayingGroup, !now);
}

void ZKUIMusicListItem::UpdateGuideIcon()
{
    Shown(m_GuideIcon, S().IsMusicNew && S().IsMusicNew(MusicItemID));
}

// Keeps the last index as PrevIndex, so after a sort the pair says where the row came from and
// where it belongs. Calling it twice for one sort would lose the starting point of the slide.
void ZKUIMusicListItem::SetIndex(int32_t index)
{
    PrevIndex = CurrIndex;
    CurrIndex = index;
    char name[16];
    // The zeros keep names in number order when compared as text: 002 comes before 010, while a
    // bare 10 would come before 2. This holds up to index 999.
    std::snprintf(name, sizeof name, "%03d", index);
    GetObject().SetName(name);
}

void ZKUIMusicListItem::SetLocalPos(engine::Vector3 position)
{
    GetObject().GetTransform().SetLocalPosition(position);
}

void ZKUIMusicListItem::OnClickUseItem()
{
    if (m_onUse)
        m_onUse(*this);
}

void ZKUIMusicListItem::OnSelectItem()
{
    if (m_onSelect)
        m_onSelect(*this);
}

void ZKUIMusicListItem::OnClickBuyItem()
{
    if (m_onBuy)
        m_onBuy(*this);
}

// The row template is registered along with the popup's, because OnInitialize creates its rows
// from it.
void ZKPopup_MusicList::RegisterTemplate(engine::TemplateLibrary& library)
{
    R::RegisterTemplate(library);
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_MusicList", Build, false);
}

bool ZKPopup_MusicList::Open(std::function<void()> onClosed)
{
    return ZKOpenSocialPopup(std::make_shared<ZKPopup_MusicListArgs>(), std::move(onClosed));
}

// Accepts this popup's own argument type and refuses any other, null cast included; OnShow then
// needs nothing from the arguments.
bool ZKPopup_MusicList::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_MusicListArgs*>(&args) != nullptr;
}

bool ZKPopup_MusicList::OnInitialize()
{
    engine::ui::Grid* grid = m_list.Grid.Get();
    // Rows are built once; a second call finds them and adds no duplicates. Without a grid the
    // popup still opens, with no rows.
    if (!grid || !m_rows.empty())
        return true;
    const std::vector<const ZKItemData*> songs = S().MusicItems ? S().MusicItems() : std::vector<const ZKItemData*>{};
    // The rows keep these callbacks, so they hold a handle to the popup instead of a bare pointer
    // and do nothing once it is gone.
    const auto bind = [this](void (P::*handler)(R&))
    {
        return [popup = engine::Handle<P>(this), handler](R& row)
        {
            if (P* p = popup.Get())
                (p->*handler)(row);
        };
    };
    for (size_t i = 0; i < songs.size(); ++i)
    {
        if (!songs[i])
            continue;
        R* row = R::Create(grid->GetObject());
        if (!row)
            break;
        row->Initialize(songs[i]->UID, bind(&P::OnUseMusic), bind(&P::OnSelectMusic), bind(&P::OnBuyMusic));
        engine::Transform& t = row->GetObject().GetTransform();
        t.SetLocalScale({1, 1, 1});
        t.SetLocalPosition({});
        // Counts the rows made so far, not i, so a null song that was skipped leaves no hole in
        // the indices.
        row->SetIndex(static_cast<int32_t>(m_rows.size()));
        m_rows.emplace_back(row);
    }
    m_list.Reposition(true);
    return true;
}

bool ZKPopup_MusicList::OnShow(ZKPopupArgs&)
{
    SortRows();
    // Stops the tick of an earlier opening, as otherwise each showing would add another one beside
    // it.
    StopRoutine(m_playTime);
    // Forgets the song last shown, so that the first tick writes the name and row marks again if a
    // song is playing.
    m_shownSong = 0;
    RefreshRows();
    UpdatePlayOptionMarks();
    m_playTime = InvokeRepeating(0, 0.2, [this] { UpdatePlayTime(); });
    CenterOnNewMusic();
    return true;
}

void ZKPopup_MusicList::Update()
{
    m_list.ShowRows(ZKPopupOpener::GetTopPopupType() == ZKPopupType::MusicList);
}

// Gives every live row a point and sorts from high to low. Say A and B are listed and C and D
// owned, in that order, and A leaves the playlist: B gets 10001, then from the bottom D gets 5001,
// C 5002 and A 5003, which makes B, A, C, D. A therefore moves from index 0 to 1.
void ZKPopup_MusicList::SortRows()
{
    // Zero marks a row as not yet placed; the second pass relies on it to leave the playlist rows
    // alone.
    for (const auto& handle : m_rows)
        if (R* row = handle.Get())
            row->SortPoint = 0;
    const auto rowOf = [this](uint32_t uid) -> R*
    {
        for (const auto& handle : m_rows)
            if (R* row = handle.Get(); row && row->MusicItemID == uid)
                return row;
        return nullptr;
    };
    const std::vector<uint32_t> list = S().MusicPlaylist ? S().MusicPlaylist() : std::vector<uint32_t>{};
    int32_t point = InListPoint;
    // Walks the playlist backwards with rising points, so its first song ends highest: for three
    // songs the points from the top are 10003, 10002, 10001. Songs without a row are passed over
    // and use up no point.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (R* row = rowOf(*it))
            row->SortPoint = point++;
    int32_t c = 0;
    // Also goes from the bottom up, so rows of the same group keep the order they already had
    // among themselves.
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
        if (R* row = it->Get(); row && row->SortPoint == 0)
        {
            const int32_t base = Owned(row->MusicItemID) ? OwnedPoint : row->BuyShopItemID != 0 ? ShopPoint : OtherPoint;
            row->SortPoint = base + c++;
        }
    // The rows in the order they stood, then sorted; the move walks from one to the other.
    m_display = m_rows;
    // A handle whose row is gone counts as -1 and sinks below every live row.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const engine::Handle<R>& a, const engine::Handle<R>& b)
                     { return (a.Get() ? a.Get()->SortPoint : -1) > (b.Get() ? b.Get()->SortPoint : -1); });
    // Every row is numbered again, moved or not, so an unmoved row ends with PrevIndex equal to
    // CurrIndex and has no way to slide.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (R* row = m_rows[i].Get())
            row->SetIndex(static_cast<int32_t>(i));
}

// Hidden rows are left out, so the result can be shorter than GetRows.
std::vector<uint32_t> ZKPopup_MusicList::SortedIDs() const
{
    std::vector<uint32_t> ids;
    for (const auto& handle : m_rows)
        if (const R* row = handle.Get(); row && row->GetObject().IsActiveSelf())
            ids.push_back(row->MusicItemID);
    return ids;
}

void ZKPopup_MusicList::RefreshRows()
{
    bool changed = false;
    for (const auto& handle : m_rows)
        if (R* row = handle.Get())
        {
            row->ResetForDirect();
            // The update stands first in the condition on purpose: with changed in front, the rows
            // after the first change would be skipped and keep their old look.
            changed = row->UpdateUIState() || changed;
        }
    m_list.Reposition(changed);
}

void ZKPopup_MusicList::UpdatePlayTime()
{
    if (engine::ui::Sprite* bar = m_CurrMusicTimeSlider.Get())
        bar->SetFillAmount(S().PlaybackProgress ? std::clamp(S().PlaybackProgress(), 0.0f, 1.0f) : 0.0f);
    UpdateCurrentMusic();
}

// Runs on every tick but touches labels and rows only when the track differs from the one last
// shown. Track 0 stands for no current song.
void ZKPopup_MusicList::UpdateCurrentMusic()
{
    const uint32_t playing = S().CurrentTrack ? S().CurrentTrack() : 0;
    if (playing == m_shownSong)
        return;
    m_shownSong = playing;
    const ZKItemData* item = Item(playing);
    PB::SetText(m_CurrMusicNameLabel, item ? item->Name : std::string());
    for (const auto& handle : m_rows)
        if (R* row = handle.Get())
            row->UpdateCurrPlayingUIState(playing);
}

// With no service the option reads as 0, which lights the in-order mark; a value outside the two
// known options lights neither.
void ZKPopup_MusicList::UpdatePlayOptionMarks()
{
    const int32_t option = S().MusicPlayOption ? S().MusicPlayOption() : 0;
    Shown(m_PlayOrderBy, option == static_cast<int32_t>(ZKMusicPlayOption::PlayAllOrderby));
    Shown(m_PlayRandom, option == static_cast<int32_t>(ZKMusicPlayOption::PlayAllRandom));
}

void ZKPopup_MusicList::OnClickPlayOderBy()
{
    if (S().SetMusicPlayOption)
        S().SetMusicPlayOption(static_cast<int32_t>(ZKMusicPlayOption::PlayAllOrderby));
    // Reads the option back from the service, so the marks show what it really holds.
    UpdatePlayOptionMarks();
}

void ZKPopup_MusicList::OnClickPlayRandom()
{
    if (S().SetMusicPlayOption)
        S().SetMusicPlayOption(static_cast<int32_t>(ZKMusicPlayOption::PlayAllRandom));
    UpdatePlayOptionMarks();
}

// Takes the topmost visible new song, as the rows are already sorted, and lays the list out before
// centring on it. With nothing new the list stays where it is.
void ZKPopup_MusicList::CenterOnNewMusic()
{
    for (const auto& handle : m_rows)
        if (R* row = handle.Get(); row && row->GetObject().IsActiveSelf() && S().IsMusicNew &&
                                    S().IsMusicNew(row->MusicItemID))
        {
            m_list.Reposition(true);
            m_list.CenterOn(row->GetObject());
            return;
        }
}

void ZKPopup_MusicList::OnSelectMusic(ZKUIMusicListItem& row)
{
    // The new mark goes even if the song is already playing, hence before the early return below.
    if (S().ClearMusicNew)
        S().ClearMusicNew(row.MusicItemID);
    row.UpdateGuideIcon();
    const uint32_t playing = S().CurrentTrack ? S().CurrentTrack() : 0;
    if (playing == row.MusicItemID)
        return;
    if (S().PlayTrack)
        S().PlayTrack(row.MusicItemID);
    // Refreshes the bar and the marks at once instead of waiting up to 0.2 for the next tick.
    UpdatePlayTime();
}

void ZKPopup_MusicList::OnUseMusic(ZKUIMusicListItem& row)
{
    if (!Owned(row.MusicItemID))
        return;
    if (S().ClearMusicNew)
        S().ClearMusicNew(row.MusicItemID);
    if (InList(row.MusicItemID))
    {
        if (S().RemoveMusicInUse)
            S().RemoveMusicInUse(row.MusicItemID);
    }
    else if (S().AddMusicInUse)
        S().AddMusicInUse(row.MusicItemID);
    row.UpdateUIState();
    // Must come after the playlist change, whose result it reads, and before the slide, which
    // needs PrevIndex, CurrIndex and m_display from it.
    SortRows();
    StartRoutine(MoveRowDirect(engine::Handle<R>(&row)));
}

void ZKPopup_MusicList::OnBuyMusic(ZKUIMusicListItem& row)
{
    if (row.BuyShopItemID == 0)
        return;
    // Too few goods open the gold shop, a refusal the error box; a bought
    // song shows itself, then slides to its place.
    ZKPopupOpener::BuyShopItemWithGoods(
        ZKShopBuyType::BGM, row.BuyShopItemID,
        [popup = engine::Handle<P>(this), handle = engine::Handle<R>(&row)](bool bought)
        {
            P* p = popup.Get();
            R* r = handle.Get();
            if (!bought || !p || !r)
                return;
            r->UpdateUIState();
            p->UpdatePlayTime();
            p->SortRows();
            p->StartRoutine(p->MoveRowDirect(handle));
        });
}

// Rows hang downwards from 0: with a cell height of 110, index 3 lies at -330. RowSize stands in
// when there is no grid.
engine::Vector3 ZKPopup_MusicList::GetRowPosition(int32_t index) const
{
    const engine::ui::Grid* grid = m_list.Grid.Get();
    return {0, -static_cast<float>(index) * (grid ? grid->GetCellHeight() : RowSize.y), 0};
}

// Slides one row from PrevIndex to CurrIndex by swapping it with its neighbour step by step. From
// 10 to 3 that is seven steps: four animated, 0.2 each by default, then three jumps. The loop is
// left by break, never by a return, so the depth reset and the unlock at the end still run when
// the row vanishes midway.
engine::Routine ZKPopup_MusicList::MoveRowDirect(engine::Handle<ZKUIMusicListItem> handle)
{
    ZKInputLocker* locker = ZKInputLocker::Instance();
    if (locker)
        locker->DirectLock(LockKey);
    m_lastAnimated = 0;
    m_lastJumped = 0;
    R* moving = handle.Get();
    int32_t from = moving ? moving->PrevIndex : 0;
    const int32_t to = moving ? moving->CurrIndex : 0;
    if (moving)
        moving->ModDepth(MovingDepth);
    int steps = 0;
    // Ends on arrival, on a lost row or after 499 steps at the latest, which bounds the time under
    // the input lock.
    for (int loops = 0; moving && from != to && loops < 499; ++loops)
    {
        ++steps;
        const float d = steps > AnimatedSteps ? 0.0f : m_DirectDuration;
        const int32_t next = from + (to > from ? 1 : -1);
        auto at = [this](int32_t i) { return i >= 0 && static_cast<size_t>(i) < m_display.size(); };
        R* other = at(next) ? m_display[static_cast<size_t>(next)].Get() : nullptr;
        // Keeps m_display matching what is on screen, so the next step finds the right neighbour
        // in the slot ahead.
        if (at(from) && at(next))
            std::swap(m_display[static_cast<size_t>(from)], m_display[static_cast<size_t>(next)]);
        const engine::Vector3 a = GetRowPosition(from), b = GetRowPosition(next);
        if (d > 0)
        {
            ++m_lastAnimated;
            for (float t = 0; t < d;)
            {
                co_await engine::NextFrame{};
                t += GetWorld().GetClock().GetDeltaTime();
                // Capped at 1 so a long frame can't overshoot: with a duration of 0.2 and frames
                // of 0.15, k is 0.75 and then 1.
                const float k = std::min(t / d, 1.0f);
                // The row may have been destroyed during the wait, so it is looked up again after
                // each frame. This break leaves only the inner loop; the same check below ends the
                // outer one.
                if ((moving = handle.Get()) == nullptr)
                    break;
                moving->SetLocalPos(a + (b - a) * k);
                if (other)
                    other->SetLocalPos(b + (a - b) * k);
            }
            co_await engine::EndOfFrame{};
        }
        else
            ++m_lastJumped;
        if ((moving = handle.Get()) == nullptr)
            break;
        // Sets both rows exactly on their slots; for a jumped step this is the whole move.
        moving->SetLocalPos(b);
        if (other)
            other->SetLocalPos(a);
        from = next;
    }
    if (R* row = handle.Get())
        row->ModDepth(0);
    m_list.Reposition(false);
    if (ZKInputLocker* l = ZKInputLocker::Instance())
        l->DirectUnLock(LockKey);
}
