// The processor of every render kind, and the factory over the kind list.

#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksIngameInfoData.h"
#include "ZKTriPeaksRenderFactory.h"
#include "ZKTriPeaksRenderSystem.h"

namespace
{
using K = ZKTriPeaksRenderKind;
using V = ZKITriPeaksViews;

// Declared without a body, so a kind that has no specialization below fails to compile in
// CreateProcessor instead of failing at run time.
template <K Kind> class Processor;

// The shape every kind shares: typed access to the record.
template <K Kind> class ProcessorBase : public ZKTriPeaksRenderProcessor
{
public:
    ProcessorBase() : ZKTriPeaksRenderProcessor(Kind) {}

protected:
    using Record = ZKTriPeaksRenderDataOf<Kind>;
    // The cast is unchecked: the record passed to Start must be of the class that belongs to Kind.
    // Being final, this leaves Begin as the one hook a kind fills in, already typed.
    bool OnBegin(ZKTriPeaksRenderData& record) final { return Begin(static_cast<Record&>(record)); }
    virtual bool Begin(Record& r) = 0;

    // Views and System are dereferenced without a check, so Init must have supplied both before a
    // Start.
    V& Views() { return *m_parts.views; }
    ZKTriPeaksIngameInfoData* Info() { return m_parts.info; }
    ZKTriPeaksRenderSystem& System() { return *m_parts.system; }
    const ZKTriPeaksRenderTuning& Tuning() const { return m_parts.tuning; }
    // Describes a flight without starting it. The caller hands it to PlayCardFlight and uses its
    // duration for the landing callback, which keeps the picture and the bookkeeping on the same
    // clock.
    V::Flight Flight(bool boardPath, V::MoveSide side, V::MoveFlip flip, const ZKTriPeaksCardInfo& face,
                     V::Anchor from, V::Anchor to, float a0, float a1) const
    {
        V::Flight f;
        f.boardPath = boardPath;
        f.side = side;
        f.flip = flip;
        f.face = face;
        f.from = from;
        f.to = to;
        f.startAngle = a0;
        f.endAngle = a1;
        // boardPath picks the duration and the curves together, so a flight never mixes the timing
        // of one path with the shape of the other.
        f.duration = boardPath ? Tuning().moveBoardCardDuration : Tuning().moveSlotCardDuration;
        f.curves = boardPath ? Tuning().boardCardFlight : Tuning().slotCardFlight;
        return f;
    }
    static V::Anchor Cell(int32_t i) { return {V::Anchor::Kind::Cell, i}; }
    // Anchors that are not board cells carry -1 as their index.
    static constexpr V::Anchor SlotTop{V::Anchor::Kind::SlotTop, -1};
    static constexpr V::Anchor Main{V::Anchor::Kind::MainCard, -1};
    static constexpr V::Anchor WildItem{V::Anchor::Kind::WildItem, -1};
};

// A board card flies onto the main card. The inherited OnUpdate finishes the run at its first
// tick, well before a flight of 0.3 s (the default) lands, so the landing is left to a scheduled
// callback.
template <> class Processor<K::MergeMainCard> final : public ProcessorBase<K::MergeMainCard>
{
    bool Begin(Record& r) override
    {
        const auto flight =
            Flight(true, V::MoveSide::Random, V::MoveFlip::None, r.face, Cell(r.cardIndex), Main, 0, 360);
        Views().PlayCardFlight(flight);
        // The flight carries its own copy of the face, so the cell can be closed and hidden while
        // the card is in the air.
        Views().SetCardOpen(r.cardIndex, false, true);
        Views().SetCellActive(r.cardIndex, false);
        for (int32_t l : r.links)
            SetCardOpen(Views(), l, true);
        System().RefreshExitGroup();
        // The order number is drawn when the flight starts and handed in with the face on landing.
        // With two flights in the air the numbers follow the order of their starts, not of their
        // landings.
        const int32_t order = Views().IncMainCardLogicOrder();
        // Each BeginStep is matched by one EndStep in the callback; a path that skipped either
        // would leave the step count wrong.
        Info()->BeginStep();
        // Captures copies and the view pointer, not r: by the time this runs the record may
        // already have been handed back by Stop.
        CallAfter(flight.duration,
                  [v = &Views(), info = Info(), order, face = r.face]
                  {
                      info->EndStep();
                      v->SetMainCardType(order, face);
                  });
        return true;
    }
};

template <> class Processor<K::PopSlotCard> final : public ProcessorBase<K::PopSlotCard>
{
    bool Begin(Record& r) override
    {
        // The start angle is read before DecSlotCount below, while the departing card still counts
        // as the top of the pile.
        const auto flight = Flight(false, V::MoveSide::Right, V::MoveFlip::Forward, r.face, SlotTop, Main,
                                   Views().GetTopSlotCardAngle(), 360);
        Views().PlayCardFlight(flight);
        if (r.comboRunning)
        {
            // This is a second step beside the one for the flight. While a combo was running, two
            // steps are open at once, and each callback closes its own: one after 0.3 s, the other
            // after the flight's duration.
            Info()->BeginStep();
            Views().DeactiveComboBGAll(r.rewardsGiven);
            CallAfter(0.3f,
                      [v = &Views(), info = Info()]
                      {
                          info->EndStep();
                          v->UpdateComboUI(false);
                      });
        }
        // The pile shrinks as the card leaves it, whereas the main card changes when the flight
        // lands.
        Views().DecSlotCount(1);
        System().RefreshPlusCardGroup();
        System().RefreshExitGroup();
        const int32_t order = Views().IncMainCardLogicOrder();
        Info()->BeginStep();
        CallAfter(flight.duration,
                  [v = &Views(), info = Info(), order, face = r.face]
                  {
                      info->EndStep();
                      v->SetMainCardType(order, face);
                  });
        return true;
    }
};

// Undo of a pop: the main card flies back to the pile, with side, flip and angles the reverse of
// the forward flight.
template <> class Processor<K::PopSlotCard_R> final : public ProcessorBase<K::PopSlotCard_R>
{
    bool Begin(Record& r) override
    {
        // The face on show must be read before SetMainCardType replaces it, or the flying card
        // would carry the earlier face.
        const auto flight = Flight(false, V::MoveSide::Left, V::MoveFlip::Reverse, Views().GetMainCardFace(),
                                   Main, SlotTop, 360, Views().GetTopSlotCardAngle());
        Views().PlayCardFlight(flight);
        // Set at once rather than on landing, so the earlier main card is in view as soon as the
        // other one leaves.
        Views().SetMainCardType(Views().IncMainCardLogicOrder(), r.face);
        System().RefreshPlusCardGroup();
        System().RefreshExitGroup();
        Info()->BeginStep();
        CallAfter(flight.duration,
                  [v = &Views(), info = Info()]
                  {
                      info->EndStep();
                      // The pile grows when the card arrives, so no extra card shows there during
                      // the flight.
                      v->IncSlotCount(1);
                  });
        return true;
    }
};

// Undo of a merge: the main card flies back to its cell, and the cards it had uncovered close
// again as the flight starts.
template <> class Processor<K::MergeMainCard_R> final : public ProcessorBase<K::MergeMainCard_R>
{
    // Stays running until the card has landed back in its cell.
    void OnUpdate() override {}
    bool Begin(Record& r) override
    {
        System().RefreshExitGroup();
        // Takes the face on show now; the SetMainCardType call below overwrites it with the face
        // from the record.
        const auto flight = Flight(true, V::MoveSide::Random, V::MoveFlip::None, Views().GetMainCardFace(),
                                   Main, Cell(r.cardIndex), 0, 360);
        Views().PlayCardFlight(flight);
        for (int32_t l : r.links)
            SetCardOpen(Views(), l, false);
        Views().SetMainCardType(Views().IncMainCardLogicOrder(), r.face);
        Info()->BeginStep();
        CallAfter(flight.duration,
                  [this, v = &Views(), info = Info(), mergeReturnIndex = r.cardIndex]
                  {
                      info->EndStep();
                      // The cell is looked up again on landing, since the views may have changed
                      // during the flight. The step is ended and the run finished whether or not
                      // the cell is still there.
                      if (v->HasCell(mergeReturnIndex))
                      {
                          v->SetCellActive(mergeReturnIndex, true);
                          v->SetCardOpen(mergeReturnIndex, true, true);
                      }
                      // The sole place that finishes this kind's run, because OnUpdate is empty.
                      // Without it the processor would stay running.
                      Finish();
                  });
        return true;
    }
};

template <> class Processor<K::UseWildCard> final : public ProcessorBase<K::UseWildCard>
{
    bool Begin(Record& r) override
    {
        // The end angle is 720 against 360 for a merged card, so the wild card turns twice as far.
        // It uses the board path, and with it moveBoardCardDuration.
        const auto flight =
            Flight(true, V::MoveSide::Left, V::MoveFlip::None, r.face, WildItem, Main, 0, 720);
        Views().PlayCardFlight(flight);
        System().RefreshExitGroup();
        const int32_t order = Views().IncMainCardLogicOrder();
        Info()->BeginStep();
        CallAfter(flight.duration,
                  [v = &Views(), info = Info(), order, face = r.face]
                  {
                      info->EndStep();
                      v->SetMainCardType(order, face);
                  });
        return true;
    }
};

template <> class Processor<K::AddSlotCardByGimmick_R> final : public ProcessorBase<K::AddSlotCardByGimmick_R>
{
    bool Begin(Record& r) override
    {
        const int32_t cell = r.cardIndex;
        for (int32_t l : r.links)
            SetCardOpen(Views(), l, false);
        // A gimmick that added no cards leaves the pile and both groups as they are; the card
        // still flies back to its cell.
        if (r.count > 0)
        {
            Views().DecSlotCount(r.count);
            System().RefreshPlusCardGroup();
            System().RefreshExitGroup();
        }
        Info()->BeginStep();
        // Built after DecSlotCount, so the start angle is that of the top card left once the added
        // ones are gone. One card flies back, however many were taken off the pile.
        const auto flight = Flight(true, V::MoveSide::Random, V::MoveFlip::None, Views().GetCardFace(cell),
                                   SlotTop, Cell(cell), Views().GetTopSlotCardAngle(), 0);
        Views().PlayCardFlight(flight);
        CallAfter(flight.duration,
                  [v = &Views(), info = Info(), cell]
                  {
                      // The cell stays hidden until the card lands, then opens without a flip.
                      if (v->HasCell(cell))
                      {
                          v->SetCardOpen(cell, true, true);
                          v->SetCellActive(cell, true);
                      }
                      info->EndStep();
                  });
        return true;
    }
};

// A gimmick card leaves the board and r.count cards fly from its cell to the pile one after
// another, each raising the pile's count by one as it lands.
template <> class Processor<K::AddSlotCardByGimmick> final : public ProcessorBase<K::AddSlotCardByGimmick>
{
    bool Begin(Record& r) override
    {
        const int32_t cell = r.cardIndex;
        if (Views().HasCell(cell))
        {
            Views().SetCardOpen(cell, false, true);
            Views().SetCellActive(cell, false);
        }
        System().RefreshPlusCardGroup();
        System().RefreshExitGroup();
        for (int32_t l : r.links)
            SetCardOpen(Views(), l, true);
        // The default card info gives the flying cards no face. This is a template that each card
        // copies, with an end angle of its own.
        const auto flight = Flight(true, V::MoveSide::Random, V::MoveFlip::None, ZKTriPeaksCardInfo{},
                                   Cell(cell), SlotTop, 0, 0);
        for (int32_t i = 0; i < r.count; ++i)
        {
            // Opened before the start delay, so cards still waiting for their turn count as steps
            // too.
            Info()->BeginStep();
            // With three cards the flights start after 0, 0.15 and 0.3 s; at the default duration
            // of 0.3 s they land after about 0.3, 0.45 and 0.6 s. A count of 0 schedules nothing,
            // though the linked cards still open.
            CallAfter(static_cast<float>(i) * 0.15f,
                      [this, v = &Views(), info = Info(), flight]
                      {
                          // The card lands square on the top card as the fan lies now.
                          auto landing = flight;
                          landing.endAngle = v->GetTopSlotCardAngle();
                          v->PlayCardFlight(landing);
                          CallAfter(flight.duration,
                                    [v, info]
                                    {
                                        info->EndStep();
                                        v->IncSlotCount(1);
                                    });
                      });
        }
        return true;
    }
};

// The cards appear on the pile in one go, with no flight, so there is no step to open and nothing
// to schedule.
template <> class Processor<K::AddSlotCardByConsume> final : public ProcessorBase<K::AddSlotCardByConsume>
{
    bool Begin(Record& r) override
    {
        if (r.count > 0)
            Views().IncSlotCount(r.count);
        System().RefreshPlusCardGroup();
        System().RefreshExitGroup();
        return true;
    }
};

// Serves both directions, done and undone, because the record holds the resulting number and not
// the change.
template <> class Processor<K::UpdateCardNumber> final : public ProcessorBase<K::UpdateCardNumber>
{
    bool Begin(Record& r) override
    {
        Views().SetCardNumber(r.cardIndex, r.number);
        return true;
    }
};

template <> class Processor<K::AddGoldByGimmick> final : public ProcessorBase<K::AddGoldByGimmick>
{
    bool Begin(Record& r) override
    {
        // The mark goes from the card at once, while the gold itself is added when the flying gold
        // arrives.
        Views().SetCardTypeEx(r.cardIndex, ZKTriPeaksCardType::None);
        // The callback waits for the time the view returns, which need not equal the duration
        // passed in.
        const float t = Views().PlayAddGold(r.cardIndex, Tuning().moveAddGoldDuration);
        Info()->BeginStep();
        CallAfter(t,
                  [v = &Views(), info = Info(), addCount = r.gold]
                  {
                      info->EndStep();
                      v->AddGold(addCount);
                  });
        return true;
    }
};

template <> class Processor<K::AddCombo> final : public ProcessorBase<K::AddCombo>
{
    bool Begin(Record& r) override
    {
        const int32_t step = m_parts.board != nullptr ? m_parts.board->GetComboStep() : 0;
        // Position within the current round of the gauge. With a step of 4, a count of 5 gives 1
        // and plays Combo01, while a count of 4 gives 0 and falls through to Combo04. A step of 0
        // skips the modulo, which would divide by zero.
        const int32_t k = step > 0 ? r.comboCount % step : r.comboCount;
        Views().PlaySound(k == 1   ? V::Sound::Combo01
                          : k == 2 ? V::Sound::Combo02
                          : k == 3 ? V::Sound::Combo03
                                   : V::Sound::Combo04);
        // Must come before the reads of GetCurrCombo below, so that both the animation and
        // prevCombo see the raised gauge.
        Views().AddCombo(r.added);
        const float d = Tuning().moveAddComboDuration;
        Views().PlayAddCombo(Views().GetCurrCombo(), step, r.cardIndex, d);
        // A combo break meanwhile lowers the gauge: then the icon stays still.
        CallAfter(d,
                  [v = &Views(), prevCombo = Views().GetCurrCombo()]
                  {
                      if (v->GetCurrCombo() >= prevCombo)
                          v->PlayComboIconDirect();
                  });
        return true;
    }
};

template <> class Processor<K::AddComboReward> final : public ProcessorBase<K::AddComboReward>
{
    bool Begin(Record& r) override
    {
        // Waits half a second longer than the combo animation, 1 s in all by default, so the last
        // combo icon arrives before the reward sound and gold.
        CallAfter(Tuning().moveAddComboDuration + 0.5f,
                  [v = &Views(), addCount = r.gold]
                  {
                      v->PlaySound(V::Sound::ComboComplete);
                      v->AddComboReward(1);
                      v->UpdateComboUI(false);
                      v->AddGold(addCount);
                  });
        return true;
    }
};

template <> class Processor<K::GameWin> final : public ProcessorBase<K::GameWin>
{
    float m_hold = 2.0f;
    void OnUpdate() override
    {
        // Unlike most kinds, this one holds its run open until the delay has passed on its own
        // clock, which starts at 0 in Start.
        if (m_hold <= GetElapsed())
            Finish();
    }
    bool Begin(Record&) override
    {
        Views().PlayGameWinAnim();
        m_hold = Tuning().delayGameWinTime;
        return true;
    }
};
} // namespace

// The kind list expands to one case per kind. A kind added there also needs a
// ZKTriPeaksRenderData_ class of the same name, or this does not compile.
std::unique_ptr<ZKTriPeaksRenderData> ZKTriPeaksRenderFactory::CreateRenderData(ZKTriPeaksRenderKind kind)
{
    switch (kind)
    {
#define ZK_TP_MAKE_DATA(v, n)                                                                                \
    case K::n:                                                                                               \
        return std::make_unique<ZKTriPeaksRenderData_##n>();
        ZK_TRIPEAKS_RENDER_KINDS(ZK_TP_MAKE_DATA)
#undef ZK_TP_MAKE_DATA
    case K::None:
    case K::MaxCount:
        break;
    }
    return nullptr;
}

// Built from the same list as the records, so the two factories cover the same kinds. None and
// MaxCount give null, which callers must expect.
std::unique_ptr<ZKTriPeaksRenderProcessor> ZKTriPeaksRenderFactory::CreateProcessor(ZKTriPeaksRenderKind kind)
{
    switch (kind)
    {
#define ZK_TP_MAKE_PROCESSOR(v, n)                                                                           \
    case K::n:                                                                                               \
        return std::make_unique<Processor<K::n>>();
        ZK_TRIPEAKS_RENDER_KINDS(ZK_TP_MAKE_PROCESSOR)
#undef ZK_TP_MAKE_PROCESSOR
    case K::None:
    case K::MaxCount:
        break;
    }
    return nullptr;
}
