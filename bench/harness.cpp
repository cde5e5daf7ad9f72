/*
 * Registers two benchmarks per case, keeps the lowest CPU time of each and prints a row with both
 * times and their ratio, where a value below 1 means the vrks side was faster. AddCases has to
 * fill the shared list before the run starts, because the reporter finds its times through keys
 * built from that list and prints rows in its order.
 */
#include "harness.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace vrks::bench {
namespace {

struct Case {
  std::string name, peerName;
  std::string PeerKey() const { return name + "/" + peerName; }
  std::string OurKey() const { return PeerKey() + "/vrks"; }
};

std::vector<Case> cases;

/// Prints a Markdown row per case from the best repetition of each side, which is the one least disturbed.
class RatioReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also produce aggregates such as the mean, which are not timings of their own.
      if (run.run_type != Run::RT_Iteration) continue;
      double& time = best.try_emplace(run.run_name.function_name, run.GetAdjustedCPUTime()).first->second;
      time = std::min(time, run.GetAdjustedCPUTime());
    }
  }

  void Finalize() override {
    for (const Case& c : cases) {
      // A filter on the command line can leave a side unrun, and such a case gets no row.
      if (!best.contains(c.OurKey()) || !best.contains(c.PeerKey())) continue;
      const double ours = best[c.OurKey()], peer = best[c.PeerKey()];
      std::printf("| %-40s | %11.0f | %-26s | %11.0f | %5.2f |\n", c.name.c_str(), ours, c.peerName.c_str(), peer,
                  ours / peer);
    }
  }

  std::map<std::string, double> best;
};

}  // namespace

void Compare(const std::string& name, const Side& ours, const std::string& peerName, const Side& peer) {
  const Case& added = cases.emplace_back(Case{name, peerName});
  benchmark::RegisterBenchmark(added.OurKey().c_str(), ours)->MinTime(0.02)->Repetitions(7);
  benchmark::RegisterBenchmark(added.PeerKey().c_str(), peer)->MinTime(0.02)->Repetitions(7);
}

}  // namespace vrks::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  vrks::bench::AddCases();
  vrks::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
