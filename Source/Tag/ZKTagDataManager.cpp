/*
 * Loads a root, its tables and its string tables into one ZKTagRoot and publishes it to the single
 * instances and the text lookup. The text path does this in one call; the binary path reads the
 * root and string tables in LoadBinaryRoot and leaves the tables to the steps that AddLoadSteps
 * queues. Both end in Install, where the new tables replace the old, so a load that fails earlier
 * leaves the installed tables in place. Slots and post-load steps are shared by all managers, and
 * s_assignedBy records whose tables the instances show.
 */
#include "ZKTagDataManager.h"

#include "ZKGameConstants.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagFile.h"
#include "ZKTagKey.h"
#include "ZKTagTableReader.h"
#include "ZKTagTextReader.h"
#include "ZKTagTextWriter.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "engine/Log.h"

#include <algorithm>
#include <string_view>

namespace
{
// A view, not a copy: the byte buffer must outlive its use.
std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

struct NamedStep
{
    std::string name;
    ZKTagDataManager::PostLoadStep step;
};

// A function-local static is built on first use, so steps can be registered from static
// initialisers in whatever order those run.
std::vector<NamedStep>& PostLoadSteps()
{
    static std::vector<NamedStep> steps;
    return steps;
}

// The manager whose tables the single instances point at.
const ZKTagDataManager* s_assignedBy = nullptr;
} // namespace

std::vector<ZKTagDataManager::Slot>& ZKTagDataManager::Slots()
{
    static std::vector<Slot> slots;
    return slots;
}

// Registering a name again replaces its meta and assign function in place, so a name keeps one
// slot.
void ZKTagDataManager::AddSlot(std::string_view name, const ZKTagClassMeta& meta,
                               void (*assign)(ZKTagCategory*))
{
    for (Slot& s : Slots())
        if (s.name == name)
        {
            s.meta = &meta;
            s.assign = assign;
            return;
        }
    Slots().push_back({std::string(name), &meta, assign});
}

// A repeated name replaces the step but keeps its place, which matters since PostProcess runs the
// steps in this order.
void ZKTagDataManager::AddPostLoadStep(std::string name, PostLoadStep step)
{
    for (NamedStep& s : PostLoadSteps())
        if (s.name == name)
        {
            s.step = std::move(step);
            return;
        }
    PostLoadSteps().push_back({std::move(name), std::move(step)});
}

std::vector<std::string> ZKTagDataManager::GetRegisteredCategoryNames()
{
    std::vector<std::string> names;
    for (const Slot& s : Slots())
        names.push_back(s.name);
    return names;
}

ZKTagDataManager::ZKTagDataManager(std::unique_ptr<ZKTagFileSource> source)
    : m_source(source ? std::move(source) : std::make_unique<ZKTagDiskSource>())
{
}

// Without this the single instances and the text lookup could keep pointing into the destroyed
// root.
ZKTagDataManager::~ZKTagDataManager()
{
    Clear();
}

engine::Result<std::vector<uint8_t>> ZKTagDataManager::ReadFile(const std::string& name)
{
    auto bytes = m_source->Read(name);
    if (!bytes.ok() && bytes.error().file.empty())
        return engine::MakeError(bytes.error().message, name);
    return bytes;
}

std::string ZKTagDataManager::CompanionName(const std::string& suffix) const
{
    return ZKTagFile::Companion(m_rootPath, suffix);
}

engine::Status ZKTagDataManager::LoadTextRoot(ZKLanguage language, bool editorMode, uint8_t uidKind)
{
    return LoadText(TextRootPath, language, editorMode, uidKind);
}

engine::Status ZKTagDataManager::LoadText(const std::string& rootPath, ZKLanguage language, bool editorMode,
                                          uint8_t uidKind)
{
    ZKTagTextReader reader;
    ZKTagSourceMap sources;
    if (m_keepSources)
        reader.SetSourceMap(&sources);
    // CompanionName derives file names from m_rootPath, so the new path is set before reading and
    // put back by fail, which keeps the path matched to the tables still installed.
    const std::string previousPath = m_rootPath;
    m_rootPath = rootPath;
    auto fail = [&](engine::Error e)
    {
        m_rootPath = previousPath;
        engine::Log::Error("tables not loaded: " + e.ToString());
        m_loadStatus = e;
        return engine::Status(std::move(e));
    };

    auto rootText = ReadFile(rootPath);
    if (!rootText.ok())
        return fail(rootText.error());
    auto root = reader.ReadRootText(AsText(*rootText), language, editorMode, uidKind, rootPath);
    if (!root.ok())
        return fail(root.error());
    const std::string stringsName = CompanionName("_S");
    auto strings = ReadFile(stringsName);
    if (!strings.ok())
        return fail(strings.error());
    if (auto s = reader.LoadStringTablesText(*(*root)->GetStringTables(), AsText(*strings), stringsName);
        !s.ok())
        return fail(s.error());
    // The loop runs over a copy of the names, independent of whatever AddCategory does to the
    // root's own list.
    for (const std::string& name : std::vector<std::string>((*root)->CategoryNames))
    {
        const std::string file = CompanionName("_" + name);
        auto text = ReadFile(file);
        if (!text.ok())
            return fail(text.error());
        auto category = reader.ReadCategory(AsText(*text), file);
        if (!category.ok())
            return fail(category.error());
        if (!(*root)->AddCategory(std::move(*category), false))
            return fail(engine::MakeError("the table '" + name + "' is loaded twice", file));
    }

    TotalCategoryCount = LoadedCategoryCount = static_cast<int>((*root)->CategoryNames.size());
    // NextUid counts on from these; a load outside editor mode leaves them as they were.
    if (editorMode)
        m_uidCounters = reader.GetUniqueIdMaxima();
    // Must come before Install, because PostProcess looks up the file and line of an issue here.
    m_sources = std::move(sources);
    Install(std::move(*root));
    m_loadStatus = {};
    return {};
}

engine::Status ZKTagDataManager::LoadBinaryRoot(const std::string& rootPath, ZKLanguage language, bool,
                                                uint8_t uidKind)
{
    // Drops the half-built load, so steps queued afterwards find m_loading null and read no
    // tables.
    auto fail = [&](engine::Error e)
    {
        engine::Log::Error("tables not loaded: " + e.ToString());
        m_reader.reset();
        m_loading.reset();
        m_loadStatus = e;
        return engine::Status(std::move(e));
    };
    m_rootPath = rootPath;
    // Kept as a member, since the table steps go on using the same reader in later frames.
    m_reader = std::make_unique<ZKTagTableReader>();
    auto bytes = ReadFile(rootPath);
    if (!bytes.ok())
        return fail(bytes.error());
    ZKTagBinaryInput in(*bytes, rootPath);
    auto root = m_reader->ReadRootHeader(in, language, uidKind);
    if (!root.ok())
        return fail(root.error());
    const std::string stringsName = CompanionName("_S");
    auto strings = ReadFile(stringsName);
    if (!strings.ok())
        return fail(strings.error());
    ZKTagBinaryInput stringsIn(*strings, stringsName);
    if (auto s = m_reader->ReadStringTables(*(*root)->GetStringTables(), stringsIn); !s.ok())
        return fail(s.error());
    // Held apart from m_root, so the tables in use stay in place while the steps run.
    m_loading = std::move(*root);
    TotalCategoryCount = static_cast<int>(m_loading->CategoryNames.size());
    // An error until the finish step clears it, so a status asked for during the load does not
    // read as success.
    m_loadStatus = engine::MakeError("the tables are still loading", rootPath);
    return {};
}

// The lambdas capture this and keep their progress in mutable captures, so the manager must
// outlive the queued steps, and each call queues a fresh pair.
void ZKTagDataManager::AddLoadSteps(ZKLoadFunctionList& list)
{
    LoadedCategoryCount = 0;
    // One table per frame, then one frame more.
    list.AddLoadFunction(
        [this, index = size_t{0}, waited = false]() mutable
        {
            if (!m_loading)
                return true;
            // With 2 tables the step is called 4 times: two reads, one waiting call that answers
            // false, and one that answers true.
            if (index == m_loading->CategoryNames.size())
            {
                if (waited)
                    return true;
                waited = true;
                return false;
            }
            const std::string& name = m_loading->CategoryNames[index];
            const std::string file = CompanionName("_" + name);
            engine::Status status;
            if (auto bytes = ReadFile(file); !bytes.ok())
                status = bytes.error();
            else
            {
                ZKTagBinaryInput in(*bytes, file);
                auto category = m_reader->ReadCategory(in);
                if (!category.ok())
                    status = category.error();
                else if (!m_loading->AddCategory(std::move(*category), false))
                    status = engine::MakeError("the table '" + name + "' is loaded twice", file);
            }
            if (!status.ok())
            {
                // The later tables stay unread; the finish step reports the load as failed.
                engine::Error e = status.error();
                if (e.message.find(name) == std::string::npos)
                    e.message = "table '" + name + "': " + e.message;
                m_loadStatus = std::move(e);
                // The name refers into m_loading, so the root is dropped only after the message is
                // built. Its absence tells the finish step that the load failed.
                m_loading.reset();
                return true;
            }
            ++LoadedCategoryCount;
            ++index;
            return false;
        });
    list.AddLoadFunction(
        [this, finished = false]() mutable
        {
            // The call that installs answers false, so a successful load ends one frame later.
            if (finished)
                return true;
            m_reader.reset();
            if (!m_loading)
            {
                engine::Log::Error("tables not loaded: " + m_loadStatus.error().ToString());
                return true;
            }
            Install(std::move(m_loading));
            LoadedCategoryCount = TotalCategoryCount;
            m_loadStatus = {};
            finished = true;
            return false;
        });
}

// Order matters: the instances point into the old root, so they are cleared before it goes. The
// text lookup and the instances are set before PostProcess, so the post-load steps can already use
// them.
void ZKTagDataManager::Install(std::unique_ptr<ZKTagRoot> root)
{
    ClearCategories();
    if (m_root)
        m_root->Clear();
    m_root = std::move(root);
    ZKTextLookup::SetStore(m_root->GetStringTables());
    AssignCategories();
    PostProcess();
}

void ZKTagDataManager::AssignCategories()
{
    ClearCategories();
    for (const Slot& slot : Slots())
    {
        ZKTagCategory* found = m_root ? m_root->FindCategory(slot.name) : nullptr;
        const ZKTagClassMeta* meta = found ? found->GetTagClassMeta() : nullptr;
        // The assign function gets a plain ZKTagCategory pointer, so the class is checked here; a
        // missing table or one of an unrelated class leaves the instance null.
        slot.assign(meta && meta->IsSameOrDerivedFrom(*slot.meta) ? found : nullptr);
    }
    s_assignedBy = this;
}

void ZKTagDataManager::ClearCategories()
{
    // Another manager may have assigned the instances since; clearing them then would take away
    // its tables.
    if (s_assignedBy != this)
        return;
    for (const Slot& slot : Slots())
        slot.assign(nullptr);
    s_assignedBy = nullptr;
}

void ZKTagDataManager::PostProcess()
{
    ZKGameConstants::ResetTableValues();
    ZKTagLinkReport report;
    for (const NamedStep& s : PostLoadSteps())
        s.step(*m_root, report);
    // Dangling references are kept and logged as warnings; they do not fail the load.
    m_linkIssues = report.TakeIssues();
    for (const ZKTagLinkIssue& issue : m_linkIssues)
    {
        std::string where = issue.field;
        // With a recorded source the warning starts with file, line and field, otherwise with the
        // field alone.
        if (auto it = m_sources.find(issue.from); it != m_sources.end())
            where = it->second.file + ":" + std::to_string(it->second.line) + ": " + where;
        engine::Log::Warning("dangling table reference: " + where + ": " + issue.message);
    }
}

engine::Status ZKTagDataManager::ReadStringTablesInto(ZKTextTableStore& store, bool binary)
{
    const std::string name = CompanionName("_S");
    auto bytes = ReadFile(name);
    if (!bytes.ok())
        return bytes.error();
    if (binary)
    {
        ZKTagBinaryInput in(*bytes, name);
        return ZKTagTableReader().ReadStringTables(store, in);
    }
    return ZKTagTextReader().LoadStringTablesText(store, AsText(*bytes), name);
}

engine::Status ZKTagDataManager::ReloadBinaryStringTables(ZKLanguage language, bool editorMode, uint8_t uidKind)
{
    LoadedCategoryCount = TotalCategoryCount;
    return ReloadStringTables(true, language, editorMode, uidKind);
}

engine::Status ZKTagDataManager::ReloadTextStringTables(ZKLanguage language, bool editorMode, uint8_t uidKind)
{
    return ReloadStringTables(false, language, editorMode, uidKind);
}

engine::Status ZKTagDataManager::ReloadStringTables(bool binary, ZKLanguage language, bool editorMode,
                                                    uint8_t uidKind)
{
    if (!m_root)
        return engine::MakeError("no tables are loaded");
    // Read in full before the texts in use are touched.
    auto store = std::make_unique<ZKTextTableStore>();
    store->Init(language, editorMode, uidKind);
    if (auto s = ReadStringTablesInto(*store, binary); !s.ok())
        return s;
    m_root->SetStringTables(std::move(store));
    ZKTagTextReader().CompleteRoot(*m_root);
    // The lookup still refers to the replaced store until this call.
    ZKTextLookup::SetStore(m_root->GetStringTables());
    return {};
}

void ZKTagDataManager::Clear()
{
    ClearCategories();
    m_rootPath.clear();
    if (m_root)
    {
        // Leaves the lookup alone when it shows another store, such as one set by a second
        // manager.
        if (ZKTextLookup::GetStore() == m_root->GetStringTables())
            ZKTextLookup::SetStore(nullptr);
        m_root->Clear();
        m_root.reset();
    }
    m_reader.reset();
    m_loading.reset();
    m_uidCounters.clear();
    m_sources.clear();
}

// The counter moves only once ZKTagKey::Make accepts the serial, so a refused call changes no
// existing count. A kind without a counter starts at 1, which makes its first serial 2.
uint32_t ZKTagDataManager::NextUid(uint8_t kind)
{
    auto [it, added] = m_uidCounters.try_emplace(kind, 1u);
    const uint32_t serial = it->second + 1;
    auto key = ZKTagKey::Make(kind, serial);
    if (!key.ok())
        return 0; // every serial of the kind is used
    it->second = serial;
    return key->GetValue();
}

// Raises but never lowers: with the counter at 10, serial 7 changes nothing, while 12 makes
// NextUid go on at 13.
void ZKTagDataManager::RaiseUidCounter(uint8_t kind, uint32_t serial)
{
    auto [it, added] = m_uidCounters.try_emplace(kind, serial);
    if (!added && serial > it->second)
        it->second = serial;
}

engine::Status ZKTagDataManager::SaveRootText(const std::string& path) const
{
    if (!m_root)
        return engine::MakeError("no tables are loaded");
    return ZKTagTextWriter().WriteRootToFile(*m_root, path);
}
