/*
 * Lists the items of one type in two tables, one for each pose, and opens the try-on for a tapped
 * one. OnShow picks the title, BuildItems hands the sorted items to reusable entries and places
 * the visible ones, and RefreshLists then draws picture, shade and owned mark. That order matters,
 * because RefreshLists skips entries without an item or with a hidden root. A purchase in the
 * try-on returns through OnPreviewBought, which tells the opener and redraws the entries.
 */
#include "ZKPopup_Closet.h"

#include "ZKAvatarServices.h"
#include "ZKPopupBuild.h"
#include "ZKPopupText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_Closet;
using G = ZKGetterOwnType;
// The distance from one entry to the next, across and down; with frames of 120 it leaves a gap of
// 10.
constexpr float kStep = 130;

// Gives each list its pose, which BuildItems filters by, and an empty table. The entries
// themselves are made when a show first needs them.
void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {680, 1080});
    popup->m_TitleLabel = PB::Caption(panel, "Label_Title", 44, {600, 60}, {0, 480, 0});
    PB::Caption(panel, "Label_Sit", 28, {600, 40}, {0, 410, 0}, ZKPopupText::Get(901512, "Sitting"));
    popup->m_SitItemList.Pose = ZKAvatarStateType::Sit;
    popup->m_SitItemList.Table = PB::B::Child(panel, "SitList", {0, 330, 0});
    PB::Caption(panel, "Label_Stand", 28, {600, 40}, {0, 30, 0}, ZKPopupText::Get(901513, "Standing"));
    popup->m_StandItemList.Pose = ZKAvatarStateType::Stand;
    popup->m_StandItemList.Table = PB::B::Child(panel, "StandList", {0, -50, 0});
    PB::TextButton(panel, "Button_Close", "UI_Button_Grey", {0, -470, 0}, ZKPopupText::Get(901515, "Close"),
                   PB::On(popup, &P::OnClickClose));
}

// Pads with zeros so that names sort in number order up to 999: 7 becomes "007".
std::string Name3(size_t n)
{
    char name[8];
    std::snprintf(name, sizeof name, "%03d", static_cast<int>(n));
    return name;
}
} // namespace

void ZKPopup_Closet::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_Closet";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

// OnShow's static_cast relies on this check of the argument type.
bool ZKPopup_Closet::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_Closet*>(&args) != nullptr;
}

bool ZKPopup_Closet::OnShow(ZKPopupArgs& args)
{
    m_args = std::dynamic_pointer_cast<ZKPopupArgs_Closet>(GetData());
    const ZKItemType type = static_cast<ZKPopupArgs_Closet&>(args).ItemType;
    uint32_t title = 0;
    const char* fallback = "";
    switch (type)
    {
    case ZKItemType::Accessory: title = 679426, fallback = "Accessories"; break;
    case ZKItemType::Guitar: title = 677378, fallback = "Guitars"; break;
    case ZKItemType::Costume: title = 677122, fallback = "Outfits"; break;
    // Any other type refuses the show before the title or the lists are touched.
    default: return false;
    }
    PB::SetText(m_TitleLabel, ZKPopupText::Get(title, fallback));
    BuildItems(m_SitItemList, type);
    BuildItems(m_StandItemList, type);
    RefreshLists();
    return true;
}

// Entries outlive a show and are refilled by position. If five exist and three items come now, the
// first three are reused and the other two stay hidden with UID 0; new ones are made only past the
// end of the list.
void ZKPopup_Closet::BuildItems(List& list, ZKItemType type)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    for (Entry& entry : list.Entries)
    {
        entry.ItemUID = 0;
        PB::SetShown(entry.Root, false);
    }
    std::vector<const ZKItemData*> items;
    if (s.ItemsOfType)
        for (const ZKItemData* item : s.ItemsOfType(type))
            if (item && item->GetAvatarState() == list.Pose)
                items.push_back(item);
    // Highest order point first; the stable sort keeps items with equal points in the order the
    // service gave them.
    std::stable_sort(items.begin(), items.end(), [](const ZKItemData* a, const ZKItemData* b)
                     { return a->GetClosetOrderPoint() > b->GetClosetOrderPoint(); });
    engine::Object* table = list.Table.Get();
    if (!table)
        return;
    // Counted apart from i, so that hidden items leave no hole in the table.
    size_t shown = 0;
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (i >= list.Entries.size())
        {
            Entry entry;
            engine::Object* root = PB::B::Child(*table, Name3(i + 3));
            entry.Root = root;
            engine::ui::Sprite* frame =
                PB::B::AddSprite(*root, "Frame", PB::B::CommonAtlas, "UI_Frame", {120, 120}, {}, 20);
            frame->SetHitTarget(true);
            // The button remembers a position and not the entry or its item: a pointer to an entry
            // could go stale as the list grows, and a later show can put another item there. The
            // UID is read at the tap, and 0 means the entry is unused.
            const size_t index = i;
            const engine::Handle<P> self(this);
            const bool stand = list.Pose == ZKAvatarStateType::Stand;
            PB::B::AddButton(*frame,
                             [self, index, stand]
                             {
                                 P* p = self.Get();
                                 if (!p)
                                     return;
                                 const List& l = stand ? p->m_StandItemList : p->m_SitItemList;
                                 if (index < l.Entries.size() && l.Entries[index].ItemUID != 0)
                                     p->OpenPreview(l.Entries[index].ItemUID);
                             });
            entry.Icon = PB::B::AddSprite(*root, "Icon", PB::B::CommonAtlas, "UI_Frame", {100, 100}, {}, 22);
            engine::Object* owned = PB::B::Child(*root, "Owned", {0, -48, 0}, false);
            PB::B::AddSprite(*owned, "BG", PB::B::CommonAtlas, "UI_Button_Green", {100, 28}, {}, 24);
            engine::ui::Label* label = PB::B::AddLabel(*owned, "Label", 18, {96, 26}, {}, 26);
            label->SetColor({1, 1, 1, 1});
            label->SetText(ZKPopupText::Get(901507, "Owned"));
            entry.Owned = owned;
            list.Entries.push_back(std::move(entry));
        }
        // Taken only after a possible push_back, which could otherwise invalidate the reference.
        Entry& entry = list.Entries[i];
        const ZKItemData* item = items[i];
        entry.ItemUID = item->UID;
        const bool owned = s.Owns && s.Owns(item->UID);
        const G getter = item->GetterOwnType();
        // Without a service to confirm the reward, a star-chest item that is not owned stays
        // hidden as well.
        bool visible = true;
        // Star-chest items come only with their season, unless owned.
        if (!owned && (getter == G::StarChestFree || getter == G::StarChestTicket))
            visible = s.IsStarChestReward && s.IsStarChestReward(item->UID);
        // A hidden item keeps its UID in the entry, so FindEntry still finds it while RefreshLists
        // and ShownItems pass over it.
        PB::SetShown(entry.Root, visible);
        if (engine::Object* root = entry.Root.Get(); root && visible)
        {
            // Centres a full row on the table. With four columns, for example, x would run -195,
            // -65, 65, 195; the whole-number division moves each further row down by 130.
            root->GetTransform().SetLocalPosition({-kStep * (Columns - 1) / 2.0f + kStep * static_cast<float>(shown % Columns),
                                                   -kStep * static_cast<float>(shown / Columns), 0});
            ++shown;
        }
    }
}

// Redraws one entry from the current state of its item; if the item cannot be found, the entry
// stays as it is.
void ZKPopup_Closet::UpdateEntry(Entry& entry)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(entry.ItemUID) : nullptr;
    if (!item)
        return;
    const bool owned = s.Owns && s.Owns(entry.ItemUID);
    // The same rule as for the collection icons of the try-on: owned, on sale now or a star-chest
    // ticket item shows in colour, the rest in grey.
    const bool colour = owned || (s.Buyable && s.Buyable(*item)) || item->GetterOwnType() == G::StarChestTicket;
    if (engine::ui::Sprite* icon = entry.Icon.Get())
    {
        PB::B::ShowItemPicture(*icon, item, "UI_Frame");
        icon->SetGreyIntensity(colour ? 0.0f : 1.0f);
    }
    PB::SetShown(entry.Owned, owned);
}

void ZKPopup_Closet::RefreshLists()
{
    for (List* list : {&m_SitItemList, &m_StandItemList})
        for (Entry& entry : list->Entries)
            if (entry.ItemUID != 0 && PB::IsShown(entry.Root))
                UpdateEntry(entry);
}

void ZKPopup_Closet::OpenPreview(uint32_t itemUID)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    if (!s.OpenPreview)
        return;
    const engine::Handle<P> self(this);
    ZKAvatarPreviewRecord record;
    record.ItemUID = itemUID;
    // The try-on stays open after a purchase, so the player can go on looking at other items.
    record.CloseOnBuy = false;
    // The try-on may report back after the closet is gone, so the callback goes through a handle.
    record.OnItemBought = [self](uint32_t bought)
    {
        if (P* p = self.Get())
            p->OnPreviewBought(bought);
    };
    s.OpenPreview(std::move(record));
}

// The opener is told first, then the entries are redrawn. The lists are not built again, so each
// item keeps its place and only its picture, shade and mark are renewed.
void ZKPopup_Closet::OnPreviewBought(uint32_t itemUID)
{
    if (m_args && m_args->OnItemBought)
        m_args->OnItemBought(itemUID);
    RefreshLists();
}

// Gives the UIDs in display order, leaving out unused and hidden entries.
std::vector<uint32_t> ZKPopup_Closet::ShownItems(const List& list) const
{
    std::vector<uint32_t> out;
    for (const Entry& entry : list.Entries)
        if (entry.ItemUID != 0 && PB::IsShown(entry.Root))
            out.push_back(entry.ItemUID);
    return out;
}

// Looks through the sitting list first and includes hidden entries. The UID asked for should not
// be 0, since unused entries hold that value.
const ZKPopup_Closet::Entry* ZKPopup_Closet::FindEntry(uint32_t itemUID) const
{
    for (const List* list : {&m_SitItemList, &m_StandItemList})
        for (const Entry& entry : list->Entries)
            if (entry.ItemUID == itemUID)
                return &entry;
    return nullptr;
}

bool ZKPopup_Closet::IsOwnedMarkShown(uint32_t itemUID) const
{
    const Entry* entry = FindEntry(itemUID);
    return entry && PB::IsShown(entry->Owned);
}

// An item without an entry or icon counts as not grey. UpdateEntry sets the intensity to 0 or 1,
// so any value above 0 means grey.
bool ZKPopup_Closet::IsGrey(uint32_t itemUID) const
{
    const Entry* entry = FindEntry(itemUID);
    const engine::ui::Sprite* icon = entry ? entry->Icon.Get() : nullptr;
    return icon && icon->GetGreyIntensity() > 0;
}
