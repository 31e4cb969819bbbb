#include "ZKTextTableStore.h"

#include "ZKLocalizedText.h"
#include "ZKSingleText.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagFile.h"
#include "ZKTagKey.h"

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
    ZKTextEntry& ref = *entry;
    m_entries.Insert(id, std::move(entry));
    return ref;
}

engine::Status ZKTextTableStore::ReadBinary(ZKTagBinaryInput& in)
{
    struct Parsed
    {
        uint32_t id = 0;
        std::vector<std::pair<ZKLanguage, std::string>> texts;
    };
    uint32_t version = 0;
    int32_t count = 0;
    // An entry is at least its pair count and id; a pair a language and an empty text.
    if (!in.ReadUInt32(version) || !in.ReadCount(count, 8, "text entries"))
        return in.GetError();
    std::vector<Parsed> parsed;
    parsed.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        Parsed p;
        int32_t pairs = 0;
        if (!in.ReadCount(pairs, 5, "languages") || !in.ReadUInt32(p.id))
            return in.GetError();
        for (int32_t k = 0; k < pairs; ++k)
        {
            int32_t language = 0;
            std::string text;
            if (!in.ReadInt32(language) || !in.ReadString(text))
                return in.GetError();
            if (!ZKLanguageIsValid(language))
            {
                in.Fail("text " + std::to_string(p.id) + " has the unknown language " + std::to_string(language));
                return in.GetError();
            }
            const auto lang = static_cast<ZKLanguage>(language);
            // The game keeps only its own language in memory.
            if (m_editorMode || lang == m_language)
                p.texts.emplace_back(lang, std::move(text));
        }
        parsed.push_back(std::move(p));
    }

    m_version = version;
    for (Parsed& p : parsed)
    {
        ZKTextEntry& entry = GetOrCreateEntry(p.id);
        for (auto& [lang, text] : p.texts)
        {
            if (m_editorMode && entry.Kind == ZKTextEntryKind::EditorTranslate)
                static_cast<ZKLocalizedText&>(entry).SetTextOf(lang, std::move(text));
            else if (lang == m_language)
                entry.SetText(std::move(text));
        }
    }
    return {};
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
            const std::string key = text;
            m_textToUid->Erase(key);
            break;
        }
}

void ZKTextTableStore::SetLanguage(ZKLanguage language)
{
    if (language != m_language)
        for (auto& [id, entry] : m_entries)
            if (entry->Kind == ZKTextEntryKind::EditorTranslate)
                static_cast<ZKLocalizedText&>(*entry).Language = language;
    m_language = language;
}

uint32_t ZKTextTableStore::FindOrAddByDefaultText(ZKLanguage language, const std::string& keyText, std::string text)
{
    if (!m_editorMode)
        return NoId;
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
    if (!added && key.GetSerial() > it->second)
        it->second = key.GetSerial();
}
