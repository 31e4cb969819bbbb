#pragma once

#include "ZKLanguage.h"
#include "ZKTagCategory.h"
#include "ZKTagRoot.h"
#include "ZKTagSourceMap.h"
#include "engine/Result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZKTextTableStore;

// Reads the text form of the tables. It takes what the writer writes and the
// liberties designers take by hand (fields in any order or left out, unknown
// fields, any whitespace, "}" inside quoted texts, texts without quotes in
// lists). What the form lets a reader step over (text between fields that is
// no field header, a header of another number of parts, a member whose header
// names types it cannot hold, other characters among a map key's digits, a
// header straight after a plain value's "}") is stepped over and noted with
// its file and line. Damage that would otherwise pass silently (text ending
// inside an object, an element or map value whose record type resolves to
// nothing, a minus sign on an unsigned key, an enumeration text that names no member, a value block
// left open) is an error naming the file, the line and the member.
class ZKTagTextReader final
{
public:
    // Records nested deeper than this are refused, as in the binary form.
    static constexpr int MaxDepth = 64;

    void SetStringTableStore(const ZKTextTableStore* store) { m_store = store; }
    // With it set, the highest serial of every unique-id kind read is kept.
    void SetCollectUniqueIds(bool collect) { m_collect = collect; }
    bool CollectsUniqueIds() const { return m_collect; }
    const std::map<uint8_t, uint32_t>& GetUniqueIdMaxima() const { return m_maxima; }
    // Where every record read began; null: not kept.
    void SetSourceMap(ZKTagSourceMap* map) { m_sources = map; }
    // What the reads stepped over, each with its file and line; null: not kept.
    void SetStepOverNotes(std::vector<engine::Error>* notes) { m_notes = notes; }

    // The root file: name, version and table names, no tables yet. The reader
    // takes the new root's string tables as its own.
    engine::Result<std::unique_ptr<ZKTagRoot>> ReadRootText(std::string_view text, ZKLanguage language,
                                                            bool collect, uint8_t keyByte,
                                                            const std::string& file = {});
    engine::Status LoadStringTablesText(ZKTextTableStore& store, std::string_view text,
                                        const std::string& file = {});
    // One table file.
    engine::Result<std::unique_ptr<ZKTagCategory>> ReadCategory(std::string_view text,
                                                                const std::string& file = {});
    // An object file's text (class header and object block), as the writer's
    // GetObjectText writes it.
    engine::Result<std::unique_ptr<ZKTagData>> ReadObject(std::string_view text,
                                                          const std::string& file = {});

    // A root, its string tables and every table it names from files beside
    // each other; a missing or damaged file fails with its name.
    engine::Result<std::unique_ptr<ZKTagRoot>> ReadRootFromFile(const std::string& path, ZKLanguage language,
                                                                bool collect, uint8_t keyByte);

    // After a language change: refill every translated text of the root.
    ZKTagRoot& CompleteRoot(ZKTagRoot& root);

private:
    friend class ZKTagTextParser;
    void NoteUniqueId(uint32_t id);

    const ZKTextTableStore* m_store = nullptr;
    bool m_collect = false;
    std::map<uint8_t, uint32_t> m_maxima;
    ZKTagSourceMap* m_sources = nullptr;
    std::vector<engine::Error>* m_notes = nullptr;
};
