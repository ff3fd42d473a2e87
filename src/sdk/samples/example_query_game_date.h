#pragma once
// Sample resource listener: asks the host for the download of a version and logs its url.
#include <string>

#include "sdk/android/pell_callback.h"

class ExamplequeryGameDate : public PELLCallBack {
 public:
  void onStart() override;
  void getDownloadUrl(const std::string& Url);
  void onCallBack(int type, std::string msg) override;
};
