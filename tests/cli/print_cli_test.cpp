// kvo-razv's printed files as the front end handles them: the options, the
// "template" key, the report lines and the exit statuses. The files
// themselves are read back in tests/export/check_pdf.py.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli/print_options.h"

namespace {

namespace fs = std::filesystem;

class PrintCli : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kvo_print_cli.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  cli::Options WithFiles(const cli::PrintArguments& print,
                         const cli::PatternArguments& pattern = {}) {
    cli::Options options;
    options.osmode = "15359";
    options.pattern = cli::ReadPatternOptions(pattern, false);
    options.print = cli::ReadPrintOptions(print, false);
    return options;
  }

  std::string File(const char* name) const { return (folder_ / name).string(); }
  static std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
};

std::string UsageMessage(const cli::PrintArguments& print, bool batch) {
  try {
    cli::ReadPrintOptions(print, batch);
  } catch (const cli::UsageError& e) {
    return e.what();
  }
  return "";
}

TEST(PrintOptionsTest, BadCombinationsAreUsageErrors) {
  struct Case {
    cli::PrintArguments print;
    bool batch;
    const char* says;
  };
  const Case cases[] = {
      {{"t.pdf", "A5", std::nullopt}, false, "A4, A3, Letter"},
      {{"t.pdf", "a4", std::nullopt}, false, "A4, A3, Letter"},
      {{std::nullopt, "A3", "j.pdf"}, false, "--paper"},
      {{"t.pdf", std::nullopt, std::nullopt}, true, "--batch"},
      {{std::nullopt, std::nullopt, "j.pdf"}, true, "--batch"},
      {{"out/", std::nullopt, std::nullopt}, false, "folder"},
  };
  for (const Case& c : cases) {
    const std::string message = UsageMessage(c.print, c.batch);
    EXPECT_NE(message.find(c.says), std::string::npos) << "'" << message << "'";
  }
  EXPECT_EQ(UsageMessage({"t.pdf", "Letter", "j.pdf"}, false), "");
  const cli::PrintOptions o =
      cli::ReadPrintOptions({"t.pdf", "A3", std::nullopt}, false);
  EXPECT_EQ(o.paper, exporter::Paper::A3);
  EXPECT_EQ(cli::ReadPrintOptions({"t.pdf", {}, {}}, false).paper, exporter::Paper::A4);
}

// The case's JSON is the same with and without the files; the template
// adds its key at the end.
TEST_F(PrintCli, TemplateKeyComesLastAndChangesNothingElse) {
  const calc::FieldTexts texts{"0.5", "200", "400", "300"};
  cli::Options plain;
  plain.osmode = "15359";
  nlohmann::ordered_json expected = cli::CaseToJson(texts, plain);

  const cli::Options jobSheet = WithFiles({std::nullopt, std::nullopt, File("j.pdf")});
  EXPECT_EQ(cli::Dump(cli::CaseToJson(texts, jobSheet)), cli::Dump(expected));

  const cli::Options both = WithFiles({File("t.pdf"), "Letter", File("j2.pdf")});
  expected["template"] = {{"pages", 13},       {"rows", 2},
                          {"cols", 6},         {"orientation", "portrait"},
                          {"paper", "Letter"}, {"skipped", 0}};
  EXPECT_EQ(cli::Dump(cli::CaseToJson(texts, both)), cli::Dump(expected));
  EXPECT_TRUE(fs::exists(folder_ / "t.pdf"));
  EXPECT_TRUE(fs::exists(folder_ / "j2.pdf"));
}

// A pattern option given at its default lists nothing more in the printed
// files: the bytes of no option. The report still has its "Раскрой"
// section and the JSON its "pattern" key, which follow the options given.
TEST_F(PrintCli, ADefaultGivenExplicitlyPrintsTheFilesOfNone) {
  const calc::FieldTexts texts{"0.5", "200", "400", "300"};
  const auto printed = [&](const cli::PatternArguments& pattern, const std::string& name) {
    const cli::Options options =
        WithFiles({File((name + "_t.pdf").c_str()), std::nullopt, File((name + "_j.pdf").c_str())},
                  pattern);
    const cli::CaseResult r = cli::RunCase(texts, options);
    std::ostringstream out, err;
    cli::WriteReport(r, out, err);
    return std::pair{ReadWhole(folder_ / (name + "_t.pdf")) + ReadWhole(folder_ / (name + "_j.pdf")),
                     out.str()};
  };
  const auto [none, noneReport] = printed({}, "none");
  ASSERT_FALSE(none.empty());
  EXPECT_EQ(noneReport.find("Раскрой:"), std::string::npos);
  cli::PatternArguments pieces;
  pieces.pieces = "1";
  cli::PatternArguments several;
  several.bendLines = "0";
  several.gap = "10";
  several.courses = "1";
  several.weldGap = "0";
  several.allowanceSmall = "0";
  for (const auto& [name, pattern] : {std::pair{"pieces", pieces}, {"several", several}}) {
    const auto [bytes, report] = printed(pattern, name);
    EXPECT_TRUE(bytes == none) << name;
    EXPECT_NE(report.find("Раскрой:"), std::string::npos) << name;
  }
  cli::PatternArguments two;
  two.pieces = "2";
  EXPECT_FALSE(printed(two, "two").first == none);
  cli::Options json = WithFiles({}, pieces);
  EXPECT_TRUE(cli::CaseToJson(texts, json).contains("pattern"));
}

TEST_F(PrintCli, ReportNamesTheFilesWritten) {
  const cli::CaseResult r = cli::RunCase({"0.5", "200", "400", "300"},
                                         WithFiles({File("t.pdf"), std::nullopt, File("j.pdf")}));
  std::ostringstream out, err;
  cli::WriteReport(r, out, err);
  EXPECT_NE(out.str().find("Шаблон 1:1: " + File("t.pdf") +
                           " (записан): бумага A4, книжная, 2 x 6 листов, печатаются 12, "
                           "пустых 0, всего страниц 13\n"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("Карта раскроя: " + File("j.pdf") + " (записана)\n"), std::string::npos);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(cli::CaseExitStatus(r), cli::kExitOk);
}

// Too many pages: no file, the reason on the error stream, exit status 5;
// the job sheet of the same run, made all the same, is not written either:
// a failed run changes nothing, and says which files it left.
TEST_F(PrintCli, RefusedTemplateIsReportedWithStatus5) {
  const cli::CaseResult r = cli::RunCase({"1", "4000", "8000", "3000"},
                                         WithFiles({File("t.pdf"), std::nullopt, File("j.pdf")}));
  const nlohmann::ordered_json j = cli::ToJson(r);
  ASSERT_TRUE(j.contains("template"));
  EXPECT_EQ(j["template"]["fits"], false);
  EXPECT_NE(j["template"]["message"].get<std::string>().find("не больше 250"), std::string::npos);
  std::ostringstream out, err;
  cli::WriteReport(r, out, err);
  EXPECT_NE(err.str().find("Шаблон не записан: Шаблон 1:1 на бумаге A4 занял бы"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(cli::CaseExitStatus(r), cli::kExitWriteFailed);
  EXPECT_FALSE(fs::exists(folder_ / "t.pdf"));
  EXPECT_FALSE(fs::exists(folder_ / "j.pdf"));
  EXPECT_NE(err.str().find("Файлы не записаны, так как запуск не удался (ничего не изменено): " +
                           File("t.pdf") + ", " + File("j.pdf")),
            std::string::npos)
      << err.str();
  const std::string unchanged = "запуск не удался; файл не изменен";
  EXPECT_EQ(j["not_written"],
            nlohmann::ordered_json::array({{{"file", File("t.pdf")}, {"reason", unchanged}},
                                           {{"file", File("j.pdf")}, {"reason", unchanged}}}));
}

// A sheet that no split fits leaves no pattern to print: the pattern's
// status (1) stands, and the template says why it is missing.
TEST_F(PrintCli, NoTemplateWithoutAPattern) {
  cli::PatternArguments pattern;
  pattern.fitSheet = "10x10";
  const cli::CaseResult r =
      cli::RunCase({"0.5", "200", "400", "300"},
                   WithFiles({File("t.pdf"), std::nullopt, std::nullopt}, pattern));
  const nlohmann::ordered_json j = cli::ToJson(r);
  EXPECT_EQ(j["pattern"]["fits"], false);
  EXPECT_EQ(j["template"]["fits"], false);
  EXPECT_EQ(cli::CaseExitStatus(r), cli::kExitCheck);
  EXPECT_FALSE(fs::exists(folder_ / "t.pdf"));
}

TEST_F(PrintCli, WriteFailureNamesTheFile) {
  const cli::CaseResult r = cli::RunCase(
      {"0.5", "200", "400", "300"},
      WithFiles({(folder_ / "missing" / "t.pdf").string(), std::nullopt, std::nullopt}));
  std::ostringstream out, err;
  cli::WriteReport(r, out, err);
  EXPECT_NE(
      err.str().find("Файл не записан: Не удалось записать файл \"" +
                     (folder_ / "missing" / "t.pdf").string() + "\":\nпапка не найдена"),
      std::string::npos)
      << err.str();
  EXPECT_EQ(cli::CaseExitStatus(r), cli::kExitWriteFailed);
}

}  // namespace

namespace {

// A run either writes every file it was asked for or changes none of them:
// an earlier job sheet survives a run whose sheet no split fits, and no
// script, DXF, SVG or template appears; the same run without the sheet
// writes all five.
TEST_F(PrintCli, AFailedRunChangesNoneOfItsFiles) {
  const std::string earlier = "an earlier job sheet";
  {
    std::ofstream(folder_ / "j.pdf") << earlier;
  }
  const auto run = [this](std::optional<std::string> sheet) {
    cli::PatternArguments pattern;
    pattern.dxf = File("p.dxf");
    pattern.svg = File("p.svg");
    pattern.fitSheet = std::move(sheet);
    cli::Options options = WithFiles({File("t.pdf"), std::nullopt, File("j.pdf")}, pattern);
    options.writeScript = true;
    options.folder = folder_;
    return cli::RunCase({"0.5", "200", "400", "300"}, options);
  };
  const cli::CaseResult failed = run("10x10");
  EXPECT_EQ(cli::CaseExitStatus(failed), cli::kExitCheck);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename());
  EXPECT_EQ(names, std::set<std::string>{"j.pdf"});
  std::ifstream in(folder_ / "j.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), earlier);
  const nlohmann::ordered_json j = cli::ToJson(failed);
  EXPECT_EQ(j["not_written"].size(), 5u) << j["not_written"].dump();
  EXPECT_FALSE(failed.IfCalculated()->scriptWritten);

  const cli::CaseResult done = run(std::nullopt);
  EXPECT_EQ(cli::CaseExitStatus(done), cli::kExitOk);
  names.clear();
  for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"400x200x300x0.5.scr", "j.pdf", "p.dxf", "p.svg",
                                          "t.pdf"}));
  EXPECT_FALSE(cli::ToJson(done).contains("not_written"));
}

}  // namespace
