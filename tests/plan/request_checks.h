/*
 * Compares two requests and returns a GoogleTest result that names the fields that differ. Every
 * comparison goes through one lambda, which adds to a shared message and clears a shared flag, so
 * one difference does not hide the next. Numbers are compared exactly. A field added to the
 * request needs its own check here, or its differences go unnoticed.
 */
#pragma once
// Two pattern requests compared field by field (the file check, a
// function, left out), each difference named.

#include <gtest/gtest.h>

#include "plan/request.h"

namespace plan_test {

inline ::testing::AssertionResult SameRequest(const plan::PatternRequest& a,
                                              const plan::PatternRequest& b) {
  ::testing::AssertionResult differ = ::testing::AssertionFailure();
  bool same = true;
  const auto check = [&](bool equal, const char* what) {
    if (!equal) {
      differ << what << " differs; ";
      same = false;
    }
  };
  check(a.options.pieces == b.options.pieces, "pieces");
  check(a.options.bendLines == b.options.bendLines, "bend lines");
  check(a.options.gap == b.options.gap, "gap");
  check(a.allowances.weldGap == b.allowances.weldGap, "weld gap");
  check(a.allowances.lap == b.allowances.lap, "lap");
  check(a.allowances.large == b.allowances.large, "large allowance");
  check(a.allowances.small == b.allowances.small, "small allowance");
  check(a.allowances.marks == b.allowances.marks, "marks");
  // Two absent sheets are equal. The sizes are read only when both are present, as the first test
  // stops the rest.
  check(a.sheet.has_value() == b.sheet.has_value() &&
            (!a.sheet || (a.sheet->width == b.sheet->width && a.sheet->height == b.sheet->height)),
        "sheet");
  check(a.sheetMargin == b.sheetMargin, "sheet margin");
  check(a.courses == b.courses, "courses");
  check(a.units == b.units, "units");
  check(a.listed == b.listed, "listed");
  check(a.eccentric.has_value() == b.eccentric.has_value(), "eccentric");
  // A request present on one side only is already reported above.
  if (a.eccentric && b.eccentric) {
    const plan::EccentricRequest &x = *a.eccentric, &y = *b.eccentric;
    check(x.flat == y.flat && x.offset == y.offset && x.offsetText == y.offsetText &&
              x.seam == y.seam && x.stations == y.stations,
          "eccentric values");
  }
  if (same) return ::testing::AssertionSuccess();
  return differ;
}

}  // namespace plan_test
