// The settings store's torture campaign: kills during runs of writes, truncated and overwritten
// files, a damaged write-ahead log, a lock held at open, a full and a read-only file system and
// two processes on one folder. Every open of a damaged or faulty store runs in a child process,
// so an abort counts instead of ending the campaign. Prints one table row per case.
//   store_torture DIR     (DIR: an empty scratch folder; the file-system cases mount tmpfs
//                          inside it, so run as root)
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings_store.h"

namespace fs = std::filesystem;
using eng::SettingsStore;

namespace {

constexpr int kKeys = 500;  // writes cycle through this many keys; the value is the write's number

struct Row {
  explicit Row(std::string caseName) : name(std::move(caseName)) {}
  std::string name;
  int runs = 0;
  long acknowledged = 0;  // writes the store reported saved
  long lost = 0;          // of those, keys that read back older than acknowledged
  int aborts = 0;         // opens that crashed or aborted
  int damaged = 0;        // files the full check rejected before the store opened them
  int asides = 0;         // files the store moved aside
  int silent = 0;         // damaged files the store opened without moving them aside
  int unhealthy = 0;      // store files that fail the check after the store was done with them
  std::string note;
};

std::string key(long i) { return "k" + std::to_string(i % kKeys); }

bool checkOk(const fs::path& file) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr) == SQLITE_OK) {
      int rows = 0;
      while (sqlite3_step(q) == SQLITE_ROW) {
        ++rows;
        ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) == "ok";
      }
      ok = ok && rows == 1;
    }
    sqlite3_finalize(q);
  }
  sqlite3_close(db);
  return ok;
}

int countAsides(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      ++n;
  }
  return n;
}

// Opens the store in a child that sends back every entry; nullopt-like empty map with
// `aborted` set when the child died.
std::map<std::string, int> readInChild(const fs::path& file, bool& aborted) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::freopen("/dev/null", "w", stderr);
    SettingsStore s(file);
    FILE* out = fdopen(fds[1], "w");
    for (const auto& [k, v] : s.entries())
      if (const int32_t* i = std::get_if<int32_t>(&v)) std::fprintf(out, "%s %d\n", k.c_str(), *i);
    std::fclose(out);
    _exit(0);
  }
  close(fds[1]);
  std::map<std::string, int> entries;
  FILE* in = fdopen(fds[0], "r");
  char name[256];
  int value;
  while (std::fscanf(in, "%255s %d", name, &value) == 2) entries[name] = value;
  std::fclose(in);
  int status = 0;
  waitpid(child, &status, 0);
  aborted = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  return entries;
}

// A child writing `writes` values (every fifth step three keys in one transaction) and
// acknowledging each saved one through a pipe; killed after `killAfter` acknowledgements.
// Returns the last acknowledged value of every key.
std::map<std::string, long> writeAndKill(const fs::path& file, long writes, long killAfter,
                                         long& acknowledged) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::freopen("/dev/null", "w", stderr);
    SettingsStore s(file);
    long saved = -1;
    s.onWrite = [&](const std::string&, const SettingsStore::Entry& v, bool ok) {
      if (ok) saved = std::get<int32_t>(v);
    };
    for (long i = 0; i < writes;) {
      {
        SettingsStore::Transaction step(s);
        const int n = i % 5 == 4 ? 3 : 1;
        for (int k = 0; k < n && i < writes; ++k, ++i) s.setInt(key(i), int32_t(i));
      }
      if (write(fds[1], &saved, sizeof saved) != sizeof saved) _exit(1);
    }
    _exit(0);
  }
  close(fds[1]);
  std::map<std::string, long> last;
  long got = -1, seen = 0, prev = -1;
  while (read(fds[0], &got, sizeof got) == sizeof got) {
    for (long i = prev + 1; i <= got; ++i) last[key(i)] = i;
    prev = std::max(prev, got);
    if (++seen == killAfter) kill(child, SIGKILL);
  }
  close(fds[0]);
  int status;
  waitpid(child, &status, 0);
  acknowledged += prev + 1;
  return last;
}

long lostOf(const std::map<std::string, long>& acked, const std::map<std::string, int>& read) {
  long lost = 0;
  for (const auto& [k, v] : acked) {
    const auto it = read.find(k);
    if (it == read.end() || it->second < v) ++lost;
  }
  return lost;
}

void makeStore(const fs::path& file, int n) {
  SettingsStore s(file);
  SettingsStore::Transaction all(s);
  for (int i = 0; i < n; ++i) s.setInt("k" + std::to_string(i), i);
}

fs::path fresh(const fs::path& root, const std::string& name) {
  const fs::path d = root / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

Row kills(const fs::path& root) {
  Row r{"kill during 10,000 writes"};
  std::mt19937 rng(1);
  for (int run = 0; run < 40; ++run, ++r.runs) {
    const fs::path dir = fresh(root, "kill");
    const fs::path file = dir / "settings.sqlite";
    const auto acked =
        writeAndKill(file, 10000, std::uniform_int_distribution<long>(1, 4000)(rng), r.acknowledged);
    bool aborted = false;
    const auto read = readInChild(file, aborted);
    r.aborts += aborted;
    r.lost += lostOf(acked, read);
    r.unhealthy += !checkOk(file);
  }
  return r;
}

// A store of 2000 keys over several pages, damaged by `damage`, opened by the store.
template <typename Damage>
Row damageCase(const fs::path& root, const std::string& name, int runs, Damage damage) {
  Row r{name};
  const fs::path good = fresh(root, "good") / "settings.sqlite";
  makeStore(good, 2000);
  long wrong = 0, missing = 0;
  for (int run = 0; run < runs; ++run, ++r.runs) {
    const fs::path dir = fresh(root, "damaged");
    const fs::path file = dir / "settings.sqlite";
    fs::copy_file(good, file);
    damage(file, run);
    const bool damaged = !checkOk(file);
    r.damaged += damaged;
    bool aborted = false;
    const auto read = readInChild(file, aborted);
    r.aborts += aborted;
    const bool aside = countAsides(dir) > 0;
    r.asides += aside;
    r.silent += damaged && !aside;
    r.unhealthy += !checkOk(file);
    for (int i = 0; i < 2000; ++i) {
      const auto it = read.find("k" + std::to_string(i));
      if (it == read.end())
        ++missing;
      else if (it->second != i)
        ++wrong;
    }
  }
  r.note = std::to_string(missing) + " entries not recovered, " + std::to_string(wrong) + " read wrong";
  return r;
}

Row walDamage(const fs::path& root) {
  Row r{"WAL damage after a kill"};
  std::mt19937 rng(3);
  for (int run = 0; run < 10; ++run, ++r.runs) {
    const fs::path dir = fresh(root, "wal");
    const fs::path file = dir / "settings.sqlite";
    long acknowledged = 0;
    const auto acked = writeAndKill(file, 10000, 200, acknowledged);
    fs::path wal = file;
    wal += "-wal";
    if (!fs::exists(wal) || fs::file_size(wal) < 64) continue;
    const auto size = fs::file_size(wal);
    std::fstream f(wal, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(std::streamoff(std::uniform_int_distribution<uintmax_t>(32, size - 1)(rng)));
    f.put(char(rng()));
    f.close();
    bool aborted = false;
    const auto read = readInChild(file, aborted);
    r.aborts += aborted;
    r.unhealthy += !checkOk(file);
    r.acknowledged += acknowledged;
    r.lost += lostOf(acked, read);
  }
  // A frame whose checksum fails ends the log there: what came after it is dropped by design.
  r.note = "lost: keys whose last frames followed the damaged frame";
  return r;
}

Row lockAtOpen(const fs::path& root) {
  Row r{"lock held at open (1 s, 6 s)"};
  for (const int seconds : {1, 6}) {
    ++r.runs;
    const fs::path dir = fresh(root, "lock");
    const fs::path file = dir / "settings.sqlite";
    makeStore(file, 300);
    const pid_t holder = fork();
    if (holder == 0) {
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;",
                   nullptr, nullptr, nullptr);
      sleep(unsigned(seconds));
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      _exit(0);
    }
    usleep(200000);
    bool aborted = false;
    const auto read = readInChild(file, aborted);
    waitpid(holder, nullptr, 0);
    r.aborts += aborted;
    r.asides += countAsides(dir) > 0;
    r.unhealthy += !checkOk(file);
    bool again = false;
    const auto after = readInChild(file, again);
    r.acknowledged += 300;
    for (int i = 0; i < 300; ++i)
      if (after.count("k" + std::to_string(i)) == 0) ++r.lost;
    r.note += (r.note.empty() ? "" : ", ") + std::to_string(seconds) + " s: " + std::to_string(read.size()) +
              " entries read at open";
  }
  return r;
}

bool sh(const std::string& command) { return std::system(command.c_str()) == 0; }

// The store on a small tmpfs, filled up while the game writes, or read-only from the start
// (a phone's storage remounted after an error); then writable again. Every write that the
// store reported saved, and every write it kept in memory, must be in the file at the end.
Row fileSystem(const fs::path& root, bool readOnly) {
  Row r{readOnly ? "read-only file system" : "full file system"};
  const fs::path mnt = fresh(root, readOnly ? "ro" : "full");
  if (!sh("mount -t tmpfs -o size=16m tmpfs '" + mnt.string() + "'")) {
    r.note = "skipped: can't mount tmpfs (needs root)";
    return r;
  }
  ++r.runs;
  const fs::path file = mnt / "settings.sqlite";
  makeStore(file, 100);
  const fs::path filler = mnt / "filler";
  if (readOnly) sh("mount -o remount,ro '" + mnt.string() + "'");
  const pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stderr);
    long failed = 0;
    {
      SettingsStore s(file);
      s.onWrite = [&](const std::string&, const SettingsStore::Entry&, bool ok) { failed += !ok; };
      if (!readOnly) {
        std::ofstream f(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (f.write(block.data(), std::streamsize(block.size()))) f.flush();
      }
      for (int i = 100; i < 2100; ++i) s.setInt("k" + std::to_string(i), i);
      if (readOnly)
        sh("mount -o remount,rw '" + mnt.string() + "'");
      else
        fs::remove(filler);
      s.setInt("k2100", 2100);  // writable again: everything kept in memory goes back
    }
    _exit(failed > 0 ? 0 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const bool showed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  r.aborts += !WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3);
  bool aborted = false;
  const auto read = readInChild(file, aborted);
  r.aborts += aborted;
  r.asides += countAsides(mnt) > 0;
  r.unhealthy += !checkOk(file);
  r.acknowledged += 2101;
  for (int i = 0; i <= 2100; ++i) {
    const auto it = read.find("k" + std::to_string(i));
    if (it == read.end() || it->second != i) ++r.lost;
  }
  r.note = showed ? "writes failed, were kept in memory, then written back" : "the fault never showed";
  sh("umount '" + mnt.string() + "'");
  return r;
}

Row twoProcesses(const fs::path& root) {
  Row r{"two processes on one folder"};
  for (int run = 0; run < 5; ++run, ++r.runs) {
    const fs::path dir = fresh(root, "two");
    const fs::path file = dir / "settings.sqlite";
    std::vector<pid_t> children;
    for (const char* prefix : {"a", "b"}) {
      const pid_t c = fork();
      if (c == 0) {
        std::freopen("/dev/null", "w", stderr);
        SettingsStore s(file);
        for (int i = 0; i < 2000; ++i) s.setInt(prefix + std::to_string(i), i);
        _exit(s.unsavedKeys() == 0 ? 0 : 4);
      }
      children.push_back(c);
    }
    for (pid_t c : children) {
      int status = 0;
      waitpid(c, &status, 0);
      r.aborts += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    bool aborted = false;
    const auto read = readInChild(file, aborted);
    r.aborts += aborted;
    r.unhealthy += !checkOk(file);
    r.acknowledged += 4000;
    for (const char* prefix : {"a", "b"})
      for (int i = 0; i < 2000; ++i)
        if (read.count(prefix + std::to_string(i)) == 0) ++r.lost;
  }
  return r;
}

// --- Whole games on one folder (needs the game binary) ---

// The game started with its output in a file.
pid_t startGame(const std::string& game, const std::vector<std::string>& args, const fs::path& out) {
  const pid_t child = fork();
  if (child == 0) {
    // Both appending, so neither writes over the other.
    std::freopen(out.c_str(), "a", stdout);
    std::freopen(out.c_str(), "a", stderr);
    std::vector<char*> argv{const_cast<char*>(game.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(game.c_str(), argv.data());
    _exit(127);
  }
  return child;
}

bool exitedWell(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ten minutes of play: matches back to back with upgrades between them; taps on what isn't on
// screen do nothing.
fs::path longSessionScript(const fs::path& dir) {
  const fs::path script = dir / "long.txt";
  std::ofstream out(script);
  for (int t = 0; t < 600; t += 3)
    for (const char* event :
         {"0.5 tap b_play", "0.8 tap b_nocrowd", "1.3 tap 270 480", "1.5 joystick 1 0", "2.0 tap b_nothx",
          "2.3 tap b_toMainMenu", "2.5 tap b_upgrademode", "2.7 tap b_speed", "2.9 tap b_playmode"}) {
      const double at = t + std::atof(event);
      out << at << std::strchr(event, ' ') << "\n";
    }
  return script;
}

// Pages of the log not yet in the file, from the log index's header (its frame count at byte
// 16, the frames copied back at byte 96).
long unfolded(const fs::path& file) {
  fs::path shm = file;
  shm += "-shm";
  std::ifstream in(shm, std::ios::binary);
  uint32_t frames = 0, copied = 0;
  in.seekg(16);
  in.read(reinterpret_cast<char*>(&frames), 4);
  in.seekg(96);
  in.read(reinterpret_cast<char*>(&copied), 4);
  return in ? long(frames) - long(copied) : 0;
}

uintmax_t sizeOr0(const fs::path& file) {
  std::error_code ec;
  const uintmax_t n = fs::file_size(file, ec);
  return ec ? 0 : n;
}

Row longSession(const fs::path& root, const std::string& game) {
  Row r{"10-minute session: log size"};
  const fs::path dir = fresh(root, "long");
  const fs::path file = dir / "data" / "settings.sqlite";
  fs::path wal = file;
  wal += "-wal";
  const pid_t child =
      startGame(game,
                {"--headless", "--seconds", "600", "--input", longSessionScript(dir).string(), "--data-dir",
                 (dir / "data").string(), "--trace", (dir / "trace.jsonl").string()},
                dir / "out.txt");
  uintmax_t largestLog = 0;
  long largestLag = 0;
  for (int status = 0; waitpid(child, &status, WNOHANG) == 0;) {
    largestLog = std::max(largestLog, sizeOr0(wal));
    largestLag = std::max(largestLag, unfolded(file));
    usleep(5000);
  }
  ++r.runs;
  const std::string trace = slurp(dir / "trace.jsonl");
  long writes = 0;
  for (size_t at = trace.find("\"store\""); at != std::string::npos; at = trace.find("\"store\"", at + 1))
    ++writes;
  r.acknowledged = writes;
  bool aborted = false;
  const auto read = readInChild(file, aborted);
  r.aborts += aborted || read.empty();
  r.unhealthy += !checkOk(file);
  r.note = "largest log " + std::to_string(largestLog / 1024) + " KB, largest unfolded " +
           std::to_string(largestLag * 4120 / 1024) + " KB, " + std::to_string(read.size()) +
           " keys at the end";
  return r;
}

// A second game started on the folder of a running one: it is told, plays from memory, and the
// first one's progress is what the file holds at the end.
Row secondGame(const fs::path& root, const std::string& game) {
  Row r{"second game on one folder"};
  int told = 0;
  for (int run = 0; run < 3; ++run, ++r.runs) {
    const fs::path dir = fresh(root, "second");
    const fs::path data = dir / "data";
    std::ofstream(dir / "first.txt") << "0 store gold 111\n0 store skill1 7\n";
    std::ofstream(dir / "second.txt") << "0 store gold 1\n0 store maxPet 99\n";
    const pid_t first = startGame(game,
                                  {"--headless", "--scene", "menu", "--seconds", "86400", "--input",
                                   (dir / "first.txt").string(), "--data-dir", data.string()},
                                  dir / "first.out");
    // Until the first one holds the folder and has written.
    for (int i = 0; i < 400; ++i) {
      const int fd = ::open((data / "game.lock").c_str(), O_RDONLY);
      const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
      if (fd >= 0) ::close(fd);
      if (held) break;
      usleep(10000);
    }
    usleep(500000);
    const bool secondOk = exitedWell(startGame(game,
                                               {"--headless", "--scene", "menu", "--frames", "30", "--input",
                                                (dir / "second.txt").string(), "--data-dir", data.string()},
                                               dir / "second.out"));
    kill(first, SIGKILL);
    exitedWell(first);
    r.aborts += !secondOk;
    told += slurp(dir / "second.out").find("another copy of the game") != std::string::npos;
    bool aborted = false;
    const auto read = readInChild(data / "settings.sqlite", aborted);
    r.aborts += aborted;
    r.unhealthy += !checkOk(data / "settings.sqlite");
    r.acknowledged += 2;
    r.lost += (read.count("gold") == 0 || read.at("gold") != 111) +
              (read.count("skill1") == 0 || read.at("skill1") != 7);
    r.silent += read.count("maxPet") > 0;  // the second one's writes reached the file
  }
  r.note = "the second was told " + std::to_string(told) + " of " + std::to_string(r.runs) +
           " times; silent: its writes in the file";
  return r;
}

// A long session killed mid-play, then one byte of its log damaged: what reads back against what
// the undamaged files held.
Row logDamageAfterLongSession(const fs::path& root, const std::string& game) {
  Row r{"WAL damage after a long session"};
  std::mt19937 rng(5);
  long survived = 0, total = 0;
  uintmax_t logBytes = 0;
  for (int run = 0; run < 5; ++run, ++r.runs) {
    const fs::path dir = fresh(root, "long-damage");
    const fs::path file = dir / "data" / "settings.sqlite";
    const pid_t child = startGame(game,
                                  {"--headless", "--seconds", "600", "--input",
                                   longSessionScript(dir).string(), "--data-dir", (dir / "data").string()},
                                  dir / "out.txt");
    usleep(useconds_t(std::uniform_int_distribution<int>(4000, 12000)(rng)) * 1000);
    kill(child, SIGKILL);
    exitedWell(child);
    fs::create_directories(dir / "copy");
    for (const char* suffix : {"", "-wal"}) {
      fs::path from = file, to = dir / "copy" / "settings.sqlite";
      from += suffix;
      to += suffix;
      std::error_code ec;
      fs::copy_file(from, to, ec);
    }
    bool aborted = false;
    const auto before = readInChild(dir / "copy" / "settings.sqlite", aborted);
    fs::path wal = file;
    wal += "-wal";
    const uintmax_t size = sizeOr0(wal);
    logBytes = std::max(logBytes, size);
    if (size > 64) {
      std::fstream f(wal, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(std::streamoff(std::uniform_int_distribution<uintmax_t>(32, size - 1)(rng)));
      f.put(char(rng()));
    }
    const auto after = readInChild(file, aborted);
    r.aborts += aborted;
    r.unhealthy += !checkOk(file);
    r.acknowledged += long(before.size());
    for (const auto& [k, v] : before) {
      const auto it = after.find(k);
      const bool same = it != after.end() && it->second == v;
      survived += same;
      r.lost += !same;
    }
    total += long(before.size());
  }
  r.note = std::to_string(survived) + " of " + std::to_string(total) +
           " keys read as before; log at the kill " + std::to_string(logBytes / 1024) + " KB at most";
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: store_torture SCRATCH_DIR [GAME_BINARY]\n");
    return 2;
  }
  const fs::path root = argv[1];
  std::vector<Row> rows;
  rows.push_back(kills(root));
  rows.push_back(damageCase(root, "truncated at 25 offsets", 25, [](const fs::path& f, int run) {
    fs::resize_file(f, fs::file_size(f) * uintmax_t(run + 1) / 26);
  }));
  rows.push_back(damageCase(root, "25 byte overwrites", 25, [](const fs::path& f, int run) {
    std::mt19937 rng(unsigned(run) + 100);
    std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
    s.seekp(std::streamoff(std::uniform_int_distribution<uintmax_t>(0, fs::file_size(f) - 1)(rng)));
    s.put(char(rng() | 1));
  }));
  rows.push_back(damageCase(root, "pages overwritten", 10, [](const fs::path& f, int run) {
    std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
    s.seekp(std::streamoff(run + 1) * 4096);
    const std::string junk(4096, char(0x5A + run));
    s.write(junk.data(), std::streamsize(junk.size()));
  }));
  rows.push_back(walDamage(root));
  rows.push_back(lockAtOpen(root));
  rows.push_back(fileSystem(root, false));
  rows.push_back(fileSystem(root, true));
  rows.push_back(twoProcesses(root));
  if (argc == 3) {
    rows.push_back(longSession(root, argv[2]));
    rows.push_back(secondGame(root, argv[2]));
    rows.push_back(logDamageAfterLongSession(root, argv[2]));
  }

  std::printf("%-30s %5s %9s %5s %7s %8s %7s %7s %10s  %s\n", "case", "runs", "acked", "lost", "aborts",
              "damaged", "aside", "silent", "unhealthy", "note");
  int bad = 0;
  for (const Row& r : rows) {
    std::printf("%-30s %5d %9ld %5ld %7d %8d %7d %7d %10d  %s\n", r.name.c_str(), r.runs, r.acknowledged,
                r.lost, r.aborts, r.damaged, r.asides, r.silent, r.unhealthy, r.note.c_str());
    bad += int(r.aborts + r.silent + r.unhealthy + (r.name.rfind("WAL", 0) == 0 ? 0 : r.lost));
  }
  return bad == 0 ? 0 : 1;
}
