#pragma once
// Running the independent readers (tests/export/check_dxf.py with ezdxf,
// check_svg.py with rsvg-convert) on written files, against the model's
// values handed over as JSON. Needs KVO_SYSTEM_PYTHON and KVO_EXPORT_CHECKERS.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "pattern/pattern.h"

namespace reader_checks {

inline nlohmann::json PointJson(pattern::Point p) { return {p.x, p.y}; }
inline nlohmann::json SegmentJson(const pattern::Segment& s) {
  return {PointJson(s.from), PointJson(s.to)};
}
inline nlohmann::json ArcJson(const pattern::Arc& a) {
  return {{"centre", PointJson(a.centre)},
          {"radius", a.radius},
          {"start", a.startAngle},
          {"end", a.endAngle}};
}

// The model's values for the readers; with the script's text (58 lines, CR
// LF) also its texts of the arcs' ends, lines 4, 20, 25 and 41.
inline std::string ExpectJson(const pattern::SectorPieces& p, const std::string& caseLine,
                              const std::string& scriptText = "") {
  nlohmann::json pieces = nlohmann::json::array();
  for (const pattern::Piece& piece : p.items) {
    nlohmann::json bends = nlohmann::json::array();
    for (const auto& b : piece.bendLines) bends.push_back(SegmentJson(b));
    pieces.push_back(
        {{"outer", ArcJson(piece.outer)},
         {"inner", ArcJson(piece.inner)},
         {"right_edge", SegmentJson(piece.rightEdge)},
         {"left_edge", SegmentJson(piece.leftEdge)},
         {"axis", SegmentJson(piece.axis)},
         {"bends", bends},
         {"label", piece.label},
         {"label_at", PointJson(piece.labelPosition)},
         {"blank", {piece.blank.left, piece.blank.bottom, piece.blank.right, piece.blank.top}}});
  }
  if (!scriptText.empty()) {
    std::vector<std::string> lines;
    std::istringstream in(scriptText);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line.substr(0, line.size() - 1));
    pieces[0]["script"] = {{"inner_right", lines.at(3)},
                           {"inner_left", lines.at(19)},
                           {"outer_right", lines.at(24)},
                           {"outer_left", lines.at(40)}};
  }
  return nlohmann::json{
      {"pieces", pieces}, {"bend_lines", p.bendLines}, {"gap", p.gap}, {"case_line", caseLine}}
      .dump();
}

// Runs a command; its exit status and everything it printed.
inline std::pair<int, std::string> RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  std::array<char, 4096> buffer;
  size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), got);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

inline std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Writes the expectation next to the file and runs the checker named
// ("check_dxf.py" or "check_svg.py") on it; the SVG checker renders into
// `work`.
inline std::pair<int, std::string> Check(const char* checker, const std::filesystem::path& file,
                                         const std::string& expectJson,
                                         const std::filesystem::path& work) {
  const std::filesystem::path expect = work / (file.filename().string() + ".expect.json");
  std::ofstream(expect, std::ios::binary) << expectJson;
  return RunCommand(std::string(KVO_SYSTEM_PYTHON) + " " +
                    Quote(std::filesystem::path(KVO_EXPORT_CHECKERS) / checker) + " " +
                    Quote(file) + " " + Quote(expect) + " " + Quote(work));
}

}  // namespace reader_checks
