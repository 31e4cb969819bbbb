/*
 * Runs the whole stage build on the parts it is given, from checking the setup to the finished
 * first fill. Supply is registered before the layout because BuildLayout takes the generator, and
 * paths and fall links are in place before the generator runs. The later steps work on the filled
 * board, so moving a step also changes what the following ones see.
 */
#include "ZKBoardStageBuilder.h"

#include "ZKBlock.h"
#include "ZKBlockGenerator.h"
#include "ZKBoardBuilder.h"
#include "ZKBoardModel.h"
#include "ZKBoardSetup.h"
#include "ZKBoardTuning.h"
#include "ZKRandom.h"

engine::Status ZKBoardStageBuilder::BuildAndFill(const ZKBoardSetup& setup, const Parts& p)
{
    engine::Status valid = ZKBoardBuilder::Validate(setup);
    if (!valid)
        return valid;
    // The caller's setup is const, so the two flags are set on a copy. Deriving them from the
    // lists keeps them right for a setup filled by hand as well.
    ZKBoardSetup staged = setup;
    staged.Settings.HasFallDirections = !setup.FulldownDirInfoList.empty();
    staged.Settings.HasPortals = !setup.Portals.empty();

    p.Generator.Reset();
    p.Generator.RegisterSupply(staged);
    engine::Status built = ZKBoardBuilder::BuildLayout(p.Board, staged, p.Generator);
    if (!built)
        return built;
    // One pipe cell is enough to mark supply mode, so the search stops at the first.
    for (const ZKBoardCell* c : p.Board.GetCells())
        if (c->IsPipe())
        {
            p.Generator.MarkSupplyMode();
            break;
        }
    p.Generator.SetNormalSide(true);
    ZKBoardBuilder::ApplyCellPaths(p.Board, staged);
    // PvP takes precedence: its links are rebuilt for the side even when the stage has custom fall
    // directions. Otherwise an empty direction list means the standard links.
    if (staged.IsPvp)
        p.Generator.RebuildFallLinksForSide();
    else if (staged.FulldownDirInfoList.empty())
        p.Generator.BuildFallLinks();
    else
        p.Generator.BuildCustomFallLinks(staged.FulldownDirInfoList);
    p.Board.RebuildLists();
    p.Generator.CollectGeneratorCells();
    p.Generator.Run(staged, p.Finder);
    ZKBoardBuilder::ApplyColorPlates(p.Board);

    // The draw happens only when neither switch decides and the seed is
    // not fixed.
    if (!staged.HasFixedRandomSeed)
    {
        // Force wins over DontCheck when both are set. With neither set, a rate of 0.5 runs the
        // check for draws below 0.5. A fixed seed skips the block, forced check included.
        bool check = staged.ForceCheckCandyRainbow;
        if (!check && !staged.DontCheckCandyRainbow)
            check = p.Random.NextFloat(1.0f) < p.Tuning.CheckCandyrainbowPlacementRate;
        if (check)
            p.Generator.CheckCandyRainbowPlacement(p.Finder, false, false);
    }
    // Comes after the plates and the candy rainbow check, so matches that those steps leave ready
    // are caught too.
    if (p.Generator.HasAnyMatch())
        p.Generator.PlaceNotMatchRetry();
    ZKBoardBuilder::Finish(p.Board);
    return {};
}
