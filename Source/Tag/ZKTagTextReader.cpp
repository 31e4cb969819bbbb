/*
 * Parses the text form of roots, tables and single objects. ZKTagTextParser walks one text with a
 * position that only moves forward, while ZKTagTextReader creates a parser per text and keeps what
 * has to last longer: the string store, the notes, the source places and the highest ids.
 * ReadRecord, ReadObject and ReadField call one another for nested records. A step that fails has
 * called Fail and returns false or null, which callers hand up until TakeError fetches the error.
 * Fields are found by key, so their order is free. Texts are filled as each object closes, so
 * string tables must be loaded before tables.
 */
#include "ZKTagTextReader.h"

#include "ZKTagClassMeta.h"
#include "ZKTagData.h"
#include "ZKTagFieldMeta.h"
#include "ZKTagFile.h"
#include "ZKTagKey.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagOptionFlags.h"
#include "ZKTagTranslations.h"
#include "ZKTagValueConverter.h"
#include "ZKTextTableStore.h"

#include <algorithm>
#include <vector>

// One pass over one file's text. The first failure sticks and carries the
// line of the place it was found and the innermost member being read.
class ZKTagTextParser final
{
public:
    // The parser holds a view of the text and a reference to the file name, so both must outlive
    // it. The reader's functions keep their parser as a local for that reason.
    ZKTagTextParser(ZKTagTextReader& reader, std::string_view text, const std::string& file)
        : m_reader(reader), m_text(text), m_file(file)
    {
        // The writer writes no byte-order mark; hand-edited files may have one.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
    }

    engine::Error TakeError() { return std::move(m_error); }

    // Answers false so that a caller can fail and return in one statement. The line is taken from
    // the current position, so a step should report trouble before it moves on to later lines.
    // Further calls while the failure travels up change nothing.
    bool Fail(const std::string& message)
    {
        if (m_failed)
            return false;
        m_failed = true;
        m_error = engine::MakeError(message, m_file, LineAt(std::min(m_pos, m_text.size())));
        return false;
    }
    // What the form lets a reader step over is kept for the tools to report.
    void NoteStepOver(size_t at, const std::string& message)
    {
        // Without a list the note is dropped and reading goes on just the same. The place is
        // passed in because the position has often moved past the text in question by the time the
        // note is made.
        if (m_reader.m_notes)
            m_reader.m_notes->push_back(
                engine::MakeError(message, m_file, LineAt(std::min(at, m_text.size()))));
    }

    void NoteField(const ZKTagClassMeta& meta, const ZKTagFieldMeta& field)
    {
        // Enclosing objects call this as well while a failure travels up; only the first call,
        // from the innermost object, finds the name empty and sets it.
        if (m_error.field.empty())
            m_error.field = std::string(meta.GetTypeName()) + "." + std::string(field.GetKey());
    }

    int LineAt(size_t pos) const
    {
        return 1 + static_cast<int>(
                       std::count(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }
    void SkipWs()
    {
        while (!AtEnd() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\r' ||
                            m_text[m_pos] == '\n'))
            ++m_pos;
    }
    std::string Snippet() const
    {
        // Shows at most 20 characters and stops at the line's end. The position may equal the text
        // size, giving an empty text, but not exceed it, or substr throws.
        std::string s(m_text.substr(m_pos, 20));
        if (const size_t nl = s.find('\n'); nl != std::string::npos)
            s.resize(nl);
        return s;
    }
    bool Expect(char c, std::string_view where)
    {
        // Blanks and line breaks in front of the character are passed over; those behind it are
        // left, which matters to ReadValueBlock, where they belong to the value.
        SkipWs();
        if (AtEnd())
            return Fail("the text ends where '" + std::string(1, c) + "' of " + std::string(where) +
                        " should be");
        if (m_text[m_pos] != c)
            return Fail("'" + std::string(1, c) + "' of " + std::string(where) + " expected, found '" +
                        Snippet() + "'");
        ++m_pos;
        return true;
    }

    // "<a$b$c>" → {a, b, c}.
    bool ReadHeader(std::vector<std::string_view>& parts, std::string_view where)
    {
        if (!Expect('<', where))
            return false;
        // Container type names nest their own brackets ("List<uint>").
        size_t close = m_pos;
        // In "<A$B$List<uint>$>" the inner '<' raises depth to 1 and the '>' after "uint" lowers
        // it to 0, so only the last '>' ends the header. A line break sends close to the last
        // character, the loop's step then moves it to the text size, and the test below reports
        // the missing '>'. The position still stands behind the '<', so the error names the
        // header's own line.
        for (int depth = 0; close < m_text.size(); ++close)
        {
            if (m_text[close] == '<')
                ++depth;
            else if (m_text[close] == '>' && depth-- == 0)
                break;
            else if (m_text[close] == '\n')
                close = m_text.size() - 1; // a header stays on its line
        }
        if (close >= m_text.size())
            return Fail("a '<' of " + std::string(where) + " without its '>'");
        parts.clear();
        std::string_view content = m_text.substr(m_pos, close - m_pos);
        // Empty parts are kept, since callers count them: "Tag$Type$$" gives four parts, the last
        // two empty. The parts are views into the text, so they stay valid after the position
        // moves on.
        for (;;)
        {
            const size_t d = content.find('$');
            parts.push_back(content.substr(0, d));
            if (d == std::string_view::npos)
                break;
            content.remove_prefix(d + 1);
        }
        m_pos = close + 1;
        return true;
    }

    // "{text}" or, where texts are meant, "{"text"}": a quoted text ends at
    // the first '"' directly followed by '}', so it may hold '}' and line breaks.
    bool ReadValueBlock(bool text, std::string& out)
    {
        if (!Expect('{', "a value"))
            return false;
        // The quote has to follow the brace directly. With a blank between them, or for a kind
        // that is not text, the block is read as a plain value and the quotes stay in it.
        if (text && !AtEnd() && m_text[m_pos] == '"')
        {
            const size_t close = m_text.find("\"}", m_pos + 1);
            if (close == std::string_view::npos)
                return Fail("a quoted value without its closing '\"}'");
            // For {"a}b"} the opening quote is at 1 and the closing one at 5, so three characters
            // from 2 are taken, "a}b", and the position goes to 7, behind the brace.
            out.assign(m_text.substr(m_pos + 1, close - m_pos - 1));
            m_pos = close + 2;
            return true;
        }
        // A plain value stays on its line; running on would swallow what follows.
        const size_t close = m_text.find('}', m_pos);
        const size_t lineEnd = m_text.find('\n', m_pos);
        // On a last line without a line break lineEnd is npos, the largest value, so the
        // comparison does not reject the block.
        if (close == std::string_view::npos || lineEnd < close)
            return Fail("a value block without its closing '}'");
        out.assign(m_text.substr(m_pos, close - m_pos));
        m_pos = close + 1;
        return true;
    }

    // The brace-balanced block of a field this class does not know.
    bool SkipBlock()
    {
        if (!Expect('{', "a block"))
            return false;
        // Starts at 1 for the brace Expect has just taken. A quoted value nested in the block is
        // jumped over as a whole, so braces inside its text do not change the depth.
        int depth = 1;
        while (!AtEnd())
        {
            const char c = m_text[m_pos];
            if (c == '{' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '"')
            {
                const size_t close = m_text.find("\"}", m_pos + 2);
                if (close == std::string_view::npos)
                    return Fail("a quoted value without its closing '\"}'");
                m_pos = close + 2;
                continue;
            }
            ++m_pos;
            if (c == '{')
                ++depth;
            else if (c == '}' && --depth == 0)
                return true;
        }
        return Fail("unbalanced braces in a skipped block");
    }

    // Text inside an object that is no field header: up to the next header or
    // the object's end; a value block in it goes whole, so its "}" does not
    // end the object.
    bool SkipStrayText(std::string_view in, bool note = true)
    {
        const size_t start = m_pos;
        for (;;)
        {
            SkipWs();
            // Stops in front of '<' or '}' without taking it, so ReadObject's loop decides what it
            // means. At the end of the text it stops too, and that loop reports the unfinished
            // object.
            if (AtEnd() || m_text[m_pos] == '<' || m_text[m_pos] == '}')
                break;
            if (m_text[m_pos] == '{')
            {
                if (!SkipBlock())
                    return false;
                continue;
            }
            ++m_pos;
        }
        if (note)
            NoteStepOver(start,
                         "text in a " + std::string(in) + " that is no field header is stepped over: '" +
                             std::string(m_text.substr(start, std::min<size_t>(m_pos - start, 20))) + "'");
        return true;
    }

    const ZKTagClassMeta* FindClass(std::string_view typeName, const ZKTagClassMeta* expected)
    {
        const ZKTagClassMeta* meta = ZKTagMetaRegistry::GetInstance().FindClass(typeName);
        if (!meta)
        {
            Fail("unknown record type '" + std::string(typeName) + "'");
            return nullptr;
        }
        // The expected class itself and classes derived from it pass; a null expectation accepts
        // whatever registered class is named.
        if (expected && !meta->IsSameOrDerivedFrom(*expected))
        {
            Fail("'" + std::string(typeName) + "' is not a " + std::string(expected->GetTypeName()));
            return nullptr;
        }
        return meta;
    }

    // Turns the outcome of a store into the parser's true or false. The key is used only in the
    // message for duplicates, so lists and single members pass an empty one.
    bool Stored(ZKTagStoreResult r, const std::string& key)
    {
        switch (r)
        {
        case ZKTagStoreResult::Stored:
            return true;
        case ZKTagStoreResult::Duplicate:
            return Fail("the key " + key + " is in the map twice");
        case ZKTagStoreResult::WrongType:
            break;
        }
        return Fail("a value the member cannot hold");
    }

    // A class header ("<Tag$Type$$>") and the record's object block.
    bool ReadRecord(const ZKTagClassMeta* expected, int depth, std::unique_ptr<ZKTagData>& out)
    {
        std::vector<std::string_view> parts;
        if (!ReadHeader(parts, "a class header"))
            return false;
        // Only the second part, the type name, is used here. The tag in front of it is not
        // compared with anything.
        if (parts.size() < 2)
            return Fail("a class header without its type name");
        const ZKTagClassMeta* meta = FindClass(parts[1], expected);
        if (!meta)
            return false;
        out = meta->Create();
        return ReadObject(*out, depth);
    }

    bool ReadObject(ZKTagData& record, int depth)
    {
        const ZKTagClassMeta* meta = record.GetTagClassMeta();
        if (!meta)
            return Fail("a record of an undescribed class");
        if (depth > ZKTagTextReader::MaxDepth)
            return Fail("records nested deeper than " + std::to_string(ZKTagTextReader::MaxDepth));
        SkipWs();
        // The place is remembered after the blanks, at the object's '{', and becomes the line in
        // the source map; that may be a later line than the class header's.
        const size_t start = m_pos;
        if (!Expect('{', std::string(meta->GetTypeName())))
            return false;
        std::vector<std::string_view> parts;
        // Each turn handles one thing: the closing brace, stray text or one field. A member that
        // the text does not mention keeps what the factory gave it.
        for (;;)
        {
            SkipWs();
            if (AtEnd())
                return Fail("the text ends inside a " + std::string(meta->GetTypeName()) + " before its '}'");
            if (m_text[m_pos] == '}')
            {
                ++m_pos;
                break;
            }
            if (m_text[m_pos] != '<')
            {
                if (!SkipStrayText(meta->GetTypeName()))
                    return false;
                continue;
            }
            const size_t headerAt = m_pos;
            if (!ReadHeader(parts, "a field header"))
                return false;
            // The four parts are the key, the member's type, the element or map key type, and the
            // map value type. ReadField indexes up to the fourth, so this check also guards those
            // accesses.
            if (parts.size() != 4)
            {
                // Not a field header: it and a value block behind it are stepped over.
                NoteStepOver(headerAt, "the header '" +
                                           std::string(m_text.substr(headerAt, m_pos - headerAt)) + "' has " +
                                           std::to_string(parts.size()) +
                                           " parts, not four, and is stepped over with its value");
                SkipWs();
                if (!AtEnd() && m_text[m_pos] == '{' && !SkipBlock())
                    return false;
                continue;
            }
            const ZKTagFieldMeta* field = meta->FindField(parts[0]);
            if (!field || field->Kind == ZKTagFieldKind::None)
            {
                // Tables written for a newer class may carry fields this one dropped.
                if (!SkipBlock())
                    return false;
                continue;
            }
            // Only the header is taken here; whatever stands behind it is left to the next turn of
            // the loop.
            if (field->Kind == ZKTagFieldKind::Category)
                continue;
            if (!ReadField(*field, parts, record, depth))
            {
                NoteField(*meta, *field);
                return false;
            }
            // Every reader of the form steps one character past a plain value,
            // so a header written right behind its "}" is not read there.
            if (IsPlainValueKind(field->Kind) && !AtEnd() && m_text[m_pos] == '<')
            {
                NoteStepOver(m_pos, "the field header straight after the value of '" + std::string(parts[0]) +
                                        "' is not read; put it on a line of its own");
                ++m_pos;
                // The note above already tells of the skipped text, so no second one is wanted.
                if (!SkipStrayText(meta->GetTypeName(), false))
                    return false;
            }
        }
        // Needs the whole object, so it runs after the closing brace. Nested records were
        // completed by their own ReadObject call before this one.
        ZKTagTranslations::Apply(*meta, record, m_reader.m_store);
        // The entry is keyed by the record's address, so it means something only while that record
        // lives.
        if (m_reader.m_sources)
            (*m_reader.m_sources)[&record] = ZKTagSourceLocation{m_file, LineAt(start)};
        return true;
    }

    // Tells the kinds whose values stand unquoted between braces on one line from those with a
    // block of their own or a quoted text.
    static bool IsPlainValueKind(ZKTagFieldKind kind)
    {
        switch (kind)
        {
        case ZKTagFieldKind::Class:
        case ZKTagFieldKind::List:
        case ZKTagFieldKind::Map:
        case ZKTagFieldKind::Category:
        case ZKTagFieldKind::None:
            return false;
        default:
            return !ZKTagIsTextKind(kind);
        }
    }

    bool ReadScalar(ZKTagFieldKind kind, const ZKTagEnumMeta* enumMeta, ZKTagValue& value)
    {
        std::string text;
        if (!ReadValueBlock(ZKTagIsTextKind(kind), text))
            return false;
        auto parsed = ZKTagValueConverter::ParseByKind(kind, text, enumMeta);
        // The converter's message has no place in it; Fail adds the file and the line.
        if (!parsed.ok())
            return Fail(parsed.error().message);
        value = std::move(*parsed);
        return true;
    }

    static std::string_view Trimmed(std::string_view t)
    {
        const size_t b = t.find_first_not_of(" \t\r\n");
        // A text of nothing but blanks ends here; going on would hand npos to substr as a start,
        // which throws.
        if (b == std::string_view::npos)
            return {};
        return t.substr(b, t.find_last_not_of(" \t\r\n") - b + 1);
    }

    // A member whose header names types it cannot hold reads nothing and
    // keeps what it was constructed with; its value block goes whole, so the
    // fields behind it still read.
    bool StepOverMember(std::string_view name, std::string_view what, std::string_view written,
                        std::string_view declared)
    {
        NoteStepOver(m_pos, "the member '" + std::string(name) + "' of " + std::string(what) + " '" +
                                std::string(written) + "', not the member's '" + std::string(declared) +
                                "', is stepped over");
        return SkipBlock();
    }

    bool ReadField(const ZKTagFieldMeta& field, const std::vector<std::string_view>& parts, ZKTagData& record,
                   int depth)
    {
        const ZKTagFieldMeta::Ops& ops = *field.Access;
        const ZKTagClassMeta* recordClass = field.RecordClass ? &field.RecordClass() : nullptr;
        switch (field.Kind)
        {
        case ZKTagFieldKind::Class:
        {
            // A type name the registry does not know is stepped over with a note, so the rest of
            // the object still reads. A known class that does not fit the member goes on to
            // FindClass and is an error.
            if (!ZKTagMetaRegistry::GetInstance().FindClass(parts[1]))
                return StepOverMember(parts[0], "record type", parts[1],
                                      recordClass ? recordClass->GetTypeName() : std::string_view{});
            const ZKTagClassMeta* meta = FindClass(parts[1], recordClass);
            if (!meta)
                return false;
            std::unique_ptr<ZKTagData> object = meta->Create();
            if (!ReadObject(*object, depth + 1))
                return false;
            return Stored(ops.setObject(record, std::move(object)), {});
        }
        case ZKTagFieldKind::List:
        {
            // Type names are compared as written, character for character. The check stands before
            // the reset, so a member that is stepped over still has its constructed content.
            if (parts[2] != field.ElementTypeName)
                return StepOverMember(parts[0], "element type", parts[2], field.ElementTypeName);
            if (!Expect('{', "a list"))
                return false;
            // The text form gives no count, so nothing is announced; the list grows element by
            // element until its '}'.
            ops.reset(record, 0);
            for (;;)
            {
                SkipWs();
                if (AtEnd())
                    return Fail("the text ends inside a list before its '}'");
                if (m_text[m_pos] == '}')
                {
                    ++m_pos;
                    return true;
                }
                // Each element brings its own class header, so one list can mix classes derived
                // from the declared one.
                if (recordClass)
                {
                    std::unique_ptr<ZKTagData> element;
                    if (!ReadRecord(recordClass, depth + 1, element) ||
                        !Stored(ops.appendRecord(record, std::move(element)), {}))
                        return false;
                    continue;
                }
                std::string text;
                if (!ReadValueBlock(field.ElementKind == ZKTagFieldKind::String, text))
                    return false;
                auto value = ZKTagValueConverter::ParseByKind(field.ElementKind, text);
                if (!value.ok())
                    return Fail(value.error().message);
                if (!Stored(ops.append(record, std::move(*value)), {}))
                    return false;
            }
        }
        case ZKTagFieldKind::Map:
        {
            // Key and value types must both match before the map is reset, or the member is left
            // as it was constructed.
            if (parts[2] != field.KeyTypeName)
                return StepOverMember(parts[0], "key type", parts[2], field.KeyTypeName);
            if (parts[3] != field.ElementTypeName)
                return StepOverMember(parts[0], "value type", parts[3], field.ElementTypeName);
            if (!Expect('{', "a map"))
                return false;
            ops.reset(record, 0);
            for (;;)
            {
                SkipWs();
                if (AtEnd())
                    return Fail("the text ends inside a map before its '}'");
                if (m_text[m_pos] == '}')
                {
                    ++m_pos;
                    return true;
                }
                // An entry looks like "[12,{3}]". The brackets are taken here, and ReadMapEntry
                // reads the key, the comma and the value between them.
                if (!Expect('[', "a map entry") || !ReadMapEntry(field, record, recordClass, depth) ||
                    !Expect(']', "a map entry"))
                    return false;
            }
        }
        default:
        {
            ZKTagValue value;
            if (!ReadScalar(field.Kind, field.EnumMeta ? &field.EnumMeta() : nullptr, value))
                return false;
            // The id is noted before the value is moved into the record. get_if gives null when
            // the value holds another type, and then nothing is noted.
            if (field.Kind == ZKTagFieldKind::UniqueID)
                if (const uint32_t* id = std::get_if<uint32_t>(&value))
                    m_reader.NoteUniqueId(*id);
            if (!ops.set(record, std::move(value)))
                return Fail("a value the member cannot hold");
            return true;
        }
        }
    }

    bool ReadMapEntry(const ZKTagFieldMeta& field, ZKTagData& record, const ZKTagClassMeta* recordClass,
                      int depth)
    {
        SkipWs();
        const size_t start = m_pos;
        // Only digits count up to the comma; what else stands there is stepped
        // over, except a minus sign, which on an unsigned key would file the
        // entry under another key.
        std::string keyText;
        // For "1 2" the blank sets blankAfterDigits, and the 2 behind it sets stepped: the key
        // reads as 12 and a note is made. For "12 " no digit follows the blank, so the key is 12
        // without a note. A letter sets stepped at once.
        bool stepped = false, blankAfterDigits = false;
        for (; !AtEnd() && m_text[m_pos] != ','; ++m_pos)
        {
            const char c = m_text[m_pos];
            if (c >= '0' && c <= '9')
            {
                stepped = stepped || blankAfterDigits;
                keyText += c;
            }
            else if (c == '-' && field.KeyKind != ZKTagFieldKind::Int)
                return Fail("a negative key in a map of unsigned keys");
            else if (c == '-' && keyText.empty())
                keyText += c;
            else if (c == '<' || c == '{' || c == '}' || c == '[' || c == ']')
                break; // the value, or the next entry: the comma is missing
            else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                blankAfterDigits = blankAfterDigits || !keyText.empty();
            else
                stepped = true;
        }
        // A lone minus sign counts as no key. The loop may also have stopped at a bracket or at
        // the end of the text; then the Expect below reports the missing comma.
        if (keyText.empty() || keyText == "-")
            return Fail("a map entry without its key, found '" + Snippet() + "'");
        if (!Expect(',', "a map key"))
            return false;
        // The position is one behind the comma, hence the 1 taken off. With "1 2," starting at 0
        // it is 4, and the three characters "1 2" are shown.
        if (stepped)
            NoteStepOver(start, "characters other than digits in the map key '" +
                                    std::string(Trimmed(m_text.substr(start, m_pos - 1 - start))) +
                                    "' are stepped over: it reads as " + keyText);
        auto key = ZKTagValueConverter::ParseByKind(field.KeyKind, keyText);
        if (!key.ok())
            return Fail(key.error().message);
        const ZKTagFieldMeta::Ops& ops = *field.Access;
        if (recordClass)
        {
            std::unique_ptr<ZKTagData> value;
            if (!ReadRecord(recordClass, depth + 1, value))
                return false;
            // The key has been moved into the call, so the message for a duplicate uses the digits
            // kept as text.
            return Stored(ops.insertRecord(record, std::move(*key), std::move(value)), keyText);
        }
        std::string text;
        if (!ReadValueBlock(ZKTagIsTextKind(field.ElementKind), text))
            return false;
        auto value = ZKTagValueConverter::ParseByKind(field.ElementKind, text);
        if (!value.ok())
            return Fail(value.error().message);
        return Stored(ops.insert(record, std::move(*key), std::move(*value)), keyText);
    }

    // "<CategoryOptionData:Name$Version$Type>", the options block, the class
    // header and the table's object block.
    std::unique_ptr<ZKTagCategory> ReadCategory()
    {
        std::vector<std::string_view> parts;
        if (!ReadHeader(parts, "the table header"))
            return nullptr;
        constexpr std::string_view prefix = "CategoryOptionData:";
        if (parts.size() != 3 || parts[0].substr(0, prefix.size()) != prefix)
        {
            Fail("the table header is not '<CategoryOptionData:name$version$type>'");
            return nullptr;
        }
        // Name and version are copied out before the next ReadHeader refills the parts. From
        // "CategoryOptionData:Sound" the prefix of 19 characters is cut and "Sound" is left. The
        // third part is not used; the class comes from the class header that follows.
        const std::string name(parts[0].substr(prefix.size()));
        const std::string version(parts[1]);

        // The flags are held here because the table object they belong to is created only after
        // the options have been read.
        uint32_t flags = 0;
        if (!ReadOptions(flags))
            return nullptr;

        if (!ReadHeader(parts, "the table's class header"))
            return nullptr;
        if (parts.size() != 4)
        {
            Fail("the table's class header has " + std::to_string(parts.size()) + " parts, not four");
            return nullptr;
        }
        const ZKTagClassMeta* meta = FindClass(parts[1], nullptr);
        if (!meta)
            return nullptr;
        std::unique_ptr<ZKTagData> object = meta->IsCategory() ? meta->Create() : nullptr;
        auto* category = dynamic_cast<ZKTagCategory*>(object.get());
        if (!category)
        {
            Fail("'" + std::string(parts[1]) + "' is not a table type");
            return nullptr;
        }
        // The cast has succeeded, so the derived pointer can take over the object. On the returns
        // above, the first pointer frees it.
        object.release();
        std::unique_ptr<ZKTagCategory> owned(category);
        owned->Name = name;
        owned->VersionString = version;
        owned->OptionFlags = flags;
        // A text holds one table: anything but blanks behind its closing brace makes the whole
        // read fail, even though the table itself was read.
        if (!ReadObject(*owned, 0) || !ExpectEnd())
            return nullptr;
        return owned;
    }

    bool ReadOptions(uint32_t& flags)
    {
        if (!Expect('{', "the options block"))
            return false;
        int entries = 0;
        for (;;)
        {
            SkipWs();
            if (AtEnd())
                return Fail("the text ends inside the options block");
            if (m_text[m_pos] == '}')
            {
                ++m_pos;
                break;
            }
            if (m_text[m_pos] != '<')
                return Fail("an option '<Key:True>' expected, found '" + Snippet() + "'");
            const size_t close = m_text.find('>', m_pos);
            if (close == std::string_view::npos)
                return Fail("an option without its '>'");
            const std::string_view entry = m_text.substr(m_pos + 1, close - m_pos - 1);
            // Counts unknown options too, so a block holding nothing but those is not taken for an
            // empty one.
            ++entries;
            const size_t colon = entry.find(':');
            const std::string_view key = entry.substr(0, colon);
            // From "IsUseConvertPropString:True" the key is the 22 characters before the colon. A
            // key not listed here gives 0, and its value is then not looked at.
            const uint32_t bit = key == "IsUseConvertPropString"    ? ZKTagOptionFlags::UseConvertPropString
                                 : key == "IsUseConvertValueString" ? ZKTagOptionFlags::UseConvertValueString
                                                                    : 0;
            if (bit != 0)
            {
                // An option without a colon hands an empty text to the converter. Without that
                // case npos + 1 would wrap round to 0, and the key would be parsed as its own
                // value.
                auto on = ZKTagValueConverter::ParseByKind(
                    ZKTagFieldKind::Bool,
                    colon == std::string_view::npos ? std::string_view{} : entry.substr(colon + 1));
                if (!on.ok())
                    return Fail("the option " + std::string(key) + ": " + on.error().message);
                if (std::get<bool>(*on))
                    flags |= bit;
            }
            m_pos = close + 1;
        }
        if (entries == 0)
            return Fail("an empty options block");
        return true;
    }

    bool ExpectEnd()
    {
        SkipWs();
        if (!AtEnd())
            return Fail("text after the end of the table: '" + Snippet() + "'");
        return true;
    }

    // The value behind `label`: a quoted text or a decimal number.
    bool FindLabel(std::string_view label)
    {
        // The search runs forward from the position, so the labels have to come in the order in
        // which ReadRoot asks for them. Text between them is passed without a note.
        const size_t at = m_text.find(label, m_pos);
        if (at == std::string_view::npos)
            return Fail("the root has no " + std::string(label));
        m_pos = at + label.size();
        return true;
    }
    bool ReadQuoted(std::string& out, std::string_view what)
    {
        if (!Expect('"', what))
            return false;
        // The text ends at the next quote; there is no escape for a quote inside it, and it may
        // run over a line's end.
        const size_t close = m_text.find('"', m_pos);
        if (close == std::string_view::npos)
            return Fail(std::string(what) + " without its closing '\"'");
        out.assign(m_text.substr(m_pos, close - m_pos));
        m_pos = close + 1;
        return true;
    }
    bool ReadUnsigned(uint32_t& out, std::string_view what)
    {
        SkipWs();
        const size_t start = m_pos;
        while (!AtEnd() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
            ++m_pos;
        // No sign is accepted: for "-5" the loop stops at once, and the value fails as one without
        // digits.
        if (start == m_pos)
            return Fail("no digits for " + std::string(what));
        auto v = ZKTagValueConverter::ParseByKind(ZKTagFieldKind::UInt, m_text.substr(start, m_pos - start));
        if (!v.ok())
            return Fail(std::string(what) + ": " + v.error().message);
        out = std::get<uint32_t>(*v);
        return true;
    }

    std::unique_ptr<ZKTagRoot> ReadRoot(ZKLanguage language, bool collect, uint8_t keyByte)
    {
        std::string name;
        uint32_t version = 0, count = 0;
        if (!Expect('{', "the root") || !FindLabel("\"Name\":") || !ReadQuoted(name, "the root name") ||
            !FindLabel("\"Version\":") || !ReadUnsigned(version, "the root version") ||
            !FindLabel("\"CategoryCount\":") || !ReadUnsigned(count, "the table count") ||
            !FindLabel("\"CategoryList\""))
            return nullptr;
        // The colon behind the list's label is optional, which is why that label, unlike the
        // others, is searched for without it.
        SkipWs();
        if (!AtEnd() && m_text[m_pos] == ':')
            ++m_pos;
        if (!Expect('{', "the table list"))
            return nullptr;
        std::vector<std::string> names;
        for (;;)
        {
            SkipWs();
            if (AtEnd())
            {
                Fail("the text ends inside the table list");
                return nullptr;
            }
            // Reading ends at this brace, and what follows it in the root text is not looked at.
            // Names are divided by blanks or line breaks; a comma would fail in ReadQuoted, which
            // expects the next quote.
            if (m_text[m_pos] == '}')
                break;
            std::string table;
            if (!ReadQuoted(table, "a table name"))
                return nullptr;
            names.push_back(std::move(table));
        }
        // Catches a list edited without its count: a count of 3 with two names fails here, before
        // a root is made.
        if (names.size() != count)
        {
            Fail("the root counts " + std::to_string(count) + " tables and lists " +
                 std::to_string(names.size()));
            return nullptr;
        }
        auto root = std::make_unique<ZKTagRoot>(name);
        root->InitForLanguage(language, collect, keyByte);
        root->Version = version;
        root->CategoryNames = std::move(names);
        return root;
    }

private:
    ZKTagTextReader& m_reader;
    std::string_view m_text;
    const std::string& m_file;
    size_t m_pos = 0;
    // Kept apart from the error itself, so that Fail can tell the first failure from later ones
    // whatever the message holds.
    bool m_failed = false;
    engine::Error m_error;
};

// Keeps the highest serial for each kind of key. Serials 5, 3 and 9 of one kind leave 5, then 5,
// then 9: the first is added by try_emplace, the second is lower, and the third replaces it. The
// maxima run on over the tables this reader reads.
void ZKTagTextReader::NoteUniqueId(uint32_t id)
{
    if (!m_collect)
        return;
    const ZKTagKey key(id);
    auto [it, added] = m_maxima.try_emplace(key.GetKind(), key.GetSerial());
    if (!added && key.GetSerial() > it->second)
        it->second = key.GetSerial();
}

engine::Result<std::unique_ptr<ZKTagRoot>> ZKTagTextReader::ReadRootText(std::string_view text,
                                                                         ZKLanguage language, bool collect,
                                                                         uint8_t keyByte,
                                                                         const std::string& file)
{
    // The choice stays set after this call, so it also holds for tables and objects read later
    // with the same reader.
    m_collect = collect;
    ZKTagTextParser parser(*this, text, file);
    auto root = parser.ReadRoot(language, collect, keyByte);
    if (!root)
        return parser.TakeError();
    // Later ReadCategory and ReadObject calls fill their texts from this root's store. The pointer
    // is not owned, so the root has to outlive those calls.
    m_store = root->GetStringTables();
    return root;
}

engine::Status ZKTagTextReader::LoadStringTablesText(ZKTextTableStore& store, std::string_view text,
                                                     const std::string& file)
{
    return store.ParseText(text, file);
}

engine::Result<std::unique_ptr<ZKTagCategory>> ZKTagTextReader::ReadCategory(std::string_view text,
                                                                             const std::string& file)
{
    ZKTagTextParser parser(*this, text, file);
    auto category = parser.ReadCategory();
    if (!category)
        return parser.TakeError();
    return category;
}

engine::Result<std::unique_ptr<ZKTagData>> ZKTagTextReader::ReadObject(std::string_view text,
                                                                       const std::string& file)
{
    ZKTagTextParser parser(*this, text, file);
    std::unique_ptr<ZKTagData> record;
    // A null expectation accepts whatever registered class the header names. Text behind the
    // object is an error, as it is for a table.
    if (!parser.ReadRecord(nullptr, 0, record) || !parser.ExpectEnd())
        return parser.TakeError();
    return record;
}

namespace
{
// Gives a view of the same bytes without copying them, so the vector must outlive it. The view has
// a length and needs no closing zero.
std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
} // namespace

engine::Result<std::unique_ptr<ZKTagRoot>>
ZKTagTextReader::ReadRootFromFile(const std::string& path, ZKLanguage language, bool collect, uint8_t keyByte)
{
    auto rootText = ZKTagFile::ReadAll(path);
    if (!rootText.ok())
        return rootText.error();
    auto root = ReadRootText(AsText(*rootText), language, collect, keyByte, path);
    if (!root.ok())
        return root.error();
    // Loaded between the root and its tables: the root supplies the store, and the tables take
    // their texts from it while they are read.
    if (auto s = (*root)->GetStringTables()->LoadTextFile(ZKTagFile::Companion(path, "_S")); !s.ok())
        return s.error();
    // Walks a copy, so the loop does not depend on whether AddCategory touches the root's list.
    // The first table that cannot be read ends the load, and the root with the tables added so far
    // is freed.
    for (const std::string& name : std::vector<std::string>((*root)->CategoryNames))
    {
        const std::string file = ZKTagFile::Companion(path, "_" + name);
        auto text = ZKTagFile::ReadAll(file);
        if (!text.ok())
            return text.error();
        auto category = ReadCategory(AsText(*text), file);
        if (!category.ok())
            return category.error();
        if (!(*root)->AddCategory(std::move(*category), false))
            return engine::MakeError("the table '" + name + "' is loaded twice", file);
    }
    return root;
}

ZKTagRoot& ZKTagTextReader::CompleteRoot(ZKTagRoot& root)
{
    // The reader keeps this store afterwards, so tables it reads later take their texts from this
    // root too.
    m_store = root.GetStringTables();
    for (int i = 0; i < root.GetCategoryCount(); ++i)
        ZKTagTranslations::ResolveTree(*root.GetCategoryAt(i), m_store);
    return root;
}
