// The kvo-razv logic called directly: one case as JSON, batch lines, and the
// guarantees of the output (valid UTF-8, values that read back exactly).

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "cli/batch_input.h"
#include "cli/cli.h"
#include "stored_values.h"
#include "test_names.h"

namespace {

using Json = nlohmann::ordered_json;

cli::Options NoFiles(std::string osmode = "15359") {
  cli::Options options;
  options.osmode = std::move(osmode);
  return options;
}

Json Case(const calc::FieldTexts& texts) { return cli::CaseToJson(texts, NoFiles()); }

// Parses one output line; nlohmann rejects text that is not valid UTF-8.
Json ParseLine(const std::string& line) {
  EXPECT_EQ(line.find('\n'), std::string::npos) << "one object, one line";
  return Json::parse(line);
}

std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// Expected texts worked out independently: with these inputs k is 0.5 at
// both ends, so DnNeitr = 399.5, DvNeitr = 199.5, Alfa = atan(100 / H), and
// Rk = 399.5 / (2 sin Alfa), Fi = pi sin Alfa.
struct CalculatedCase {
  calc::FieldTexts texts;
  int layout;
  std::string angle, hint, rk, rkm, b1, b2, referenceStart;
};

void PrintTo(const CalculatedCase& c, std::ostream* os) { calc::PrintTo(c.texts, os); }

class Calculated : public testing::TestWithParam<CalculatedCase> {};

TEST_P(Calculated, CarriesTheLabelTextsAndTheScript) {
  const auto& c = GetParam();
  const Json j = Case(c.texts);
  EXPECT_EQ(Keys(j),
            (std::vector<std::string>{"outcome", "layout", "angle", "hint", "Rk", "Rkm", "B1", "B2",
                                      "reference", "values", "script_name", "script", "height", "units"}));
  EXPECT_EQ(j["outcome"], "calculated");
  EXPECT_EQ(j["layout"], c.layout);
  EXPECT_EQ(j["angle"], c.angle);
  EXPECT_EQ(j["hint"], c.hint);
  EXPECT_EQ(j["Rk"], c.rk);
  EXPECT_EQ(j["Rkm"], c.rkm);
  EXPECT_EQ(j["B1"], c.b1);
  EXPECT_EQ(j["B2"], c.b2);
  const std::string reference = j["reference"];
  EXPECT_EQ(reference.rfind(c.referenceStart, 0), 0u) << reference;
  EXPECT_EQ(reference.find('\n'), std::string::npos);

  const std::string name = "400x200x" + c.texts.h + "x0.5.scr";
  EXPECT_EQ(j["script_name"], name);
  const std::string script = j["script"];
  EXPECT_EQ(script.rfind("_osmode\r\n0\r\n_spline\r\n", 0), 0u);
  EXPECT_TRUE(script.ends_with("\r\n_osmode\r\n15359\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Calculated,
    testing::Values(
        CalculatedCase{{"0.5", "200", "400", "300"},
                       1,
                       "56.92°",
                       "56°55'",
                       "631.66",
                       "315.44",
                       "1058.57",
                       "459.50",
                       "Заготовка: площадь 0.486 кв. м;\rвес (кг): стальная - 1.909; алюминиевая "
                       "- 0.659;\rмедная - 2.140.\rРазвертка: площадь 0.298 кв. м;"},
        CalculatedCase{{"0.5", "200", "400", "100"},
                       2,
                       "52.72°",
                       "52°43'",
                       "282.49",
                       "141.07",
                       "564.98",
                       "453.59",
                       "Заготовка: площадь 0.26 кв. м;\rвес (кг): стальная - 1.01; алюминиевая - "
                       "0.35;\rмедная - 1.13.\rРазвертка: площадь 0.13 кв. м;"}),
    kvo_test::ParamName());

TEST(Credits, SumOf9604IsFlaggedAndStillCalculated) {
  const Json credited = Case({"4", "2000", "4000", "3600"});
  EXPECT_EQ(credited["outcome"], "calculated");
  EXPECT_EQ(credited["credits"], true);
  EXPECT_EQ(credited["layout"], 1);

  // Any other sum leaves the key out, and so does a sum that only rounds to
  // 9604 in decimal.
  EXPECT_FALSE(Case({"0.5", "200", "400", "300"}).contains("credits"));
  EXPECT_FALSE(Case({"4", "2000", "4000", "3600.0000000001"}).contains("credits"));
}

// Outcomes other than "calculated": only the message, the focus of a check,
// and the height.
struct FailedCase {
  calc::FieldTexts texts;
  std::string outcome;
  std::string message;
  std::string focus;  // empty for an error
};

void PrintTo(const FailedCase& c, std::ostream* os) {
  *os << c.outcome << " ";
  calc::PrintTo(c.texts, os);
}

class Failed : public testing::TestWithParam<FailedCase> {};

TEST_P(Failed, GivesTheWindowsMessage) {
  const auto& c = GetParam();
  const Json j = Case(c.texts);
  EXPECT_EQ(j["outcome"], c.outcome);
  EXPECT_EQ(j["message"], c.message);
  if (c.focus.empty()) {
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"outcome", "message", "height", "units"}));
  } else {
    EXPECT_EQ(j["focus"], c.focus);
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"outcome", "message", "focus", "height", "units"}));
  }
}

const std::string k400Digits = "1" + std::string(399, '0');

INSTANTIATE_TEST_SUITE_P(
    ChecksAndErrors, Failed,
    testing::Values(
        FailedCase{{"0.05", "x", "y", "0"},
                   "check",
                   "Толщина материала \rдолжна быть не менее 0.1 мм!",
                   "EditS"},
        FailedCase{{"0.5", "1.09", "400", "300"},
                   "check",
                   "Необходимо увеличить \rменьший из диаметров!",
                   "EditDv"},
        FailedCase{{"1", "200", "201.99", "300"},
                   "check",
                   "Необходимо увеличить \rбольший из диаметров!",
                   "EditDn"},
        FailedCase{{"1", "200", "400", "1.99"},
                   "check",
                   "Необходимо увеличить \rвысоту перехода!",
                   "EditH"},
        FailedCase{{"0.5", "abc", "400", "300"},
                   "error",
                   "'abc' is not a valid floating point value.",
                   ""},
        FailedCase{
            {"", "200", "400", "300"}, "error", "'' is not a valid floating point value.", ""},
        // The exponent stops at 500: a digit is left over.
        FailedCase{{"0.5", "200", "400", "1e5000"},
                   "error",
                   "'1e5000' is not a valid floating point value.",
                   ""},
        // Parsed, but beyond the double range when stored.
        FailedCase{{"0.5", "200", "400", "1e400"}, "error", "Floating point overflow.", ""},
        FailedCase{{"0.5", "200", k400Digits, "300"}, "error", "Floating point overflow.", ""},
        // Stored fine; Rk leaves the double range in the geometry.
        FailedCase{{"0.5", "1000", "1001", "1e306"}, "error", "Floating point overflow.", ""}),
    kvo_test::ParamName());

struct HeightCase {
  std::string dn, dv;
  Json expected;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "Dn " << c.dn << " Dv " << c.dv; }

class Height : public testing::TestWithParam<HeightCase> {};

TEST_P(Height, IsReportedForEveryOutcome) {
  const auto& c = GetParam();
  // The thickness fails, so only the height depends on the diameters.
  const Json j = Case({"0", c.dv, c.dn, "300"});
  EXPECT_EQ(j["height"], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Diameters, Height,
    testing::Values(HeightCase{"400", "200", {{"outcome", "height"}, {"text", "567"}}},
                    HeightCase{"250", "200", {{"outcome", "height"}, {"text", "142"}}},
                    HeightCase{"200", "200", {{"outcome", "height"}, {"text", "0"}}},
                    HeightCase{"100",
                               "200",
                               {{"outcome", "check"},
                                {"message", "Необходимо увеличить \rбольший из диаметров!"},
                                {"focus", "EditDn"}}},
                    // EditDn is read first.
                    HeightCase{"4x",
                               "y",
                               {{"outcome", "error"},
                                {"message", "'4x' is not a valid floating point value."}}}),
    kvo_test::ParamName());

// The numbers of "values" must read back to the very doubles of the
// calculation, including ones that need 17 significant digits.
TEST(Values, ReadBackToTheSameDoubles) {
  const std::vector<calc::FieldTexts> cases = {{"0.5", "200", "400", "300"},
                                               {"0.5", "200", "400", "100"},
                                               {"5", "40", "80", "33.3"},
                                               {"0.1", "0.23", "0.4300000000000001", "0.3"},
                                               {"1.7", "3.74", "123456.789", "0.1e5"},
                                               {"0.5", "1000", "1001", "1e100"}};
  for (const auto& texts : cases) {
    const calc::CalculateResult expected = calc::Calculate(texts);
    ASSERT_TRUE(std::holds_alternative<calc::Development>(expected)) << texts.dv;
    const Json j = ParseLine(cli::Dump(Case(texts)));
    ASSERT_EQ(j["outcome"], "calculated") << texts.dn;
    ExpectValuesReadBack(j["values"], std::get<calc::Development>(expected).values, texts.dn);
  }
}

// Lines of batch input: the field split, the CR of CR LF, and bad bytes.
struct LineCase {
  const char* name;
  std::string line;
  std::string outcome;
  std::string message;  // empty: not compared
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class BatchLine : public testing::TestWithParam<LineCase> {};

TEST_P(BatchLine, GivesOneValidObject) {
  const auto& c = GetParam();
  const std::string text = cli::HandleBatchLine(c.line, NoFiles());
  const Json j = ParseLine(text);
  EXPECT_EQ(j["outcome"], c.outcome);
  if (!c.message.empty()) {
    EXPECT_EQ(j["message"], c.message);
  }
  if (c.outcome == "input") {
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"outcome", "message"}));
  } else {
    EXPECT_TRUE(j.contains("height"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchLine,
    testing::Values(
        LineCase{"Plain", "0.5\t200\t400\t300", "calculated", ""},
        LineCase{"CrLf", "0.5\t200\t400\t300\r", "calculated", ""},
        // Only one CR belongs to the line end; a second one is in the text.
        LineCase{"TwoCr", "0.5\t200\t400\t300\r\r", "error",
                 "'300\r' is not a valid floating point value."},
        LineCase{"CrInsideField", "0.5\t2\r00\t400\t300", "error",
                 "'2\r00' is not a valid floating point value."},
        LineCase{"Empty", "", "input",
                 "expected 4 texts separated by 3 TABs (S, Dv, Dn, H), found 0 TABs"},
        LineCase{"MissingField", "0.5\t200\t400", "input",
                 "expected 4 texts separated by 3 TABs (S, Dv, Dn, H), found 2 TABs"},
        LineCase{"ExtraField", "0.5\t200\t400\t300\t1", "input",
                 "expected 4 texts separated by 3 TABs (S, Dv, Dn, H), found 4 TABs"},
        LineCase{"OnlyTabs", "\t\t\t", "error", "'' is not a valid floating point value."},
        LineCase{"SpacesKept", " 0.5 \t200\t400\t300 ", "calculated", ""},
        LineCase{"NulByte", std::string("0.5\t2") + '\0' + "00\t400\t300", "error",
                 std::string("'2") + '\0' + "00' is not a valid floating point value."},
        // Bytes that are no UTF-8 come back as U+FFFD.
        LineCase{"InvalidUtf8", "0.5\t\xff\xfe\t400\t300", "error",
                 "'\xEF\xBF\xBD\xEF\xBF\xBD' is not a valid floating point value."},
        LineCase{"TruncatedUtf8", "0.5\t\xD0\t400\t300", "error",
                 "'\xEF\xBF\xBD' is not a valid floating point value."},
        LineCase{"MegabyteNumber", "0.5\t200\t" + std::string((1 << 20) - 32, '0') + "400\t300",
                 "calculated", ""},
        LineCase{"MegabyteText", "0.5\t200\t400\t" + std::string((1 << 20) - 32, 'z'), "error", ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// A line of up to 1 MiB is read, its field quoted whole; a longer one is an
// "input" outcome that says the limit instead of echoing the line.
TEST(BatchLine, MegabyteLinesAreReadLongerOnesRefused) {
  const std::string prefix = "0.5\t200\t400\t";
  const std::string field((std::size_t{1} << 20) - prefix.size(), 'z');
  const Json j = ParseLine(cli::HandleBatchLine(prefix + field, NoFiles()));
  EXPECT_EQ(j["message"], "'" + field + "' is not a valid floating point value.");
  const Json longer = ParseLine(cli::HandleBatchLine(prefix + field + "z", NoFiles()));
  EXPECT_EQ(longer["outcome"], "input");
  EXPECT_EQ(longer["message"], "line of 1048577 bytes; at most 1048576 bytes (1 MiB) are read");
}

// The reader keeps a line whole up to the longest SplitBatchLine takes (1 MiB
// and a CR) and only its start beyond, counting the bytes to its LF without
// the one CR that SplitBatchLine drops, so both refuse a line by one length.
TEST(BatchLine, ReaderKeepsAMebibyteAndCountsTheRest) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const std::string most(kMiB, 'z');
  struct Read {
    std::string text;
    std::size_t length;
    bool whole;
  };
  struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<Read> lines;
  };
  const ReaderCase cases[] = {
      {"Empty", "", {}},
      {"LastWithoutLf", "a\tb\n\nc", {{"a\tb", 3, true}, {"", 0, true}, {"c", 1, true}}},
      {"CrKept", "a\r\n\r\r\n", {{"a\r", 1, true}, {"\r\r", 1, true}}},
      {"MebibyteAndCr", most + "\r\nx", {{most + "\r", kMiB, true}, {"x", 1, true}}},
      {"MebibyteAndByte", most + "zz\nx", {{most + "z", kMiB + 2, false}, {"x", 1, true}}},
      {"LongEndingInCr", most + "z\r\n", {{most + "z", kMiB + 1, false}}},
      {"LongAtTheEnd", most + "zz", {{most + "z", kMiB + 2, false}}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    cli::BatchLine line;
    for (const Read& expected : c.lines) {
      ASSERT_TRUE(cli::ReadBatchLine(in, line));
      EXPECT_TRUE(line.text == expected.text) << line.text.size() << " bytes kept";
      EXPECT_EQ(line.length, expected.length);
      EXPECT_EQ(line.whole, expected.whole);
      if (line.whole) {
        // A whole line is judged by SplitBatchLine as before.
        const cli::SplitLine split = cli::SplitBatchLine(line.text);
        EXPECT_EQ(split.message.starts_with("line of"), line.length > kMiB);
      }
    }
    EXPECT_FALSE(cli::ReadBatchLine(in, line));
    EXPECT_FALSE(in.bad());
  }
}

// The snap mode is bytes from a file written by hand; bytes that are not
// UTF-8 must not make the output invalid.
TEST(BatchLine, SnapModeBytesThatAreNoUtf8StillGiveValidJson) {
  const Json j = ParseLine(cli::HandleBatchLine("0.5\t200\t400\t300", NoFiles("\xCF\xF0\xE8")));
  const std::string script = j["script"];
  EXPECT_TRUE(script.ends_with("_osmode\r\n\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\r\n"));
}

TEST(BatchLine, SplitKeepsEmptyAndSpacedTexts) {
  const cli::SplitLine split = cli::SplitBatchLine("\t 2 \t\t4\r");
  ASSERT_TRUE(split.texts);
  EXPECT_EQ(split.texts->s, "");
  EXPECT_EQ(split.texts->dv, " 2 ");
  EXPECT_EQ(split.texts->dn, "");
  EXPECT_EQ(split.texts->h, "4");
}

}  // namespace

namespace {

// The program's JSON writer against the library's, on the strings where
// escaping differs: quotes, backslashes, every control character, DEL,
// UTF-8 and bytes that are not UTF-8, in keys, values and arrays.
TEST(Dump, WritesTheLibrarysTextByteForByte) {
  std::string controls;
  for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
  const std::vector<std::string> texts = {"",
                                          "plain",
                                          "\"quoted\" \\ back",
                                          controls,
                                          "\x7f del",
                                          "0.0000,12.5000\r\n",
                                          "Толщина \rматериала °",
                                          std::string("bad \xff\xfe utf-8 \xd0"),
                                          std::string("nul \0 inside", 12)};
  Json object = Json::object();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    object[texts[i]] = texts[(i + 1) % texts.size()];
    object["n" + std::to_string(i)] = Json::array({texts[i], 0.1 * static_cast<double>(i), 7, true,
                                                   nullptr, Json::object({{"k", texts[i]}})});
  }
  object["big"] = 1.7976931348623157e308;
  object["tiny"] = 5e-324;
  object["negative"] = -12;
  EXPECT_EQ(cli::Dump(object), cli::DumpByLibrary(object));
  EXPECT_EQ(cli::Dump(Json::object()), "{}");
}

}  // namespace
