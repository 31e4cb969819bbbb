#pragma once

#include "ZKRoomClient.h"

#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZKAICategory;
class ZKContentsCommonCategory;
class ZKIStartInfoSource;
class ZKIngameMode_PvpNetwork;
struct ZKIngameDriverPlay;

// A whole PvP match of this device over the room service without a window:
// matchmaking, the play built from the room (seed, players, field), the
// device's own side played by its bot, and a line of transcript after every
// command, so two processes can be compared command by command.
class ZKRoomMatchDriver final
{
public:
    enum class Outcome
    {
        Playing,
        Won,
        Lost,
        Draw,
        Failed,
    };

    struct Tables
    {
        const ZKIStartInfoSource* Stages = nullptr;
        const ZKAICategory* AI = nullptr;
        const ZKContentsCommonCategory* Common = nullptr;
    };

    ZKRoomMatchDriver(Tables tables, ZKRoomClient& client, ZKRoomIdentity identity, int64_t score);
    ~ZKRoomMatchDriver();
    ZKRoomMatchDriver(const ZKRoomMatchDriver&) = delete;
    ZKRoomMatchDriver& operator=(const ZKRoomMatchDriver&) = delete;

    // One frame of dt seconds; false once the match is over (or failed).
    bool Step(float dt);
    Outcome GetOutcome() const { return m_outcome; }
    const std::string& GetError() const { return m_error; }
    // "turn T actor A type K (x1,y1)-(x2,y2) crc C", one per command played.
    const std::vector<std::string>& GetTranscript() const { return m_transcript; }
    static const char* OutcomeName(Outcome outcome);

private:
    engine::Status StartPlay();
    void Fail(const std::string& why);

    Tables m_tables;
    ZKRoomClient& m_client;
    ZKRoomIdentity m_identity;
    int64_t m_score;
    bool m_connected = false;
    std::unique_ptr<ZKIngameDriverPlay> m_play;
    Outcome m_outcome = Outcome::Playing;
    std::string m_error;
    std::vector<std::string> m_transcript;
    int32_t m_logged = 0;
};
