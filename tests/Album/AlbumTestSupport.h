/*
 * Builds the surroundings the album tests run in: two albums in code, their slot states, a scene
 * manager, and service callbacks bound to the fixture's own members. A request from the scene
 * arrives in one of these lambdas, which can log it, change the fixture's state, and either answer
 * at once or keep the callback for the test to run. Tests steer the scene by writing the stars,
 * the best level or the saved view, which the lambdas read at each call. A separate helper fills
 * the shared atlas library for as long as it lives.
 */
#pragma once

#include "ZKAlbumData.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumServices.h"
#include "ZKAlbumUIDecorateObject.h"
#include "ZKAtlasLibrary.h"
#include "ZKShopRecords.h"
#include "ZKUserAlbumState.h"

#include "engine/HeadlessPlatform.h"
#include "engine/Texture2D.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The shared atlas library, for the test's length, with one atlas holding
// the named pictures side by side.
class SharedAlbumAtlas
{
public:
    struct Picture
    {
        std::string name;
        int width, height;
    };
    // Lays the pictures out in one row: 10 x 20 and 30 x 5 get x 0 and 10, and the atlas becomes
    // 40 wide and 20 high. The size is known only after the loop, so the texture is made after it.
    SharedAlbumAtlas(const std::string& atlas, const std::vector<Picture>& pictures)
    {
        ZKAtlasFiles files;
        int x = 0;
        for (const Picture& p : pictures)
        {
            files.index.sprites.push_back({p.name, x, 0, p.width, p.height, 0, 0, 0, 0});
            x += p.width;
            files.index.height = std::max(files.index.height, p.height);
        }
        files.index.width = x;
        files.picture = engine::Texture2D(files.index.width, files.index.height);
        auto library = std::make_unique<ZKAtlasLibrary>(platform);
        // A constructor cannot return the result of Add, so it is kept here for the test to check.
        added = library->Add(atlas, files).ok();
        ZKAtlasLibrary::SetShared(std::move(library));
    }
    // The body of the destructor runs before `platform` is destroyed, so the library built with it
    // is released first.
    ~SharedAlbumAtlas() { ZKAtlasLibrary::ReleaseShared(); }
    // A copy would release the shared library a second time.
    SharedAlbumAtlas(const SharedAlbumAtlas&) = delete;
    SharedAlbumAtlas& operator=(const SharedAlbumAtlas&) = delete;

    bool added = false;

private:
    engine::HeadlessPlatform platform;
};

// Two albums in code: 1 holds a free floor (11), a sofa on it (12, 2 stars),
// a cushion on the sofa (13, 3 stars) and a window after the floor (14, 1
// star); album 2 one free piece. The scene is set up for the field with
// stars, level and a saved view the test controls, and every service call
// is written into `calls`.
class AlbumSceneTest : public ::testing::Test
{
protected:
    // `before` lists the pieces that must be owned first, while `parent` says what the piece hangs
    // under. The two can differ: the window waits for the floor but has no parent.
    static std::unique_ptr<ZKAlbumDecoData> Deco(uint32_t uid, uint32_t parent, std::vector<uint32_t> before,
                                                 int32_t price, float x)
    {
        auto d = std::make_unique<ZKAlbumDecoData>();
        d->UID = uid;
        d->ParentUID = parent;
        d->PreOpenDecoIDList = std::move(before);
        d->Price = price;
        d->DisplayName = "Deco " + std::to_string(uid);
        d->LocalPositionX = x;
        d->SaleLocalPositionY = 80;
        auto item = std::make_unique<ZKAlbumDecoItemData>();
        // The UID is part of the text, so a test can tell from the balloon which piece was placed.
        item->BuyCompleteDesc = "placed " + std::to_string(uid);
        d->AlbumDecoItemDataList.push_back(std::move(item));
        return d;
    }

    AlbumSceneTest()
    {
        world.MakeCurrent();
        auto a = std::make_unique<ZKAlbumData>();
        a->UID = 1;
        a->AlbumScaleField = 0.9f;
        a->AlbumPosXField = 20;
        a->AlbumDecoDataList.push_back(Deco(11, 0, {}, 1, -200));
        a->AlbumDecoDataList.push_back(Deco(12, 11, {11}, 2, 0));
        a->AlbumDecoDataList.push_back(Deco(13, 12, {12}, 3, 20));
        a->AlbumDecoDataList.push_back(Deco(14, 0, {11}, 1, 300));
        albums.AlbumDataList.push_back(std::move(a));
        auto b = std::make_unique<ZKAlbumData>();
        b->UID = 2;
        b->AlbumDecoDataList.push_back(Deco(21, 0, {}, 1, 0));
        albums.AlbumDataList.push_back(std::move(b));
        // Comes after the last row is added and before the states are built from the rows.
        albums.BuildDecoLinks();
        for (size_t i = 0; i < albums.AlbumDataList.size(); ++i)
        {
            auto state = std::make_unique<ZKAlbumItemState>();
            state->Set(*albums.AlbumDataList[i], i == 0 ? 0 : 1);
            states.push_back(std::move(state));
        }
        // The floor is owned from the start, which puts the sofa and the window on sale; the
        // cushion still waits for the sofa.
        Own(1, 11);

        ZKAlbumServices& s = ZKAlbumServices::Get();
        s.FindAlbum = [this](uint32_t uid) -> ZKAlbumItemState*
        {
            for (auto& st : states)
                if (st->GetUID() == uid)
                    return st.get();
            return nullptr;
        };
        s.FreeDecoStars = [this] { return stars; };
        s.BestClearLevel = [this] { return bestLevel; };
        s.LoadView = [this](float& zoom, float& x)
        {
            zoom = savedZoom;
            x = savedX;
        };
        s.SaveView = [this](float zoom, float x)
        {
            savedZoom = zoom;
            savedX = x;
        };
        s.BuyDeco = [this](uint32_t album, uint32_t deco, const ZKRequestCallback& cb)
        { Buy(album, deco, cb); };
        s.ChangeAlbum = [this](uint32_t album, const ZKRequestCallback& cb)
        {
            calls.push_back("change " + std::to_string(album));
            auto r = std::make_shared<ZKChangeAlbumResponse>();
            r->AlbumUID = album;
            r->IsForward = true;
            cb(r);
        };
        s.OpenNoStar = [this](ZKAlbumServices::Action onPlay)
        {
            calls.push_back("no stars");
            noStarPlay = std::move(onPlay);
        };
        s.OpenDecoComplete = [this](const std::vector<ZKRewardEntry>& rewards, ZKAlbumServices::Action done)
        {
            calls.push_back("complete popup " + std::to_string(rewards.size()));
            completeDone = std::move(done);
        };
        // Gives back no picture; the chain after the last piece still goes on to PostPhoto.
        s.CaptureScreen = [this](const engine::Rect&)
        {
            calls.push_back("capture");
            return std::shared_ptr<engine::Texture>{};
        };
        s.PostPhoto = [this](std::shared_ptr<engine::Texture>, int32_t index, ZKAlbumServices::Action done)
        {
            calls.push_back("photo " + std::to_string(index));
            done();
        };
        s.AlbumIndex = [](uint32_t uid) { return static_cast<int32_t>(uid) - 1; };
        // The action is kept and not run, so the stars stay in the air until the test calls
        // starsLanded.
        s.FlyStars = [this](engine::Vector3, ZKAlbumServices::Action done)
        {
            calls.push_back("stars fly");
            starsLanded = std::move(done);
        };
        // One count serves all keys, so zero means that as many locks were released as taken, not
        // that each key was matched.
        s.DirectLock = [this](const char* key, bool on)
        {
            if (on)
                ++locks;
            else
                --locks;
            (void)key;
        };
        s.NoStarsLeft = [this] { calls.push_back("no stars left"); };

        // The scene is made last, so the services are in place for whatever it asks of them from
        // Initialize on.
        root = world.CreateObject("Root");
        scene = ZKAlbumSceneManager::Create(*root);
        scene->Initialize();
    }
    // The lambdas hold `this`, so they are dropped before the fixture's members go.
    ~AlbumSceneTest() override { ZKAlbumServices::Reset(); }

    // Grants a piece without taking stars or writing to `calls`. It is owned first, then what
    // depends on it goes on sale, then the states are refreshed. An unknown album or piece changes
    // nothing.
    void Own(uint32_t album, uint32_t deco)
    {
        for (auto& st : states)
            if (st->GetUID() == album)
                if (ZKAlbumDecoSlot* slot = st->FindDeco(deco))
                {
                    st->OwnDeco(*slot, 0);
                    st->OpenChildrenForSale(*slot);
                    st->RefreshDecos();
                }
    }
    ZKAlbumDecoSlot* Slot(uint32_t album, uint32_t deco)
    {
        for (auto& st : states)
            if (st->GetUID() == album)
                return st->FindDeco(deco);
        return nullptr;
    }
    // The request processor's rule in small: enough free stars, else refused.
    void Buy(uint32_t album, uint32_t deco, const ZKRequestCallback& cb)
    {
        // Logged before the check, so a refused request shows up too.
        calls.push_back("buy " + std::to_string(deco));
        auto r = std::make_shared<ZKBuyAlbumDecoResponse>();
        ZKAlbumDecoSlot* slot = Slot(album, deco);
        // The null test comes first because the others read the slot. Stars equal to the price are
        // enough: 2 buy the sofa and leave 0.
        if (!slot || slot->State != ZKAlbumDecoState::ReadyForSale || stars < slot->Row->Price)
        {
            r->IsSuccess = false;
            cb(r);
            return;
        }
        stars -= slot->Row->Price;
        // Has to come before the check for completeness, which would otherwise miss the piece just
        // bought.
        Own(album, deco);
        r->AlbumID = album;
        r->DecoID = deco;
        bool all = true;
        for (auto& st : states)
            if (st->GetUID() == album)
                all = st->AreAllDecosOpen();
        if (all)
        {
            r->IsAlbumComplete = true;
            r->Reward = std::make_shared<ZKRewardResult>();
            // For album 1 this is 2, the album the scene then asks ChangeAlbum for.
            r->NextAlbumUID = album + 1;
        }
        cb(r);
    }
    // Two fingers over the room, lifted first, 200 pixels apart and then 100.
    void PinchInByAHundredPixels()
    {
        ZKAlbumSceneManager::Touches touches{};
        scene->TouchSource = [&] { return touches; };
        // An update with no fingers ends the NotUse state of a set-up; the next one records 200
        // pixels, and only the last sees a change.
        scene->UpdateScale();
        touches = {2, {100, 600}, {300, 600}, false};
        scene->UpdateScale();
        touches.second.x = 200;
        scene->UpdateScale();
        // The lambda refers to a local, so it must not outlive this function.
        scene->TouchSource = nullptr;
    }
    void Frames(int n = 1, double dt = 1.0 / 60)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    ZKAlbumUIDecorateObject* DecoObject(uint32_t uid) { return scene->GetUIDecoObjectByID(uid); }

    // Declared first and so destroyed last, after the states. It made the root object, so `root`
    // and `scene` below are plain pointers that the fixture does not delete.
    engine::World world;
    ZKAlbumDataCategory albums;
    std::vector<std::unique_ptr<ZKAlbumItemState>> states;
    engine::Object* root = nullptr;
    ZKAlbumSceneManager* scene = nullptr;
    std::vector<std::string> calls;
    ZKAlbumServices::Action noStarPlay;
    ZKAlbumServices::Action completeDone;
    ZKAlbumServices::Action starsLanded;
    // Enough for what is left to buy in album 1: 2 + 3 + 1 = 6.
    int32_t stars = 10;
    int32_t bestLevel = 3;
    // Zero counts as no saved view, so the first set-up falls back on the album's row.
    float savedZoom = 0;
    float savedX = 0;
    int locks = 0;
};
