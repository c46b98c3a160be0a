// startup_measure RUNS PROGRAM...: runs the programs in turn, RUNS rounds after
// one round that warms the caches (each round in a turned order), and prints for each the median wall time
// from its start to its exit, the median of its peak resident memory, the
// fastest and slowest run, and the median time from its start to the end of
// its first paint (which it reports on the descriptor named in
// STARTUP_PAINTED_FD). A PROGRAM may carry its arguments, separated by
// spaces ("waterway-cli county 200 182"). Every run must exit with status 0.

#include <fcntl.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double Milliseconds;
  long PeakKilobytes;
  double PaintedMilliseconds;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  for (char c : command + ' ') {
    if (c != ' ') word += c;
    else if (!word.empty()) words.push_back(std::move(word)), word.clear();
  }
  return words;
}

bool RunOnce(const char* command, Run& run) {
  std::vector<std::string> words = Words(command);
  if (words.empty()) return false;
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const char* program = words[0].c_str();
  int pipe[2];
  if (::pipe(pipe) != 0) return false;
  setenv("STARTUP_PAINTED_FD", std::to_string(pipe[1]).c_str(), 1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const long long start = MonotonicNs();
  pid_t pid;
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (spawned != 0) return false;
  long long painted = 0;
  const bool told = ::read(pipe[0], &painted, sizeof painted) == static_cast<ssize_t>(sizeof painted);
  ::close(pipe[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  run.Milliseconds = static_cast<double>(MonotonicNs() - start) / 1e6;
  run.PeakKilobytes = usage.ru_maxrss;
  run.PaintedMilliseconds = told ? static_cast<double>(painted - start) / 1e6 : 0.0;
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
  // Each round starts with the next program: a program run right after
  // another finds more of the shared pages warm, so a fixed order would
  // favour the programs listed later.
  for (int round = 0; round <= runs; ++round)
    for (int k = 0; k < programs; ++k) {
      const int p = (k + round) % programs;
      Run run{};
      if (!RunOnce(argv[2 + p], run)) {
        std::fprintf(stderr, "%s failed\n", argv[2 + p]);
        return 1;
      }
      if (round > 0) results[p].push_back(run);
    }
  for (int p = 0; p < programs; ++p) {
    std::vector<double> ms, paint;
    std::vector<long> kb;
    for (const Run& r : results[p]) {
      ms.push_back(r.Milliseconds);
      kb.push_back(r.PeakKilobytes);
      paint.push_back(r.PaintedMilliseconds);
    }
    std::printf("%s %.3f %ld %.3f %.3f %.3f\n", argv[2 + p], Median(ms), Median(kb),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), Median(paint));
  }
  return 0;
}
