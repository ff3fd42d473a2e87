// The farmcrowd executable's command line: store dumps and clear errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
  int status;
  std::string out;
};

RunResult run(const std::string& args) {
  const std::string cmd = std::string(FARMCROWD_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int status = pclose(p);
  return {WEXITSTATUS(status), out};
}

TEST(AppCli, DumpStorePrintsEveryKeyWithKindAndValue) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-cli-" + std::to_string(getpid()));
  fs::remove_all(dir);
  {
    eng::SettingsStore s(dir / "settings.sqlite");
    s.setInt("gold", 3950);
    s.setString("Nickname", "君");
  }
  const RunResult r = run("--data-dir " + dir.string() + " --dump-store");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("gold int 3950\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Nickname string 君\n"), std::string::npos) << r.out;
  fs::remove_all(dir);
}

TEST(AppCli, BadArgumentsSayWhatIsWrong) {
  const fs::path dir = fs::temp_directory_path() / ("farmcrowd-cli-bad-" + std::to_string(getpid()));
  for (const char* args :
       {"--bogus", "--window 12", "--headless --scene no_such_scene", "--sdk on", "--lang xx"}) {
    const RunResult r = run(std::string(args) + " --data-dir " + dir.string());
    EXPECT_NE(r.status, 0) << args;
    EXPECT_NE(r.out.find("farmcrowd:"), std::string::npos) << args << ": " << r.out;
  }
  fs::remove_all(dir);
}

}  // namespace
