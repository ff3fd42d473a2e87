/*
 * Finds the English for a Chinese scene text and puts a language helper carrying it on the label's
 * object. The short translate reads the label, translationOf trims the text and searches the
 * table, and the longer translate adds the helper. An empty result ends the chain there, so a text
 * without a row gets no helper. The table is filled on first use and only read afterwards.
 */
#include "content/translations.h"

#include <map>

#include "match_flow/translate_languages.h"
#include "platform/drawables.h"

namespace content {

namespace {

// English texts are kept about as wide as the Chinese ones: the layout is made for those.
const std::map<std::string, std::string>& english() {
  // A key has to equal the scene text exactly, punctuation and line breaks included; a label
  // reworded in a scene quietly loses its translation until its key follows. Keys must be unique,
  // as the map keeps just one row for each.
  static const std::map<std::string, std::string> table = {
      {"农场大军", "Farm Crowd"},
      {"开始", "Play"},
      {"商店", "Shop"},
      {"升级", "Upgrades"},
      {"皮肤", "Skins"},
      {"关于", "About"},
      {"最高纪录", "Best"},
      {"免费金币", "Coins"},
      {"每日礼物", "Daily gift"},
      {"成就", "Awards"},
      {"换装", "Outfit"},
      {"开始游戏", "Play"},
      {"多带20只宠物开局?", "Start with 20 more pets?"},
      {"看视频领取", "Watch video"},
      {"不用了", "No thanks"},
      {"看视频 +10000", "Video +10000"},
      {"限时 +20000", "Limited +20000"},
      {"限时 +25000", "Limited +25000"},
      {"限时 +30000", "Limited +30000"},
      {"看视频 随机皮肤", "Video: random skin"},
      {"速度", "Speed"},
      {"初始宠物", "Start pets"},
      {"双倍几率", "Double chance"},
      {"击败奖励", "KO bonus"},
      {"穿上", "Wear"},
      {"已穿上", "Worn"},
      {"购买", "Buy"},
      {"七日签到", "Seven days"},
      {"未解锁", "Locked"},
      {"领取", "Collect"},
      {"带领你的宠物大军!", "Lead your crowd of pets!"},
      {"隐私政策", "Privacy policy"},
      {"社区", "Community"},
      {"视频", "Videos"},
      {"给我们评分", "Rate us"},
      {"回到开场", "Back to the start"},
      {"金币不足!", "Not enough coins!"},
      {"看视频 +6000", "Video +6000"},
      {"关闭", "Close"},
      {"喜欢这个游戏吗?", "Do you like the game?"},
      {"好评", "Rate it"},
      {"以后再说", "Later"},
      {"暂无广告,请稍后!", "No video yet, try later!"},
      {"拖动控制方向\n点击屏幕开始", "Drag to steer\nTap to start"},
      {"时间到!", "Time's up!"},
      {"中场休息", "Half time"},
      {"点击屏幕继续", "Tap to continue"},
      {"额外宠物", "Extra pets"},
      {"观看视频\n立即获得20只宠物!", "Watch a video\nfor 20 pets now!"},
      {"领取 +20", "Get +20"},
      {"加时赛", "Extra time"},
      {"观看视频继续比赛", "Watch a video to play on"},
      {"继续", "Continue"},
      {"比赛结束", "Match over"},
      {"名次", "Place"},
      {"你的队伍被打败了", "Crowd knocked out"},
      {"出局", "Out"},
      {"三倍领取", "Get x3"},
      {"返回主菜单", "Main menu"},
  };
  return table;
}

}  // namespace

Translation translationOf(const std::string& chinese) {
  const size_t first = chinese.find_first_not_of(' ');
  // An empty text or one of spaces alone has nothing to look up, and the positions below would not
  // be valid.
  if (first == std::string::npos) return {};
  const size_t last = chinese.find_last_not_of(' ');
  auto it = english().find(chinese.substr(first, last - first + 1));
  if (it == english().end()) return {};
  // Puts the outer spaces back: "  开始 " becomes "  Play ". When nothing follows the text, last + 1
  // equals the length, for which substr gives an empty string.
  return {chinese.substr(0, first) + it->second + chinese.substr(last + 1)};
}

void translate(eng::GameObject& o) {
  // An object without a label is left as it is.
  if (auto* label = o.get<eng::TextLabel>()) translate(o, translationOf(label->text));
}

void translate(eng::GameObject& o, const Translation& t, const std::string& phrase) {
  if (t.english.empty()) return;
  match_flow::translateLanguages helper;
  helper.English = t.english;
  helper.phrase = phrase;
  helper.canvass = true;
  o.add<match_flow::translateLanguages>(helper);
}

}  // namespace content
