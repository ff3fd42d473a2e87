// The desktop game with its simulated host: a scripted host message reaches the bridge, and
// "--sdk off", the default, leaves the host alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct HeadlessRun {
  fs::path dir = fs::temp_directory_path() / ("farmcrowd-sdk-cli-" + std::to_string(getpid()));

  HeadlessRun() { fs::create_directories(dir); }
  ~HeadlessRun() { fs::remove_all(dir); }

  // Runs a scene for a second with the input script; the trace file's text.
  std::string trace(const std::string& scene, const std::string& script, const std::string& extra = "") {
    std::ofstream(dir / "input.txt") << script;
    const std::string cmd = std::string(FARMCROWD_BINARY) + " --headless --seconds 1 --scene " + scene +
                            " --data-dir " + (dir / "data").string() + " --input " +
                            (dir / "input.txt").string() + " --trace " + (dir / "trace.jsonl").string() +
                            " " + extra + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::stringstream text;
    text << std::ifstream(dir / "trace.jsonl").rdbuf();
    return text.str();
  }
};

TEST(DesktopHostCli, ScriptedHostMessagesReachTheBridge) {
  HeadlessRun run;
  const std::string t =
      run.trace("ExampleAD", "0.5 host {\"type\":2,\"msg\":\"player-7\"}\n0.6 host not json\n", "--sdk sim");
  EXPECT_NE(t.find("账号为::::player-7"), std::string::npos) << t;
  EXPECT_NE(t.find("登录成功"), std::string::npos);
  // The text that is not JSON reaches the bridge as well and is dropped without a word.
  const size_t bad = t.find(R"("detail":"not json")");
  ASSERT_NE(bad, std::string::npos) << t;
  const std::string after = t.substr(t.find('\n', bad) + 1);
  EXPECT_EQ(after.find(R"("kind":"log")"), std::string::npos) << after;
  EXPECT_EQ(after.find(R"("kind":"message")"), std::string::npos) << after;
}

TEST(DesktopHostCli, SdkOffSendsNoLogin) {
  HeadlessRun run;
  EXPECT_NE(run.trace("ExampleScenes", "", "--sdk sim").find("Oruna调用登录"), std::string::npos);
  EXPECT_EQ(run.trace("ExampleScenes", "", "--sdk off").find("Oruna调用登录"), std::string::npos);
  EXPECT_EQ(run.trace("ExampleScenes", "").find("Oruna调用登录"), std::string::npos);
}

}  // namespace
