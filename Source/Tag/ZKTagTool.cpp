/*
 * Runs the zk-tables commands over text and binary table files. Run picks the command from its
 * first argument and returns the exit code of Check, Compile or Dump. Check reads each file by
 * itself and loads the set as a whole only when that gave no error; Compile loads the whole set,
 * writes the exported records, strips them and then writes the tables; Dump finds a file's form by
 * trying readers. Export splits and content checks sit in two process-wide registries, so they
 * must be added before the command that uses them runs.
 */
#include "ZKTagTool.h"

#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagDataManager.h"
#include "ZKTagFile.h"
#include "ZKTagLinkReport.h"
#include "ZKTagRoot.h"
#include "ZKTagTableReader.h"
#include "ZKTagTextReader.h"
#include "ZKTagTextWriter.h"
#include "ZKTextTableStore.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace
{
constexpr const char* Usage = R"(Usage: zk-tables <command> [arguments]

Commands:
  check DIR        read the text tables under DIR (TagRoot.txt and the files
                   beside it) and list every error and dangling id with its
                   file and line; exits 1 when there is any
  compile DIR OUT  write the binary form of the text tables under DIR to OUT:
                   TagRoot, TagRoot_S, one TagRoot_<table> per table and the
                   files the tables export on their own (stages and the like)
  dump FILE        print a table file of either form as text
  --help           this text
)";

// Dump also compares against this text to see whether a reader's error has replaced its first one.
constexpr const char* NotATableFile = "not a table file of either form";

// One table's export. Compile calls split without testing it, so it must be set; strip may be
// empty.
struct Split
{
    std::string name;
    ZKTagTool::ExportSplit split;
    ZKTagTool::ExportStrip strip;
};

// The list is built on the first call, so a registration made while another file's statics are
// being set up finds it ready.
std::vector<Split>& Splits()
{
    static std::vector<Split> splits;
    return splits;
}

std::vector<std::pair<std::string, ZKTagTool::ContentCheck>>& Checks()
{
    static std::vector<std::pair<std::string, ZKTagTool::ContentCheck>> checks;
    return checks;
}

// The view borrows the bytes, so the vector must outlive it and everything still reading from it.
std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string RootOf(const std::string& folder)
{
    return (std::filesystem::path(folder) / "TagRoot.txt").string();
}

// The position is printed only when the manager has a source for the issue's record, which is why
// both callers turn SetKeepSources on before loading. A known record gives "dangling: file:12:
// field: message", an unknown one drops the "file:12: " part.
void PrintIssues(const ZKTagDataManager& manager, const std::vector<ZKTagLinkIssue>& issues,
                 std::ostream& out, const char* label)
{
    for (const ZKTagLinkIssue& issue : issues)
    {
        out << label << ": ";
        if (auto it = manager.GetSources().find(issue.from); it != manager.GetSources().end())
            out << it->second.file << ":" << it->second.line << ": ";
        out << issue.field << ": " << issue.message << "\n";
    }
}
// The root, table and record files open with a name (the root's, the
// table's, the record's tag); the string tables with their version number,
// which read as a text is empty or holds control characters.
bool OpensWithName(const std::vector<uint8_t>& bytes, const std::string& file)
{
    ZKTagBinaryInput in(bytes, file);
    std::string name;
    if (!in.ReadString(name) || name.empty())
        return false;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // count as a control character.
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
}
} // namespace

// A second registration under the same name replaces the first in its place, so a table is split
// once.
void ZKTagTool::AddExportSplit(std::string categoryName, ExportSplit split, ExportStrip strip)
{
    for (Split& s : Splits())
        if (s.name == categoryName)
        {
            s.split = std::move(split);
            s.strip = std::move(strip);
            return;
        }
    Splits().push_back({std::move(categoryName), std::move(split), std::move(strip)});
}

// A name added again swaps the check but keeps its place in the running order.
void ZKTagTool::AddCheck(std::string name, ContentCheck check)
{
    for (auto& [n, c] : Checks())
        if (n == name)
        {
            c = std::move(check);
            return;
        }
    Checks().emplace_back(std::move(name), std::move(check));
}

int ZKTagTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty())
    {
        err << Usage;
        return 2;
    }
    const std::string& cmd = args[0];
    if (cmd == "--help" || cmd == "-h" || cmd == "help")
    {
        out << Usage;
        return 0;
    }
    if (cmd == "check" && args.size() == 2)
        return Check(args[1], out);
    if (cmd == "compile" && args.size() == 3)
        return Compile(args[1], args[2], out, err);
    if (cmd == "dump" && args.size() == 2)
        return Dump(args[1], out, err);
    err << "zk-tables: bad arguments\n" << Usage;
    return 2;
}

int ZKTagTool::Check(const std::string& folder, std::ostream& out)
{
    // Every file on its own first, so that one damaged table does not hide the others.
    const std::string rootPath = RootOf(folder);
    int errors = 0;
    auto report = [&](const engine::Error& e)
    {
        out << "error: " << e.ToString() << "\n";
        ++errors;
    };
    auto rootText = ZKTagFile::ReadAll(rootPath);
    if (!rootText.ok())
    {
        report(rootText.error());
        return 1;
    }
    ZKTagTextReader reader;
    auto root = reader.ReadRootText(AsText(*rootText), ZKLanguage::ENG, true, 0, rootPath);
    if (!root.ok())
    {
        report(root.error());
        return 1;
    }
    const std::string stringsPath = ZKTagFile::Companion(rootPath, "_S");
    if (auto s = (*root)->GetStringTables()->LoadTextFile(stringsPath); !s.ok())
        report(s.error());
    // A load steps over what the form allows it to; a designer still has to hear of it.
    std::vector<engine::Error> steppedOver;
    reader.SetStepOverNotes(&steppedOver);
    for (const std::string& name : (*root)->CategoryNames)
    {
        const std::string file = ZKTagFile::Companion(rootPath, "_" + name);
        auto text = ZKTagFile::ReadAll(file);
        if (!text.ok())
        {
            report(text.error());
            continue;
        }
        if (auto category = reader.ReadCategory(AsText(*text), file); !category.ok())
            report(category.error());
    }
    for (const engine::Error& note : steppedOver)
        out << "skipped: " << note.ToString() << "\n";
    // The whole set is loaded only after each file read without error, since the load would meet
    // the same errors again. Skipped parts do not stop it: they are added to the count further
    // down.
    if (errors == 0)
    {
        ZKTagDataManager manager;
        manager.SetKeepSources(true);
        if (auto s = manager.LoadText(rootPath, ZKLanguage::ENG, true, 0); !s.ok())
            report(s.error());
        errors += static_cast<int>(manager.GetLinkIssues().size());
        PrintIssues(manager, manager.GetLinkIssues(), out, "dangling");
        if (manager.GetRoot())
        {
            ZKTagLinkReport refused;
            for (const auto& [name, check] : Checks())
                check(*manager.GetRoot(), refused);
            errors += static_cast<int>(refused.GetIssues().size());
            PrintIssues(manager, refused.GetIssues(), out, "error");
        }
    }
    // Skipped parts make the run fail as well: one dangling id and one skipped part give "2
    // problem(s)" and exit code 1.
    errors += static_cast<int>(steppedOver.size());
    out << (errors == 0 ? "ok" : std::to_string(errors) + " problem(s)") << "\n";
    return errors == 0 ? 0 : 1;
}

int ZKTagTool::Compile(const std::string& folder, const std::string& outFolder, std::ostream& out,
                       std::ostream& err)
{
    ZKTagDataManager manager;
    manager.SetKeepSources(true);
    if (auto s = manager.LoadText(RootOf(folder), ZKLanguage::ENG, true, 0); !s.ok())
    {
        err << "error: " << s.error().ToString() << "\n";
        return 1;
    }
    // Dangling ids only warn here, while Check counts them as problems.
    PrintIssues(manager, manager.GetLinkIssues(), err, "warning: dangling");
    std::error_code ec;
    std::filesystem::create_directories(outFolder, ec);
    int files = 0;
    // Each export runs in three steps whose order matters: split lists the table's records by
    // pointer, the files are written from those pointers, and only then may strip remove the
    // records. The tables are written after this loop, so they come out without what was stripped.
    for (const Split& s : Splits())
    {
        ZKTagCategory* category = manager.GetRoot()->FindCategory(s.name);
        if (!category)
            continue;
        ExportedFiles exported;
        s.split(*category, exported);
        for (const auto& [relative, record] : exported)
        {
            const std::filesystem::path path = std::filesystem::path(outFolder) / relative;
            std::filesystem::create_directories(path.parent_path(), ec);
            ZKTagBinaryOutput bytes;
            engine::Status written = ZKTagBinaryWriter().WriteObject(*record, bytes);
            if (written.ok())
                written = ZKTagFile::WriteAll(path.string(), bytes.GetBytes());
            if (!written.ok())
            {
                err << "error: " << path.string() << ": " << written.error().ToString() << "\n";
                return 1;
            }
            ++files;
        }
        if (s.strip)
            s.strip(*category);
    }
    const std::string binaryRoot = (std::filesystem::path(outFolder) / "TagRoot").string();
    if (auto s = ZKTagBinaryWriter().WriteRootToFile(*manager.GetRoot(), binaryRoot); !s.ok())
    {
        err << "error: " << s.error().ToString() << "\n";
        return 1;
    }
    // One file per table, plus TagRoot and TagRoot_S: 4 exported records and 3 tables make 4 + 3 +
    // 2 = 9.
    files += manager.GetRoot()->GetCategoryCount() + 2;
    out << "wrote " << files << " files to " << outFolder << "\n";
    return 0;
}

int ZKTagTool::Dump(const std::string& file, std::ostream& out, std::ostream& err)
{
    auto bytes = ZKTagFile::ReadAll(file);
    if (!bytes.ok())
    {
        err << "error: " << bytes.error().ToString() << "\n";
        return 1;
    }
    std::string_view text = AsText(*bytes);
    // Only the view loses the byte-order mark; the binary readers below get the bytes whole.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const size_t first = text.find_first_not_of(" \t\r\n");
    const char lead = first == std::string_view::npos ? '\0' : text[first];
    engine::Error lastError = engine::MakeError(NotATableFile, file);
    // Takes a text or an error alike, so each attempt can pass its failure through the same call;
    // the error is kept for the end.
    auto print = [&](const engine::Result<std::string>& r)
    {
        if (!r.ok())
        {
            lastError = r.error();
            return false;
        }
        out << *r;
        return true;
    };
    ZKTextTableStore store;
    // Editor mode is needed because the store writes its text form in no other mode and keeps
    // every language only there.
    store.Init(ZKLanguage::ENG, true, 0);
    if (lead == '<' || lead == '{')
    {
        ZKTagTextReader reader;
        reader.SetStringTableStore(&store);
        // Looked for before the leading '<' is considered, since that alone would take a table for
        // a single record.
        if (text.find("<CategoryOptionData:") != std::string_view::npos)
        {
            auto category = reader.ReadCategory(text, file);
            if (category.ok() ? print(ZKTagTextWriter().GetCategoryText(**category))
                              : print(category.error()))
                return 0;
        }
        else if (lead == '<')
        {
            auto object = reader.ReadObject(text, file);
            if (object.ok() ? print(ZKTagTextWriter().GetObjectText(**object)) : print(object.error()))
                return 0;
        }
        else if (text.find("\"CategoryList\"") != std::string_view::npos)
        {
            auto root = reader.ReadRootText(text, ZKLanguage::ENG, true, 0, file);
            if (root.ok() ? print(ZKTagTextWriter::GetRootText(**root)) : print(root.error()))
                return 0;
        }
        else if (auto s = store.ParseText(text, file); s.ok() ? print(store.WriteText()) : print(s.error()))
            return 0;
    }
    else
    {
        // The binary forms carry no mark of their kind: try each in turn. When
        // none reads, the error comes from the forms the file's opening fits,
        // and of those from the one that got furthest: its reader says where
        // the file breaks.
        ZKTagTableReader reader;
        reader.SetStringTableStore(&store);
        const bool namedFirst = OpensWithName(*bytes, file);
        size_t furthest = 0;
        // Keeps one error out of several failed attempts. The first fitting one is taken even at
        // position 0, a later one only when its reader got further: after a table attempt that
        // stopped at position 40, a record attempt that stopped at 25 changes nothing.
        const auto failed = [&](const ZKTagBinaryInput& in, const engine::Error& e, bool opensWithName = true)
        {
            if (opensWithName != namedFirst)
                return;
            if (in.GetPosition() <= furthest && lastError.message != NotATableFile)
                return;
            furthest = in.GetPosition();
            lastError = e;
        };
        {
            // Each attempt gets its own input, since a failed one has already moved its position.
            ZKTagBinaryInput in(*bytes, file);
            auto category = reader.ReadCategory(in);
            // Once this form has read, no other is tried: when its text cannot be written, the
            // comma expression prints that error and yields exit code 1.
            if (category.ok())
                return print(ZKTagTextWriter().GetCategoryText(**category))
                           ? 0
                           : (err << lastError.ToString() << "\n", 1);
            failed(in, category.error());
        }
        {
            ZKTagBinaryInput in(*bytes, file);
            auto object = reader.ReadObject(in);
            if (object.ok())
                return print(ZKTagTextWriter().GetObjectText(**object))
                           ? 0
                           : (err << lastError.ToString() << "\n", 1);
            failed(in, object.error());
        }
        {
            ZKTagBinaryInput in(*bytes, file);
            auto root = reader.ReadRootHeader(in, ZKLanguage::ENG, 0);
            // A header can read well from the start of some other file, so it counts only when it
            // uses up all the bytes.
            if (root.ok() && in.GetRemaining() == 0)
            {
                out << "{\n\t\"Name\":\"" << (*root)->Name << "\"\n\t\"Version\":" << (*root)->Version
                    << "\n\t\"CategoryCount\":" << (*root)->CategoryNames.size()
                    << "\n\t\"CategoryList\":\n\t{\n";
                for (const std::string& name : (*root)->CategoryNames)
                    out << "\t\t\"" << name << "\"\n";
                out << "\t}\n}\n";
                return 0;
            }
            if (!root.ok())
                failed(in, root.error());
        }
        ZKTagBinaryInput in(*bytes, file);
        // The string tables must use up the file too. Their error is entered as that of a form
        // that does not open with a name, so it is kept only for files that OpensWithName turned
        // down.
        if (auto s = store.ReadBinary(in); s.ok() && in.GetRemaining() == 0 && print(store.WriteText()))
            return 0;
        else if (!s.ok())
            failed(in, s.error(), false);
    }
    err << "error: " << lastError.ToString() << "\n";
    return 1;
}
