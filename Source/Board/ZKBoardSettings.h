#pragma once

// The stage values that ZKBoardModel::Setup keeps: the size, the play-window
// rows, the five in-board limits of the supply and the six switches.
struct ZKBoardSettings
{
    int Width = 0;
    int Height = 0;
    int DuckLimit = 0; // CheckDuck1x1InBoardCount
    int BalloonLimit = 0; // CheckBalloonInBoardCount
    int RabbitCandyBoxLimit = 0; // CheckRabbitCandyBoxInBoardCount
    int CarpetBundleLimit = 0; // CheckCarpetBundleInBoardCount
    int FlowerpotLimit = 0; // CheckFlowerpotInBoardCount
    bool GenerateOverMissionCount = false; // IsGenOverMissionBlockCount
    bool DuckSupplyNotSameLine = false; // IsDuckSupplyNotSameLine
    bool NoBubbleInFirstFill = false; // IsBubbleNotInitGen
    bool NoButterflyInFirstFill = false; // IsButterFlyNotInitGen
    int VisibleRows = 10; // MaxBoardSizeYPerRound
    bool HasFallDirections = false; // FulldownDirInfoList not empty
    bool HasPortals = false; // PortalList not empty
};
