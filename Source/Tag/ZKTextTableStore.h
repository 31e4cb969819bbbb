#pragma once

#include "ZKLanguage.h"
#include "ZKTagMap.h"
#include "ZKTextEntry.h"
#include "engine/Result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ZKTagBinaryInput;
class ZKTagBinaryOutput;

// The translated texts of the tables by text id. The game keeps only the
// current language; editor mode keeps all 17, registers new texts under new
// ids and can write the tables again.
class ZKTextTableStore final
{
public:
    static constexpr uint32_t NoId = 4294967295u;
    static constexpr ZKLanguage DefaultLanguage = ZKLanguage::ENG;
    // The answer for a text id without entry.
    static const std::string& EmptyText();

    using EntryMap = ZKTagMap<uint32_t, std::unique_ptr<ZKTextEntry>>;

    bool Init(ZKLanguage language, bool editorMode, uint8_t uidKind);
    // Drops the entries (and the editor's text index); language, mode, kind,
    // counters and version stay.
    void Clear();

    const std::string& GetText(uint32_t id) const;
    bool Contains(uint32_t id) const { return m_entries.Contains(id); }
    ZKTextEntry& GetOrCreateEntry(uint32_t id);

    // The binary string-table file. A damaged file is an error and changes
    // nothing: the entries are applied only once the whole file has read.
    engine::Status ReadBinary(ZKTagBinaryInput& input);
    engine::Status LoadBinaryFile(const std::string& path);
    // False outside editor mode, writing nothing.
    bool WriteBinary(ZKTagBinaryOutput& output) const;
    // Writes the file only when WriteBinary succeeds.
    engine::Status SaveBinaryFile(const std::string& path) const;

    // The text form of the string-table file. A malformed text is an error
    // naming its line and changes nothing.
    engine::Status ParseText(std::string_view text, const std::string& fileName = {});
    engine::Status LoadTextFile(const std::string& path);
    // Editor mode only: every entry in all 17 languages. A text holding a
    // back-quote cannot be written and is an error.
    engine::Result<std::string> WriteText() const;
    engine::Status SaveTextFile(const std::string& path) const;

    // Editor operations.
    uint32_t RegisterText(const std::string& text);
    engine::Result<uint32_t> NewUid();
    void SetText(ZKLanguage language, uint32_t id, std::string text);
    void SetCurrentText(uint32_t id, std::string text);
    void AddEntry(const std::string& text, uint32_t id, std::unique_ptr<ZKTextEntry> entry);
    void RemoveText(uint32_t id);
    void SetLanguage(ZKLanguage language);
    uint32_t FindOrAddByDefaultText(ZKLanguage language, const std::string& keyText, std::string text);

    int GetEntryCount() const { return static_cast<int>(m_entries.Size()); }
    const EntryMap& GetEntries() const { return m_entries; }
    ZKLanguage GetLanguage() const { return m_language; }
    bool IsEditorMode() const { return m_editorMode; }
    uint8_t GetUidKind() const { return m_uidKind; }
    uint32_t GetVersion() const { return m_version; }
    void SetVersion(uint32_t version) { m_version = version; }
    const std::map<uint8_t, uint32_t>& GetUidCounters() const { return m_uidCounters; }
    // Raises the highest serial seen for the id's kind (the text form's reader uses it).
    void NoteUid(uint32_t id);

private:
    struct ParsedEntry
    {
        uint32_t id = 0;
        std::vector<std::pair<ZKLanguage, std::string>> texts;
    };
    void KeepText(ParsedEntry& entry, ZKLanguage language, std::string text) const;
    // Both forms read into a list first and change the store only once the whole file has read.
    void Apply(std::vector<ParsedEntry>& parsed);

    EntryMap m_entries;
    std::optional<ZKTagMap<std::string, uint32_t>> m_textToUid; // editor mode only
    std::map<uint8_t, uint32_t> m_uidCounters;
    ZKLanguage m_language = ZKLanguage::KOR;
    bool m_editorMode = false;
    uint8_t m_uidKind = 0;
    uint32_t m_version = 0;
};
