/*
 * Holds the account copy as plain records that describe themselves: the Fields template of a
 * record hands its keys and members to a visitor, so code that walks a record needs no list of its
 * own. The root record nests five single records and keeps the repeated ones in vectors. A macro
 * gives the root count, lookup and add functions for its record lists, all going through one
 * shared list helper. The records do not check their own values; limits and ids are tested by the
 * code that reads the text.
 */
#pragma once

#include "ZKSaveJson.h"
#include "ZKSaveList.h"

#include <cstdint>
#include <string>
#include <vector>

// The backend's copy of the account save: one record with short keys, and
// the small records nested in it. The keys are the JSON keys, in the order
// of the text; a missing key keeps the new-record value.

struct ZKUserAuthServerPuzzleContentsData
{
    int32_t PZTC = 0;
    int32_t CET = 0;
    int32_t BCL = 0;
    int64_t OTS = 0;
    // Copied whole in both directions between save and copy, so the order of its entries is kept.
    std::vector<int64_t> TMCT;
    // Not handed to the visitor below. Building a copy from the save leaves it empty, and applying
    // a copy does not read it.
    ZKSaveUnknownMembers Unknown;
    // The visitor gets each member by non-const reference, so the same walk can read values out or
    // assign them. A new member needs its line here as well: without it the member still counts in
    // the comparison but no visitor meets it. Changing a key makes texts stored under the old key
    // fall back to the default.
    template <class V> void Fields(V& v)
    {
        v("PZTC", PZTC);
        v("CET", CET);
        v("BCL", BCL);
        v("OTS", OTS);
        v("TMCT", TMCT);
    }
    // Compares member by member, Unknown included, so two copies with equal visited values can
    // still differ.
    bool operator==(const ZKUserAuthServerPuzzleContentsData&) const = default;
};

// Shares the keys CET, BCL and OTS with the puzzle record. They do not clash, because the root
// nests the two under different keys, PZCD and TPD.
struct ZKUserAuthServerTriPeaksData
{
    int32_t TC = 0;
    int32_t CET = 0;
    int32_t BCL = 0;
    int32_t BEL = 0;
    int64_t OTS = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("TC", TC);
        v("CET", CET);
        v("BCL", BCL);
        v("BEL", BEL);
        v("OTS", OTS);
    }
    bool operator==(const ZKUserAuthServerTriPeaksData&) const = default;
};

// Mixes two units: ES is in ticks, while RT and ET are paired with save fields counted in seconds.
// They cannot be compared without converting, 10,000,000 ticks to the second.
struct ZKUserAuthServerSummerEventData
{
    int32_t EV = 0;
    // 100 ns ticks: an exact 64-bit integer, beyond a double.
    int64_t ES = 0;
    int32_t SS = 0;
    int64_t RT = 0;
    int32_t DI = 0;
    int64_t ET = 0;
    bool DA = false;
    std::vector<uint32_t> BRIDS;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("EV", EV);
        // Passed as a 64-bit integer, and a visitor must keep it one. Counted from year 1, the
        // start of 2000 is 630,822,816,000,000,000 ticks; doubles of that size are 128 apart, so a
        // trip through one would round the value.
        v("ES", ES);
        v("SS", SS);
        v("RT", RT);
        v("DI", DI);
        v("ET", ET);
        v("DA", DA);
        v("BRIDS", BRIDS);
    }
    bool operator==(const ZKUserAuthServerSummerEventData&) const = default;
};

// Carries two seasons side by side: BN, SC and ST belong to the current one, and PBN, PSC and PST
// are their counterparts from the season before. TC and RT have no such counterpart.
struct ZKUserAuthServerMergeMatchData
{
    int32_t TC = 0;
    int64_t SC = 0;
    int32_t BN = 0;
    int64_t ST = 0;
    int64_t RT = 0;
    int32_t PBN = 0;
    int64_t PSC = 0;
    int64_t PST = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("TC", TC);
        v("SC", SC);
        v("BN", BN);
        v("ST", ST);
        v("RT", RT);
        v("PBN", PBN);
        v("PSC", PSC);
        v("PST", PST);
    }
    bool operator==(const ZKUserAuthServerMergeMatchData&) const = default;
};

// A leading P is no sure sign of the previous season here: PSC and PST are the earlier SC and ST,
// but PC is paired with the play count and PES with the enemy score. TWC, TLC and TPC are the
// totals beside WC, LC and PC; the record keeps all six as separate numbers and derives none from
// another.
struct ZKUserAuthServerPvpData
{
    int64_t WGCTS = 0;
    int32_t WFAC = 0;
    int64_t WFNRS = 0;
    int64_t PES = 0;
    int64_t TBS = 0;
    int32_t TWC = 0;
    int32_t TLC = 0;
    int32_t TPC = 0;
    int32_t WC = 0;
    int32_t LC = 0;
    int32_t PC = 0;
    int64_t SC = 0;
    int64_t ST = 0;
    int64_t RT = 0;
    int64_t PSC = 0;
    int64_t PST = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("WGCTS", WGCTS);
        v("WFAC", WFAC);
        v("WFNRS", WFNRS);
        v("PES", PES);
        v("TBS", TBS);
        v("TWC", TWC);
        v("TLC", TLC);
        v("TPC", TPC);
        v("WC", WC);
        v("LC", LC);
        v("PC", PC);
        v("SC", SC);
        v("ST", ST);
        v("RT", RT);
        v("PSC", PSC);
        v("PST", PST);
    }
    bool operator==(const ZKUserAuthServerPvpData&) const = default;
};

// Filled by position in a braced list when the copy is built, as the other list records are.
// Moving a member or inserting one in the middle shifts the values after it, and between members
// of the same type the compiler does not notice.
struct ZKUserAuthServerMailItemData
{
    int32_t ID = 0;
    int32_t Ty = 0;
    int64_t STC = 0;
    int64_t LTC = 0;
    int32_t Co = 0;
    std::string Te;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Ty", Ty);
        v("STC", STC);
        v("LTC", LTC);
        v("Co", Co);
        v("Te", Te);
    }
    bool operator==(const ZKUserAuthServerMailItemData&) const = default;
};

// One row for one decoration, with its album named by AID, so the nested lists of the save become
// a single flat list. The list key is DID alone, not the pair of AID and DID.
struct ZKUserAuthServerAlbumDecoData
{
    uint32_t AID = 0;
    uint32_t DID = 0;
    int32_t SI = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("AID", AID);
        v("DID", DID);
        v("SI", SI);
    }
    bool operator==(const ZKUserAuthServerAlbumDecoData&) const = default;
};

// One row per album, also for an album without decorations; that row is then the sole trace of the
// album in the copy. An equip id of 0 means nothing is equipped, while AID must not be 0.
struct ZKUserAuthServerAlbumEquipData
{
    uint32_t AID = 0;
    uint32_t ECID = 0;
    uint32_t EGID = 0;
    uint32_t EAID = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("AID", AID);
        v("ECID", ECID);
        v("EGID", EGID);
        v("EAID", EAID);
    }
    bool operator==(const ZKUserAuthServerAlbumEquipData&) const = default;
};

struct ZKUserAuthServerAvatarData
{
    uint32_t ID = 0;
    int64_t EGI = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("EGI", EGI);
    }
    bool operator==(const ZKUserAuthServerAvatarData&) const = default;
};

// Matched by ID against the achievements the device already has. A row with no partner there
// changes nothing.
struct ZKUserAuthServerAchievementData
{
    uint32_t ID = 0;
    int32_t DI = 0;
    int32_t UV = 0;
    int32_t DV = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("DI", DI);
        v("UV", UV);
        v("DV", DV);
    }
    bool operator==(const ZKUserAuthServerAchievementData&) const = default;
};

// RC is a number where the save has a bool. It is written as 1 or 0, and just 1 reads back as
// true: a 2 would count as not complete.
struct ZKUserAuthServerAvatarCollectionData
{
    uint32_t ID = 0;
    int32_t RC = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("RC", RC);
    }
    bool operator==(const ZKUserAuthServerAvatarCollectionData&) const = default;
};

// Music, portraits and emotions carry their id only.
struct ZKUserAuthServerIdData
{
    // The three aliases below are one and the same type, so a member added here appears in music,
    // portraits and emotions alike.
    uint32_t ID = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v) { v("ID", ID); }
    bool operator==(const ZKUserAuthServerIdData&) const = default;
};
using ZKUserAuthServerMusicData = ZKUserAuthServerIdData;
using ZKUserAuthServerPortraitData = ZKUserAuthServerIdData;
using ZKUserAuthServerEmotionData = ZKUserAuthServerIdData;

// ID is 64 bits wide here, unlike in the other list records, and matches the width of the root's
// SND, the next id to give out.
struct ZKUserAuthServerSNSData
{
    int64_t ID = 0;
    int32_t Ty = 0;
    int64_t V01 = 0;
    int64_t V02 = 0;
    int64_t CS = 0;
    int64_t LS = 0;
    bool RD = false;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Ty", Ty);
        v("V01", V01);
        v("V02", V02);
        v("CS", CS);
        v("LS", LS);
        v("RD", RD);
    }
    bool operator==(const ZKUserAuthServerSNSData&) const = default;
};

struct ZKUserAuthServerWeaponData
{
    uint32_t ID = 0;
    int32_t CO = 0;
    int32_t LV = 0;
    int64_t UTSC = 0;
    ZKSaveUnknownMembers Unknown;
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("CO", CO);
        v("LV", LV);
        v("UTSC", UTSC);
    }
    bool operator==(const ZKUserAuthServerWeaponData&) const = default;
};

// The root of the copy. Its Fields walk reaches the nested records and lists as single members,
// and their own Fields describe what is inside.
struct ZKUserAuthServerData
{
    int64_t ts = 0;
    std::string UID;
    std::string PID;
    std::string PUN;
    // Not empty by default: a text without this key yields the version "0.0.0".
    std::string CV = "0.0.0";
    int32_t CVN = 0;
    int32_t DVN = 0;
    int32_t MAP = 0;
    int32_t Gold = 0;
    int32_t CHO = 0;
    int32_t ADSTC = 0;
    int32_t CTC = 0;
    int32_t WTM = 0;
    int32_t PGold = 0;
    int32_t Level = 0;
    int32_t TCC = 0;
    int32_t TEC = 0;
    int32_t Star = 0;
    int32_t DecoStar = 0;
    int32_t Purchase = 0;
    int64_t HMTS = 0;
    int64_t EMUHTC = 0;
    int64_t PTETS = 0;
    int64_t PTNRTS = 0;
    int64_t MUT = 0;
    int64_t SSOT = 0;
    int32_t SSOC = 0;
    uint32_t ECUID01 = 0;
    uint32_t ECUID02 = 0;
    uint32_t EGUID01 = 0;
    uint32_t EGUID02 = 0;
    uint32_t CAUID = 0;
    int32_t AUSTAR = 0;
    int32_t R01 = 0;
    int32_t R02 = 0;
    int32_t R03 = 0;
    int32_t BT01 = 0;
    int32_t BT02 = 0;
    int32_t BT03 = 0;
    int32_t SCS = 0;
    int64_t SCSTS = 0;
    int32_t SCTS = 0;
    int32_t SCSTI = 0;
    int32_t SCNAUS = 0;
    int32_t SCTAUS = 0;
    int32_t AE = 0;
    int32_t OP01 = 0;
    ZKUserAuthServerPuzzleContentsData PZCD;
    ZKUserAuthServerTriPeaksData TPD;
    ZKUserAuthServerSummerEventData SEV;
    ZKUserAuthServerMergeMatchData MMD;
    std::vector<ZKUserAuthServerMailItemData> ML;
    std::vector<ZKUserAuthServerAlbumDecoData> AL;
    std::vector<ZKUserAuthServerAlbumEquipData> AEQL;
    std::vector<ZKUserAuthServerAvatarData> AVL;
    std::vector<ZKUserAuthServerAchievementData> ACL;
    std::vector<ZKUserAuthServerAvatarCollectionData> ACTL;
    std::vector<ZKUserAuthServerMusicData> AML;
    // Starts at 1, not 0, so a copy without this key sets the save's next SNS id to 1.
    int64_t SND = 1;
    std::vector<ZKUserAuthServerSNSData> ASL;
    std::vector<ZKUserAuthServerWeaponData> WPL;
    std::vector<ZKUserAuthServerPortraitData> PRL;
    std::vector<ZKUserAuthServerEmotionData> EML;
    ZKUserAuthServerPvpData PVPD;
    ZKSaveUnknownMembers Unknown;

    // SND stands between the lists AML and ASL, here as in the declarations. Keep the calls in
    // this order, since they set the order of the written text.
    template <class V> void Fields(V& v)
    {
        v("ts", ts);
        v("UID", UID);
        v("PID", PID);
        v("PUN", PUN);
        v("CV", CV);
        v("CVN", CVN);
        v("DVN", DVN);
        v("MAP", MAP);
        v("Gold", Gold);
        v("CHO", CHO);
        v("ADSTC", ADSTC);
        v("CTC", CTC);
        v("WTM", WTM);
        v("PGold", PGold);
        v("Level", Level);
        v("TCC", TCC);
        v("TEC", TEC);
        v("Star", Star);
        v("DecoStar", DecoStar);
        v("Purchase", Purchase);
        v("HMTS", HMTS);
        v("EMUHTC", EMUHTC);
        v("PTETS", PTETS);
        v("PTNRTS", PTNRTS);
        v("MUT", MUT);
        v("SSOT", SSOT);
        v("SSOC", SSOC);
        v("ECUID01", ECUID01);
        v("ECUID02", ECUID02);
        v("EGUID01", EGUID01);
        v("EGUID02", EGUID02);
        v("CAUID", CAUID);
        v("AUSTAR", AUSTAR);
        v("R01", R01);
        v("R02", R02);
        v("R03", R03);
        v("BT01", BT01);
        v("BT02", BT02);
        v("BT03", BT03);
        v("SCS", SCS);
        v("SCSTS", SCSTS);
        v("SCTS", SCTS);
        v("SCSTI", SCSTI);
        v("SCNAUS", SCNAUS);
        v("SCTAUS", SCTAUS);
        v("AE", AE);
        v("OP01", OP01);
        // From here on the visitor meets whole records and then vectors of records, so besides
        // numbers, strings and bools it must have a way to handle both.
        v("PZCD", PZCD);
        v("TPD", TPD);
        v("SEV", SEV);
        v("MMD", MMD);
        v("ML", ML);
        v("AL", AL);
        v("AEQL", AEQL);
        v("AVL", AVL);
        v("ACL", ACL);
        v("ACTL", ACTL);
        v("AML", AML);
        v("SND", SND);
        v("ASL", ASL);
        v("WPL", WPL);
        v("PRL", PRL);
        v("EML", EML);
        v("PVPD", PVPD);
    }

    // Each list's four operations; the key is ID, DID for album decorations
    // and AID for album equips, unique in its list.
    template <class E, auto Key> struct List
    {
        using Ops = ZKSaveList<E, Key>;
        // Narrowed to int to match the int index of GetAt.
        static int Count(const std::vector<E>& list) { return static_cast<int>(list.size()); }
        // The list operations take a mutable vector, so the const is cast away for the call. This
        // holds just as long as the lookup writes nothing; the result is handed back as a pointer
        // to const.
        static const E* GetAt(const std::vector<E>& list, int index)
        {
            return Ops::GetAt(const_cast<std::vector<E>&>(list), index);
        }
        // Uses the same cast under the same condition. The key type comes from the list helper, so
        // it follows the key member's own type.
        static bool Has(const std::vector<E>& list, typename Ops::Id key)
        {
            return Ops::Has(const_cast<std::vector<E>&>(list), key);
        }
    };
// Key is a bare member name that becomes a pointer to member, which tells the helper what to
// compare. For example (Mail, ML, ZKUserAuthServerMailItemData, ID) yields MailCount, GetMailAt,
// HasMail and AddMail, all working on ML. Add takes its element by value and moves it into the
// helper.
#define ZK_SERVER_LIST(Name, Member, Element, Key)                                                           \
    int Name##Count() const                                                                                  \
    {                                                                                                        \
        return List<Element, &Element::Key>::Count(Member);                                                  \
    }                                                                                                        \
    const Element* Get##Name##At(int index) const                                                            \
    {                                                                                                        \
        return List<Element, &Element::Key>::GetAt(Member, index);                                           \
    }                                                                                                        \
    bool Has##Name(decltype(Element::Key) key) const                                                         \
    {                                                                                                        \
        return List<Element, &Element::Key>::Has(Member, key);                                               \
    }                                                                                                        \
    bool Add##Name(Element element)                                                                          \
    {                                                                                                        \
        return List<Element, &Element::Key>::Ops::Add(Member, std::move(element));                           \
    }
    // The key argument of each Has function takes the type of the key member: HasMail takes
    // int32_t, HasAvatar uint32_t and HasSNS int64_t.
    ZK_SERVER_LIST(Mail, ML, ZKUserAuthServerMailItemData, ID)
    ZK_SERVER_LIST(AlbumDeco, AL, ZKUserAuthServerAlbumDecoData, DID)
    ZK_SERVER_LIST(AlbumEquip, AEQL, ZKUserAuthServerAlbumEquipData, AID)
    ZK_SERVER_LIST(Avatar, AVL, ZKUserAuthServerAvatarData, ID)
    ZK_SERVER_LIST(Achievement, ACL, ZKUserAuthServerAchievementData, ID)
    ZK_SERVER_LIST(AvatarCollection, ACTL, ZKUserAuthServerAvatarCollectionData, ID)
    ZK_SERVER_LIST(Music, AML, ZKUserAuthServerMusicData, ID)
    ZK_SERVER_LIST(SNS, ASL, ZKUserAuthServerSNSData, ID)
    ZK_SERVER_LIST(Weapon, WPL, ZKUserAuthServerWeaponData, ID)
    ZK_SERVER_LIST(Portrait, PRL, ZKUserAuthServerPortraitData, ID)
    ZK_SERVER_LIST(Emotion, EML, ZKUserAuthServerEmotionData, ID)
#undef ZK_SERVER_LIST

    bool operator==(const ZKUserAuthServerData&) const = default;
};
