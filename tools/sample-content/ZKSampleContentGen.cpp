// Writes the game's sample tables as text (docs/content.md). The written
// files are the authored set; this program is how they were first made and
// how a wholesale change is made again: edit here, rerun, commit both.
//
//   zk-sample-content [--texts DIR] "Assets/Exteral Resources/Tag"

#include "ZKAICategory.h"
#include "ZKAchievementData.h"
#include "ZKActorCategory.h"
#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKCollectionData.h"
#include "ZKContentTypes.h"
#include "ZKContentsCommonData.h"
#include "ZKDailyRewardData.h"
#include "ZKFieldData.h"
#include "ZKGameDataTypes.h"
#include "ZKIngameCommonCategory.h"
#include "ZKIngameSoundKindList.h"
#include "ZKItemData.h"
#include "ZKLoadingData.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKSampleStages.h"
#include "ZKSampleTranslations.h"
#include "ZKShopData.h"
#include "ZKSkillCategory.h"
#include "ZKSoundData.h"
#include "ZKStoryData.h"
#include "ZKTagRoot.h"
#include "ZKTagTextWriter.h"
#include "ZKTimeUtil.h"
#include "ZKTriPeaksData.h"
#include "ZKTutorialData.h"

#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace
{
using ZKSampleStages::Add;

// Builds the sample tables in memory and writes them as one text file. main makes a root, wraps
// its string tables in Texts, stores the fixed-id texts and lets Builder make the categories one
// by one. Put and Add create a row inside its table and return a reference to fill in. Tables
// point at one another by plain uid, so the constants and DropOf hold items, drops, skills and
// stages together. Generated text ids are drawn as the builders run, which makes the order of
// calls part of the output.
template <class T, class K, class V> T& Put(ZKTagMap<K, std::unique_ptr<V>>& map, K key)
{
    auto row = std::make_unique<T>();
    // The reference is taken before the move, because row is null afterwards. It points at the
    // heap object, not at the pointer, so it still names the row once the map owns it. The key is
    // not copied into the row: callers set UID themselves, to the same number.
    T& ref = *row;
    map.Insert(key, std::move(row));
    return ref;
}

// Korean and English for every text; the other languages take their
// translation from texts/<language>.tsv and repeat English without one.
class Texts
{
public:
    // Reads one file per language other than Korean and English, named after the language, as in
    // <language>.tsv. A file that cannot be read ends the program through Fail, so a run never
    // goes on with one language half loaded. The store is kept by reference and must outlive this
    // object.
    Texts(ZKTextTableStore& store, const std::filesystem::path& translations) : m_store(store)
    {
        // The loop number is both the ZKLanguage value and the slot in m_translations, and Fixed
        // uses it the same way. The languages must therefore be numbered from 0 without gaps up to
        // ZKLanguageCount.
        for (int l = 0; l < ZKLanguageCount; ++l)
        {
            const auto language = static_cast<ZKLanguage>(l);
            // Korean and English keep an empty slot, since their words come from the calls
            // themselves. The empty map has two effects later: the lookup in Fixed finds nothing
            // for English and falls back to the English argument, and WarnUnused has no lines to
            // go through for either.
            if (language == ZKLanguage::KOR || language == ZKLanguage::ENG)
                continue;
            const auto path = translations / (std::string(ZKLanguageName(language)) + ".tsv");
            auto read = ZKSampleTranslations::ReadFile(path);
            if (!read.ok())
                Fail(read.error().ToString());
            // The path is stored next to the map only so that WarnUnused can say which file holds
            // a stale line.
            m_translations[l] = {path.string(), std::move(read).value()};
        }
    }

    // Draws a new id from the store, writes the text in all languages under it and returns the id
    // for the row that shows it. Each call takes an id of its own, even when the same words were
    // stored before. A call added between two others can therefore move the ids that follow; a
    // text that must not do this goes through Fixed with a number of its own.
    uint32_t operator()(const std::string& kor, const std::string& eng)
    {
        // The result may be read right after the check, because Fail does not return.
        auto id = m_store.NewUid();
        if (!id.ok())
            Fail(id.error().ToString());
        Fixed(*id, kor, eng);
        return *id;
    }

    // A text under the id the game's code asks for by number. `key` tells apart
    // two texts that share their English (the month's and the minute's "m").
    void Fixed(uint32_t id, const std::string& kor, const std::string& eng, const std::string& key = {})
    {
        // The English text is the lookup key in the translation files unless a key is given. Two
        // texts with the same English share one translated line; a key separates them. The month
        // passes "m (month)" and the minute passes nothing, so the files hold the lines "m
        // (month)" and "m", while English shows "m" for both.
        const std::string& lookup = key.empty() ? eng : key;
        // Marked as used even when no language has a translation for it, because the set answers
        // only whether some text still asks for this key.
        m_used.insert(lookup);
        for (int l = 0; l < ZKLanguageCount; ++l)
        {
            const auto language = static_cast<ZKLanguage>(l);
            const auto& map = m_translations[l].second;
            const auto translated = map.find(lookup);
            // The order of the choice matters. Korean takes its argument without looking at the
            // map, then a translation wins if the file has one, and English stands in otherwise.
            // English itself arrives at the last branch because its map is empty. Each language
            // therefore gets a text for each id, and a missing translation shows up as English
            // rather than as a gap.
            m_store.SetText(language, id,
                            language == ZKLanguage::KOR ? kor
                            : translated != map.end()   ? translated->second
                                                        : eng);
        }
    }

    // A line whose English no text has any more is kept but named, so the
    // translator sees it is stale.
    void WarnUnused() const
    {
        // Compares the file keys with what Fixed has collected so far, so it gives a true answer
        // only after the last text is stored; main calls it behind the last builder. It prints to
        // the error stream and leaves the exit code alone, since a stale line does no harm to the
        // tables.
        for (const auto& [file, map] : m_translations)
            for (const auto& [english, translated] : map)
                if (!m_used.contains(english))
                    std::cerr << "zk-sample-content: " << file << ": no text is \"" << english
                              << "\" any more\n";
    }

    // Prints the reason and ends the program with exit code 1. The noreturn mark lets callers use
    // a result straight after testing it. It is reached only while texts are loaded or stored,
    // which is before main writes its output, so a failed run leaves an earlier output file as it
    // was.
    [[noreturn]] static void Fail(const std::string& why)
    {
        std::cerr << "zk-sample-content: " << why << "\n";
        std::exit(1);
    }

private:
    // Borrowed from the root's string tables. main declares the root before this object, so the
    // store is still alive whenever a text is written.
    ZKTextTableStore& m_store;
    // One slot per language, indexed by the ZKLanguage value: the path of the file and its map
    // from English, or from the special key, to the translation.
    std::array<std::pair<std::string, ZKSampleTranslations::Map>, ZKLanguageCount> m_translations;
    // Lookup keys asked for so far, not the displayed words: the month is in here as "m (month)".
    std::unordered_set<std::string> m_used;
};

// The texts the screens ask for by fixed id (the screens' own constants; a
// test holds the two together), written before any other so no generated id
// can take theirs.
void AddFixedTexts(Texts& texts)
{
    // The unit ids come from ZKTimeUtil's constants, so a change there reaches these three lines
    // by itself. The ids written as bare numbers below have no such link and must be changed by
    // hand together with the code that asks for them.
    texts.Fixed(ZKTimeUtil::YearTextId, "년", "y");
    // The fourth argument is the lookup key. Without it the month would take the minute's
    // translation, since both are "m" in English. The key itself is not shown to a player.
    texts.Fixed(ZKTimeUtil::MonthTextId, "월", "m", "m (month)");
    texts.Fixed(ZKTimeUtil::DayTextId, "일", "d");
    texts.Fixed(640258 /* hour unit */, "시간", "h");
    // No key here, so this text owns the plain "m" line of the translation files.
    texts.Fixed(640002 /* minute unit */, "분", "m");
    texts.Fixed(647426 /* second unit */, "초", "s");
    texts.Fixed(708354 /* time label */, "남은 시간", "Time left");
    // {0} is stored as it stands and is filled in when the text is shown. A translation has to
    // carry the same placeholders as the English, or the number has no place to go.
    texts.Fixed(650498 /* heart max-up days */, "{0}일 남음", "{0} days left");
    texts.Fixed(638210 /* turns-left balloon */, "{0}번 남았어요!", "{0} moves left!");
    // A locked item button: the level after the contents' start level.
    texts.Fixed(651010 /* locked item */, "{0}레벨부터 아이템을 쓸 수 있어요",
                "Items can be used from level {0}");
    texts.Fixed(597506 /* endless level */, "무한", "Endless");
    texts.Fixed(688130 /* Merge Match time */, "남은 시간", "Time left");
    texts.Fixed(900101 /* block-select banner */, "블록을 골라 주세요", "Tap a block to use it on");
    // The pause popup.
    texts.Fixed(900201, "일시 정지", "Paused");
    texts.Fixed(900202, "배경음", "Music");
    texts.Fixed(900203, "효과음", "Sound");
    texts.Fixed(900204, "계속하기", "Continue");
    texts.Fixed(900205, "포기하기", "Give up");
    texts.Fixed(900206, "포기하면 하트 하나를 잃어요", "Giving up costs a heart");
    texts.Fixed(900207, "포기하면 열쇠 하나를 잃어요", "Giving up costs a key");
    texts.Fixed(900208, "계속 플레이", "Play on");
    texts.Fixed(673794, "포기할까요?", "Give up?");
    // The field's stage list and the loading screen.
    texts.Fixed(900401, "스테이지를 골라 주세요", "Pick a stage");
    texts.Fixed(900402, "불러오는 중...", "Loading...");
    // The lobby: the home's start button, the tab bar, the feature buttons and the quit prompt.
    texts.Fixed(901001, "레벨", "Level");
    texts.Fixed(901010, "홈", "Home");
    texts.Fixed(901011, "꾸미기", "Decorate");
    texts.Fixed(901012, "의상", "Outfit");
    texts.Fixed(901013, "기타", "Guitar");
    texts.Fixed(901014, "앨범", "Album");
    texts.Fixed(901015, "장식", "Charm");
    texts.Fixed(901020, "카드", "Cards");
    texts.Fixed(901021, "퍼즐", "Puzzle");
    texts.Fixed(901022, "대전", "PvP");
    texts.Fixed(901023, "머지", "Merge");
    texts.Fixed(901024, "우편", "Mail");
    texts.Fixed(901025, "연주", "Music");
    texts.Fixed(901026, "노래", "Songs");
    texts.Fixed(901027, "이벤트 상점", "Event shop");
    texts.Fixed(901028, "이벤트 선물", "Event gift");
    texts.Fixed(901029, "특가", "Sale");
    texts.Fixed(901030, "돼지 저금통", "Piggy bank");
    texts.Fixed(901031, "별 상자", "Star chest");
    texts.Fixed(901032, "프리미엄", "Premium");
    texts.Fixed(901033, "미션", "Missions");
    texts.Fixed(901034, "소식", "Feed");
    texts.Fixed(901035, "컬렉션", "Collection");
    texts.Fixed(901036, "로그인", "Sign in");
    texts.Fixed(901037, "사다리", "Ladder");
    texts.Fixed(901038, "상점", "Shop");
    texts.Fixed(901039, "더 많은 게임", "More games");
    texts.Fixed(901040, "시작 꾸러미", "Starter pack");
    texts.Fixed(901041, "기록을 지켜요!", "Keep your save!");
    // The main screen's shortcut to the decoration room.
    texts.Fixed(902780, "새 장식을 살 수 있어요!", "A new piece to buy!");
    texts.Fixed(901050, "게임을 종료할까요?", "Quit the game?");
    // The in-game screen's captions and banners, and the goods bar.
    texts.Fixed(900501, "이동", "MOVES");
    texts.Fixed(900502, "점수", "SCORE");
    texts.Fixed(900503, "스킬", "SKILL");
    texts.Fixed(900504, "준비 완료!", "READY!");
    texts.Fixed(900505, "건너뛰기", "SKIP");
    texts.Fixed(900506, "무료", "FREE");
    texts.Fixed(900507, "가득", "Full");
    texts.Fixed(900508, "미션을 완료하세요!", "Clear the missions!");
    texts.Fixed(669442, "스테이지 시작!", "Stage Start!");
    // The data-sync popup and the field's two platform buttons.
    texts.Fixed(900601, "저장된 게임이 있어요", "Saved game found");
    texts.Fixed(900602, "이 기기", "This device");
    texts.Fixed(900603, "저장된 게임", "Saved game");
    texts.Fixed(900604, "골드", "Gold");
    texts.Fixed(900605, "저장된 게임을 가져올까요? 게임이 다시 시작돼요.",
                "Take the saved game? The game restarts with it.");
    texts.Fixed(900606, "가져오기", "Take it");
    texts.Fixed(900607, "이 기기 것 유지", "Keep mine");
    texts.Fixed(900608, "이 기기의 게임을 유지할까요? 저장된 게임이 바뀌어요.",
                "Keep this device's game? The saved game is replaced.");
    texts.Fixed(900609, "바꾸기", "Replace");
    texts.Fixed(900610, "돌아가기", "Back");
    texts.Fixed(900611, "광고: +50 골드", "Advert: +50 gold");
    texts.Fixed(900612, "골드 팩", "Gold pack");
    // The game-service sign-in notice of PvP and Merge Match.
    texts.Fixed(902340, "게임 서비스", "Game service");
    // The notice exists once per platform, because the words name the game service the player
    // signs in to. The Korean and English of a pair have to stay alike apart from that name.
    texts.Fixed(902341, "PvP와 머지 매치는 구글 플레이 게임즈로 순위를 매겨요. 로그인하고 플레이하세요.",
                "PvP and Merge Match rank you through Google Play Games. Sign in to play them.");
    texts.Fixed(902342, "PvP와 머지 매치는 게임 센터로 순위를 매겨요. 로그인하고 플레이하세요.",
                "PvP and Merge Match rank you through Game Center. Sign in to play them.");
    texts.Fixed(902343, "로그인", "Sign in");
    texts.Fixed(902344, "나중에", "Later");
    // The settings, the language list, the sign-in prompt and the terms.
    texts.Fixed(901200, "설정", "Settings");
    texts.Fixed(901201, "배경음", "Music");
    texts.Fixed(901202, "효과음", "Sound");
    texts.Fixed(901203, "알림", "Reminders");
    texts.Fixed(901204, "켜짐", "On");
    texts.Fixed(901205, "꺼짐", "Off");
    texts.Fixed(901206, "언어", "Language");
    texts.Fixed(901207, "변경", "Change");
    texts.Fixed(901208, "계정", "Account");
    texts.Fixed(901209, "로그인", "Sign in");
    texts.Fixed(901210, "로그아웃", "Sign out");
    texts.Fixed(901211, "복사", "Copy");
    texts.Fixed(901212, "로그인하지 않음", "Not signed in");
    texts.Fixed(901213, "문의할 때 알려 주세요", "tell us when you write");
    texts.Fixed(901214, "계정 번호를 복사했어요.", "Your account id was copied.");
    texts.Fixed(901215, "알림을 껐어요.", "Reminders are off.");
    texts.Fixed(901216, "알림을 켰어요.", "Reminders are on.");
    texts.Fixed(901217, "알림 설정", "Reminders");
    texts.Fixed(901218, "로그인하지 못했어요.", "The sign-in did not work.");
    texts.Fixed(901220, "애플 로그아웃", "Sign out of Apple");
    texts.Fixed(901221, "구글 로그아웃", "Sign out of Google");
    texts.Fixed(901222, "로그아웃할까요? 진행 정보는 이 기기에 남아요.",
                "Sign out? Your progress stays on this device.");
    texts.Fixed(901223, "개인정보 설정", "Privacy options");
    texts.Fixed(901224, "구매 복원", "Restore");
    texts.Fixed(901225, "메일 문의", "Mail us");
    texts.Fixed(901226, "문의", "Question");
    texts.Fixed(901227, "무슨 일이 있었는지 알려 주세요.", "Please tell us what happened.");
    texts.Fixed(901228, "게임 종료", "Quit game");
    texts.Fixed(901229, "게임을 종료할까요?", "Quit the game?");
    texts.Fixed(901230, "이 컴퓨터", "This computer");
    texts.Fixed(901231, "구글 계정", "Google account");
    texts.Fixed(901232, "애플 계정", "Apple account");
    texts.Fixed(901240, "로그인", "Sign in");
    // The Google and the Apple wording have ids of their own, 901241 and 901242, so the sign-in
    // prompt needs no placeholder for the account's name.
    texts.Fixed(901241, "구글 계정으로 로그인하면 진행 정보를 안전하게 보관해요.",
                "Sign in with your Google account to keep your progress safe.");
    texts.Fixed(901242, "애플 계정으로 로그인하면 진행 정보를 안전하게 보관해요.",
                "Sign in with your Apple account to keep your progress safe.");
    texts.Fixed(901243, "로그인", "Sign in");
    texts.Fixed(901244, "나중에", "Later");
    texts.Fixed(901250, "언어 선택", "Language");
    texts.Fixed(901251, "언어 변경", "Change language");
    // The Korean shows both forms of the particle, (으)로, because the right one depends on the last
    // sound of the name that replaces {0}, which is not known here.
    texts.Fixed(901252, "{0}(으)로 바꿀까요? 게임이 다시 시작돼요.",
                "Change the language to {0}? The game restarts.");
    texts.Fixed(901253, "닫기", "Close");
    texts.Fixed(901260, "약관 동의", "Terms");
    texts.Fixed(901261, "이용약관에 동의합니다", "I agree to the terms of service");
    texts.Fixed(901262, "개인정보 수집에 동의합니다", "I agree to the use of my data");
    texts.Fixed(901263, "감사합니다! 곧 게임이 시작돼요.", "Thank you! The game starts in a moment.");
    texts.Fixed(901270, "설정", "Settings");
    // Signing out on every device, from the settings.
    texts.Fixed(902280, "모두 로그아웃", "Sign out all");
    texts.Fixed(902281, "모든 기기에서 로그아웃", "Sign out everywhere");
    texts.Fixed(902282,
                "모든 기기에서 로그아웃할까요? 기기마다 다시 로그인해야 해요. 진행 정보는 이 기기에 남아요.",
                "Sign out on every device? Each one must sign in again. Your progress stays here.");
    texts.Fixed(902283, "모든 기기에서 로그아웃했어요.", "You are signed out on every device.");
    texts.Fixed(902284, "모든 기기에서 로그아웃하지 못했어요. 나중에 다시 해 주세요.",
                "Signing out everywhere did not work. Try again later.");
    // The shops: the gold shop, its offers and a purchase's result.
    texts.Fixed(901300, "골드 상점", "Gold shop");
    texts.Fixed(901301, "더 많은 상품", "More offers");
    texts.Fixed(901302, "구매", "Buy");
    texts.Fixed(901303, "프리미엄 티켓", "Premium ticket");
    texts.Fixed(901304, "프리미엄 티켓 {0}일째", "Premium ticket: day {0}");
    texts.Fixed(901305, "추천", "Best value");
    texts.Fixed(901306, "한 번만", "Only once");
    texts.Fixed(901307, "세일", "Sale");
    texts.Fixed(901308, "이벤트", "Event");
    texts.Fixed(901309, "감사합니다!", "Thank you!");
    texts.Fixed(901310, "확인", "OK");
    texts.Fixed(901311, "티켓이 있는 동안 매일 보상을 받아요.", "A reward every day while the ticket runs.");
    texts.Fixed(901312, "사용 중: {0}일째", "Running: day {0}");
    texts.Fixed(901313, "돼지 저금통", "Piggy bank");
    texts.Fixed(901314, "골드를 {0} 모으면 저금통을 깰 수 있어요.", "Save {0} gold to break the bank.");
    texts.Fixed(901315, "지금 깨거나 더 모아 보세요.", "Break the bank now, or save on.");
    texts.Fixed(901316, "저금통이 가득 찼어요!", "The bank is full!");
    texts.Fixed(901317, "저금통에서", "From the piggy bank");
    texts.Fixed(901318, "오늘의 세일", "Today's sale");
    texts.Fixed(901319, "원래 가격 {0}", "Usually {0}");
    texts.Fixed(901320, "나중에", "Later");
    // The store's newer-version notice.
    texts.Fixed(900750, "새 버전", "New version");
    // The neighbouring literals are joined by the compiler into one string, and the \n in it are
    // real line breaks of the shown text. The English literal is also the lookup key, so a
    // translation line must match it with its line breaks.
    texts.Fixed(
        900751,
        "스토어에 {0} 버전이 나왔어요.\n새 스테이지를 받으려면 게임을 업데이트하세요.\n스토어 페이지를 "
        "열까요?",
        "Version {0} is in the store.\nUpdate the game to get the newest stages.\nOpen the store page?");
    // The sample stages' names, the PvP panels' badges, the stand-in screen of a
    // stage without its HUD, a stage that does not exist, the quest label, and
    // the words of the house advert and the test store's sheet.
    {
        // The position in this list is the link between a name and its stage: entry 0 belongs to
        // stage 101, entry 11, the PvP arena, to stage 112, and the last of the fifteen to stage
        // 115. A new name goes at the end; one put in the middle would rename the stages behind
        // it.
        const char* stageNames[][2] = {
            {"기본 9x9", "Plain 9x9"},
            {"모서리", "Corners"},
            {"덮개", "Covers"},
            {"벽과 포털", "Walls and portal"},
            {"특별한 낙하", "Custom falls"},
            {"초콜릿", "Chocolate"},
            {"상자", "Boxes"},
            {"개구리와 자동차", "Frogs and cars"},
            {"풍선", "Balloons"},
            {"커튼과 정전", "Curtains and blackouts"},
            {"높은 두 라운드", "Tall two rounds"},
            {"PvP 경기장", "PvP arena"},
            {"머지 매치", "Merge Match"},
            {"퍼즐 벽돌", "Puzzle bricks"},
            {"머지 매치 정원", "Merge Match garden"},
        };
        // Counts up by one per name, so the id is 900600 plus the stage number: stage 101 has
        // 900701 and stage 115 has 900715. The next id in use is 900721, which leaves room for
        // five more names.
        uint32_t id = 900701; // stage 101
        for (const auto& [kor, eng] : stageNames)
            texts.Fixed(id++, kor, eng);
    }
    // Map A's stage names, stages 301 to 330 (900900 plus the number past 300)
    {
        // Thirty names in stage order, from 301 to 330. As with the list above, only the position
        // ties a name to its stage, so the order has to follow the stages of map A.
        const char* mapANames[][2] = {
            {"첫 매치", "First match"},
            {"두 가지 색", "Two colours"},
            {"둥근 판", "Round board"},
            {"놓인 색", "Placed colours"},
            {"좁은 판", "Narrow board"},
            {"젤리", "Jelly"},
            {"얇은 얼음", "Thin ice"},
            {"두꺼운 얼음", "Thick ice"},
            {"거미줄", "Spider webs"},
            {"꽁꽁 얼음", "Frozen"},
            {"시멘트", "Cement"},
            {"벽", "Walls"},
            {"포털", "Portal"},
            {"옆으로 낙하", "Side falls"},
            {"첫 초콜릿", "First chocolate"},
            {"초콜릿 밭", "Chocolate field"},
            {"선물 상자", "Gift boxes"},
            {"쿠키 상자", "Cookie boxes"},
            {"벽돌", "Bricks"},
            {"벽돌과 벽", "Bricks and walls"},
            {"첫 풍선", "First balloons"},
            {"개구리", "Frog"},
            {"자동차", "Car"},
            {"개구리, 자동차와 얼음", "Frog, car and ice"},
            {"커튼", "Curtain"},
            {"정전", "Blackout"},
            {"높은 벽돌", "Tall bricks"},
            {"얼음 위 상자", "Boxes on ice"},
            {"풍선과 초콜릿", "Balloons and chocolate"},
            {"피날레", "Finale"},
        };
        // Stage 301 takes 900901 and stage 330 takes 900930. The ids from 901001 on belong to the
        // lobby, so this run of names can grow to stage 400 before it meets them.
        uint32_t id = 900901; // stage 301
        for (const auto& [kor, eng] : mapANames)
            texts.Fixed(id++, kor, eng);
    }
    texts.Fixed(900721, "나", "YOU");
    texts.Fixed(900722, "상대", "RIVAL");
    texts.Fixed(900723, "사용", "USE");
    texts.Fixed(900724, "스테이지 {0}", "Stage {0}");
    texts.Fixed(900725, "남은 이동 {0}", "Moves left {0}");
    texts.Fixed(900726, "포기하고 이 스테이지를 다시 할까요?", "Give up and play this stage again?");
    // The Korean writes both particle forms, 은(는), since the fitting one depends on how the number
    // in {0} is read aloud. The next text does the same with 을(를).
    texts.Fixed(900727, "스테이지 {0}은(는) 없어요. 홈으로 돌아가요.",
                "There is no stage {0}. Back to the home screen.");
    texts.Fixed(900729, "스테이지 {0}을(를) 시작할 수 없어요. 홈으로 돌아가요.",
                "Stage {0} cannot start. Back to the home screen.");
    texts.Fixed(900728, "완료!", "Done!");
    texts.Fixed(900731, "광고", "Advert");
    texts.Fixed(900732, "매주 새 스테이지가 나와요.", "New stages every week.");
    texts.Fixed(900738, "친구와 PvP로 겨뤄 보세요!", "Play with a friend in PvP!");
    texts.Fixed(900733, "{0}초 뒤 보상", "Reward in {0} s");
    texts.Fixed(900734, "테스트 상점", "Test store");
    texts.Fixed(900735, "실제로 결제되지 않아요.", "No money is charged.");
    texts.Fixed(900736, "구매", "Buy");
    texts.Fixed(900737, "취소", "Cancel");
    // The stage's popups: enter, clear, failed, hearts short, item got, common box.
    texts.Fixed(508418, "구매 완료!", "bought!");
    texts.Fixed(670722, "획득했어요!", "Received!");
    // The item get popup's lines by item type, and the box shown for a missing popup.
    texts.Fixed(1141251, "옷장에 들어왔어요!", "added to your closet!");
    texts.Fixed(1141507, "기타 목록에 들어왔어요!", "added to your guitars!");
    texts.Fixed(679170, "액세서리 목록에 들어왔어요!", "added to your accessories!");
    texts.Fixed(683010, "음악 목록에 들어왔어요!", "added to your music list!");
    texts.Fixed(702722, "초상화", "portrait");
    texts.Fixed(902300, "알림", "Notice");
    texts.Fixed(902301, "지금은 이 창을 보여 줄 수 없어요.", "This window cannot be shown right now.");
    texts.Fixed(539906, "레벨", "Level");
    texts.Fixed(646146, "무한 모드", "Endless");
    texts.Fixed(1219587, "어려움", "Hard");
    texts.Fixed(1219843, "매우 어려움", "Super hard");
    texts.Fixed(1037059, "하트 충전", "Refill hearts");
    texts.Fixed(683778, "구매할까요?", "Buy it?");
    texts.Fixed(1064451, "무한 하트", "Unlimited hearts");
    texts.Fixed(900301, "골드 부족", "Not enough gold");
    texts.Fixed(900302, "골드가 부족해요.", "You do not have enough gold for this.");
    texts.Fixed(900303, "컬렉션 완성!", "Collection complete!");
    texts.Fixed(900304, "확인", "OK");
    texts.Fixed(900305, "예", "Yes");
    texts.Fixed(900306, "아니요", "No");
    texts.Fixed(900307, "획득", "You got");
    texts.Fixed(900310, "시작", "Play");
    texts.Fixed(900311, "부스터", "Boosters");
    texts.Fixed(900312, "무료", "Free");
    texts.Fixed(900320, "스테이지 클리어!", "Stage clear!");
    texts.Fixed(900330, "이동 횟수 부족", "Out of moves");
    texts.Fixed(900331, "계속하기", "Continue");
    texts.Fixed(900332, "포기", "Give up");
    texts.Fixed(900333, "이동 횟수를 더 받고 계속할까요?", "Keep playing with more moves?");
    texts.Fixed(900340, "하트 부족", "Out of hearts");
    texts.Fixed(900341, "하트를 받아 계속 플레이하세요.", "Get hearts to play on.");
    texts.Fixed(900342, "하트 충전", "Refill hearts");
    texts.Fixed(900343, "광고 보기", "Watch an ad");
    texts.Fixed(900344, "무한 하트", "Unlimited hearts");
    texts.Fixed(637442, "하트 하나를 잃게 돼요.", "You will lose a heart.");
    texts.Fixed(1272579, "열쇠 하나를 잃게 돼요.", "You will lose a key.");
    texts.Fixed(706818, "대전에서 나갈까요?", "Leave the match?");
    texts.Fixed(706562, "나가면 패배로 기록돼요.", "Leaving counts as a loss.");
    // The reward popups, the event openings, the rating prompt and the new feed post.
    texts.Fixed(900350, "선물이 도착했어요", "A gift for you");
    texts.Fixed(900351, "불편을 드려 죄송해요. 이 선물을 받아 주세요.",
                "Sorry for the trouble. Please take this.");
    texts.Fixed(900352, "받기", "Take it");
    texts.Fixed(900353, "음악 보상", "Music reward");
    texts.Fixed(900354, "받기", "Take");
    texts.Fixed(900355, "광고 보고 두 배", "Advert: x2");
    texts.Fixed(900356, "음악을 더 들으면 초콜릿이 쌓여요.", "Keep listening to earn chocolate.");
    texts.Fixed(900357, "별이 부족해요", "Not enough stars");
    texts.Fixed(900358, "스테이지를 깨고 장식에 필요한 별을 모으세요.",
                "Clear stages to earn the stars this decoration needs.");
    texts.Fixed(900359, "여름 이벤트 시작!", "The summer event has begun!");
    texts.Fixed(900360, "스테이지에서 수박을 모아 선물로 바꾸세요.",
                "Collect watermelons in stages and trade them for prizes.");
    texts.Fixed(900361, "할로윈 시작!", "Halloween has begun!");
    texts.Fixed(900362, "스테이지에서 사탕을 모아 간식으로 바꾸세요.",
                "Collect candy in stages and trade it for treats.");
    texts.Fixed(900363, "게임이 재미있나요?", "Enjoying the game?");
    texts.Fixed(900364, "스토어에서 평가해 주시겠어요? 큰 힘이 돼요.",
                "Would you rate it in the store? It helps us a lot.");
    texts.Fixed(900365, "지금 평가하기", "Rate now");
    texts.Fixed(900366, "나중에", "Later");
    texts.Fixed(900367, "안 할래요", "Never");
    texts.Fixed(900368, "새 게시물!", "New post!");
    texts.Fixed(900369, "잠김", "Locked");
    texts.Fixed(678402 /* a closet item not yet open */, "잠김", "Locked");
    texts.Fixed(900370, "컬렉션 보너스 +{0}%", "Collection bonus +{0}%");
    // This text and the one after it are the name and the description of the two-hour heart item
    // that Items builds as Item::Event + 3. The "two hours" in the words has to agree with that
    // item's Value01 of 7200 seconds.
    texts.Fixed(900371, "무한 하트 (긴 시간)", "Endless hearts (long)");
    texts.Fixed(900372, "두 시간 동안 하트가 줄지 않아요.", "Hearts are not spent for two hours.");
    // The stage popups' score, refusals, purchase and advert errors and the quit question.
    texts.Fixed(900850, "점수", "Score");
    texts.Fixed(900851, "지금은 처리할 수 없어요. 잠시 후 다시 시도해 주세요.",
                "That could not be done right now. Please try again later.");
    texts.Fixed(900852, "구매하지 못했어요.", "could not be bought.");
    texts.Fixed(900853, "오류", "Error");
    texts.Fixed(900854, "광고 오류", "Advert failed");
    texts.Fixed(900855, "광고를 불러오지 못했어요. 다시 시도할까요?",
                "No advert could be loaded. Try again?");
    texts.Fixed(900856, "게임을 종료할까요?", "Quit the game?");
    texts.Fixed(900857, "알림", "Notice");
    texts.Fixed(900858, "레벨 {0}", "Lv. {0}");
    texts.Fixed(900859, "머지 매치", "Merge Match");
    texts.Fixed(900860, "대전", "PvP");
    texts.Fixed(900861, "이벤트 종료까지", "Event ends in");
    // The error boxes of the start and of the saves.
    texts.Fixed(510722 /* error title */, "알림", "Notice");
    texts.Fixed(503042 /* login failed */, "로그인하지 못했어요. 다시 시도할게요.",
                "Could not log in. Tap OK to try again.");
    texts.Fixed(568322 /* local save unreadable */, "저장된 게임을 읽지 못했어요.",
                "The saved game on this device could not be read.");
    texts.Fixed(649218 /* disk full */, "저장 공간이 부족해요. 공간을 비운 뒤 확인을 눌러 주세요.",
                "The disk is full. Free some space, then tap OK.");
    texts.Fixed(649474 /* save error */, "게임을 저장하지 못했어요. 게임을 종료합니다.",
                "The game could not be saved. The game will close.");
    // The mailbox, missions, collections, feed, profile and music list.
    texts.Fixed(901700, "우편함", "Mailbox");
    texts.Fixed(901701, "도착한 우편이 없어요.", "No mail has arrived.");
    texts.Fixed(901702, "닫기", "Close");
    texts.Fixed(901703, "선물이 도착했어요", "A gift for you");
    texts.Fixed(901704, "컬렉션 보상", "A collection reward");
    texts.Fixed(901705, "여름 이벤트 보상", "A summer event reward");
    texts.Fixed(901706, "프리미엄 티켓 보상", "Premium ticket reward");
    texts.Fixed(901707, "일", "d");
    texts.Fixed(901710, "하트가 너무 많아서 받을 수 없어요.", "You have too many hearts to take these.");
    texts.Fixed(901711, "무제한 하트 사용 중에는 받을 수 없어요.",
                "Unlimited hearts are running: take them later.");
    texts.Fixed(901720, "미션", "Missions");
    texts.Fixed(901721, "퀘스트", "Quests");
    texts.Fixed(901722, "업적", "Achievements");
    texts.Fixed(901723, "받기", "Get");
    texts.Fixed(901724, "완료", "Done");
    texts.Fixed(901725, "몇 레벨 더 깨면 퀘스트가 열려요.", "Quests open after a few more levels.");
    texts.Fixed(901726, "새 퀘스트까지 {0}", "New quests in {0}");
    texts.Fixed(901727, "닫기", "Close");
    texts.Fixed(901728, "퀘스트", "Quest");
    texts.Fixed(901729, "스테이지를 플레이하면 진행돼요. 지금 갈까요?",
                "Play a stage to move this on. Go now?");
    texts.Fixed(901730, "업적", "Achievement");
    texts.Fixed(901740, "소식", "Feed");
    texts.Fixed(901741, "닫기", "Close");
    texts.Fixed(901742, "미소", "Miso");
    texts.Fixed(901743, "아직 사진이 없어요: 눌러서 찍어요", "No photo yet: tap to take one");
    texts.Fixed(901744, "새 사진", "New photo");
    texts.Fixed(901745, "지금 꾸미는 앨범이 아니에요. 그래도 사진을 찍을까요?",
                "This is not the album you decorate now. Take its photo anyway?");
    texts.Fixed(901746, "다시 찍기", "Retake");
    texts.Fixed(901747, "공유", "Share");
    texts.Fixed(901748, "받기", "Get");
    texts.Fixed(901760, "새 사진이에요!", "A new photo!");
    texts.Fixed(901761, "공유", "Share");
    texts.Fixed(901762, "닫기", "Close");
    texts.Fixed(901770, "음악", "Music");
    texts.Fixed(901771, "순서대로", "In order");
    texts.Fixed(901772, "무작위", "Random");
    texts.Fixed(901773, "재생 목록", "In list");
    texts.Fixed(901774, "추가", "Add");
    texts.Fixed(901775, "닫기", "Close");
    texts.Fixed(901776, "재생 중", "Playing");
    texts.Fixed(901780, "컬렉션", "Collections");
    texts.Fixed(901781, "닫기", "Close");
    texts.Fixed(901782, "완성!", "Complete!");
    texts.Fixed(901783, "받기", "Get");
    texts.Fixed(901784, "앞의 컬렉션을 완성하면 열려요", "Complete the one before to open");
    texts.Fixed(901790, "프로필", "Profile");
    texts.Fixed(901791, "초상화", "Portrait");
    texts.Fixed(901792, "감정 표현", "Emotions");
    texts.Fixed(901793, "사용", "Use");
    texts.Fixed(901794, "사용 중", "In use");
    texts.Fixed(901795, "닫기", "Close");
    texts.Fixed(902650, "감정을 고르고 사용을 누르면 슬롯에 넣을 수 있어요.",
                "Pick an emotion and press Use to put it in a slot.");
    texts.Fixed(902651, "넣을 슬롯을 눌러요.", "Tap the slot to put it in.");
    texts.Fixed(902652, "취소", "Cancel");
    // The mode tabs, the Merge Match ranking and the side modes' entry popups.
    texts.Fixed(901800, "순위", "Ranking");
    texts.Fixed(901801, "상위", "Top");
    texts.Fixed(901802, "전체", "All");
    texts.Fixed(901803, "내 순위", "My rank");
    texts.Fixed(901810, "보상 정산 중", "Counting rewards");
    texts.Fixed(901811, "다음 시즌까지", "Next season in");
    texts.Fixed(901812, "머지 매치", "Merge Match");
    texts.Fixed(901813, "시작", "Play");
    texts.Fixed(901814, "순위", "Ranking");
    texts.Fixed(901815, "보상 받기", "Reward");
    texts.Fixed(901816, "열쇠", "Keys");
    texts.Fixed(901817, "순위를 불러오는 중...", "Updating the ranking...");
    texts.Fixed(901820, "티켓이 없어요", "Out of tickets");
    texts.Fixed(901821, "광고를 보고 티켓을 받아요", "Watch an advert for more tickets");
    texts.Fixed(901822, "광고 건너뛰기 티켓", "Ad-skip tickets");
    texts.Fixed(901823, "광고 보기", "Watch");
    texts.Fixed(901824, "티켓 받기", "Get tickets");
    texts.Fixed(901825, "트라이픽스", "TriPeaks");
    texts.Fixed(901826, "퍼즐", "Puzzle");
    texts.Fixed(901827, "대전", "PvP");
    texts.Fixed(901828, "상대 찾기", "Find a rival");
    texts.Fixed(901829, "무기", "Weapons");
    texts.Fixed(901830, "새로 열렸어요!", "Now open!");
    // The PvP matching popup.
    texts.Fixed(901900, "상대를 찾는 중...", "Looking for an opponent...");
    texts.Fixed(901901, "상대를 찾았어요!", "Opponent found!");
    texts.Fixed(901902, "취소", "Cancel");
    texts.Fixed(901903, "점수", "Score");
    texts.Fixed(901904, "대", "VS");
    texts.Fixed(901905, "나", "Me");
    // The end of a PvP game.
    texts.Fixed(901906, "승리", "Victory");
    texts.Fixed(901907, "패배", "Defeat");
    texts.Fixed(901908, "시즌 점수", "Season score");
    texts.Fixed(901909, "골드", "Gold");
    texts.Fixed(901910, "확인", "OK");
    // The PvP disconnect panel: the own connection, then the opponent's.
    texts.Fixed(705538, "연결이 끊어졌어요", "Connection lost");
    texts.Fixed(706050, "다시 연결하는 중이에요. {0}초 안에 돌아오지 않으면 패배해요.",
                "Reconnecting... Back within {0} s, or the game is lost.");
    texts.Fixed(705794, "상대의 연결이 끊어졌어요", "Your opponent is disconnected");
    texts.Fixed(706306, "{0}초 동안 기다려요. 돌아오지 않으면 승리해요.",
                "Waiting {0} s for them. If they do not return, you win.");
    // The toast when the opponent leaves between the matching popup and the play.
    texts.Fixed(708866, "상대가 대전을 떠났어요", "The opponent left the match.");
    // The star chest, the star ticket, the calendars, the gifts and the chest of rewards.
    texts.Fixed(901400, "별 상자", "Star chest");
    texts.Fixed(901401, "별 티켓 사용 중", "Star ticket on");
    texts.Fixed(901402, "별 티켓 받기", "Get the star ticket");
    texts.Fixed(901403, "받기", "Take");
    texts.Fixed(901406, "상자 열기", "Open the chest");
    texts.Fixed(901407, "티켓 상자", "Ticket chest");
    texts.Fixed(901409, "별 티켓", "Star ticket");
    texts.Fixed(901410, "구매", "Buy");
    texts.Fixed(901411, "시즌이 끝났어요. 티켓 보상도 받을까요?",
                "The season is complete. Take its ticket rewards too?");
    texts.Fixed(901412, "괜찮아요", "No, thanks");
    texts.Fixed(901413, "골드", "Gold");
    texts.Fixed(901414, "아이템", "Items");
    texts.Fixed(901415, "부스터", "Boosters");
    texts.Fixed(901416, "초콜릿", "Chocolate");
    texts.Fixed(901417, "광고 건너뛰기", "Ad skips");
    texts.Fixed(901418, "무제한 하트", "Free hearts");
    texts.Fixed(901419, "하트 최대치", "Heart cap raised to");
    texts.Fixed(901420, "시즌 완료!", "Season complete!");
    texts.Fixed(901421, "이번 시즌의 별 상자를 모두 열었어요. 곧 새 시즌이 시작돼요.",
                "Every star chest of this season is open. A new season starts soon.");
    texts.Fixed(901422, "확인", "OK");
    texts.Fixed(901423, "새 시즌!", "A new season!");
    texts.Fixed(901424, "새 별 상자가 기다려요. 별 티켓이 있으면 더 많이 받아요.",
                "New star chests wait. The star ticket gives even more.");
    texts.Fixed(901425, "별 티켓을 얻었어요!", "The star ticket is yours!");
    texts.Fixed(901430, "출석 보상", "Daily reward");
    texts.Fixed(901431, "받기", "Take");
    texts.Fixed(901432, "두 배 받기", "Take x2");
    texts.Fixed(901433, "닫기", "Close");
    texts.Fixed(901440, "여름 선물", "Summer gifts");
    texts.Fixed(901441, "할로윈 선물", "Halloween gifts");
    texts.Fixed(901442, "받기", "Take");
    texts.Fixed(901443, "선물 받기", "Take it");
    texts.Fixed(901450, "선물이 도착했어요", "A gift for you");
    texts.Fixed(901451, "받기", "Take it");
    texts.Fixed(901460, "상자가 도착했어요!", "A chest for you!");
    texts.Fixed(901461, "받기", "Take it");
    texts.Fixed(901462, "확인", "OK");
    // The weapon draw, the event shops and the once-only offer, and what the beginner's gift gives.
    texts.Fixed(902030, "무기 뽑기", "Weapon draw");
    texts.Fixed(902031, "광고 보고 뽑기", "Watch an advert to draw");
    texts.Fixed(902032, "다음 뽑기까지", "Next draw in");
    texts.Fixed(902033, "광고 건너뛰기: {0}", "Advert skips: {0}");
    texts.Fixed(902040, "수박 상점", "Watermelon shop");
    texts.Fixed(902041, "사탕 상점", "Candy shop");
    texts.Fixed(902050, "품절", "Sold out");
    texts.Fixed(902060, "당신을 위한 선물", "A gift for you");
    texts.Fixed(902061, "단 한 번: 시작 꾸러미를 작은 값에 드려요.",
                "Only once: a starter pack at a small price.");
    // The house advert: its title, the promotions' words and the time left.
    texts.Fixed(902420, "광고", "Advert");
    texts.Fixed(902421, "골드와 아이템을 한 꾸러미에 담았어요.",
                "Gold and items for your stages, in one pack.");
    texts.Fixed(902422, "짧은 시간 동안만 할인해요!", "On sale for a short time only!");
    texts.Fixed(902423, "여름 이벤트 꾸러미: 쓸 수 있는 수박을 드려요.",
                "The summer event's pack: watermelons to spend.");
    texts.Fixed(902424, "할로윈 꾸러미: 쓸 수 있는 사탕을 드려요.", "The Halloween pack: candies to spend.");
    texts.Fixed(902425, "{0}초 후 보상", "Reward in {0} s");
    texts.Fixed(689922, "시작 선물: 골드와 아이템을 드려요.",
                "A gift to start with: gold and items for your stages.");
    texts.Fixed(690178, "다시 오신 걸 환영해요! 골드와 아이템을 드려요.",
                "Welcome back! Here are gold and items for your stages.");
    texts.Fixed(649986, "이미 받은 보상이에요.", "You have taken this reward.");
    texts.Fixed(650242, "별을 {0}개 모으면 열려요.", "Collect {0} stars to open it.");
    texts.Fixed(620290, "{0}일째", "Day {0}");
    // The album room, its completion, the closet and the try-on.
    texts.Fixed(901500, "구매", "Buy");
    texts.Fixed(901501, "별이 더 필요해요", "More stars needed");
    texts.Fixed(901502, "사진 찍기", "Take photo");
    texts.Fixed(901503, "앨범 완성!", "Album complete!");
    texts.Fixed(901504, "모든 장식을 놓았어요. 보상을 받으세요.",
                "Every piece is in place. Here is your reward.");
    texts.Fixed(901505, "확인", "OK");
    texts.Fixed(901506, "옷장", "Closet");
    texts.Fixed(901507, "보유", "Owned");
    texts.Fixed(901508, "착용 중", "Wearing");
    texts.Fixed(901509, "잠김", "Locked");
    texts.Fixed(901510, "다른 자세의 앨범에서 입을 수 있어요", "Worn in an album of the other pose");
    texts.Fixed(901511, "스타 패스", "Star pass");
    texts.Fixed(901512, "앉은 자세", "Sitting");
    texts.Fixed(901513, "선 자세", "Standing");
    texts.Fixed(901514, "새로운", "New");
    texts.Fixed(901515, "닫기", "Close");
    texts.Fixed(679938, "효과 없음", "No effect");
    // The tutorial's skip button and the words of its guided steps.
    texts.Fixed(901630, "건너뛰기", "Skip");
    // The ids from here to 901640 are named again as bare numbers in GuidedTutorials: 901631
    // greets on the first level, 901632 and 901633 explain the striped block, 901634 and 901635
    // the skill, 901636 the free booster, 901638 and 901639 the star chest, and 901640 stands on
    // the home. An id changed here must be changed there as well.
    texts.Fixed(901631, "안녕하세요! 제가 안내해 드릴게요. 같은 색 블록 세 개를 한 줄로 맞추면 터져요.",
                "Hello! Let me show you around. Line up three blocks of one colour and they pop.");
    texts.Fixed(901632, "블록 네 개를 한 줄로 맞추면 줄무늬 블록이 생겨요. 터뜨리면 한 줄이 모두 사라져요!",
                "Line up four blocks to make a striped block. Set it off and a whole line goes!");
    texts.Fixed(901633, "이제 직접 블록을 바꿔 보세요.", "Now swap some blocks yourself.");
    texts.Fixed(901634, "블록을 모으면 스킬 게이지가 차요.", "Collecting blocks fills your skill gauge.");
    texts.Fixed(901635, "게이지가 가득 차면 이 버튼으로 스킬을 써요.",
                "When it is full, use your skill with this button.");
    texts.Fixed(901636, "처음 한 번은 이 부스터가 무료예요! 눌러서 켜 보세요.",
                "This booster is free the first time! Tap it to switch it on.");
    texts.Fixed(901638, "스테이지를 깨면 별을 받아요. 별이 모이면 별 상자가 열려요.",
                "Clearing stages earns stars. Collect enough and the star chest opens.");
    texts.Fixed(901639, "여기를 눌러 별 상자를 확인해 보세요.", "Tap here to look at the star chest.");
    texts.Fixed(901640, "다음 레벨을 눌러 시작하세요.", "Tap the next level to start.");
    // The album tutorial's step in the decoration room.
    texts.Fixed(902330, "앨범이 열렸어요! 장식의 가격을 눌러 별로 사 보세요.",
                "The album is open! Tap a decoration's price to buy it with stars.");
    // The TriPeaks table's buttons, its retry question and the ladder game.
    texts.Fixed(901950, "되돌리기", "Undo");
    texts.Fixed(901951, "카드 +5", "+5 cards");
    texts.Fixed(901952, "와일드", "Wild");
    texts.Fixed(901953, "일시정지", "Pause");
    texts.Fixed(901954, "포기", "Give up");
    texts.Fixed(901955, "콤보", "Combo");
    texts.Fixed(901956, "클리어!", "Cleared!");
    texts.Fixed(901957, "다시 도전", "Try again");
    texts.Fixed(901958, "레벨 {0}을 다시 할까요?", "Play level {0} again?");
    texts.Fixed(901959, "사다리 게임", "Ladder game");
    texts.Fixed(901960, "무료 게임", "Free play");
    texts.Fixed(901961, "광고 보고 하기", "Watch an ad");
    texts.Fixed(901962, "길을 하나 고르세요", "Pick a lane");
    texts.Fixed(901963, "닫기", "Close");
    // The season rewards of the ranked modes and the puzzle contents' enter and failed popups.
    texts.Fixed(902130, "시즌 보상", "Season reward");
    texts.Fixed(902131, "지난 시즌 보상", "Last season's reward");
    texts.Fixed(902132, "나의 보상", "My reward");
    texts.Fixed(902133, "1위", "First place");
    texts.Fixed(902134, "다음 보상까지", "Next reward from");
    texts.Fixed(902135, "받기", "Claim");
    texts.Fixed(902141, "미션 블록", "Mission blocks");
    texts.Fixed(902142, "티켓", "Tickets");
    texts.Fixed(902143, "실패", "Failed");
    texts.Fixed(902144, "남은 블록", "Blocks left");
    texts.Fixed(902145, "다시 하기", "Retry");
    texts.Fixed(902146, "포기", "Give up");
    texts.Fixed(902147, "모든 봉우리의 카드를 치우세요", "Clear every peak's cards");
    // The consume item explanation before an item's first use in a play, and
    // what a continue ticket does in the event shop.
    texts.Fixed(902310, "사용하기", "Use");
    texts.Fixed(902311, "다시 보지 않기", "Don't show this again");
    texts.Fixed(902312, "이어하기 티켓: 실패한 레벨을 골드 없이 몇 번 더 움직여 이어서 해요.",
                "A continue ticket plays a lost level on with more moves, free of gold.");
    // The PvP weapon cards, a weapon's info and the PvP ranking.
    texts.Fixed(902380, "무기", "Weapons");
    texts.Fixed(902381, "시작", "Play");
    texts.Fixed(902382, "무료 충전", "Free charge");
    texts.Fixed(902383, "더 얻기", "Get more");
    texts.Fixed(902385, "모을 블록", "Blocks to collect");
    texts.Fixed(902386, "구매", "Buy");
    texts.Fixed(902387, "광고 보기", "Watch an advert");
    texts.Fixed(902388, "무료 충전까지", "Free charge in");
    texts.Fixed(902389, "무기를 사서 대전해요", "Buy more to play");
    texts.Fixed(902390, "대전 순위", "PvP ranking");
    texts.Fixed(902391, "상위", "Top");
    texts.Fixed(902392, "전체", "All");
    texts.Fixed(902393, "내 순위", "My rank");
    texts.Fixed(902394, "승리", "Wins");
    texts.Fixed(902395, "패배", "Losses");
    // A PvP player's card.
    texts.Fixed(902990, "플레이어 정보", "Player info");
    texts.Fixed(902991, "점수 {0}", "Score {0}");
    texts.Fixed(902992, "{0}승  {1}패", "{0} wins  {1} losses");
    // Merge Match's tutorial stage, the first play of the mode.
    texts.Fixed(902400, "블록을 맞춰 점수를 모으세요!", "Match blocks to collect points!");
    // The star ticket's bought word.
    texts.Fixed(902410, "별 티켓", "Star ticket");
    texts.Fixed(902411, "별 티켓을 얻었어요! 티켓 보상이 열렸어요.",
                "The star ticket is yours! Its rewards are open.");
    texts.Fixed(902412, "확인", "OK");
    // The mode tabs: a theme's clear, the PvP portrait hint.
    texts.Fixed(902460, "테마 완료!", "Theme clear!");
    texts.Fixed(902461, "내 줄을 눌러 초상화를 골라요!", "Tap your line to pick a portrait!");
    // The opener's quit box and its fixed toasts.
    texts.Fixed(518914, "게임을 종료하시겠어요?", "Do you want to quit the game?");
    texts.Fixed(567298, "오프라인 상태예요.", "You are offline.");
    texts.Fixed(637186, "광고를 아직 불러오는 중이에요.", "The advert is still loading.");
    texts.Fixed(502530, "요청을 처리하지 못했어요.", "The request could not be completed.");
    texts.Fixed(1096195, "로그인되었어요.", "Signed in.");
    texts.Fixed(605442, "광고를 보여 주지 못했어요.", "The advert could not be shown.");
    texts.Fixed(689154, "지금은 이 아이템을 쓸 수 없어요.", "This item cannot be used now.");
    texts.Fixed(1189120, "대전 서버에 연결하지 못했어요.", "Could not reach the match service.");
    texts.Fixed(602114, "광고를 일찍 닫아 이번에는 보상이 없어요.", "Closed early: no reward this time.");
}

// Item uids by kind; each kind owns a block of a hundred.
namespace Item
{
// Money is the one kind whose uid comes from an enum value instead of a running number, see
// MoneyItem. The other kinds count from base + 1, so four outfits are 1101 to 1104 and the base
// itself stays unused.
constexpr uint32_t Money = 1000; // + money type
constexpr uint32_t Costume = 1100;
constexpr uint32_t Guitar = 1200;
constexpr uint32_t Accessory = 1300;
constexpr uint32_t Music = 1400;
constexpr uint32_t Weapon = 1500;
constexpr uint32_t Boost = 1600;
constexpr uint32_t Consume = 1700;
constexpr uint32_t Event = 1800;
constexpr uint32_t Piece = 1900;
// Shares its hundred with the weapon piece at 1901. The card items hold 1951 to 1953, so further
// pieces have to stay below 1951.
constexpr uint32_t TriPeaksConsume = 1950;
constexpr uint32_t Portrait = 2000;
constexpr uint32_t Emotion = 2100;
// For an item with no kind of its own; the one in use is 2201, the highest item uid of the sample
// set.
constexpr uint32_t Plain = 2200;
} // namespace Item

// Turns a money type into its item uid by adding the enum's number, so renumbering the enum
// renumbers the items and their drops with it. The numbers have to stay small: a type numbered 101
// would land on 1101, the first outfit.
constexpr uint32_t MoneyItem(ZKMoneyType type)
{
    return Item::Money + static_cast<uint32_t>(type);
}

// Reward drops: 3000 + the item they give (single-item drops), and a few
// mixed ones.
constexpr uint32_t DropOf(uint32_t item)
{
    // Plain arithmetic, with no look at whether the drop exists: item 1101 gives drop 31101 and
    // item 2201 gives 32201. Rewards makes a drop for each row of the item table, so the number is
    // good for an item that Items has built.
    return 30000 + item;
}
// The mixed drops are numbered 3001 to 3005, far below the 30000 that DropOf adds, so no
// single-item drop can meet them in the table.
constexpr uint32_t DropStarter = 3001;
constexpr uint32_t DropLucky = 3002;
constexpr uint32_t DropChest = 3003;
constexpr uint32_t DropWeaponGacha = 3004;
constexpr uint32_t DropCompensation = 3005;

// The three tunes a player can own: Items points the songs 1401 to 1403 at them, and Sounds builds
// the rows. Taking one out means changing both places.
constexpr uint32_t SoundLobby = 9001;
constexpr uint32_t SoundIngame = 9002;
constexpr uint32_t SoundPvp = 9003;
// The developer test scene's music (ZKTestSceneFramework::MusicSoundID).
constexpr uint32_t SoundTestScene = 1538;
// Sounds that are not music start at 9101, apart from the tunes. The ids must also be read against
// the in-game sound table, because Sounds keeps the first row it finds under an id.
constexpr uint32_t SoundClick = 9101;
constexpr uint32_t SoundMatch = 9102;
// The ladder game's bird, a chirp at every hop (ZKPopup_LadderGame::BirdSoundID).
constexpr uint32_t SoundLadderBird = 9103;

// Nine skills start here and are addressed by offset: weapons take 0 to 2, start boosts 3 to 5 and
// consume items 6 to 8. Items adds these offsets and Skills lays out its names in the same order,
// so a skill put in the middle would shift the items behind it onto the wrong one.
constexpr uint32_t SkillFirst = 501;

// Two blocks of the first level's first board (its stage's own seed, fixed) whose
// swap lines up three: the first tutorial focuses them, and its hand points
// at the first (in the tutorial layer's space).
constexpr int32_t FirstLevelSeed = 20301;
// The PvP fields' map, which is also the first PvP match's.
constexpr uint32_t PvpStage = 112;
// Stage 113 of ZKSampleStages. It is used twice, as the field table's tutorial map and as the
// start value of the "merge match" tutorial, and the two must name the same stage for the lesson
// to start on it.
constexpr uint32_t MergeMatchTutorialStage = 113;
// Column and row of two neighbours in one row. They fit the board that FirstLevelSeed deals and no
// other, so a change of the seed, of stage 301 or of how blocks are dealt calls for a new pair and
// a new hand position.
constexpr std::pair<int, int> FirstSwapCells[] = {{4, 4}, {5, 4}};
constexpr std::pair<float, float> FirstSwapHand{35, -95};

// One method per category. A method that needs words draws them through T while it runs, so both
// the order of the methods in main and the order of the rows inside them decide which generated id
// a text receives. The static methods store no texts. Each method returns a finished category that
// the caller then owns.
struct Builder
{
    // Borrowed from main, where it lives longer than the builder. All methods draw from this one
    // object, so they share one run of ids and one record of used keys.
    Texts& T;

    // Builds the item table that the drops, shops, collections and starting gifts refer to. Rows
    // come kind by kind with uids worked out from the Item bases. Two more ids are drawn for each
    // row passed to the name helper, so a new item put between others moves the text ids behind
    // it, unless it takes fixed ids as the long heart item and the two extra card items do.
    std::unique_ptr<ZKItemCategory> Items()
    {
        auto t = std::make_unique<ZKItemCategory>("ItemCategory");
        // Gives an item its name, description and default picture. The item's UID must be set
        // before the call, because the sprite is named after it: item 1101 shows "item_1101". A
        // caller with a picture of its own sets it after the call, or the default would overwrite
        // it.
        const auto name = [&](ZKItemData& item, const std::string& kor, const std::string& eng)
        {
            item.NameUID = T(kor, eng);
            // The description is a text of its own, made from the name: "Heart" yields "Heart:
            // what it is for". That whole sentence is the lookup key in the translation files, so
            // renaming an item leaves two translated lines stale, not one.
            item.DescriptionUID = T(kor + " 설명", eng + ": what it is for");
            item.IconAtlas = "Atlas/Item";
            item.IconSprite = "item_" + std::to_string(item.UID);
        };
        // The order of these rows decides only which text ids they draw. The uid comes from the
        // type, so rows can be moved without breaking a reference to the item itself.
        const struct
        {
            ZKMoneyType type;
            const char* kor;
            const char* eng;
        } money[] = {{ZKMoneyType::Stamina, "하트", "Heart"},
                     {ZKMoneyType::Gold, "골드", "Gold"},
                     {ZKMoneyType::Chocolate, "초콜릿", "Chocolate"},
                     {ZKMoneyType::StarTicket, "별 티켓", "Star ticket"},
                     {ZKMoneyType::AdsSkipTicket, "광고 건너뛰기 티켓", "Ad skip ticket"},
                     {ZKMoneyType::PuzzleTicket, "퍼즐 티켓", "Puzzle ticket"},
                     {ZKMoneyType::Watermelone, "수박", "Watermelon"},
                     {ZKMoneyType::ContinueTicket, "이어하기 티켓", "Continue ticket"},
                     {ZKMoneyType::HalloweenCandy, "할로윈 사탕", "Halloween candy"}};
        // The goods show the goods bar's own pictures.
        const auto goodsPicture = [](ZKMoneyType type) -> const char*
        {
            switch (type)
            {
            case ZKMoneyType::Stamina:
                return "Icon_Heart";
            case ZKMoneyType::Gold:
                return "t_Coin";
            case ZKMoneyType::Chocolate:
                return "t_choco";
            case ZKMoneyType::Watermelone:
                return "t_Watermelone";
            case ZKMoneyType::HalloweenCandy:
                return "t_HalloweenCandy";
            default:
                // The four ticket types, for stars, skipped adverts, puzzles and continues, share
                // this picture. A new money type lands here too until it gets a case.
                return "Icon_Ticket";
            }
        };
        for (const auto& m : money)
        {
            // Key and UID are the same expression on purpose: other tables refer to the row by
            // this number, and Rewards works from the key.
            auto& item = Put<ZKItemData_Money>(t->Datas, MoneyItem(m.type));
            item.UID = MoneyItem(m.type);
            item.MoneyType = m.type;
            item.StackCount = 999999;
            name(item, m.kor, m.eng);
            // Replaces the picture that the name helper has just set, so the two lines have to
            // stay below that call.
            item.IconAtlas = "Atlas/CommonUIAtlas";
            item.IconSprite = goodsPicture(m.type);
        }
        // Avatar parts, each in both poses.
        for (uint32_t i = 0; i < 4; ++i)
        {
            // The poses alternate, so outfits, guitars and accessories 1 and 3 are for sitting and
            // 2 and 4 for standing. Other tables lean on this: the starting gifts hand out outfits
            // 1101 and 1102, one for each pose, and the first two collections pair an outfit and a
            // guitar of the same pose.
            const auto pose = i % 2 == 0 ? ZKAvatarStateType::Sit : ZKAvatarStateType::Stand;
            // One number from 1 to 4 serves the shown names and the prefab paths alike, so outfit
            // 1101 loads "Prefab/Avatar/Costume_1".
            const std::string n = std::to_string(i + 1);
            auto& costume = Put<ZKItemData_Costume>(t->Datas, Item::Costume + 1 + i);
            costume.UID = Item::Costume + 1 + i;
            costume.AvatarStateType = pose;
            costume.UIOrderPoint = static_cast<int32_t>(i);
            costume.ClosetOrderPoint = static_cast<int32_t>(i);
            costume.ItemObjectPrefab = "Prefab/Avatar/Costume_" + n;
            name(costume, "의상 " + n, "Outfit " + n);
            auto& guitar = Put<ZKItemData_Guitar>(t->Datas, Item::Guitar + 1 + i);
            guitar.UID = Item::Guitar + 1 + i;
            guitar.AvatarStateType = pose;
            guitar.UIOrderPoint = static_cast<int32_t>(i);
            guitar.ItemObjectPrefab = "Prefab/Avatar/Guitar_" + n;
            name(guitar, "기타 " + n, "Guitar " + n);
            auto& accessory = Put<ZKItemData_Accessory>(t->Datas, Item::Accessory + 1 + i);
            accessory.UID = Item::Accessory + 1 + i;
            accessory.AvatarStateType = pose;
            accessory.UIOrderPoint = static_cast<int32_t>(i);
            accessory.ItemObjectPrefab = "Prefab/Avatar/Accessory_" + n;
            // Accessories 1301 and 1302 add to the gold of a cleared stage, 1303 and 1304 to the
            // hearts in the mail. The value is 5 for all four.
            accessory.EffectType =
                i < 2 ? ZKCollectEffectType::StageClear_Gold : ZKCollectEffectType::Mail_Heart;
            accessory.EffectCalcType = ZKEffectCalcType::Add;
            accessory.EffectValue = 5;
            name(accessory, "장신구 " + n, "Accessory " + n);
        }
        // Sound ids in the order of the song items: 1401 plays 9001, 1402 plays 9002 and 1403
        // plays 9003. The rows behind these ids are made later, in Sounds; nothing here checks
        // that they exist.
        const uint32_t songs[] = {SoundLobby, SoundIngame, SoundPvp};
        for (uint32_t i = 0; i < 3; ++i)
        {
            auto& music = Put<ZKItemData_Music>(t->Datas, Item::Music + 1 + i);
            music.UID = Item::Music + 1 + i;
            music.SoundUID = songs[i];
            name(music, "음악 " + std::to_string(i + 1), "Song " + std::to_string(i + 1));
        }
        for (uint32_t i = 0; i < 3; ++i)
        {
            auto& weapon = Put<ZKItemData_Weapon>(t->Datas, Item::Weapon + 1 + i);
            weapon.UID = Item::Weapon + 1 + i;
            // Grades run from 1 to 3, one weapon each. The weapon draw in Rewards lists three
            // grade rates, so a fourth grade would need a fourth rate there.
            weapon.Grade = static_cast<int32_t>(i + 1);
            weapon.UIOrderPoint = static_cast<int32_t>(i);
            // Weapon i uses the skill at the same offset: 1501 has 501, 1502 has 502 and 1503 has
            // 503.
            weapon.SkillRefUIDList = {SkillFirst + i};
            // Counts on from Red by enum number, so each weapon collects a different colour and
            // the colours follow the order in which ZKBlockColor declares them. The amount needed
            // grows with the weapon, 10, 15 and 20 blocks.
            weapon.CollectBlockType = static_cast<ZKBlockColor>(static_cast<int>(ZKBlockColor::Red) + i);
            weapon.CollectBlockCount = 10 + 5 * static_cast<int32_t>(i);
            // Only the first weapon charges for free, once in 3600 seconds, an hour. The others
            // have 0. It is also the weapon a new player is given in ContentsCommon.
            weapon.FreeChargeTimeSec = i == 0 ? 3600 : 0;
            name(weapon, "무기 " + std::to_string(i + 1), "Weapon " + std::to_string(i + 1));
        }
        const char* boosts[][2] = {
            {"시작 폭탄", "Start bomb"}, {"시작 줄무늬", "Start stripe"}, {"시작 무지개", "Start rainbow"}};
        for (uint32_t i = 0; i < 3; ++i)
        {
            auto& boost = Put<ZKItemData_Boost>(t->Datas, Item::Boost + 1 + i);
            boost.UID = Item::Boost + 1 + i;
            // Offsets 3 to 5 behind SkillFirst, so boosts 1601 to 1603 use skills 504 to 506,
            // whose names in Skills are the bomb, the stripe and the rainbow in this same order.
            boost.SkillRefUIDList = {SkillFirst + 3 + i};
            name(boost, boosts[i][0], boosts[i][1]);
        }
        const char* consumes[][2] = {{"망치", "Hammer"}, {"섞기", "Shuffle"}, {"+5 이동", "+5 moves"}};
        for (uint32_t i = 0; i < 3; ++i)
        {
            auto& consume = Put<ZKItemData_Consume>(t->Datas, Item::Consume + 1 + i);
            consume.UID = Item::Consume + 1 + i;
            // All consume items have grade 1, which is why the lucky box in Rewards gets by with a
            // single grade rate.
            consume.Grade = 1;
            // Offsets 6 to 8: the hammer 1701 uses 507, the shuffle 1702 uses 508 and the extra
            // moves 1703 use 509. Skills gives those three their behaviour by the same positions,
            // so the two lists must keep one order.
            consume.SkillRefUID = SkillFirst + 6 + i;
            name(consume, consumes[i][0], consumes[i][1]);
        }
        auto& infinite = Put<ZKItemData_Event>(t->Datas, Item::Event + 1);
        infinite.UID = Item::Event + 1;
        infinite.EventItemType = ZKEventItemType::Infinite_Heart;
        // Seconds of unlimited hearts.
        infinite.Value01 = 30 * 60;
        name(infinite, "무한 하트", "Endless hearts");
        infinite.IconAtlas = "Atlas/CommonUIAtlas";
        infinite.IconSprite = "Icon_Heart";
        auto& longInfinite = Put<ZKItemData_Event>(t->Datas, Item::Event + 3);
        // Numbered 1803 although it stands before 1802: the place in the code is free, because
        // this row draws no generated text id and the uid is written out.
        longInfinite.UID = Item::Event + 3;
        longInfinite.EventItemType = ZKEventItemType::Infinite_Heart;
        // 7200 seconds. The description under 900372 says two hours in words, so a new length
        // needs a new text.
        longInfinite.Value01 = 2 * 3600;
        // Its own rows, so the generated ids of every later text stay put.
        longInfinite.NameUID = 900371;
        longInfinite.DescriptionUID = 900372;
        // Copies the heart picture from the shorter item, whose reference is still good after the
        // second Put since each row lives in an allocation of its own. The copy has to come after
        // that item's own picture is set.
        longInfinite.IconAtlas = infinite.IconAtlas;
        longInfinite.IconSprite = infinite.IconSprite;
        auto& maxup = Put<ZKItemData_Event>(t->Datas, Item::Event + 2);
        maxup.UID = Item::Event + 2;
        maxup.EventItemType = ZKEventItemType::Maxup_Heart;
        maxup.Value01 = 1;
        name(maxup, "하트 최대치 증가", "One more heart slot");
        auto& piece = Put<ZKItemData_Piece>(t->Datas, Item::Piece + 1);
        piece.UID = Item::Piece + 1;
        piece.StackCount = 999;
        name(piece, "무기 조각", "Weapon piece");
        auto& tp = Put<ZKItemData_TripeaksConsume>(t->Datas, Item::TriPeaksConsume + 1);
        tp.UID = Item::TriPeaksConsume + 1;
        // A card-game item points at the consume item it stands for, here 1702, the shuffle. The
        // undo below points at 1701 and the wild card at 1703.
        tp.ConsumeRefUID = Item::Consume + 2;
        name(tp, "카드 섞기", "Card shuffle");
        // The card game's undo and wild card; their words have fixed ids, so
        // the generated ones after them keep theirs.
        const auto cardItem = [&](uint32_t uid, uint32_t ref, uint32_t textId, const char* kor,
                                  const char* eng, const char* korWhat, const char* engWhat)
        {
            auto& item = Put<ZKItemData_TripeaksConsume>(t->Datas, uid);
            item.UID = uid;
            item.ConsumeRefUID = ref;
            // Two neighbouring fixed ids per item, the name and then the description: the undo
            // takes 901964 and 901965, the wild card 901966 and 901967. A further item must
            // therefore start two numbers on, at 901968.
            T.Fixed(textId, kor, eng);
            T.Fixed(textId + 1, korWhat, engWhat);
            item.NameUID = textId;
            item.DescriptionUID = textId + 1;
            item.IconAtlas = "Atlas/Item";
            // The same picture rule as in the name helper, repeated because that helper would draw
            // two generated ids: card item 1952 shows "item_1952".
            item.IconSprite = "item_" + std::to_string(uid);
        };
        cardItem(Item::TriPeaksConsume + 2, Item::Consume + 1, 901964, "카드 되돌리기", "Card undo",
                 "마지막 카드를 되돌려요.", "Takes the last card back.");
        cardItem(Item::TriPeaksConsume + 3, Item::Consume + 3, 901966, "와일드 카드", "Wild card",
                 "어떤 카드 위에도 낼 수 있어요.", "Goes on any card.");
        for (uint32_t i = 0; i < 3; ++i)
        {
            // Portraits and emotions are made in turn within one loop, so their texts take
            // alternating pairs of ids. Splitting the loop in two would give the same items but
            // other text ids.
            auto& portrait = Put<ZKItemData_Portrait>(t->Datas, Item::Portrait + 1 + i);
            portrait.UID = Item::Portrait + 1 + i;
            portrait.UIOrderPoint = static_cast<int32_t>(i);
            name(portrait, "초상화 " + std::to_string(i + 1), "Portrait " + std::to_string(i + 1));
            auto& emotion = Put<ZKItemData_Emotion>(t->Datas, Item::Emotion + 1 + i);
            emotion.UID = Item::Emotion + 1 + i;
            emotion.UIOrderPoint = static_cast<int32_t>(i);
            name(emotion, "감정 " + std::to_string(i + 1), "Emote " + std::to_string(i + 1));
        }
        // Uses the base item type directly, so the set also holds an item with none of the special
        // kinds. Its stack holds a single piece.
        auto& plain = Put<ZKItemData>(t->Datas, Item::Plain + 1);
        plain.UID = Item::Plain + 1;
        plain.StackCount = 1;
        name(plain, "기념품", "Keepsake");
        return t;
    }

    // One single-item drop per item, so shops, quests and chests can name
    // any item by DropOf; plus a few mixed drops.
    std::unique_ptr<ZKRewardDropCategory> Rewards(const ZKItemCategory& items)
    {
        // Goes through the finished item table, so Items has to run first and its result must
        // still be owned by the caller. Drops reuse the items' name ids; only the named mixed
        // drops draw new texts, in the order starter gift, lucky box, star chest and weapon draw.
        auto t = std::make_unique<ZKRewardDropCategory>("RewardDropCategory");
        for (const auto& [uid, item] : items.Datas)
        {
            auto& drop = Put<ZKRewardDropAssign>(t->Datas, DropOf(uid));
            drop.UID = DropOf(uid);
            drop.Description = "one " + item->Name;
            drop.DisplayNameUID = item->NameUID;
            // The inner Add opens a group in the drop, the outer one puts an entry into that
            // group. A single-item drop is one group holding one entry with rate 1.
            auto& e = Add(Add(drop.Datas).Datas);
            e.ItemRefUID = uid;
            e.Rate = 1.0f;
            // Money is recognised by its row type rather than by its uid range, so it keeps
            // working if uids are renumbered. A money drop gives 100 and any other drop gives 1:
            // DropOf of gold is 100 gold, DropOf of the hammer is one hammer.
            const bool money = dynamic_cast<const ZKItemData_Money*>(item.get()) != nullptr;
            e.MinCount = money ? 100 : 1;
            e.MaxCount = money ? 100 : 1;
        }
        auto& starter = Put<ZKRewardDropAssign>(t->Datas, DropStarter);
        starter.UID = DropStarter;
        starter.Description = "starter pack";
        starter.DisplayNameUID = T("시작 선물", "Welcome gift");
        // Each of the three items gets a group to itself, with rate 1: 500 gold, three hammers and
        // three start bombs. MaxCount copies MinCount, so the amounts are fixed. The same drop is
        // a new player's gift in ContentsCommon and the content of three shop products.
        for (uint32_t item : {MoneyItem(ZKMoneyType::Gold), Item::Consume + 1, Item::Boost + 1})
        {
            auto& e = Add(Add(starter.Datas).Datas);
            e.ItemRefUID = item;
            e.Rate = 1.0f;
            e.MinCount = item == MoneyItem(ZKMoneyType::Gold) ? 500 : 3;
            e.MaxCount = e.MinCount;
        }
        auto& lucky = Put<ZKRewardDropRandom>(t->Datas, DropLucky);
        lucky.UID = DropLucky;
        lucky.Description = "lucky box";
        lucky.DisplayNameUID = T("행운 상자", "Lucky box");
        // Unlike the fixed drops this one repeats, between one and three times, over a single
        // group with several candidates.
        lucky.RepeatMin = 1;
        lucky.RepeatMax = 3;
        auto& group = Add(lucky.Datas);
        auto money = std::make_unique<ZKRewardDropRandomItemMoney>();
        // The three rates of the group are 5 for money, 3 for a consume item and 1 for a buff.
        // They add up to 9, not to 1, so they only mean something beside one another, and a new
        // candidate changes the share of the others.
        money->Rate = 5.0f;
        // Splits the money candidate between gold and hearts, 0.8 to 0.2. The count of 50 to 200
        // below belongs to the candidate as a whole, not to one of the two.
        money->GoldRate = 0.8f;
        money->StaminaRate = 0.2f;
        money->MinCount = 50;
        money->MaxCount = 200;
        // The move leaves the local pointer null, so the fields have to be filled in before this
        // line.
        group.Datas.push_back(std::move(money));
        auto consume = std::make_unique<ZKRewardDropRandomItemConsume>();
        consume->Rate = 3.0f;
        // One rate for one grade, because the three consume items all have grade 1. An item of a
        // higher grade would need its rate added here.
        consume->GradeRateList = {1.0f};
        consume->MinCount = 1;
        consume->MaxCount = 2;
        group.Datas.push_back(std::move(consume));
        auto buff = std::make_unique<ZKRewardDropRandomItemBuff>();
        buff->Rate = 1.0f;
        buff->MinCount = 1;
        buff->MaxCount = 1;
        group.Datas.push_back(std::move(buff));
        auto& chest = Put<ZKRewardDropAssign>(t->Datas, DropChest);
        chest.UID = DropChest;
        chest.Description = "star chest";
        chest.DisplayNameUID = T("별 상자", "Star chest");
        for (uint32_t item : {Item::Costume + 2, MoneyItem(ZKMoneyType::Chocolate)})
        {
            auto& e = Add(Add(chest.Datas).Datas);
            e.ItemRefUID = item;
            e.Rate = 1.0f;
            // One outfit, which is the standing one, 1102, and 20 chocolates. The test has to name
            // the same item as the loop's list, since the amount hangs on it.
            e.MinCount = item == Item::Costume + 2 ? 1 : 20;
            e.MaxCount = e.MinCount;
        }
        // The one-time compensation: gold and ad-skip tickets, each its own group.
        auto& compensation = Put<ZKRewardDropAssign>(t->Datas, DropCompensation);
        compensation.UID = DropCompensation;
        compensation.Description = "compensation";
        // Borrows the fixed text "A gift for you", so this drop draws no generated id and the
        // texts stored after it keep theirs.
        compensation.DisplayNameUID = 900350;
        for (const auto& [item, count] : {std::pair{MoneyItem(ZKMoneyType::Gold), 1000},
                                          std::pair{MoneyItem(ZKMoneyType::AdsSkipTicket), 3}})
        {
            auto& e = Add(Add(compensation.Datas).Datas);
            e.ItemRefUID = item;
            e.Rate = 1.0f;
            e.MinCount = count;
            e.MaxCount = count;
        }
        auto& gacha = Put<ZKRewardDropRandom>(t->Datas, DropWeaponGacha);
        gacha.UID = DropWeaponGacha;
        gacha.Description = "weapon draw";
        gacha.DisplayNameUID = T("무기 뽑기", "Weapon draw");
        auto& wg = Add(gacha.Datas);
        auto weapon = std::make_unique<ZKRewardDropRandomItemWeapon>();
        weapon->Rate = 1.0f;
        // The rates of grades 1, 2 and 3 add up to 1: 70, 25 and 5 in a hundred. The list is as
        // long as the weapons' range of grades in Items.
        weapon->GradeRateList = {0.7f, 0.25f, 0.05f};
        weapon->MinCount = 1;
        weapon->MaxCount = 1;
        wg.Datas.push_back(std::move(weapon));
        auto pieces = std::make_unique<ZKRewardDropRandomItemPiece>();
        // Twice the weapon's rate of 1, so pieces, three to six at a time, weigh double in this
        // group.
        pieces->Rate = 2.0f;
        pieces->MinCount = 3;
        pieces->MaxCount = 6;
        wg.Datas.push_back(std::move(pieces));
        return t;
    }

    // Builds the shops one after another. The two helpers number shops and entries by themselves,
    // so a new shop belongs at the end; one put in the middle would renumber the shops behind it
    // and all their entries. No texts are drawn here, which means the shops can change without
    // touching a text id.
    std::unique_ptr<ZKShopCategory> Shops()
    {
        auto t = std::make_unique<ZKShopCategory>();
        t->ShopADIntervalTimeSecList = {300, 600, 1800};
        uint32_t shopUID = 4000;
        // Counts up before use, so the in-app shop is 4001, the heart shop 4002, and so on to the
        // emotion shop, 4015. The counter is captured by reference and lives as long as the
        // method.
        const auto shop = [&](ZKShopType type) -> ZKShopData&
        {
            auto& s = Put<ZKShopData>(t->Datas, ++shopUID);
            s.UID = shopUID;
            s.ShopType = type;
            return s;
        };
        const auto entry = [](ZKShopData& s, uint32_t reward) -> ZKShopItemData&
        {
            auto& e = Add(s.ShopItemDatas);
            // The row is already in the list when its size is read, so entries count from 1: the
            // first of shop 4001 is 40011. The factor of ten allows ten entries per shop. The
            // tenth in-app product is 40020 and shop 4002 starts at 40021, so an eleventh product
            // would take that number.
            e.UID = s.UID * 10 + static_cast<uint32_t>(s.ShopItemDatas.size());
            e.RewardID = reward;
            e.Desc = "entry " + std::to_string(e.UID);
            return e;
        };
        // Sells the single-item drop of an item, so the drop's amount decides what the price buys:
        // one piece of an ordinary item, 100 of a money item.
        const auto priced = [&](ZKShopData& s, uint32_t item, ZKBuyPriceType price, int amount)
        {
            auto& e = entry(s, DropOf(item));
            e.ItemBuyPriceType = price;
            e.BuyPriceAmount = amount;
            // A lambda without a written return type returns a copy, so the row is wrapped in a
            // reference. Callers that set more fields bind it to ZKShopItemData& and so write to
            // the row in the table, not to a temporary.
            return std::ref(e);
        };

        // In-app products: one of every buy type and store offer.
        auto& inApp = shop(ZKShopType::InApp);
        // One row per store product. The key and the price are kept as text; the price is what the
        // table carries for display and is not reckoned with here.
        const struct
        {
            ZKItemBuyType buy;
            ZKInAppShopType kind;
            const char* key;
            const char* price;
            uint32_t reward;
        } products[] = {
            {ZKItemBuyType::Continue, ZKInAppShopType::Simple, "zk.gold.small", "0.99",
             DropOf(MoneyItem(ZKMoneyType::Gold))},
            {ZKItemBuyType::Continue, ZKInAppShopType::Bundle, "zk.bundle.small", "4.99", DropStarter},
            {ZKItemBuyType::Continue, ZKInAppShopType::ChocoBundle, "zk.choco.bundle", "9.99",
             DropOf(MoneyItem(ZKMoneyType::Chocolate))},
            {ZKItemBuyType::Continue, ZKInAppShopType::StarTicket, "zk.starticket", "2.99",
             DropOf(MoneyItem(ZKMoneyType::StarTicket))},
            {ZKItemBuyType::Continue, ZKInAppShopType::Sale, "zk.sale", "1.99", DropStarter},
            {ZKItemBuyType::Continue, ZKInAppShopType::SummerEvent, "zk.summer", "3.99",
             DropOf(MoneyItem(ZKMoneyType::Watermelone))},
            {ZKItemBuyType::Continue, ZKInAppShopType::HalloweenEvent, "zk.halloween", "3.99",
             DropOf(MoneyItem(ZKMoneyType::HalloweenCandy))},
            {ZKItemBuyType::Continue, ZKInAppShopType::PiggyBank, "zk.piggybank", "2.99",
             DropOf(MoneyItem(ZKMoneyType::Gold))},
            {ZKItemBuyType::Continue, ZKInAppShopType::PremiumTicket, "zk.premium", "5.99",
             DropOf(MoneyItem(ZKMoneyType::ContinueTicket))},
            {ZKItemBuyType::Once, ZKInAppShopType::Bundle, "zk.firstbuy", "0.99", DropStarter},
        };
        for (const auto& p : products)
        {
            auto& e = entry(inApp, p.reward);
            e.ItemBuyType = p.buy;
            e.InAppShopType = p.kind;
            // Two keys per product, the plain one and the same with ".ios" behind it, as "zk.sale"
            // and "zk.sale.ios". The order in the list is fixed by this line, so both have to stay
            // in place.
            e.ShopItemKeys = {p.key, std::string(p.key) + ".ios"};
            e.BuyPriceValueList = {p.price};
            // Follows from the kind alone, so two products are marked: the small bundle and the
            // first-purchase offer, which is a bundle as well.
            e.IsRecommand = p.kind == ZKInAppShopType::Bundle;
        }

        auto& stamina = shop(ZKShopType::Stamina);
        // The price of 900 gold is written a second time in ContentsCommon, as the cost of the
        // immediate refill. Nothing ties the two numbers together, so change both.
        priced(stamina, MoneyItem(ZKMoneyType::Stamina), ZKBuyPriceType::Gold, 900);
        auto& consume = shop(ZKShopType::ConsumeItem);
        // Prices rise with the item: 200 gold for the hammer, 400 for the shuffle and 600 for the
        // extra moves.
        for (uint32_t i = 1; i <= 3; ++i)
            priced(consume, Item::Consume + i, ZKBuyPriceType::Gold, 200 * static_cast<int>(i));
        auto& event = shop(ZKShopType::Event);
        // The hearts popup's two unlimited-heart offers, bought with gold.
        priced(event, Item::Event + 1, ZKBuyPriceType::Gold, 500);
        priced(event, Item::Event + 3, ZKBuyPriceType::Gold, 1500);
        auto& weapons = shop(ZKShopType::Weapon);
        // 100, 200 and 300 chocolates for weapons 1501 to 1503, in step with their grades.
        for (uint32_t i = 1; i <= 3; ++i)
            priced(weapons, Item::Weapon + i, ZKBuyPriceType::Chocolate, 100 * static_cast<int>(i));
        auto& boosts = shop(ZKShopType::Boost);
        for (uint32_t i = 1; i <= 3; ++i)
            priced(boosts, Item::Boost + i, ZKBuyPriceType::Gold, 300);
        auto& ads = shop(ZKShopType::Gold_Ads);
        // The same gold drop three times, with a growing bonus of 50, 100 and 150. The loop has as
        // many rounds as ShopADIntervalTimeSecList has waiting times.
        for (int i = 0; i < 3; ++i)
            entry(ads, DropOf(MoneyItem(ZKMoneyType::Gold))).BonusGoldAmount = 50 * (i + 1);
        // The three avatar kinds are sold on the same terms, so one loop serves them. Each base
        // must have four items behind it, as Items makes them.
        const struct
        {
            ZKShopType type;
            uint32_t first;
        } closet[] = {{ZKShopType::Costume, Item::Costume},
                      {ZKShopType::Guitar, Item::Guitar},
                      {ZKShopType::Accessory, Item::Accessory}};
        for (const auto& c : closet)
        {
            auto& s = shop(c.type);
            for (uint32_t i = 1; i <= 4; ++i)
            {
                ZKShopItemData& e = priced(s, c.first + i, ZKBuyPriceType::Chocolate, 150);
                e.BuyNeedLevelType = ZKBuyNeedLevelType::BestClearStageLevel;
                // Opens the items one after another: the four need a best cleared level of 5, 10,
                // 15 and 20. The price is 150 chocolates for all of them, so only the level
                // separates them.
                e.BuyNeedLevel = static_cast<int32_t>(5 * i);
            }
        }
        auto& music = shop(ZKShopType::Music);
        for (uint32_t i = 1; i <= 3; ++i)
            priced(music, Item::Music + i, ZKBuyPriceType::Gold, 1000);
        auto& melon = shop(ZKShopType::Watermelone);
        // The fourth outfit, 1104, costs 50 watermelons here. It is also the last summer gift in
        // DailyRewards, so there is more than one way to it.
        priced(melon, Item::Costume + 4, ZKBuyPriceType::Watermelone, 50);
        auto& halloween = shop(ZKShopType::Halloween);
        priced(halloween, Item::Accessory + 4, ZKBuyPriceType::Gold, 5000);
        auto& portraits = shop(ZKShopType::Portrait);
        for (uint32_t i = 1; i <= 3; ++i)
        {
            ZKShopItemData& e = priced(portraits, Item::Portrait + i, ZKBuyPriceType::Gold, 2000);
            e.BuyNeedLevelType = ZKBuyNeedLevelType::BestPvpScore;
            // Measured against the best PvP score, not the level: portraits 2001 to 2003 need
            // 1200, 1400 and 1600.
            e.BuyNeedLevel = 1000 + 200 * static_cast<int32_t>(i);
        }
        auto& emotions = shop(ZKShopType::Emotion);
        for (uint32_t i = 1; i <= 3; ++i)
            priced(emotions, Item::Emotion + i, ZKBuyPriceType::Chocolate, 40);
        return t;
    }

    // One chest for the star ticket, 5000, and four star chests, 5001 to 5004. The star chests
    // carry two reward sides, a normal one and one for ticket holders, each with a default drop
    // and a list for the season.
    std::unique_ptr<ZKChestCategory> Chests()
    {
        auto t = std::make_unique<ZKChestCategory>("ChestCategory");
        // The row is not created here: the category already holds it and only its fields are set,
        // unlike the star chests, which are added one by one.
        t->StarTicketChestData->UID = 5000;
        t->StarTicketChestData->NameForTool = "star ticket chest";
        t->StarTicketChestData->TicketDefaultRewardID = DropChest;
        t->StarTicketChestData->TicketSeasonRewardIDList = {DropOf(Item::Guitar + 3)};
        // Two star counts per chest, written to MaxStarCount and MaxStarCount02. The second is
        // double the first in all four rows, 10 and 20 up to 70 and 140, and the counts rise from
        // chest to chest.
        const int counts[][2] = {{10, 20}, {25, 50}, {45, 90}, {70, 140}};
        for (uint32_t i = 0; i < 4; ++i)
        {
            auto& chest = Add(t->StarChestList);
            chest.UID = 5001 + i;
            chest.NameForTool = "star chest " + std::to_string(i + 1);
            chest.MaxStarCount = counts[i][0];
            chest.MaxStarCount02 = counts[i][1];
            chest.NormalDefaultRewardID = DropLucky;
            // The remainder makes the chests take turns: the first and third hold accessory 1301,
            // the second and fourth 1302.
            chest.NormalSeasonRewardIDList = {DropOf(Item::Accessory + 1 + (i % 2))};
            chest.TicketDefaultRewardID = DropChest;
            chest.TicketSeasonRewardIDList = {DropOf(Item::Costume + 3)};
        }
        // Two texts for the same purpose. They are drawn in this order, after the shops and before
        // the quests, since main calls the builders in that order.
        Add(t->InstaExplainTextList).ExplainUID = T("별 상자를 열었어요!", "I opened a star chest!");
        Add(t->InstaExplainTextList).ExplainUID = T("오늘의 행운", "Lucky day");
        return t;
    }

    // Four lists of rewards: the seven everyday ones, three summer days, three Halloween days and
    // the premium ticket's. The position in a list is the only day number there is, so the order
    // of the rows is the calendar.
    std::unique_ptr<ZKDailyRewardCategory> DailyRewards()
    {
        auto t = std::make_unique<ZKDailyRewardCategory>("DailyRewardCategory");
        const uint32_t week[] = {DropOf(MoneyItem(ZKMoneyType::Gold)),
                                 DropOf(Item::Consume + 1),
                                 DropOf(MoneyItem(ZKMoneyType::Stamina)),
                                 DropOf(Item::Boost + 2),
                                 DropOf(MoneyItem(ZKMoneyType::Chocolate)),
                                 DropOf(Item::Consume + 3),
                                 DropOf(Item::Emotion + 1)};
        for (uint32_t reward : week)
        {
            auto& row = Add(t->RewardList);
            row.RewardID = reward;
            row.Rate = 1.0f;
        }
        // Fills all three days with the event's own goods, 100 at a time because they are money
        // items. The last day is changed right after the loop.
        for (uint32_t day = 0; day < 3; ++day)
        {
            Add(t->SummerEventRewardList).RewardID = DropOf(MoneyItem(ZKMoneyType::Watermelone));
            Add(t->HalloweenEventRewardList).RewardID = DropOf(MoneyItem(ZKMoneyType::HalloweenCandy));
        }
        // Swaps the third day for something to wear: two days of watermelons and then outfit 1104,
        // and two days of candy and then accessory 1304. back() needs a filled list, which the
        // loop above provides, so the order of the two steps matters.
        t->SummerEventRewardList.back()->RewardID = DropOf(Item::Costume + 4);
        t->HalloweenEventRewardList.back()->RewardID = DropOf(Item::Accessory + 4);
        Add(t->PremiumTicketRewardList).RewardID = DropOf(MoneyItem(ZKMoneyType::ContinueTicket));
        t->AlternativeRewardID = DropOf(MoneyItem(ZKMoneyType::Gold));
        return t;
    }

    // Six quests in three groups of two. Groups 1 and 2 ask for single actions in play, group 3
    // for whole stages and finished quests, and it pays the better reward.
    std::unique_ptr<ZKQuestCategory> Quests()
    {
        auto t = std::make_unique<ZKQuestCategory>("QuestCategory");
        t->QuestStartStageLevel = 5;
        const struct
        {
            int group;
            ZKQuestComplementType type;
            int value;
            const char* kor;
            const char* eng;
        } rows[] = {{1, ZKQuestComplementType::CollectRed, 50, "빨간 블록 모으기", "Collect red blocks"},
                    {1, ZKQuestComplementType::CollectSky, 50, "하늘색 블록 모으기", "Collect sky blocks"},
                    {2, ZKQuestComplementType::WingMakeCount, 5, "날개 만들기", "Make wings"},
                    {2, ZKQuestComplementType::StripeMakeCount, 5, "줄무늬 만들기", "Make stripes"},
                    {3, ZKQuestComplementType::StageClear, 3, "스테이지 깨기", "Clear stages"},
                    {3, ZKQuestComplementType::ClearQuest, 4, "퀘스트 완료", "Finish quests"}};
        // Raised before each use, so the quests are 6001 to 6006 in the order of the rows. A saved
        // game or a log that names a quest by uid would follow the number, so new rows go at the
        // end.
        uint32_t uid = 6000;
        for (const auto& r : rows)
        {
            auto& q = Add(t->QuestList);
            q.UID = ++uid;
            q.GroupID = r.group;
            q.Rate = 1.0f;
            q.NameTool = r.eng;
            q.DescriptionUID = T(r.kor, r.eng);
            q.ComplementType = r.type;
            q.CompleteValue01 = r.value;
            // Group 3 pays the lucky box, the others the plain gold drop of 100.
            q.RewardID = r.group == 3 ? DropLucky : DropOf(MoneyItem(ZKMoneyType::Gold));
        }
        return t;
    }

    // Six long-running goals with a growing target. Each row names the first target and the amount
    // added after it; the rewards and the change of the step are hung on by index. Gold begins at
    // 1000 and grows by 1000, duels begin at 3 and grow by 5.
    std::unique_ptr<ZKAchievementCategory> Achievements()
    {
        auto t = std::make_unique<ZKAchievementCategory>();
        const struct
        {
            ZKAchievementType type;
            int start;
            int add;
            const char* kor;
            const char* eng;
            uint32_t reward;
        } rows[] = {
            {ZKAchievementType::AccumGold, 1000, 1000, "골드 모으기", "Gold saved",
             DropOf(Item::Portrait + 1)},
            {ZKAchievementType::WingMakeCount, 10, 10, "날개 만들기", "Wings made", DropLucky},
            {ZKAchievementType::StripeMakeCount, 10, 10, "줄무늬 만들기", "Stripes made", DropLucky},
            {ZKAchievementType::DiamondMakeCount, 5, 5, "다이아몬드 만들기", "Diamonds made", DropLucky},
            {ZKAchievementType::PvpPlay, 3, 5, "대전하기", "Duels played", DropOf(Item::Emotion + 2)},
            {ZKAchievementType::CostumeCollect, 1, 1, "의상 모으기", "Outfits owned",
             DropOf(Item::Costume + 1)},
        };
        uint32_t uid = 6500;
        for (const auto& r : rows)
        {
            auto& a = Put<ZKAchievementData>(t->Datas, ++uid);
            a.UID = uid;
            a.AchievementType = r.type;
            a.DescriptionUID = T(r.kor, r.eng);
            a.StartValue = r.start;
            a.DefaultAddValue = r.add;
            // Takes the order on the screen from the uid: 6501 is shown first, 6506 last. The 6500
            // is the counter's starting value above, so both have to change together.
            a.UIOrder = static_cast<int32_t>(uid - 6500);
            // Two reward rows: the achievement's own reward at index 0 and 100 chocolates at index
            // 3. The indices are sparse on purpose; 1 and 2 have no row of their own.
            auto& reward = Add(a.AchievementRewardItemDatas);
            reward.Index = 0;
            reward.RewardID = r.reward;
            auto& later = Add(a.AchievementRewardItemDatas);
            later.Index = 3;
            later.RewardID = DropOf(MoneyItem(ZKMoneyType::Chocolate));
            auto& step = Add(a.AchievementAddValueInfoDatas);
            step.Index = 2;
            // The row for index 2 doubles the step: gold then adds 2000 instead of 1000, wings 20
            // instead of 10 and duels 10 instead of 5.
            step.AddValue = r.add * 2;
        }
        return t;
    }

    // Four sets in two groups, each with a level 1 and a level 2. A set lists the item uids it
    // needs, and finishing it pays 100 chocolates whatever the level; what grows with the level is
    // the effect.
    std::unique_ptr<ZKCollectionCategory> Collections()
    {
        auto t = std::make_unique<ZKCollectionCategory>("CollectionCategory");
        const struct
        {
            uint32_t uid;
            int group;
            int level;
            ZKCollectEffectType effect;
            // A vector, as the sets need not be equally long. The uids must exist in the item
            // table; nothing checks them here.
            std::vector<uint32_t> items;
            const char* kor;
            const char* eng;
        } rows[] = {
            {7001,
             1,
             1,
             ZKCollectEffectType::StageClear_Gold,
             {Item::Costume + 1, Item::Guitar + 1},
             "첫 무대",
             "First stage look"},
            {7002,
             1,
             2,
             ZKCollectEffectType::StageClear_Gold,
             {Item::Costume + 2, Item::Guitar + 2},
             "두 번째 무대",
             "Second stage look"},
            {7003,
             2,
             1,
             ZKCollectEffectType::Mail_Heart,
             {Item::Accessory + 1, Item::Accessory + 2},
             "반짝이",
             "Sparkles"},
            {7004,
             2,
             2,
             ZKCollectEffectType::Mail_Heart,
             {Item::Accessory + 3, Item::Accessory + 4},
             "더 반짝이",
             "More sparkles"},
        };
        for (const auto& r : rows)
        {
            auto& c = Add(t->DataList);
            c.UID = r.uid;
            c.NameUID = T(r.kor, r.eng);
            // Built from the set's name, so "Sparkles" also stores "Sparkles set". Both are lookup
            // keys in the translation files and go stale together when the name changes.
            c.DescriptionUID = T(std::string(r.kor) + " 모음", std::string(r.eng) + " set");
            c.CompleteRewardUID = DropOf(MoneyItem(ZKMoneyType::Chocolate));
            c.GroupID = r.group;
            c.Level = r.level;
            c.EffectType = r.effect;
            c.EffectCalcType = ZKEffectCalcType::Add;
            // Level 1 gives 5 and level 2 gives 10, with the calculation set to Add.
            c.EffectValue = 5 * r.level;
            c.CollectItemIDList = r.items;
        }
        return t;
    }

    // Two albums, 7501 and 7502, with the same seven pieces in the same places. They differ in
    // name, pose, reward and prefab folder. The first uid is also the start value of the three
    // album tutorials, which write 7501 out as a number.
    std::unique_ptr<ZKAlbumDataCategory> Albums()
    {
        auto t = std::make_unique<ZKAlbumDataCategory>();
        const char* names[][2] = {{"거실", "Living room"}, {"정원", "Garden"}};
        for (uint32_t i = 0; i < 2; ++i)
        {
            auto& album = Add(t->AlbumDataList);
            album.UID = 7501 + i;
            album.NameTool = names[i][1];
            album.DisplayNameUID = T(names[i][0], names[i][1]);
            album.InstaExplainText->ExplainUID =
                T(std::string(names[i][0]) + " 완성!", std::string(names[i][1]) + " is done!");
            album.IsUse = true;
            album.IconAtlas = "Atlas/Album";
            album.IconSprite = "album_" + std::to_string(album.UID);
            // The living room shows her sitting, the garden standing, so the outfits that can be
            // worn differ between the two.
            album.UseAvatarStateType = i == 0 ? ZKAvatarStateType::Sit : ZKAvatarStateType::Stand;
            // Counts down: the first album pays guitar 1204 and the second 1203.
            album.CompleteRewardUID = DropOf(Item::Guitar + 4 - i);
            // The room's view and where she stands.
            album.AlbumScaleField = 1.0f;
            album.CharacterPosX = 60;
            album.CharacterPosY = -420;
            // In a play the room is carried so she stands in the corner over the
            // board, her rug inside the window.
            album.AlbumPosXIngame = 150;
            album.AlbumPosYIngame = 420;
            // A taller screen lifts the room with its top, half the extra height.
            album.AlbumPosYIngame_MaxHeight = 780;
            // A tree: the floor first, pieces on it and on them, a window and
            // a picture on it; the floor and the window come free. A child's
            // place is measured from its parent's. The window hangs low on the
            // wall, under the home's middle buttons and left of its balloon,
            // the picture beside it, clear of the right strip; the sofa
            // stands against the wall, its cushion on its left seat, the lamp
            // and the plant with their feet on the floor.
            const struct
            {
                // Piece numbers count from 1 inside an album. A parent of 0 means the piece hangs
                // in the room itself; otherwise x and y are measured from the parent. The pre list
                // names the pieces that must be there first. The two are separate: the plant waits
                // for the floor but is placed from the room.
                uint32_t uid;
                uint32_t parent;
                std::vector<uint32_t> pre;
                int price;
                float x, y;
                const char* kor;
                const char* eng;
            } decos[] = {{1, 0, {}, 1, 0, -420, "바닥", "Floor"},
                         {2, 1, {1}, 2, -300, 200, "소파", "Sofa"},
                         {3, 1, {1}, 2, 300, 295, "램프", "Lamp"},
                         {4, 2, {2}, 3, -40, 6, "쿠션", "Cushion"},
                         {5, 0, {}, 1, -150, 80, "창문", "Window"},
                         {6, 0, {1}, 2, 520, -200, "화분", "Plant"},
                         {7, 5, {5}, 2, 250, -40, "액자", "Picture"}};
            // Worked through for the cushion: the floor is at (0, -420), the sofa on it at (-300,
            // 200), which is (-300, -220) in the room, and the cushion on the sofa at (-40, 6),
            // which ends up at (-340, -214). Moving a piece moves all that hangs on it.
            for (const auto& d : decos)
            {
                auto& deco = Add(album.AlbumDecoDataList);
                // Unique within its album only; both albums have a piece 1 to 7. Whoever looks a
                // piece up needs the album as well.
                deco.UID = d.uid;
                deco.ParentUID = d.parent;
                deco.NameTool = d.eng;
                // Stored anew for the second album although the words are the same, so the two
                // sofas have different text ids and one shared line in each translation file.
                deco.DisplayNameUID = T(d.kor, d.eng);
                deco.Price = d.price;
                deco.PreOpenDecoIDList = d.pre;
                deco.LocalPositionX = d.x;
                deco.LocalPositionY = d.y;
                deco.SaleLocalPositionY = 100;
                auto& part = Add(deco.AlbumDecoItemDataList);
                // The album's uid in the path keeps the two sets of pictures apart: the first sofa
                // is "Prefab/Album/7501/Deco_2", the second "Prefab/Album/7502/Deco_2".
                part.PrefabPath =
                    "Prefab/Album/" + std::to_string(album.UID) + "/Deco_" + std::to_string(d.uid);
                part.BuyCompleteDescUID = T(std::string(d.kor) + " 완성", std::string(d.eng) + " placed");
            }
        }
        return t;
    }

    // Two normal maps (A: 20 levels, B: 12), a puzzle map, Merge Match and
    // PvP levels, each pointing at a sample stage.
    std::unique_ptr<ZKFieldCategory> Fields()
    {
        auto t = std::make_unique<ZKFieldCategory>("FieldCategory");
        // Stages 101 to 111, the ones map B goes round. The stages from 112 on are left out
        // because PvP, Merge Match and the puzzles use them.
        const uint32_t moveStages[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
        // Lays out one map of the given length. The uid is the first number plus the level, so map
        // A begins at 8001 and map B at 8101; map A has room for a hundred levels before the two
        // would meet. stageOf turns a level, counted from 1, into the stage played on it.
        const auto fill = [&](ZKFieldListData& list, uint32_t firstUID, int levels, auto stageOf)
        {
            for (int level = 1; level <= levels; ++level)
            {
                auto& f = Add(list.FieldList);
                f.UID = firstUID + static_cast<uint32_t>(level);
                f.Level = level;
                f.StageMapUID = stageOf(level);
                // Each fifth level pays the lucky box, the others have 0 for no reward. The
                // endless mode below follows the same pattern with each seventh level, so level 35
                // would have both.
                f.RewardID = level % 5 == 0 ? DropLucky : 0;
                f.IconAtlas = "Atlas/Field";
                f.IconSprite = "level";
                f.UseInfiniteMode = level % 7 == 0;
            }
        };
        // Map A plays a stage of its own per level, easiest first (301 on);
        // map B goes round the stages that show one gimmick each.
        fill(Add(t->NormalFieldLists), 8000, ZKSampleStages::MapALevels,
             [](int level) { return ZKSampleStages::MapAFirstStage + static_cast<uint32_t>(level - 1); });
        // Twelve levels over eleven stages. The level is lowered by one to count from 0, and the
        // remainder wraps it: level 1 plays stage 101, level 11 plays 111 and level 12 is back at
        // (12 - 1) % 11 = 0, stage 101.
        fill(Add(t->NormalFieldLists), 8100, 12,
             [&](int level) { return moveStages[static_cast<size_t>(level - 1) % std::size(moveStages)]; });
        auto& puzzle = Add(t->PuzzleFieldLists);
        // The number of levels equals PuzzleContentsLevelCountPerTheme in ContentsCommon, so these
        // three make one full theme. Adding levels here means looking at that number too.
        for (int level = 1; level <= 3; ++level)
        {
            auto& f = Add(puzzle.FieldList);
            f.UID = 8200 + static_cast<uint32_t>(level);
            f.Level = level;
            f.StageMapUID = 114;
            // Only the last level pays, with portrait 2002; the two before it have 0.
            f.RewardID = level == 3 ? DropOf(Item::Portrait + 2) : 0;
        }
        for (int level = 1; level <= 2; ++level)
        {
            auto& f = Add(t->MergeMatchFieldList);
            f.UID = 8300 + static_cast<uint32_t>(level);
            f.Level = level;
            // The tutorial's map (113) shows no gold track: the levels play their own.
            f.StageMapUID = 115;
        }
        for (int level = 1; level <= 2; ++level)
        {
            auto& f = Add(t->PVPFieldList);
            // The uids 8401 and 8402 are written out again in ContentsCommon, in the field list of
            // the matching rules. A changed base here would leave those rules pointing at nothing.
            f.UID = 8400 + static_cast<uint32_t>(level);
            f.Level = level;
            f.StageMapUID = PvpStage;
        }
        // Both tutorial maps are named by constant, the same constants that start the matching
        // lessons in GuidedTutorials, so map and lesson move together.
        t->MMTutorialStageMapUID = MergeMatchTutorialStage;
        t->PvpTutorialStageMapUID = PvpStage;
        return t;
    }

    std::unique_ptr<ZKLoadingCategory> Loadings()
    {
        auto t = std::make_unique<ZKLoadingCategory>("LoadingCategory");
        // Keyed by the loading screen's types: 3 field to stage, 4 stage to field.
        auto& ingame = Put<ZKLoadingGroupData>(t->Datas, 3);
        ingame.Name = "ingame";
        // The first entry covers levels 1 to 10, the next one 11 to 32. Start and end are lists
        // read side by side, so each start needs its end at the same position.
        auto& early = Add(ingame.LoadingDataList);
        early.LoadingPrefab = "Prefab/Loading/Ingame_Early";
        early.RangeStartStageLevelList = {1};
        early.RangeEndStageLevelList = {10};
        early.LoadingDescriptionUID = T("블록 세 개를 맞추세요", "Line up three blocks");
        auto& later = Add(ingame.LoadingDataList);
        later.LoadingPrefab = "Prefab/Loading/Ingame_Later";
        later.RangeStartStageLevelList = {11};
        later.RangeEndStageLevelList = {32};
        later.LoadingDescriptionUID = T("특수 블록을 합쳐 보세요", "Swap two special blocks together");
        auto& tall = Add(ingame.LoadingDataList);
        // Chosen by stage rather than by level, so no range is set. Stage 111 is the board with
        // two rounds, which the text below refers to.
        tall.TargetStageID = 111;
        tall.LoadingPrefab = "Prefab/Loading/Ingame_Tall";
        tall.LoadingDescriptionUID = T("보드가 위로 이어져요", "This board goes on above");
        auto& field = Put<ZKLoadingGroupData>(t->Datas, 4);
        field.Name = "field";
        auto& back = Add(field.LoadingDataList);
        back.LoadingPrefab = "Prefab/Loading/Field";
        back.LoadingDescriptionUID = T("별을 모아 보세요", "Collect stars on every stage");
        // General tips without a level. The first one states a number that lives elsewhere: its 30
        // minutes are the 1800 seconds of HeartFillIntervalSec in ContentsCommon.
        const char* tips[][2] = {{"하트는 30분마다 찹니다", "A heart refills every 30 minutes"},
                                 {"친구에게 하트를 보내세요", "Send hearts to your friends"},
                                 {"앨범을 꾸며 보상을 받으세요", "Decorate albums to earn rewards"}};
        for (const auto& tip : tips)
            Add(t->DefaultDescriptionList).LoadingDescriptionUID = T(tip[0], tip[1]);
        return t;
    }

    std::unique_ptr<ZKStoryCategory> Stories()
    {
        auto t = std::make_unique<ZKStoryCategory>("StoryCategory");
        // The key is 1u and not 1, because Put works out the key type from the map and from the
        // argument, and the two must agree. The same 1 is set as UID and named again below as the
        // talker.
        auto& friendUser = Put<ZKStoryUserData>(t->UserDataContainer, 1u);
        friendUser.UID = 1;
        friendUser.StoryUserType = ZKStoryUserType::Friend;
        friendUser.NameUID = T("미나", "Mina");
        friendUser.IconSprite = "story_mina";
        auto& talk = Put<ZKStoryTalkData>(t->TalkDataContainer, 1u);
        talk.UID = 1;
        talk.NameForTool = "first day";
        auto& talker = Add(talk.TalkerList);
        // Points at the user row made above. Its lines are added in the order they are spoken.
        talker.TalkerLinkUID = 1;
        Add(talker.ContentsList).TextUID = T("안녕! 같이 무대를 꾸미자.", "Hi! Let's dress up the stage.");
        Add(talker.ContentsList).TextUID =
            T("블록을 맞추면 골드를 줄게.", "Match blocks and I'll give you gold.");
        return t;
    }

    std::unique_ptr<ZKSoundCategory> Sounds()
    {
        // Fills the table in two passes: first the rows written out here, then one row per id of
        // the in-game sound list. Sounds carry plain names and no texts, so changes here leave the
        // text ids alone.
        auto t = std::make_unique<ZKSoundCategory>("SoundCategory");
        const struct
        {
            uint32_t uid;
            const char* name;
            ZKSoundType type;
            const char* clip;
            // The tunes play at 0.8 and loop; effects play once. The bird is an effect too but is
            // kept at 0.8 with them.
            float volume;
            bool loop;
        } rows[] = {
            {SoundLobby, "Lobby", ZKSoundType::BGM, "Sound/BGM/Lobby", 0.8f, true},
            {SoundIngame, "Ingame", ZKSoundType::BGM, "Sound/BGM/Ingame", 0.8f, true},
            {SoundPvp, "Pvp", ZKSoundType::BGM, "Sound/BGM/Pvp", 0.8f, true},
            {SoundTestScene, "TestScene", ZKSoundType::BGM, "Sound/BGM/TestScene", 0.8f, true},
            {SoundClick, "Click", ZKSoundType::UI, "Sound/UI/Click", 1.0f, false},
            {SoundMatch, "Match", ZKSoundType::Effect, "Sound/Effect/Match", 1.0f, false},
            {SoundLadderBird, "Ladder_BirdHop", ZKSoundType::UI, "Sound/UI/LadderBirdHop", 0.8f, false}};
        for (const auto& r : rows)
        {
            auto& s = Put<ZKSoundData>(t->Datas, r.uid);
            s.UID = r.uid;
            s.Name = r.name;
            s.SoundType = r.type;
            s.SoundClip = r.clip;
            s.Volume = r.volume;
            s.IsLoop = r.loop;
        }
        // The board's sounds: one effect row per id of the in-game sound
        // table, named after the first kind that plays it.
#define ZK_SAMPLE_INGAME_SOUND_(name, number, id)                                                            \
    if (!t->Datas.Find(id))                                                                                  \
    {                                                                                                        \
        auto& s = Put<ZKSoundData>(t->Datas, id);                                                            \
        s.UID = id;                                                                                          \
        s.Name = #name;                                                                                      \
        s.SoundType = ZKSoundType::Effect;                                                                   \
        s.SoundClip = "Sound/Effect/" #name;                                                                 \
        s.Volume = 1.0f;                                                                                     \
        s.IsLoop = false;                                                                                    \
    }
        // Expands the macro above for each kind in the list. The lookup inside it makes the first
        // row under an id win: kinds that share an id give one row, named after the first of them,
        // and an id already taken by a row written out above keeps that row. The pass must
        // therefore stay behind the loop.
        ZK_INGAME_SOUND_KINDS(ZK_SAMPLE_INGAME_SOUND_)
#undef ZK_SAMPLE_INGAME_SOUND_
        return t;
    }

    std::unique_ptr<ZKContentsCommonCategory> ContentsCommon()
    {
        // The settings and rewards that belong to no single table. Many numbers here have a
        // partner elsewhere: field uids, theme lengths, AI and weapon uids and the start levels of
        // the lessons. They are written out twice, so a change should be followed to the other
        // place.
        auto t = std::make_unique<ZKContentsCommonCategory>("ContentsCommonCategory");
        // One heart each 1800 seconds, which is the half hour the loading tip speaks of. Filling
        // an empty row of five takes two and a half hours.
        t->HeartFillIntervalSec = 1800;
        t->HeartMaxCount = 5;
        // The hearts popup: the refill to full for gold, and the hearts an
        // advert gives, of an allowance that refills one an hour.
        t->SteminaImmediateBuyCost = 900;
        // Equal to HeartMaxCount, so the paid refill fills the row from empty. If the maximum
        // changes, this has to follow to remain a full refill.
        t->SteminaImmediateBuyReawrdCount = 5;
        t->RewardAdsStaminaRewardCount = 1;
        t->RewardAdsHeartFillIntervalTimeSec = 3600;
        t->MaxRewardAdsHeartCount = 3;
        // The premium ticket pays a reward a day for a week.
        t->PremiumTicketDurationDay = 7;
        // The piggy bank opens at level 15 and breaks from 3,000 saved gold, holding 9,000.
        t->PiggyBankStartClearLevel = 15;
        t->PiggyBankCanBuyGoldAmount = 3000;
        t->PiggyBankMaxSaveGoldAmount = 9000;
        // The rating prompt, first after level 10, again three days after "later".
        t->AppEvaluateFirstShowClearStageLevel = 10;
        // Three days in hours, 3 * 24.
        t->AppEvaluateAfterShowDelayHour = 72;
        // Going on after a lost stage costs 90 gold and gives 5 moves. The amount of moves is the
        // same as that of the "+5 moves" item, but it is a number of its own.
        t->RevivalCost = 90;
        t->RevivalMoveTurn = 5;
        t->UseBoostStartLevel = 4;
        // The home's balloon: three chocolates, then three times two gold, an hour apart.
        t->MaxBalloonRewardCount = 3;
        t->MaxBalloonRewardCountGold = 3;
        t->BalloonRewardNextRewardOpenTimeSec = 3600;
        // Consume items open two levels after the boosts, which open at 4.
        t->UseConsumeStartLevel = 6;
        t->BeginUserRewardStartLevel = 1;
        t->BeginUserRewardID = DropStarter;
        t->CollectionErrorRewardID = DropCompensation;
        t->IngamePvpWinRewardGold = 50;
        // Gold for a cleared stage by difficulty, 10, 20 and 30. The chocolates below follow the
        // same three steps with 0, 1 and 2, so a normal stage pays none.
        t->IngameClearRewardGoldNormal = 10;
        t->IngameClearRewardGoldHard = 20;
        t->IngameClearRewardGoldSuper = 30;
        t->IngameClearRewardChocoNormal = 0;
        t->IngameClearRewardChocoHard = 1;
        t->IngameClearRewardChocoSuper = 2;
        t->PuzzleContentsOpenStageClearLevel = 8;
        t->PuzzleContentsUseTicketCount = 1;
        // Three levels make a theme, as many as Fields puts into the puzzle map. TriPeaks does the
        // same with four, as many as TriPeaksFields builds.
        t->PuzzleContentsLevelCountPerTheme = 3;
        t->PuzzleContentsAlternativeRewardID = DropOf(MoneyItem(ZKMoneyType::Gold));
        t->TriPeaksOpenStageClearLevel = 10;
        t->TriPeaksUseTicketCount = 1;
        t->TriPeaksLevelCountPerTheme = 4;
        // The side modes open one after another: puzzles at 8, TriPeaks at 10, Merge Match at 12
        // and PvP at 15. Each of the first three costs one ticket a play.
        t->MMOpenClearLevel = 12;
        t->MMUseTicketCount = 1;
        t->PvpOpenClearLevel = 15;
        // Seven days in seconds, 604800.
        t->MailLifeTimeSec = 7 * 86400;
        t->DailyRewardStartStageLevel = 3;
        // The sale shop opens once every ten levels cleared (0 would reopen it at every renewal).
        t->SaleShopOpenLevelInterval = 10;
        t->LadderRewardIDList = {DropOf(MoneyItem(ZKMoneyType::Gold)), DropLucky};
        // Three ladder plays a day after the first level, ten minutes apart.
        t->LadderRewardStartStageLevel = 1;
        t->LadderMaxRewardAdsCount = 3;
        t->LadderRewardAdsFillIntervalTimeSec = 600;
        t->AdsBuyInduceShowClearLevelList = {5, 10, 20};
        // These four lines draw four texts one after the other, the last before the tutorials'
        // own, as the builders between here and Tutorials store none.
        t->LevelClear_InstaExplainText->ExplainUID = T("레벨 클리어!", "Level cleared!");
        t->PvpReward_InstaExplainText->ExplainUID = T("대전 승리!", "Duel won!");
        t->Mini_Puzzle_InstaExplainText->ExplainUID = T("퍼즐 완성!", "Puzzle solved!");
        t->Mini_TPS_InstaExplainText->ExplainUID = T("카드 정리 완료!", "All cards cleared!");
        // Four steps shared by both ranked modes: first place, then up to ranks 3, 10 and 100. The
        // list has to rise for the steps to make sense.
        const int ranks[] = {1, 3, 10, 100};
        for (int i = 0; i < 4; ++i)
        {
            auto& pvp = Add(t->PvpRankRewardDataList);
            pvp.Rank = ranks[i];
            // Only the first place gets something to keep, portrait 2003 in PvP and emotion 2103
            // in Merge Match. The lower steps get the lucky box or 100 gold.
            pvp.RewardID = i == 0 ? DropOf(Item::Portrait + 3) : DropLucky;
            auto& mm = Add(t->MMRankRewardDataList);
            mm.Rank = ranks[i];
            mm.RewardID = i == 0 ? DropOf(Item::Emotion + 3) : DropOf(MoneyItem(ZKMoneyType::Gold));
        }
        // Each rule begins at its score, so the three bands start at 0, 1000 and 1500. The 0 is
        // needed: without it a player below the next start would match no rule. All three bands
        // use the same fields, AI and weapons.
        const int scores[] = {0, 1000, 1500};
        for (int s : scores)
        {
            auto& rule = Add(t->PvpMatchingRuleDataList);
            rule.StartScore = s;
            rule.PvpFieldList = {8401, 8402};
            // AI 1 is the easy one from AIs, with a miss rate of 0.3. The uid is a bare number, so
            // the AI table must keep its order.
            rule.PlayerAIRefUID = 1;
            rule.WeaponIDList = {Item::Weapon + 1, Item::Weapon + 2};
        }
        const char* bots[][2] = {{"Momo", "KR"}, {"Leo", "US"}};
        for (int i = 0; i < 2; ++i)
        {
            // The two opponents differ in all that hangs on i: scores 1000 and 1150, portraits
            // 2001 and 2002, weapons 1501 and 1502, and AI 1, easy, and AI 2, hard. Wins and
            // losses are the same.
            auto& bot = Add(t->PvpBattleBotDataList);
            bot.Name = bots[i][0];
            bot.Country = bots[i][1];
            bot.Score = 1000 + 150 * i;
            bot.Win = 10;
            bot.Lose = 8;
            bot.PortraitID = Item::Portrait + 1 + static_cast<uint32_t>(i);
            bot.WeaponID = Item::Weapon + 1 + static_cast<uint32_t>(i);
            bot.AIRefUID = 1 + static_cast<uint32_t>(i);
            // Five made-up entries per band for the ranking, the first band from 900 to 1200 and
            // the second from 1200 to 1500, so the two join without a gap.
            auto& rankBot = Add(t->PvpRankBotDataList);
            rankBot.Count = 5;
            rankBot.MinValue = 900 + 300 * i;
            rankBot.MaxValue = 1200 + 300 * i;
        }
        auto& mmBot = Add(t->MMRankBotDataList);
        mmBot.Count = 3;
        mmBot.MinValue = 1;
        mmBot.MaxValue = 5;
        mmBot.MergeMatchBlockType = ZKMergeMatchBlockType::MergeMatchBlock12;
        // Takes the list as auto so that one helper serves the item, music, weapon, portrait and
        // emotion lists, whatever row type each of them has, as long as the row has a uid and a
        // count.
        const auto give = [](auto& list, uint32_t item, int count)
        {
            auto& g = Add(list);
            g.ItemLinkUID = item;
            g.Count = count;
        };
        give(t->InitGiveNormalItemDataList, MoneyItem(ZKMoneyType::Gold), 500);
        // Five hearts, a full row by HeartMaxCount above.
        give(t->InitGiveNormalItemDataList, MoneyItem(ZKMoneyType::Stamina), 5);
        // Outfit 1101 is for sitting and 1102 for standing, so a new player has something to wear
        // in either kind of album.
        give(t->InitGiveNormalItemDataList, Item::Costume + 1, 1);
        give(t->InitGiveNormalItemDataList, Item::Costume + 2, 1);
        // A few of each consume item, so a new player's first play shows them.
        for (uint32_t i = 1; i <= 3; ++i)
            give(t->InitGiveNormalItemDataList, Item::Consume + i, static_cast<int>(4 - i));
        give(t->InitGiveMusicItemDataList, Item::Music + 1, 1);
        // Weapon 1501, the one that charges for free, so a new player can enter PvP without
        // buying.
        give(t->InitGiveWeaponItemDataList, Item::Weapon + 1, 1);
        give(t->InitGivePortraitItemDataList, Item::Portrait + 1, 1);
        give(t->InitGiveEmotionItemDataList, Item::Emotion + 1, 1);
        for (uint32_t i = 1; i <= 3; ++i)
        {
            auto& prize = Add(t->WeaponGotchaRewardDataList);
            prize.ItemLinkID = Item::Weapon + i;
            prize.Count = 1;
            // Better weapons are rarer: 1, 1/2 and 1/3 for 1501, 1502 and 1503. The cast makes it
            // a float division. The rates add up to about 1.83, so they are shares, not chances:
            // the first weapon has 1 / 1.83, a little over half.
            prize.Rate = 1.0f / static_cast<float>(i);
        }
        return t;
    }

    // The first TriPeaks level always plays it, and the card game's tutorial
    // runs on it (its screen hides the undo, wild card and tutorial buttons there).
    static constexpr uint32_t TriPeaksTutorialStage = 1371395;

    // A three-peak layout of 28 cards over four rows and a slot pile. Odd
    // rows sit half a cell right of even rows, so a card lies under the two
    // cards of the next row that touch it; a row is half a card high.
    static std::unique_ptr<ZKTriPeaksStageData> TriPeaksStage(uint32_t uid, int32_t seed,
                                                              ZKTriPeaksCardType special)
    {
        // Makes one table from a uid, a seed and one special card type. The cells and the slot
        // pile are the same for all stages; the cards themselves are left as Random, so the seed
        // decides the deal.
        auto s = std::make_unique<ZKTriPeaksStageData>();
        s->UID = uid;
        s->Author = "sample";
        s->NameTool = "Peaks " + std::to_string(uid);
        s->RandomSeed = seed;
        // Inside the window of 0.4 to 0.8 that TriPeaksFields asks for. A stage outside it would
        // no longer fit those levels.
        s->WinRate = 0.6f;
        // One cell is a card wide and half a card high.
        s->RegionSizeX = 88;
        s->RegionSizeY = 60;
        s->SizeRatio = 1.0f;
        // The cat hops every three cards and leaves after twelve.
        s->CatMoveCount = special == ZKTriPeaksCardType::Cat ? 3 : 0;
        s->CatDisappearCount = special == ZKTriPeaksCardType::Cat ? 12 : 0;
        // Ten columns and four rows, which must be there before GetCard is called in the loop.
        // Cells without a card stay on the board and are marked empty instead.
        s->BoardData->ResizeBoard(10, 4);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 10; ++x)
            {
                ZKTriPeaksCardData* card = s->BoardData->GetCard(x, y);
                // Row y holds 3, 6, 9 and 10 cards: the peaks' tops at cells
                // 2, 5 and 8, each resting on two cards of the row below.
                const bool used =
                    y == 3 || (y == 2 && x >= 1) || (y == 1 && x % 3 != 0) || (y == 0 && x % 3 == 2);
                card->CardNum = used ? ZKTriPeaksCardNum::Random : ZKTriPeaksCardNum::None;
                // The row number is the depth: 0 for the peaks' tops, 3 for the open row at the
                // bottom, and -1 for a cell that holds no card.
                card->Depth = used ? y : -1;
                // With the shift, the top at cell 2 of row 0 touches cells 1 and 2 of row 1, which
                // stand at 1.5 and 2.5. From a shifted row it goes the other way: cell 1 of row 1,
                // at 1.5, rests on cells 1 and 2 of row 2.
                card->PosOffsetRatioX = y % 2 == 1 ? 0.5f : 0.0f;
                // The cat starts on an open card so the player sees it hop.
                const int32_t specialRow = special == ZKTriPeaksCardType::Cat ? 3 : 1;
                // One special card per table, in column 4: in row 1 for gold and ice, where it is
                // covered at first, and in row 3 for the cat. Both cells hold a card in this
                // layout. For a plain table the type written is None, which changes nothing.
                if (used && y == specialRow && x == 4)
                    card->CardTypeEx = special;
            }
        // Twelve cards in the pile, so with the 28 on the table a stage deals 40.
        for (int i = 0; i < 12; ++i)
        {
            // The pile grows by one card before that card is fetched; index i exists only after
            // this call.
            s->BoardData->IncSlotCard();
            s->BoardData->GetSlotCard(i)->CardNum = ZKTriPeaksCardNum::Random;
        }
        return s;
    }

    std::unique_ptr<ZKTriPeaksStageCategory> TriPeaksStages()
    {
        auto t = std::make_unique<ZKTriPeaksStageCategory>("TriPeaksStageCategory");
        // Read side by side with the seeds: stage 201 is plain, 202 has the gold card, 203 the ice
        // card and 204 the cat. A seed belongs to the stage at its position, since the special
        // card and the deal were tried together.
        const ZKTriPeaksCardType specials[] = {ZKTriPeaksCardType::None, ZKTriPeaksCardType::Gold,
                                               ZKTriPeaksCardType::Ice, ZKTriPeaksCardType::Cat};
        // Seeds whose deal a player can clear (the TriPeaks tests search each one).
        const int32_t seeds[] = {1025, 1004, 1013, 1036};
        for (uint32_t i = 0; i < 4; ++i)
            t->AddStage(201 + i, TriPeaksStage(201 + i, seeds[i], specials[i]));
        // The stage the card game's tutorial is played on: plain cards, dealt
        // as stage 201 is, so the lesson always meets a deal it can clear.
        t->AddStage(TriPeaksTutorialStage, TriPeaksStage(TriPeaksTutorialStage, seeds[0], specials[0]));
        // The gold for a combo begins at 5 and grows by 5, and a combo counts up to 8. The gold
        // card adds 20 by itself.
        t->MaxComboCount = 8;
        t->InitComboGold = 5;
        t->AddComboGold = 5;
        t->GoldGimmickAddGold = 20;
        return t;
    }

    std::unique_ptr<ZKTriPeaksFieldCategory> TriPeaksFields()
    {
        auto t = std::make_unique<ZKTriPeaksFieldCategory>("TriPeaksFieldCategory");
        for (int level = 1; level <= 4; ++level)
        {
            auto& f = Add(t->TriPeaksFieldList);
            f.UID = 8500 + static_cast<uint32_t>(level);
            f.Level = level;
            // Only level 1 has a lesson stage; the others have 0. The number is the same constant
            // that starts the card lessons in Tutorials.
            f.TutorialStageMapUID = level == 1 ? TriPeaksTutorialStage : 0;
            // Level 1 begins on stage 201 and level 4 on 204, so each of the four stages is met
            // once in order.
            f.FirstStageMapUID = 200 + static_cast<uint32_t>(level);
            f.WinRateMin = 0.4f;
            f.WinRateMax = 0.8f;
            // The last level pays the card shuffle 1951, the others 100 gold.
            f.RewardID =
                level == 4 ? DropOf(Item::TriPeaksConsume + 1) : DropOf(MoneyItem(ZKMoneyType::Gold));
            // Every level links all four stages, each with the level that opens it: 201 from level
            // 1, 202 from level 2, up to 204 from level 4. The links are the same for all levels,
            // so a further stage has to be added to this range and to TriPeaksStages.
            for (uint32_t stage = 201; stage <= 204; ++stage)
            {
                auto& link = Add(f.LinkStageMapList);
                link.StageMapUID = stage;
                link.OpenLevel = static_cast<int32_t>(stage - 200);
            }
        }
        return t;
    }

    // One tutorial for every start condition the tutorial table knows.
    std::unique_ptr<ZKTutorialCategory> Tutorials()
    {
        // Works in two steps. The helper below first makes a plain two-part lesson for each start
        // condition, and GuidedTutorials then reshapes some of them and adds others. The rows are
        // found again by their names, so a name is more than a label here.
        auto t = std::make_unique<ZKTutorialCategory>("TutorialCategory");
        // Raised before each use. The nineteen rows below take 9501 to 9519, although one is given
        // another number afterwards. GuidedTutorials counts on from 9520, so a twentieth row here
        // would need that start moved.
        uint32_t uid = 9500;
        // Makes a lesson of two parts: the step with the given words and way to finish it, and a
        // closing "Well done!" to tap away. Each call draws two texts, the step's first and the
        // closing one second, so a new row moves the text ids of the rows behind it.
        const auto add = [&](ZKTutorialStartConditionType type, const char* name, uint32_t value,
                             ZKTutorialCompleteType complete, const char* kor, const char* eng)
        {
            auto tut = std::make_unique<ZKTutorialData>();
            tut->UID = ++uid;
            tut->Name = name;
            tut->CompleteSendType = ZKTutorialCompleteSendType::Complete;
            tut->StartConditionData->TutorialStartConditionType = type;
            tut->StartConditionData->Value1 = value;
            auto& step = Add(tut->SequenceDataList);
            step.Name = name;
            step.CompleteType = complete;
            step.OperatorData->IsShow = true;
            step.OperatorData->IsTextBox = true;
            step.OperatorData->DialogUID = T(kor, eng);
            // The pointer is shown where the player has to act on something. A step that ends with
            // a tap on the operator has nothing to point at.
            step.IndicatorData->IsShow = complete != ZKTutorialCompleteType::ClickOperator;
            step.IndicatorData->TargetName = "Board";
            // A swap needs two blocks lit up. These cells are a default; GuidedTutorials replaces
            // them for the first level with FirstSwapCells.
            if (complete == ZKTutorialCompleteType::SwapBlock)
            {
                auto& a = Add(step.FocusBlockList);
                a.CoordX = 3;
                a.CoordY = 4;
                auto& b = Add(step.FocusBlockList);
                b.CoordX = 4;
                b.CoordY = 4;
            }
            Add(step.PrefabDataList).PrefabPath = "Prefab/Tutorial/Hand";
            // The earlier reference to the first step stays good while the list grows, since the
            // list holds pointers to the steps and not the steps themselves.
            auto& done = Add(tut->SequenceDataList);
            done.Name = "done";
            done.CompleteType = ZKTutorialCompleteType::ClickOperator;
            done.OperatorData->IsShow = true;
            done.OperatorData->DialogUID = T("잘했어요!", "Well done!");
            // Trying something for free needs something to try: this lesson starts by giving one
            // hammer, item 1701.
            if (type == ZKTutorialStartConditionType::IngameStageStartForFreeWeapon)
            {
                auto& reward = Add(tut->StartRewardDataList);
                reward.TutorialStartRewardType = ZKTutorialStartRewardType::ConsumeItem;
                reward.Value1 = Item::Consume + 1;
                reward.Value2 = 1;
            }
            // tut is null after this line. What is changed later on a lesson goes through
            // t->Datas, as the two lines with back() do.
            t->Datas.push_back(std::move(tut));
        };
        using C = ZKTutorialStartConditionType;
        using K = ZKTutorialCompleteType;
        // The value 0 is used by the conditions that need no stage, level or album to compare
        // with.
        add(C::OnlyExplain, "explain", 0, K::ClickOperator, "블록을 바꿔 세 개를 맞추세요.",
            "Swap blocks to line up three.");
        // A new player meets these on the first level of map A.
        const uint32_t firstLevel = ZKSampleStages::MapAFirstStage;
        // Made with default cells here and rebuilt in GuidedTutorials under the name "first swap",
        // so the name must be the same in both places.
        add(C::IngameStageStart, "first swap", firstLevel, K::SwapBlock, "이 두 블록을 바꿔 보세요.",
            "Swap these two blocks.");
        add(C::IngameStageStartForFreeWeapon, "free weapon", 104, K::UseSkill,
            "무기를 한 번 무료로 써 보세요.", "Try your weapon once for free.");
        add(C::IngameStageClear, "first clear", firstLevel, K::ClickOperator, "첫 스테이지를 깼어요!",
            "You cleared your first stage!");
        add(C::IngameTriPeaksStart, "peaks start", TriPeaksTutorialStage, K::UseTripeaksBoardCard,
            "하나 높거나 낮은 카드를 고르세요.", "Pick a card one higher or lower.");
        // The card game's own tutorial: its screen lifts the table for this id's
        // steps alone (the later rows keep their ids).
        t->Datas.back()->UID = 1372675;
        // Has the same stage as the lesson before it, but its own start condition, so both can
        // belong to one play.
        add(C::IngameTriPeaksFocusSlotCard, "peaks slot", TriPeaksTutorialStage, K::UseTripeaksSlotCard,
            "맞는 카드가 없으면 더미를 넘기세요.", "No match? Turn the pile.");
        add(C::IngameTriPeaksCannotBehaviour, "peaks stuck", TriPeaksTutorialStage, K::ClickOperator,
            "더 낼 카드가 없어요.", "No more cards to play.");
        add(C::IngameTriPeaksRepeatTutorial, "peaks again", 202, K::ClickOperator, "다시 해 볼까요?",
            "Shall we try again?");
        // The "?" button replays this one, so a finished run must not close it for good.
        t->Datas.back()->CompleteSendType = ZKTutorialCompleteSendType::NotSend;
        add(C::EnterField, "field", 0, K::ClickButton, "다음 레벨을 눌러 시작하세요.",
            "Tap the next level to start.");
        add(C::EnterIngameUIForWeapon, "weapon slot", 0, K::SelectItem, "여기서 무기를 고르세요.",
            "Pick your weapon here.");
        add(C::EnterIngameUIForFreeBoost, "free boost", 0, K::SelectItem, "부스트를 무료로 드려요.",
            "Here is a free boost.");
        add(C::EnterIngameUIForFreeBoostNoSkil, "free boost plain", 0, K::SelectItem, "부스트를 켜 보세요.",
            "Switch a boost on.");
        add(C::EnterIngameUIForFreeWeapon, "free weapon ui", 0, K::SelectItem, "무료 무기를 골라 보세요.",
            "Choose the free weapon.");
        add(C::EnterHomePuzzleContents, "puzzle home", 0, K::ClickButton, "퍼즐이 열렸어요!",
            "The puzzles are open!");
        add(C::EnterHomeTripeaks, "peaks home", 0, K::ClickButton, "카드 게임이 열렸어요!",
            "The card game is open!");
        add(C::IngameUseSkill, "use skill", 106, K::UseSkill, "스킬을 써서 초콜릿을 없애요.",
            "Use a skill on the chocolate.");
        // The 7501 is the uid of the first album in Albums, here and in the two rows below.
        add(C::AlbumTutorial, "album", 7501, K::ClickButton, "별로 앨범을 꾸며요.",
            "Spend stars to decorate.");
        add(C::AlbumExitTutorial, "album exit", 7501, K::ClickButton, "이제 게임으로 돌아가요.",
            "Now back to the game.");
        add(C::AlbumExitButtonTutorial, "album exit button", 7501, K::ClickButton, "이 버튼으로 나가요.",
            "This button takes you out.");
        // Has to come last: it looks up rows by name, and those rows must exist by then.
        GuidedTutorials(*t);
        return t;
    }

    // The tutorials a new player meets, step by step: the first swap, a
    // special block, the skill, the free booster, the album and the star
    // chest. Their words are fixed texts, so the rows above keep their ids.
    static void GuidedTutorials(ZKTutorialCategory& t)
    {
        using C = ZKTutorialStartConditionType;
        using K = ZKTutorialCompleteType;
        // Returns the first lesson with this name. A name that is missing ends the program with
        // exit code 1, so a renamed row is noticed at the next run instead of leaving a lesson
        // unshaped. The reference stays good while more lessons are added, because the list holds
        // pointers.
        const auto find = [&t](const char* name) -> ZKTutorialData&
        {
            for (auto& row : t.Datas)
                if (row->Name == name)
                    return *row;
            std::cerr << "zk-sample-content: no tutorial " << name << "\n";
            std::exit(1);
        };
        // A step in which the operator appears, speaks and waits for a tap. It sets all it needs
        // on the operator and switches the pointer off, so it can be used on a new step as well as
        // on one made earlier.
        const auto dialog = [](ZKTutorialSequenceData& step, uint32_t text)
        {
            step.CompleteType = K::ClickOperator;
            step.ForceShowingTimeSec = 2.0f;
            step.OperatorData->IsShow = true;
            step.OperatorData->IsTextBox = false;
            step.OperatorData->AppearType = ZKOperatorAppearType::Appear;
            step.OperatorData->DisappearType = ZKOperatorDisappearType::Disappear;
            step.OperatorData->LocalPositionY = -420;
            step.OperatorData->DialogUID = text;
            step.IndicatorData->IsShow = false;
        };
        // Only says where the words stand. The text, the way to finish the step and the pointer
        // are left as they were, so the caller sets those.
        const auto textBox = [](ZKTutorialSequenceData& step, ZKTextboxAnchorType anchor)
        {
            step.OperatorData->IsShow = true;
            step.OperatorData->IsTextBox = true;
            step.OperatorData->TextboxAnchorType = anchor;
        };
        // Cuts a hole around a named part of the screen. The name finds the part; the position and
        // size are spare values. Because note switches the pointer off, target has to be called
        // after it, never before.
        const auto target =
            [](ZKTutorialSequenceData& step, const char* name, float x, float y, float w, float h)
        {
            step.IndicatorData->IsShow = true;
            step.IndicatorData->ShapeType = ZKIndicatorShapeType::Target;
            step.IndicatorData->TargetName = name;
            // Where the hole stands when the target's screen is not there.
            step.IndicatorData->CenterPositionX = x;
            step.IndicatorData->CenterPositionY = y;
            step.IndicatorData->ColliderSizeX = w;
            step.IndicatorData->ColliderSizeY = h;
        };
        // A note on the home that any tap passes: the tap goes on to what it
        // touched, so the home stays in the player's hands.
        const auto note = [](ZKTutorialSequenceData& step, uint32_t text)
        {
            // Sets words, place and pointer at once: the text box goes to the top and the pointer
            // off. Callers that want another anchor or a target set them after this call, or they
            // would be overwritten here.
            step.CompleteType = K::ClickButton;
            step.OperatorData->IsShow = true;
            step.OperatorData->IsTextBox = true;
            step.OperatorData->TextboxAnchorType = ZKTextboxAnchorType::Top;
            // With both colliders off the tap is not held back and reaches the button under it,
            // which is what makes the step pass.
            step.OperatorData->IsActiveCollider = false;
            step.OperatorData->IsActiveColliderBG = false;
            step.OperatorData->DialogUID = text;
            step.IndicatorData->IsShow = false;
            // Takes away the hand that the helper in Tutorials gave each of its steps. On a new
            // step the list is empty and nothing happens.
            step.PrefabDataList.clear();
        };
        // Puts an empty step in front and moves the others back by one: after it, the old step 0
        // is step 1. Indices used by the caller have to count with that.
        const auto insertFirst = [](ZKTutorialData& tutorial) -> ZKTutorialSequenceData&
        {
            tutorial.SequenceDataList.insert(tutorial.SequenceDataList.begin(),
                                             std::make_unique<ZKTutorialSequenceData>());
            return *tutorial.SequenceDataList.front();
        };

        // The first level: the operator says hello, then the two focused
        // blocks are swapped (they line up three reds on the level's first
        // board), then she praises the player.
        ZKTutorialData& swap = find("first swap");
        ZKTutorialSequenceData& hello = insertFirst(swap);
        hello.Name = "hello";
        dialog(hello, 901631);
        // Index 1 because of the greeting just put in front; the closing step is index 2 for the
        // same reason.
        ZKTutorialSequenceData& move = *swap.SequenceDataList[1];
        textBox(move, ZKTextboxAnchorType::Top);
        move.IndicatorData->IsShow = false;
        move.IncHighPanelDepth = true;
        // Drops the default cells (3, 4) and (4, 4). Without this the two new cells would be added
        // to them and four blocks would be lit.
        move.FocusBlockList.clear();
        for (const auto& [x, y] : FirstSwapCells)
        {
            auto& cell = Add(move.FocusBlockList);
            cell.CoordX = x;
            cell.CoordY = y;
        }
        // The default hand is removed and added again with a position, so that one hand is shown
        // and it points at the first of the two blocks.
        move.PrefabDataList.clear();
        auto& hand = Add(move.PrefabDataList);
        hand.PrefabPath = "Prefab/Tutorial/Hand";
        hand.LocalPositionX = FirstSwapHand.first;
        hand.LocalPositionY = FirstSwapHand.second;
        textBox(*swap.SequenceDataList[2], ZKTextboxAnchorType::Top);

        // Goes on behind the 9519 of the last row in Tutorials. The number is used and then
        // raised, so the new lessons are 9520 for the striped block, 9521 for the skill, 9522 for
        // the star chest and 9523 for Merge Match.
        uint32_t uid = 9520;
        // Makes a lesson without steps and adds it to the table at once; the caller fills in the
        // steps through the returned reference. No text is drawn, since these lessons use fixed
        // ids.
        const auto make = [&t, &uid](const char* name, C kind, uint32_t value) -> ZKTutorialData&
        {
            auto tut = std::make_unique<ZKTutorialData>();
            tut->UID = uid++;
            tut->Name = name;
            tut->CompleteSendType = ZKTutorialCompleteSendType::Complete;
            tut->StartConditionData->TutorialStartConditionType = kind;
            tut->StartConditionData->Value1 = value;
            t.Datas.push_back(std::move(tut));
            return *t.Datas.back();
        };
        const uint32_t mapA = ZKSampleStages::MapAFirstStage;

        // Level 4: striped blocks, then a swap of the player's own.
        ZKTutorialData& special = make("special block", C::IngameStageStart, mapA + 3);
        dialog(Add(special.SequenceDataList), 901632);
        ZKTutorialSequenceData& own = Add(special.SequenceDataList);
        // No blocks are lit here, so the step names no pair and the player chooses the swap.
        own.CompleteType = K::SwapBlock;
        textBox(own, ZKTextboxAnchorType::Top);
        own.OperatorData->DialogUID = 901633;
        own.IndicatorData->IsShow = false;

        // The first PvP match starts with the skill: its gauge, then its
        // button, which only a PvP board has. (The skill-use trigger never
        // makes a tutorial ready, so the stage's start does.)
        ZKTutorialData& skill = make("skill", C::IngameStageStart, PvpStage);
        dialog(Add(skill.SequenceDataList), 901634);
        ZKTutorialSequenceData& button = Add(skill.SequenceDataList);
        button.CompleteType = K::ClickOperator;
        // The button is on the player's panel at the bottom: the words stand clear of it.
        textBox(button, ZKTextboxAnchorType::Middle);
        button.OperatorData->DialogUID = 901635;
        // Called after textBox, which leaves the pointer alone. The step ends with a tap on the
        // operator, so the button is shown but need not be used.
        target(button, "SkillButton", 0, -520, 220, 120);

        // The stage popup of the level where boosters open gives its second
        // one free, once.
        ZKTutorialData& boost = find("free boost plain");
        // Replaces the 0 of the original row, so the lesson is tied to one level. It belongs to
        // the level where boosts open, which ContentsCommon sets as UseBoostStartLevel, so the two
        // have to be moved together.
        boost.StartConditionData->Value1 = 3;
        ZKTutorialSequenceData& pick = *boost.SequenceDataList[0];
        pick.CompleteType = K::ClickButton;
        textBox(pick, ZKTextboxAnchorType::Top);
        pick.OperatorData->DialogUID = 901636;
        pick.OperatorData->IsActiveColliderBG = false;
        // The name carries the booster's place in the popup, counted from 0: 0001 is the second
        // one.
        target(pick, "EnterBoost_0001", 0, 40, 150, 150);
        pick.PrefabDataList.clear();
        // Cuts off the closing "Well done!", so the lesson ends with the tap itself. The same is
        // done below for the lessons on the home and in the album. The dropped step's text stays
        // in the string table with its id.
        boost.SequenceDataList.resize(1);

        // The home: its Start for a player who left the first level, the
        // album after the first level, the star chest after the second.
        ZKTutorialData& field = find("field");
        field.SequenceDataList.resize(1);
        note(*field.SequenceDataList[0], 901640);
        // The album: it waits for the decoration room, where the first
        // piece for sale is lifted; the tap on its price goes on to buy it.
        ZKTutorialData& album = find("album");
        album.SequenceDataList.resize(1);
        ZKTutorialSequenceData& piece = *album.SequenceDataList[0];
        // Passes a fixed text, so the one this row drew in Tutorials is no longer used by the
        // step. Its id remains taken, which keeps the later ids where they were.
        note(piece, 902330);
        target(piece, "AlbumDecoration", 0, 0, 200, 200);
        // Below the room's pieces, so it covers none of their prices.
        piece.OperatorData->TextboxAnchorType = ZKTextboxAnchorType::Bottom;
        // The last star spent: the way out of decoration mode is the Home
        // tab, lifted; the tap on it goes on to leave the room.
        ZKTutorialData& exit = find("album exit button");
        exit.SequenceDataList.resize(1);
        ZKTutorialSequenceData& out = *exit.SequenceDataList[0];
        // Hands the step its own words back. The id is passed by value before note writes it, so
        // the text from Tutorials is kept and only the manner of the step changes.
        note(out, out.OperatorData->DialogUID);
        target(out, "FieldHomeTab", -300, -578, 120, 110);
        out.OperatorData->TextboxAnchorType = ZKTextboxAnchorType::Middle;
        // Shares the start condition with the "field" lesson and differs by its value, 2 against
        // 0.
        ZKTutorialData& chest = make("star chest", C::EnterField, 2);
        note(Add(chest.SequenceDataList), 901638);
        ZKTutorialSequenceData& look = Add(chest.SequenceDataList);
        note(look, 901639);
        target(look, "StarChestButton", -290, 330, 150, 150);
        // Clear of the chest, which stands under the top's text box.
        look.OperatorData->TextboxAnchorType = ZKTextboxAnchorType::Middle;

        // A level tab's lesson starts where its current level shows (the
        // TriPeaks and puzzle tabs name that card so) and lifts it, its words
        // clear of the levels; the tap on the level goes on to open it.
        const std::pair<const char*, const char*> levelTabs[] = {{"puzzle home", "PuzzleLevelCurrent"},
                                                                 {"peaks home", "TriPeaksLevelCurrent"}};
        // The first name finds the lesson, the second is the part of the screen to light up. Both
        // lessons then get the same shape: one step, their own words, a target over the current
        // level.
        for (const auto& [name, card] : levelTabs)
        {
            ZKTutorialData& tab = find(name);
            tab.SequenceDataList.resize(1);
            ZKTutorialSequenceData& level = *tab.SequenceDataList[0];
            note(level, level.OperatorData->DialogUID);
            // Again after note, which would switch the pointer off.
            target(level, card, 0, 90, 110, 110);
        }

        // Merge Match's first play is its tutorial stage: the row that binds
        // it is what sends a player who has not finished it there, no entry.
        ZKTutorialData& merge = make("merge match", C::IngameStageStart, MergeMatchTutorialStage);
        // A single step with fixed text 902400 and no closing step.
        dialog(Add(merge.SequenceDataList), 902400);
    }

    static std::unique_ptr<ZKStageCategory> Stages()
    {
        auto t = std::make_unique<ZKStageCategory>("StageCategory");
        // Moves each stage out of the returned list into the table. No words are stored here; the
        // stages' names are among the fixed texts, tied to them by number.
        for (auto& stage : ZKSampleStages::All())
        {
            // Read out before the move. Using stage->UID inside the Insert call, next to
            // std::move(stage), would depend on which argument is worked out first.
            const uint32_t uid = stage->UID;
            // The first level always deals the same board, so its tutorial's
            // focus blocks line up three.
            if (uid == ZKSampleStages::MapAFirstStage)
                stage->RandomSeed = FirstLevelSeed;
            t->Datas.Insert(uid, std::move(stage));
        }
        return t;
    }

    // Uids 1 and 2, the player and the rival. They are numbered separately from the AIs, which
    // also use 1 and 2.
    static std::unique_ptr<ZKActorCategory> Actors()
    {
        auto t = std::make_unique<ZKActorCategory>("ActorCategory");
        const char* names[] = {"Player", "Rival"};
        for (uint32_t i = 0; i < 2; ++i)
        {
            auto& a = Put<ZKActorData>(t->Datas, i + 1);
            a.UID = i + 1;
            a.Name = names[i];
        }
        return t;
    }

    // Weapons 501..503, boosts 504..506, consumes 507..509; a skill shows its
    // effect on the plain board.
    static std::unique_ptr<ZKSkillCategory> Skills()
    {
        auto t = std::make_unique<ZKSkillCategory>("SkillCategory");
        // In the order of the offsets behind SkillFirst, so "Hammer" at position 6 is skill 507.
        // The tests on i below use these same positions.
        const char* names[] = {"Weapon 1",      "Weapon 2", "Weapon 3", "Start bomb", "Start stripe",
                               "Start rainbow", "Hammer",   "Shuffle",  "Plus five"};
        for (uint32_t i = 0; i < 9; ++i)
        {
            auto& s = Put<ZKSkillData>(t->Datas, SkillFirst + i);
            s.UID = SkillFirst + i;
            s.NameTool = names[i];
            s.ExplainStageMapUID = 101;
            // The hammer breaks the block the player picks; the shuffle mixes
            // the board and the last item gives five moves.
            if (i == 6)
                s.ApplyType = ZKSkillApplyKind::SelectOnce;
            // Skill 508. The weapons and start boosts pass none of these tests and keep the
            // behaviour a new row has.
            if (i == 7)
                s.BehaviourType = ZKSkillBehaviourKind::ShuffleBoard;
            if (i == 8)
            {
                s.BehaviourType = ZKSkillBehaviourKind::AddMoveTurn;
                // The five moves sit in Value03 for this behaviour. The item's name says "+5
                // moves", so number and name have to change together.
                s.Value03 = 5;
            }
        }
        return t;
    }

    // Two players of different strength: AI 1 misses 0.3 and AI 2 misses 0.1. ContentsCommon names
    // them by these uids, for the matching rules and the bots.
    static std::unique_ptr<ZKAICategory> AIs()
    {
        auto t = std::make_unique<ZKAICategory>("AICategory");
        t->GimmickMultiplyPoint = 2;
        t->FishMultiplyPoint = 2;
        const float miss[] = {0.3f, 0.1f};
        for (uint32_t i = 0; i < 2; ++i)
        {
            auto& ai = Put<ZKAIData>(t->Datas, i + 1);
            ai.UID = i + 1;
            ai.Name = i == 0 ? "easy" : "hard";
            ai.MissRate = miss[i];
            Add(ai.AIBlockControlDataList).Rate = 1.0f;
        }
        // Only normal blocks get a value, 10 points. The multipliers of 2 above are set for the
        // category as a whole.
        auto& point = Add(t->AIBlockPointDataList);
        point.Point = 10;
        point.BlockTypeExt = ZKBlockKind::Normal;
        return t;
    }

    // Points for the grade, rising with the special block made: wing 20, stripe 30, diamond bomb
    // 40, rainbow 60, against 5 for a matched block.
    static std::unique_ptr<ZKIngameCommonCategory> IngameCommon()
    {
        auto t = std::make_unique<ZKIngameCommonCategory>("IngameCommonCategory");
        t->GradePointPerAttack = 10;
        t->GradePointPerMatchBlock = 5;
        t->GradePointPerMakeSpecialBlockWing = 20;
        t->GradePointPerMakeSpecialBlockStripe = 30;
        t->GradePointPerMakeSpecialBlockDiamondBomb = 40;
        t->GradePointPerMakeSpecialBlockCandyRainbow = 60;
        // Read by position, starting with 0 for no extra, then 5, 10 and 20. The values rise, so a
        // longer combo is not worth less.
        t->AddGradePointPerComboList = {0, 5, 10, 20};
        return t;
    }
};
} // namespace

// Reads the arguments, builds all tables, reports stale translations and writes one file. Exit
// code 0 means the file was written or help was asked for, 1 that a translation, a text id or the
// file failed, and 2 that the arguments were wrong. Nothing is written to disk until all tables
// are complete.
int main(int argc, char** argv)
{
    // argv[1] may be looked at only when it exists; otherwise the view is empty and matches none
    // of the options.
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h")
    {
        std::cout << "Usage: zk-sample-content [--texts DIR] OUT_DIR\n\n"
                     "Writes the game's sample tables (stages, items, rewards, shops, texts and the\n"
                     "rest) as text tables into OUT_DIR, normally \"Assets/Exteral Resources/Tag\".\n"
                     "The texts of the other languages come from DIR/<language>.tsv, by default\n"
                     "tools/sample-content/texts of the source tree (docs/content.md).\n";
        return 0;
    }
    // The folder is set when the program is built and is used unless --texts names another one.
    std::filesystem::path translations = ZK_SAMPLE_TEXTS_DIR;
    // Position of the output folder in the arguments: 1 without the option, 3 behind "--texts
    // DIR".
    int at = 1;
    // Needs a word after the option. With "--texts" alone the position stays 1, so the option
    // itself is taken for the folder and refused below because of its dash.
    if (first == "--texts" && argc > 2)
    {
        translations = argv[2];
        at = 3;
    }
    // Exactly one argument must be left. "--texts a out" has argc 4 and position 3, which fits;
    // "--texts a" has argc 3 and does not. The count is tested first, so argv[at] is read only
    // when it is there. The dash test keeps a mistyped option from becoming a folder.
    if (argc != at + 1 || std::string_view(argv[at]).starts_with("-"))
    {
        std::cerr << "usage: zk-sample-content [--texts DIR] OUT_DIR (--help for more)\n";
        return 2;
    }
    ZKRegisterGameDataTypes();
    ZKRegisterContentTypes();
    auto root = std::make_unique<ZKTagRoot>("TagRoot");
    root->InitForLanguage(ZKLanguage::ENG, true, 1);
    // The root is made before the texts and so outlives them; Texts holds a reference into its
    // string tables.
    Texts texts(*root->GetStringTables(), translations);
    // Has to come before the builder's methods run, so that the store already knows these ids when
    // it hands out new ones.
    AddFixedTexts(texts);
    Builder b{texts};
    // Items come first because Rewards reads them, and both are built before the first add
    // although they join the root later. Their texts are therefore the first generated ones. The
    // order in which categories join the root and the order in which they draw texts are two
    // different things.
    auto items = b.Items();
    auto rewards = b.Rewards(*items);
    // Takes over the category it is given, so items and rewards below have to be moved in and are
    // empty afterwards.
    const auto add = [&](std::unique_ptr<ZKTagCategory> c) { root->AddCategory(std::move(c), false); };
    add(b.Stages());
    add(b.Actors());
    add(b.Skills());
    add(b.AIs());
    add(b.IngameCommon());
    // Only now, because Rewards needed the item table above. After this line items is null.
    add(std::move(items));
    add(std::move(rewards));
    // From here on each call builds and adds in one go, so the order of these lines is the order
    // of the generated ids. Shops, Fields, Sounds and the two TriPeaks tables draw none and could
    // change places without moving a text id.
    add(b.Shops());
    add(b.Chests());
    add(b.DailyRewards());
    add(b.Quests());
    add(b.Achievements());
    add(b.Collections());
    add(b.Albums());
    add(b.Fields());
    add(b.Loadings());
    add(b.Stories());
    add(b.Sounds());
    add(b.ContentsCommon());
    add(b.TriPeaksStages());
    add(b.TriPeaksFields());
    add(b.Tutorials());

    // Only now have all builders asked for their texts. Called earlier, it would report lines that
    // a later table still uses.
    texts.WarnUnused();
    const std::filesystem::path out(argv[at]);
    // Makes the missing folders on the way as well and is content with a folder that is there
    // already.
    std::filesystem::create_directories(out);
    // All categories go into the one file TagRoot.txt in that folder.
    auto written = ZKTagTextWriter().WriteRootToFile(*root, (out / "TagRoot.txt").string());
    if (!written.ok())
    {
        std::cerr << "zk-sample-content: " << written.error().ToString() << "\n";
        return 1;
    }
    std::cout << "wrote " << root->GetCategoryCount() << " tables to " << out.string() << "\n";
    return 0;
}
