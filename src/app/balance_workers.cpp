/*
 * Splits the matches of one shard over child processes and gathers their rows through pipes.
 * runWorkers starts the children with spawn, polls their pipes, lets takeLines cut the bytes into
 * rows keyed by match index, and waits for all of them once each pipe has closed. runWorker is the
 * other end: it plays every workerStep-th match and prints a line for each. The runner accepts the
 * result when each child exited with 0 and the number of rows is the expected one.
 */
#include "app/balance_workers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/balance_match.h"
#include "platform/checked_values.h"

namespace app {

namespace {

// The runner's side of one child: the process to wait for, the read end of its pipe, and the bytes
// of a line that hasn't ended yet.
struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;
};

// Nine significant digits bring a float back exactly, so the worker plays with the same wait as
// the runner was given.
std::string text(float v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.9g", double(v));
  return s;
}

std::optional<Worker> spawn(const BalanceOptions& o, long first, long step) {
  const std::vector<std::string> args{"farmcrowd",
                                      "balance",
                                      "--worker",
                                      std::to_string(first),
                                      std::to_string(step),
                                      "--matches",
                                      std::to_string(o.matches),
                                      "--seed",
                                      std::to_string(o.seed),
                                      "--player",
                                      modeName(o.mode),
                                      "--wait",
                                      text(o.wait),
                                      "--skills",
                                      skillsText(o.skills, ',')};
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    // The worker's standard output becomes the pipe. The two original descriptors are then surplus
    // and closed, so that the copy is its one write end.
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    // Reached when execv fails. _exit skips the buffers and exit handlers copied from the runner,
    // and 127 makes the final status check fail.
    _exit(127);
  }
  // While the runner held this write end open, read would not report the end of the worker's
  // output.
  close(fds[1]);
  return Worker{pid, fds[0], {}};
}

// The carriage return redraws one line. With 40 of 325 matches after 10 s, the rate is 4 a second
// and 285 / 4 rounds to 71 s, shown as 1:11.
void showProgress(size_t done, size_t total, double elapsed) {
  const double rate = elapsed > 0 ? double(done) / elapsed : 0;
  const long left = rate > 0 ? long(double(total - done) / rate + 0.5) : 0;
  std::fprintf(stderr, "\rbalance: %zu/%zu matches, %.1f matches/s, %ld:%02ld left   ", done, total, rate,
               left / 60, left % 60);
  std::fflush(stderr);
}

// Complete lines "index<TAB>match row<TAB>curve row" out of what a worker wrote.
void takeLines(Worker& w, std::map<long, MatchLines>& rows) {
  // A read can end in the middle of a line; the rest stays in pending until more bytes arrive. A
  // line without two tabs or a valid index is dropped, which leaves the row count short and fails
  // the run.
  for (size_t nl; (nl = w.pending.find('\n')) != std::string::npos; w.pending.erase(0, nl + 1)) {
    const std::string line = w.pending.substr(0, nl);
    const size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    const auto index = eng::parseInteger(std::string_view(line).substr(0, a), 0, kBalanceMatches.max);
    if (index) rows[long(*index)] = {line.substr(a + 1, b - a - 1), line.substr(b + 1)};
  }
}

}  // namespace

int runWorker(const BalanceOptions& o) {
  for (long i = *o.workerFirst; i < o.matches; i += o.workerStep) {
    // The seed comes from the match index, so the number of workers doesn't change which seeds are
    // played.
    const MatchOutcome m = playMatch(o.seed + (unsigned long)i, o.mode, o.wait, o.skills);
    std::printf("%ld\t%s\t%s\n", i, matchesRow(m).c_str(), curvesRow(m).c_str());
    // Output to a pipe is buffered in blocks; flushing after each match keeps the runner's
    // progress line current.
    std::fflush(stdout);
  }
  return 0;
}

std::optional<std::map<long, MatchLines>> runWorkers(const BalanceOptions& o, double& seconds) {
  const auto start = std::chrono::steady_clock::now();
  // Rounds up: 10 matches as shard 1 of 3 give (10 - 1 + 2) / 3 = 3, the indices 1, 4 and 7.
  const size_t total = size_t((o.matches - o.shard + o.shards - 1) / o.shards);
  const long jobs = std::min<long>(o.jobs, long(total));
  std::vector<Worker> workers;
  for (long w = 0; w < jobs; ++w) {
    // Interleaves the workers inside the shard: with the numbers above and two jobs, the first
    // plays 1 and 7 and the second plays 4.
    auto worker = spawn(o, o.shard + w * o.shards, o.shards * jobs);
    if (!worker) {
      std::perror("farmcrowd balance: can't start a worker");
      return std::nullopt;
    }
    workers.push_back(*worker);
  }
  std::map<long, MatchLines> rows;
  std::vector<pollfd> open;
  for (const Worker& w : workers) open.push_back({w.fd, POLLIN, 0});
  size_t shown = 0;
  for (size_t live = workers.size(); live > 0;) {
    if (poll(open.data(), open.size(), -1) < 0) continue;
    for (size_t k = 0; k < open.size(); ++k) {
      if (open[k].fd < 0 || !(open[k].revents & (POLLIN | POLLHUP))) continue;
      char buf[8192];
      const ssize_t n = read(open[k].fd, buf, sizeof buf);
      if (n > 0) {
        workers[k].pending.append(buf, size_t(n));
        takeLines(workers[k], rows);
        continue;
      }
      close(open[k].fd);
      // poll ignores negative descriptors, so the entry can stay and open[k] goes on matching
      // workers[k].
      open[k].fd = -1;
      --live;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (rows.size() != shown) showProgress(shown = rows.size(), total, seconds);
  }
  std::fputc('\n', stderr);
  bool ok = true;
  for (const Worker& w : workers) {
    int status = 0;
    waitpid(w.pid, &status, 0);
    ok &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  if (!ok || rows.size() != total) {
    std::fputs("farmcrowd balance: a worker failed; no results written\n", stderr);
    return std::nullopt;
  }
  return rows;
}

}  // namespace app
