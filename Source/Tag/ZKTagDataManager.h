#pragma once

#include "ZKLanguage.h"
#include "ZKLoadFunctionList.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTagClassMeta.h"
#include "ZKTagFileSource.h"
#include "ZKTagLinkReport.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagRoot.h"
#include "ZKTagSourceMap.h"
#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZKTagTableReader;

// Owns the loaded tables: the tag root, its tables and through it the string
// tables. Debug loads read the text form at once; Release loads read the root
// and string tables at once and then one table per frame through the load
// list. A table file that is missing or damaged fails the load with its name
// and changes nothing: the tables in use stay until a whole new set has read.
//
// The areas that define tables plug in here: each registers its tables (in
// the order their single instances are filled) and its post-load steps (in
// the order they run), so the framework needs none of their types.
class ZKTagDataManager final
{
public:
    static constexpr const char* TextRootPath = "Assets/Exteral Resources/Tag/TagRoot.txt";
    static constexpr const char* BinaryRootPath = "Exteral Resources/Tag/Binary/TagRoot";

    // A post-load step: links the freshly assigned tables, reporting what dangles.
    using PostLoadStep = std::function<void(ZKTagRoot&, ZKTagLinkReport&)>;

    // The table of class T under its name: registered with the meta registry,
    // and its single instance set after every load. Registering a name again
    // replaces its class.
    template <class T> static void RegisterCategory(std::string_view name)
    {
        ZKTagMetaRegistry::GetInstance().Register<T>();
        AddSlot(name, T::StaticClassMeta(),
                [](ZKTagCategory* c) { ZKTagCategoryInstance<T>::s_instance = static_cast<T*>(c); });
    }
    // Steps run in the order added; adding a name again replaces its step.
    static void AddPostLoadStep(std::string name, PostLoadStep step);
    static std::vector<std::string> GetRegisteredCategoryNames();

    explicit ZKTagDataManager(std::unique_ptr<ZKTagFileSource> source = nullptr);
    ~ZKTagDataManager();
    ZKTagDataManager(const ZKTagDataManager&) = delete;
    ZKTagDataManager& operator=(const ZKTagDataManager&) = delete;

    // Debug load: the text form, all at once.
    engine::Status LoadTextRoot(ZKLanguage language, bool editorMode, uint8_t uidKind);
    engine::Status LoadText(const std::string& rootPath, ZKLanguage language, bool editorMode,
                            uint8_t uidKind);

    // Release load: the root and string tables now, the tables through the
    // two steps AddLoadSteps appends (one table per frame, then the finish).
    engine::Status LoadBinaryRoot(const std::string& rootPath, ZKLanguage language, bool editorMode,
                                  uint8_t uidKind);
    void AddLoadSteps(ZKLoadFunctionList& list);
    // The outcome of the last load; a Release load is pending until its finish step.
    const engine::Status& GetLoadStatus() const { return m_loadStatus; }
    bool IsLoading() const { return m_loading != nullptr; }

    // A language change: only the string tables are read again and every
    // translated text refilled; a failed read keeps the texts in use.
    engine::Status ReloadBinaryStringTables(ZKLanguage language, bool editorMode, uint8_t uidKind);
    engine::Status ReloadTextStringTables(ZKLanguage language, bool editorMode, uint8_t uidKind);

    // Null before a load and after Clear.
    ZKTextTableStore* GetStringTable() const { return m_root ? m_root->GetStringTables() : nullptr; }
    ZKTagRoot* GetRoot() const { return m_root.get(); }
    const std::string& GetRootPath() const { return m_rootPath; }
    void Clear();

    // The progress of the loading screens: (own steps + loaded) / (own steps + total).
    int TotalCategoryCount = 0;
    int LoadedCategoryCount = 0;

    // What the last post-load pass found dangling.
    const std::vector<ZKTagLinkIssue>& GetLinkIssues() const { return m_linkIssues; }
    // Text loads can note where every record began, for the reports of the tools.
    void SetKeepSources(bool keep) { m_keepSources = keep; }
    const ZKTagSourceMap& GetSources() const { return m_sources; }

    // Editor operations.
    uint32_t NextUid(uint8_t kind);
    void RaiseUidCounter(uint8_t kind, uint32_t serial);
    const std::map<uint8_t, uint32_t>& GetUidCounters() const { return m_uidCounters; }
    engine::Status SaveRootText(const std::string& path) const;

private:
    struct Slot
    {
        std::string name;
        const ZKTagClassMeta* meta;
        void (*assign)(ZKTagCategory*);
    };
    static std::vector<Slot>& Slots();
    static void AddSlot(std::string_view name, const ZKTagClassMeta& meta, void (*assign)(ZKTagCategory*));

    engine::Result<std::vector<uint8_t>> ReadFile(const std::string& name);
    engine::Status ReadStringTablesInto(ZKTextTableStore& store, bool binary);
    engine::Status ReloadStringTables(bool binary, ZKLanguage language, bool editorMode, uint8_t uidKind);
    void Install(std::unique_ptr<ZKTagRoot> root);
    void AssignCategories();
    void ClearCategories();
    void PostProcess();
    std::string CompanionName(const std::string& suffix) const;

    std::unique_ptr<ZKTagFileSource> m_source;
    std::string m_rootPath;
    std::unique_ptr<ZKTagRoot> m_root;
    // A Release load in progress: its reader and the root being filled.
    std::unique_ptr<ZKTagTableReader> m_reader;
    std::unique_ptr<ZKTagRoot> m_loading;
    engine::Status m_loadStatus;
    std::map<uint8_t, uint32_t> m_uidCounters;
    std::vector<ZKTagLinkIssue> m_linkIssues;
    bool m_keepSources = false;
    ZKTagSourceMap m_sources;
};
