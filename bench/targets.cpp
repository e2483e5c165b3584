/*
 * Keeps the fastest time of each benchmark as results arrive, then divides pairs of them and
 * prints each ratio beside its upper bound. The targets can therefore be printed only after the
 * runs have been reported.
 */
#include "targets.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace kwfp::test {
namespace {

struct Target {
  const char* what;
  const char* timed;
  const char* against;
  double most;
};

// Names must match the registered function and argument exactly. Ten times the input at linear
// cost gives about 10, within 13; quadratic cost would give about 100.
constexpr Target kTargets[] = {
    {"2000 list lines, against pugixml", "road/2000", "pugixml/2000", 7},
    {"8 fee lines, against pugixml", "road/8", "pugixml/8", 25},
    {"road, 2000 lines against 200", "road/2000", "road/200", 13},
    {"sign text, 2000 lines against 200", "signText/2000", "signText/200", 13},
    {"list print, 2000 lines against 200", "listPrint/2000", "listPrint/200", 13},
    {"statistics, 10000 records against 1000", "statistics/10000", "statistics/1000", 13},
};
constexpr double kMostMegabytes = 32;

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts ru_maxrss in KiB, and the peak never falls while the process lives.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void printRow(const char* what, double figure, double most) {
  std::printf("%-42s %6.1f   at most %2.0f   %s\n", what, figure, most, figure <= most ? "met" : "MISSED");
}

}  // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Skips aggregates such as the mean over repetitions.
    if (run.run_type != Run::RT_Iteration) continue;
    double& best = m_times.try_emplace(run.benchmark_name(), run.GetAdjustedRealTime()).first->second;
    best = std::min(best, run.GetAdjustedRealTime());
    if (run.benchmark_name() == "road/2000") m_roadMegabytes = peakMegabytes();
  }
}

void TargetReporter::printTargets() const {
  std::printf("\n");
  for (const Target& target : kTargets) {
    // With a benchmark filter a time may be absent, and at() would throw.
    if (!m_times.contains(target.timed) || !m_times.contains(target.against)) continue;
    printRow(target.what, m_times.at(target.timed) / m_times.at(target.against), target.most);
  }
  if (m_roadMegabytes > 0) printRow("peak memory of the process, 2000 lines, MB", m_roadMegabytes, kMostMegabytes);
}

}  // namespace kwfp::test
