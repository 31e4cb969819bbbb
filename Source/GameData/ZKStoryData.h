/*
 * Describes story speakers and dialogues as tagged records and keeps both in one category, keyed
 * by number. A talk nests two levels deep: it lists talkers, and each talker lists its contents.
 * The element classes therefore stand before the classes that list them. Callers reach users and
 * talks through the two lookups at the end.
 */
#pragma once

// Story dialogues: who speaks and what. Stored and loaded only for now.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>

#define ZK_STORY_USER_TYPES(X) X(Me, 0) X(Friend, 1)
// The numbers are given explicitly, so a new member should take an unused one and leave Me and
// Friend as they are.
ZK_TAG_ENUM(ZKStoryUserType, ZK_STORY_USER_TYPES)

#define ZK_STORY_USER_DATA_FIELDS(F)                                                                         \
    F(UInt, uint32_t, UID, "UID")                                                                            \
    F(Enum, ZKStoryUserType, StoryUserType, "StoryUserType")                                                 \
    F(Translation, uint32_t, NameUID, "NameUID", Name)                                                       \
    F(Atlas, std::string, IconAtlas, "IconAtlas")                                                            \
    F(Sprite, std::string, IconSprite, "IconSprite")                                                         \
    F(None, std::string, Name, "")
class ZKStoryUserData final : public ZKTagData
{
    // The NameUID row names the member Name as its last argument, which ties the text id to its
    // string. Renaming Name means changing both rows.
    ZK_TAG_CLASS(ZKStoryUserData, ZKTagData, "StoryUserData", ZK_STORY_USER_DATA_FIELDS)
};

#define ZK_STORY_TALKER_CONTENTS_DATA_FIELDS(F)                                                              \
    F(Translation, uint32_t, TextUID, "TextUID", Text)                                                       \
    F(Atlas, std::string, ImageAtlas, "ImageAtlas")                                                          \
    F(Sprite, std::string, ImageSprite, "ImageSprite")                                                       \
    F(None, std::string, Text, "")
// Text is tied to TextUID in the same way as Name is to NameUID in the user record.
class ZKStoryTalkerContentsData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKStoryTalkerContentsData, ZKTagData, "StoryTalkerContentsData",
                 ZK_STORY_TALKER_CONTENTS_DATA_FIELDS)
};

#define ZK_STORY_TALKER_DATA_FIELDS(F)                                                                       \
    F(UInt, uint32_t, TalkerLinkUID, "TalkerLinkUID")                                                        \
    F(List, ZKStoryTalkerContentsData, ContentsList, "ContentsList")
// TalkerLinkUID is a plain number and not a pointer, so code that resolves it must be ready to
// find no match.
class ZKStoryTalkerData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKStoryTalkerData, ZKTagData, "StoryTalkerData", ZK_STORY_TALKER_DATA_FIELDS)
};

#define ZK_STORY_TALK_DATA_FIELDS(F)                                                                         \
    F(UInt, uint32_t, UID, "UID")                                                                            \
    F(String, std::string, NameForTool, "NameForTool")                                                       \
    F(List, ZKStoryTalkerData, TalkerList, "TalkerList")
// Talkers and their contents have no key in the category maps; they are reached only by walking
// TalkerList of a talk.
class ZKStoryTalkData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKStoryTalkData, ZKTagData, "StoryTalkData", ZK_STORY_TALK_DATA_FIELDS)
};

#define ZK_STORY_CATEGORY_FIELDS(F)                                                                          \
    F(Map, uint32_t, UserDataContainer, "UserDataContainer", ZKStoryUserData)                                \
    F(Map, uint32_t, TalkDataContainer, "TalkDataContainer", ZKStoryTalkData)
class ZKStoryCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKStoryCategory, ZKTagCategory, "StoryCategory", ZK_STORY_CATEGORY_FIELDS)

public:
    // Answers null for an unknown uid. The map entry keeps ownership, so the caller must not
    // delete the result, and the record can be changed through it although the method is const.
    ZKStoryUserData* GetStoryUserByUID(uint32_t uid) const
    {
        const auto* found = UserDataContainer.Find(uid);
        return found ? found->get() : nullptr;
    }
    // Searches the talks only. Users and talks are separate maps, so the same uid may exist in
    // both and mean unrelated rows.
    ZKStoryTalkData* GetStoryTalkByUID(uint32_t uid) const
    {
        const auto* found = TalkDataContainer.Find(uid);
        return found ? found->get() : nullptr;
    }
};
