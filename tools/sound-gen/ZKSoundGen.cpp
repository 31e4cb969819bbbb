// zk-sound-gen: synthesises a clip for every row of the sound table, named
// by the row's clip path, into a folder of WAV files. The build runs it, so
// the game ships sounds of its own; an authored file of the same name can
// take any clip's place.
//
//   zk-sound-gen TEXT_TAG_ROOT OUT_FOLDER

#include "ZKContentTypes.h"
#include "ZKGameDataTypes.h"
#include "ZKSoundData.h"
#include "ZKSoundGenKind.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"

#include "engine/AtomicFile.h"
#include "engine/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

uint32_t Hash(std::string_view s)
{
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// A small fixed noise source, so every build writes the same files.
struct Noise
{
    uint32_t state;
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

double Note(double semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

struct Synth
{
    std::vector<double> out;
    explicit Synth(double seconds) : out(static_cast<size_t>(seconds * Rate), 0.0) {}

    // A decaying tone with a few harmonics (a bell when `bell`).
    void Tone(double at, double freq, double length, double gain, double decay, bool bell = false)
    {
        const size_t start = static_cast<size_t>(at * Rate);
        const size_t n = static_cast<size_t>(length * Rate);
        for (size_t i = 0; i < n && start + i < out.size(); ++i)
        {
            const double t = static_cast<double>(i) / Rate;
            const double env = std::exp(-t * decay) * std::min(1.0, t * 400.0);
            double v = std::sin(2 * Pi * freq * t);
            v += (bell ? 0.5 : 0.3) * std::sin(2 * Pi * freq * (bell ? 2.76 : 2.0) * t);
            v += (bell ? 0.25 : 0.1) * std::sin(2 * Pi * freq * (bell ? 5.4 : 3.0) * t);
            out[start + i] += gain * env * v;
        }
    }
    // A tone that glides from one pitch to another.
    void Sweep(double at, double f0, double f1, double length, double gain)
    {
        const size_t start = static_cast<size_t>(at * Rate);
        const size_t n = static_cast<size_t>(length * Rate);
        double phase = 0;
        for (size_t i = 0; i < n && start + i < out.size(); ++i)
        {
            const double k = static_cast<double>(i) / static_cast<double>(n);
            phase += 2 * Pi * (f0 + (f1 - f0) * k) / Rate;
            const double env = std::sin(Pi * std::min(1.0, k * 6.0) / 2) * (1.0 - k);
            out[start + i] += gain * env * std::sin(phase);
        }
    }
    // Noise through a one-pole low pass; `swell` rises then falls, else it decays.
    void Hiss(double at, double length, double gain, double smooth, bool swell, Noise& noise)
    {
        const size_t start = static_cast<size_t>(at * Rate);
        const size_t n = static_cast<size_t>(length * Rate);
        double y = 0;
        for (size_t i = 0; i < n && start + i < out.size(); ++i)
        {
            const double k = static_cast<double>(i) / static_cast<double>(n);
            y += (noise.Next() - y) * smooth;
            const double env = swell ? std::sin(Pi * k) : std::exp(-k * 6.0);
            out[start + i] += gain * env * y;
        }
    }

    // Noise through a resonant band pass whose middle glides from f0 to f1:
    // a whoosh or a rumble whose pitch the ear can place.
    void Band(double at, double length, double gain, double f0, double f1, double sharpness, bool swell,
              Noise& noise)
    {
        const size_t start = static_cast<size_t>(at * Rate);
        const size_t n = static_cast<size_t>(length * Rate);
        double y1 = 0, y2 = 0;
        for (size_t i = 0; i < n && start + i < out.size(); ++i)
        {
            const double k = static_cast<double>(i) / static_cast<double>(n);
            const double w = 2 * Pi * (f0 + (f1 - f0) * k) / Rate;
            const double y = (1.0 - sharpness) * noise.Next() + 2 * sharpness * std::cos(w) * y1 -
                             sharpness * sharpness * y2;
            y2 = y1;
            y1 = y;
            const double env = swell ? std::sin(Pi * k) : std::exp(-k * 6.0) * std::min(1.0, k * 50.0);
            out[start + i] += gain * env * y;
        }
    }

    engine::AudioClip Finish(const std::string& name) const
    {
        double peak = 1e-9;
        for (double v : out)
            peak = std::max(peak, std::abs(v));
        std::vector<int16_t> pcm(out.size());
        for (size_t i = 0; i < out.size(); ++i)
            pcm[i] = static_cast<int16_t>(std::lround(out[i] / peak * 0.8 * 32767.0));
        return engine::AudioClip(name, Rate, 1, std::move(pcm));
    }
};

// Sixteen bars of four chords with a bass, a pad and a tune of its own.
Synth Music(uint32_t h)
{
    const int key = static_cast<int>(h % 7) - 12;
    const double beat = 60.0 / (96.0 + static_cast<double>(h % 5) * 8.0);
    const int progressions[3][4] = {{0, 5, 7, 3}, {0, 3, 5, 7}, {0, 7, 9, 5}};
    const int* chords = progressions[(h >> 3) % 3];
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    Synth s(beat * 32);
    Noise noise{h};
    for (int bar = 0; bar < 8; ++bar)
    {
        const int root = key + chords[bar % 4];
        const double at = bar * 4 * beat;
        s.Tone(at, Note(root - 24), beat * 4, 0.5, 1.0);
        for (int third : {0, 4, 7})
            s.Tone(at, Note(root + third), beat * 4, 0.18, 0.6);
        for (int step = 0; step < 8; ++step)
        {
            const int degree = scale[(noise.state >> 5) % 8];
            (void)noise.Next();
            if ((noise.state & 3u) != 0)
                s.Tone(at + step * beat / 2, Note(key + 12 + degree), beat / 2, 0.3, 5.0, true);
        }
    }
    return s;
}

// The clip of the place-th effect of its kind: a pitch slot of its own, two
// semitones from the next, and a longer length for each further round.
Synth Effect(ZKSoundGenKind kind, int place)
{
    // One noise for the whole kind: its clips then differ by their pitch
    // alone, never by a chance draw that could blur it.
    Noise noise{2654435761u * (static_cast<uint32_t>(kind) + 1u)};
    const double pitch = static_cast<double>((place % ZKSoundGen::PitchSlots) * ZKSoundGen::SemitonesPerSlot -
                                             ZKSoundGen::PitchSlots + 1);
    const double stretch = std::pow(ZKSoundGen::LengthStep, place / ZKSoundGen::PitchSlots);
    switch (kind)
    {
    case ZKSoundGenKind::Fanfare:
    {
        Synth s(1.3 * stretch);
        const int steps[] = {0, 4, 7, 12};
        for (int i = 0; i < 4; ++i)
            s.Tone(i * 0.12 * stretch, Note(pitch + steps[i]), 0.4 * stretch, 0.5, 5.0 / stretch);
        for (int third : {0, 4, 7, 12})
            s.Tone(0.5 * stretch, Note(pitch + third), 0.8 * stretch, 0.3, 3.0 / stretch);
        return s;
    }
    case ZKSoundGenKind::TwoTone:
    {
        Synth s(0.5 * stretch);
        s.Tone(0.0, Note(pitch - 5), 0.2 * stretch, 0.6, 10.0 / stretch);
        s.Tone(0.2 * stretch, Note(pitch - 9), 0.3 * stretch, 0.6, 8.0 / stretch);
        return s;
    }
    case ZKSoundGenKind::Burst:
    {
        // A crack of noise over a falling boom.
        Synth s(0.45 * stretch);
        s.Band(0.0, 0.1 * stretch, 0.5, Note(pitch + 12), Note(pitch), 0.99, false, noise);
        s.Sweep(0.0, Note(pitch - 5), Note(pitch - 12), 0.45 * stretch, 1.0);
        return s;
    }
    case ZKSoundGenKind::Whoosh:
    {
        Synth s(0.35 * stretch);
        s.Band(0.0, 0.35 * stretch, 1.0, Note(pitch + 7), Note(pitch + 14), 0.985, true, noise);
        return s;
    }
    case ZKSoundGenKind::Chime:
    {
        Synth s(0.6 * stretch);
        s.Tone(0.0, Note(pitch + 12), 0.6 * stretch, 0.6, 7.0 / stretch, true);
        s.Tone(0.06 * stretch, Note(pitch + 19), 0.5 * stretch, 0.4, 8.0 / stretch, true);
        return s;
    }
    default:
    {
        Synth s(0.16 * stretch);
        s.Sweep(0.0, Note(pitch + 3), Note(pitch - 12), 0.14 * stretch, 1.0);
        s.Band(0.0, 0.03, 0.3, Note(pitch + 24), Note(pitch + 24), 0.8, false, noise);
        return s;
    }
    }
}

Synth Click(uint32_t h)
{
    Synth s(0.06);
    Noise noise{h | 1u};
    s.Tone(0.0, 1800.0 + (h % 400), 0.05, 0.8, 90.0);
    s.Hiss(0.0, 0.01, 0.4, 0.8, false, noise);
    return s;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: zk-sound-gen TEXT_TAG_ROOT OUT_FOLDER\n");
        return 2;
    }
    ZKRegisterGameDataTables();
    ZKRegisterContentTables();
    ZKTagDataManager tables(std::make_unique<ZKTagDiskSource>());
    const std::string root = (std::filesystem::path(argv[1]) / "TagRoot.txt").string();
    if (auto loaded = tables.LoadText(root, ZKLanguage::ENG, false, 0); !loaded.ok())
    {
        std::fprintf(stderr, "zk-sound-gen: %s\n", loaded.error().ToString().c_str());
        return 1;
    }
    const ZKSoundCategory* sounds = ZKTagCategoryInstance<ZKSoundCategory>::Get();
    if (!sounds)
    {
        std::fprintf(stderr, "zk-sound-gen: no sound table\n");
        return 1;
    }
    const std::filesystem::path out = argv[2];
    int written = 0;
    int places[static_cast<int>(ZKSoundGenKind::Count)] = {};
    for (const auto& [uid, row] : sounds->Datas)
    {
        if (!row || row->SoundClip.empty() || row->SoundClip.find("..") != std::string::npos)
            continue;
        const uint32_t h = Hash(row->SoundClip);
        const Synth s = [&]
        {
            if (row->SoundType == ZKSoundType::BGM)
                return Music(h);
            if (row->SoundType == ZKSoundType::UI)
                return Click(h);
            const ZKSoundGenKind kind = ZKSoundGen::EffectKindOf(row->Name);
            return Effect(kind, places[static_cast<int>(kind)]++);
        }();
        const std::filesystem::path file = out / (row->SoundClip + ".wav");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (auto w = engine::AtomicFile::Write(file, s.Finish(row->SoundClip).EncodeWav()); !w.ok())
        {
            std::fprintf(stderr, "zk-sound-gen: %s\n", w.error().ToString().c_str());
            return 1;
        }
        ++written;
    }
    std::printf("zk-sound-gen: wrote %d clips to %s\n", written, out.string().c_str());
    return 0;
}
