// Pictures of the star chest's popups at 720 x 1280 (build/<tree>/popup-shots),
// for a person to look at: the road without and with the ticket, the ticket's
// two offers, the season's end and a new season.
#include "ZKPopupRewardTestWorld.h"

#include "ZKShopData.h"

using namespace ZKContentsTestIds;

namespace
{
// Opens one popup at a time over tables that SetUp fills with fixed rewards and pictures, and
// Shoot draws each one and clears it away before the next.
class ZKPopupStarPicturesTest : public ZKPopupRewardTest
{
protected:
    void SetUp() override
    {
        ZKPopupRewardTest::SetUp();
        const std::pair<uint32_t, const char*> pictures[] = {
            {GoldMoney, "t_Coin"}, {ChocoMoney, "t_choco"}, {HeartMoney, "Icon_Heart"}, {TicketAccessory, "hud_character"},
            {TicketCostume, "hud_character_smile"}};
        // A uid with no item in the table is skipped, so its reward keeps whatever picture it had.
        for (const auto& [uid, sprite] : pictures)
            if (ZKItemData* item = m_items->GetItemByUID(uid))
            {
                item->IconAtlas = "Atlas/CommonUIAtlas";
                item->IconSprite = sprite;
            }
        // Gold grows with the step, 100, 200, 300, so the rows can be told apart in a picture.
        for (size_t i = 0; i < m_chests->StarChestList.size(); ++i)
        {
            const uint32_t drop = 9401 + static_cast<uint32_t>(i);
            FixedDrop(drop, GoldMoney, 100 * static_cast<int32_t>(i + 1));
            m_chests->StarChestList[i]->NormalDefaultRewardID = drop;
        }
        // Three groups in one drop: gold, choco and hearts. The new season popup shows avatars
        // only for four groups, so it draws its general block here.
        auto& grand = FixedDrop(9420, GoldMoney, 1000);
        AddDropEntry(grand, ChocoMoney, 20);
        AddDropEntry(grand, HeartMoney, 5);
        m_chests->StarTicketChestData->TicketDefaultRewardID = 9420;
        m_chests->StarTicketChestData->TicketSeasonRewardIDList = {9420};
        Account().UserData.StarChestTicketSeasonRewardIndex = 0;
        m_ticket.UID = 14338;
        ZKGameConstants::Table.StarTicketShopItemUID = 14338;
        // The pointer handed out is to this fixture's own member, so it is valid only while the
        // fixture lives.
        ZKPopupServices::Get().FindShopItem = [this](uint32_t uid) -> const ZKShopItemData*
        { return uid == 14338 ? &m_ticket : nullptr; };
    }
    // Expects the popup to be open already. The last Settle lets the closing finish, so nothing of
    // it is left in the next picture.
    void Shoot(const char* file)
    {
        Settle();
        Draw(file);
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
    ZKShopItemData m_ticket;
};
} // namespace

TEST_F(ZKPopupStarPicturesTest, TheStarChestPopupsDrawPictures)
{
    // A reference into the account: each change below carries over to the later shots, so their
    // order matters.
    ZKLocalUserData& u = Account().UserData;
    // With steps at 10, 20 and 30 stars, 25 leaves the first normal reward taken, the second ready
    // and the third road half filled.
    u.TotalStarCount = 25;
    u.StarChestNormalAccumUseStar = 10;
    ZKPopupOpener::OpenStarChest();
    Shoot("star-chest.png");

    u.StarChestTicketState = static_cast<int32_t>(ZKStarChestTicketState::HasTicket);
    // The ticket track at 0 is behind the normal one at 10, so only the first ticket reward can be
    // taken and the second normal one waits.
    u.StarChestTicketAccumUseStar = 0;
    ZKPopupOpener::OpenStarChest();
    Shoot("star-chest-ticket.png");

    u.StarChestTicketState = static_cast<int32_t>(ZKStarChestTicketState::None);
    ZKPopupOpener::OpenBuyStarTicket(false, nullptr);
    Shoot("star-ticket.png");
    ZKPopupOpener::OpenBuyStarTicket(true, nullptr);
    Shoot("star-ticket-forced.png");

    ZKPopupOpener::OpenStarChestSeasonComplete(nullptr);
    Shoot("star-chest-season-complete.png");
    ZKPopupOpener::OpenStarChestSeasonNewOpen(nullptr);
    Shoot("star-chest-season-new.png");
}
