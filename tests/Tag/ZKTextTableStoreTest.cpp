/*
 * Exercises the store of localized texts: lookups and their placeholders, reading the binary and
 * the text form, giving out new ids, and writing both forms back. The mode chosen at Init decides
 * most results. Outside editor mode a store keeps one text per id, that of its current language,
 * and refuses to register or write; in editor mode it keeps all languages and can do both. Helpers
 * build the input by hand, so the reading tests do not depend on the writer.
 */
#include "ZKTextTableStore.h"
#include "ZKLocalizedText.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagTestBytes.h"
#include "ZKTextLookup.h"

#include <gtest/gtest.h>

namespace
{
// `kind` becomes the low byte of the ids the store gives out, in the same layout as a tag key.
ZKTextTableStore Store(ZKLanguage language, bool editor, uint8_t kind = 1)
{
    ZKTextTableStore store;
    store.Init(language, editor, kind);
    return store;
}

// One entry (id 1234) in the written text form, its JPN line holding `jpn`.
std::string OneEntryText(const std::string& jpn, const char* badName = nullptr)
{
    std::string text = "{\n\t{\n\t\t1234:{\n";
    for (int i = 0; i < ZKLanguageCount; ++i)
    {
        const auto lang = static_cast<ZKLanguage>(i);
        std::string name(ZKLanguageName(lang));
        if (badName && lang == ZKLanguage::ENG)
            name = badName;
        text += "\t\t\t\"" + name + "\":`" + (lang == ZKLanguage::JPN ? jpn : name + " text") + "`\n";
    }
    return text + "\t\t}\n\t}\n}\n";
}

// The binary entry of Part tests: (KOR, first) and (ENG, second) under id 0x201.
std::vector<uint8_t> TwoLanguageBinary()
{
    // Numbers are four bytes with the low byte first, so 01 02 00 00 is id 0x201. Each text
    // follows the number of its language, 0 for KOR and 1 for ENG.
    return ZKTagTestBytes()
        .Hex("07 00 00 00") // version
        .Hex("01 00 00 00") // one entry
        .Hex("02 00 00 00 01 02 00 00")
        .Hex("00 00 00 00")
        .Text("first")
        .Hex("01 00 00 00")
        .Text("second")
        .Get();
}

// Points the global lookup at a test's store for one scope. The lookup holds a bare pointer to a
// local variable, so it must be cleared before that store goes away, also when an ASSERT leaves
// the test early.
class ScopedLookup
{
public:
    explicit ScopedLookup(ZKTextTableStore* store) { ZKTextLookup::SetStore(store); }
    ~ScopedLookup() { ZKTextLookup::SetStore(nullptr); }
};
} // namespace

TEST(ZKTextTableStore, GetTextFallbacks)
{
    ZKTextTableStore store = Store(ZKLanguage::ENG, true);
    store.SetText(ZKLanguage::ENG, 0x101, "Gold");
    store.SetText(ZKLanguage::KOR, 0x201, "only Korean");
    // Declared after the store, so it is destroyed first and the lookup never points at a dead
    // store.
    ScopedLookup lookup(&store);
    struct Case
    {
        uint32_t id;
        const char* text;
    };
    // The two placeholders tell the failures apart: an unknown id gives the bare mark, while a
    // known id without the current language adds its number in decimal, 0x201 being 513.
    const Case cases[] = {
        {0, ""},                      // id 0 is the empty text
        {0x101, "Gold"},              // a text of the current language
        {0x999, "[EmptyString]"},     // an id the tables lack
        {0x201, "[EmptyString] 513"}, // an entry without the current language
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKTextLookup::GetText(c.id), c.text) << c.id;
}

TEST(ZKTextTableStore, BinaryKeepsOneLanguageInTheGameAndAllInTheEditor)
{
    const std::vector<uint8_t> bytes = TwoLanguageBinary();
    ZKTextTableStore game = Store(ZKLanguage::ENG, false);
    // Reading moves the input forward, so every store below gets a fresh input over the same
    // bytes.
    ZKTagBinaryInput in(bytes);
    ASSERT_TRUE(game.ReadBinary(in).ok());
    EXPECT_EQ(game.GetText(0x201), "second");
    EXPECT_EQ(game.GetVersion(), 7u);
    EXPECT_EQ(game.GetEntries().At(0).second->Kind, ZKTextEntryKind::Single);

    ZKTextTableStore editor = Store(ZKLanguage::ENG, true);
    ZKTagBinaryInput again(bytes);
    ASSERT_TRUE(editor.ReadBinary(again).ok());
    // The cast holds only because an editor store makes entries with all languages. The game store
    // above holds an entry of kind Single, for which it would be wrong.
    auto& entry = static_cast<ZKLocalizedText&>(*editor.GetEntries().At(0).second);
    EXPECT_EQ(entry.GetTextOf(ZKLanguage::KOR), "first");
    EXPECT_EQ(entry.GetTextOf(ZKLanguage::ENG), "second");
    // The file names two languages, yet the entry counts all of them; those not in the file read
    // as empty text.
    EXPECT_EQ(entry.GetTextCount(), ZKLanguageCount);
    EXPECT_EQ(entry.GetTextOf(ZKLanguage::PHI), "");

    // The game reading a file without its language still gets an (empty) entry.
    ZKTextTableStore thai = Store(ZKLanguage::TH, false);
    ZKTagBinaryInput third(bytes);
    ASSERT_TRUE(thai.ReadBinary(third).ok());
    // An empty text alone could not show that the entry exists, so that is asked separately.
    EXPECT_TRUE(thai.Contains(0x201));
    EXPECT_EQ(thai.GetText(0x201), "");
}

TEST(ZKTextTableStore, TextFormKeepsTheCurrentLanguage)
{
    ZKTextTableStore store = Store(ZKLanguage::JPN, false);
    // The braces lie inside back-quotes, so they must be taken as text and not end the entry.
    ASSERT_TRUE(store.ParseText(OneEntryText("japanese {with} braces")).ok());
    EXPECT_EQ(store.GetEntryCount(), 1);
    EXPECT_EQ(store.GetText(1234), "japanese {with} braces");
}

TEST(ZKTextTableStore, MalformedTextFormIsAnErrorWithItsLine)
{
    struct Case
    {
        const char* name;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"no member named EN", OneEntryText("x", "EN"), 5},
        {"empty language name", OneEntryText("x", ""), 5},
        {"missing back-quote", "{\n\t{\n\t\t1:{\n\t\t\t\"KOR\":`open\n", 4},
        {"ends inside an entry", "{\n\t{\n\t\t1:{\n\t\t\t\"KOR\":`a`", 4},
        {"digits to the end", "{\n\t{\n\t\t12", 3},
        {"id beyond 32 bits", "{ 99999999999:{ \"KOR\":`a` } }", 1},
    };
    for (const Case& c : cases)
    {
        ZKTextTableStore store = Store(ZKLanguage::ENG, false);
        store.SetText(ZKLanguage::ENG, 5, "kept"); // outside editor mode: no effect
        // The name is not opened as a file; it is passed in so that the error can carry it.
        auto s = store.ParseText(c.text, "TagRoot_S.txt");
        ASSERT_FALSE(s.ok()) << c.name;
        EXPECT_EQ(s.error().file, "TagRoot_S.txt") << c.name;
        EXPECT_EQ(s.error().line, c.line) << c.name << ": " << s.error().ToString();
        EXPECT_EQ(store.GetEntryCount(), 0) << c.name; // nothing half-read is kept
    }
}

TEST(ZKTextTableStore, EditorCountersFollowTheIdsRead)
{
    ZKTextTableStore store = Store(ZKLanguage::KOR, true, 5);
    // Both ids have kind 5 in the low byte: 773 is 3 * 256 + 5 and 2565 is 10 * 256 + 5.
    const std::string text =
        "{\n\t{\n\t\t773:{\n\t\t\t\"KOR\":`a`\n\t\t}\n\t\t2565:{\n\t\t\t\"KOR\":`b`\n\t\t}\n\t}\n}\n";
    ASSERT_TRUE(store.ParseText(text).ok());
    // The counter holds the highest serial read for the kind, not the number of entries, which is
    // two here.
    EXPECT_EQ(store.GetUidCounters().at(5), 10u);
    auto id = store.NewUid();
    ASSERT_TRUE(id.ok());
    // The next serial is 11, giving 11 * 256 + 5 = 2821. Starting from the entry count instead
    // would soon run into ids already in use.
    EXPECT_EQ(*id, (11u << 8) | 5u);
    // A serial already taken is skipped.
    store.SetText(ZKLanguage::KOR, (12u << 8) | 5u, "taken");
    EXPECT_EQ(*store.NewUid(), (13u << 8) | 5u);
    // Registering a known text gives its id; the text form filled the index.
    EXPECT_EQ(store.RegisterText("b"), 2565u);
    // The first call adds the text under a new id and the second finds it, so registering the same
    // text twice makes no duplicate.
    const uint32_t fresh = store.RegisterText("new");
    EXPECT_EQ(store.RegisterText("new"), fresh);
}

TEST(ZKTextTableStore, OutsideEditorModeNothingIsRegistered)
{
    ZKTextTableStore store = Store(ZKLanguage::ENG, false);
    // Calls that return a bare id report refusal with NoId; NewUid and WriteText return a result
    // that carries an error.
    EXPECT_EQ(store.RegisterText("x"), ZKTextTableStore::NoId);
    EXPECT_EQ(store.FindOrAddByDefaultText(ZKLanguage::KOR, "key", "x"), ZKTextTableStore::NoId);
    auto id = store.NewUid();
    ASSERT_FALSE(id.ok());
    EXPECT_EQ(id.error().message, "Is Not EditorMode");
    EXPECT_FALSE(store.WriteText().ok());
}

TEST(ZKTextTableStore, BothFormsRoundTripWithRealLineBreaks)
{
    ZKTextTableStore store = Store(ZKLanguage::KOR, true);
    // The text holds a backslash and an n, two characters. Writing turns them into a real line
    // break, which is what both forms give back afterwards.
    store.SetText(ZKLanguage::KOR, 0x101, "two\\nlines");
    store.SetText(ZKLanguage::ENG, 0x101, "Gold");
    store.SetText(ZKLanguage::ENG, 0x102, "");
    store.SetText(ZKLanguage::ENG, 0x203, "other kind");

    auto text = store.WriteText();
    ASSERT_TRUE(text.ok());
    EXPECT_NE(text->find("\"KOR\":`two\nlines`"), std::string::npos);
    // Ids of kind 1 are grouped before kind 3, each group in its own block.
    EXPECT_LT(text->find("258:{"), text->find("515:{"));
    ZKTextTableStore fromText = Store(ZKLanguage::KOR, true);
    ASSERT_TRUE(fromText.ParseText(*text).ok());
    // Compares the written forms instead of the stores, which covers every id and language at once
    // and also shows that the order of entries is stable.
    EXPECT_EQ(*fromText.WriteText(), *text);

    // The binary is written from the store that was itself read from text, so the last comparison
    // runs through both forms in a row.
    ZKTagBinaryOutput out;
    ASSERT_TRUE(fromText.WriteBinary(out));
    ZKTextTableStore fromBinary = Store(ZKLanguage::KOR, true);
    ZKTagBinaryInput in(out.GetBytes());
    ASSERT_TRUE(fromBinary.ReadBinary(in).ok());
    EXPECT_EQ(*fromBinary.WriteText(), *text);
    EXPECT_EQ(fromBinary.GetText(0x101), "two\nlines");
}

TEST(ZKTextTableStore, ABackQuoteCannotBeWrittenAsText)
{
    ZKTextTableStore store = Store(ZKLanguage::KOR, true);
    // The back-quote ends a text in the written form, so one inside a text would cut it short on
    // reading. It is put in DE while the current language is KOR, because all languages are
    // written and so all must be checked.
    store.SetText(ZKLanguage::DE, 0x101, "it`s");
    auto text = store.WriteText();
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().message.find("DE"), std::string::npos);
}
