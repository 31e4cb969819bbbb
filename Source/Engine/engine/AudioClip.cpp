/*
 * Turns WAV bytes into 16-bit samples and back. LoadWav reads a whole file into memory and hands
 * it to DecodeWav, which walks the chunks in file order: the format chunk has to come before the
 * data chunk, and the first data chunk ends the walk. EncodeWav writes a 44-byte header and then
 * the samples, a layout DecodeWav reads back. The byte helpers work in little-endian order on any
 * machine, and the two readers check no bounds, so their callers must.
 */
#include "engine/AudioClip.h"

#include <fstream>
#include <sstream>

namespace engine
{
namespace
{
uint32_t ReadU32(std::string_view b, size_t at)
{
    // Each char passes through uint8_t first, since a negative char would otherwise spread its
    // sign bits over the higher bytes.
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t ReadU16(std::string_view b, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
} // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : m_name(std::move(name)), m_frequency(frequency), m_channels(channels), m_samples(std::move(samples))
{
}

Result<std::shared_ptr<AudioClip>> AudioClip::DecodeWav(std::string_view b, std::string name)
{
    const auto fail = [&name](std::string what) { return MakeError(std::move(what), name); };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return fail("not a RIFF WAVE file");
    int channels = 0, frequency = 0, bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (b.size() - at >= 8)
    {
        const std::string_view id = b.substr(at, 4);
        const uint32_t length = ReadU32(b, at + 4);
        // The loop condition left at least 8 bytes, so at stays within b and the subtraction below
        // cannot wrap.
        at += 8;
        if (length > b.size() - at)
            return fail("chunk '" + std::string(id) + "' runs past the end of the file");
        if (id == "fmt ")
        {
            if (length < 16)
                return fail("format chunk too short");
            const uint16_t format = ReadU16(b, at);
            channels = ReadU16(b, at + 2);
            frequency = static_cast<int>(ReadU32(b, at + 4));
            bits = ReadU16(b, at + 14);
            if (format != 1 || bits != 16)
                return fail("only 16-bit PCM is read");
            if (channels < 1 || channels > 2 || frequency < 1000 || frequency > 192000)
                return fail("unsupported channel count or rate");
            haveFormat = true;
        }
        else if (id == "data")
        {
            if (!haveFormat)
                return fail("data before the format chunk");
            // Only whole frames are kept: 10 bytes of stereo at 4 bytes a frame give 2 frames, so
            // 4 samples, and the last 2 bytes are dropped.
            const size_t frameBytes = static_cast<size_t>(channels) * 2;
            const size_t count = (length / frameBytes) * static_cast<size_t>(channels);
            std::vector<int16_t> samples(count);
            for (size_t i = 0; i < count; ++i)
                samples[i] = static_cast<int16_t>(ReadU16(b, at + 2 * i));
            return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(samples));
        }
        at += length + (length & 1u); // chunks are padded to even lengths
        // An odd last chunk may lack its pad byte, which puts at one past the end; without this
        // break b.size() - at would wrap to a huge number and the loop would go on.
        if (at > b.size())
            break;
    }
    return fail("no data chunk");
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadWav(const std::filesystem::path& file, std::string name)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return MakeError("cannot open", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The temporary string outlives the call, and DecodeWav copies the samples out of it.
    return DecodeWav(bytes.str(), std::move(name));
}

std::string AudioClip::EncodeWav() const
{
    const auto dataBytes = static_cast<uint32_t>(m_samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 2 stereo frames are 8 data bytes, so 44 is
    // written in a file of 52.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<uint16_t>(m_channels));
    PutU32(out, static_cast<uint32_t>(m_frequency));
    PutU32(out, static_cast<uint32_t>(m_frequency * m_channels * 2));
    PutU16(out, static_cast<uint16_t>(m_channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (int16_t s : m_samples)
        PutU16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace engine
