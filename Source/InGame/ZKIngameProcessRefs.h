/*
 * Bundles plain pointers to the parts of one play, so that a state receives them in a single copy.
 * Copying the struct copies addresses only: what one state changes through a pointer is seen by
 * the others holding the same set, and the parts must outlive them.
 */
#pragma once

// Declarations are enough for pointers; a source file that calls into a part includes that part's
// header itself.
class ZKActorManager;
class ZKBlockGenerator;
class ZKBlockHitProcessor;
class ZKBoardModel;
class ZKCommandQueue;
class ZKGamePropertyData;
class ZKGimmickSystem;
class ZKGradePointCalculator;
class ZKIBoardRefill;
class ZKIIngameHost;
class ZKIIngamePresentation;
class ZKIIngameTurnScreen;
class ZKIngameContext;
class ZKIngameGameMode;
class ZKIngameInfoData;
class ZKIngameInputMode;
class ZKIngamePlayState;
class ZKIngameRequestQueue;
class ZKMatchFinder;
class ZKPlayerInputController;
class ZKRandom;
class ZKSkillExecuterManager;
struct ZKIngameStartInfo;

// The parts of a play every state reaches. The factory hands the same set to
// each state; a state owns none of them.
struct ZKIngameProcessRefs
{
    ZKIngameContext* Context = nullptr;
    ZKGradePointCalculator* GradePoints = nullptr;
    ZKBlockHitProcessor* BlockProcess = nullptr;
    ZKPlayerInputController* Input = nullptr;
    ZKIngameRequestQueue* Requests = nullptr;
    ZKIngameInfoData* Info = nullptr;
    ZKIngamePlayState* State = nullptr;
    ZKIIngamePresentation* Presentation = nullptr;
    ZKIngameGameMode* GameMode = nullptr;
    ZKBoardModel* Board = nullptr;
    ZKMatchFinder* Finder = nullptr;
    ZKIngameInputMode* InputMode = nullptr;
    ZKBlockGenerator* Generator = nullptr;
    ZKIBoardRefill* Refill = nullptr;
    ZKRandom* Random = nullptr;
    ZKActorManager* Actors = nullptr;
    ZKGimmickSystem* Gimmicks = nullptr;
    ZKSkillExecuterManager* Executers = nullptr;
    ZKCommandQueue* Commands = nullptr;
    // Pointer to const, as Properties is: states read these through the set but cannot change
    // them.
    const ZKIngameStartInfo* StartInfo = nullptr;
    ZKIIngameHost* Host = nullptr;
    const ZKGamePropertyData* Properties = nullptr;
    // May be none: nothing shows the turns.
    ZKIIngameTurnScreen* Screen = nullptr;
};
