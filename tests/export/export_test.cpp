/*
 * Builds small sector patterns from raw dimensions, turns them into DXF and SVG text, and checks
 * the result as content and as files on disk. A case passes through the geometry calculation, the
 * pattern and the drawing before it reaches a writer. The parameterised test hands the written
 * files to outside reader scripts together with expectations taken from the pattern, while the
 * other tests compare bytes, encodings and number texts directly. The file tests use temporary
 * folders and look at what is left there after success and after failure.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../script/temp_folder.h"
#include "calc/geometry.h"
#include "export/pattern_export.h"
#include "export/text_encoding.h"
#include "pattern/drawing.h"
#include "pattern/pattern.h"
#include "reader_checks.h"
#include "script/atomic_file.h"
#include "script/script_text.h"

namespace {

using script_test::ReadBytes;
using script_test::TempFolder;
using script_test::WriteBytes;

// The name becomes both a file name and part of a test name, so it must be unique and hold just
// letters, digits and underscores.
struct Case {
  const char* name;
  double s, dv, dn, h;
  pattern::Options options;
};

// The case's name, so the test's name in a listing does not change from run to run.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Fills in the four inputs and lets the geometry step derive the rest; the helpers below use Rk,
// Rkm and Fi from it.
calc::Calculation Compute(const Case& c) {
  calc::Calculation in;
  in.S = c.s, in.Dv = c.dv, in.Dn = c.dn, in.H = c.h;
  return calc::ComputeGeometry(in);
}

pattern::SectorPieces PatternOf(const Case& c) {
  const calc::Calculation g = Compute(c);
  return pattern::BuildPattern({g.Rk, g.Rkm, g.Fi}, c.options);
}

// The drawing the writers take, of the same pattern.
pattern::Drawing DrawingOf(const Case& c) {
  // The geometry is computed here and again inside PatternOf; both start from the same case, so
  // the radii and angle match the pieces.
  const calc::Calculation g = Compute(c);
  return pattern::DrawingOf({g.Rk, g.Rkm, g.Fi}, PatternOf(c));
}

// Default stream formatting drops trailing zeros, so the first case begins "S 0.5  Dv 20  Dn 40  H
// 30". The 45.00 is fixed text, not the angle of the case.
std::string TextsOf(const Case& c) {
  const auto text = [](double v) {
    std::ostringstream out;
    out << v;
    return out.str();
  };
  // Not the program's case line, but a text of the same kind: Cyrillic, a
  // degree sign, and XML's special characters, which must survive both
  // formats.
  return "S " + text(c.s) + "  Dv " + text(c.dv) + "  Dn " + text(c.dn) + "  H " + text(c.h) +
         "  угол 45.00°  заготовка <B1 & \"q\"> x 'B2'";
}

// Small parts, so that a render at 10 px/mm stays quick to scan.
const std::vector<Case> kCases = {
    {"layout1_single", 0.5, 20, 40, 30, {1, 0, 10}},
    {"layout2_single", 0.5, 20, 40, 5, {1, 3, 10}},
    {"three_pieces_eight_bends", 0.5, 20, 40, 30, {3, 8, 10}},
    {"layout2_two_pieces_narrow_gap", 1, 30, 60, 6, {2, 5, 2}},
    {"thin_ring_five_pieces", 0.5, 90, 100, 8, {5, 1, 4.5}},
};

// The files as kvo-razv and the windows write them: the content through the
// one atomic writer.
void WriteDxfFile(const std::filesystem::path& file, const pattern::Drawing& drawing,
                  const std::string& caseLine) {
  // The whole text is composed before the writer is called. A script::WriteError passes through to
  // the caller, which FailureOf relies on.
  script::WriteFileAtomically(file, exporter::DxfText(drawing, caseLine));
}
void WriteSvgFile(const std::filesystem::path& file, const pattern::Drawing& drawing,
                  const std::string& caseLine) {
  script::WriteFileAtomically(file, exporter::SvgText(drawing, caseLine));
}

class ReadersTest : public ::testing::TestWithParam<Case> {};

// The expectations come from the pattern pieces, not from the drawing the writers receive, so a
// mistake in turning pieces into a drawing shows up here too.
TEST_P(ReadersTest, DxfAndSvgReadBackAsTheModel) {
  const Case& c = GetParam();
  TempFolder folder;
  const pattern::SectorPieces p = PatternOf(c);
  const std::filesystem::path dxf = folder.Path() / (std::string(c.name) + ".dxf");
  const std::filesystem::path svg = folder.Path() / (std::string(c.name) + ".svg");
  WriteDxfFile(dxf, DrawingOf(c), TextsOf(c));
  WriteSvgFile(svg, DrawingOf(c), TextsOf(c));
  // The script text goes along for single-piece cases; with more pieces an empty string is passed
  // instead.
  const std::string expect = reader_checks::ExpectJson(
      p, TextsOf(c),
      p.pieces == 1 ? script::ScriptText(Compute(c), "0") : std::string());

  const auto [dxfStatus, dxfOutput] =
      reader_checks::Check("check_dxf.py", dxf, expect, folder.Path());
  EXPECT_EQ(dxfStatus, 0) << dxfOutput;
  const auto [svgStatus, svgOutput] =
      reader_checks::Check("check_svg.py", svg, expect, folder.Path());
  EXPECT_EQ(svgStatus, 0) << svgOutput;
  // Printed on success as well, so the reader's report stays in the test log.
  std::printf("%s", svgOutput.c_str());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadersTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExportContent, SameInputGivesTheSameBytes) {
  const Case c = kCases[2];
  const pattern::Drawing p = DrawingOf(c);
  // The right-hand side rebuilds the drawing from the case, so the geometry and pattern steps must
  // be repeatable too, not just the writer.
  EXPECT_EQ(exporter::DxfText(p, TextsOf(c)), exporter::DxfText(DrawingOf(c), TextsOf(c)));
  EXPECT_EQ(exporter::SvgText(p, TextsOf(c)), exporter::SvgText(DrawingOf(c), TextsOf(c)));
  // ... and a different input different bytes.
  Case other = c;
  // One bend line fewer than the 8 of this case, with the same caption, so the difference has to
  // come from the drawing.
  other.options.bendLines = 7;
  EXPECT_NE(exporter::DxfText(p, TextsOf(c)), exporter::DxfText(DrawingOf(other), TextsOf(c)));
  EXPECT_NE(exporter::SvgText(p, TextsOf(c)), exporter::SvgText(DrawingOf(other), TextsOf(c)));
}

TEST(ExportContent, TextsAreEncodedForEachFormat) {
  const Case c = kCases[0];
  std::string texts = TextsOf(c);
  texts += " \u2713";  // a character that Windows-1251 lacks
  const std::string dxf = exporter::DxfText(DrawingOf(c), texts);
  // The header names the code page; "угол" and the degree sign are its bytes.
  EXPECT_NE(dxf.find("$DWGCODEPAGE\r\n  3\r\nANSI_1251\r\n"), std::string::npos);
  EXPECT_NE(dxf.find("\xF3\xE3\xEE\xEB 45.00\xB0"), std::string::npos);
  EXPECT_NE(dxf.find("'B2' \\U+2713"), std::string::npos);
  // D1 83 is the UTF-8 form of "у", the first letter of "угол".
  EXPECT_EQ(dxf.find("\xD1\x83"), std::string::npos);  // no UTF-8 left
  const std::string svg = exporter::SvgText(DrawingOf(c), texts);
  EXPECT_NE(svg.find("&lt;B1 &amp; &quot;q&quot;&gt; x &apos;B2&apos; \u2713"), std::string::npos);
  EXPECT_NE(svg.find("угол 45.00°"), std::string::npos);
  // Invalid UTF-8 and control characters cannot break either file.
  EXPECT_EQ(exporter::DxfCodePageText("a\xff\nb\xD0\x81"), "a\\U+FFFD b\xA8");
  // C3 opens a two-byte sequence, but "(" can't continue it: C3 alone is replaced and the bracket
  // is kept. The control character 01, which XML 1.0 forbids, becomes a space.
  EXPECT_EQ(exporter::XmlText("a\xc3(\x01"), "a\xEF\xBF\xBD( ");
}

TEST(ExportContent, DecimalsAreFixedAndNeverMinusZero) {
  // Rounds to zero at 4 decimals, so the sign must go after rounding, not before.
  EXPECT_EQ(exporter::Decimal(-0.00001, 4), "0.0000");
  EXPECT_EQ(exporter::Decimal(-0.0, 2), "0.00");
  EXPECT_EQ(exporter::Decimal(2.0 / 3.0, 4), "0.6667");
  // Above the range of a 64-bit integer, so scaling through one would overflow.
  EXPECT_EQ(exporter::Decimal(1e20, 1), "100000000000000000000.0");
  EXPECT_EQ(exporter::Decimal(-2.5, 1), "-2.5");
}

TEST(ExportFiles, WrittenFilesHoldTheContentAndReplaceAWritableFile) {
  TempFolder folder;
  const Case c = kCases[1];
  const pattern::Drawing p = DrawingOf(c);
  WriteBytes(folder.Path() / "p.dxf", "old");
  WriteDxfFile(folder.Path() / "p.dxf", p, TextsOf(c));
  WriteSvgFile(folder.Path() / "p.svg", p, TextsOf(c));
  EXPECT_EQ(ReadBytes(folder.Path() / "p.dxf"), exporter::DxfText(p, TextsOf(c)));
  EXPECT_EQ(ReadBytes(folder.Path() / "p.svg"), exporter::SvgText(p, TextsOf(c)));
  // The exact listing also proves that no temporary file stays behind.
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"p.dxf", "p.svg"}));
}

using Write = void (*)(const std::filesystem::path&, const pattern::Drawing&, const std::string&);

// Returns the message of a WriteError, or an empty string if the write went through. Callers
// search the message for expected words, so an unexpected success fails their checks. Other
// exceptions are not caught.
std::string FailureOf(Write write, const std::filesystem::path& file) {
  const Case c = kCases[0];
  try {
    write(file, DrawingOf(c), TextsOf(c));
  } catch (const script::WriteError& e) {
    return e.what();
  }
  return "";
}

TEST(ExportFiles, AReadOnlyEarlierFileIsKeptAndReported) {
  for (Write write : {WriteDxfFile, WriteSvgFile}) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "kept.dxf";
    WriteBytes(file, "earlier");
    ::chmod(file.c_str(), 0444);
    // On POSIX, replacing a file by rename needs write permission on the folder, not on the file,
    // so mode 0444 alone would not protect it.
    const std::string message = FailureOf(write, file);
    EXPECT_NE(message.find("\"" + file.string() + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("защищен от записи"), std::string::npos) << message;
    EXPECT_EQ(ReadBytes(file), "earlier");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"kept.dxf"});
  }
}

TEST(ExportFiles, AnUnwritableTargetIsReportedWithItsName) {
  TempFolder folder;
  // The folder "no" is never created, so the write fails on the missing parent.
  const std::filesystem::path nowhere = folder.Path() / "no" / "p.svg";
  const std::string missing = FailureOf(WriteSvgFile, nowhere);
  EXPECT_NE(missing.find("\"" + nowhere.string() + "\""), std::string::npos) << missing;
  EXPECT_NE(missing.find("папка не найдена"), std::string::npos) << missing;
  // A folder without write permission; the superuser's child acts as nobody.
  const std::filesystem::path locked = folder.Path() / "locked";
  std::filesystem::create_directory(locked);
  ::chmod(locked.c_str(), 0555);
  // The outcome comes back as a status number, 0 when the message holds both the quoted path and
  // the reason, and is asserted in the parent.
  const int status = script_test::RunAsUnprivilegedChild([&] {
    const std::string message = FailureOf(WriteDxfFile, locked / "p.dxf");
    return message.find("\"" + (locked / "p.dxf").string() + "\"") != std::string::npos &&
                   message.find("нет доступа") != std::string::npos
               ? 0
               : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::filesystem::is_empty(locked));
}

}  // namespace
