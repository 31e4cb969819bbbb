#pragma once

#include "ZKISimGame.h"
#include "ZKIngameStartInfo.h"

#include <functional>
#include <map>
#include <mutex>

class ZKSimContent;

// The game behind zk-sim: stages from the shipped tables, each play one run
// of the simulation mode from the stage's start info. A stage's start info
// is built once, when the stage is looked up, and only read by the plays.
class ZKSimGame final : public ZKISimGame
{
public:
    // One whole bot play; safe to call from several threads at once.
    using PlayEntry = std::function<engine::Result<ZKSimPlayResult>(const ZKIngameStartInfo&, int32_t seed)>;

    // Without an entry the plays run the simulation mode (ZKSimPlayEntry).
    explicit ZKSimGame(const ZKSimContent& content, PlayEntry entry = {});

    engine::Result<ZKSimStage> FindStage(std::string_view name) const override;
    engine::Result<ZKSimPlayResult> Play(const ZKSimStage& stage, int32_t seed) const override;

private:
    const ZKSimContent& m_content;
    PlayEntry m_entry;
    mutable std::mutex m_mutex;
    mutable std::map<uint32_t, ZKIngameStartInfo> m_starts;
};
