/*
 * Checks how plan::ReadOptions turns option texts into a PatternRequest or into refusals. A case
 * is a small function that writes texts into a fresh OptionTexts, so a field it leaves alone
 * counts as not given. Read runs such a function for texts that must be accepted and hands back
 * the request; the tests of refused texts call ReadOptions themselves and look at the field, the
 * reason and the message of what comes back. The cases share no state, so rows can be added or
 * moved freely.
 */
#include "plan/option_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "plan/request_checks.h"

namespace {

using plan::OptionField;
using plan::OptionTexts;
using plan::PatternRequest;
using plan::Refusal;
using plan_test::SameRequest;

using Set = std::function<void(OptionTexts&)>;

// Reads texts that must be accepted. A refusal fails the running test but does not stop it, since
// gtest's ASSERT macros cannot be used in a function that returns a value; the request is then
// returned as the reader left it.
PatternRequest Read(const Set& set, calc::Units units = calc::Units::Mm) {
  OptionTexts texts;
  set(texts);
  const plan::OptionReading reading = plan::ReadOptions(texts, units);
  // The message is streamed only when the expectation fails, so front() is not reached while the
  // list of refusals is empty.
  EXPECT_FALSE(reading.Refused()) << reading.refusals.front().message;
  return reading.request;
}

// One accepted set of texts: `holds` looks only at the place in the request that the texts should
// fill, and `name` tells the rows apart when one fails.
struct Accepted {
  const char* name;
  Set set;
  std::function<bool(const PatternRequest&)> holds;
};

// Every field read into its place of the request, each a value other than
// its default, so that the files list the pattern.
TEST(OptionReader, EachFieldIsReadIntoTheRequest) {
  // Some rows also pin down the forms a text may take: 3.0 counts as the whole number 3, and in
  // 1250X2.5e3 a capital X parts the sides and 2.5e3 is 2500.
  const std::vector<Accepted> cases = {
      {"pieces", [](OptionTexts& t) { t.pieces = "3"; },
       [](const PatternRequest& q) { return q.options.pieces == 3; }},
      {"bend lines", [](OptionTexts& t) { t.bendLines = "3.0"; },
       [](const PatternRequest& q) { return q.options.bendLines == 3; }},
      {"gap", [](OptionTexts& t) { t.gap = "0"; },
       [](const PatternRequest& q) { return q.options.gap == 0.0; }},
      {"sheet WxH", [](OptionTexts& t) { t.fitSheet = "1250X2.5e3"; },
       [](const PatternRequest& q) {
         // The sheet is tested for presence first, so a request without one fails the row instead
         // of reading an empty optional.
         return q.sheet && q.sheet->width == 1250.0 && q.sheet->height == 2500.0;
       }},
      {"sheet sides",
       [](OptionTexts& t) {
         // Two separate texts fill the same sheet that the single WxH text fills.
         t.sheetWidth = "1000";
         t.sheetHeight = "2000.5";
       },
       [](const PatternRequest& q) {
         return q.sheet && q.sheet->width == 1000.0 && q.sheet->height == 2000.5;
       }},
      {"courses", [](OptionTexts& t) { t.courses = "3"; },
       [](const PatternRequest& q) { return q.courses == 3; }},
      {"one course on a sheet keeps the fit to one",
       [](OptionTexts& t) {
         // One course given alone yields the request of no options at all, as the test of defaults
         // below expects. With a sheet it must stay in the request, because a given number of
         // courses limits the fit to that number.
         t.fitSheet = "1000x2000";
         t.courses = "1";
       },
       [](const PatternRequest& q) { return q.courses == 1; }},
      {"sheet margin",
       [](OptionTexts& t) {
         // The sheet is here because a margin without one is refused as a conflict. A margin of 0
         // has to arrive as 0 and not be taken for a margin left out.
         t.fitSheet = "1000x2000";
         t.sheetMargin = "0";
       },
       [](const PatternRequest& q) { return q.sheetMargin == 0.0; }},
      {"weld gap", [](OptionTexts& t) { t.weldGap = "2"; },
       [](const PatternRequest& q) { return q.allowances.weldGap == 2.0; }},
      {"lap", [](OptionTexts& t) { t.lap = "15"; },
       [](const PatternRequest& q) { return q.allowances.lap == 15.0; }},
      {"large allowance", [](OptionTexts& t) { t.allowanceLarge = "20"; },
       [](const PatternRequest& q) { return q.allowances.large == 20.0; }},
      {"small allowance", [](OptionTexts& t) { t.allowanceSmall = "1000"; },
       [](const PatternRequest& q) { return q.allowances.small == 1000.0; }},
      {"marks", [](OptionTexts& t) { t.marks = "notches"; },
       [](const PatternRequest& q) { return q.allowances.marks == pattern::Marks::Notches; }},
  };
  for (const Accepted& c : cases) {
    const PatternRequest q = Read(c.set);
    EXPECT_TRUE(c.holds(q)) << c.name;
    // Holds for each row because its value differs from the default; a row that gives a default
    // would fail here.
    EXPECT_TRUE(q.listed) << c.name;
    EXPECT_FALSE(q.eccentric) << c.name;
  }
}

// Either an offset or flat brings the eccentric part of the request into being; without them it
// stays empty. Flat alone also shows the defaults of the seam and the stations.
TEST(OptionReader, TheEccentricReducerIsAskedByAnOffsetOrFlat) {
  const PatternRequest none = Read([](OptionTexts&) {});
  EXPECT_FALSE(none.eccentric);
  const PatternRequest offset = Read([](OptionTexts& t) {
    t.offset = "12.50";
    t.seam = "long";
    t.stations = "36";
  });
  // ASSERT and not EXPECT: the lines below read through the optional, so the test must stop here
  // if it is empty.
  ASSERT_TRUE(offset.eccentric);
  EXPECT_FALSE(offset.eccentric->flat);
  EXPECT_EQ(offset.eccentric->offset, 12.5);
  EXPECT_EQ(offset.eccentric->offsetText, "12.50");  // as typed, for the files' names
  EXPECT_EQ(offset.eccentric->seam, pattern::Seam::Long);
  EXPECT_EQ(offset.eccentric->stations, 36);
  // The eccentric reducer alone lists nothing of a split.
  EXPECT_FALSE(offset.listed);
  const PatternRequest flat = Read([](OptionTexts& t) { t.flat = true; });
  ASSERT_TRUE(flat.eccentric);
  EXPECT_TRUE(flat.eccentric->flat);
  EXPECT_EQ(flat.eccentric->stations, pattern::kDefaultStations);
  EXPECT_EQ(flat.eccentric->seam, pattern::Seam::Short);
}

// Inches are multiplied by 25.4 on the way in: 0.5 becomes 12.7, 48x96 becomes 1219.2 by 2438.4,
// and 0.125 becomes 3.175. The comparisons are exact, with no tolerance, so a conversion that
// rounds differently in the last digit fails.
TEST(OptionReader, LengthsAreTypedInTheUnitsGivenAndKeptInMm) {
  const PatternRequest q = Read(
      [](OptionTexts& t) {
        t.gap = "0.5";
        t.fitSheet = "48x96";
        t.weldGap = "0.125";
        t.offset = "1";
      },
      calc::Units::In);
  EXPECT_EQ(q.units, calc::Units::In);
  EXPECT_EQ(q.options.gap, 12.7);
  ASSERT_TRUE(q.sheet);
  EXPECT_EQ(q.sheet->width, 1219.2);
  EXPECT_EQ(q.sheet->height, 2438.4);
  EXPECT_EQ(q.allowances.weldGap, 3.175);
  EXPECT_EQ(q.eccentric->offset, 25.4);
  // A range is checked in mm: 50 mm of weld gap is 1.9685 in.
  OptionTexts over;
  // 1.97 in is 50.038 mm, just over the limit of 50 mm. Checked as a bare number against 50 it
  // would pass, so this catches a range check made before the conversion.
  over.weldGap = "1.97";
  const plan::OptionReading refused = plan::ReadOptions(over, calc::Units::In);
  ASSERT_TRUE(refused.Refused());
  EXPECT_EQ(refused.refusals.front().reason, Refusal::OutOfRange);
  EXPECT_NE(refused.refusals.front().message.find("in"), std::string::npos);
}

// One refused set of texts. Field and reason must match exactly, while the message need only
// contain the given part, so its other wording can change without touching the table.
struct Refused {
  Set set;
  OptionField field;
  Refusal reason;
  const char* message;  // a part of the value reader's message
};

TEST(OptionReader, RefusalsNameTheFieldAndTheReason) {
  // Each row must give exactly one refusal, so its other texts have to be valid. A text that is no
  // number of the right form, such as 1,5 or -1 for a length, gives NotLength; one that is read
  // but lies outside the limits, such as 361 bend lines, gives OutOfRange.
  const std::vector<Refused> cases = {
      {[](OptionTexts& t) { t.pieces = "0"; }, OptionField::Pieces, Refusal::OutOfRange,
       "the number of pieces must be 1 to 64"},
      {[](OptionTexts& t) { t.pieces = "2.5"; }, OptionField::Pieces, Refusal::NotWholeNumber,
       "'2.5' is not a whole number"},
      {[](OptionTexts& t) { t.bendLines = "361"; }, OptionField::BendLines, Refusal::OutOfRange,
       "0 to 360"},
      {[](OptionTexts& t) { t.gap = "1,5"; }, OptionField::Gap, Refusal::NotLength,
       "is not a length in mm"},
      {[](OptionTexts& t) { t.fitSheet = "1250"; }, OptionField::FitSheet, Refusal::NotChoice,
       "WIDTHxHEIGHT"},
      {[](OptionTexts& t) { t.fitSheet = "1250x0"; }, OptionField::FitSheet, Refusal::OutOfRange,
       "the sheet's height"},
      {[](OptionTexts& t) { t.fitSheet = "ax100"; }, OptionField::FitSheet, Refusal::NotLength,
       "the sheet's width"},
      {[](OptionTexts& t) {
         // An empty width counts as given and is refused as no length; it is not treated as left
         // out.
         t.sheetWidth = "";
         t.sheetHeight = "100";
       },
       OptionField::SheetWidth, Refusal::NotLength, "the sheet's width"},
      {[](OptionTexts& t) {
         // With separate sides the refusal falls on the side at fault, here a height just over
         // 100000. In the WxH form both sides belong to FitSheet, and only the message tells which
         // one is wrong.
         t.sheetWidth = "100";
         t.sheetHeight = "100001";
       },
       OptionField::SheetHeight, Refusal::OutOfRange, "the sheet's height"},
      {[](OptionTexts& t) { t.courses = "17"; }, OptionField::Courses, Refusal::OutOfRange,
       "1 to 16"},
      {[](OptionTexts& t) {
         // The sheet keeps the margin from being refused as a conflict, so that its own text is
         // what gets judged.
         t.fitSheet = "1000x1000";
         t.sheetMargin = "-1";
       },
       OptionField::SheetMargin, Refusal::NotLength, "the sheet's margin"},
      {[](OptionTexts& t) { t.weldGap = "51"; }, OptionField::WeldGap, Refusal::OutOfRange,
       "the weld gap"},
      {[](OptionTexts& t) { t.lap = "x"; }, OptionField::Lap, Refusal::NotLength, "the lap"},
      {[](OptionTexts& t) { t.allowanceLarge = "1001"; }, OptionField::AllowanceLarge,
       Refusal::OutOfRange, "the large edge's allowance"},
      {[](OptionTexts& t) { t.allowanceSmall = "."; }, OptionField::AllowanceSmall,
       Refusal::NotLength, "the small edge's allowance"},
      {[](OptionTexts& t) { t.marks = "dots"; }, OptionField::Marks, Refusal::NotChoice,
       "neither ticks nor notches"},
      {[](OptionTexts& t) { t.offset = "-1"; }, OptionField::Offset, Refusal::NotLength, "10 * DN"},
      {[](OptionTexts& t) {
         // Flat is set so that the seam has an eccentric reducer to belong to; alone it would be
         // refused as a conflict with the offset before this reason could show.
         t.flat = true;
         t.seam = "middle";
       },
       OptionField::Seam, Refusal::NotChoice, "neither short nor long"},
      {[](OptionTexts& t) {
         t.flat = true;
         t.stations = "1";
       },
       OptionField::Stations, Refusal::OutOfRange, "2 to 3600"},
  };
  for (const Refused& c : cases) {
    OptionTexts texts;
    c.set(texts);
    const plan::OptionReading reading = plan::ReadOptions(texts);
    // Stops the test on an empty list, on which front() would be undefined, and also when one
    // mistake is reported twice.
    ASSERT_EQ(reading.refusals.size(), 1u) << c.message;
    const plan::FieldRefusal& r = reading.refusals.front();
    EXPECT_EQ(r.field, c.field) << c.message;
    EXPECT_EQ(r.reason, c.reason) << c.message;
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    // Compares addresses: RefusalOf must point at the entry in the reading's own list, not at a
    // copy.
    EXPECT_EQ(reading.RefusalOf(c.field), &r);
  }
}

// `field` is the option refused and `other` the one named as the cause, which is either given too
// and excluded, or needed and not given.
struct Conflict {
  const char* name;
  Set set;
  OptionField field, other;
};

TEST(OptionReader, OptionsThatDoNotGoTogetherAreConflicts) {
  // Where two given options exclude each other only one is refused: the lap and not the weld gap,
  // the offset and not flat.
  const std::vector<Conflict> cases = {
      {"a quantity without a sheet", [](OptionTexts& t) { t.quantity = "2"; },
       OptionField::Quantity, OptionField::FitSheet},
      {"a nesting budget without a sheet", [](OptionTexts& t) { t.nestSeconds = "1"; },
       OptionField::NestSeconds, OptionField::FitSheet},
      {"a margin without a sheet", [](OptionTexts& t) { t.sheetMargin = "10"; },
       OptionField::SheetMargin, OptionField::FitSheet},
      {"weld gap and lap",
       [](OptionTexts& t) {
         t.weldGap = "2";
         t.lap = "10";
       },
       OptionField::Lap, OptionField::WeldGap},
      {"offset and flat",
       [](OptionTexts& t) {
         t.offset = "10";
         t.flat = true;
       },
       OptionField::Offset, OptionField::Flat},
      {"a seam without an offset", [](OptionTexts& t) { t.seam = "long"; }, OptionField::Seam,
       OptionField::Offset},
      {"stations without an offset", [](OptionTexts& t) { t.stations = "24"; },
       OptionField::Stations, OptionField::Offset},
  };
  for (const Conflict& c : cases) {
    OptionTexts texts;
    c.set(texts);
    const plan::OptionReading reading = plan::ReadOptions(texts);
    ASSERT_EQ(reading.refusals.size(), 1u) << c.name;
    EXPECT_EQ(reading.refusals.front().field, c.field) << c.name;
    EXPECT_EQ(reading.refusals.front().reason, Refusal::Conflict) << c.name;
    EXPECT_EQ(reading.refusals.front().other, c.other) << c.name;
  }
  // A weld gap or a lap of 0 is none: the other one is taken.
  EXPECT_EQ(Read([](OptionTexts& t) {
              t.weldGap = "0";
              t.lap = "10";
            }).allowances.lap,
            10.0);
}

// Each refused field is named, in the fields' order, the others read.
TEST(OptionReader, EveryRefusedFieldIsNamedAndTheRestRead) {
  // Two bad texts, 65 pieces and a weld gap of abc, stand among three good ones, so a reader that
  // stopped at the first refusal would miss the second and leave later fields unread.
  OptionTexts texts;
  texts.pieces = "65";
  texts.bendLines = "4";
  texts.weldGap = "abc";
  texts.allowanceLarge = "5";
  texts.marks = "ticks";
  const plan::OptionReading reading = plan::ReadOptions(texts);
  ASSERT_EQ(reading.refusals.size(), 2u);
  EXPECT_EQ(reading.refusals[0].field, OptionField::Pieces);
  EXPECT_EQ(reading.refusals[1].field, OptionField::WeldGap);
  EXPECT_EQ(reading.request.options.pieces, pattern::kMinPieces);  // refused: its default
  EXPECT_EQ(reading.request.options.bendLines, 4);
  EXPECT_EQ(reading.request.allowances.large, 5.0);
  EXPECT_EQ(reading.request.allowances.marks, pattern::Marks::Ticks);
  // An accepted field has no refusal, which is told by a null pointer.
  EXPECT_EQ(reading.RefusalOf(OptionField::BendLines), nullptr);
}

// A value given at its default asks for what no option asks: the same
// request, so the printed files do not list pieces and bend lines.
TEST(OptionReader, ADefaultGivenExplicitlyGivesTheRequestOfNone) {
  // The request of no texts is the measure for the rows below. Values count, not spelling: 1e1 and
  // 10 give the same gap. In inches a gap of 10 is 254 mm, no longer the default, so that request
  // is listed.
  const PatternRequest none = Read([](OptionTexts&) {});
  EXPECT_FALSE(none.listed);
  const std::vector<std::pair<const char*, Set>> defaults = {
      {"pieces 1", [](OptionTexts& t) { t.pieces = "1"; }},
      {"pieces 1.0", [](OptionTexts& t) { t.pieces = "1.0"; }},
      {"bend lines 0", [](OptionTexts& t) { t.bendLines = "0"; }},
      {"gap 10", [](OptionTexts& t) { t.gap = "10"; }},
      {"gap 1e1", [](OptionTexts& t) { t.gap = "1e1"; }},
      {"courses 1", [](OptionTexts& t) { t.courses = "1"; }},
      {"weld gap 0", [](OptionTexts& t) { t.weldGap = "0"; }},
      {"lap 0", [](OptionTexts& t) { t.lap = "0.000"; }},
      {"allowances 0",
       [](OptionTexts& t) {
         t.allowanceLarge = "0";
         t.allowanceSmall = "0";
       }},
      {"all of them",
       [](OptionTexts& t) {
         t.pieces = "1";
         t.bendLines = "0";
         t.gap = "10";
         t.courses = "1";
         t.weldGap = "0";
         t.lap = "0";
         t.allowanceLarge = "0";
         t.allowanceSmall = "0";
       }},
  };
  for (const auto& [name, set] : defaults) EXPECT_TRUE(SameRequest(Read(set), none)) << name;
  // The same with an eccentric reducer: its defaults too.
  const PatternRequest flat = Read([](OptionTexts& t) { t.flat = true; });
  EXPECT_TRUE(SameRequest(Read([](OptionTexts& t) {
                            t.flat = true;
                            t.seam = "short";
                            t.stations = "24";
                            t.pieces = "1";
                          }),
                          flat));
  // The gap's default is 10 mm, not 10 of the units typed.
  EXPECT_TRUE(Read([](OptionTexts& t) { t.gap = "10"; }, calc::Units::In).listed);
}

}  // namespace
