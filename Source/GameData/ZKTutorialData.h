/*
 * Describes a tutorial as a start condition, rewards and a list of steps, and the table that finds
 * tutorials by uid or by stage. The enums number the choices the records store, and the F(...)
 * lists hand each record's fields to ZK_TAG_CLASS. A tutorial owns its steps, and a step owns its
 * operator, indicator, prefab and focus block records. The stage lookups use the start condition
 * and the rewards, so they work before any steps are read. For the steps call GetSequenceDataList;
 * SequenceDataList itself can still be empty.
 */
#pragma once

// The tutorial table. With binary tables a tutorial's steps are not in the
// table: each tutorial's full record lives in a file of its own, read the
// first time the steps are asked for.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"
#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The numbers matter as well as the names, because IsIngameType compares them: 1 to 7 and 15 count
// as in-game, while 0, 8 to 14 and 16 to 18 do not. The EnterIngameUI kinds, 9 to 12, are thus not
// in-game in this sense despite their names. Giving a kind another number can change which
// tutorials the stage checks find.
#define ZK_TUTORIAL_START_CONDITION_TYPES(X)                                                                 \
    X(OnlyExplain, 0)                                                                                        \
    X(IngameStageStart, 1)                                                                                   \
    X(IngameStageStartForFreeWeapon, 2)                                                                      \
    X(IngameStageClear, 3)                                                                                   \
    X(IngameTriPeaksStart, 4)                                                                                \
    X(IngameTriPeaksFocusSlotCard, 5)                                                                        \
    X(IngameTriPeaksCannotBehaviour, 6)                                                                      \
    X(IngameTriPeaksRepeatTutorial, 7)                                                                       \
    X(EnterField, 8)                                                                                         \
    X(EnterIngameUIForWeapon, 9)                                                                             \
    X(EnterIngameUIForFreeBoost, 10)                                                                         \
    X(EnterIngameUIForFreeBoostNoSkil, 11)                                                                   \
    X(EnterIngameUIForFreeWeapon, 12)                                                                        \
    X(EnterHomePuzzleContents, 13)                                                                           \
    X(EnterHomeTripeaks, 14)                                                                                 \
    X(IngameUseSkill, 15)                                                                                    \
    X(AlbumTutorial, 16)                                                                                     \
    X(AlbumExitTutorial, 17)                                                                                 \
    X(AlbumExitButtonTutorial, 18)
// A kind added as 19 or higher counts as in-game at once, because it lies above
// AlbumExitButtonTutorial. If it is not tied to a stage, IsIngameType has to change with it.
ZK_TAG_ENUM(ZKTutorialStartConditionType, ZK_TUTORIAL_START_CONDITION_TYPES)

#define ZK_TUTORIAL_COMPLETE_SEND_TYPES(X) X(NotSend, 0) X(Immediate, 1) X(Complete, 2)
ZK_TAG_ENUM(ZKTutorialCompleteSendType, ZK_TUTORIAL_COMPLETE_SEND_TYPES)

#define ZK_TUTORIAL_START_REWARD_TYPES(X) X(Reward, 0) X(ConsumeItem, 1) X(Skill, 2)
ZK_TAG_ENUM(ZKTutorialStartRewardType, ZK_TUTORIAL_START_REWARD_TYPES)

#define ZK_TUTORIAL_COMPLETE_TYPES(X)                                                                        \
    X(ClickOperator, 0)                                                                                      \
    X(ClickButton, 1)                                                                                        \
    X(SwapBlock, 2)                                                                                          \
    X(SelectActiveBlock, 3)                                                                                  \
    X(UseItem, 4)                                                                                            \
    X(SelectSkill, 5)                                                                                        \
    X(UseSkill, 6)                                                                                           \
    X(UseOrCancelSkill, 7)                                                                                   \
    X(SelectItem, 8)                                                                                         \
    X(UseTripeaksBoardCard, 9)                                                                               \
    X(UseTripeaksSlotCard, 10)                                                                               \
    X(ShowBlockInfo, 11)                                                                                     \
    X(EndTurn, 12)                                                                                           \
    X(OnemoreTime, 13)                                                                                       \
    X(StartOtherTurn, 14)                                                                                    \
    X(SelectSkillShow, 15)                                                                                   \
    X(SelectSkillComplete, 16)
ZK_TAG_ENUM(ZKTutorialCompleteType, ZK_TUTORIAL_COMPLETE_TYPES)

#define ZK_TEXTBOX_ANCHOR_TYPES(X) X(None, 0) X(Top, 1) X(Bottom, 2) X(Middle, 3)
ZK_TAG_ENUM(ZKTextboxAnchorType, ZK_TEXTBOX_ANCHOR_TYPES)
#define ZK_OPERATOR_APPEAR_TYPES(X) X(None, 0) X(Appear, 1) X(Focus, 2)
ZK_TAG_ENUM(ZKOperatorAppearType, ZK_OPERATOR_APPEAR_TYPES)
#define ZK_OPERATOR_DISAPPEAR_TYPES(X) X(None, 0) X(Disappear, 1) X(UnFocus, 2)
ZK_TAG_ENUM(ZKOperatorDisappearType, ZK_OPERATOR_DISAPPEAR_TYPES)
#define ZK_INDICATOR_SHAPE_TYPES(X) X(Round, 0) X(Rectangle, 1) X(Target, 2)
ZK_TAG_ENUM(ZKIndicatorShapeType, ZK_INDICATOR_SHAPE_TYPES)
#define ZK_TUTORIAL_PREFAB_ANCHOR_TYPES(X) X(None, 0) X(Bottom, 1)
ZK_TAG_ENUM(ZKTutorialPrefabAnchorType, ZK_TUTORIAL_PREFAB_ANCHOR_TYPES)
#define ZK_TALKER_CHARACTER_STATE_TYPES(X) X(Idle, 0) X(Happy, 1) X(Angry, 2) X(Sad, 3) X(Panic, 4)
ZK_TAG_ENUM(ZKTalkerCharacterStateType, ZK_TALKER_CHARACTER_STATE_TYPES)
#define ZK_TALKER_LOCATION_TYPES(X) X(Left, 0) X(Right, 1) X(Center, 2) X(MaxCount, 3)
ZK_TAG_ENUM(ZKTalkerLocationType, ZK_TALKER_LOCATION_TYPES)
#define ZK_TALKER_EMOTICON_TYPES(X)                                                                          \
    X(None, 0)                                                                                               \
    X(Happy, 1) X(Heart, 2) X(Exclamation, 3) X(Question, 4) X(Angry, 5) X(Sweat, 6) X(MentalBreak, 7)
ZK_TAG_ENUM(ZKTalkerEmoticonType, ZK_TALKER_EMOTICON_TYPES)
#define ZK_TALKER_ANIMATION_TYPES(X) X(None, 0) X(NormalUpDown, 1) X(FastLeftRight, 2)
ZK_TAG_ENUM(ZKTalkerAnimationType, ZK_TALKER_ANIMATION_TYPES)
#define ZK_TALKER_APPEAR_TYPES(X) X(None, 0) X(Appear, 1)
ZK_TAG_ENUM(ZKTalkerAppearType, ZK_TALKER_APPEAR_TYPES)
#define ZK_TALKER_DISAPPEAR_TYPES(X) X(None, 0) X(Disappear, 1)
ZK_TAG_ENUM(ZKTalkerDisappearType, ZK_TALKER_DISAPPEAR_TYPES)
#define ZK_TALKER_FOCUS_TYPES(X) X(None, 0) X(Focus, 1) X(UnFocus, 2)
ZK_TAG_ENUM(ZKTalkerFocusType, ZK_TALKER_FOCUS_TYPES)

// For the in-game condition types Value1 is the stage id.
#define ZK_TUTORIAL_START_CONDITION_DATA_FIELDS(F)                                                           \
    F(Enum, ZKTutorialStartConditionType, TutorialStartConditionType, "TutorialStartConditionType")          \
    F(UInt, uint32_t, Value1, "Value1")                                                                      \
    F(UInt, uint32_t, Value2, "Value2")                                                                      \
    F(UInt, uint32_t, Value3, "Value3")                                                                      \
    F(UInt, uint32_t, Value4, "Value4")
class ZKTutorialStartConditionData final : public ZKTagData
{
    // The name given as text is a literal without the ZK prefix, so renaming the C++ class leaves
    // it unchanged. The other records here follow the same pattern.
    ZK_TAG_CLASS(ZKTutorialStartConditionData, ZKTagData, "TutorialStartConditionData",
                 ZK_TUTORIAL_START_CONDITION_DATA_FIELDS)

public:
    // Tied to a stage: the in-game kinds, and any kind newer than this table knows.
    bool IsIngameType() const;
};

// Value1 is unsigned and Value2 signed, so a negative number fits only in Value2. The start
// condition differs: its four values are all unsigned.
#define ZK_TUTORIAL_START_REWARD_DATA_FIELDS(F)                                                              \
    F(Enum, ZKTutorialStartRewardType, TutorialStartRewardType, "TutorialStartReawrdType")                   \
    F(UInt, uint32_t, Value1, "Value1")                                                                      \
    F(Int, int32_t, Value2, "Value2")
// One entry of a tutorial's StartRewardDataList. IsExistRewardTutorialByStageMapUID asks only
// whether that list has entries, so a ConsumeItem or Skill entry counts there just as a Reward
// entry does.
class ZKTutorialStartRewardData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTutorialStartRewardData, ZKTagData, "TutorialStartRewardData",
                 ZK_TUTORIAL_START_REWARD_DATA_FIELDS)
};

// In the Translation row the last argument is not a default: it names Dialog, the string declared
// by the None row at the end, so the two must be renamed together. IsTextBox, IsActiveCollider and
// IsActiveColliderBG default to true, so a step that wants them off has to say so.
#define ZK_TUTORIAL_SEQUENCE_OPERATOR_DATA_FIELDS(F)                                                         \
    F(Bool, bool, IsShow, "IsShow")                                                                          \
    F(Bool, bool, IsTextBox, "IsTextBox", true)                                                              \
    F(Enum, ZKTextboxAnchorType, TextboxAnchorType, "TextboxAnchorType")                                     \
    F(Bool, bool, IsActiveCollider, "IsActiveCollider", true)                                                \
    F(Bool, bool, IsActiveColliderBG, "IsActiveColliderBG", true)                                            \
    F(Translation, uint32_t, DialogUID, "DialogUID", Dialog)                                                 \
    F(Int, int32_t, BGTopSpace, "BGTopSpace")                                                                \
    F(Float, float, LocalPositionX, "LocalPositionX")                                                        \
    F(Float, float, LocalPositionY, "LocalPositionY")                                                        \
    F(Enum, ZKOperatorAppearType, AppearType, "AppearType")                                                  \
    F(Enum, ZKOperatorDisappearType, DisappearType, "DisappearType")                                         \
    F(Int, int32_t, BalloonEmptyHeight, "BalloonEmptyHeight")                                                \
    F(None, std::string, Dialog, "")
// AppearType and DisappearType are different enums that share their numbers: 2 is Focus in the
// first and UnFocus in the second. A number taken from one must not be carried over to the other.
class ZKTutorialSequenceOperatorData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTutorialSequenceOperatorData, ZKTagData, "TutorialSequenceOperatorData",
                 ZK_TUTORIAL_SEQUENCE_OPERATOR_DATA_FIELDS)
};

// Size and collider size are separate pairs, each 300 by 300 by default. Setting SizeX to 500
// leaves ColliderSizeX at 300, so set both if they are to match.
#define ZK_TUTORIAL_SEQUENCE_INDICATOR_DATA_FIELDS(F)                                                        \
    F(Bool, bool, IsShow, "IsShow")                                                                          \
    F(Bool, bool, IsHideTexture, "IsHideTexture")                                                            \
    F(Enum, ZKIndicatorShapeType, ShapeType, "ShapeType")                                                    \
    F(Float, float, CenterPositionX, "CenterPositionX")                                                      \
    F(Float, float, CenterPositionY, "CenterPositionY")                                                      \
    F(Float, float, TargetOffsetPositionX, "TargetOffsetPositionX")                                          \
    F(Float, float, TargetOffsetPositionY, "TargetOffsetPositionY")                                          \
    F(Float, float, SizeX, "SizeX", 300.0f)                                                                  \
    F(Float, float, SizeY, "SizeY", 300.0f)                                                                  \
    F(Float, float, ColliderSizeX, "ColliderSizeX", 300.0f)                                                  \
    F(Float, float, ColliderSizeY, "ColliderSizeY", 300.0f)                                                  \
    F(String, std::string, TargetName, "TargetName")
// ShapeType has no None; its zero value is Round. Whether the indicator is wanted at all is a
// matter for IsShow, not for the shape.
class ZKTutorialSequenceIndicatorData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTutorialSequenceIndicatorData, ZKTagData, "TutorialSequenceIndicatorData",
                 ZK_TUTORIAL_SEQUENCE_INDICATOR_DATA_FIELDS)
};

// PrefabAnchorType goes by the text name TextboxAnchorType, which the operator record uses for a
// field of another enum. The two agree on None (0) but not on 1, which is Bottom here and Top
// there, so a number cannot be copied from one record to the other.
#define ZK_TUTORIAL_SEQUENCE_PREFAB_DATA_FIELDS(F)                                                           \
    F(Enum, ZKTutorialPrefabAnchorType, PrefabAnchorType, "TextboxAnchorType")                               \
    F(Prefab, std::string, PrefabPath, "PrefabPath")                                                         \
    F(Float, float, LocalPositionX, "LocalPositionX")                                                        \
    F(Float, float, LocalPositionY, "LocalPositionY")                                                        \
    F(Float, float, LocalRotationZ, "LocalRotationZ")
// A step holds these in a list and so can have none or several, whereas it has a single operator
// and a single indicator.
class ZKTutorialSequencePrefabData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTutorialSequencePrefabData, ZKTagData, "TutorialSequencePrefabData",
                 ZK_TUTORIAL_SEQUENCE_PREFAB_DATA_FIELDS)
};

// Both are signed, so a coordinate below 0 can be stored; the record itself sets no range.
#define ZK_TUTORIAL_FOCUS_BLOCK_DATA_FIELDS(F)                                                               \
    F(Int, int32_t, CoordX, "CoordX")                                                                        \
    F(Int, int32_t, CoordY, "CoordY")
// One position per entry: a step that points at three blocks has three entries in FocusBlockList.
class ZKTutorialFocusBlockData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTutorialFocusBlockData, ZKTagData, "TutorialFocusBlockData",
                 ZK_TUTORIAL_FOCUS_BLOCK_DATA_FIELDS)
};

// Registered with the tag types though no table field holds it.
#define ZK_TUTORIAL_SEQUENCE_TALKER_DATA_FIELDS(F)                                                           \
    F(UInt, uint32_t, CharacterLinkID, "CharacterLinkID")                                                    \
    F(Enum, ZKTalkerCharacterStateType, CharacterStateType, "CharacterStateType")                            \
    F(Translation, uint32_t, DialogUID, "DialogUID", Dialog)                                                 \
    F(Int, int32_t, AdjustOffsetX, "AdjustOffsetX")                                                          \
    F(Enum, ZKTalkerLocationType, LocationType, "LocationType")                                              \
    F(Enum, ZKTalkerEmoticonType, EmoticonType, "EmoticonType")                                              \
    F(Enum, ZKTalkerAnimationType, AnimationType, "AnimationType")                                           \
    F(Enum, ZKTalkerAppearType, AppearType, "AppearType")                                                    \
    F(Enum, ZKTalkerDisappearType, DisappearType, "DisappearType")                                           \
    F(Enum, ZKTalkerFocusType, FocusType, "FocusType")                                                       \
    F(None, std::string, Dialog, "")
// The enum of LocationType ends in MaxCount (3), which is the number of places from Left (0) to
// Center (2) and not a place itself; a new place goes before it and raises it. State and emoticon
// share names but not numbers: Angry is 2 as a state and 5 as an emoticon. DialogUID and Dialog
// are paired as in the operator record.
class ZKTutorialSequenceTalkerData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTutorialSequenceTalkerData, ZKTagData, "TutorialSequenceTalkerData",
                 ZK_TUTORIAL_SEQUENCE_TALKER_DATA_FIELDS)
};

// A Class field is a pointer owned by the record and can be null, as the test on a tutorial's
// StartConditionData shows; test OperatorData and IndicatorData in the same way before use. The
// two CompleteValue fields are plain signed numbers, and the record does not check them against
// CompleteType.
#define ZK_TUTORIAL_SEQUENCE_DATA_FIELDS(F)                                                                  \
    F(String, std::string, Name, "Name")                                                                     \
    F(Enum, ZKTutorialCompleteType, CompleteType, "CompleteType")                                            \
    F(Int, int32_t, CompleteValue1, "CompleteValue1")                                                        \
    F(Int, int32_t, CompleteValue2, "CompleteValue2")                                                        \
    F(Float, float, DelayShowTime, "DelayShowTime")                                                          \
    F(Float, float, DelayHideTime, "DelayHideTime")                                                          \
    F(Float, float, ForceShowingTimeSec, "ForceShowingTimeSec")                                              \
    F(Float, float, TimeScale, "TimeScale")                                                                  \
    F(Float, float, RestoreTimeScaleDelayTimeSec, "RestoreTimeScaleDelayTimeSec")                            \
    F(Bool, bool, IsStopMainProcess, "IsStopMainProcess")                                                    \
    F(Bool, bool, IsSkillFull, "IsSkillFull")                                                                \
    F(Bool, bool, IsStopIngameEffect, "IsStopIngameEffect")                                                  \
    F(Class, ZKTutorialSequenceOperatorData, OperatorData, "OperatorData")                                   \
    F(Class, ZKTutorialSequenceIndicatorData, IndicatorData, "IndicatorData")                                \
    F(List, ZKTutorialSequencePrefabData, PrefabDataList, "PrefabDataList")                                  \
    F(Bool, bool, IsSkipButtonHide, "IsSkipButtonHide")                                                      \
    F(Bool, bool, IsBalloonPrefabList, "IsBalloonPrefabList")                                                \
    F(Bool, bool, IncHighPanelDepth, "IncHighPanelDepth")                                                    \
    F(List, ZKTutorialFocusBlockData, FocusBlockList, "FocusBlockList")
// A step has a name but no uid. Code that refers to a step by its index in SequenceDataList
// depends on the order of that list. CompleteType has no None, so its zero value already stands
// for a way to complete, ClickOperator.
class ZKTutorialSequenceData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTutorialSequenceData, ZKTagData, "TutorialSequenceData", ZK_TUTORIAL_SEQUENCE_DATA_FIELDS)
};

// CompleteSendType defaults to Immediate (1), not to the zero value NotSend. That matters to
// IsExistRewardTutorialByStageMapUID, which passes over NotSend: an in-game tutorial left at the
// default is found as soon as it has a reward. A tutorial whose StartConditionData is null is
// skipped by the stage lookups.
#define ZK_TUTORIAL_DATA_FIELDS(F)                                                                           \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, Name, "Name")                                                                     \
    F(Enum, ZKTutorialCompleteSendType, CompleteSendType, "CompleteSendType",                                \
      ZKTutorialCompleteSendType::Immediate)                                                                 \
    F(Class, ZKTutorialStartConditionData, StartConditionData, "StartConditionData")                         \
    F(List, ZKTutorialStartRewardData, StartRewardDataList, "StartRewardDataList")                           \
    F(List, ZKTutorialSequenceData, SequenceDataList, "SequenceDataList")
// The record exists in two forms: whole in its own file, and possibly without steps in the table.
// The steps, once loaded, stay in the record, so later calls read no file. The other fields remain
// those of the table even where the file holds different ones.
class ZKTutorialData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTutorialData, ZKTagData, "TutorialData", ZK_TUTORIAL_DATA_FIELDS)

public:
    using SequenceList = std::vector<std::unique_ptr<ZKTutorialSequenceData>>;

    // Joined straight to the key name, so it must end in a slash. Tutorial 3 is asked for as this
    // path followed by Tutorial_3, without ms_Ext.
    static constexpr std::string_view ms_FilePath = "Exteral Resources/Tag/Binary/Tutorial/";
    static constexpr std::string_view ms_FileName = "Tutorial_";
    // Added by the export alone, which writes tutorial 3 as Tutorial_3.bytes.
    static constexpr std::string_view ms_Ext = ".bytes";

    // Puts the uid in decimal after ms_FileName, without leading zeros. Files already exported are
    // found only as long as this result stays the same.
    static std::string GetFileKeyName(uint32_t uid);

    // The steps; with binary tables they are read from the tutorial's file on
    // first use (none when the file is missing). A damaged file is an error
    // and leaves the list as it was.
    engine::Result<const SequenceList*> GetSequenceDataList();

    // Export: this tutorial's file in the folder, then its steps are dropped
    // so the table is written without them.
    engine::Status SaveBinaryDataAll(const std::filesystem::path& folder);
};

// A list and not a map by uid, so a lookup walks it and nothing in its form keeps a uid from
// occurring twice. The entries must not be null, because the lookups use them without a test.
#define ZK_TUTORIAL_CATEGORY_FIELDS(F) F(List, ZKTutorialData, Datas, "Datas")
// Owns the tutorials. The export clears a tutorial's steps as soon as its file is written and ends
// at the first failure, so the tutorials before that point have lost their steps by then. Load the
// table again before a new export to the same folder, or their files are rewritten without steps.
class ZKTutorialCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKTutorialCategory, ZKTagCategory, "TutorialCategory", ZK_TUTORIAL_CATEGORY_FIELDS)

public:
    // Null when no tutorial has the uid. The caller can change the tutorial through the pointer
    // even on a const table, and GetSequenceDataList needs that, as it is not const.
    ZKTutorialData* GetDataByUID(uint32_t uid) const;
    // Any condition kind whose Value1 is the stage; 0 when none.
    uint32_t GetExistTutorialIDByStageMapUID(uint32_t stageMapUID) const;
    // Counts in-game conditions only. An EnterField tutorial whose Value1 equals the stage gives
    // false here, while GetExistTutorialIDByStageMapUID returns its uid, so neither answer can be
    // worked out from the other.
    bool IsExistTutorialByStageMapUID(uint32_t stageMapUID) const;
    // One tutorial must meet every condition by itself: an in-game condition on this stage, a send
    // type other than NotSend and at least one reward. A tutorial with a reward but NotSend, next
    // to another that sends but has no reward, gives false.
    bool IsExistRewardTutorialByStageMapUID(uint32_t stageMapUID) const;
    // Stops at the first tutorial that cannot be written.
    engine::Status SaveBinaryDataAll(const std::filesystem::path& folder);
};
