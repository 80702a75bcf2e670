#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Prints as usual and remembers whether any benchmark could not run, so that the run fails.
class FailingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.error_occurred) {
        failed = true;
        std::fprintf(stderr, "benchmark %s could not run: %s\n", r.benchmark_name().c_str(), r.error_message.c_str());
      }
    ConsoleReporter::ReportRuns(runs);
  }
  bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FailingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed ? 1 : 0;
}
