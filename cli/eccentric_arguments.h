/*
 * Writes the help section for reducers whose ends are off axis and declares their four options on
 * the parser. AddEccentricOptions reads no input itself: it leaves callbacks and a flag binding
 * that fill the EccentricArguments while the parser runs, so that object must stay in place until
 * then. EccentricHelp is independent of this and only builds a string. Both are inline because
 * more than one source file includes them.
 */
#pragma once
// The eccentric reducer's options on kvo-razv's command line, read as texts
// (their ranges and messages are cli::ReadEccentricOptions's). Included by
// main.cpp for its help and command_line.cpp, which puts every option on
// the command-line parser.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "cli/eccentric_options.h"
#include "cli/help_numbers.h"
#include "eccentric/eccentric.h"
#include "export/pdf_template.h"

namespace cli {

// The section of the help on the eccentric reducer, its limits from the
// constants that enforce them.
inline std::string EccentricHelp() {
  // Built once and used in both places where the limit is stated, so the two cannot disagree.
  const std::string mostOffset = HelpNumber(eccentric::kMaxOffsetPerDn) + "*DN";
  // Adjacent literals join at compile time, and each + needs a std::string on one side, which the
  // first sum provides for the rest of the chain. The JSON keys and file name forms are plain
  // text, tied to no constant, so a renamed key has to be changed here too. For --flat, DN 800 and
  // DV 500 give E = (800 - 500) / 2 = 150 mm.
  return "Eccentric reducer (--offset E or --flat): the two ends off axis by E mm (0 to\n" +
         mostOffset +
         "; --flat: E = (DN - DV)/2, flat on one side). The surface is an oblique\n"
         "cone, developed exactly: the pattern angle by quadrature, the edges written\n"
         "to --dxf as chains of true arcs within " +
         HelpNumber(eccentric::kEdgeTolerance) +
         " mm of the exact curve and closed\n"
         "on the seam LINEs, to --svg as one closed path of arcs, to --scr as splines\n"
         "through the stations into DNxDVxHxS_eE.scr (_flat.scr for --flat), so the\n"
         "concentric script of the same case stays. --pieces N cuts the pattern along\n"
         "generators at equal pattern angles, each piece on its own blank, --gap apart;\n"
         "--fit-sheet finds the least N whose every blank fits the sheet. --bend-lines\n"
         "K puts K bend lines per piece along generators at equal pattern angles and\n"
         "gives the fold angle of each.\n"
         "The report gains a section \"Эксцентричный переход\" with the pattern angle,\n"
         "the blank, the closure of each edge (developed length - pi*D of the neutral\n"
         "layer), the station table and the bend lines; --json gains \"pattern\" with\n"
         "the keys of the concentric reducer's (pieces, blanks, apex, fold angles) and\n"
         "\"eccentric\": {\"offset\", \"seam\", \"pattern_angle_deg\", \"blank\": [w, h],\n"
         "\"apex\", \"closure_mm\": {\"outer\", \"inner\"}, \"seam_difference_mm\",\n"
         "\"edge_deviation_mm\", [\"concentric_deviation\" for E = 0,] \"generators\",\n"
         "\"stations\": [{\"angle_deg\", \"true_length\", \"outer\": [x, y], \"inner\": [x, y],\n"
         "\"chord_outer\", \"chord_inner\"}], [\"bend_angles_deg\",] \"pieces\",\n"
         "\"piece_blanks\": [[w, h], ...], [\"sheet\": {\"width\", \"height\", \"per_sheet\",\n"
         "\"sheets\", \"utilisation\"},] [\"script_name\"]}, or {\"fits\": false, \"message\"}\n"
         "when no split fits the sheet (exit status 1). --template prints every piece\n"
         "at full size as laid out in the DXF, tiled by the rule of the concentric\n"
         "template over the pieces' blanks plus " +
         HelpNumber(exporter::kTileMargin) +
         " mm (--paper, \"template\" key and\n"
         "limits as there); --job-sheet writes the case, the closures, the pattern to\n"
         "scale and the station and bend tables on A4 pages. Not with --batch; an\n"
         "offset beyond " +
         mostOffset +
         " of the case (the typed texts compared exactly) is\n"
         "refused (exit status 3). An offset of exactly 0 is the concentric reducer:\n"
         "its files hold two true arcs a piece.\n";
}

inline void AddEccentricOptions(CLI::App& app, EccentricArguments& a) {
  const char* group = "Eccentric reducer";
  // The text is kept as typed and not turned into a number, because the limit is a multiple of DN,
  // which is not known while options are declared.
  app.add_option_function<std::string>(
         "--offset", [&a](const std::string& given) { a.offset = given; },
         "offset of the ends' centres, mm, 0 to " + HelpNumber(eccentric::kMaxOffsetPerDn) +
             "*DN (a decimal\n"
             "number). Example: --offset 100")
      ->type_name("E")
      ->group(group);
  // No exclusion against --offset is declared, so the parser accepts both together and leaves the
  // combination to the code that reads the arguments.
  app.add_flag("--flat", a.flat,
               "flat on one side: the offset (DN - DV)/2. Example: --flat --dxf e.dxf")
      ->group(group);
  // The type name only changes what the help shows. Unlike --lang, this option has no membership
  // check, so a word other than short or long gets through the parse.
  app.add_option_function<std::string>(
         "--seam", [&a](const std::string& given) { a.seam = given; },
         "short (default): the seam on the shortest generator, the flat side;\n"
         "long: on the longest. Example: --seam long")
      ->type_name("short|long")
      ->group(group);
  // The limits come from the eccentric constants but the default from the pattern's, so a change
  // to either has to keep the default within the limits. With 36 steps the stations lie 360 / 36 =
  // 10 degrees apart.
  app.add_option_function<std::string>(
         "--stations", [&a](const std::string& given) { a.stations = given; },
         "the station table for hand layout: N equal steps round the ends, " +
             HelpNumber(eccentric::kMinStations) + "\nto " + HelpNumber(eccentric::kMaxStations) +
             " (default " + HelpNumber(pattern::kDefaultStations) + "). Example: --stations 36")
      ->type_name("N")
      ->group(group);
}

}  // namespace cli
