// The loader: parts cached per kind and swept at the sixth, the swap that
// changes the current name only once it is done, refused items, the skin
// re-applied to a part already shown, and dressing all three parts.
#include "ZKCharacterAnimator.h"
#include "ZKCharacterRenderSkinChanger.h"
#include "ZKCharacterSkeleton.h"
#include "ZKCharacterTestSupport.h"
#include "ZKInputLocker.h"

#include <optional>

namespace
{
using Kind = ZKCharacterRenderType;

// Gives each test its own loader in its own world. ShowCostume is for tests that want a finished
// swap; those that look at the time in between call the loader directly.
class ZKCharacterRenderLoaderTest : public ZKCharacterWorld
{
protected:
    ZKCharacterRenderLoaderTest() { loader = Make<ZKCharacterRenderLoader>(); }

    // Shows and runs the swap to its end; what the callback answered.
    std::optional<bool> ShowCostume(uint32_t uid, ZKAvatarSkinType skin = ZKAvatarSkinType::Twist)
    {
        // Has three states: true or false is what the loader answered, and empty means the
        // callback did not run by the end of the frame.
        std::optional<bool> answer;
        loader->ShowCostume(uid, false, skin, [&](bool ok) { answer = ok; });
        // One frame is enough, because a waiting swap is done at the end of the frame it was asked
        // in. A swap made at once, or a refusal, needs none.
        Frames(1);
        return answer;
    }

    ZKCharacterRenderLoader* loader = nullptr;
};

TEST_F(ZKCharacterRenderLoaderTest, TheSixthCostumeSweepsTheCacheDownToTheShownOne)
{
    // Sitting costumes 1, 3, 5, 7, 9 then standing ones: five in the cache.
    for (uint32_t uid : {1u, 3u, 5u, 7u, 9u})
        ASSERT_EQ(ShowCostume(uid), true);
    // Points at the loader's own cache, not a copy, so the same pointer shows five entries now and
    // two after the next show.
    const auto* cache = loader->GetCache(Kind::Costume);
    ASSERT_EQ(cache->size(), 5u);
    // Handles, not plain pointers: the sweep destroys parts, and a handle to a destroyed one
    // answers null, which is what the count below relies on.
    std::vector<engine::Handle<ZKCharacterRenderObject>> before;
    for (const auto& [name, part] : *cache)
        before.push_back(part);
    // The sweep happens while 9 is still the shown part, so 9 is spared although this swap then
    // hides it: 5 - 4 + 1 = 2 entries.
    ASSERT_EQ(ShowCostume(2), true);
    // The four hidden ones are gone; the shown one (9) and the new one stay.
    EXPECT_EQ(cache->size(), 2u);
    EXPECT_TRUE(cache->count("Test/Costume_9"));
    EXPECT_TRUE(cache->count("Test/Costume_2"));
    int alive = 0;
    for (const auto& part : before)
        alive += part.Get() != nullptr;
    // The survivor among the five is costume 9, hidden by now but still cached.
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(loader->GetCurrentResourceName(Kind::Costume), "Test/Costume_2");
    // Other kinds' caches are left alone.
    EXPECT_TRUE(loader->GetCache(Kind::Guitar)->empty());
}

TEST_F(ZKCharacterRenderLoaderTest, TheCurrentNameChangesOnlyWhenTheSwapIsDone)
{
    ASSERT_EQ(ShowCostume(1), true);
    ZKCharacterRenderObject* first = loader->GetCurrentRenderObject(Kind::Costume);
    ASSERT_NE(first, nullptr);
    std::optional<bool> answer;
    // The same pose: the swap waits for the end of the frame.
    loader->ShowCostume(3, false, ZKAvatarSkinType::Normal, [&](bool ok) { answer = ok; });
    // No frame has run yet, so until the swap is done the callers must still see the old name and
    // the old part. The new part is already in the cache at this point.
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(loader->GetCurrentResourceName(Kind::Costume), "Test/Costume_1");
    EXPECT_EQ(loader->GetCurrentRenderObject(Kind::Costume), first);
    EXPECT_EQ(loader->GetRunningSwaps(), 1);
    // Staged off-screen meanwhile, and not drawn there.
    ZKCharacterRenderObject* next = loader->GetCache(Kind::Costume)->at("Test/Costume_3").Get();
    // The far x keeps the waiting part out of sight; the swap brings it back to 0, checked after
    // the frame.
    EXPECT_EQ(next->GetObject().GetTransform().GetLocalPosition().x, 9999);
    Frames(1);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(loader->GetCurrentResourceName(Kind::Costume), "Test/Costume_3");
    EXPECT_EQ(loader->GetCurrentRenderObject(Kind::Costume), next);
    // The old part is switched off, not destroyed. It stays in the cache so that showing it again
    // needs no new part.
    EXPECT_FALSE(first->GetObject().IsActiveSelf());
    EXPECT_TRUE(next->GetObject().IsActiveSelf());
    EXPECT_EQ(next->GetObject().GetTransform().GetLocalPosition().x, 0);
    EXPECT_TRUE(next->GetSkeleton()->IsBridgeEnabled());
    // The skin asked for with the show has reached the new part: N for Normal, where costume 1 was
    // shown twisted.
    EXPECT_EQ(next->GetSkeleton()->GetSkeleton()->GetSkinName(), "N");
}

TEST_F(ZKCharacterRenderLoaderTest, AChangeOfPoseSwapsAtOnceWithoutCopyingTheAnimation)
{
    ASSERT_EQ(ShowCostume(1), true);
    // Moves the old costume away from its idle state, so a copied animation would show up as
    // "play" in the new one.
    loader->GetCurrentRenderObject(Kind::Costume)->CharacterAnimator()->Play("play", 0, 0.5f);
    std::optional<bool> answer;
    loader->ShowCostume(2, false, ZKAvatarSkinType::Twist, [&](bool ok) { answer = ok; });
    // Costume 1 sits and 2 stands. No frame runs between the show and this line, so the swap was
    // done inside the call.
    EXPECT_EQ(answer, true);
    EXPECT_EQ(loader->GetCurrentResourceName(Kind::Costume), "Test/Costume_2");
    EXPECT_EQ(loader->GetCurrentRenderObject(Kind::Costume)->CharacterAnimator()->GetCurrentState(0).name,
              "idle");
}

TEST_F(ZKCharacterRenderLoaderTest, AnEqualPoseCopiesTheAnimationSoTheSwapDoesNotJump)
{
    ASSERT_EQ(ShowCostume(1), true);
    loader->GetCurrentRenderObject(Kind::Costume)->CharacterAnimator()->Play("play", 0, 0.25f);
    loader->ShowCostume(3, false, ZKAvatarSkinType::Twist, nullptr);
    Frames(1);
    const auto state = loader->GetCurrentRenderObject(Kind::Costume)->CharacterAnimator()->GetCurrentState(0);
    EXPECT_EQ(state.name, "play");
    // The copied time goes on running in the frame of the swap: 1/60 of a second on a clip of 0.8
    // seconds adds about 0.021, so 0.25 becomes about 0.271. A restart would give a value near 0.
    EXPECT_NEAR(state.normalizedTime, 0.25f + (1.0f / 60) / 0.8f, 1e-3f);
}

// Two shows of one kind before the first swap is done: the later one wins,
// whatever order the swaps finish in, and no other part of that kind stays
// shown. A show of another kind in the same frame is left alone.
TEST_F(ZKCharacterRenderLoaderTest, TheLastShowOfAKindInAFrameIsTheOnlyOneShown)
{
    // One request and the answer its callback must get; a show overtaken by a later one of its
    // kind is expected to answer false.
    struct Show
    {
        Kind kind;
        uint32_t uid;
        bool immediate;
        bool answer;
    };
    // The shows are all made in one frame, in the order listed; costume and guitar are the uids
    // that must be left on view afterwards.
    struct Case
    {
        const char* what;
        std::vector<Show> shows;
        uint32_t costume, guitar; // Shown at the end.
    };
    // Costume 1 and guitar 1 (sitting) are shown first; a sitting costume
    // waits for the end of the frame, a standing one swaps at once.
    const Case cases[] = {
        {"both wait", {{Kind::Costume, 3, false, false}, {Kind::Costume, 5, false, true}}, 5, 1},
        {"the later swaps at once",
         {{Kind::Costume, 3, false, false}, {Kind::Costume, 2, false, true}},
         2,
         1},
        {"the later is immediate", {{Kind::Costume, 3, false, false}, {Kind::Costume, 5, true, true}}, 5, 1},
        {"back to the shown one", {{Kind::Costume, 3, false, false}, {Kind::Costume, 1, false, true}}, 1, 1},
        {"the same item twice", {{Kind::Costume, 3, false, true}, {Kind::Costume, 3, false, true}}, 3, 1},
        {"the same item, the later at once",
         {{Kind::Costume, 3, false, true}, {Kind::Costume, 3, true, true}},
         3,
         1},
        {"the same item twice, then another",
         {{Kind::Costume, 3, false, false},
          {Kind::Costume, 3, false, false},
          {Kind::Costume, 5, false, true}},
         5,
         1},
        {"the earlier swapped at once",
         {{Kind::Costume, 2, false, true}, {Kind::Costume, 3, false, true}},
         3,
         1},
        {"other kinds do not cancel",
         {{Kind::Costume, 3, false, true}, {Kind::Guitar, 3, false, true}, {Kind::Accessory, 3, false, true}},
         3,
         3},
    };
    // Present so that the lock count can be read after each case. It must be back at 0 even when a
    // swap was overtaken, or input would stay blocked.
    world.CreateObject("InputLocker")->AddComponent<ZKInputLocker>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new loader for each case, so that parts cached or shown by the case before don't enter
        // the counts.
        ZKCharacterRenderLoader* fresh = Make<ZKCharacterRenderLoader>();
        // Shown as immediate, so the starting outfit is in place without a frame having run.
        fresh->ShowCostume(1, true, ZKAvatarSkinType::Twist, nullptr);
        fresh->ShowGuitar(1, true, ZKAvatarSkinType::Twist, nullptr);
        ASSERT_EQ(fresh->GetCurrentResourceName(Kind::Costume), "Test/Costume_1");
        // Sized before the callbacks are made, as they keep a reference to it and write by index.
        // The index is captured by value because the loop variable moves on before a waiting swap
        // answers.
        std::vector<std::optional<bool>> answers(c.shows.size());
        for (size_t i = 0; i < c.shows.size(); ++i)
        {
            const Show& show = c.shows[i];
            auto answer = [&answers, i](bool ok) { answers[i] = ok; };
            if (show.kind == Kind::Costume)
                fresh->ShowCostume(show.uid, show.immediate, ZKAvatarSkinType::Twist, answer);
            else if (show.kind == Kind::Guitar)
                fresh->ShowGuitar(show.uid, show.immediate, ZKAvatarSkinType::Twist, answer);
            else
                fresh->ShowAccessory(show.uid, show.immediate, ZKAvatarSkinType::Twist, answer);
        }
        Frames(1);
        // Overtaken shows must be answered too: an empty entry equals neither true nor false. In
        // "both wait", costume 3 gets false and costume 5 gets true.
        for (size_t i = 0; i < c.shows.size(); ++i)
            EXPECT_EQ(answers[i], c.shows[i].answer) << "show " << i;
        EXPECT_EQ(fresh->GetRunningSwaps(), 0);
        EXPECT_EQ(ZKInputLocker::Instance()->GetDirectLockCount(), 0);
        const std::pair<Kind, uint32_t> expected[] = {{Kind::Costume, c.costume}, {Kind::Guitar, c.guitar}};
        for (const auto& [kind, uid] : expected)
        {
            EXPECT_EQ(fresh->GetCurrentResourceName(kind), Path(kind, uid));
            // Counts the active parts among all cached ones of the kind, which would reveal an
            // overtaken part left switched on next to the current one. Entries whose part is gone
            // count as 0.
            int active = 0;
            for (const auto& [name, part] : *fresh->GetCache(kind))
                active += part.Get() && part.Get()->GetObject().IsActiveSelf();
            EXPECT_EQ(active, 1) << Path(kind, uid);
        }
        // And only the current costume is drawn.
        int shownCostumes = 0;
        // The draw list mixes the kinds, so each part is compared by address with the cached
        // costumes; a guitar or an accessory matches none and adds nothing.
        for (ZKCharacterRenderObject* part : fresh->ShownPartsInDrawOrder())
            for (const auto& [name, cached] : *fresh->GetCache(Kind::Costume))
                shownCostumes += cached.Get() == part;
        EXPECT_EQ(shownCostumes, 1);
    }
}

TEST_F(ZKCharacterRenderLoaderTest, ItemsWithoutAPartAreRefusedAndTheOutfitStays)
{
    ASSERT_EQ(ShowCostume(1), true);
    // No row path (50), a path without a template (60 is past the templates), an unknown kind.
    EXPECT_EQ(ShowCostume(50), false);
    // Gives 60 a path that no template answers to, so the refusal comes at the step after the one
    // that stopped 50. Other uids still go through Path.
    loader->ResourceNames = [](Kind type, uint32_t uid)
    { return uid == 60 ? "Test/Nothing" : Path(type, uid); };
    EXPECT_EQ(ShowCostume(60), false);
    EXPECT_EQ(loader->GetCurrentResourceName(Kind::Costume), "Test/Costume_1");
    EXPECT_NE(loader->GetCurrentRenderObject(Kind::Costume), nullptr);
    // A refused item leaves no entry behind in the cache.
    EXPECT_EQ(loader->GetCache(Kind::Costume)->size(), 1u);
    // MaxCount is not a kind of part, and both lookups answer null for it.
    EXPECT_EQ(loader->GetCurrentRenderObject(Kind::MaxCount), nullptr);
    EXPECT_EQ(loader->GetCache(Kind::MaxCount), nullptr);
}

TEST_F(ZKCharacterRenderLoaderTest, ShowingTheShownItemOnlyReappliesTheSkin)
{
    ASSERT_EQ(ShowCostume(1), true);
    ZKCharacterRenderObject* part = loader->GetCurrentRenderObject(Kind::Costume);
    std::optional<bool> answer;
    loader->ShowCostume(1, false, ZKAvatarSkinType::Normal, [&](bool ok) { answer = ok; });
    // Answered within the call, with no swap started: the part is already on view and only its
    // skin goes from T to N.
    EXPECT_EQ(answer, true);
    EXPECT_EQ(loader->GetRunningSwaps(), 0);
    EXPECT_EQ(part->GetSkeleton()->GetSkeleton()->GetSkinName(), "N");
}

TEST_F(ZKCharacterRenderLoaderTest, AGuitarWithNoCostumeCopiesFromTheOldGuitar)
{
    std::optional<bool> answer;
    loader->ShowGuitar(1, false, ZKAvatarSkinType::Twist, [&](bool ok) { answer = ok; });
    Frames(1);
    ASSERT_EQ(answer, true);
    // "stop" is a state the new guitar would not be in by itself. With no costume on, the old
    // guitar is the only part the state can come from.
    loader->GetCurrentRenderObject(Kind::Guitar)->CharacterAnimator()->Play("stop", 0, 0.5f);
    loader->ShowGuitar(3, false, ZKAvatarSkinType::Twist, nullptr);
    Frames(1);
    EXPECT_EQ(loader->GetCurrentRenderObject(Kind::Guitar)->CharacterAnimator()->GetCurrentState(0).name,
              "stop");
}

// The answer says that dressing is over, not that each part was found: the accessory 50 has no
// path, its name stays empty, and the other two are still put on.
TEST_F(ZKCharacterRenderLoaderTest, DressingAllAnswersTrueEvenWhenAPartIsMissing)
{
    std::optional<bool> answer;
    loader->InitShowCharacterDecoAll(1, 3, 50, ZKAvatarSkinType::Normal, [&](bool ok) { answer = ok; });
    Frames(3);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(loader->GetCurrentResourceName(Kind::Costume), "Test/Costume_1");
    EXPECT_EQ(loader->GetCurrentResourceName(Kind::Guitar), "Test/Guitar_3");
    EXPECT_EQ(loader->GetCurrentResourceName(Kind::Accessory), "");
    // Initialize forgets the parts without destroying them.
    engine::Handle<ZKCharacterRenderObject> costume(loader->GetCurrentRenderObject(Kind::Costume));
    // The handle is taken before this call, because afterwards the loader answers null for the
    // costume. The part itself lives on in the world.
    EXPECT_TRUE(loader->Initialize());
    EXPECT_EQ(loader->GetCurrentRenderObject(Kind::Costume), nullptr);
    EXPECT_TRUE(loader->GetCache(Kind::Costume)->empty());
    EXPECT_NE(costume.Get(), nullptr);
}

TEST_F(ZKCharacterRenderLoaderTest, TheSkinChangerStartsTwistedAndKeepsASkinItLacks)
{
    ASSERT_EQ(ShowCostume(1), true);
    ZKCharacterRenderObject* part = loader->GetCurrentRenderObject(Kind::Costume);
    auto* changer = part->GetObject().GetComponent<ZKCharacterRenderSkinChanger>();
    engine::Skeleton* skeleton = part->GetSkeleton()->GetSkeleton();
    // The helper shows costumes with the Twist skin unless told otherwise, so the part arrives
    // with T.
    EXPECT_EQ(skeleton->GetSkinName(), "T");
    changer->SetSkin(ZKAvatarSkinType::Normal);
    EXPECT_EQ(skeleton->GetSkinName(), "N");
    // Points the twist skin at a name the skeleton doesn't have. The skin is N at this moment, so
    // staying N shows that the unknown name changed nothing; it neither clears the skin nor
    // returns to T.
    changer->twistSkin = "Missing";
    changer->SetSkin(ZKAvatarSkinType::Twist);
    EXPECT_EQ(skeleton->GetSkinName(), "N");
    // A part without a changer or an action controller ignores both.
    engine::Object* bare = world.CreateObject("Bare");
    auto* plain = bare->AddComponent<ZKCharacterRenderObject>();
    plain->SetSkin(ZKAvatarSkinType::Normal);
    plain->PlaySmile();
    // There is nothing here to colour, so the call must pass quietly and leave no fill recorded.
    plain->SetColor({1, 0, 0, 1}, 1);
    EXPECT_FALSE(plain->HasColorFill());
}

} // namespace
