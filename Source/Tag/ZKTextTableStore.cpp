/*
 * Keeps the texts of text ids, reads and writes them in a text and a binary form, and gives out
 * new ids. Both readers collect ParsedEntry items first and call Apply only once the whole input
 * was good, so a failed read changes no entry. Reading merges into the entries already there; Init
 * and Clear empty the store. In editor mode an entry can hold several languages, m_textToUid leads
 * from a text to its id and m_uidCounters remembers a serial per id kind; outside it, writing is
 * refused. Init sets that mode and so has to come first.
 */
#include "ZKTextTableStore.h"

#include "ZKLocalizedText.h"
#include "ZKSingleText.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagFile.h"
#include "ZKTagKey.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace
{
// Texts reach the files with real line breaks.
std::string WithLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Turns a backslash followed by the letter n into one line break, so a text of four
        // characters holding a, backslash, n and b comes out as three. A backslash at the end or
        // before another character is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            out += '\n';
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}
} // namespace

const std::string& ZKTextTableStore::EmptyText()
{
    static const std::string text = "[EmptyString]";
    return text;
}

bool ZKTextTableStore::Init(ZKLanguage language, bool editorMode, uint8_t uidKind)
{
    // Clear runs while m_textToUid still belongs to the old mode; the map is then made anew for
    // editor mode or dropped. RegisterText, AddEntry and RemoveText test only m_editorMode before
    // using the map, so the two must change together.
    Clear();
    m_language = language;
    m_editorMode = editorMode;
    m_uidKind = uidKind;
    m_uidCounters.clear();
    if (m_editorMode)
        m_textToUid.emplace();
    else
        m_textToUid.reset();
    return true;
}

// The id counters are left alone, so ids given out before a Clear are not given out again; Init is
// what resets them.
void ZKTextTableStore::Clear()
{
    for (auto& [id, entry] : m_entries)
        entry->Clear();
    m_entries.Clear();
    if (m_textToUid)
        m_textToUid->Clear();
}

const std::string& ZKTextTableStore::GetText(uint32_t id) const
{
    const auto* entry = m_entries.Find(id);
    // A missing entry gives the marker, an entry with an empty text gives that empty text;
    // ZKTextLookup tells the two apart by this.
    return entry ? (*entry)->GetText() : EmptyText();
}

ZKTextEntry& ZKTextTableStore::GetOrCreateEntry(uint32_t id)
{
    if (auto* entry = m_entries.Find(id))
        return **entry;
    std::unique_ptr<ZKTextEntry> entry;
    if (m_editorMode)
        entry = std::make_unique<ZKLocalizedText>(m_language);
    else
        entry = std::make_unique<ZKSingleText>();
    // Taken before the move: the pointer changes owner, the entry itself stays where it is, so the
    // reference holds.
    ZKTextEntry& ref = *entry;
    m_entries.Insert(id, std::move(entry));
    return ref;
}

engine::Status ZKTextTableStore::ReadBinary(ZKTagBinaryInput& in)
{
    uint32_t version = 0;
    int32_t count = 0;
    // An entry is at least its pair count and id; a pair a language and an empty text.
    if (!in.ReadUInt32(version) || !in.ReadCount(count, 8, "text entries"))
        return in.GetError();
    std::vector<ParsedEntry> parsed;
    parsed.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        ParsedEntry p;
        int32_t pairs = 0;
        if (!in.ReadCount(pairs, 5, "languages") || !in.ReadUInt32(p.id))
            return in.GetError();
        for (int32_t k = 0; k < pairs; ++k)
        {
            int32_t language = 0;
            std::string text;
            if (!in.ReadInt32(language) || !in.ReadString(text))
                return in.GetError();
            // Checked before KeepText filters by language, so an unknown number fails the read
            // even when its text would not be kept.
            if (!ZKLanguageIsValid(language))
            {
                in.Fail("text " + std::to_string(p.id) + " has the unknown language " +
                        std::to_string(language));
                return in.GetError();
            }
            KeepText(p, static_cast<ZKLanguage>(language), std::move(text));
        }
        parsed.push_back(std::move(p));
    }
    m_version = version;
    Apply(parsed);
    return {};
}

void ZKTextTableStore::KeepText(ParsedEntry& entry, ZKLanguage language, std::string text) const
{
    // The game keeps only its own language in memory.
    if (m_editorMode || language == m_language)
        entry.texts.emplace_back(language, std::move(text));
}

void ZKTextTableStore::Apply(std::vector<ParsedEntry>& parsed)
{
    for (ParsedEntry& p : parsed)
    {
        // An id without a text in the current language still gets its (empty) entry.
        ZKTextEntry& entry = GetOrCreateEntry(p.id);
        for (auto& [lang, text] : p.texts)
        {
            // In editor mode the first id seen with a text keeps it: if 257 and then 513 hold
            // "OK", "OK" stays mapped to 257. The map is filled before SetTextOf, as that call
            // moves the text away.
            if (m_editorMode && entry.Kind == ZKTextEntryKind::EditorTranslate)
            {
                auto& localized = static_cast<ZKLocalizedText&>(entry);
                if (m_textToUid && !m_textToUid->Contains(text))
                    m_textToUid->Insert(text, p.id);
                localized.SetTextOf(lang, std::move(text));
            }
            else if (lang == m_language)
                entry.SetText(std::move(text));
        }
        // Raises the id counter to the loaded ids, so that NewUid starts behind them.
        if (m_editorMode)
            NoteUid(p.id);
    }
}

namespace
{
// A cursor over the text form that knows its line, for the errors.
class TextScan
{
public:
    TextScan(std::string_view text, const std::string& file) : m_text(text), m_file(file) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return m_text[m_pos]; }
    // The one place that moves the position, so that each line break passed is counted. Peek and
    // Step need AtEnd to be false.
    void Step()
    {
        if (m_text[m_pos] == '\n')
            ++m_line;
        ++m_pos;
    }
    // Steps behind the next `c`; false when a `stop` or the end comes first.
    bool SkipPast(char c, char stop)
    {
        while (!AtEnd())
        {
            const char here = Peek();
            Step();
            if (here == c)
                return true;
            if (here == stop)
                return false;
        }
        return false;
    }
    // The text up to the next `c`, stepping behind it; false at the end.
    bool TakeUntil(char c, std::string& out)
    {
        const size_t end = m_text.find(c, m_pos);
        if (end == std::string_view::npos)
            return false;
        out.assign(m_text.substr(m_pos, end - m_pos));
        // Stepped one by one, not jumped, so that line breaks inside a text still count.
        while (m_pos <= end)
            Step();
        return true;
    }
    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == '\t' || Peek() == '\n' || Peek() == '\r' || Peek() == ' '))
            Step();
    }
    engine::Error Fail(const std::string& message) const
    {
        return engine::MakeError(message, m_file, m_line);
    }

private:
    std::string_view m_text;
    const std::string& m_file;
    size_t m_pos = 0;
    int m_line = 1;
};
} // namespace

// An entry has the form 257:{ "language":`text` } with one or more languages. The group braces
// around entries have no meaning here: outside an entry, characters other than digits and ':' are
// passed over, and so is whatever stands before the first '{', such as a byte-order mark.
engine::Status ZKTextTableStore::ParseText(std::string_view text, const std::string& fileName)
{
    TextScan scan(text, fileName);
    if (!scan.SkipPast('{', '\0'))
        return scan.Fail("no '{' opens the string tables");
    std::vector<ParsedEntry> parsed;
    uint32_t id = 0;
    bool haveId = false;
    while (!scan.AtEnd())
    {
        const char c = scan.Peek();
        if (c >= '0' && c <= '9')
        {
            uint64_t value = 0;
            while (!scan.AtEnd() && scan.Peek() >= '0' && scan.Peek() <= '9')
            {
                value = value * 10 + static_cast<uint64_t>(scan.Peek() - '0');
                // Tested after each digit, so the 64-bit value cannot overflow: it is at most
                // 4294967295 before the next multiplication. 4294967296 is refused.
                if (value > 0xFFFFFFFFu)
                    return scan.Fail("a text id beyond 32 bits");
                scan.Step();
            }
            if (scan.AtEnd())
                return scan.Fail("the text ends inside a text id");
            id = static_cast<uint32_t>(value);
            haveId = true;
            continue;
        }
        if (c != ':')
        {
            scan.Step();
            continue;
        }
        // An id serves one entry: haveId is cleared once the entry opens, so a stray colon cannot
        // reuse the last id.
        if (!haveId)
            return scan.Fail("an entry without a text id");
        scan.Step();
        if (!scan.SkipPast('{', '}'))
            return scan.Fail("the entry " + std::to_string(id) + " has no '{'");
        ParsedEntry entry;
        entry.id = id;
        haveId = false;
        // The loop runs once per language and needs at least one: a '}' straight after the '{'
        // fails as a missing language name.
        for (;;)
        {
            std::string name, value;
            if (!scan.SkipPast('"', '}') || !scan.TakeUntil('"', name))
                return scan.Fail("the entry " + std::to_string(id) + " has no language name");
            const std::optional<ZKLanguage> language = ZKLanguageFromName(name);
            if (!language)
                return scan.Fail("the entry " + std::to_string(id) + " names the unknown language '" + name +
                                 "'");
            // The text runs to the next back-quote without any escape, so quotes, braces and line
            // breaks may stand in it. WriteText refuses back-quotes for the same reason.
            if (!scan.SkipPast(':', '}') || !scan.SkipPast('`', '}') || !scan.TakeUntil('`', value))
                return scan.Fail("the " + name + " text of the entry " + std::to_string(id) +
                                 " is not between back-quotes");
            KeepText(entry, *language, std::move(value));
            scan.SkipBlanks();
            if (scan.AtEnd())
                return scan.Fail("the text ends inside the entry " + std::to_string(id));
            if (scan.Peek() == '}')
            {
                scan.Step();
                break;
            }
        }
        parsed.push_back(std::move(entry));
    }
    Apply(parsed);
    return {};
}

engine::Status ZKTextTableStore::LoadTextFile(const std::string& path)
{
    if (path.empty())
        return engine::MakeError("no path for the string tables");
    auto bytes = ZKTagFile::ReadAll(path);
    if (!bytes.ok())
        return bytes.error();
    return ParseText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
}

engine::Result<std::string> ZKTextTableStore::WriteText() const
{
    if (!m_editorMode)
        return engine::MakeError("the string tables are written only in editor mode");
    // Groups by id kind, in the order each kind first appears.
    std::vector<uint8_t> kinds;
    for (const auto& [id, entry] : m_entries)
    {
        const auto kind = static_cast<uint8_t>(id & 0xFFu);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    }
    std::string out = "{\n";
    for (uint8_t kind : kinds)
    {
        out += "\t{\n";
        for (const auto& [id, entry] : m_entries)
        {
            if ((id & 0xFFu) != kind)
                continue;
            out += "\t\t" + std::to_string(id) + ":{\n";
            for (int i = 0; i < ZKLanguageCount; ++i)
            {
                const auto language = static_cast<ZKLanguage>(i);
                std::string text;
                if (entry->Kind == ZKTextEntryKind::EditorTranslate)
                {
                    const auto& texts = static_cast<const ZKLocalizedText&>(*entry).GetTexts();
                    if (auto it = texts.find(language); it != texts.end())
                        text = WithLineBreaks(it->second);
                }
                if (text.find('`') != std::string::npos)
                    return engine::MakeError("the " + std::string(ZKLanguageName(language)) + " text of " +
                                             std::to_string(id) +
                                             " holds a back-quote, which the text form cannot hold");
                out += "\t\t\t\"" + std::string(ZKLanguageName(language)) + "\":`" + text + "`\n";
            }
            out += "\t\t}\n";
        }
        out += "\t}\n";
    }
    out += "}\n";
    return out;
}

engine::Status ZKTextTableStore::SaveTextFile(const std::string& path) const
{
    if (path.empty())
        return engine::MakeError("no path for the string tables");
    auto text = WriteText();
    if (!text.ok())
        return engine::MakeError(text.error().message, path);
    return ZKTagFile::WriteAll(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
}

engine::Status ZKTextTableStore::LoadBinaryFile(const std::string& path)
{
    auto bytes = ZKTagFile::ReadAll(path);
    if (!bytes.ok())
        return bytes.error();
    ZKTagBinaryInput in(*bytes, path);
    return ReadBinary(in);
}

bool ZKTextTableStore::WriteBinary(ZKTagBinaryOutput& out) const
{
    if (!m_editorMode)
        return false;
    // The order must match ReadBinary: version and entry count, then for each entry its number of
    // texts, its id, and pairs of language and text. The number of texts has to equal the pairs
    // that follow.
    out.WriteUInt32(m_version);
    out.WriteInt32(static_cast<int32_t>(m_entries.Size()));
    for (const auto& [id, entry] : m_entries)
    {
        if (entry->Kind == ZKTextEntryKind::EditorTranslate)
        {
            const auto& localized = static_cast<const ZKLocalizedText&>(*entry);
            out.WriteInt32(localized.GetTextCount());
            out.WriteUInt32(id);
            for (const auto& [lang, text] : localized.GetTexts())
            {
                out.WriteInt32(static_cast<int32_t>(lang));
                if (!out.WriteString(WithLineBreaks(text)))
                    return false;
            }
        }
        else
        {
            // A single-text entry goes out as one pair under the current language.
            out.WriteInt32(1);
            out.WriteUInt32(id);
            out.WriteInt32(static_cast<int32_t>(m_language));
            if (!out.WriteString(WithLineBreaks(entry->GetText())))
                return false;
        }
    }
    return true;
}

engine::Status ZKTextTableStore::SaveBinaryFile(const std::string& path) const
{
    ZKTagBinaryOutput out;
    if (!WriteBinary(out))
        return engine::MakeError("the string tables are written only in editor mode", path);
    return ZKTagFile::WriteAll(path, out.GetBytes());
}

// Looks the text up first, so registering it twice gives one id. When NewUid fails, the new entry
// is dropped with its pointer and NoId is returned.
uint32_t ZKTextTableStore::RegisterText(const std::string& text)
{
    if (!m_editorMode)
        return NoId;
    if (const uint32_t* id = m_textToUid->Find(text))
        return *id;
    auto entry = std::make_unique<ZKLocalizedText>(m_language);
    entry->SetText(text);
    auto id = NewUid();
    if (!id.ok())
        return NoId;
    AddEntry(text, *id, std::move(entry));
    return *id;
}

engine::Result<uint32_t> ZKTextTableStore::NewUid()
{
    if (!m_editorMode)
        return engine::MakeError("Is Not EditorMode");
    auto [it, fresh] = m_uidCounters.try_emplace(m_uidKind, 0u);
    // Also when the counter is fresh: after a binary load the counters are
    // empty while serial 1 may already be taken, and taking it again would
    // overwrite that text.
    (void)fresh;
    // Serials are tried upwards until one is free: with the counter at 2 and serials 3 and 4
    // taken, 5 is returned and becomes the counter. This also covers entries made by SetText or
    // AddEntry, which do not move the counter. The loop ends with an error once ZKTagKey refuses
    // the serial.
    for (;;)
    {
        const uint32_t serial = it->second + 1;
        auto key = ZKTagKey::Make(m_uidKind, serial);
        if (!key.ok())
            return key.error();
        it->second = serial;
        if (!m_entries.Contains(key->GetValue()))
            return key->GetValue();
    }
}

void ZKTextTableStore::SetText(ZKLanguage language, uint32_t id, std::string text)
{
    if (!m_editorMode)
        return;
    ZKTextEntry& entry = GetOrCreateEntry(id);
    if (entry.Kind == ZKTextEntryKind::EditorTranslate)
        static_cast<ZKLocalizedText&>(entry).SetTextOf(language, std::move(text));
}

void ZKTextTableStore::SetCurrentText(uint32_t id, std::string text)
{
    if (m_editorMode)
        SetText(m_language, id, std::move(text));
}

void ZKTextTableStore::AddEntry(const std::string& text, uint32_t id, std::unique_ptr<ZKTextEntry> entry)
{
    // An entry already under this id is replaced and destroyed, so references to it from
    // GetOrCreateEntry end here.
    if (auto* existing = m_entries.Find(id))
        *existing = std::move(entry);
    else
        m_entries.Insert(id, std::move(entry));
    if (m_editorMode && !m_textToUid->Contains(text))
        m_textToUid->Insert(text, id);
}

void ZKTextTableStore::RemoveText(uint32_t id)
{
    if (!m_editorMode)
        return;
    m_entries.Erase(id);
    for (const auto& [text, uid] : *m_textToUid)
        if (uid == id)
        {
            // Copied because text refers into the pair that Erase removes; the loop stops at once
            // because the map changed under it.
            const std::string key = text;
            m_textToUid->Erase(key);
            break;
        }
}

void ZKTextTableStore::SetLanguage(ZKLanguage language)
{
    // Localized entries hold their other languages already and only need the new setting. Single
    // entries keep the text they have; the new language counts for them at the next read.
    if (language != m_language)
        for (auto& [id, entry] : m_entries)
            if (entry->Kind == ZKTextEntryKind::EditorTranslate)
                static_cast<ZKLocalizedText&>(*entry).Language = language;
    m_language = language;
}

uint32_t ZKTextTableStore::FindOrAddByDefaultText(ZKLanguage language, const std::string& keyText,
                                                  std::string text)
{
    if (!m_editorMode)
        return NoId;
    // A linear search over the entries, as m_textToUid is not limited to the default language; the
    // first match is taken and gets the given text.
    for (auto& [id, entry] : m_entries)
        if (entry->Kind == ZKTextEntryKind::EditorTranslate)
        {
            auto& localized = static_cast<ZKLocalizedText&>(*entry);
            if (localized.GetDefaultText() == keyText)
            {
                localized.SetTextOf(language, std::move(text));
                return id;
            }
        }
    auto entry = std::make_unique<ZKLocalizedText>(m_language);
    entry->SetText(std::move(text));
    // Set last, so the default-language text is keyText whatever the line before wrote, and the
    // next call with this key finds the entry.
    entry->SetTextOf(DefaultLanguage, keyText);
    auto id = NewUid();
    if (!id.ok())
        return NoId;
    m_entries.Insert(*id, std::move(entry));
    return *id;
}

void ZKTextTableStore::NoteUid(uint32_t id)
{
    const ZKTagKey key(id);
    auto [it, added] = m_uidCounters.try_emplace(key.GetKind(), key.GetSerial());
    // Keeps the highest serial per kind whatever the order of loading: 5 and then 3 leaves 5.
    if (!added && key.GetSerial() > it->second)
        it->second = key.GetSerial();
}
