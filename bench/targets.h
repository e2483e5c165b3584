#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kwfp::test {

// Prints the timings as usual, and afterwards the ratios between them that the library is held to.
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  TargetReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void printTargets() const;

 private:
  std::map<std::string, double> m_times;  // the best of each benchmark's repetitions
  double m_roadMegabytes = 0;
};

}  // namespace kwfp::test
