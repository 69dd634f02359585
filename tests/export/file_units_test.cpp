// The case's files in inches and in English: the same drawing as the mm
// files, every length divided by 25.4, the shop's lengths to the nearest
// 1/16 inch, no Russian left in an English file, and the Russian mm files
// untouched by either. The files are read back by tests/export/
// check_file_units.py (ezdxf, the SVG's XML, poppler-utils).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "../script/temp_folder.h"
#include "calc/calculate.h"
#include "calc/display_format.h"
#include "export/case_export.h"
#include "export/job_sheet.h"
#include "export/pdf_template.h"
#include "export/point_tables.h"
#include "i18n/language.h"
#include "plan/eccentric_part.h"
#include "reader_checks.h"
#include "script/script_text.h"

namespace {

// The request of a shape's parameters alone, as a file's name is made of.
plan::PatternRequest ShapeOf(const std::optional<plan::EccentricRequest>& eccentric) {
  plan::PatternRequest request;
  request.eccentric = eccentric;
  return request;
}

using calc::Units;
using exporter::FileFormat;

// ---- the shop's lengths ----------------------------------------------------

struct ShopCase {
  long double inches;
  const char* shop;  // ShopLength in inches
};

TEST(ShopLength, InchesWithTheNearestSixteenthInLowestTerms) {
  constexpr long double kHair = 1.0e-6L;  // in, either side of a 1/32 boundary
  const ShopCase cases[] = {
      {0.0L, "0.000 (0)"},
      {12.0L, "12.000 (12)"},
      {40.813L, "40.813 (40 13/16)"},
      {0.5L, "0.500 (1/2)"},
      {0.375L, "0.375 (3/8)"},
      {2.75L, "2.750 (2 3/4)"},
      {0.0626L, "0.063 (1/16)"},
      // Halfway between sixteenths: the nearer one on either side.
      {1.0L / 32 - kHair, "0.031 (0)"},
      {1.0L / 32 + kHair, "0.031 (1/16)"},
      {15.0L / 32 - kHair, "0.469 (7/16)"},
      {15.0L / 32 + kHair, "0.469 (1/2)"},
      {31.0L / 32 + kHair, "0.969 (1)"},
      {5.0L + 31.0L / 32 - kHair, "5.969 (5 15/16)"},
      // Negative: the sign once, before the whole number; none for a length
      // that rounds to 0.
      {-1.5L, "-1.500 (-1 1/2)"},
      {-0.25L, "-0.250 (-1/4)"},
      {-1.0L / 64, "-0.016 (0)"},
  };
  const calc::display::Format inches(Units::In);
  for (const ShopCase& c : cases) {
    const double mm = calc::Store(c.inches * calc::kMmPerInch);
    EXPECT_EQ(inches.ShopLength(mm), c.shop) << static_cast<double>(c.inches) << " in";
  }
  // In mm the shop reads the length as it is, with no fraction.
  EXPECT_EQ(calc::display::Format(Units::Mm).ShopLength(1036.6502), "1036.65");
  EXPECT_EQ(calc::display::Sixteenths(25.4 * 3), "3");
}

// ---- the files -------------------------------------------------------------

calc::Development Developed(const calc::FieldTexts& texts) {
  const calc::CalculateResult result = calc::Calculate(texts);
  EXPECT_TRUE(std::holds_alternative<calc::Development>(result));
  return std::get<calc::Development>(result);
}

// The same reducer typed in mm and in inches.
const calc::FieldTexts kMmTexts{"3.175", "304.8", "508", "406.4", Units::Mm};
const calc::FieldTexts kInchTexts{"0.125", "12", "20", "16", Units::In};

struct FilesCase {
  const char* name;
  plan::PatternRequest request;  // lengths in mm, as every front end hands them over
};

// Concentric in three pieces with bend lines, a lap and ticks; eccentric in
// two courses of two pieces with bend lines and ticks.
std::vector<FilesCase> Cases() {
  plan::PatternRequest concentric;
  concentric.options.pieces = 3;
  concentric.options.bendLines = 2;
  concentric.allowances.lap = 12.7;
  concentric.allowances.marks = pattern::Marks::Ticks;
  concentric.listed = true;

  plan::PatternRequest eccentric;
  eccentric.options.pieces = 2;
  eccentric.options.bendLines = 1;
  eccentric.courses = 2;
  eccentric.allowances.marks = pattern::Marks::Ticks;
  eccentric.listed = true;
  plan::EccentricRequest e;
  e.offset = 50.8;
  e.offsetText = "2";
  eccentric.eccentric = e;
  return {{"concentric", concentric}, {"eccentric", eccentric}};
}

struct FileKind {
  const char* name;  // the file's name in the folder, its extension telling the reader
  exporter::FileRequest request;
};

std::vector<FileKind> Kinds() {
  exporter::FileRequest dxf2000, dxf12, svg, pdfTemplate, job;
  dxf12.dxf = {exporter::DxfVersion::R12, exporter::OutlineStyle::Polyline};
  svg.format = FileFormat::Svg;
  pdfTemplate.format = FileFormat::Template;
  job.format = FileFormat::JobSheet;
  return {{"r2000.dxf", dxf2000},
          {"r12.dxf", dxf12},
          {"drawing.svg", svg},
          {"template.pdf", pdfTemplate},
          {"job.pdf", job}};
}

// Every file of the case, by name, in `units` (those it was typed in unless
// given).
std::map<std::string, std::string> Compose(const calc::FieldTexts& texts,
                                           plan::PatternRequest request,
                                           std::optional<Units> units = std::nullopt) {
  const calc::Development development = Developed(texts);
  request.units = units.value_or(texts.units);
  const plan::PlannedPattern plan = plan::PlanPattern(development, request);
  EXPECT_EQ(plan.status, plan::PlannedPattern::Status::Built) << plan.message;
  std::map<std::string, std::string> files;
  if (plan.status != plan::PlannedPattern::Status::Built) return files;
  for (const FileKind& kind : Kinds())
    files[kind.name] =
        exporter::ComposeCaseFile(kind.request, development, texts, request, plan).bytes;
  return files;
}

// The files written into `folder` as PREFIX-name.
std::vector<std::filesystem::path> Write(const std::filesystem::path& folder,
                                         const std::string& prefix,
                                         const std::map<std::string, std::string>& files) {
  std::vector<std::filesystem::path> paths;
  for (const auto& [name, bytes] : files) {
    paths.push_back(folder / (prefix + "-" + name));
    std::ofstream(paths.back(), std::ios::binary) << bytes;
  }
  return paths;
}

// Runs check_file_units.py; the failure's text when it fails.
void ExpectChecked(const std::string& arguments) {
  const auto [status, output] = reader_checks::RunCommand(
      std::string(KVO_SYSTEM_PYTHON) + " " +
      reader_checks::Quote(std::filesystem::path(KVO_EXPORT_CHECKERS) / "check_file_units.py") +
      " " + arguments);
  EXPECT_EQ(status, 0) << arguments << "\n" << output;
}

std::string Quoted(const std::filesystem::path& folder, const std::string& name) {
  return reader_checks::Quote(folder / name);
}


class FilesInInches : public testing::TestWithParam<FilesCase> {};

TEST_P(FilesInInches, AreTheMmFilesDividedBy25point4) {
  const plan::PatternRequest& request = GetParam().request;
  const std::map<std::string, std::string> mm = Compose(kMmTexts, request);
  std::map<std::string, std::string> inches;
  inches = Compose(kInchTexts, request);
  ASSERT_EQ(mm.size(), Kinds().size());
  ASSERT_EQ(inches.size(), Kinds().size());
  script_test::TempFolder folder;
  Write(folder.Path(), "mm", mm);
  Write(folder.Path(), "in", inches);
  const auto pair = [&](const std::string& name) {
    return Quoted(folder.Path(), "mm-" + name) + " " + Quoted(folder.Path(), "in-" + name);
  };
  ExpectChecked("dxf " + pair("r2000.dxf"));
  ExpectChecked("dxf " + pair("r12.dxf"));
  ExpectChecked("svg " + pair("drawing.svg"));
  // 1:1 on paper either way: the square is 100 mm, or 4 in.
  ExpectChecked("square " + Quoted(folder.Path(), "mm-template.pdf") + " 100");
  ExpectChecked("square " + Quoted(folder.Path(), "in-template.pdf") + " 101.6");
  ExpectChecked("sixteenths " + Quoted(folder.Path(), "in-job.pdf"));
  // R12 has no units in its header: its case text names them.
  EXPECT_NE(mm.at("r12.dxf").find("  \xE5\xE4\xE8\xED\xE8\xF6\xFB: \xEC\xEC"), std::string::npos)
      << "the mm R12 file names mm in cp1251";
  EXPECT_NE(inches.at("r12.dxf").find(": \xE4\xFE\xE9\xEC"), std::string::npos)
      << "the inch R12 file names inches in cp1251";
}

// A file's units are its request's, whatever the case was typed in and
// whatever the process-wide setting says: the case typed in mm and written
// in inches is the case typed in inches, byte for byte, and back.
TEST_P(FilesInInches, AreTheSameWhateverUnitsTheCaseWasTypedIn) {
  const plan::PatternRequest& request = GetParam().request;
  const std::map<std::string, std::string> typedInMm = Compose(kMmTexts, request, Units::In);
  const std::map<std::string, std::string> typedInInches = Compose(kInchTexts, request, Units::Mm);
  const std::map<std::string, std::string> inches = Compose(kInchTexts, request);
  const std::map<std::string, std::string> mm = Compose(kMmTexts, request);
  ASSERT_EQ(typedInMm.size(), Kinds().size());
  for (const auto& [name, bytes] : inches) {
    EXPECT_TRUE(typedInMm.at(name) == bytes) << name << ": mm case written in inches";
    EXPECT_TRUE(typedInInches.at(name) == mm.at(name)) << name << ": inch case written in mm";
  }
}

TEST_P(FilesInInches, InEnglishHoldNoRussianAndLeaveTheRussianFilesAsTheyWere) {
  const plan::PatternRequest& request = GetParam().request;
  const std::map<std::string, std::string> russian = Compose(kMmTexts, request);
  ASSERT_TRUE(i18n::Install(*QCoreApplication::instance(), i18n::Language::English));
  const std::map<std::string, std::string> englishMm = Compose(kMmTexts, request);
  std::map<std::string, std::string> englishInches;
  englishInches = Compose(kInchTexts, request);
  i18n::Install(*QCoreApplication::instance(), i18n::Language::Russian);
  ASSERT_EQ(russian.size(), Kinds().size());
  EXPECT_EQ(Compose(kMmTexts, request), russian);

  script_test::TempFolder folder;
  // The areas and masses are the calculation's own texts (calc), in
  // whatever language it gives them: left out here.
  {
    i18n::Install(*QCoreApplication::instance(), i18n::Language::English);
    std::ofstream others(folder.Path() / "others.txt", std::ios::binary);
    for (const calc::FieldTexts& texts : {kMmTexts, kInchTexts}) {
      std::string reference = Developed(texts).texts.reference;
      for (char& c : reference)
        if (c == '\r') c = '\n';
      others << reference << "\n";
    }
    i18n::Install(*QCoreApplication::instance(), i18n::Language::Russian);
  }
  std::string paths = " " + reader_checks::Quote(folder.Path() / "others.txt");
  for (const auto& path : Write(folder.Path(), "en-mm", englishMm)) paths += " " + reader_checks::Quote(path);
  for (const auto& path : Write(folder.Path(), "en-in", englishInches))
    paths += " " + reader_checks::Quote(path);
  ExpectChecked("latin" + paths);
  // The English inch template's square is 4 in too, and its job sheet
  // has the sixteenths.
  ExpectChecked("square " + Quoted(folder.Path(), "en-in-template.pdf") + " 101.6");
  ExpectChecked("sixteenths " + Quoted(folder.Path(), "en-in-job.pdf"));
  // An English text is not the Russian one: the files did change language.
  EXPECT_NE(englishMm.at("drawing.svg"), russian.at("drawing.svg"));
}

INSTANTIATE_TEST_SUITE_P(Cases, FilesInInches, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the printed files' own units -------------------------------------------

// A length as the test expects it in inches, worked out here: mm / 25.4 to
// `decimals`.
std::string InchText(long double mm, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, mm / 25.4L);
  return text;
}
std::string MmText(long double mm, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, mm);
  return text;
}

// The text of a PDF's pages as poppler reads it.
std::string PdfText(const std::string& pdf) {
  script_test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "file.pdf";
  std::ofstream(path, std::ios::binary) << pdf;
  const auto [status, text] =
      reader_checks::RunCommand("pdftotext -layout " + reader_checks::Quote(path) + " -");
  EXPECT_EQ(status, 0) << text;
  return text;
}

// One printed file made from a plan in a format, and what its pages must
// say: texts that are there in inches, texts of the same lengths in mm that
// are not.
struct PrintedFile {
  const char* name;
  std::function<std::string(const calc::display::Format&)> make;
  std::vector<std::string> inches, notMm;
};

// The template and both job sheets are made by the writers in the units
// they are handed: every length poppler reads off the pages of those made
// in inches is in inches, and those made in mm say mm.
TEST(PrintedFileUnits, TheWritersWriteInTheFormatTheyAreGiven) {
  plan::PatternRequest concentricRequest = Cases()[0].request;
  const plan::PatternRequest eccentricRequest = Cases()[1].request;
  const calc::Development development = Developed(kMmTexts);
  const plan::PlannedPattern concentric = plan::PlanPattern(development, concentricRequest);
  const plan::PlannedPattern eccentric = plan::PlanPattern(development, eccentricRequest);
  ASSERT_EQ(concentric.status, plan::PlannedPattern::Status::Built) << concentric.message;
  ASSERT_EQ(eccentric.status, plan::PlannedPattern::Status::Built) << eccentric.message;
  ASSERT_TRUE(plan::EccentricPatternOf(eccentric));
  const eccentric::Developed& e = *plan::EccentricPatternOf(eccentric);
  const calc::Calculation& v = development.values;
  const pattern::BendLine& bend = concentric.drawing.pieces.front().bendLines.at(0);
  const std::string firstPoint = exporter::MarkingTable(v).front().x;  // the script's mm text
  const eccentric::Station& station = e.stations.at(1);

  const auto sheet = [](const plan::PlannedPattern& plan, const calc::display::Format& format) {
    exporter::JobSheetContent c;
    c.title = c.heading = "units";
    c.cut = plan.drawing;
    c.format = format;
    return c;
  };
  const PrintedFile files[] = {
      {"template",
       [&](const calc::display::Format& format) {
         return exporter::MakeTemplate(concentric.drawing, {}, format, exporter::Paper::A4).pdf;
       },
       // The check square of 4 in, the overlap of 10 mm, the tiles' 2 in bar.
       {"4 x 4 дюйм", "0.394 дюйм", "2 дюйм"},
       {"100 x 100", " 10 мм", "50 мм"}},
      {"concentric job sheet",
       [&](const calc::display::Format& format) {
         exporter::JobSheetContent c = sheet(concentric, format);
         c.rightColumn = [&v](exporter::PdfCanvas& pdf, const calc::display::Format& f, double x,
                              double y, double width) {
           return exporter::DrawMarkingTable(pdf, v, f, x, y, width);
         };
         c.furtherPages = [&](exporter::PdfCanvas& pdf, const calc::display::Format& f) {
           exporter::DrawBendPages(pdf, concentric.drawing.pieces.front().bendLines, "frame", f);
         };
         return exporter::MakeJobSheet(c);
       },
       // A marking point, a chord with its sixteenth, a bend line's end.
       {"Точки разметки, дюймы", InchText(std::stold(firstPoint), 4),
        InchText(calc::Store(2 * v.Rkm * std::sin(static_cast<long double>(v.Fi) / 16)), 3) + " (",
        InchText(bend.line.from.x, 4), InchText(bend.line.to.y, 4)},
       {"разметки (как в файле scr), мм", firstPoint, MmText(bend.line.from.x, 4)}},
      {"eccentric job sheet",
       // Its checks and station table are the shape's words, in the plan's
       // units.
       [&](const calc::display::Format& format) {
         plan::PlannedPattern inUnits = eccentric;
         inUnits.units = format.units();
         return exporter::MakeJobSheet(exporter::JobSheetOf(development, kMmTexts, inUnits, false));
       },
       // The checks, a station's row, the unit of the table.
       {"по образующим, дюйм",
        InchText(e.shortestGenerator, 3) + " до " + InchText(e.longestGenerator, 3) + " дюйм",
        InchText(station.trueLength, 4), InchText(station.outer.x, 4), InchText(station.inner.y, 4),
        InchText(e.bendLines.at(0).line.to.x, 4)},
       {"по образующим, мм", MmText(station.trueLength, 4), MmText(station.outer.x, 4)}},
  };

  const calc::display::Format inches(Units::In), mm(Units::Mm);
  for (const PrintedFile& file : files) {
    SCOPED_TRACE(file.name);
    const std::string inchFile = file.make(inches);
    const std::string mmFile = file.make(mm);
    // Compared as a whole, not printed: the bytes of a PDF say nothing.
    EXPECT_FALSE(inchFile == mmFile) << "the format given made no difference";
    const std::string text = PdfText(inchFile);
    for (const std::string& expected : file.inches)
      EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in\n" << text;
    for (const std::string& unexpected : file.notMm)
      EXPECT_EQ(text.find(unexpected), std::string::npos) << unexpected << " in\n" << text;
    // And the same file in mm says mm.
    EXPECT_NE(PdfText(mmFile).find(file.notMm.front()), std::string::npos);
  }
}

// A case typed in inches is suggested under a name of its own, so that its
// files never replace the mm files of the same four numbers; the drawing
// script keeps its one name.
TEST(SuggestedFileName, InchesGetTheirOwnNameTheScriptToo) {
  calc::FieldTexts inches = kInchTexts;
  calc::FieldTexts mm = inches;
  mm.units = Units::Mm;
  plan::EccentricRequest e;
  e.offsetText = "2";
  EXPECT_EQ(exporter::SuggestedFileName(inches, {}, FileFormat::Dxf), "20x12x16x0.125_in.dxf");
  EXPECT_EQ(exporter::SuggestedFileName(mm, {}, FileFormat::Dxf), "20x12x16x0.125.dxf");
  EXPECT_EQ(exporter::SuggestedFileName(inches, ShapeOf(e), FileFormat::JobSheet),
            "20x12x16x0.125_in_e2_job.pdf");
  EXPECT_EQ(exporter::SuggestedFileName(inches, {}, FileFormat::Template),
            "20x12x16x0.125_in_template.pdf");
  EXPECT_EQ(script::ScriptName(inches), "20x12x16x0.125_in.scr");
  EXPECT_EQ(script::ScriptName(mm), "20x12x16x0.125.scr");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
