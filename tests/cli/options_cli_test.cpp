// How kvo-razv reads its option values, end to end: "--name=" is the empty
// value and never takes the next argument, every number is read by one
// rule, and the offset's limit is compared on the typed texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using kvo_test::Finished;

const std::vector<std::string> kStart = {"0.5", "200", "400", "300"};

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& texts = kStart) {
  options.insert(options.end(), texts.begin(), texts.end());
  return options;
}

std::string Joined(const std::vector<std::string>& args) {
  std::string joined;
  for (const std::string& a : args) joined += a.substr(0, 30) + " ";
  return joined;
}

// kvo-razv in a working folder with the shipped settings file, so that the
// snap mode needs no option.
class OptionsCli : public kvo_test::ProgramTest {
 protected:
  void SetUp() override {
    kvo_test::ProgramTest::SetUp();
    std::ofstream(work_ / "Kvo_ini.txt", std::ios::binary) << "15359\r\n";
  }

  Finished Run(std::vector<std::string> args) {
    args.insert(args.begin(), KVO_RAZV_PATH);
    return kvo_test::RunProgram(std::move(args), work_, base_);
  }

  std::set<std::string> WorkEntries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) names.insert(entry.path().filename());
    return names;
  }

  std::string Script() const { return kvo_test::ReadWholeFile(work_ / "400x200x300x0.5.scr"); }
};

TEST_F(OptionsCli, TheEmptySnapModeWrittenWithEqualsIsTheOneOfTheHelp) {
  ASSERT_EQ(Run(With({"--osmode", "", "--scr"})).status, 0);
  const std::string empty = Script();
  ASSERT_EQ(Run(With({"--scr"})).status, 0);
  const std::string fromSettings = Script();
  ASSERT_NE(empty, fromSettings);
  // "--scr" stays the script's option, not the snap mode.
  const Finished run = Run(With({"--osmode=", "--scr"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Script(), empty);
  // Before "--" too; after it every argument is one of the texts.
  const Finished json = Run({"--osmode=", "--json", "--", "0.5", "200", "400", "300"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(Json::parse(json.out)["script"], empty);
  const Finished text = Run({"--", "--osmode=", "200", "400", "300"});
  EXPECT_EQ(text.status, 3);
  EXPECT_NE(text.err.find("'--osmode=' is not a valid floating point value"), std::string::npos)
      << text.err;
}

TEST_F(OptionsCli, AnEmptyValueWrittenWithEqualsGetsTheOptionsOwnRefusal) {
  struct Refusal {
    std::vector<std::string> options;  // the last one is written "--name="
    std::string says;
  };
  const std::vector<Refusal> refusals = {
      {{"--dxf="}, "--dxf: the file name is empty"},
      {{"--svg="}, "--svg: the file name is empty"},
      {{"--template="}, "--template: the file name is empty"},
      {{"--job-sheet="}, "--job-sheet: the file name is empty"},
      {{"--gap="}, "--gap: '' is not a length in mm"},
      {{"--pieces="}, "--pieces: '' is not a whole number"},
      {{"--fit-sheet="}, "--fit-sheet: '' is not a sheet size"},
      {{"--marks="}, "--marks: '' is neither ticks nor notches"},
      {{"--dxf-version="}, "--dxf-version: '' is neither R12 nor 2000"},
      {{"--template", "t.pdf", "--paper="}, "--paper: '' is none of A4, A3, Letter"},
      {{"--offset="}, "--offset: '' is not a number of mm"},
      {{"--flat", "--stations="}, "--stations: '' is not a whole number"},
      {{"--flat", "--seam="}, "--seam: '' is neither short nor long"},
      {{"--lang="}, "--lang:  not in {ru,en}"},
      {{"--units="}, "--units:  not in {mm,in}"},
  };
  // What the empty value must not take: an option that writes, or a text.
  for (const char* next : {"--json", "--scr", "0.5"}) {
    for (const Refusal& r : refusals) {
      std::vector<std::string> args = r.options;
      args.push_back(next);
      args = With(args, next == std::string("0.5") ? std::vector<std::string>{"200", "400", "300"}
                                                   : kStart);
      const Finished run = Run(args);
      EXPECT_EQ(run.status, 2) << Joined(args) << run.err;
      EXPECT_NE(run.err.find("kvo-razv: " + r.says), std::string::npos) << Joined(args) << run.err;
      EXPECT_EQ(run.out, "") << Joined(args);
    }
  }
  // No file named after the next argument, no script.
  EXPECT_EQ(WorkEntries(), std::set<std::string>{"Kvo_ini.txt"});
  // Written with a space the empty file name is refused the same way.
  EXPECT_NE(Run(With({"--dxf", ""})).err.find("--dxf: the file name is empty"), std::string::npos);
}

TEST_F(OptionsCli, EveryNumberOfAnOptionIsReadByOneRule) {
  struct Refused {
    std::vector<std::string> options;
    std::string says;  // the option and the value quoted
  };
  const std::vector<Refused> refused = {
      {{"--gap", "1e"}, "--gap: '1e' is not a length in mm"},
      {{"--gap", "."}, "--gap: '.' is not a length in mm"},
      {{"--gap", "1e+"}, "--gap: '1e+' is not a length in mm"},
      {{"--gap", " 5"}, "--gap: ' 5' is not a length in mm"},
      {{"--pieces", "1e"}, "--pieces: '1e' is not a whole number"},
      {{"--pieces", "2.5"}, "--pieces: '2.5' is not a whole number"},
      {{"--bend-lines", "."}, "--bend-lines: '.' is not a whole number"},
      {{"--courses", "1e+"}, "--courses: '1e+' is not a whole number"},
      {{"--fit-sheet", "1ex2500"}, "--fit-sheet: '1e' is not a length in mm"},
      {{"--fit-sheet", "1250x."}, "--fit-sheet: '.' is not a length in mm"},
      {{"--fit-sheet", "1250x2500", "--sheet-margin", "1e"}, "--sheet-margin: '1e'"},
      {{"--weld-gap", "."}, "--weld-gap: '.' is not a length in mm"},
      {{"--lap", "1e-"}, "--lap: '1e-' is not a length in mm"},
      {{"--allowance-large", "e3"}, "--allowance-large: 'e3' is not a length in mm"},
      {{"--allowance-small", "1e"}, "--allowance-small: '1e' is not a length in mm"},
      {{"--offset", "1e"}, "--offset: '1e' is not a number of mm"},
      {{"--offset", "."}, "--offset: '.' is not a number of mm"},
      {{"--flat", "--stations", "1e"}, "--stations: '1e' is not a whole number"},
      {{"--units", "in", "--gap", "1e"}, "--gap: '1e' is not a length in in"},
  };
  for (const Refused& r : refused) {
    const Finished run = Run(With(r.options));
    EXPECT_EQ(run.status, 2) << Joined(r.options) << run.err;
    EXPECT_NE(run.err.find(r.says), std::string::npos) << Joined(r.options) << run.err;
  }

  // A number however written is the number it writes: the same outputs.
  const std::string zeros(5000, '0');
  const std::vector<std::vector<std::string>> same[] = {
      {{"--pieces", "2", "--gap", "1"}, {"--pieces", "2", "--gap", "1." + zeros}},
      {{"--pieces", "2", "--gap", "12.5"}, {"--pieces", "2", "--gap", "1.25e1"}},
      {{"--pieces", "3"}, {"--pieces", "3.0"}, {"--pieces", "0.3e1"}, {"--pieces", zeros + "3"}},
      {{"--fit-sheet", "1250x2500"}, {"--fit-sheet", "1.25e3x2.5E3"}},
      {{"--allowance-large", "20"}, {"--allowance-large", "2e+1"}},
      {{"--offset", "100"}, {"--offset", "100." + zeros}, {"--offset", "1e2"}},
  };
  const auto json = [](std::vector<std::string> options) {
    options.insert(options.begin(), "--json");
    return With(options);
  };
  for (const auto& spellings : same) {
    const Finished first = Run(json(spellings.front()));
    ASSERT_EQ(first.status, 0) << Joined(spellings.front()) << first.err;
    for (const auto& spelling : spellings) {
      const Finished run = Run(json(spelling));
      EXPECT_EQ(run.status, 0) << Joined(spelling) << run.err;
      EXPECT_EQ(run.out, first.out) << Joined(spelling);
    }
  }
}

TEST_F(OptionsCli, AnOffsetOfTenTimesTheTypedDnIsWithinTheLimit) {
  struct Limit {
    std::vector<std::string> args;
    int status;
    std::string says;  // on standard error when refused
  };
  const std::vector<Limit> limits = {
      // 10 x 1820.3 is 18203, though the stored Dn times 10 is below it.
      {{"--offset", "18203", "2", "953.211", "1820.3", "1917.4"}, 0, ""},
      {{"--offset", "18203.000", "2", "953.211", "1820.3", "1917.4"}, 0, ""},
      {{"--offset", "18203.0000000000000000001", "2", "953.211", "1820.3", "1917.4"},
       3,
       "от 0 до 10·Dn = 18203.00 мм"},
      {{"--offset", "1.82030000000000000001e4", "2", "953.211", "1820.3", "1917.4"},
       3,
       "от 0 до 10·Dn = 18203.00 мм"},
      // The diameter as the field reads it: spaces and an exponent.
      {{"--offset", "18203", "2", "953.211", " 1.8203e3 ", "1917.4"}, 0, ""},
      // In inches against the inches typed, not the millimetres stored.
      {{"--units", "in", "--offset", "716.65", "0.08", "30", "71.665", "75"}, 0, ""},
      {{"--units", "in", "--offset", "716.6500001", "0.08", "30", "71.665", "75"}, 3, "10·Dn"},
      {{"--offset", "5000.01", "2", "300", "500", "400"}, 3, "от 0 до 10·Dn = 5000.00 мм"},
      {{"--offset", "5000", "2", "300", "500", "400"}, 0, ""},
  };
  for (const Limit& l : limits) {
    std::vector<std::string> args = l.args;
    args.insert(args.begin(), {"--dxf", "e.dxf"});
    const Finished run = Run(args);
    EXPECT_EQ(run.status, l.status) << Joined(args) << run.err;
    if (l.status == 0) {
      EXPECT_TRUE(fs::exists(work_ / "e.dxf")) << Joined(args);
    } else {
      EXPECT_NE(run.err.find(l.says), std::string::npos) << Joined(args) << run.err;
      EXPECT_FALSE(fs::exists(work_ / "e.dxf")) << Joined(args);
    }
    fs::remove(work_ / "e.dxf");
  }
}

}  // namespace
