// kvo-razv's command line on its parser: every option of the table written
// "--name=" takes the empty value, never the next argument.

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// The long names of every option of the table that takes a value.
std::vector<std::string> ValueOptions() {
  CLI::App app;
  cli::CommandLine line;
  cli::AddCommandLine(app, line);
  std::vector<std::string> names;
  for (const CLI::Option* option : app.get_options())
    if (option->get_items_expected_max() > 0 && !option->get_lnames().empty())
      names.push_back("--" + option->get_lnames().front());
  return names;
}

// Parses kvo-razv's arguments; the parser's message, empty when it took them.
std::string Parse(CLI::App& app, const Arguments& arguments) {
  std::vector<const char*> argv = {"kvo-razv"};
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  try {
    cli::ParseCommandLine(app, static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    return e.what();
  }
  return {};
}

TEST(CommandLine, EveryOptionWrittenWithEqualsAndNothingTakesTheEmptyValue) {
  const std::vector<std::string> names = ValueOptions();
  for (const char* name : {"--osmode", "--dxf", "--template", "--gap", "--offset", "--lang"})
    ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  for (const std::string& name : names) {
    // What follows is an option of the run, or the texts after "--".
    for (const Arguments& next : {Arguments{"--json", "0.5", "200", "400", "300"},
                                  Arguments{"--", "0.5", "200", "400", "300"}}) {
      CLI::App app;
      cli::CommandLine line;
      cli::AddCommandLine(app, line);
      Arguments arguments = {name + "="};
      arguments.insert(arguments.end(), next.begin(), next.end());
      const std::string refused = Parse(app, arguments);
      EXPECT_EQ(app.get_option(name)->results(), Arguments{""}) << name;
      // Only a check of the parser's own may refuse it, naming the option.
      if (!refused.empty()) {
        EXPECT_EQ(refused.rfind(name + ":", 0), 0u) << refused;
        continue;
      }
      EXPECT_EQ(line.json, next.front() == "--json") << name;
      ASSERT_EQ(line.TextsGiven(), 4u) << name;
      EXPECT_EQ(line.texts[0], "0.5") << name;
      EXPECT_EQ(line.texts[3], "300") << name;
    }
  }
}

TEST(CommandLine, OnlyAnOptionWrittenWithEqualsAndNothingIsChanged) {
  CLI::App app;
  cli::CommandLine line;
  cli::AddCommandLine(app, line);
  struct Case {
    Arguments given, parsed;
  };
  const Case cases[] = {
      {{"--osmode=", "--scr"}, {"--osmode", "", "--scr"}},
      {{"--dxf=", "--"}, {"--dxf", "", "--"}},
      {{"--dxf=p.dxf", "--svg="}, {"--dxf=p.dxf", "--svg", ""}},
      {{"--dxf=a=", "1"}, {"--dxf=a=", "1"}},
      // Written with a space, the next argument is the value as it stands.
      {{"--osmode", "--scr"}, {"--osmode", "--scr"}},
      {{"--dxf", "--svg=", "--gap="}, {"--dxf", "--svg=", "--gap", ""}},
      {{"--osmode", "--"}, {"--osmode", "--"}},
      // After "--" every argument is a text.
      {{"--", "--dxf=", "--gap="}, {"--", "--dxf=", "--gap="}},
      // Flags and names that are no option are the parser's.
      {{"--json=", "--flat=", "--nosuch=", "-h", "--"},
       {"--json=", "--flat=", "--nosuch=", "-h", "--"}},
      {{"--gap"}, {"--gap"}},
  };
  for (const Case& c : cases) EXPECT_EQ(cli::ParserArguments(app, c.given), c.parsed);
}

TEST(CommandLine, ATextAfterTheMarkStaysATextWhateverItSays) {
  CLI::App app;
  cli::CommandLine line;
  cli::AddCommandLine(app, line);
  ASSERT_EQ(Parse(app, {"--gap=", "--", "--dxf=", "-1", "--osmode", "300"}), "");
  EXPECT_EQ(*line.pattern.gap, "");
  EXPECT_FALSE(line.pattern.dxf);
  EXPECT_EQ(line.osmodeOption->count(), 0u);
  EXPECT_EQ(line.texts[0], "--dxf=");
  EXPECT_EQ(line.texts[1], "-1");
  EXPECT_EQ(line.texts[2], "--osmode");
  EXPECT_EQ(line.texts[3], "300");
}

}  // namespace
