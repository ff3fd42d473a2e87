#pragma once
// The command line's parser (CLI11) with the game's own checks: each value is checked by the
// shared ranges and words (platform/checked_values.h), and a problem is said in one line,
// "farmcrowd: OPTION: wants WHAT, got 'TEXT'", with exit status 2.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "platform/checked_values.h"

namespace app {

CLI::Validator whole(const eng::WholeRange& range);
CLI::Validator number(const eng::NumberRange& range);
CLI::Validator oneOf(const eng::Words& words);
// WIDTHxHEIGHT, each side inside range.
CLI::Validator size2d(const eng::WholeRange& range);
std::optional<std::pair<int, int>> parseSize2d(const std::string& text, const eng::WholeRange& range);

// Parses into the options bound to cli. Returns the exit status when the run should stop here
// (0 after --help, 2 after saying what is wrong), nothing when it should go on.
std::optional<int> parseCommandLine(CLI::App& cli, const std::string& program, int argc, char** argv);

}  // namespace app
