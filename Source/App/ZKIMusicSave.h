#pragma once

#include <cstdint>
#include <vector>

// The music fields of the player's client-only save and the owned music, as
// the playlist reads them; the player data implements this.
class ZKIMusicSave
{
public:
    virtual ~ZKIMusicSave() = default;
    virtual const std::vector<uint32_t>& GetUseMusicItemIDList() const = 0;
    virtual uint32_t GetCurrMusicItemID() const = 0;
    // Marks the save for writing only when the id changes.
    virtual void SetCurrMusicItemID(uint32_t id) = 0;
    // 0 in order, anything else at random.
    virtual int32_t GetCurrMusicOption() const = 0;
    virtual void SetCurrMusicOption(int32_t option) = 0;
    virtual bool HasMusic(uint32_t itemID) const = 0;
};

// A save held in memory only, for callers that keep nothing.
class ZKMemoryMusicSave final : public ZKIMusicSave
{
public:
    std::vector<uint32_t> UseMusicItemIDList;
    std::vector<uint32_t> OwnedMusic;
    uint32_t CurrMusicItemID = 0;
    int32_t CurrMusicOption = 0;
    int WriteMarks = 0;

    const std::vector<uint32_t>& GetUseMusicItemIDList() const override { return UseMusicItemIDList; }
    uint32_t GetCurrMusicItemID() const override { return CurrMusicItemID; }
    void SetCurrMusicItemID(uint32_t id) override
    {
        if (id == CurrMusicItemID)
            return;
        CurrMusicItemID = id;
        ++WriteMarks;
    }
    int32_t GetCurrMusicOption() const override { return CurrMusicOption; }
    void SetCurrMusicOption(int32_t option) override { CurrMusicOption = option; }
    bool HasMusic(uint32_t itemID) const override
    {
        for (uint32_t owned : OwnedMusic)
            if (owned == itemID)
                return true;
        return false;
    }
};
