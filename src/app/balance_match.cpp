/*
 * Plays one seeded match in a world of its own at a fixed 60 frames a second and turns what
 * happened into table rows. Before each frame the player sets the input; after it a watcher reads
 * the leaders, the match clock and the leaderboard and writes into the outcome it holds by
 * reference. Values known only at the end, such as the place, the final crowds and the pickups,
 * are worked out once the loop stops. The row functions then format the finished outcome and need
 * no world.
 */
#include "app/balance_match.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "content/field_settings.h"
#include "content/named_objects.h"
#include "content/scenes.h"
#include "hosts/desktop_host.h"
#include "match/controll.h"
#include "match/farmer.h"
#include "match/match_assets.h"
#include "match/named_objects.h"
#include "match_flow/gui_rank_system.h"
#include "match_flow/main_system.h"
#include "match_flow/named_objects.h"
#include "platform/drawables.h"
#include "platform/settings_store.h"
#include "progress/progress_keys.h"
#include "sdk/named_objects.h"
#include "sdk/umbrix_sdk.h"

namespace app {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr long kMostFrames = 60L * 60 * 10;  // a match never runs this long; a hung one stops
// A farmer's capsule and a leader's sphere touch at about this distance; a leader gone within
// it of a farmer was caught by that farmer.
constexpr float kCaughtDistance = content::field::kFarmerRadius + content::field::kLeaderRadius + 0.6f;
// Whole steps only: a match of 125 seconds with a step of 10 would give 12 samples.
constexpr int kSamples = int(content::field::kMatchSeconds) / kCurveStep;

// Something that never happened becomes an empty cell, which keeps it apart from a time of 0.00.
std::string time(const std::optional<float>& t) {
  if (!t) return "";
  char s[32];
  std::snprintf(s, sizeof s, "%.2f", double(*t));
  return s;
}

std::string number(const std::optional<int>& n) { return n ? std::to_string(*n) : ""; }

// The ten leaders, the player's first, and where each was last seen.
struct Leaders {
  std::array<eng::Ref, kBalanceBots + 1> refs;
  std::array<eng::Vec3, kBalanceBots + 1> lastSeen{};
  // All four arrays share one index, 0 for the player and i for bot i, while MatchOutcome::bots
  // sits one lower. A leader's flag is set once and never cleared; its last position and count
  // then stay as they were.
  std::array<bool, kBalanceBots + 1> gone{};
  std::array<int, kBalanceBots + 1> lastCount{};

  explicit Leaders(eng::World& world) {
    refs[0] = world.find(match::kHeroObject);
    for (int i = 1; i <= kBalanceBots; ++i) refs[size_t(i)] = world.find(match::botObject(i));
  }
  const match::Controll* leader(size_t i) const {
    const eng::GameObject* o = refs[i].get();
    return o ? o->get<match::Controll>() : nullptr;
  }
};

class MatchWatch {
 public:
  // The scene must already be built: leaders and farmers are looked up here and not searched for
  // again.
  MatchWatch(eng::World& world, MatchOutcome& out) : world_(world), out_(out), leaders_(world) {
    for (const eng::Ref& r : world.findAllWithTag(match::kUntaggedTag))
      if (r->get<match::Farmer>()) farmers_.push_back(r);
    // Sized in full up front, so a match that ends early still writes a row with every column, the
    // untaken samples empty.
    out_.curve.resize(size_t(kSamples));
  }

  void afterFrame() {
    // Leaders come first: the curve sample below uses the counts and knock-outs of this same
    // frame.
    for (size_t i = 0; i < leaders_.refs.size(); ++i) watchLeader(i);
    sampleCurve();
    out_.misorderedFrames += !boardInOrder();
  }

  void finish() {
    out_.length = world_.time.time;
    out_.final = leaders_.gone[0] ? 0 : leaders_.lastCount[0];
    for (size_t i = 1; i < leaders_.refs.size(); ++i)
      if (!leaders_.gone[i]) out_.bots[i - 1] = leaders_.lastCount[i];
    if (!leaders_.gone[0]) {
      // Ties rank the lower leaderboard slot first, and the player holds slot 0.
      int above = 0;
      // A knocked-out bot has no value and never ranks above the player. With bots at 30 and 20
      // and the player at 20, one is above, so the place is 2.
      for (const auto& bot : out_.bots) above += bot && *bot > out_.final;
      out_.place = 1 + above;
    }
    // next_ is the first sample not taken. Only the player's column is filled; the three ranks
    // stay empty because the match was over.
    if (leaders_.gone[0])
      for (int t = next_; t < kSamples; ++t) out_.curve[size_t(t)][3] = 0;
    countPickups();
  }

 private:
  // A knock-out is noticed by the leader's object being gone. Its position can't be read by then,
  // so it is noted on every frame the object is alive, and the cause is judged from the last one
  // noted.
  void watchLeader(size_t i) {
    if (leaders_.gone[i]) return;
    if (const eng::GameObject* o = leaders_.refs[i].get()) {
      leaders_.lastSeen[i] = o->position();
      if (const match::Controll* c = leaders_.leader(i)) leaders_.lastCount[i] = c->countPet;
      if (i == 0) out_.peak = std::max(out_.peak, leaders_.lastCount[0]);
      return;
    }
    leaders_.gone[i] = true;
    const bool farmer = caughtByFarmer(leaders_.lastSeen[i]);
    ++out_.knockOuts;
    out_.farmerKnockOuts += farmer;
    // Leaders are watched in index order and only the first knock-out sets this time; later ones
    // just raise the counters.
    if (!out_.firstKnockOut) out_.firstKnockOut = world_.time.time;
    if (i != 0) return;
    out_.knockedOut = world_.time.time;
    out_.knockedOutBy = farmer ? "farmer" : "bot";
  }

  // Read as the screen shows it: the rows top to bottom, with the counts they show.
  bool boardInOrder() const {
    // Without a leaderboard there is nothing to misorder, so the frame counts as in order. Equal
    // neighbours are fine too: 12, 9, 9 passes and 9, 12 fails.
    const eng::GameObject* board = world_.find(content::kLeaderboardObject).get();
    const auto* rank = board ? board->get<match_flow::guiRankSystem>() : nullptr;
    if (!rank) return true;
    std::vector<std::pair<float, int>> rows;
    for (const eng::Ref& r : rank->unitsGUI) {
      const eng::GameObject* row = r.get();
      const eng::GameObject* count = row ? row->findChild(match_flow::kRowCount).get() : nullptr;
      if (const auto* label = count ? count->get<eng::TextLabel>() : nullptr)
        rows.emplace_back(row->localPosition().y, std::atoi(label->text.c_str()));
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t k = 1; k < rows.size(); ++k)
      if (rows[k].second > rows[k - 1].second) return false;
    return true;
  }

  bool caughtByFarmer(eng::Vec3 at) const {
    for (const eng::Ref& f : farmers_)
      if (const eng::GameObject* o = f.get(); o && glm::distance(o->position(), at) < kCaughtDistance)
        return true;
    return false;
  }

  void sampleCurve() {
    const eng::GameObject* system = world_.find(Umbrix::kMainSystemObject).get();
    const auto* main = system ? system->get<match_flow::MainSystem>() : nullptr;
    // Nothing is sampled once stepGame reaches 2, so the samples still due then stay empty.
    if (!main || main->stepGame >= 2) return;
    // Turns the time left into time played. With halfTime 60 and gameTimer 95, 25 seconds have
    // passed, so the samples for 10 and 20 are due; the loop takes both if neither was taken
    // before.
    const float elapsed = 2 * main->halfTime - main->gameTimer;
    while (next_ < kSamples && elapsed >= float((next_ + 1) * kCurveStep)) {
      std::vector<int> counts;
      for (size_t i = 0; i < leaders_.refs.size(); ++i)
        if (!leaders_.gone[i]) counts.push_back(leaders_.lastCount[i]);
      // Sorting through reverse iterators puts the biggest crowd first. The resize then cuts the
      // list to three, or fills it up with zeros when fewer leaders are left.
      std::sort(counts.rbegin(), counts.rend());
      counts.resize(3, 0);
      out_.curve[size_t(next_)] = {counts[0], counts[1], counts[2],
                                   leaders_.gone[0] ? 0 : leaders_.lastCount[0]};
      ++next_;
    }
  }

  // Goes through the whole list of sounds played and adds to the total, so it must run just once,
  // at the end. A play counts when its object carries the name of one of the BootsPrefabs; the set
  // keeps a repeated name from mattering.
  void countPickups() {
    const eng::GameObject* system = world_.find(Umbrix::kMainSystemObject).get();
    const auto* assets = system ? system->get<match::MatchAssets>() : nullptr;
    if (!assets) return;
    // A pickup sounds only when the player's crowd takes it.
    std::set<std::string> kinds;
    for (const eng::Ref& t : assets->BootsPrefabs)
      if (t) kinds.insert(t->name());
    for (const eng::AudioPlay& p : world_.audio.plays) out_.pickups += kinds.count(p.object) > 0;
  }

  eng::World& world_;
  MatchOutcome& out_;
  Leaders leaders_;
  std::vector<eng::Ref> farmers_;
  int next_ = 0;
};

}  // namespace

MatchOutcome playMatch(unsigned long seed, PlayerMode mode, float waitSeconds, const Skills& skills) {
  MatchOutcome out;
  out.seed = seed;
  out.mode = mode;
  out.skills = skills;
  // Every match plays in a world of its own, as a match in its own process would.
  eng::World world;
  // Seeded before anything else touches the world, so that whatever draws random numbers during
  // setup draws them from this seed too.
  world.random.setSeed(seed);
  const auto host = sdk::installDesktopHost(world, true);
  content::registerScenes(world);
  // Skill keys count from 1, so skills[0] is stored under skillKey(1). They are stored before the
  // scene loads, so the match finds them from its start.
  for (size_t k = 0; k < skills.size(); ++k)
    world.settings().setInt(progress::skillKey(int(k) + 1), skills[k]);
  world.loadScene("game");
  // A frame of no length builds the scene, which the watcher needs to find its leaders and
  // farmers.
  world.frame(0);
  BalancePlayer player(mode, waitSeconds);
  MatchWatch watch(world, out);
  // The cap is 36000 frames, ten minutes of game time. A match stopped by it is still finished and
  // returned like any other.
  for (long f = 0; f < kMostFrames && !world.find(match::kEndLevelObject); ++f) {
    player.beforeFrame(world);
    world.frame(kFrameSeconds);
    watch.afterFrame();
  }
  out.firstTap = player.firstTap();
  watch.finish();
  return out;
}

const char* modeName(PlayerMode mode) { return mode == PlayerMode::Idle ? "idle" : "autopilot"; }

// {1, 2, 3, 4} with '/' gives "1/2/3/4". The matches table passes '/' so that the levels stay in
// one comma-separated cell.
std::string skillsText(const Skills& skills, char separator) {
  std::string text;
  for (size_t k = 0; k < skills.size(); ++k)
    text += (k ? std::string(1, separator) : "") + std::to_string(skills[k]);
  return text;
}

std::string matchesRow(const MatchOutcome& m) {
  std::string r = std::to_string(m.seed) + "," + modeName(m.mode) + "," + skillsText(m.skills, '/') + "," +
                  (m.place ? std::to_string(*m.place) : "out") + "," + std::to_string(m.peak) + "," +
                  std::to_string(m.final) + "," + time(m.firstTap) + "," + time(m.knockedOut) + "," +
                  m.knockedOutBy;
  for (const auto& bot : m.bots) r += "," + number(bot);
  return r + "," + time(m.firstKnockOut) + "," + time(m.length) + "," + std::to_string(m.pickups) + "," +
         std::to_string(m.knockOuts) + "," + std::to_string(m.farmerKnockOuts) + "," +
         std::to_string(m.misorderedFrames);
}

// After the seed come four cells per sample, in the order of the curve: first, second, third,
// player.
std::string curvesRow(const MatchOutcome& m) {
  std::string r = std::to_string(m.seed);
  for (const auto& sample : m.curve)
    for (const auto& crowd : sample) r += "," + number(crowd);
  return r;
}

}  // namespace app
