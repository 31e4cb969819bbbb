#include "ZKHudTestSupport.h"

#include "ZKGameScreen.h"
#include "ZKIIngameCommandReceiver.h"
#include "ZKUIActorObject.h"
#include "ZKUIBlockSelectInfo.h"
#include "ZKUIIngameSkipBtn.h"
#include "ZKUIItemObject.h"

#include "engine/Platform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Kind = engine::InputEvent::Kind;

// What reaches the play: the commands the input controller queued.
class SeenCommands final : public ZKIIngameCommandReceiver
{
public:
    // Grows with each flush and is emptied only by a test, so a comparison covers all that was
    // sent since the last clear.
    std::vector<std::string> Seen;

    void OnSwapBlock(uint32_t, uint32_t) override { Seen.push_back("swap"); }
    void OnSrcSelectSwapBlock(uint32_t) override { Seen.push_back("src"); }
    void OnSelectBlock(uint32_t) override { Seen.push_back("block"); }
    void OnSelectSkill(uint32_t uid) override { Seen.push_back("skill " + std::to_string(uid)); }
    void OnSelectItem(uint32_t uid) override { Seen.push_back("item " + std::to_string(uid)); }
    void OnExecuteSkillForAI(uint32_t, uint32_t, uint32_t) override { Seen.push_back("ai"); }
    void OnCancelSelectBlockMode() override { Seen.push_back("cancel"); }
    void OnSelectEmotion(uint32_t uid) override { Seen.push_back("emotion " + std::to_string(uid)); }
};

// Events without an id belong to pointer 0; the two-finger row passes ids 1 and 2 to keep its
// presses apart.
engine::InputEvent Pointer(Kind kind, engine::Vector2 at, int pointer = 0)
{
    engine::InputEvent e;
    e.kind = kind;
    e.position = at;
    e.pointer = pointer;
    return e;
}

class ZKHudInputTest : public ZKHudTest
{
public:
    ZKHudInputTest()
    {
        requests.Init(&commands);
        screen->Initialize(nullptr, [this] { ++pauses; }, false);
    }

    // Starts a play ready for taps. MakePlay comes first, because the locker and the current actor
    // are then set on the play it made.
    void Play(ZKStageMode mode)
    {
        MakePlay(mode);
        // As the scene's main screen part starts a play: no start locker.
        screen->SetActiveStartGameLocker(false);
        actors.CurrentActorId = 1;
        Frames(1);
    }

    // Where a widget's centre is on the screen, in back-end pixels.
    engine::Vector2 ScreenOf(const engine::ui::Widget* widget) const
    {
        // A missing widget becomes a point off the screen, so a row that expects an effect fails
        // on its count instead of crashing.
        if (!widget)
            return {-1000, -1000};
        const auto* root = screen->GetObject().GetComponent<engine::ui::UIRoot>();
        return root->WorldToScreen(widget->GetTransform().GetPosition());
    }

    void Tap(engine::Vector2 at)
    {
        // The clock only moves forward, apart from Frames: a first tap goes down at 0.5 and up at
        // 0.55, a second one at 1.0 and 1.05.
        time += 0.5;
        screen->OnPointer(Pointer(Kind::PointerDown, at), time);
        screen->OnPointer(Pointer(Kind::PointerUp, at), time + 0.05);
    }

    std::vector<std::string> Sent()
    {
        // Commands wait in the request queue until this flush; without it the record would stay
        // empty even after a tap that worked.
        requests.Flush();
        return commands.Seen;
    }

    ZKUIActorObject* Me() const { return screen->GetUIActorObjectByPlayerType(ZKActorSide::Me); }

    SeenCommands commands;
    int pauses = 0;
    double time = 0;
};

// Answers null for a null object, a missing child or a child without a widget; ScreenOf accepts
// that null.
engine::ui::Widget* WidgetOf(engine::Object* object, const char* child)
{
    engine::Object* o = object ? object->FindChild(child) : nullptr;
    return o ? o->GetComponent<engine::ui::Widget>() : nullptr;
}

// A tap at a button's place on the screen reaches the operation it stands for.
TEST_F(ZKHudInputTest, ATapOnEachButtonReachesItsOperation)
{
    int skips = 0;
    const struct Case
    {
        const char* name;
        ZKStageMode mode;
        // Readies the button; answers the widget to tap.
        std::function<engine::ui::Widget*()> ready;
        std::vector<std::string> commands;
        int pauses;
        int skips;
    } cases[] = {
        {"pause", ZKStageMode::MoveTurn, [&] { return WidgetOf(screen->m_PauseBtn.Get(), "Icon"); }, {}, 1, 0},
        {"item", ZKStageMode::MoveTurn,
         [&] { return static_cast<engine::ui::Widget*>(Me()->GetItemButton(1)->m_ItemSprite.Get()); },
         {"item 5002"}, 0, 0},
        {"skip", ZKStageMode::MoveTurn,
         [&]
         {
             screen->SetFinishTimeSkipFunc([&] { ++skips; });
             // The action has to be set as well as the button shown: the row counts calls of that
             // function, as a skip queues no command.
             screen->SetActiveFinishTimeSkipBtn(true);
             return WidgetOf(&screen->m_FinishTimeSkipBtn.Get()->GetObject(), "BG");
         },
         {}, 0, 1},
        {"item cancel", ZKStageMode::MoveTurn,
         [&]
         {
             screen->StartBlockSelectMode(true);
             // Slot 0 holds item 5001, while the item row above taps slot 1 and gets 5002.
             screen->SetBlockModeCancelBtnPosition(0, 5001, ZKActorSide::Me);
             screen->SetActiveItemCancelBtn(true);
             return WidgetOf(screen->m_BlockSelectInfo.Get()->m_ItemCancelBtn.Get(), "BG");
         },
         {"cancel"}, 0, 0},
        // The chosen item's button lifted over the dim stays under its cancel button.
        {"item cancel over the chosen item", ZKStageMode::MoveTurn,
         [&]
         {
             // If the lifted item button took the tap, the record would not be the lone "cancel"
             // expected here.
             screen->SetUserSelectModeFlag(ZKActorSide::Me, 0, 5001);
             screen->StartBlockSelectMode(true);
             screen->SetBlockModeCancelBtnPosition(0, 5001, ZKActorSide::Me);
             screen->SetActiveItemCancelBtn(true);
             return WidgetOf(screen->m_BlockSelectInfo.Get()->m_ItemCancelBtn.Get(), "BG");
         },
         {"cancel"}, 0, 0},
        {"charged skill", ZKStageMode::Pvp,
         [&]
         {
             // This charge is the only difference from the next row, which taps the same icon and
             // expects no command.
             actors.FindActorBySide(ZKActorSide::Me)->GetSkillSet().GetSkillAt(0)->AddCollected(10);
             return static_cast<engine::ui::Widget*>(Me()->_weaponIcon.Get());
         },
         {"skill 901"}, 0, 0},
        {"skill not charged", ZKStageMode::Pvp,
         [&] { return static_cast<engine::ui::Widget*>(Me()->_weaponIcon.Get()); }, {}, 0, 0},
        // The start locker holds every button under it.
        {"under the start locker", ZKStageMode::MoveTurn,
         [&]
         {
             // Play took the locker off, so it is put back here, after the play has started.
             screen->SetActiveStartGameLocker(true);
             return WidgetOf(screen->m_PauseBtn.Get(), "Icon");
         },
         {}, 0, 0},
        // A faded-out screen takes nothing.
        {"screen faded out", ZKStageMode::MoveTurn,
         [&]
         {
             screen->SetNotBGGroupHide(true);
             return static_cast<engine::ui::Widget*>(Me()->GetItemButton(0)->m_ItemSprite.Get());
         },
         {}, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play(c.mode);
        // Cleared after Play, so that only what ready and the taps cause is compared.
        commands.Seen.clear();
        pauses = skips = 0;
        // ready runs before the position is read, since it may show or move the widget it answers.
        const engine::Vector2 at = ScreenOf(c.ready());
        Frames(1);
        Tap(at);
        // A second tap: the skip button runs its action once.
        if (c.skips)
            Tap(at);
        EXPECT_EQ(Sent(), c.commands);
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(skips, c.skips);
        // Undoes the faded-out row's change on the screen, and does no harm after the others.
        screen->SetNotBGGroupHide(false);
    }
}

// The own portrait opens the picker; a picked emotion is sent and closes it,
// and a second one within the cooldown is not sent.
TEST_F(ZKHudInputTest, TheEmotionPickerSendsOneEmotionPerCooldown)
{
    Play(ZKStageMode::Pvp);
    ZKUIActorObject* me = Me();
    const engine::Vector2 portrait = ScreenOf(me->_userIcon.Get());
    // Opens the picker with a tap on the portrait, then taps the sprite at index. The picker must
    // be closed on entry, and the sprite's place is read only once the picker is open.
    const auto pick = [&](int index)
    {
        Tap(portrait);
        EXPECT_TRUE(me->_emotionSelectGroup.Get()->IsActiveSelf()) << "the portrait opens the picker";
        // A frame of zero length updates the screen without using up any of the cooldown.
        Frames(1, 0.0);
        Tap(ScreenOf(me->_emotionSelectSprites[static_cast<size_t>(index)].Get()));
    };
    pick(0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"emotion 7001"}));
    EXPECT_FALSE(me->_emotionSelectGroup.Get()->IsActiveSelf()) << "a pick closes the picker";
    Frames(40);
    pick(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"emotion 7001"})) << "4 s after: still cooling down";
    // With the 40 frames before, which made 4 s, these 11 bring the time since the first pick to
    // 5.1 s, past the cooldown.
    Frames(11);
    // The refused pick may have left the picker open; pick's own portrait tap would then close it
    // instead of opening it.
    if (me->_emotionSelectGroup.Get()->IsActiveSelf())
        Tap(portrait);
    pick(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"emotion 7001", "emotion 7002"}));

    // The other player's portrait opens no picker of theirs.
    ZKUIActorObject* enemy = screen->GetUIActorObjectByPlayerType(ZKActorSide::Enemy);
    Tap(ScreenOf(enemy->_userIcon.Get()));
    EXPECT_FALSE(enemy->_emotionSelectGroup.Get()->IsActiveSelf());
}

// The game screen's route between the UI over the scene (here a board view
// that hears drags) and the HUD under it.
TEST_F(ZKHudInputTest, TapsOnTheHudNeverReachTheBoardAndDragsOnTheBoardPressNoButton)
{
    Play(ZKStageMode::MoveTurn);
    const engine::Vector2 pause = ScreenOf(WidgetOf(screen->m_PauseBtn.Get(), "Icon"));
    const engine::Vector2 board{360, 700};

    struct Board
    {
        std::vector<Kind> heard;
        // The board's views take what lands on them, and the rest of a
        // pointer they pressed.
        std::set<int> pressed;
        // Answers whether the board keeps the event. A pointer pressed on the board stays its own
        // until it is let go, wherever it moves; one pressed elsewhere is refused even over the
        // board.
        bool Take(const engine::InputEvent& e)
        {
            const bool onBoard = e.position.y > 400 && e.position.y < 1000;
            if (e.kind == Kind::PointerDown && onBoard)
                pressed.insert(e.pointer);
            // Decided before the erase below, so the release itself still counts as heard: down,
            // move and up make the 3 in the drag rows.
            const bool took = pressed.contains(e.pointer);
            if (took)
                heard.push_back(e.kind);
            if (e.kind == Kind::PointerUp)
                pressed.erase(e.pointer);
            return took;
        }
    };
    const struct Case
    {
        const char* name;
        std::vector<engine::InputEvent> events;
        size_t boardHeard;
        int pauses;
    } cases[] = {
        {"tap on the pause button", {Pointer(Kind::PointerDown, pause), Pointer(Kind::PointerUp, pause)}, 0, 1},
        {"press on the button, slide onto the board, let go there",
         {Pointer(Kind::PointerDown, pause), Pointer(Kind::PointerMove, board), Pointer(Kind::PointerUp, board)},
         0, 0},
        {"drag from the board over the button, let go on it",
         {Pointer(Kind::PointerDown, board), Pointer(Kind::PointerMove, pause), Pointer(Kind::PointerUp, pause)},
         3, 0},
        {"a finger on the board while another taps the button",
         {Pointer(Kind::PointerDown, board, 1), Pointer(Kind::PointerDown, pause, 2),
          Pointer(Kind::PointerMove, board, 1), Pointer(Kind::PointerUp, pause, 2),
          Pointer(Kind::PointerUp, board, 1)},
         3, 1},
        {"a tap on nothing", {Pointer(Kind::PointerDown, {20, 20}), Pointer(Kind::PointerUp, {20, 20})}, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pauses = 0;
        Board view;
        // A new route and board per row, so no pointer held in one row carries over to the next.
        ZKPointerRoute route;
        for (const engine::InputEvent& e : c.events)
        {
            time += 0.05;
            // The board is the first handler and the HUD the second. In the two-finger row pointer
            // 1 gives the board its 3 events while pointer 2 makes the one pause.
            route.Route(
                e, [&](const engine::InputEvent& ev) { return view.Take(ev); },
                [&](const engine::InputEvent& ev) { return screen->OnPointer(ev, time); });
        }
        EXPECT_EQ(view.heard.size(), c.boardHeard);
        EXPECT_EQ(pauses, c.pauses);
    }
}
} // namespace
