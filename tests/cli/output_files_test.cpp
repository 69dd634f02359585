// The files of one run: every file it writes is a file of its own, however
// it is named, and standard output is taken by one of them at most.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <optional>
#include <string>

#include "../script/temp_folder.h"
#include "cli/cli.h"

namespace {

namespace fs = std::filesystem;

const calc::FieldTexts kTexts{"0.5", "200", "400", "300"};

struct Files {
  const char* name;
  bool scr = false;
  std::optional<std::string> dxf, svg, templateFile, jobSheet;
  bool json = false;
  const char* says = nullptr;  // the refusal, or null when the files are distinct
};

// The message of the refusal, "" when the run may go on.
std::string Refusal(const Files& f, const fs::path& folder) {
  cli::Options o;
  o.writeScript = f.scr;
  o.folder = folder;
  const auto in = [&folder](const std::optional<std::string>& name) {
    return name ? std::optional<fs::path>(*name == "-" ? fs::path("-") : folder / *name)
                : std::nullopt;
  };
  o.pattern.dxf = in(f.dxf);
  o.pattern.svg = in(f.svg);
  o.print.templateFile = in(f.templateFile);
  o.print.jobSheet = in(f.jobSheet);
  try {
    cli::CheckOutputFiles(o, kTexts, f.json);
  } catch (const cli::UsageError& e) {
    return e.what();
  }
  return "";
}

TEST(OutputFiles, EveryFileOfARunIsItsOwnThroughLinksToo) {
  script_test::TempFolder folder;
  const fs::path& d = folder.Path();
  // A link to a file, a hard link of another, and a link into a subfolder.
  ASSERT_TRUE(std::ofstream(d / "real.dxf") << "x");
  fs::create_symlink("real.dxf", d / "link.dxf");
  ASSERT_TRUE(std::ofstream(d / "other.pdf") << "y");
  fs::create_hard_link(d / "other.pdf", d / "hard.pdf");
  fs::create_directory(d / "sub");
  fs::create_directory_symlink("sub", d / "alias");

  const Files cases[] = {
      {"distinct", true, "p.dxf", "p.svg", "t.pdf", "j.pdf"},
      {"script_named_as_dxf", true, "400x200x300x0.5.scr", {}, {}, {}, false, "--scr and --dxf"},
      {"same_path_written_twice", false, "p", "./p", {}, {}, false, "--dxf and --svg"},
      {"symbolic_link", false, "link.dxf", "real.dxf", {}, {}, false, "--dxf and --svg"},
      {"hard_link", false, {}, {}, "other.pdf", "hard.pdf", false, "--template and --job-sheet"},
      {"folder_link", false, "sub/p.dxf", {}, {}, "alias/p.dxf", false, "--dxf and --job-sheet"},
      {"standard_output_once", false, "-", "p.svg", {}, {}},
      {"standard_output_twice", false, "-", "-", {}, {}, false, "--dxf and --svg"},
      {"standard_output_with_json", false, {}, "-", {}, {}, true, "--svg -"},
  };
  for (const Files& f : cases) {
    SCOPED_TRACE(f.name);
    const std::string message = Refusal(f, d);
    if (f.says == nullptr) {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_NE(message.find(f.says), std::string::npos) << message;
    }
  }
  // Nothing was written or removed by the check.
  EXPECT_EQ(folder.Entries(),
            (std::set<std::string>{"alias", "hard.pdf", "link.dxf", "other.pdf", "real.dxf", "sub"}));
}

}  // namespace
