#pragma once
// The leaderboard: ten leaders ranked by crowd size once per second of game time, rows coloured
// and named at the first refresh, and a crown on the leader of the largest crowd. A row's count
// and its place change together, at the refresh.
#include <vector>

#include "platform/behaviour.h"

namespace match_flow {

class guiRankSystem : public eng::Behaviour {
 public:
  eng::Ref crown;                   // shown on the leader with the largest crowd
  std::vector<eng::Ref> unitsGUI;   // rows; row i belongs to slot i, children "bgCount", "name", "count"
  std::vector<eng::Ref> units;      // leaders; slot i holds one leader
  std::vector<eng::Ref> unitsTemp;  // ranking result: element r is the leader at rank r
  std::vector<int> unitsScore;      // crowd size per slot at the last refresh
  int tempScore = 0;                // crowd size of the leader chosen last
  int tempUnit = 0;                 // slot of the leader chosen last
  float timer = 0;                  // game time since the last refresh
  bool colSet = false;              // rows coloured and named

  static constexpr int kSlots = 10;
  static constexpr float kRowStep = 0.5f;    // rank r sits at local height -0.5 r
  static constexpr size_t kNameLength = 11;  // longer nicknames are cut to this many characters

  void onStart() override;  // sizes the result lists the scene leaves empty
  void onFrame() override;
  void onFixedStep() override;
  void SetColor();
  void GetData();

 private:
  void readScores();
  bool alreadyRanked(const eng::Ref& leader, int rank) const;
  void selectRank(int rank);
};

// The first kNameLength characters (whole UTF-8 characters) of a nickname.
std::string shortName(const std::string& name);

}  // namespace match_flow
