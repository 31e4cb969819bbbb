#pragma once

#include "ZKAlbumData.h"
#include "ZKItemData.h"
#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <array>
#include <functional>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopupArgs_Closet final : public ZKPopupArgs
{
public:
    ZKPopupArgs_Closet() : ZKPopupArgs(ZKPopupType::Closet) {}

    ZKItemType ItemType = ZKItemType::Costume;
    std::function<void(uint32_t itemUID)> OnItemBought;
};

// Every item of one avatar kind in two lists, for the sitting and the
// standing pose: owned ones marked, what cannot be had now in grey, the
// star-chest items of other seasons left out. A tap opens the try-on, where
// buying happens; the closet stays open beneath it.
class ZKPopup_Closet final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_Closet";
    static constexpr int Columns = 4;

    struct Entry
    {
        engine::Handle<engine::Object> Root;
        engine::Handle<engine::ui::Sprite> Icon;
        engine::Handle<engine::Object> Owned;
        uint32_t ItemUID = 0;
    };
    struct List
    {
        ZKAvatarStateType Pose = ZKAvatarStateType::Sit;
        engine::Handle<engine::Object> Table;
        std::vector<Entry> Entries;
    };

    engine::Handle<engine::ui::Label> m_TitleLabel;
    List m_SitItemList;
    List m_StandItemList;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    void OpenPreview(uint32_t itemUID);
    void OnPreviewBought(uint32_t itemUID);
    void OnClickClose() { Close(); }
    // The shown items of a list, in its order.
    std::vector<uint32_t> ShownItems(const List& list) const;
    bool IsOwnedMarkShown(uint32_t itemUID) const;
    bool IsGrey(uint32_t itemUID) const;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args.reset(); }
    bool OnInitialize() override { return true; }

private:
    void BuildItems(List& list, ZKItemType type);
    void RefreshLists();
    void UpdateEntry(Entry& entry);
    const Entry* FindEntry(uint32_t itemUID) const;

    std::shared_ptr<ZKPopupArgs_Closet> m_args;
};
