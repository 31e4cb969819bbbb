/*
 * Folds the results of many plays into one report, then prints it as text or JSON. Make walks the
 * plays once, gathering clears, turn counts, cascades and mission progress, and leaves the
 * interval and the turn summary to ZKSimStatistics. ToText and ToJson only read the finished
 * fields, so they can be called in either order. The histogram is stored with one entry per turn
 * count; only ToText folds it into wider bins.
 */
#include "ZKSimReport.h"

#include "ZKSimJsonWriter.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

namespace
{
// The attribute makes the compiler check the arguments against the format, as it does for printf.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char* format, ...)
{
    // vsnprintf writes at most 255 characters and the terminator here, so longer output is cut to
    // fit.
    char buf[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

double Percent(double share)
{
    return share * 100.0;
}
} // namespace

ZKSimReport ZKSimReport::Make(const ZKSimStage& stage, uint32_t baseSeed,
                              const std::vector<ZKSimPlayResult>& plays)
{
    ZKSimReport r;
    r.Stage = stage;
    r.BaseSeed = baseSeed;
    r.Plays = plays.size();

    std::vector<int32_t> turns;
    turns.reserve(plays.size());
    // A sorted map, because Histogram is copied from it in order and must come out ascending.
    std::map<int32_t, TurnCount> histogram;
    double cascades = 0;
    std::vector<double> progress;
    for (const ZKSimPlayResult& p : plays)
    {
        r.Clears += p.IsClear ? 1 : 0;
        turns.push_back(p.TurnsUsed);
        TurnCount& bin = histogram[p.TurnsUsed];
        bin.TurnsUsed = p.TurnsUsed;
        ++bin.Plays;
        bin.Clears += p.IsClear ? 1 : 0;
        cascades += static_cast<double>(p.Cascades);
        for (size_t m = 0; m < p.Missions.size(); ++m)
        {
            // A mission index seen for the first time gets its entry here. m climbs by one from 0,
            // so it is never past the end by more than this one slot. progress must grow in the
            // same step, since both are indexed by m.
            if (m == r.Missions.size())
            {
                r.Missions.push_back({});
                r.Missions.back().TargetCount = p.Missions[m].TargetCount;
                progress.push_back(0);
            }
            const ZKSimMissionResult& got = p.Missions[m];
            Mission& mission = r.Missions[m];
            ++mission.Plays;
            mission.Completed += got.IsComplete() ? 1 : 0;
            // A target of 0 or less counts as fully reached, which also avoids dividing by zero.
            // Otherwise 15 of 20 adds 0.75, and 25 of 20 is capped at 1.
            progress[m] +=
                got.TargetCount <= 0
                    ? 1.0
                    : std::clamp(static_cast<double>(got.CurrentCount) / got.TargetCount, 0.0, 1.0);
        }
    }
    // Plays is at least 1 here, because the pass that creates an entry also counts the play. Plays
    // without this mission do not pull its mean down.
    for (size_t m = 0; m < r.Missions.size(); ++m)
        r.Missions[m].MeanProgress = progress[m] / static_cast<double>(r.Missions[m].Plays);
    r.ClearInterval = ZKSimStatistics::Wilson(r.Clears, r.Plays);
    r.TurnsUsed = ZKSimStatistics::Summarize(std::move(turns));
    r.MeanCascades = r.Plays ? cascades / static_cast<double>(r.Plays) : 0;
    for (const auto& [turn, bin] : histogram)
        r.Histogram.push_back(bin);
    return r;
}

std::string ZKSimReport::ToText() const
{
    std::string out;
    out +=
        Format("Stage %u \"%s\": %zu plays from seed %u\n", Stage.UID, Stage.Name.c_str(), Plays, BaseSeed);
    // Without plays there are no rates or turn range to show, so the heading stands alone.
    if (Plays == 0)
        return out;
    out +=
        Format("Clear rate   %.1f%%  (95%% CI %.1f%% .. %.1f%%; %zu of %zu cleared)\n", Percent(ClearRate()),
               Percent(ClearInterval.Low), Percent(ClearInterval.High), Clears, Plays);
    out += Format("Turns used   mean %.2f  median %.1f  sd %.2f  quartiles %.1f .. %.1f  range %d .. %d\n",
                  TurnsUsed.Mean, TurnsUsed.Median, TurnsUsed.StdDev, TurnsUsed.Q1, TurnsUsed.Q3,
                  TurnsUsed.Min, TurnsUsed.Max);
    out += Format("Cascades     mean %.2f per play\n", MeanCascades);
    for (size_t m = 0; m < Missions.size(); ++m)
    {
        const Mission& mission = Missions[m];
        out += Format("%s #%zu (target %d): completed in %.1f%% of plays, mean progress %.1f%%\n",
                      m == 0 ? "Missions    " : "            ", m + 1, mission.TargetCount,
                      Percent(static_cast<double>(mission.Completed) / static_cast<double>(mission.Plays)),
                      Percent(mission.MeanProgress));
    }

    // Every turn count from the fewest to the most, folded into equal bins
    // when there are more than fit on a screen.
    const int32_t span = TurnsUsed.Max - TurnsUsed.Min + 1;
    // Rounds up so that the bins never exceed MaxBins: a span of 30 gives width 1 and 30 bins, a
    // span of 31 gives width 2 and 16 bins.
    const int32_t width = (span + MaxBins - 1) / MaxBins;
    std::vector<TurnCount> bins(static_cast<size_t>((span + width - 1) / width));
    for (const TurnCount& t : Histogram)
    {
        // With Min 10 and width 2, a play of 15 turns lands in bin 2, which covers 14 to 15.
        TurnCount& bin = bins[static_cast<size_t>((t.TurnsUsed - TurnsUsed.Min) / width)];
        bin.Plays += t.Plays;
        bin.Clears += t.Clears;
    }
    // Starts at 1 so that the bar length below never divides by zero.
    size_t tallest = 1;
    for (const TurnCount& bin : bins)
        tallest = std::max(tallest, bin.Plays);
    out += "Turns used histogram (plays, of them cleared):\n";
    for (size_t b = 0; b < bins.size(); ++b)
    {
        const int32_t from = TurnsUsed.Min + static_cast<int32_t>(b) * width;
        // The last bin may reach past the largest turn count, so its label stops at Max.
        const std::string label = width == 1
                                      ? Format("%d", from)
                                      : Format("%d-%d", from, std::min(from + width - 1, TurnsUsed.Max));
        // Rounds up so that a bin with any plays shows a mark: 1 play beside a tallest bin of 1000
        // still gets one #, while an empty bin gets none.
        const size_t bar = (bins[b].Plays * BarWidth + tallest - 1) / tallest;
        out += Format("  %9s %8zu %8zu |%s\n", label.c_str(), bins[b].Plays, bins[b].Clears,
                      std::string(bar, '#').c_str());
    }
    return out;
}

// Rates and progress stay shares from 0 to 1 here, not percentages as in the text. Every key is
// written even with no plays; clearRate is then 0 and its interval 0 to 1.
std::string ZKSimReport::ToJson() const
{
    ZKSimJsonWriter w;
    w.BeginObject();
    w.Key("stage").BeginObject().Key("uid").UInt(Stage.UID).Key("name").String(Stage.Name).EndObject();
    w.Key("seed").UInt(BaseSeed);
    w.Key("plays").UInt(Plays);
    w.Key("clears").UInt(Clears);
    w.Key("clearRate").Number(ClearRate());
    w.Key("clearRate95").BeginArray().Number(ClearInterval.Low).Number(ClearInterval.High).EndArray();
    w.Key("turnsUsed").BeginObject();
    w.Key("mean").Number(TurnsUsed.Mean).Key("median").Number(TurnsUsed.Median);
    w.Key("stddev").Number(TurnsUsed.StdDev).Key("q1").Number(TurnsUsed.Q1).Key("q3").Number(TurnsUsed.Q3);
    w.Key("min").Int(TurnsUsed.Min).Key("max").Int(TurnsUsed.Max);
    w.EndObject();
    w.Key("meanCascades").Number(MeanCascades);
    w.Key("missions").BeginArray();
    for (const Mission& m : Missions)
    {
        w.BeginObject().Key("target").Int(m.TargetCount).Key("plays").UInt(m.Plays);
        w.Key("completed").UInt(m.Completed).Key("meanProgress").Number(m.MeanProgress).EndObject();
    }
    w.EndArray();
    w.Key("histogram").BeginArray();
    for (const TurnCount& t : Histogram)
        w.BeginObject()
            .Key("turnsUsed")
            .Int(t.TurnsUsed)
            .Key("plays")
            .UInt(t.Plays)
            .Key("clears")
            .UInt(t.Clears)
            .EndObject();
    w.EndArray();
    w.EndObject();
    return w.Text();
}
