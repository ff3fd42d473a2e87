// Fuzzes the bridge's entry point for host messages (texts up to 1 MB). Any text must dispatch
// one message or nothing and never crash; every message that does read must survive being
// written back by the game's own JSON writer and read again unchanged; and a message followed
// by more text (after a NUL byte too) must not read at all.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/world.h"
#include "sdk/android/host_message.h"
#include "sdk/android/pell_receive.h"
#include "sdk/ascii_json.h"
#include "sdk/messages.h"
#include "sdk/samples/example_ad.h"
#include "sdk/samples/example_login.h"
#include "sdk/samples/example_query_game_date.h"
#include "sdk/samples/game_archive.h"

namespace {

// A bridge with every kind of listener registered, as in the sample scene.
struct Harness {
  eng::World world;
  eng::Ref bridge;
  Harness() {
    world.logSink = [](const std::string&) {};
    bridge = world.create("PellReceive");
    bridge->add<PellReceive>();
    eng::Ref listeners = world.create("Listeners");
    listeners->add<ExampleAd>();
    listeners->add<ExampleLogin>();
    listeners->add<ExamplequeryGameDate>();
    listeners->add<GameArchive>();
    world.frame(0);
  }
};

void checkRoundTrip(const sdk::HostMessage& m) {
  using eng::Json;
  const Json again = Json::object({{"type", Json::integer(m.type)}, {"msg", Json::string(m.msg)}});
  const auto read = sdk::parseHostMessage(Umbrix::ToAsciiJson(again));
  if (!read || read->type != m.type || read->msg != m.msg) std::abort();
}

// Text after the JSON value, with or without a NUL before it, means no message.
void checkNothingReadsAfterTheValue(const std::string& text) {
  using namespace std::string_literals;
  for (const std::string& tail : {"x"s, "\0"s, "\0x"s, " {}"s})
    if (sdk::parseHostMessage(text + tail)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness h;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto m = sdk::parseHostMessage(text)) {
    checkRoundTrip(*m);
    checkNothingReadsAfterTheValue(text);
  }
  h.bridge->send(Umbrix::kRecieveMessageFromAndroid, text);
  return 0;
}
