#pragma once

// The action states of a render block, once: the kind enumeration, the
// state table and the tests that visit every kind expand from this list.
// Own: the state is built here (Source/Render/States). Later: the state
// belongs to a presentation that brings it through ZKIRenderBlockStateFactory;
// until one does, the kind's slot refuses every record.
#define ZK_RENDER_BLOCK_STATES(X)                                                                            \
    X(Idle, 1, Own)                                                                                          \
    X(SwapSuccess, 2, Own)                                                                                   \
    X(SwapFailed, 3, Own)                                                                                    \
    X(MovingwalkMove, 4, Later)                                                                              \
    X(SkillBroomstick, 5, Later)                                                                             \
    X(BalloonMove, 6, Later)                                                                                 \
    X(FullStepDown, 7, Later)                                                                                \
    X(DebugFullStepDown, 8, Later)                                                                           \
    X(Shuffle, 9, Own)                                                                                       \
    X(PossibleSwap, 10, Own)                                                                                 \
    X(BombExt, 11, Own)                                                                                      \
    X(MakeSpecialBlock, 12, Own)                                                                             \
    X(GimmickExecute, 13, Own)                                                                               \
    X(GimmickChangeValue, 14, Own)                                                                           \
    X(FrogMove, 15, Later)                                                                                   \
    X(CarMove, 16, Later)                                                                                    \
    X(MouseMove, 17, Later)                                                                                  \
    X(GimmickHit, 18, Own)                                                                                   \
    X(GimmickHitIdle, 19, Own)                                                                               \
    X(GimmickShow, 20, Own)                                                                                  \
    X(GimmickHide, 21, Own)
