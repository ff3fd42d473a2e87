#pragma once
// Sample archive listener with a set and a get button.
#include <string>

#include "sdk/android/pell_callback.h"

class GameArchive : public PELLCallBack {
 public:
  eng::Ref Setbutton;  // object with a sdk::ClickButton
  eng::Ref Getbutton;

  void onStart() override;
  void setGameArchive(const std::string& GameArchiveVersion, const std::string& data);
  void getGameArchive(const std::string& GameArchiveVersion);
  void onCallBack(int type, std::string msg) override;
};
