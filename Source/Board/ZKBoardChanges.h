#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class ZKBlock;

// One bit per cell of a board of at most Capacity cells, indexed x + y * width.
class ZKCellSet final
{
public:
    static constexpr int Capacity = 4096;

    void Resize(int cells)
    {
        m_words = cells <= 0 ? 0 : (cells + 63) / 64;
        m_cells = cells <= 0 ? 0 : cells;
        Clear();
    }
    int GetCellCount() const { return m_cells; }
    void Set(int index)
    {
        if (static_cast<unsigned>(index) < static_cast<unsigned>(m_cells))
            m_bits[static_cast<size_t>(index >> 6)] |= uint64_t{1} << (index & 63);
    }
    void Reset(int index)
    {
        if (static_cast<unsigned>(index) < static_cast<unsigned>(m_cells))
            m_bits[static_cast<size_t>(index >> 6)] &= ~(uint64_t{1} << (index & 63));
    }
    bool Test(int index) const
    {
        return static_cast<unsigned>(index) < static_cast<unsigned>(m_cells) &&
               ((m_bits[static_cast<size_t>(index >> 6)] >> (index & 63)) & 1u);
    }
    void SetAll()
    {
        for (int w = 0; w < m_words; ++w)
            m_bits[static_cast<size_t>(w)] = ~uint64_t{0};
        if (m_cells & 63)
            m_bits[static_cast<size_t>(m_words - 1)] = (uint64_t{1} << (m_cells & 63)) - 1;
    }
    void Clear()
    {
        for (int w = 0; w < m_words; ++w)
            m_bits[static_cast<size_t>(w)] = 0;
    }
    bool Any() const
    {
        for (int w = 0; w < m_words; ++w)
            if (m_bits[static_cast<size_t>(w)])
                return true;
        return false;
    }
    int Count() const
    {
        int n = 0;
        for (int w = 0; w < m_words; ++w)
            n += std::popcount(m_bits[static_cast<size_t>(w)]);
        return n;
    }
    // Calls onCell(index) for every set cell, lowest index first.
    template <class OnCell> void ForEach(OnCell onCell) const
    {
        for (int w = 0; w < m_words; ++w)
            for (uint64_t bits = m_bits[static_cast<size_t>(w)]; bits; bits &= bits - 1)
                onCell(w * 64 + std::countr_zero(bits));
    }

private:
    int m_cells = 0;
    int m_words = 0;
    std::array<uint64_t, Capacity / 64> m_bits{};
};

// Who reads the board's changes; each takes its own copy of them.
enum class ZKChangeReader : int
{
    RestScan,
    Ducks,
    Count
};

// The cells whose block or cell changed in what the at-rest match scan or the
// fallen-duck scan reads, since each reader last took them. The board and its blocks
// write it; a reader that finds it empty may skip the work of a still board.
class ZKBoardChanges final
{
public:
    // The listed blocks must be unlisted first (ZKBoardModel does).
    void Resize(int width, int height)
    {
        m_width = width;
        m_turnMarked.clear();
        m_turnMarked.reserve(static_cast<size_t>(width * height) * 2);
        m_moveStated.clear();
        m_moveStated.reserve(static_cast<size_t>(width * height) * 2);
        m_moveStatesUnknown = true;
        for (ZKCellSet& s : m_sets)
        {
            s.Resize(width * height);
            s.SetAll();
        }
        m_types = {};
    }
    int GetWidth() const { return m_width; }
    void Mark(int x, int y)
    {
        if (x < 0 || x >= m_width)
            return;
        const int index = x + y * m_width;
        for (ZKCellSet& s : m_sets)
            s.Set(index);
    }
    void MarkIndex(int index)
    {
        for (ZKCellSet& s : m_sets)
            s.Set(index);
    }
    void MarkAll()
    {
        for (ZKCellSet& s : m_sets)
            s.SetAll();
    }
    // Every block type a block of the board has held since the grid was made
    // (the blocks note theirs when bound, placed or retyped): a step looking
    // for a type the board never held may skip its scan.
    void NoteType(int type)
    {
        if (static_cast<unsigned>(type) < TypeCapacity)
            m_types[static_cast<size_t>(type >> 6)] |= uint64_t{1} << (type & 63);
    }
    bool MayHoldType(int type) const
    {
        return static_cast<unsigned>(type) >= TypeCapacity ||
               ((m_types[static_cast<size_t>(type >> 6)] >> (type & 63)) & 1u);
    }
    const ZKCellSet& Peek(ZKChangeReader reader) const { return m_sets[static_cast<size_t>(reader)]; }
    // Whether Take would give the taker any cell.
    bool HasNewFor(ZKChangeReader reader, const void* taker) const
    {
        const auto r = static_cast<size_t>(reader);
        return taker != m_takers[r] || m_sets[r].Any();
    }
    // What the reader has not taken yet, then nothing for it. A taker other
    // than the last one of that reader gets every cell: it has not seen the
    // changes the other one took.
    void Take(ZKChangeReader reader, ZKCellSet& out, const void* taker)
    {
        const auto r = static_cast<size_t>(reader);
        ZKCellSet& s = m_sets[r];
        out = s;
        if (taker != m_takers[r])
            out.SetAll();
        m_takers[r] = taker;
        s.Clear();
    }

    // The blocks that may carry turn marks since the last clear of them: every
    // bound block that does is here (a block lists itself once, when it gains
    // one), and others may be.
    void ListTurnMarked(ZKBlock* block) { m_turnMarked.push_back(block); }
    std::vector<ZKBlock*>& GetTurnMarked() { return m_turnMarked; }

    // The blocks that may carry a move state (move steps, the fall's marks,
    // the turn marker) since the last reset of them, as the turn marks are
    // listed. A full list, or a grid put back in a saved order, leaves the
    // states unknown: the next reset visits every block.
    void ListMoveStated(ZKBlock* block)
    {
        if (m_moveStated.size() < m_moveStated.capacity())
            m_moveStated.push_back(block);
        else
            m_moveStatesUnknown = true;
    }
    std::vector<ZKBlock*>& GetMoveStated() { return m_moveStated; }
    void SetMoveStatesUnknown(bool unknown) { m_moveStatesUnknown = unknown; }
    bool AreMoveStatesUnknown() const { return m_moveStatesUnknown; }

private:
    static constexpr unsigned TypeCapacity = 256;
    std::vector<ZKBlock*> m_turnMarked;
    std::vector<ZKBlock*> m_moveStated;
    bool m_moveStatesUnknown = true;

    int m_width = 0;
    std::array<uint64_t, TypeCapacity / 64> m_types{};
    std::array<ZKCellSet, static_cast<size_t>(ZKChangeReader::Count)> m_sets;
    std::array<const void*, static_cast<size_t>(ZKChangeReader::Count)> m_takers{};
};
