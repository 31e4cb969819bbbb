#pragma once

#include <memory>
#include <vector>

class ZKBlock;
class ZKBlockRecord;

// Scratch lists of one block process: a step takes lists freely and forgets
// them; Rewind at the end of the step makes all of them available again. A
// list is emptied when it is handed out, so giving it back costs nothing.
// The lists point to blocks and records; they own neither.
class ZKBlockListPool final
{
public:
    static constexpr size_t ListCapacity = 256;
    static constexpr size_t PreparedLists = 256;

    using BlockList = std::vector<ZKBlock*>;
    using RecordList = std::vector<ZKBlockRecord*>;

    bool Prepare();
    BlockList& AcquireBlockList();
    RecordList& AcquireRecordList();
    void Rewind();
    void Release();

    size_t GetBlockListCount() const { return m_blockLists.size(); }
    size_t GetRecordListCount() const { return m_recordLists.size(); }

private:
    template <class L>
    static L& Take(std::vector<std::unique_ptr<L>>& arena, size_t& cursor);

    std::vector<std::unique_ptr<BlockList>> m_blockLists;
    std::vector<std::unique_ptr<RecordList>> m_recordLists;
    size_t m_blockCursor = 0;
    size_t m_recordCursor = 0;
};
