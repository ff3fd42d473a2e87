#pragma once
// The menu controller on "GUI": menu start, pointer presses on in-world buttons, and the
// dispatch of every press by the pressed object's name (button_table.cpp). Coins, skins and
// rewards live in menu_coins.cpp, menu_skins.cpp and menu_rewards.cpp.
#include <string>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace menu {

class MainMenu : public eng::Behaviour {
 public:
  float timer = -9999;  // countdown of the pending press; -9999 at start, -999 after a dispatch
  eng::Ref btnName;     // the button object of the last press
  int ShowedSkn = 0;    // 1 once the skin page was opened during this visit
  int showSkin = 0;     // index on display in the skin browser
  eng::Ref goldEffect;  // template: coin burst, copied where coins are granted
  eng::Ref skinEffect;  // template: new-skin effect
  eng::Ref Tip;         // tip panel: child "TipBg" with the text child "TipText"
  eng::Ref Shop1;       // the buttons of the three limited coin offers
  eng::Ref Shop2;
  eng::Ref Shop3;
  eng::Ref NoEnoughTip;  // the not-enough-coins panel, shown by activating it
  float timers = 0;      // seconds since the menu started

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  // Press handling of one hit object: the part of the frame step after the ray cast.
  void Press(eng::GameObject& hit);
  void ButtonClicked();
  void DownPanelReset();
  void ShowTip(std::string str);
  void ShowPage(float x);
  // "b_playmode", "b_shopmode", "b_upgrademode": the tab switch shared by the three.
  void SwitchTab(eng::GameObject& tab, float page);
  void OpenSkinPage();  // "b_skinmode", "b_skinchose"
  // The back key closes a pop-up that blocks the page as the pop-up's own "no" does; on a page
  // other than the play page it goes to the play page, as its tab does.
  void BackKey();
  bool ClosePopup();  // true when a pop-up was open

  // Coins and upgrades.
  void SetGold(int gd);
  void GoldEffect();
  void RewardCoin();
  void CloseCoinEnough();
  void SkillSet(int skill);
  void RefreshSkillLabels();
  void BuyUpgrade(eng::GameObject& button, int skill);
  void TakeOffer(int offer, int coins);

  // Skins.
  void StartSkin();
  void SkinShow(int skn);
  void CheckUnlocked();
  void informerUpdate();
  void RandomSkin(int minSkin);
  void SelectSkin();
  void BuySkin();

  // Rewards.
  void ClaimWeekDay(int day);
  void TakeDailyGift(eng::Ref button);
  void CollectAchievement(eng::GameObject& button);
  void CopyEffect(eng::Ref effect, eng::Vec3 at);

 private:
  void FirstStartSetup();
  int SkinCount() const;
};

}  // namespace menu
