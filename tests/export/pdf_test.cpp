// The printed PDF files without a PDF reader: the tiling rule, the choice of
// orientation and of the tiles to print, the page guard, the drawing scale,
// the marking table, the bytes of the file and the way files are written.
// What a reader sees in the files is checked by check_pdf.py.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <variant>

#include "../script/temp_folder.h"
#include "calc/calculate.h"
#include "export/case_export.h"
#include "export/job_sheet.h"
#include "export/point_tables.h"
#include "export/pdf_template.h"
#include "script/atomic_file.h"

namespace {

using exporter::PageOrientation;
using exporter::Paper;
using script_test::ReadBytes;
using script_test::TempFolder;
using script_test::WriteBytes;

// A calculated case as the printed files take it: its planned drawing, and
// the pieces listed when there are several.
struct PrintCase {
  calc::FieldTexts texts;
  calc::Development development;
  plan::PlannedPattern plan;
  bool listed = false;
};

PrintCase Case(const std::string& s, const std::string& dv, const std::string& dn,
               const std::string& h, int pieces = 1) {
  calc::FieldTexts texts{s, dv, dn, h};
  const calc::CalculateResult result = calc::Calculate(texts);
  const auto* development = std::get_if<calc::Development>(&result);
  if (development == nullptr) throw std::runtime_error("case does not calculate");
  plan::PatternRequest request;
  request.options.pieces = pieces;
  request.listed = pieces != 1;
  PrintCase c{texts, *development, plan::PlanPattern(*development, request), request.listed};
  if (c.plan.status != plan::PlannedPattern::Status::Built)
    throw std::runtime_error("case gives no drawing: " + c.plan.message);
  return c;
}

// The concentric model of the same pieces, for sampling its arcs.
pattern::SectorPieces PatternOf(const PrintCase& c) {
  const calc::Calculation& v = c.development.values;
  pattern::Options options;
  options.pieces = static_cast<int>(c.plan.drawing.pieces.size());
  return pattern::BuildPattern({v.Rk, v.Rkm, v.Fi}, options);
}

const pattern::DrawnPiece& FirstPiece(const PrintCase& c) { return c.plan.drawing.pieces.front(); }

exporter::TemplateDocument TemplateOf(const PrintCase& c, Paper paper) {
  return exporter::MakeTemplate(c.plan.drawing,
                                plan::CaseBlock(c.development, c.texts, c.plan, c.listed),
                                calc::display::Format(calc::Units::Mm), paper);
}

std::string JobSheetOf(const PrintCase& c) {
  return exporter::MakeJobSheet(exporter::JobSheetOf(c.development, c.texts, c.plan, c.listed));
}

// ---- tiling rule -------------------------------------------------------

struct GridCase {
  double width, height;
  Paper paper;
  PageOrientation orientation;
  int rows, cols;
};

// Rows and columns worked out by hand from the rule: region W+20 x B+20,
// window paper-20, each further tile adds window-10.
TEST(TileGridTest, RowsAndColumnsFollowTheRule) {
  const GridCase cases[] = {
      // The region exactly fills one A4 window (190 x 277), then 0.5 mm more.
      {170, 257, Paper::A4, PageOrientation::Portrait, 1, 1},
      {170.5, 257, Paper::A4, PageOrientation::Portrait, 1, 2},
      {170, 257.5, Paper::A4, PageOrientation::Portrait, 2, 1},
      // The window's starting case, blank 1058.57 x 459.50.
      {1058.57, 459.50, Paper::A4, PageOrientation::Portrait, 2, 6},       // 888.57/180, 202.5/267
      {1058.57, 459.50, Paper::A4, PageOrientation::Landscape, 3, 5},      // 801.57/267, 289.5/180
      {1058.57, 459.50, Paper::A3, PageOrientation::Portrait, 2, 5},       // 801.57/267, 79.5/390
      {1058.57, 459.50, Paper::A3, PageOrientation::Landscape, 2, 3},      // 678.57/390, 202.5/267
      {1058.57, 459.50, Paper::Letter, PageOrientation::Portrait, 2, 6},   // 882.67/185.9
      {1058.57, 459.50, Paper::Letter, PageOrientation::Landscape, 3, 5},  // 283.6/185.9
      // Exactly two Letter windows wide: 195.9 + 185.9 = 381.8.
      {361.8, 100, Paper::Letter, PageOrientation::Portrait, 1, 2},
      {361.9, 100, Paper::Letter, PageOrientation::Portrait, 1, 3},
  };
  for (const GridCase& c : cases) {
    const exporter::TileGrid g = exporter::MakeTileGrid(c.width, c.height, c.paper, c.orientation);
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " " +
                 exporter::PaperName(c.paper) + " " + exporter::OrientationName(c.orientation));
    EXPECT_EQ(g.rows, c.rows);
    EXPECT_EQ(g.cols, c.cols);
    EXPECT_EQ(g.x0, -c.width / 2 - 10);
    EXPECT_EQ(g.yTop, c.height + 10);
    const exporter::PaperSize paper = exporter::PaperDimensions(c.paper);
    const bool landscape = c.orientation == PageOrientation::Landscape;
    EXPECT_EQ(g.pageWidth, landscape ? paper.height : paper.width);
    EXPECT_EQ(g.pageHeight, landscape ? paper.width : paper.height);
    EXPECT_DOUBLE_EQ(g.windowWidth, g.pageWidth - 20);
    EXPECT_DOUBLE_EQ(g.windowHeight, g.pageHeight - 20);
  }
}

TEST(TileGridTest, NeighboursOverlapByTenMillimetres) {
  const exporter::TileGrid g =
      exporter::MakeTileGrid(1058.57, 459.50, Paper::A4, PageOrientation::Portrait);
  const pattern::Rect tile = exporter::TileWindow(g, 1, 2);
  EXPECT_DOUBLE_EQ(tile.left, -539.285 + 2 * 180);
  EXPECT_DOUBLE_EQ(tile.right, tile.left + 190);
  EXPECT_DOUBLE_EQ(tile.top, 469.5 - 267);
  EXPECT_DOUBLE_EQ(tile.bottom, tile.top - 277);
  const pattern::Rect right = exporter::TileWindow(g, 1, 3);
  const pattern::Rect below = exporter::TileWindow(g, 2, 2);
  EXPECT_NEAR(tile.right - right.left, 10, 1e-9);
  EXPECT_NEAR(below.top - tile.bottom, 10, 1e-9);
  // The last tiles reach past the region's far edges.
  const pattern::Rect last = exporter::TileWindow(g, 1, 5);
  EXPECT_GE(last.right, 1058.57 / 2 + 10);
  EXPECT_LE(last.bottom, -10);
}

// ---- tiles to print ----------------------------------------------------

// Points of the piece's outline, spaced at most `step` mm.
std::vector<pattern::Point> OutlineSamples(const pattern::Piece& piece, double step) {
  std::vector<pattern::Point> points;
  for (const pattern::Arc* arc : {&piece.inner, &piece.outer}) {
    const double sweep = arc->endAngle - arc->startAngle;
    const int n = static_cast<int>(std::ceil(arc->radius * sweep / step)) + 1;
    for (int i = 0; i <= n; ++i) {
      const double a = arc->startAngle + sweep * i / n;
      points.push_back(
          {arc->centre.x + arc->radius * std::cos(a), arc->centre.y + arc->radius * std::sin(a)});
    }
  }
  for (const pattern::Segment* edge : {&piece.rightEdge, &piece.leftEdge}) {
    const double length = std::hypot(edge->to.x - edge->from.x, edge->to.y - edge->from.y);
    const int n = static_cast<int>(std::ceil(length / step)) + 1;
    for (int i = 0; i <= n; ++i) {
      const double t = static_cast<double>(i) / n;
      points.push_back({edge->from.x + t * (edge->to.x - edge->from.x),
                        edge->from.y + t * (edge->to.y - edge->from.y)});
    }
  }
  return points;
}

bool AnyInside(const std::vector<pattern::Point>& points, const pattern::Rect& r, double grow) {
  for (const pattern::Point& p : points) {
    if (p.x >= r.left - grow && p.x <= r.right + grow && p.y >= r.bottom - grow &&
        p.y <= r.top + grow) {
      return true;
    }
  }
  return false;
}

// The exact test against a dense sampling of the outline, on random
// rectangles of every size around pieces of both layouts: a rectangle that
// the samples reach well inside is crossed, one that they miss by more than
// the sample spacing is not.
TEST(OutlineCrossesTest, AgreesWithTheSampledOutline) {
  std::mt19937 random(12345);
  for (const PrintCase& c :
       {Case("0.5", "200", "400", "300"), Case("0.5", "200", "400", "50"),
        Case("0.5", "1000", "2000", "100", 3)}) {
    const pattern::SectorPieces p = PatternOf(c);
    const pattern::Piece& piece = p.items.front();
    const std::vector<pattern::Point> samples = OutlineSamples(piece, 0.05);
    std::uniform_real_distribution<double> x(piece.blank.left - 50, piece.blank.right + 50);
    std::uniform_real_distribution<double> y(-50, piece.blank.top + 50);
    std::uniform_real_distribution<double> size(1, p.pieceWidth / 2);
    int crossed = 0, missed = 0;
    for (int i = 0; i < 400; ++i) {
      const double left = x(random), bottom = y(random);
      const pattern::Rect r{left, bottom, left + size(random), bottom + size(random)};
      const bool exact = exporter::OutlineCrosses(FirstPiece(c).outline, r);
      if (AnyInside(samples, r, -0.1)) {
        EXPECT_TRUE(exact) << r.left << " " << r.bottom << " " << r.right << " " << r.top;
      }
      if (!AnyInside(samples, r, 0.1)) {
        EXPECT_FALSE(exact) << r.left << " " << r.bottom << " " << r.right << " " << r.top;
      }
      (exact ? crossed : missed)++;
    }
    EXPECT_GT(crossed, 50);
    EXPECT_GT(missed, 50);
  }
}

// Tiles inside the ring and outside it are skipped; the others are
// numbered from page 2, row by row, left to right.
TEST(PlanTilesTest, PrintsTheCrossedTilesInReadingOrder) {
  const PrintCase c = Case("0.5", "1000", "2000", "100");
  const pattern::SectorPieces p = PatternOf(c);
  const exporter::TilePlan plan =
      exporter::PlanTiles(FirstPiece(c).outline, FirstPiece(c).blank, Paper::A4);
  const std::vector<pattern::Point> samples = OutlineSamples(p.items.front(), 0.05);
  int expectedPage = 2, skipped = 0;
  for (int r = 0; r < plan.rows; ++r) {
    for (int col = 0; col < plan.cols; ++col) {
      const pattern::Rect w = exporter::TileWindow(plan.grid, r, col);
      if (AnyInside(samples, w, -0.1)) {
        EXPECT_EQ(plan.PageOf(r, col), expectedPage++) << r << "," << col;
      } else {
        EXPECT_EQ(plan.PageOf(r, col), 0) << r << "," << col;
        ++skipped;
      }
    }
  }
  EXPECT_GT(skipped, 0);
  EXPECT_EQ(plan.skipped, skipped);
  EXPECT_EQ(plan.tilePages, expectedPage - 2);
  EXPECT_EQ(plan.pages, plan.tilePages + 1);
}

struct OrientationCase {
  const char* s;
  const char* dv;
  const char* dn;
  const char* h;
  Paper paper;
  PageOrientation expected;
};

// The orientation that prints fewer tiles wins, portrait on a tie.
TEST(PlanTilesTest, TakesTheOrientationWithFewerPages) {
  const OrientationCase cases[] = {
      {"0.5", "200", "400", "300", Paper::A4, PageOrientation::Portrait},   // 12 against 15
      {"0.5", "200", "400", "300", Paper::A3, PageOrientation::Landscape},  // 10 against 6
      {"0.5", "100", "150", "20", Paper::A4, PageOrientation::Landscape},   // 2 against 1
      {"0.5", "200", "400", "50", Paper::A4, PageOrientation::Portrait},    // 6 and 6
  };
  for (const OrientationCase& oc : cases) {
    const PrintCase c = Case(oc.s, oc.dv, oc.dn, oc.h);
    const pattern::SectorPieces p = PatternOf(c);
    const exporter::TilePlan plan =
        exporter::PlanTiles(FirstPiece(c).outline, FirstPiece(c).blank, oc.paper);
    SCOPED_TRACE(std::string(oc.dv) + " " + oc.dn + " " + oc.h + " " +
                 exporter::PaperName(oc.paper));
    EXPECT_EQ(plan.grid.orientation, oc.expected);
    // Count the other orientation's printed tiles here, tile by tile.
    const PageOrientation other = oc.expected == PageOrientation::Portrait
                                      ? PageOrientation::Landscape
                                      : PageOrientation::Portrait;
    const exporter::TileGrid g =
        exporter::MakeTileGrid(p.pieceWidth, p.pieceHeight, oc.paper, other);
    int otherPages = 0;
    for (int r = 0; r < g.rows; ++r) {
      for (int col = 0; col < g.cols; ++col) {
        otherPages +=
            exporter::OutlineCrosses(FirstPiece(c).outline, exporter::TileWindow(g, r, col)) ? 1
                                                                                            : 0;
      }
    }
    if (oc.expected == PageOrientation::Portrait) {
      EXPECT_LE(plan.tilePages, otherPages);
    } else {
      EXPECT_LT(plan.tilePages, otherPages);
    }
  }
}

// ---- the page guard ------------------------------------------------------

std::string GuardMessage(const PrintCase& c, Paper paper, long double* pages) {
  try {
    TemplateOf(c, paper);
  } catch (const exporter::TooManyPagesError& error) {
    *pages = error.Pages();
    return error.what();
  }
  return "";
}

TEST(TemplateGuardTest, RefusesMoreThan250TilePages) {
  // A development of 8 m: 269 tiles on A4, fewer on A3.
  const PrintCase big = Case("1", "4000", "8000", "3000");
  long double pages = 0;
  const std::string message = GuardMessage(big, Paper::A4, &pages);
  ASSERT_NE(message, "");
  EXPECT_GT(pages, 250);
  char count[32];
  std::snprintf(count, sizeof count, "%.0Lf", pages);
  EXPECT_NE(message.find(std::string(" ") + count + " "), std::string::npos) << message;
  EXPECT_EQ(message.find("не менее"), std::string::npos) << message;
  for (const char* hint : {"250", "взять бумагу A3", "DXF"}) {
    EXPECT_NE(message.find(hint), std::string::npos) << hint << ": " << message;
  }
  EXPECT_EQ(GuardMessage(big, Paper::A3, &pages), "");

  // A grid longer than the limit is refused without counting: a lower
  // bound, said as such. An 88 m blank, within the largest drawing.
  const PrintCase huge = Case("1", "20000", "40000", "20000");
  const std::string hugeMessage = GuardMessage(huge, Paper::A3, &pages);
  EXPECT_NE(hugeMessage.find("не менее"), std::string::npos) << hugeMessage;
  EXPECT_GT(pages, 250);
}

// The refusal advises only what can help: A3 on a smaller paper, more
// pieces below the most there can be, courses, and always the DXF.
TEST(TemplateGuardTest, RefusalAdvisesWhatCanHelp) {
  struct Row {
    const char* dv;
    const char* h;
    int pieces;
    Paper paper;
    std::vector<const char*> advised, notAdvised;
  };
  const std::vector<Row> rows = {
      {"4000", "3000", 1, Paper::A4,
       {"взять бумагу A3", "на большее число частей", "на курсы", "DXF"}, {}},
      // A tall 8 m duct already in the most pieces.
      {"7900", "60000", 64, Paper::A4, {"взять бумагу A3", "на курсы", "DXF"}, {"частей"}},
      {"7900", "60000", 64, Paper::Letter, {"взять бумагу A3", "на курсы", "DXF"}, {"частей"}},
      {"7900", "60000", 64, Paper::A3, {"на курсы", "DXF"}, {"бумагу", "частей"}},
  };
  for (const Row& row : rows) {
    long double pages = 0;
    const std::string message =
        GuardMessage(Case("1", row.dv, "8000", row.h, row.pieces), row.paper, &pages);
    const std::string where = std::string(exporter::PaperName(row.paper)) + " " +
                              std::to_string(row.pieces) + ": " + message;
    const size_t start = message.find("Что можно сделать: ");
    ASSERT_NE(start, std::string::npos) << where;
    const std::string advice = message.substr(start);
    for (const char* hint : row.advised)
      EXPECT_NE(advice.find(hint), std::string::npos) << hint << " | " << where;
    for (const char* hint : row.notAdvised)
      EXPECT_EQ(advice.find(hint), std::string::npos) << hint << " | " << where;
  }
}

// Pieces make a development that is refused whole printable.
TEST(TemplateGuardTest, PiecesBringTheTemplateUnderTheLimit) {
  long double pages = 0;
  EXPECT_NE(GuardMessage(Case("1", "4000", "8000", "3000"), Paper::A4, &pages), "");
  EXPECT_EQ(GuardMessage(Case("1", "4000", "8000", "3000", 8), Paper::A4, &pages), "");
}

// ---- job sheet -----------------------------------------------------------

// The job sheet's drawing area under a short case block is the frame
// (190 x 163) less 12 mm on every side: 166 x 139 mm.
double JobSheetScale(double width, double height) {
  return exporter::LargestStandardScale(
      width, height, exporter::kJobSheetFrameWidth - 2 * exporter::kJobSheetDimensionBand,
      exporter::kJobSheetFrameHeight - 2 * exporter::kJobSheetDimensionBand);
}

TEST(JobSheetScaleTest, LargestStandardScaleThatFits) {
  struct ScaleCase {
    double width, height, denominator;
  };
  // Just past each step's limit: 166 or 139 times the denominator.
  const ScaleCase cases[] = {
      {166, 139, 1},           {166.01, 10, 2},           {10, 139.01, 2},
      {332, 278, 2},           {332.01, 10, 2.5},         {415, 10, 2.5},
      {415.01, 10, 4},         {664.01, 10, 5},           {830.01, 10, 10},
      {1660.01, 10, 15},       {2490.01, 10, 20},         {3320.01, 10, 25},
      {4150.01, 10, 40},       {6640.01, 10, 50},         {8300.01, 10, 75},
      {12450.01, 10, 100},     {16600.01, 10, 200},       {33200.01, 10, 400},
      {66400.01, 10, 500},     {83000.01, 10, 800},       {132800.01, 10, 1000},
      {166000.01, 10, 2000},   {332000.01, 10, 5000},     {830000.01, 10, 10000},
      {1660000.01, 10, 20000}, {10, 13900000.01, 200000},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(JobSheetScale(c.width, c.height), c.denominator)
        << c.width << " x " << c.height;
  }
  // Even the largest double gets a scale, within a factor of ten.
  const double huge = JobSheetScale(1e300, 10);
  EXPECT_GE(huge * 166, 1e300);
  EXPECT_LT(huge * 166, 1e301);
  EXPECT_EQ(exporter::ScaleText(2.5), "1:2.5");
  EXPECT_EQ(exporter::ScaleText(20), "1:20");
}

TEST(MarkingTableTest, ArcsThenEdgeEndsWithTheScriptsTexts) {
  for (const PrintCase& c :
       {Case("0.5", "200", "400", "300"), Case("0.5", "200", "400", "50")}) {
    const std::vector<exporter::MarkingPoint> table = exporter::MarkingTable(c.development.values);
    ASSERT_EQ(table.size(), 38u);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].number, static_cast<int>(i) + 1);
    // Each arc's middle point lies on the axis; the edges join the arcs' ends.
    EXPECT_EQ(table[8].x, "0.0000");
    EXPECT_EQ(table[25].x, "0.0000");
    const auto same = [&table](size_t a, size_t b) {
      EXPECT_EQ(table[a].x + "," + table[a].y, table[b].x + "," + table[b].y) << a << " " << b;
    };
    same(34, 0);   // right end of the small arc
    same(35, 17);  // right end of the large arc
    same(36, 16);  // left end of the small arc
    same(37, 33);  // left end of the large arc
    // The two arcs differ: the large one is farther out.
    EXPECT_GT(std::stod(table[17].x), std::stod(table[0].x));
  }
}

// ---- bytes of the files ------------------------------------------------

TEST(PdfBytesTest, SameCaseGivesTheSameBytesWithoutDate) {
  const PrintCase c = Case("0.5", "200", "400", "300", 3);
  const std::string first = TemplateOf(c, Paper::A4).pdf;
  const std::string second = TemplateOf(c, Paper::A4).pdf;
  EXPECT_EQ(first, second);
  const std::string sheet = JobSheetOf(c);
  EXPECT_EQ(sheet, JobSheetOf(c));
  for (const std::string* pdf : {&first, &sheet}) {
    EXPECT_EQ(pdf->rfind("%PDF-", 0), 0u);
    EXPECT_EQ(pdf->find("/CreationDate"), std::string::npos);
    EXPECT_EQ(pdf->find("/ModDate"), std::string::npos);
    EXPECT_EQ(pdf->find("/ID"), std::string::npos);
    EXPECT_NE(pdf->find("LiberationSans"), std::string::npos);
  }
  // A different case is a different file.
  EXPECT_NE(first, TemplateOf(Case("0.5", "200", "400", "301", 3), Paper::A4).pdf);
}

// ---- writing the files ---------------------------------------------------

using Writer = void (*)(const std::filesystem::path&, const PrintCase&);
void WriteTemplateA4(const std::filesystem::path& file, const PrintCase& c) {
  script::WriteFileAtomically(
      file, exporter::MakeTemplate(c.plan.drawing,
                                   plan::CaseBlock(c.development, c.texts, c.plan, c.listed),
                                   calc::display::Format(calc::Units::Mm), Paper::A4)
                .pdf);
}
void WriteJobSheet(const std::filesystem::path& file, const PrintCase& c) {
  script::WriteFileAtomically(
      file, exporter::MakeJobSheet(exporter::JobSheetOf(c.development, c.texts, c.plan, c.listed)));
}
struct WriterCase {
  const char* name;
  Writer write;
};
const WriterCase kWriters[] = {{"t.pdf", WriteTemplateA4}, {"j.pdf", WriteJobSheet}};

std::string FailureOf(Writer write, const std::filesystem::path& file,
                      const PrintCase& c) {
  try {
    write(file, c);
  } catch (const script::WriteError& error) {
    return error.what();
  }
  return "";
}

TEST(WritePdfTest, WritesTheFileAndNothingElse) {
  const PrintCase c = Case("0.5", "200", "400", "300");
  for (const WriterCase& w : kWriters) {
    TempFolder folder;
    w.write(folder.Path() / w.name, c);
    const std::string bytes = ReadBytes(folder.Path() / w.name);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u) << w.name;
    EXPECT_EQ(folder.Entries(), std::set<std::string>{w.name});
  }
}

TEST(WritePdfTest, ReadOnlyEarlierFileIsKeptAndNamed) {
  const PrintCase c = Case("0.5", "200", "400", "300");
  for (const WriterCase& w : kWriters) {
    TempFolder folder;
    const auto target = folder.Path() / w.name;
    WriteBytes(target, "earlier file");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const std::string message = FailureOf(w.write, target, c);
    // The file is named by its whole path, as it was given.
    EXPECT_EQ(message, std::string("Не удалось записать файл \"") + target.string() +
                           "\":\rфайл защищен от записи");
    EXPECT_EQ(ReadBytes(target), "earlier file");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{w.name});
  }
}

TEST(WritePdfTest, UnwritableTargetIsReportedAndTheEarlierFileKept) {
  const PrintCase c = Case("0.5", "200", "400", "300");
  for (const WriterCase& w : kWriters) {
    TempFolder folder;
    // A missing folder.
    const auto missing = folder.Path() / "missing" / w.name;
    EXPECT_EQ(FailureOf(w.write, missing, c),
              std::string("Не удалось записать файл \"") + missing.string() + "\":\rпапка не найдена");
    // A folder without write access, for a user that is not the superuser.
    const auto locked = folder.Path() / "locked";
    std::filesystem::create_directory(locked);
    WriteBytes(locked / w.name, "earlier file");
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    const int outcome = script_test::RunAsUnprivilegedChild([&] {
      const std::string message = FailureOf(w.write, locked / w.name, c);
      if (message.empty()) return 1;
      return message == std::string("Не удалось записать файл \"") + (locked / w.name).string() +
                            "\":\rнет доступа"
                 ? 0
                 : 2;
    });
    EXPECT_EQ(outcome, 0) << w.name << " 1: reported success, 2: other message";
    EXPECT_EQ(ReadBytes(locked / w.name), "earlier file");
  }
}

}  // namespace
