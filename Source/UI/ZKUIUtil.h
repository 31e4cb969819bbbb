/*
 * Answers, for the board's views, which picture belongs to a block, floor, cell edge or piece of
 * road. The answers are plain text, flags or direction values, so a caller needs no object but
 * must itself test for empty text or nullopt before handing a name on. Road and conveyor names
 * come about in two steps: grid offsets become direction bits, and the joined bits pick the name.
 * The Frog and Car road functions run through the same rules, so a pair gives equal results for
 * equal input.
 */
#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKUIBoardKinds.h"

#include "engine/Math.h"

#include <optional>
#include <string>

class ZKIngameInfoData;
class ZKMissionTarget;
class ZKRoadInfo;

namespace engine::ui
{
// The sprite is used here through a pointer alone, so the forward declaration is enough and
// includers are spared the engine's sprite header.
class Sprite;
}

// The stateless rules that turn board values into atlas sprite names, atlas
// paths and view kinds. A value without an entry gives the empty text; the
// corner and side families give no text at all outside their masks.
class ZKUIUtil final
{
public:
    // Blocks.
    static std::string GetColorBlockSpriteName(ZKBlockColor color, ZKBlockType type);
    static std::string GetColorBlockSpriteNameNormal(ZKBlockColor color);
    static std::string GetGimmickSpriteName(ZKBlockType type);
    // cover has no effect on the result: two calls that differ only in it give the same name.
    static std::string GetBlockIconSpriteName(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover);
    static std::string GetBombIconSpriteName(ZKBlockColor color, ZKBlockType type);
    static std::string GetMergeMatchBlockSpriteName(int grade);
    // Grades run from 1 to 12. Outside that range this and the two names built on it, number and
    // label, are empty.
    static std::string GetGradeSpriteName(int grade);
    static std::string GetGradeNumberSpriteName(int grade);
    static std::string GetGradeLabelName(int grade);

    // By colour.
    static std::string GetBalloonSpriteName(ZKBlockColor color);
    static std::string GetJewelSpriteName(ZKBlockColor color);
    // The ribbon a jewel on the board wears over the plain block of its colour.
    static std::string GetJewelRibbonSpriteName(ZKBlockColor color);
    static std::string GetLineDecreaserSpriteName(ZKBlockColor color);
    static std::string GetLockKeySpriteName(ZKBlockColor color);
    static std::string GetRainbowBombSpriteName(ZKBlockColor color);
    static std::string GetCurtainSpriteName(ZKBlockColor color);
    static std::string GetColorPlateSpriteName(ZKPlateColor color);
    static std::string GetColorBoxSpriteName(ZKBlockColor color, int hp);
    static std::string GetBigCakeIconSpriteName(ZKBigCakeColorCount count);

    // By hit points or step.
    static std::string GetCementSpriteName(int hp);
    static std::string GetSpiderWebSpriteName(int hp);
    static std::string GetIceBrickSpriteName(int hp);
    static std::string GetTicket2x1SpriteName(int hp);
    static std::string GetTicket1x2SpriteName(int hp);
    static std::string GetHeartRingBoxSpriteName(int n);
    static std::string GetPigSpriteName(int hp);
    static std::string GetGargoyleSpriteName(int hp);
    static std::string GetFlowerpotSpriteName(int hp);
    static std::string GetBubbleSpriteName(int hp);
    static std::string GetBrickSpriteName(int hp);
    static std::string GetJellySpriteName(int hp);
    static std::string GetFreezeSpriteName(int hp);
    static std::string GetSweaterSpriteName(int hp);
    static std::string GetTambourineSpriteName(int n);
    static std::string GetDryerSpriteName(int n);
    static std::string GetDryerGaugeSpriteName(int n);
    static std::string GetLinkBrickSpriteName(int level, int hp);

    // Cells and floors.
    static std::optional<std::string> GetCementCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetCement2CornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetOilCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetJamCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetWhiteCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetGrassCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetLinkBrickCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetBrickCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetChocolateCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetCellDecoCornerSpriteName(ZKCornerMask mask);
    static std::optional<std::string> GetMushroomBGSpriteName(ZKSideMask mask);
    static std::optional<std::string> GetBlackBoomSpriteName(ZKSideMask mask);
    static std::string GetFloorSpriteName(ZKCellFloor floor, int hp);
    static std::string GetCarpetSpriteName(ZKCarpetEnds ends, bool flag);
    static std::string GetPipeSpriteName(ZKPipeEnds ends, ZKBoardSide side);
    // This and the next function describe one border from its two cells: leaving by Top is Top_Out
    // here and Bottom_In for the neighbour there.
    static ZKBoardEdgeFlags GetSideOutFlag(ZKBoardSide side);
    static ZKBoardEdgeFlags GetOppositeSideInFlag(ZKBoardSide side);

    // Conveyors, roads and rails.
    static ZKRoadDirection GetNeighbourDirection(ZKGridPoint point, ZKGridPoint neighbour);
    static ZKRoadDirection GetNeighbourDirections(ZKGridPoint point, ZKGridPoint previous, ZKGridPoint next);
    static std::string GetMovingWalkSpriteName(ZKRoadDirection shape);
    static std::string GetMovingWalkTopSpriteName(ZKRoadDirection shape);
    // index is the neighbour's place in the path, while x and y are the cell asked about; an index
    // off either end gives None.
    static ZKRoadDirection GetFrogRoadNeighbourDirection(const ZKRoadInfo& road, int x, int y, int index);
    static ZKRoadDirection GetCarRoadNeighbourDirection(const ZKRoadInfo& road, int x, int y, int index);
    static ZKRoadDirection GetFrogRoadShape(const ZKRoadInfo& road, int x, int y);
    static ZKRoadDirection GetCarRoadShape(const ZKRoadInfo& road, int x, int y);
    // First marks the cell the vehicle stands on now, wherever that is along the path, so the
    // answer changes as the vehicle moves.
    static ZKRoadPointKind GetFrogRoadPointKind(const ZKRoadInfo& road, int x, int y);
    static ZKRoadPointKind GetCarRoadPointKind(const ZKRoadInfo& road, int x, int y);
    static std::string GetRailroadSpriteName(ZKRoadDirection shape, bool arrow);
    static std::string GetCarRailSpriteName(ZKRoadDirection shape, bool arrow);
    static std::string GetFrogRoadSpriteName(const ZKRoadInfo& road, int x, int y);
    static std::string GetCarRoadSpriteName(const ZKRoadInfo& road, int x, int y);
    // shape is the piece of rail in the cell and lit the sides to show lit; a lit value that does
    // not fit the shape gives the rail with no side suffix.
    static std::string GetFrogRailOnSpriteName(ZKRoadDirection shape, ZKRoadDirection lit);
    static std::string GetCarRailOnSpriteName(ZKRoadDirection shape, ZKRoadDirection lit);
    static std::string GetFrogRoadLitSpriteName(const ZKRoadInfo& road, ZKRoadDirection lit, int x, int y);
    static std::string GetCarRoadLitSpriteName(const ZKRoadInfo& road, ZKRoadDirection lit, int x, int y);
    static std::string GetRailGoalSpriteName(ZKRoadDirection direction);
    static std::string GetRailGoalSpriteNameAlt(ZKRoadDirection direction);
    static ZKRoadDirection GetRoadDirectionOfVector(engine::Vector2 v);
    static ZKRoadDirection GetRoadDirectionOfVectorAlt(engine::Vector2 v);
    // Takes a difference already formed as point minus neighbour; the reverse order gives the
    // opposite side.
    static ZKRoadDirection GetRoadDirectionOfPoint(ZKGridPoint offset);
    static ZKRoadDirection GetRoadDirectionOfPointAlt(ZKGridPoint offset);

    // Mission icons and special markers.
    static std::string GetMissionIconSpriteName(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                                ZKBlockCover cement, ZKCellFloor floor, ZKAnimalSize animal);
    static std::string GetAnimalSpriteName(ZKAnimalSize size);
    static std::string GetAnimalIceSpriteName(ZKAnimalSize size);
    static engine::Vector3 GetAnimalOffset(ZKAnimalSize size);
    static float GetAnimalScale(ZKAnimalSize size);
    static ZKMissionIconKind GetMissionIconKind(const ZKMissionTarget& target);
    static ZKMissionIconKind GetMissionIconKindOfSpecial(ZKSpecialIconKind kind);
    static ZKSpecialIconKind GetSpecialIconKind(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                                bool hideBubble);
    static ZKMissionIconOwner GetMissionIconOwner(const ZKIngameInfoData& info, bool enemySide);

    // View kinds and atlases.
    static ZKUIBlockKind GetUIBlockKind(ZKBlockColor color, ZKBlockType type);
    static ZKUIBlockKind GetCoverUIBlockKind(ZKBlockOverlay cover);
    static ZKUIBlockKind GetCementUIBlockKind(ZKBlockCover cement);
    static std::string GetBlockAtlasPath(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay cover,
                                         ZKBlockCover cement, ZKCellFloor floor);
    // Points the sprite at its block's atlas when that differs; null does nothing.
    static void SetBlockAtlas(engine::ui::Sprite* sprite, ZKBlockColor color, ZKBlockType type,
                              ZKBlockOverlay cover, ZKBlockCover cement, ZKCellFloor floor);
};
