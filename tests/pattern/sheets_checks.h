#pragma once
// What every packing of blanks on sheets must hold, checked against the
// blanks given: each placed once, in its size (turned or not), inside the
// sheet's margin, the gap kept to every other blank on its sheet; and a
// plain shelf packing computed here, which the packing must not exceed.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pattern/sheets.h"

inline void ExpectPacked(const std::vector<pattern::PartBlank>& blanks,
                         const std::vector<pattern::Placement>& placements,
                         const pattern::Sheet& sheet, double margin, double gap, int sheets) {
  constexpr double kHair = 1e-9;
  ASSERT_EQ(placements.size(), blanks.size());
  std::vector<bool> used(static_cast<size_t>(sheets), false);
  for (size_t i = 0; i < blanks.size(); ++i) {
    const pattern::PartBlank& b = blanks[i];
    const pattern::Placement& p = placements[i];
    SCOPED_TRACE("course " + std::to_string(b.course) + " piece " + std::to_string(b.piece));
    EXPECT_EQ(p.course, b.course);
    EXPECT_EQ(p.piece, b.piece);
    EXPECT_EQ(p.width, p.rotated ? b.height : b.width);
    EXPECT_EQ(p.height, p.rotated ? b.width : b.height);
    ASSERT_GE(p.sheet, 0);
    ASSERT_LT(p.sheet, sheets);
    used[static_cast<size_t>(p.sheet)] = true;
    EXPECT_GE(p.x, margin - kHair);
    EXPECT_GE(p.y, margin - kHair);
    EXPECT_LE(p.x + p.width, sheet.width - margin + kHair);
    EXPECT_LE(p.y + p.height, sheet.height - margin + kHair);
    for (size_t j = 0; j < i; ++j) {
      const pattern::Placement& q = placements[j];
      if (q.sheet != p.sheet) continue;
      const bool apart = p.x + p.width + gap <= q.x + kHair || q.x + q.width + gap <= p.x + kHair ||
                         p.y + p.height + gap <= q.y + kHair || q.y + q.height + gap <= p.y + kHair;
      EXPECT_TRUE(apart) << "overlaps blank " << j;
    }
  }
  for (size_t s = 0; s < used.size(); ++s) EXPECT_TRUE(used[s]) << "sheet " << s << " empty";
}

// Next fit in shelves of decreasing height: each blank laid with its longer
// side across the sheet when it fits so (`longAcross`), else the other way;
// tallest first; a new shelf when the row is full, a new sheet when the
// shelf does not fit above. Returns the sheets, or -1 when a blank fits
// nowhere.
inline int PlainShelfSheets(const std::vector<pattern::PartBlank>& blanks,
                            const pattern::Sheet& sheet, double margin, double gap,
                            bool longAcross) {
  const double w = sheet.width - 2 * margin, h = sheet.height - 2 * margin;
  std::vector<std::pair<double, double>> sizes;
  for (const pattern::PartBlank& b : blanks) {
    const double longer = std::max(b.width, b.height), shorter = std::min(b.width, b.height);
    std::pair<double, double> first = longAcross ? std::pair{longer, shorter} : std::pair{shorter, longer};
    const std::pair<double, double> second{first.second, first.first};
    if (first.first <= w && first.second <= h) {
      sizes.push_back(first);
    } else if (second.first <= w && second.second <= h) {
      sizes.push_back(second);
    } else {
      return -1;
    }
  }
  std::stable_sort(sizes.begin(), sizes.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  int sheets = 0;
  double rowX = 0, shelfY = 0, shelfH = 0;
  bool open = false;
  for (const auto& [bw, bh] : sizes) {
    if (open && rowX + gap + bw <= w && bh <= shelfH) {
      rowX += gap + bw;
      continue;
    }
    if (open && shelfY + shelfH + gap + bh <= h) {
      shelfY += shelfH + gap;
    } else {
      ++sheets;
      shelfY = 0;
    }
    open = true;
    rowX = bw;
    shelfH = bh;
  }
  return sheets;
}
