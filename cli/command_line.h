#pragma once
// kvo-razv's command line: the four texts and every option of the program
// on one CLI11 parser, and how the arguments are given to it. An option that
// takes a value and is written "--name=" has the empty value: its value
// never comes from the next argument when "=" was written. Used by main.cpp
// and by the options' fuzz target.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/eccentric_options.h"
#include "cli/pattern_options.h"
#include "cli/print_options.h"

namespace cli {

// What the command line gives, as the texts typed; the parser writes into
// it, so it stays in place as long as the parser does.
struct CommandLine {
  std::string texts[4];  // S DV DN H
  CLI::Option* positionals[4] = {};
  bool json = false;
  bool batch = false;
  std::optional<std::string> nest;  // --nest FILE: the jobs' file
  bool scr = false;
  std::string osmode;
  CLI::Option* osmodeOption = nullptr;
  std::string language;
  std::string unitsName = "mm";
  PatternArguments pattern;
  PrintArguments print;
  EccentricArguments eccentric;

  CommandLine() = default;
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // How many of S DV DN H were given.
  std::size_t TextsGiven() const;
};

// Puts S DV DN H and every option of kvo-razv onto `app`, in the order of
// its --help.
void AddCommandLine(CLI::App& app, CommandLine& line);

// The arguments after the program's name as `app` parses them: each
// "--name=" of an option that takes a value becomes "--name" and an empty
// argument, so that it takes the empty value. The value after an option
// written without "=" and every argument after "--" stay as they are
// (kvo-razv's options with values are all long ones).
std::vector<std::string> ParserArguments(const CLI::App& app,
                                         const std::vector<std::string>& arguments);

// Parses argv so; throws what CLI::App::parse throws (CLI::Success for
// --help and --version, CLI::ParseError for a usage error).
void ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

}  // namespace cli
