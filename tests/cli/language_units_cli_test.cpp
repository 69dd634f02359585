// kvo-razv's --lang and --units end to end: the built program run in a fresh
// working folder. English prints the numbers the Russian report prints, in
// the same order, and no Russian word; inches give the calculation of the
// same case typed in mm, every length of the JSON divided by 25.4.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../export/reader_checks.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class LanguageUnitsCli : public kvo_test::ProgramTest {
 protected:
  kvo_test::Finished Run(std::vector<std::string> args, std::string_view input = {}) {
    args.insert(args.begin(), {KVO_RAZV_PATH, "--osmode", "15359"});
    kvo_test::RunOptions options;
    options.input = input;
    return kvo_test::RunProgram(std::move(args), work_, base_, options);
  }

  Json RunJson(std::vector<std::string> args) {
    args.insert(args.begin(), "--json");
    const kvo_test::Finished run = Run(std::move(args));
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
  }
};

// Every number in a text, as written: "-0.0001", "43.66", "9604".
std::vector<std::string> Numbers(const std::string& text) {
  static const std::regex number(R"([-+]?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

// A Cyrillic letter is two UTF-8 bytes starting 0xD0 or 0xD1.
bool HasCyrillic(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1)
      return true;
  return false;
}

// The keys of an object and of every object in it, with their paths.
void CollectKeys(const Json& j, const std::string& path, std::set<std::string>& keys) {
  if (j.is_object())
    for (const auto& [key, value] : j.items()) {
      keys.insert(path + "/" + key);
      CollectKeys(value, path + "/" + key, keys);
    }
  else if (j.is_array())
    for (const Json& item : j) CollectKeys(item, path + "[]", keys);
}

// Every number of the JSON, in order.
void CollectNumbers(const Json& j, std::vector<double>& numbers) {
  if (j.is_number())
    numbers.push_back(j.get<double>());
  else if (j.is_structured())
    for (const Json& item : j) CollectNumbers(item, numbers);
}

struct LanguageCase {
  const char* name;
  std::vector<std::string> args;
  int status;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class SameNumbersInEnglish : public LanguageUnitsCli,
                             public testing::WithParamInterface<LanguageCase> {};

TEST_P(SameNumbersInEnglish, ReportAndJson) {
  const LanguageCase& c = GetParam();
  std::vector<std::string> ru = {"--lang", "ru"}, en = {"--lang", "en"};
  ru.insert(ru.end(), c.args.begin(), c.args.end());
  en.insert(en.end(), c.args.begin(), c.args.end());

  const kvo_test::Finished russian = Run(ru), english = Run(en);
  EXPECT_EQ(russian.status, c.status) << russian.err;
  EXPECT_EQ(english.status, c.status) << english.err;
  ASSERT_TRUE(HasCyrillic(russian.out + russian.err)) << "the Russian report is Russian";
  EXPECT_EQ(Numbers(english.out), Numbers(russian.out)) << english.out << "\n" << russian.out;
  EXPECT_EQ(Numbers(english.err), Numbers(russian.err)) << english.err << "\n" << russian.err;
  EXPECT_NE(english.out + english.err, russian.out + russian.err);
  EXPECT_FALSE(HasCyrillic(english.out)) << english.out;
  EXPECT_FALSE(HasCyrillic(english.err)) << english.err;

  // The JSON: the same keys and numbers; only its texts change.
  ru.insert(ru.begin(), "--json");
  en.insert(en.begin(), "--json");
  const kvo_test::Finished russianJson = Run(ru), englishJson = Run(en);
  EXPECT_EQ(englishJson.status, c.status);
  const Json r = Json::parse(russianJson.out), e = Json::parse(englishJson.out);
  std::set<std::string> russianKeys, englishKeys;
  CollectKeys(r, "", russianKeys);
  CollectKeys(e, "", englishKeys);
  EXPECT_EQ(englishKeys, russianKeys);
  std::vector<double> russianNumbers, englishNumbers;
  CollectNumbers(r, russianNumbers);
  CollectNumbers(e, englishNumbers);
  EXPECT_EQ(englishNumbers, russianNumbers);
  EXPECT_EQ(e.value("script", ""), r.value("script", ""));  // the script never changes
  if (r["outcome"] == "check") {
    EXPECT_NE(e["message"], r["message"]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameNumbersInEnglish,
    testing::Values(
        LanguageCase{"concentric", {"0.5", "200", "400", "300"}, 0},
        LanguageCase{"over_180_degrees", {"0.5", "200", "400", "50"}, 0},
        LanguageCase{"eccentric", {"--flat", "--stations", "6", "2", "300", "500", "400"}, 0},
        LanguageCase{"eccentric_bend_lines",
                     {"--offset", "60", "--seam", "long", "--bend-lines", "3", "2", "300", "500",
                      "400"},
                     0},
        LanguageCase{"courses_on_a_sheet",
                     {"--courses", "2", "--fit-sheet", "1250x2500", "4", "3000", "4000", "1500"},
                     0},
        LanguageCase{"failed_check", {"1", "200", "400", "1.99"}, 1},
        LanguageCase{"smaller_larger_than_larger", {"1", "500", "400", "300"}, 1},
        LanguageCase{"conversion_error", {"1", "x", "400", "300"}, 3},
        LanguageCase{"no_fit", {"--fit-sheet", "100x100", "4", "3000", "4000", "1500"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageUnitsCli, LangBeatsTheEnvironmentWhichBeatsTheSystem) {
  const char* saved = std::getenv("KVO_LANG");
  const std::optional<std::string> previous =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  const std::vector<std::string> texts = {"0.5", "200", "400", "300"};
  ::setenv("KVO_LANG", "en", 1);
  const kvo_test::Finished fromEnvironment = Run(texts);
  std::vector<std::string> asked = {"--lang", "ru"};
  asked.insert(asked.end(), texts.begin(), texts.end());
  const kvo_test::Finished overridden = Run(asked);
  if (previous)
    ::setenv("KVO_LANG", previous->c_str(), 1);
  else
    ::unsetenv("KVO_LANG");
  EXPECT_EQ(fromEnvironment.out.rfind("Flat pattern calculated", 0), 0u) << fromEnvironment.out;
  EXPECT_EQ(overridden.out.rfind("Развертка рассчитана", 0), 0u) << overridden.out;
}

// The system's reason in a write error is the program's, not the C
// library's in the locale's language: Russian under an English or C locale,
// English under any.
TEST_F(LanguageUnitsCli, TheSystemsReasonSpeaksTheLanguage) {
  struct Case {
    const char* lang;
    const char* reason;
  };
  for (const Case& c : {Case{"ru", "(система: нет такого файла или папки)"},
                        Case{"en", "(system: No such file or directory)"}}) {
    const kvo_test::Finished run =
        Run({"--lang", c.lang, "--dxf", "/proc/x.dxf", "0.5", "200", "400", "300"});
    EXPECT_NE(run.status, 0) << c.lang;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.lang << ": " << run.err;
    if (std::string(c.lang) == "en") {
      EXPECT_FALSE(HasCyrillic(run.err)) << run.err;
    }
  }
}

TEST_F(LanguageUnitsCli, UnknownLanguageOrUnitsIsAUsageError) {
  const std::vector<std::vector<std::string>> bad = {
      {"--lang", "de"}, {"--lang", ""}, {"--lang", "EN"}, {"--units", "cm"},
      {"--units", "IN"}, {"--units", ""}, {"--lang"}};
  for (std::vector<std::string> args : bad) {
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    args.insert(args.end(), {"0.5", "200", "400", "300"});
    const kvo_test::Finished run = Run(args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_NE(run.err.find("Run kvo-razv --help for usage."), std::string::npos) << shown;
    EXPECT_FALSE(HasCyrillic(run.err)) << shown << run.err;  // usage errors stay English
  }
}

// Keys whose numbers are no lengths: counts, indices, angles, fractions.
bool IsLength(const std::string& key) {
  static const std::set<std::string> others = {
      "layout", "pieces", "bend_lines", "per_sheet", "sheets", "utilisation", "sheet",
      "course", "piece", "index", "concentric_deviation", "pages", "rows", "cols", "skipped",
      "job", "copy", "quantity", "sheet_use"};
  return !key.ends_with("_deg") && !others.contains(key);
}

// The same length in two runs, or in two keys of one: equal but for the
// last bits of the arithmetic, and for a closure near 0 within 1e-12.
void ExpectSameLength(double actual, double expected, const std::string& path) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected) + 1e-12) << path;
}

// Whether a key on the path ends in "_mm": its lengths are mm in any units.
bool InMm(const std::string& path) {
  return path.ends_with("_mm") || path.find("_mm/") != std::string::npos;
}

// Walks the mm and inch objects together: every length of `in` is the one
// of `mm` / 25.4, every other number the same, every key in both. A key
// that ends in "_mm" holds mm in either run: its numbers are the same.
void ExpectInches(const Json& mm, const Json& in, const std::string& path, bool length,
                  int& lengths) {
  ASSERT_EQ(in.type(), mm.type()) << path;
  if (mm.is_object()) {
    ASSERT_EQ(in.size(), mm.size()) << path;
    for (const auto& [key, value] : mm.items()) {
      if (key == "values" || key == "script" || key == "script_name" || key == "units") continue;
      ASSERT_TRUE(in.contains(key)) << path << "/" << key;
      ExpectInches(value, in[key], path + "/" + key, IsLength(key), lengths);
    }
  } else if (mm.is_array()) {
    ASSERT_EQ(in.size(), mm.size()) << path;
    for (std::size_t i = 0; i < mm.size(); ++i) ExpectInches(mm[i], in[i], path, length, lengths);
  } else if (mm.is_number() && length && InMm(path)) {
    ExpectSameLength(in.get<double>(), mm.get<double>(), path);
  } else if (mm.is_number() && length) {
    ++lengths;
    ExpectSameLength(in.get<double>(), mm.get<double>() / 25.4, path);
  } else if (mm.is_number()) {
    EXPECT_EQ(in.get<double>(), mm.get<double>()) << path;
  }
}

// Every key of `j` that ends in "_mm" has the key without it beside it,
// holding the same lengths divided by `perMm` (25.4 in inches, 1 in mm).
// Returns how many such keys were found, so that a case can require them.
int ExpectUnitFreeTwins(const Json& j, double perMm, const std::string& path) {
  int twins = 0;
  if (j.is_array())
    for (const Json& item : j) twins += ExpectUnitFreeTwins(item, perMm, path);
  if (!j.is_object()) return twins;
  for (const auto& [key, value] : j.items()) {
    twins += ExpectUnitFreeTwins(value, perMm, path + "/" + key);
    if (!key.ends_with("_mm")) continue;
    ++twins;
    const std::string twin = key.substr(0, key.size() - 3);
    if (!j.contains(twin)) {
      ADD_FAILURE() << path << "/" << key << " has no key " << twin;
      continue;
    }
    const Json& units = j.at(twin);
    if (value.is_number()) {
      ExpectSameLength(units.get<double>(), value.get<double>() / perMm, path + "/" + twin);
    } else {
      EXPECT_EQ(units.size(), value.size()) << path << "/" << twin;
      for (const auto& [edge, mm] : value.items())
        ExpectSameLength(units.at(edge).get<double>(), mm.get<double>() / perMm,
                         path + "/" + twin + "/" + edge);
    }
  }
  return twins;
}

struct UnitsCase {
  const char* name;
  std::vector<std::string> inches, mm;  // options and texts
};

void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }

class InchesAreMmOver254 : public LanguageUnitsCli,
                           public testing::WithParamInterface<UnitsCase> {};

TEST_P(InchesAreMmOver254, JsonLengthsTextsAndValues) {
  std::vector<std::string> in = GetParam().inches;
  in.insert(in.begin(), {"--units", "in"});
  const Json inches = RunJson(in), mm = RunJson(GetParam().mm);
  EXPECT_EQ(inches["units"], "in");
  EXPECT_EQ(mm["units"], "mm");

  // The stored calculation stays in mm.
  ASSERT_EQ(inches["values"].size(), 10u);
  for (const auto& [key, value] : mm["values"].items()) {
    const double expected = value.get<double>();
    EXPECT_NEAR(inches["values"][key].get<double>(), expected, 1e-12 * std::fabs(expected))
        << key;
  }
  // The label texts: 3 decimals of the inches.
  for (const char* key : {"Rk", "Rkm", "B1", "B2"}) {
    const std::string text = inches[key];
    ASSERT_EQ(text.size() - text.find('.'), 4u) << key << " " << text;
    EXPECT_NEAR(std::stod(text), std::stod(mm[key].get<std::string>()) / 25.4, 0.0005 + 0.005 / 25.4)
        << key;
  }
  // Areas and masses are no lengths: the reference block is the same.
  EXPECT_EQ(inches["reference"], mm["reference"]);
  EXPECT_EQ(inches["script"], mm["script"]);  // the drawing script stays in mm

  int lengths = 0;
  for (const char* part : {"pattern", "eccentric"}) {
    ASSERT_EQ(inches.contains(part), mm.contains(part)) << part;
    if (mm.contains(part)) {
      ExpectInches(mm[part], inches[part], part, true, lengths);
    }
  }
  if (mm.contains("pattern")) {
    EXPECT_GT(lengths, 10);
  }
  // The "_mm" keys hold mm in both runs; their unit-free twins the run's
  // units. An eccentric case has them in "eccentric" and in every course.
  const int twinsIn = ExpectUnitFreeTwins(inches, 25.4, "in");
  const int twinsMm = ExpectUnitFreeTwins(mm, 1.0, "mm");
  EXPECT_EQ(twinsIn, twinsMm);
  if (mm.contains("eccentric") && mm["eccentric"].contains("closure_mm")) {
    EXPECT_GE(twinsIn, 3 + static_cast<int>(mm["pattern"]["courses"].size()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InchesAreMmOver254,
    testing::Values(
        UnitsCase{"plain", {"0.125", "12", "20", "16"}, {"3.175", "304.8", "508", "406.4"}},
        // Option values typed in inches give the drawing of their mm.
        UnitsCase{"sheet_gap_courses",
                  {"--gap", "0.5", "--fit-sheet", "48x96", "--sheet-margin", "0.375", "--courses",
                   "2", "--bend-lines", "2", "--allowance-large", "0.75", "--weld-gap", "0.125",
                   "0.125", "12", "20", "16"},
                  {"--gap", "12.7", "--fit-sheet", "1219.2x2438.4", "--sheet-margin", "9.525",
                   "--courses", "2", "--bend-lines", "2", "--allowance-large", "19.05",
                   "--weld-gap", "3.175", "3.175", "304.8", "508", "406.4"}},
        UnitsCase{"pieces_lap",
                  {"--pieces", "3", "--lap", "0.5", "--allowance-small", "1", "0.125", "12", "20",
                   "16"},
                  {"--pieces", "3", "--lap", "12.7", "--allowance-small", "25.4", "3.175",
                   "304.8", "508", "406.4"}},
        UnitsCase{"eccentric_offset",
                  {"--offset", "2.5", "--stations", "8", "--bend-lines", "2", "--pieces", "2",
                   "0.125", "12", "20", "16"},
                  {"--offset", "63.5", "--stations", "8", "--bend-lines", "2", "--pieces", "2",
                   "3.175", "304.8", "508", "406.4"}},
        // Each course of an eccentric reducer has its own closure.
        UnitsCase{
            "eccentric_courses",
            {"--offset", "2.5", "--courses", "3", "--weld-gap", "0.125", "0.125", "12", "20", "16"},
            {"--offset", "63.5", "--courses", "3", "--weld-gap", "3.175", "3.175", "304.8", "508",
             "406.4"}},
        UnitsCase{"eccentric_on_a_sheet",
                  {"--flat", "--fit-sheet", "40x60", "0.125", "12", "20", "16"},
                  {"--flat", "--fit-sheet", "1016x1524", "3.175", "304.8", "508", "406.4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageUnitsCli, BatchLinesAreTypedInTheUnitsAsked) {
  const kvo_test::Finished batch =
      Run({"--batch", "--units", "in"}, "0.125\t12\t20\t16\n0.001\t12\t20\t16\n");
  ASSERT_EQ(batch.status, 0) << batch.err;
  const std::string first = batch.out.substr(0, batch.out.find('\n'));
  const std::string second = batch.out.substr(first.size() + 1);
  const Json line = Json::parse(first);
  const Json single = RunJson({"--units", "in", "0.125", "12", "20", "16"});
  EXPECT_EQ(line, single);
  // 0.001 in is 0.0254 mm: under the 0.1 mm the thickness needs.
  const Json refused = Json::parse(second);
  EXPECT_EQ(refused["outcome"], "check");
  EXPECT_EQ(refused["focus"], "EditS");
  EXPECT_EQ(refused["units"], "in");
}

TEST_F(LanguageUnitsCli, InchesInTheReport) {
  // 12 x 20 x 16 in, read back from the report's lines.
  const kvo_test::Finished run = Run({"--units", "in", "--lang", "en", "--flat", "0.125", "12",
                                      "20", "16"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Offset of the axes: 4.000 in,"), std::string::npos) << run.out;
  const Json mm = RunJson({"--flat", "3.175", "304.8", "508", "406.4"});
  char expected[64];
  std::snprintf(expected, sizeof expected, "Blank: %.3f x %.3f in",
                mm["eccentric"]["blank"][0].get<double>() / 25.4,
                mm["eccentric"]["blank"][1].get<double>() / 25.4);
  EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
}

// The drawing script is in mm whatever the case is typed in: the eccentric
// script of a case typed in inches is the one of the same case typed in mm,
// its closure line included (once written in inches and labelled mm).
TEST_F(LanguageUnitsCli, TheEccentricScriptIsInMmWhateverTheCaseIsTypedIn) {
  const std::vector<std::vector<std::string>> cases = {
      {"--scr", "--flat", "--units", "in", "--lap", "0.5", "0.125", "12", "20", "16"},
      {"--scr", "--flat", "--lap", "12.7", "3.175", "304.8", "508", "406.4"}};
  std::vector<std::string> scripts;
  for (const std::vector<std::string>& args : cases) {
    const kvo_test::Finished run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& entry : fs::directory_iterator(work_))
      if (entry.path().extension() == ".scr") {
        scripts.push_back(kvo_test::ReadWholeFile(entry.path()));
        fs::remove(entry.path());
      }
  }
  ASSERT_EQ(scripts.size(), 2u);
  // A closure of a tenth of a micrometre, which the inch value rounded away.
  EXPECT_NE(scripts[1].find("-0.0001 mm"), std::string::npos) << scripts[1];
  EXPECT_TRUE(scripts[0] == scripts[1]) << scripts[0].substr(0, 200) << "\n"
                                        << scripts[1].substr(0, 200);
}

// A length the user typed is restated with the decimals it was typed with
// (at least the format's, at most 3 in mm and 4 in inches), in the report
// and on the job sheet, in either language; what the program computes keeps
// the format's decimals.
struct TypedCase {
  const char* name;
  std::vector<std::string> args;  // options and texts, without --lang
  const char* lang;
  std::vector<std::string> said;  // in the report and on the job sheet
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedLengthsAsTyped : public LanguageUnitsCli,
                            public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedLengthsAsTyped, InTheReportAndOnTheJobSheet) {
  const TypedCase& c = GetParam();
  std::vector<std::string> args = {"--lang", c.lang, "--pieces", "2", "--job-sheet", "j.pdf"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const kvo_test::Finished run = Run(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto [status, text] =
      reader_checks::RunCommand("pdftotext " + reader_checks::Quote(work_ / "j.pdf") + " -");
  ASSERT_EQ(status, 0) << text;
  // The sheet's lines as one, whatever pdftotext breaks.
  std::string sheet;
  for (std::istringstream words(text); words;) {
    std::string word;
    if (words >> word) sheet += (sheet.empty() ? "" : " ") + word;
  }
  for (const std::string& said : c.said) {
    EXPECT_NE(run.out.find(said), std::string::npos) << said << "\n" << run.out;
    EXPECT_NE(sheet.find(said), std::string::npos) << said << "\n" << sheet;
  }
  // The piece's blank is computed: the format's decimals, 2 in mm, 3 in inches.
  const bool inches = std::find(c.args.begin(), c.args.end(), "in") != c.args.end();
  // "Заготовка части" or, where the pieces differ, "Наибольшая заготовка части".
  const std::regex blank(inches ? R"((Piece blank|аготовка части): \d+\.\d{3} x \d+\.\d{3} )"
                                : R"((Piece blank|аготовка части): \d+\.\d{2} x \d+\.\d{2} )");
  EXPECT_TRUE(std::regex_search(run.out, blank)) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedLengthsAsTyped,
    testing::Values(TypedCase{"weld_gap_3_175_mm",
                              {"--weld-gap", "3.175", "0.5", "200", "400", "300"},
                              "ru",
                              {"зазор под сварку 3.175 мм"}},
                    TypedCase{"weld_gap_3_175_mm_english",
                              {"--weld-gap", "3.175", "0.5", "200", "400", "300"},
                              "en",
                              {"weld gap 3.175 mm"}},
                    // A whole number prints as it always did; so does one typed
                    // with more decimals than the cap.
                    TypedCase{"weld_gap_2_mm",
                              {"--weld-gap", "2", "0.5", "200", "400", "300"},
                              "ru",
                              {"зазор под сварку 2.00 мм"}},
                    TypedCase{"weld_gap_beyond_the_cap",
                              {"--weld-gap", "3.17549", "0.5", "200", "400", "300"},
                              "en",
                              {"weld gap 3.18 mm"}},
                    TypedCase{"weld_gap_0_125_in",
                              {"--units", "in", "--weld-gap", "0.125", "0.125", "12", "20", "16"},
                              "en",
                              {"weld gap 0.125 in"}},
                    TypedCase{"lap_and_allowance_in_inches",
                              {"--units", "in", "--lap", "0.0625", "--allowance-small", "0.5",
                               "0.125", "12", "20", "16"},
                              "ru",
                              {"нахлест 0.0625 дюйм", "малая кромка 0.500 дюйм"}},
                    TypedCase{"allowances_in_mm",
                              {"--allowance-large", "12.345", "--allowance-small", "7.5", "0.5",
                               "200", "400", "300"},
                              "en",
                              {"large end 12.345 mm", "small end 7.50 mm"}},
                    // The eccentric reducer's offset is typed too.
                    TypedCase{"offset_in_mm",
                              {"--offset", "60.125", "0.5", "200", "400", "300"},
                              "ru",
                              {"60.125 мм"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The gap and the sheet's margin as typed, where the report names them.
TEST_F(LanguageUnitsCli, GapAndMarginAsTyped) {
  const kvo_test::Finished gap =
      Run({"--pieces", "3", "--gap", "7.125", "0.5", "200", "400", "300"});
  ASSERT_EQ(gap.status, 0) << gap.err;
  EXPECT_NE(gap.out.find("Зазор между заготовками: 7.125 мм"), std::string::npos) << gap.out;
  const kvo_test::Finished margin = Run({"--lang", "en", "--fit-sheet", "1250x2500",
                                         "--sheet-margin", "12.125", "0.5", "200", "400", "300"});
  ASSERT_EQ(margin.status, 0) << margin.err;
  EXPECT_NE(margin.out.find("Sheet 1250.00 x 2500.00 mm, margin 12.125 mm:"), std::string::npos)
      << margin.out;
  // The default gap, 10 mm, is nobody's typing: in inches the format's 3
  // decimals.
  const kvo_test::Finished byDefault =
      Run({"--units", "in", "--pieces", "2", "0.125", "12", "20", "16"});
  ASSERT_EQ(byDefault.status, 0) << byDefault.err;
  EXPECT_NE(byDefault.out.find("Зазор между заготовками: 0.394 дюйм"), std::string::npos)
      << byDefault.out;
}

}  // namespace
