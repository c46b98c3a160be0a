// startup_measure RUNS PROGRAM...: runs the programs in turn, RUNS rounds after
// one round that warms the caches, and prints for each the median wall time
// from its start to its exit and the median of its peak resident memory.
// Every run must exit with status 0.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double Milliseconds;
  long PeakKilobytes;
};

bool RunOnce(const char* program, Run& run) {
  char* argv[] = {const_cast<char*>(program), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  run.Milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.PeakKilobytes = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
  if (runs < 1) {
    std::fputs("usage: startup_measure RUNS PROGRAM...\n", stderr);
    return 2;
  }
  const int programs = argc - 2;
  std::vector<std::vector<Run>> results(programs);
  for (int round = 0; round <= runs; ++round)
    for (int p = 0; p < programs; ++p) {
      Run run{};
      if (!RunOnce(argv[2 + p], run)) {
        std::fprintf(stderr, "%s failed\n", argv[2 + p]);
        return 1;
      }
      if (round > 0) results[p].push_back(run);
    }
  for (int p = 0; p < programs; ++p) {
    std::vector<double> ms;
    std::vector<long> kb;
    for (const Run& r : results[p]) {
      ms.push_back(r.Milliseconds);
      kb.push_back(r.PeakKilobytes);
    }
    std::printf("%s %.1f %ld %.1f %.1f\n", argv[2 + p], Median(ms), Median(kb),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
  }
  return 0;
}
