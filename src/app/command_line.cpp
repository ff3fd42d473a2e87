/*
 * Adapts the project's checked parsers to CLI11 and turns the outcome of parsing into an exit
 * code. Each validator follows that library's convention: an empty string accepts the text and any
 * other string is the complaint, worded by wantsGot. The ranges and word lists are copied into the
 * lambdas, so a validator doesn't depend on its argument's lifetime.
 */
#include "app/command_line.h"

#include <cstdio>

namespace app {

namespace {

std::string wantsGot(const std::string& wants, const std::string& text) {
  return "wants " + wants + ", got '" + text + "'";
}

}  // namespace

CLI::Validator whole(const eng::WholeRange& range) {
  return CLI::Validator(
      [range](std::string& text) {
        return range.parse(text) ? std::string() : wantsGot(range.wants(), text);
      },
      "");
}

CLI::Validator number(const eng::NumberRange& range) {
  return CLI::Validator(
      [range](std::string& text) {
        return range.parse(text) ? std::string() : wantsGot(range.wants(), text);
      },
      "");
}

CLI::Validator oneOf(const eng::Words& words) {
  return CLI::Validator(
      [words](std::string& text) {
        return eng::parseWord(text, words) ? std::string() : wantsGot(eng::wordsWanted(words), text);
      },
      "");
}

// Splits at the first x: "640x480" gives 640 and 480. Both sides share one range, which has to fit
// an int because of the casts.
std::optional<std::pair<int, int>> parseSize2d(const std::string& text, const eng::WholeRange& range) {
  const std::string_view s = text;
  const size_t x = s.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = range.parse(s.substr(0, x)), h = range.parse(s.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return std::pair<int, int>(int(*w), int(*h));
}

CLI::Validator size2d(const eng::WholeRange& range) {
  return CLI::Validator(
      [range](std::string& text) {
        return parseSize2d(text, range) ? std::string()
                                        : wantsGot("WIDTHxHEIGHT, each from " + std::to_string(range.min) +
                                                       " to " + std::to_string(range.max),
                                                   text);
      },
      "");
}

// No value means go on; otherwise the number is the exit code. CallForHelp derives from
// ParseError, so it has to be caught first, or asking for help would end with 2.
std::optional<int> parseCommandLine(CLI::App& cli, const std::string& program, int argc, char** argv) {
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(cli.help().c_str(), stderr);
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s: %s\nRun with --help for the options.\n", program.c_str(), e.what());
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
