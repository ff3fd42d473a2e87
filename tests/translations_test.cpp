// The translation table: every text of the language helper in every language.
#include "content/translations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/locale_language.h"
#include "platform/text_table.h"
#include "text_checks.h"

// Declared outside the unnamed namespace, because inside it the name would mean a different
// variable, private to this file.
extern const char kTextsTsv[];

namespace {

// The search resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa".
size_t count(const std::string& s, const std::string& part) {
  size_t n = 0;
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
  return n;
}

TEST(Translations, EveryRowHasAllSevenLanguagesAndNoChineseOutsideItsColumn) {
  const eng::TextTable table = eng::parseTextTable(kTextsTsv);
  // An equal column count, together with a column found for every code, leaves no room for an
  // extra language.
  ASSERT_EQ(table.columns.size(), std::size(eng::kGameLanguages));
  for (const eng::GameLanguage& l : eng::kGameLanguages) EXPECT_GE(table.column(l.code), 0) << l.code;
  ASSERT_GT(table.rows.size(), 60u);
  for (const auto& row : table.rows) {
    const std::string& zh = row[size_t(table.column("zh"))];
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string& text = row[c];
      const std::string where = table.columns[c] + " of \"" + zh + "\": \"" + text + "\"";
      EXPECT_FALSE(text.empty()) << where;
      if (table.columns[c] != "zh") {
        EXPECT_FALSE(texts::hasCjk(text)) << where;
      }
      // Line breaks and the number of a "{n}" row must survive translation.
      EXPECT_EQ(count(text, "\\n"), count(zh, "\\n")) << where;
      // The placeholder must occur as often as in the Chinese text, or the number would be lost or
      // shown twice.
      EXPECT_EQ(count(text, "{n}"), count(zh, "{n}")) << where;
      // The scene text's own spaces are kept around the translation, so the table has none.
      if (!text.empty()) {
        // Calling front() or back() on an empty string is undefined, hence the check around this.
        // An empty cell has already been reported above.
        EXPECT_TRUE(text.front() != ' ' && text.back() != ' ') << where;
      }
    }
  }
}

TEST(Translations, ARowIsFoundByItsSceneTextWithItsSpacesAndLineBreaks) {
  // The three leading spaces aren't part of the table's key, yet they come back in front of each
  // translation.
  const content::Translation play = content::translationOf("   开始游戏");
  EXPECT_EQ(play.in("en"), "   Play");
  EXPECT_EQ(play.in("pt"), "   Jogar");
  // The scene text has a real line break, but the translation returns it as a backslash followed
  // by n, the way the table spells it.
  EXPECT_EQ(content::translationOf("拖动控制方向\n点击屏幕开始").in("en"), "Drag to steer\\nTap to start");
  EXPECT_EQ(content::translationOf("第{n}天").with("3").in("ru"), "День 3");
  EXPECT_EQ(content::translationOf("第{n}天").with("3").in("zh"), "第3天");
  EXPECT_TRUE(content::translationOf("no such text").empty());
  EXPECT_TRUE(content::translationOf("  ").empty());
}

TEST(TextTable, CellsAreKeptVerbatimAndARaggedRowIsAnError) {
  // The carriage return must not stick to the header, or column "en" would not be found. The blank
  // line makes no row, and the space after the Chinese word stays in its cell.
  const eng::TextTable t = eng::parseTextTable("zh\ten\r\n\n荷包蛋 \tFried egg\n");
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.rows[0][0], "荷包蛋 ");
  EXPECT_EQ(t.column("en"), 1);
  EXPECT_EQ(t.column("fr"), -1);
  // One cell under two columns is refused, not filled up with an empty one.
  EXPECT_THROW(eng::parseTextTable("zh\ten\nonly one\n"), std::runtime_error);
}

// The system language picks the texts: the helper's table, English, and Chinese elsewhere.
TEST(Languages, TheSystemLanguageAndTheCommandLineCodePickTheTexts) {
  struct Case {
    const char* locale;
    const char* name;
    const char* code;
  };
  for (const Case& c :
       {Case{"ru_RU.UTF-8", "Russian", "ru"}, Case{"ar_OM", "Arabic", "ar"},
        Case{"ar_EG.UTF-8", "Arabic", "ar"}, Case{"fr_CA", "French", "fr"}, Case{"vi_VN", "Vietnamese", "vi"},
        Case{"pt_BR.UTF-8", "Portuguese", "pt"}, Case{"pt-PT", "Portuguese", "pt"},
        Case{"en_US.UTF-8", "English", "en"}, Case{"zh_CN.UTF-8", "Chinese", "zh"},
        Case{"de_DE", "German", "zh"}, Case{"ja", "Japanese", "zh"}, Case{"xx", "Unknown", "zh"}}) {
    // The lookup takes two steps, locale to language name and name to text code. German keeps its
    // own name in the first and falls back to zh only in the second.
    EXPECT_EQ(eng::languageOfLocale(c.locale), c.name) << c.locale;
    EXPECT_EQ(eng::textLanguageCode(c.name), c.code) << c.locale;
  }
  // Every code of the command line names its own language.
  for (const eng::GameLanguage& l : eng::kGameLanguages) {
    // A bare code such as "ru" goes through the same function as a full locale.
    EXPECT_EQ(eng::languageOfLocale(l.code), l.name);
    EXPECT_EQ(eng::textLanguageCode(l.name), l.code);
  }
}

}  // namespace
