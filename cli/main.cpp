// kvo-razv: the headless front end of the reducer development calculator.
//
// It runs the same calculation as the window for the four dimensions of a
// truncated cone (round-to-round transition) rolled from sheet: thickness S,
// smaller outer diameter Dv, larger outer diameter Dn and height H, in mm,
// given as the texts that would stand in the window's fields. It prints the
// flat pattern (annular sector radii Rk and Rkm, angle, blank B1 x B2, areas
// and masses), or the check message / error box text the window would show,
// plus the height a click on the transition sketch would propose. --json
// prints one JSON object, --batch turns TAB-separated lines from stdin into
// JSON Lines (for spreadsheets and regression runs), --scr also writes the
// drawing script the window's script button writes. The snap mode for the
// script's last line comes from --osmode or from Kvo_ini.txt in the working
// folder, read by the window's rules. See --help for the exit statuses.

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/text.h"
#include "calc/units.h"
#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/eccentric_arguments.h"
#include "cli/help_numbers.h"
#include "cli/nest_jobs.h"
#include "cli/standard_streams.h"
#include "eccentric/eccentric.h"
#include "export/pdf_template.h"
#include "i18n/language.h"
#include "pattern/drawing.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "script/atomic_file.h"
#include "script/settings.h"

namespace {

// Shown above the options in --help. The limits of the four fields are literal text here, unlike
// those in the footer, so a change to the checks has to be made in this text too. For S = 0.5 they
// read as DV at least 1.1, DN at least DV + 1 and H at least 1.
constexpr const char* kDescription =
    "kvo-razv - flat pattern (development) of a sheet-metal reducer: a truncated cone\n"
    "rolled from sheet, joining two round sections. Runs the calculation of the\n"
    "window program without a window.\n"
    "\n"
    "Give the four dimensions in millimetres (in inches with --units in), in this\n"
    "order, as texts exactly as they would be typed into the window's fields\n"
    "(decimal point \".\"; the limits below are in mm):\n"
    "  S   sheet thickness                        (field EditS,  at least 0.1)\n"
    "  DV  smaller outer diameter                 (field EditDv, at least 2.2*S)\n"
    "  DN  larger outer diameter                  (field EditDn, at least DV + 2*S)\n"
    "  H   height of the transition               (field EditH,  at least 2*S)\n"
    "\n"
    "Output (in Russian like the window, or in English with --lang en; the\n"
    "options, usage errors and this help are always English): the layout type\n"
    "(1: sector under 180 degrees, 2: 180 or more), the angle with its\n"
    "degrees-and-minutes hint, the outer and inner development radii Rk and Rkm,\n"
    "the blank's width B1 and height B2, the reference block (areas in m2,\n"
    "masses in kg for steel, aluminium and copper), the script file name, and the\n"
    "height a click on the transition sketch proposes for DV and DN. A failed\n"
    "check prints the window's message and the field to correct; a text that is\n"
    "no number or an arithmetic overflow prints the window's error box text.\n"
    "Results go to standard output, a failed check or error of the case to\n"
    "standard error (with --json the object always goes to standard output, and\n"
    "the exit status tells the outcome).\n";

// The help's footer in its sections; the limits it states are written from
// the constants that enforce them.
constexpr const char* kFooterInput =
    "Snap mode: the script's last line restores the CAD object-snap mode (OSMODE).\n"
    "Without --osmode it is read from the first line of Kvo_ini.txt in the working\n"
    "folder (at most 6 characters), as the window reads it; without that file the\n"
    "window cannot calculate, and neither does kvo-razv (exit status 4).\n"
    "\n"
    "Batch input (--batch): one case per line on standard input, the four texts\n"
    "separated by one TAB each, in the order S, DV, DN, H; a text may be empty or\n"
    "hold spaces. Lines end in LF or CR LF; the last line needs no line end. Each\n"
    "line gives one JSON object on its own line of standard output, in input\n"
    "order: \"outcome\" is \"calculated\", \"check\" or \"error\" (as in the window), or\n"
    "\"input\" for a line without exactly three TABs; every case also has \"height\".\n"
    "A calculated case carries the label texts, the reference block, the ten\n"
    "stored values, the script file name and the script text. Output is always\n"
    "valid UTF-8 (bytes that are not become U+FFFD).\n"
    "\n";

// Count of the parts and pages a run may have, as the help names them.
struct HelpLimits {
  // The default initializers do the formatting, so a plain "const HelpLimits limits;" is ready for
  // use and each footer section makes its own. HelpNumber takes a double, and "%.12g" prints a
  // whole count without a decimal point.
  std::string courses = cli::HelpNumber(pattern::kMaxCourses);
  std::string pieces = cli::HelpNumber(pattern::kMaxPieces);
  // This limit is for one piece, the next for all parts together: 4 courses of 5 pieces with 10
  // lines each count as 10 here and as 200 there.
  std::string bendLines = cli::HelpNumber(pattern::kMaxBendLines);
  std::string allBendLines = cli::HelpNumber(pattern::kMaxBendLinesInAll);
  std::string stations = cli::HelpNumber(pattern::kMaxStations);
  std::string tilePages = cli::HelpNumber(exporter::kMaxTilePages);
  // Counts courses times pieces, so 3 courses of 4 pieces are 12 parts. It applies to the flat
  // eccentric reducers that FooterLimits describes.
  std::string flatParts = cli::HelpNumber(eccentric::kMaxFlatParts);
};

// Pattern, files and printing.
std::string FooterFiles() {
  // The references below point into this object, which lives until the function returns; the
  // returned string holds its own copy of the text.
  const HelpLimits limits;
  const std::string& courses = limits.courses;
  const std::string& pieces = limits.pieces;
  const std::string& tilePages = limits.tilePages;
  // One constant fills three statements of the text: the border added round the blank, the margins
  // of the page and the overlap of neighbouring tiles.
  const std::string margin = cli::HelpNumber(exporter::kTileMargin);
  // Converted to seconds as a double, so a wait of 1500 ms would read "1.5" instead of being cut
  // to whole seconds.
  const std::string fifoWait =
      cli::HelpNumber(std::chrono::duration<double>(script::kFifoReaderWait).count());
  // The leading std::string makes each + below a string concatenation. Neighbouring literals
  // without a + are joined by the compiler, while two literals with a + between them and no string
  // to their left would not compile; keep this in mind when inserting a value.
  return std::string(
      "Pattern (Раскрой): the development as a drawing in mm, in the frame of the\n"
      "script (origin in the middle of the blank's bottom edge). --pieces cuts it\n"
      "into equal pieces, each an annular sector on its own blank, placed side by\n"
      "side with --gap between the blanks and labelled 1/N, 2/N, ...; --fit-sheet\n"
      "nests the true outlines of each split tried and keeps the one on the fewest\n"
      "sheets. With any of\n"
      "--pieces, --bend-lines, --gap, --fit-sheet a calculated case gets a section\n"
      "\"Раскрой\" and, with --json or --batch, the key \"pattern\" (after \"height\";\n"
      "lengths in mm, angles in degrees, utilisation as a fraction 0-1):\n"
      "  {\"pieces\", \"piece_angle_deg\", \"piece_width\", \"piece_height\",\n"
      "   \"bend_lines\", with --fit-sheet also \"sheet\": {\"width\", \"height\",\n"
      "   \"margin\", \"gap\", \"per_sheet\", \"sheets\", \"utilisation\", \"nested\",\n"
      "   \"quantity\", \"sheet_use\" (each sheet), \"remnant\": {\"width\", \"length\"}\n"
      "   (the strip left across the last sheet), \"placements\": [{\"sheet\", \"job\",\n"
      "   \"copy\", \"course\", \"piece\", \"x\", \"y\", \"width\", \"height\" (the box it\n"
      "   takes), \"rotated\", \"rotation_deg\", \"translation\": [dx, dy]: a point p of\n"
      "   the piece as drawn lies at R(rotation_deg) p + (dx, dy) from the sheet's\n"
      "   lower-left corner}]},\n"
      "   then \"piece_blanks\": [[w, h], ...], \"apex\": [x, y] of piece 1, with bend\n"
      "   lines \"fold_angles_deg\" (piece 1) and, with several pieces,\n"
      "   \"joint_fold_angles_deg\" (each joint from the seam), \"allowances\":\n"
      "   {\"weld_gap\", \"lap\", \"large\", \"small\"}, \"marks\", \"courses\":\n"
      "   [{\"index\", \"height\",\n"
      "   \"neutral_diameters\", \"offset\" or \"Rk\" and \"Rkm\", \"pattern_angle_deg\",\n"
      "   \"blank\", \"pieces\", \"piece_blanks\"}]}\n"
      "or, when no split up to " +
      courses + " courses x " + pieces +
      " pieces (see Limits) fits the sheet,\n"
      "{\"fits\": false,\n"
      "\"message\"}. --dxf and --svg write one case only (not with --batch); an\n"
      "existing writable file is replaced, a read-only one kept (exit status 5).\n"
      "Every file goes through one writer: a symbolic link stays a link and its\n"
      "file gets the content, a device or FIFO is written to (a FIFO without a\n"
      "reader within " +
      fifoWait +
      " s is refused; a socket always), a file with other hard\n"
      "links is written in place once its room is reserved (not atomic), a\n"
      "replaced file keeps its mode. A lone - as a file name is standard output\n"
      "(one file, not with --json or --batch; the report then goes to standard\n"
      "error). Two files of one run that reach one file, the script included, or\n"
      "a file that reaches Kvo_ini.txt are a usage error. A run writes all the\n"
      "files asked for or, when it fails or one of them cannot be written, none\n"
      "(named with the reason on standard error and in the JSON's \"not_written\":\n"
      "[{\"file\", \"reason\"}]).\n"
      "\n"
      "Printing (PDF): --template prints one piece at full size (1:1) on office\n"
      "paper, for shops without a CNC cutter: the whole development, or with\n"
      "--pieces or --fit-sheet the first of the N equal pieces (\"вырезать N шт.\"),\n"
      "with the bend lines of --bend-lines. Page 1 shows the case, the tile grid\n"
      "over the pattern, the instructions and a 100 x 100 mm check square: print\n"
      "at 100 %, never \"fit to page\", and measure the square first. The tiles\n"
      "cover the blank plus " +
      margin +
      " mm on every side; each page's window is the paper\n"
      "less " +
      margin + " mm margins, neighbours overlap by " + margin +
      " mm; portrait or landscape,\n"
      "whichever prints fewer pages; a tile that the outline does not cross is\n"
      "not printed. More than " +
      tilePages +
      " tile pages are refused (exit status 5). The JSON\n"
      "gains \"template\" (after \"pattern\"): {\"pages\" (all pages of the file),\n"
      "\"rows\", \"cols\", \"orientation\", \"paper\", \"skipped\" (tiles not printed)},\n"
      "or {\"fits\": false, \"message\"} when no template was made.\n"
      "--job-sheet writes one A4 page for the workshop: the inputs, the results as\n"
      "the window shows them, the development at the largest standard scale that\n"
      "fits with its dimensions, and the marking table with the script's 38 point\n"
      "texts and the chords for a trammel. The same case always gives the same\n"
      "bytes. Both are for one case (not with --batch).\n"
      "\n");
}

// The limits.
std::string FooterLimits() {
  // A separate copy from the one in FooterFiles, formatted from the same constants, so both
  // sections state the same numbers.
  const HelpLimits limits;
  const std::string& courses = limits.courses;
  const std::string& pieces = limits.pieces;
  const std::string& bendLines = limits.bendLines;
  const std::string& allBendLines = limits.allBendLines;
  const std::string& stations = limits.stations;
  const std::string& tilePages = limits.tilePages;
  const std::string& flatParts = limits.flatParts;
  const std::string drawing = cli::HelpNumber(pattern::kMaxDrawingSize);
  // The same limit in metres, taken from the same constant so that the two figures in the sentence
  // agree: 50000 mm would be followed by "(50 m)".
  const std::string drawingM = cli::HelpNumber(pattern::kMaxDrawingSize / 1000);
  // The constant is a rise per run, but the sentence writes it as "1/N", so its reciprocal is
  // printed: 0.01 would read "1/100". Twelve significant digits hide the rounding error of the
  // division.
  const std::string leastRise = cli::HelpNumber(1 / eccentric::kMinRisePerRun);
  // The second threshold of the same ratio. Together they make three ranges in the text: below the
  // least rise a reducer is refused, between the two it is developed in a limited number of parts,
  // and above this one that extra limit does not apply.
  const std::string flatRise = cli::HelpNumber(1 / eccentric::kFlatRisePerRun);
  // A multiple of Dn, not a length: a value of 2 would allow an offset of up to 1000 mm for a Dn
  // of 500 mm.
  const std::string offset = cli::HelpNumber(eccentric::kMaxOffsetPerDn);
  const std::string tolerance = cli::HelpNumber(eccentric::kEdgeTolerance);
  // Shifting right by 20 bits divides by 1048576 and drops the remainder, so the limit should stay
  // a whole number of MiB for the help to state it exactly.
  const std::string batchLine = cli::HelpNumber(static_cast<double>(cli::kMaxBatchLine >> 20));
  // The limits are spliced in from the constants, but the measured times and the number of cores
  // near the end are literal text. They do not follow a changed limit and have to be measured
  // again.
  return std::string(
      "Limits: every input is answered within seconds or refused at once.\n"
      "  - Drawings (DXF, SVG, template, job sheet, the eccentric pattern): the\n"
      "    blank, or all pieces side by side with their gaps, at most " +
      drawing +
      " mm\n"
      "    (" +
      drawingM +
      " m) each way; a larger one is refused (exit status 3), an\n"
      "    eccentric one of several pieces before it is developed, from the\n"
      "    least size of its pieces.\n"
      "  - Eccentric reducer: the height at least 1/" +
      leastRise +
      " of the difference of the\n"
      "    ends' neutral radii (a flatter one is a ring, not a cone), the offset 0\n"
      "    to " +
      offset + " Dn; every edge within " + tolerance +
      " mm of the exact curve, or refused\n"
      "    (exit status 3). Lower than 1/" +
      flatRise +
      " of that difference it is developed\n"
      "    in at most " +
      flatParts +
      " parts (courses x pieces; exit status 3 beyond), and\n"
      "    --fit-sheet searches no more.\n"
      "  - Up to " +
      courses + " courses, " + pieces + " pieces, " + bendLines + " bend lines a piece and " +
      allBendLines +
      " bend\n"
      "    lines in all parts (exit status 3 beyond), " +
      stations + " stations, " + tilePages +
      " tile\n"
      "    pages of a template (refused at once, exit status 5); a batch line up\n"
      "    to " +
      batchLine +
      " MiB (no more of a longer line is kept).\n"
      "  The work runs on every processor kvo-razv may use. Measured on two\n"
      "  cores: the heaviest accepted input (the flattest eccentric reducer in\n"
      "  " +
      flatParts + " parts with " + allBendLines + " bend lines, " + stations +
      " stations, every file) takes\n"
      "  4.1 s, a sheet fit 4.0 s at most, a plain case 14 ms; before these\n"
      "  bounds the heaviest (" +
      courses + " courses x " + pieces + " pieces x " + bendLines +
      " bend lines, now\n"
      "  refused) took 21 s and a lapped sheet fit up to 11 minutes.\n"
      "\n");
}

// The exit statuses.
std::string FooterExitStatus() {
  // The part limits appear here again because exit status 1 also covers a sheet fit that found no
  // split within them.
  const HelpLimits limits;
  const std::string& courses = limits.courses;
  const std::string& pieces = limits.pieces;
  const std::string& tilePages = limits.tilePages;
  const std::string& flatParts = limits.flatParts;
  // The status numbers are literal and have to match cli::ExitStatus; a new or renumbered status
  // needs a change in both places. Status 5 covers a refused template as well as a file that could
  // not be written.
  return std::string(
      "Exit status:\n"
      "  0  calculated (one case), or every batch line processed\n"
      "  1  a check failed: a dimension has to change (one case); or no split\n"
      "     into up to " +
      courses + " courses x " + pieces + " pieces (" + flatParts +
      " parts for a flat eccentric\n"
      "     reducer, see Limits) fits the sheet of --fit-sheet (one case)\n"
      "  2  usage error: wrong options or arguments\n"
      "  3  a text is no number, or the calculation overflowed (one case); or\n"
      "     the pattern cannot be made within the limits\n"
      "  4  Kvo_ini.txt missing in the working folder and no --osmode given\n"
      "  5  --scr: a script file could not be written (batch: key \"write_error\"\n"
      "     in that line's object; the other lines are still processed); or\n"
      "     --dxf, --svg, --template or --job-sheet: the file could not be\n"
      "     written, or the template would need more than " +
      tilePages +
      " tile pages\n"
      "  6  standard input could not be read or standard output written, or a\n"
      "     pipe or FIFO that a file went to was closed by its reader\n"
      "\n");
}

// The doubled backslashes keep \t and \n as two characters each, for the shell's printf to expand.
// The second case of that line has S = 1 and H = 1.99, just under the least height 2*S = 2, so it
// shows a failed check beside a calculated case. The text ends without a line break because Parse
// adds the space before the eccentric help.
constexpr const char* kFooterExamples =
    "Examples:\n"
    "  kvo-razv 0.5 200 400 300              the window's starting dimensions\n"
    "  kvo-razv --json --osmode 15359 0.5 200 400 300\n"
    "  kvo-razv --scr 0.5 200 400 300        also writes 400x200x300x0.5.scr\n"
    "  printf '0.5\\t200\\t400\\t300\\n1\\t200\\t400\\t1.99\\n' | kvo-razv --batch\n"
    "  kvo-razv --dxf p.dxf 0.5 200 400 300  DXF of the development for a CNC cutter\n"
    "  kvo-razv --svg p.svg 0.5 200 400 300  the same as SVG\n"
    "  kvo-razv --pieces 3 --bend-lines 8 --dxf p.dxf 0.5 200 400 300\n"
    "                                        three pieces, eight bend lines each\n"
    "  kvo-razv --pieces 2 --gap 25 --svg p.svg 0.5 200 400 300\n"
    "                                        two pieces 25 mm apart\n"
    "  kvo-razv --fit-sheet 1250x2500 --json 4 3000 4000 1500\n"
    "                                        least pieces and sheets for 1250x2500\n"
    "  kvo-razv --template t.pdf 0.5 200 400 300\n"
    "                                        full-size template on A4 pages\n"
    "  kvo-razv --template t.pdf --paper A3 --pieces 2 0.5 200 400 300\n"
    "                                        one of two pieces, on A3\n"
    "  kvo-razv --job-sheet j.pdf 0.5 200 400 300\n"
    "                                        the job sheet with the marking table\n"
    "  kvo-razv --lang en --units in --gap 0.5 --fit-sheet 48x96 0.125 12 20 16\n"
    "                                        in English and inches, a 48x96 in sheet\n"
    "An option's value is the next argument or follows \"=\": --gap 20 or --gap=20;\n"
    "--name= is the empty value (--osmode= is --osmode \"\"), never the next argument.\n"
    "A number of an option is digits with at most one point and an optional\n"
    "exponent (12, 0.125, 1e3); a count's value is whole.\n"
    "A text that starts with \"-\" goes after \"--\": kvo-razv -- -1 200 400 300";

std::string Footer() {
  // The first + already yields a std::string, because FooterFiles returns one, and the rest append
  // to it. The sections before the examples end in a blank line of their own, so no separators are
  // added here.
  return kFooterInput + FooterFiles() + FooterLimits() + FooterExitStatus() + kFooterExamples;
}

// Applied to messages before they go to standard error. The parameter is taken by value: a const
// message is copied and stays unchanged for its owner, while a temporary is moved through.
std::string CrToNewline(std::string text) { return calc::ReplaceLineBreaks(std::move(text)); }

// Parses the arguments; the exit status when the run ends here (--help,
// --version, a usage error).
std::optional<int> Parse(CLI::App& app, cli::CommandLine& line, int argc, char** argv) {
  // Set before parsing, since --help is answered by an exception out of the parser and printed in
  // the handler below. The text is therefore built on every run, also when no help is asked for.
  app.footer(Footer() + "\n\n" + cli::EccentricHelp() +
             "Examples:\n"
             "  kvo-razv --flat --dxf e.dxf 2 300 500 400   flat on one side, DXF for CAM\n"
             "  kvo-razv --offset 60 --seam long --stations 36 --scr 2 300 500 400\n"
             "  kvo-razv --flat --template t.pdf --job-sheet j.pdf 2 300 500 400");
  // Width of the column that holds the option names in the help.
  app.get_formatter()->column_width(24);
  // The parser reports this flag by throwing, as it does for --help; both land in the CLI::Success
  // handler.
  app.set_version_flag("--version", std::string("kvo-razv ") + KVO_VERSION,
                       "print \"kvo-razv\" and the version, then exit");
  // The options have to be registered on the app before ParseCommandLine runs, or the parser would
  // know none of them.
  cli::AddCommandLine(app, line);
  try {
    cli::ParseCommandLine(app, argc, argv);
  } catch (const CLI::Success& e) {  // --help or --version
    // CLI::Success derives from CLI::ParseError, so this handler has to stay ahead of the next
    // one; otherwise --help would end as a usage error. The call to exit prints the help or
    // version text and returns 0.
    const int status = app.exit(e);
    // The text may still be in the buffer, where a full disk or a closed output goes unnoticed.
    // Only after the flush does the stream's state tell whether it was written.
    std::cout.flush();
    if (!std::cout) {
      std::cerr << "kvo-razv: cannot write to standard output\n";
      return cli::kExitIo;
    }
    return status;
  } catch (const CLI::ParseError& e) {
    // Printed here instead of through app.exit, which would use the library's own wording and exit
    // code in place of the program's prefix and status 2.
    std::cerr << "kvo-razv: " << e.what() << "\nRun kvo-razv --help for usage.\n";
    return cli::kExitUsage;
  }
  // No value means that the run goes on. ReadOptions and ReadSnapMode use the same convention, and
  // main returns as soon as one of them yields a status.
  return std::nullopt;
}

// The texts and options checked and read into `options`; the exit status
// when one of them ends the run.
std::optional<int> ReadOptions(const cli::CommandLine& line, calc::Units units,
                               cli::Options& options) {
  // The count is settled first because line.texts is read at 0 to 3 further down. A batch must
  // have none and a single case exactly four, so three texts are refused here and not treated as a
  // case with an empty height.
  const std::size_t given = line.TextsGiven();
  if (line.batch && given != 0) {
    std::cerr << "kvo-razv: --batch reads the cases from standard input; give no S DV DN H\n";
    return cli::kExitUsage;
  }
  if (!line.batch && given != 4) {
    std::cerr << "kvo-razv: give the four texts S DV DN H (or --batch)\n"
                 "Run kvo-razv --help for usage.\n";
    return cli::kExitUsage;
  }
  // A line break in the snap mode would add lines to the 58-line script.
  if (line.osmode.find_first_of("\r\n") != std::string::npos) {
    // Refused at this point because ReadSnapMode later copies the text into the options unchanged.
    std::cerr << "kvo-razv: --osmode must not contain a line break\n";
    return cli::kExitUsage;
  }
  // Set outside the try block because these two values are plain copies that no reader has to
  // check.
  options.writeScript = line.scr;
  options.units = units;
  // The readers report a refusal as cli::UsageError, and one handler turns it into a message and
  // status 2. The first refusal ends the reading, so a command line with two wrong options names
  // one of them; any other kind of exception passes through.
  try {
    options.pattern = cli::ReadPatternOptions(line.pattern, line.batch, units);
    options.print = cli::ReadPrintOptions(line.print, line.batch);
    options.eccentric = cli::ReadEccentricOptions(line.eccentric, line.pattern, units);
    // Whether an eccentric reducer is wanted is known only once its texts are read, so an
    // unreadable offset is refused by the reader with its own message before this rule is reached.
    if (line.batch && options.eccentric.Wanted())
      throw cli::UsageError("--offset and --flat develop one case; not with --batch");
    // Stays empty for a batch, whose cases are still unread on standard input; a single case hands
    // over its dimensions, from which the script's file name is formed.
    std::optional<calc::FieldTexts> fields;
    if (!line.batch)
      fields = calc::FieldTexts{line.texts[0], line.texts[1], line.texts[2], line.texts[3], units};
    // Needs the pattern, print and eccentric options filled in, so it comes last. A batch counts
    // as JSON output here because it also prints JSON objects to standard output, which a file
    // named "-" would run into.
    cli::CheckOutputFiles(options, fields, line.json || line.batch);
  } catch (const cli::UsageError& e) {
    std::cerr << "kvo-razv: " << e.what() << "\nRun kvo-razv --help for usage.\n";
    return cli::kExitUsage;
  }
  return std::nullopt;
}

// The snap mode: --osmode, or Kvo_ini.txt as the window reads it; the exit
// status when the file is missing.
std::optional<int> ReadSnapMode(const cli::CommandLine& line, cli::Options& options) {
  // The count tells an empty value (--osmode=) from an option that was left out; testing
  // line.osmode for emptiness could not. The option pointer is used without a check, so this must
  // run after the command line has been set up and parsed.
  if (line.osmodeOption->count() > 0) {
    options.osmode = line.osmode;
    return std::nullopt;
  }
  // Reached only without --osmode, so a run that gives the option needs no Kvo_ini.txt in the
  // working folder.
  const script::Settings settings = script::ReadSettings();
  if (settings.status == script::SettingsStatus::Missing) {
    // The window's message, in the catalogue under "script".
    std::cerr << CrToNewline(calc::text::Tr("script", script::kMissingSettingsMessage))
              << "\nkvo-razv: put Kvo_ini.txt into the working folder or give --osmode\n";
    // Only a missing file ends the run; the other statuses of the settings go on to the assignment
    // below.
    return cli::kExitSettingsMissing;
  }
  // An unreadable file leaves the snap mode empty, as in the window.
  options.osmode = settings.osmode;
  return std::nullopt;
}

// With --json the object goes to standard output and what went wrong to
// standard error, a line each.
void WriteJson(const cli::CaseResult& result) {
  // Written for every outcome, so a reader of standard output gets one object on one line even
  // when the case failed. Line breaks inside the texts do not split it, because Dump escapes them.
  std::cout << cli::Dump(cli::ToJson(result)) << '\n';
  // get_if gives null for an alternative that the variant does not hold, so at most one of the two
  // messages is printed, and neither for a calculated case.
  if (const auto* check = std::get_if<cli::CheckFailed>(&result.outcome))
    std::cerr << "kvo-razv: " << cli::FieldName(check->focus) << ": " << CrToNewline(check->message)
              << '\n';
  else if (const auto* failed = std::get_if<cli::Failed>(&result.outcome))
    std::cerr << "kvo-razv: " << failed->message << '\n';
  // The remaining messages concern the script, the plan and the files, which belong to a
  // calculated case; for the other outcomes the pointer is null and the function is done.
  const auto* calculated = result.IfCalculated();
  if (!calculated) return;
  if (calculated->writeError)
    std::cerr << "kvo-razv: " << CrToNewline(*calculated->writeError) << '\n';
  // Gathered first so that the prefix and line end are added in one place. The plan's problems
  // come before the files that were not written.
  std::vector<std::string> problems;
  if (calculated->plan)
    for (std::string& p : cli::PlanProblems(*calculated->plan))
      problems.push_back(std::move(p));
  for (std::string& p : cli::NotWrittenProblems(*calculated)) problems.push_back(std::move(p));
  for (const std::string& problem : problems) std::cerr << "kvo-razv: " << problem << '\n';
}

}  // namespace

// Control runs from parsing through language and units to one of three ends: a nest run, a batch
// or a single case. Each step before them may return a status that ends the run at once. The order
// decides which error is reported: a wrong option gives status 2 even when Kvo_ini.txt is missing
// too, because the snap mode is read last.
int main(int argc, char** argv) {
  // Before anything is opened or written: a closed standard stream stays
  // closed to writes, and a reader that leaves is a reported write error.
  cli::GuardStandardStreams();
  // Has to come before the first input or output on the standard streams. From here on the C++
  // streams keep their own buffers, so their output is flushed explicitly where its order or
  // success matters.
  std::ios::sync_with_stdio(false);

  CLI::App app{kDescription, "kvo-razv"};
  cli::CommandLine line;
  // The parser gets these arguments, while Qt below still gets the original argc and argv.
  cli::Utf8Arguments arguments(argc, argv);
  // Done before Qt and the translation are set up, so --help, --version and parse errors end
  // without them and stay in English.
  if (const auto status = Parse(app, line, arguments.Count(), arguments.Values())) return *status;

  // Qt's translation needs an application object; it reads no arguments.
  QCoreApplication qt(argc, argv);
  // Comes before any message that is looked up with Tr, such as the one for missing settings, or
  // it would be printed untranslated.
  i18n::Install(qt, i18n::ChooseLanguage(i18n::LanguageNamed(line.language)));
  // Checked by the parser: "mm" or "in".
  const calc::Units units = calc::UnitsNamed(line.unitsName).value_or(calc::Units::Mm);

  cli::Options options;
  if (line.nest) {  // several jobs on one cutting plan (cli/nest_jobs.h)
    // ReadNestRun takes the place of ReadOptions on this path, so a rule added to ReadOptions does
    // not reach a nest run.
    cli::NestRun run;
    if (const auto status = cli::ReadNestRun(app, line, units, run)) return *status;
    if (const auto status = ReadSnapMode(line, options)) return *status;
    return cli::RunNest(run, std::cout, std::cerr);
  }
  // Must precede the use of line.texts below: it has made sure that all four are there unless this
  // is a batch.
  if (const auto status = ReadOptions(line, units, options)) return *status;
  if (const auto status = ReadSnapMode(line, options)) return *status;
  // The options are complete at this point and are shared by all lines of the batch. After this
  // return exactly one case is left to run.
  if (line.batch) return cli::RunBatch(std::cin, std::cout, std::cerr, options);

  // The same five values that ReadOptions passed to CheckOutputFiles. Keep the two alike, or the
  // output files would be checked for another case than the one that is run.
  const calc::FieldTexts fields{line.texts[0], line.texts[1], line.texts[2], line.texts[3], units};
  const cli::CaseResult result = cli::RunCase(fields, options);
  // Tested before the file on standard output, since the help rules out combining "-" with --json;
  // the two branches below are for the text report.
  if (line.json) {
    WriteJson(result);
  } else if (cli::WritesToStandardOutput(options)) {
    // A file goes to standard output; the report must not run into it.
    std::cout.flush();
    // Both streams are standard error here, which leaves standard output to the bytes of the file
    // alone.
    cli::WriteReport(result, std::cerr, std::cerr);
  } else {
    cli::WriteReport(result, std::cout, std::cerr);
  }
  // Flushed before the test, so that a write failing only when the buffer is emptied is still
  // seen. Lost output outranks the outcome of the case: a calculated case then ends with 6 instead
  // of 0.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "kvo-razv: cannot write to standard output\n";
    return cli::kExitIo;
  }
  return cli::CaseExitStatus(result);
}
