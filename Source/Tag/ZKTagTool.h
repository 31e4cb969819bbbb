#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

class ZKTagCategory;
class ZKTagData;
class ZKTagLinkReport;
class ZKTagRoot;

// The table tool behind `zk-tables`: check a text root, compile it to the
// binary form, dump any table file as text. A library class, so the tests
// run it over their own table types.
class ZKTagTool final
{
public:
    // The records a table exports as files of their own (stage layouts and
    // the like): paths relative to the output folder, and the record.
    using ExportedFiles = std::vector<std::pair<std::string, const ZKTagData*>>;
    using ExportSplit = std::function<void(const ZKTagCategory&, ExportedFiles&)>;
    // Takes out of the table what went into those files, before the table is
    // written, so the game reads them from the files.
    using ExportStrip = std::function<void(ZKTagCategory&)>;
    // The table area that owns such a table registers how it splits.
    static void AddExportSplit(std::string categoryName, ExportSplit split, ExportStrip strip);

    // What `check` refuses beyond the files' own form: values the game would
    // refuse when it uses a row. Checks run in the order added.
    using ContentCheck = std::function<void(const ZKTagRoot&, ZKTagLinkReport&)>;
    static void AddCheck(std::string name, ContentCheck check);

    // Exit code: 0 fine, 1 errors found or the work failed, 2 bad usage.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static int Check(const std::string& folder, std::ostream& out);
    static int Compile(const std::string& folder, const std::string& outFolder, std::ostream& out,
                       std::ostream& err);
    static int Dump(const std::string& file, std::ostream& out, std::ostream& err);
};
