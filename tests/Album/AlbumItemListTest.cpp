#include "AlbumTestSupport.h"

#include "ZKAnalytics.h"
#include "ZKUIAlbumItemList.h"

#include "engine/ui/Sprite.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <algorithm>

TEST_F(AlbumSceneTest, TheAlbumCardsShowLockAndProgressAndOnlyAnOpenOtherAlbumIsChosen)
{
    states[0]->State = ZKAlbumState::Open;
    states[1]->State = ZKAlbumState::Lock;
    uint32_t current = 1;
    ZKAlbumServices& s = ZKAlbumServices::Get();
    s.CurrentAlbumUID = [&] { return current; };
    s.AlbumStates = [this]
    {
        std::vector<ZKAlbumItemState*> out;
        for (auto& st : states)
            out.push_back(st.get());
        return out;
    };
    int changed = 0;
    ZKUIAlbumItemList* list = ZKUIAlbumItemList::Create(*root);
    list->Initialize([&] { ++changed; });
    list->UpdateUIState();
    ASSERT_EQ(list->GetCards().size(), 2u);
    const ZKUIAlbumItemObject* first = list->GetCards()[0].Get();
    const ZKUIAlbumItemObject* second = list->GetCards()[1].Get();
    EXPECT_EQ(first->GetObject().GetName(), "001");
    EXPECT_EQ(second->GetObject().GetName(), "002");
    EXPECT_EQ(first->m_DecoMakingSliderLabel.Get()->GetText(), "1 / 4");
    EXPECT_TRUE(first->m_OpenGroup.Get()->IsActiveSelf()) << "pieces are left";
    EXPECT_TRUE(first->m_CompleteGroup.Get()->IsActiveSelf()) << "the current album";
    EXPECT_TRUE(second->m_LockGroup.Get()->IsActiveSelf());

    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    auto previous = ZKAnalytics::SetSink(recorder);
    // The current album, and a locked one, send nothing.
    list->OnItemClick(1);
    list->OnItemClick(2);
    EXPECT_TRUE(calls.empty());
    // An open album that is not the current one becomes it.
    states[1]->State = ZKAlbumState::Open;
    list->OnItemClick(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"change 2"}));
    EXPECT_EQ(changed, 1);
    // Only the accepted choice is logged, with the album chosen.
    ZKAnalytics::SetSink(previous);
    ASSERT_EQ(recorder->GetEvents().size(), 1u);
    const ZKAnalytics::Event& chosen = recorder->GetEvents()[0];
    EXPECT_EQ(chosen.name, "usr_SelectAlbum");
    const auto album = std::find_if(chosen.parameters.begin(), chosen.parameters.end(),
                                    [](const auto& p) { return p.first == "AlbumUID"; });
    ASSERT_NE(album, chosen.parameters.end());
    EXPECT_EQ(album->second, "2");
}

// Each card shows its album's icon from the row's atlas and sprite, greyed
// while the album is locked; a row whose picture the atlases lack, or that
// names none, shows no icon.
TEST_F(AlbumSceneTest, AnAlbumCardShowsItsAlbumsIcon)
{
    const SharedAlbumAtlas atlas("Atlas/Album", {{"album_1", 120, 120}, {"album_2", 120, 120}});
    ASSERT_TRUE(atlas.added);
    ZKAlbumServices::Get().AlbumStates = [this]
    {
        std::vector<ZKAlbumItemState*> out;
        for (auto& st : states)
            out.push_back(st.get());
        return out;
    };
    const struct
    {
        const char* sprite;
        ZKAlbumState state;
        bool shown;
        bool grey;
    } cases[] = {{"album_1", ZKAlbumState::Open, true, false},
                 {"album_2", ZKAlbumState::Lock, true, true},
                 {"album_9", ZKAlbumState::Open, false, false},
                 {"", ZKAlbumState::Open, false, false}};
    for (const auto& c : cases)
    {
        albums.AlbumDataList[0]->IconAtlas = "Atlas/Album";
        albums.AlbumDataList[0]->IconSprite = c.sprite;
        states[0]->State = c.state;
        ZKUIAlbumItemList* list = ZKUIAlbumItemList::Create(*root);
        list->Initialize([] {});
        list->UpdateUIState();
        ASSERT_FALSE(list->GetCards().empty());
        const engine::ui::Sprite* icon = list->GetCards()[0].Get()->m_IconSprite.Get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetObject().IsActiveSelf(), c.shown) << c.sprite;
        if (c.shown)
        {
            EXPECT_EQ(icon->GetAtlas(), "Atlas/Album");
            EXPECT_EQ(icon->GetSpriteName(), c.sprite);
            EXPECT_EQ(icon->GetGreyIntensity() > 0, c.grey) << c.sprite;
        }
        list->GetObject().Destroy();
        world.RunFrame(1.0f / 60);
    }
}

namespace
{
// Where a card stands in its window: its offset from the window's middle.
float FromMiddle(const ZKUIAlbumItemList& list, const ZKUIAlbumItemObject& card)
{
    const engine::ui::Panel* clip = list.m_List.Clip.Get();
    return card.GetObject().GetTransform().GetPosition().y -
           (clip->GetTransform().GetPosition().y + clip->GetClipOffset().y);
}
} // namespace

// A list longer than its window opens on the current album, in the middle
// where the list allows it and against the end where it does not; later
// refreshes keep the place the player scrolled to.
TEST_F(AlbumSceneTest, TheAlbumListOpensOnTheCurrentAlbumAndKeepsThePlayersPlaceAfter)
{
    std::vector<std::unique_ptr<ZKAlbumData>> rows;
    for (uint32_t uid = 3; uid <= 10; ++uid)
    {
        auto row = std::make_unique<ZKAlbumData>();
        row->UID = uid;
        auto state = std::make_unique<ZKAlbumItemState>();
        state->Set(*row, 1);
        states.push_back(std::move(state));
        rows.push_back(std::move(row));
    }
    ZKAlbumServices& s = ZKAlbumServices::Get();
    s.AlbumStates = [this]
    {
        std::vector<ZKAlbumItemState*> out;
        for (auto& st : states)
            out.push_back(st.get());
        return out;
    };
    // The end cards stand against the window's edge, inside its soft border.
    const float edge = ZKUIAlbumItemList::WindowSize.y / 2 - ZKUIAlbumItemObject::Size.y / 2 - 4;
    const struct
    {
        uint32_t current;
        float want; // offset of its card from the window's middle
    } cases[] = {
        {5, 0},
        {1, edge},
        {10, -edge},
    };
    for (const auto& c : cases)
    {
        s.CurrentAlbumUID = [&] { return c.current; };
        ZKUIAlbumItemList* list = ZKUIAlbumItemList::Create(*root);
        list->Initialize([] {});
        list->UpdateUIState();
        const ZKUIAlbumItemObject* card = list->GetCards()[c.current - 1].Get();
        ASSERT_FLOAT_EQ(list->m_List.Clip->GetClipSoftness().y, 4);
        EXPECT_NEAR(FromMiddle(*list, *card), c.want, 1.0f) << c.current;
        if (c.current == 5)
        {
            list->m_List.View->MoveRelative({0, 150, 0});
            const float scrolled = FromMiddle(*list, *card);
            list->UpdateUIState();
            EXPECT_FLOAT_EQ(FromMiddle(*list, *card), scrolled) << "a later refresh keeps the place";
        }
        world.DestroyImmediate(&list->GetObject());
    }

    // The album tab fills its list before it shows: the list opens on the
    // current album once shown.
    s.CurrentAlbumUID = [] { return 5u; };
    engine::Object* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    ZKUIAlbumItemList* later = ZKUIAlbumItemList::Create(*hidden);
    later->Initialize([] {});
    later->UpdateUIState();
    hidden->SetActive(true);
    world.RunFrame(1.0f / 60);
    EXPECT_NEAR(FromMiddle(*later, *later->GetCards()[4].Get()), 0, 1.0f);
}
