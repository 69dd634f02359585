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
#include <iostream>
#include <optional>
#include <string>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/text.h"
#include "calc/units.h"
#include "cli/cli.h"
#include "cli/eccentric_arguments.h"
#include "i18n/language.h"
#include "script/settings.h"

namespace {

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

constexpr const char* kFooter =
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
    "\n"
    "Pattern (Раскрой): the development as a drawing in mm, in the frame of the\n"
    "script (origin in the middle of the blank's bottom edge). --pieces cuts it\n"
    "into equal pieces, each an annular sector on its own blank, placed side by\n"
    "side with --gap between the blanks and labelled 1/N, 2/N, ...; --fit-sheet\n"
    "chooses the least N whose blank fits the sheet either way round. With any of\n"
    "--pieces, --bend-lines, --gap, --fit-sheet a calculated case gets a section\n"
    "\"Раскрой\" and, with --json or --batch, the key \"pattern\" (after \"height\";\n"
    "lengths in mm, angles in degrees, utilisation as a fraction 0-1):\n"
    "  {\"pieces\", \"piece_angle_deg\", \"piece_width\", \"piece_height\",\n"
    "   \"bend_lines\", with --fit-sheet also \"sheet\": {\"width\", \"height\",\n"
    "   \"margin\", \"gap\", \"per_sheet\", \"sheets\", \"utilisation\", \"placements\":\n"
    "   [{\"sheet\", \"course\", \"piece\", \"x\", \"y\", \"width\", \"height\", \"rotated\"}]},\n"
    "   then \"piece_blanks\": [[w, h], ...], \"apex\": [x, y] of piece 1, with bend\n"
    "   lines \"fold_angles_deg\" (piece 1), \"allowances\": {\"weld_gap\", \"lap\",\n"
    "   \"large\", \"small\"}, \"marks\", \"courses\": [{\"index\", \"height\",\n"
    "   \"neutral_diameters\", \"offset\" or \"Rk\" and \"Rkm\", \"pattern_angle_deg\",\n"
    "   \"blank\", \"pieces\", \"piece_blanks\"}]}\n"
    "or, when no split up to 16 courses x 64 pieces (see Limits) fits the sheet,\n"
    "{\"fits\": false,\n"
    "\"message\"}. --dxf and --svg write one case only (not with --batch); an\n"
    "existing writable file is replaced, a read-only one kept (exit status 5).\n"
    "Every file goes through one writer: a symbolic link stays a link and its\n"
    "file gets the content, a device or FIFO is written to, a file with other\n"
    "hard links is written in place (not atomic), a replaced file keeps its mode.\n"
    "A lone - as a file name is standard output (one file, not with --json or\n"
    "--batch; the report then goes to standard error). Two files of one run\n"
    "that reach one file, the script included, are a usage error. A run writes\n"
    "all the files asked for or, when it fails, none (named on standard error\n"
    "and in the JSON's \"not_written\").\n"
    "\n"
    "Printing (PDF): --template prints one piece at full size (1:1) on office\n"
    "paper, for shops without a CNC cutter: the whole development, or with\n"
    "--pieces or --fit-sheet the first of the N equal pieces (\"вырезать N шт.\"),\n"
    "with the bend lines of --bend-lines. Page 1 shows the case, the tile grid\n"
    "over the pattern, the instructions and a 100 x 100 mm check square: print\n"
    "at 100 %, never \"fit to page\", and measure the square first. The tiles\n"
    "cover the blank plus 10 mm on every side; each page's window is the paper\n"
    "less 10 mm margins, neighbours overlap by 10 mm; portrait or landscape,\n"
    "whichever prints fewer pages; a tile that the outline does not cross is\n"
    "not printed. More than 250 tile pages are refused (exit status 5). The JSON\n"
    "gains \"template\" (after \"pattern\"): {\"pages\" (all pages of the file),\n"
    "\"rows\", \"cols\", \"orientation\", \"paper\", \"skipped\" (tiles not printed)},\n"
    "or {\"fits\": false, \"message\"} when no template was made.\n"
    "--job-sheet writes one A4 page for the workshop: the inputs, the results as\n"
    "the window shows them, the development at the largest standard scale that\n"
    "fits with its dimensions, and the marking table with the script's 38 point\n"
    "texts and the chords for a trammel. The same case always gives the same\n"
    "bytes. Both are for one case (not with --batch).\n"
    "\n"
    "Limits: every input is answered within seconds or refused at once.\n"
    "  - Drawings (DXF, SVG, template, job sheet, the eccentric pattern): the\n"
    "    blank, or all pieces side by side with their gaps, at most 100000 mm\n"
    "    (100 m) each way; a larger one is refused (exit status 3), an\n"
    "    eccentric one of several pieces before it is developed, from the\n"
    "    least size of its pieces.\n"
    "  - Eccentric reducer: the height at least 1/1000 of the difference of the\n"
    "    ends' neutral radii (a flatter one is a ring, not a cone), the offset 0\n"
    "    to 10 Dn; every edge within 0.01 mm of the exact curve, or refused\n"
    "    (exit status 3). Lower than 1/100 of that difference it is developed\n"
    "    in at most 256 parts (courses x pieces; exit status 3 beyond), and\n"
    "    --fit-sheet searches no more.\n"
    "  - Up to 16 courses, 64 pieces, 360 bend lines a piece and 23040 bend\n"
    "    lines in all parts (exit status 3 beyond), 3600 stations, 250 tile\n"
    "    pages of a template (refused at once, exit status 5); a batch line up\n"
    "    to 1 MiB (no more of a longer line is kept).\n"
    "  The work runs on every processor kvo-razv may use. Measured on two\n"
    "  cores: the heaviest accepted input (the flattest eccentric reducer in\n"
    "  256 parts with 23040 bend lines, 3600 stations, every file) takes\n"
    "  4.1 s, a sheet fit 4.0 s at most, a plain case 14 ms; before these\n"
    "  bounds the heaviest (16 courses x 64 pieces x 360 bend lines, now\n"
    "  refused) took 21 s and a lapped sheet fit up to 11 minutes.\n"
    "\n"
    "Exit status:\n"
    "  0  calculated (one case), or every batch line processed\n"
    "  1  a check failed: a dimension has to change (one case); or no split\n"
    "     into up to 16 courses x 64 pieces (256 parts for a flat eccentric\n"
    "     reducer, see Limits) fits the sheet of --fit-sheet (one case)\n"
    "  2  usage error: wrong options or arguments\n"
    "  3  a text is no number, or the calculation overflowed (one case); or\n"
    "     the pattern cannot be made within the limits\n"
    "  4  Kvo_ini.txt missing in the working folder and no --osmode given\n"
    "  5  --scr: a script file could not be written (batch: key \"write_error\"\n"
    "     in that line's object; the other lines are still processed); or\n"
    "     --dxf, --svg, --template or --job-sheet: the file could not be\n"
    "     written, or the template would need more than 250 tile pages\n"
    "  6  standard input could not be read or standard output written\n"
    "\n"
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
    "A text that starts with \"-\" goes after \"--\": kvo-razv -- -1 200 400 300";

std::string CrToNewline(std::string text) { return calc::ReplaceLineBreaks(std::move(text)); }

// An option kept as its text, to be read and checked below the front end.
auto TextOptions(CLI::App& app, const char* group) {
  return [&app, group](const char* name, const char* value, std::optional<std::string>& target,
                       const char* help) {
    app.add_option_function<std::string>(
           name, [&target](const std::string& given) { target = given; }, help)
        ->type_name(value)
        ->group(group);
  };
}

// The pattern options, read as texts: their ranges and messages are the
// pattern's own (cli::ReadPatternOptions).
void AddPatternOptions(CLI::App& app, cli::PatternArguments& a) {
  const auto text = TextOptions(app, "Pattern (Раскрой)");
  text("--dxf", "FILE", a.dxf,
       "write the pattern as a DXF for CNC cutting (AutoCAD 2000, mm): the\n"
       "outline on layer CUT, bend lines on BEND, axis, labels and the case\n"
       "on MARK. Example: --dxf reducer.dxf");
  text("--svg", "FILE", a.svg,
       "write the pattern as an SVG in mm for laser cutters and browsers:\n"
       "cut lines red, bend lines blue, marks green. Example: --svg reducer.svg");
  text("--pieces", "N", a.pieces,
       "cut the development into N equal pieces, 1 to 64 (default 1), each\n"
       "on its own blank, side by side. Example: --pieces 3");
  text("--bend-lines", "K", a.bendLines,
       "K radial bend lines per piece for a press brake, 0 to 360 (default\n"
       "0), at equal angles. Example: --bend-lines 8");
  text("--gap", "MM", a.gap,
       "mm between neighbouring blanks, in the files and on the sheet, 0 to\n"
       "100000 (default 10). Example: --gap 20");
  text("--fit-sheet", "WxH", a.fitSheet,
       "sheet WIDTHxHEIGHT in mm: the fewest parts (courses 1 to 16 x pieces\n"
       "1 to 64) whose blanks all fit it inside the margin, then the fewest\n"
       "sheets; the blanks are packed in shelves and the DXF and SVG become\n"
       "the cutting plan; not with --pieces. Example: --fit-sheet 1250x2500");
  text("--courses", "K", a.courses,
       "cut the reducer into K courses of equal height, 1 to 16 (default 1),\n"
       "numbered from the large end, each developed on the one neutral cone\n"
       "and cut into the pieces; with --fit-sheet only the pieces are\n"
       "searched. Example: --courses 2");
  text("--sheet-margin", "MM", a.sheetMargin,
       "trim kept free at every edge of --fit-sheet's sheet, 0 to 500\n"
       "(default 10). Example: --sheet-margin 15");
  text("--marks", "KIND", a.marks,
       "match marks where the generators at 90, 180 and 270 degrees from the\n"
       "seam meet both edges: ticks (10 mm lines on MARK) or notches (3 x 3 mm\n"
       "V cut into the outline). Example: --marks notches");
  text("--dxf-version", "VER", a.dxfVersion,
       "R12 (AC1009, for CAM that reads nothing newer; the case text states\n"
       "the units) or 2000 (default). Example: --dxf-version R12");
  text("--outline", "STYLE", a.outline,
       "arcs (default) or polyline: each piece's cut outline in the DXF as one\n"
       "closed polyline with bulges. Example: --outline polyline");
  text("--weld-gap", "MM", a.weldGap,
       "root gap of a butt weld at the seam and every joint, 0 to 50 (default\n"
       "0): each cut edge moves into its piece by MM/2. Example: --weld-gap 2");
  text("--lap", "MM", a.lap,
       "lap strip MM wide, 0 to 100 (default 0), outside the left cut of\n"
       "every piece, for a lap or lock seam; the cut stays drawn on MARK. Not\n"
       "with --weld-gap. Example: --lap 15");
  text("--allowance-large", "MM", a.allowanceLarge,
       "material beyond the large edge, along the generators, 0 to 1000\n"
       "(default 0). Example: --allowance-large 20");
  text("--allowance-small", "MM", a.allowanceSmall,
       "material beyond the small edge, along the generators, 0 to 1000\n"
       "(default 0). Example: --allowance-small 20");
}

// The printed files, read as texts and checked by cli::ReadPrintOptions.
void AddPrintOptions(CLI::App& app, cli::PrintArguments& a) {
  const auto text = TextOptions(app, "Printing (PDF)");
  text("--template", "FILE", a.templateFile,
       "write a full-size (1:1) template of the development, or of its\n"
       "first piece, tiled over pages to print, trim and tape together.\n"
       "Example: --template template.pdf");
  text("--paper", "PAPER", a.paper,
       "paper of the template: A4 (default), A3 or Letter. Example: --paper A3");
  text("--job-sheet", "FILE", a.jobSheet,
       "write a one-page A4 job sheet: case, results, scaled drawing with\n"
       "dimensions and the marking table. Example: --job-sheet job.pdf");
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);

  CLI::App app{kDescription, "kvo-razv"};
  app.footer(std::string(kFooter) + "\n\n" + cli::kEccentricHelp +
             "Examples:\n"
             "  kvo-razv --flat --dxf e.dxf 2 300 500 400   flat on one side, DXF for CAM\n"
             "  kvo-razv --offset 60 --seam long --stations 36 --scr 2 300 500 400\n"
             "  kvo-razv --flat --template t.pdf --job-sheet j.pdf 2 300 500 400");
  app.get_formatter()->column_width(24);
  app.set_version_flag("--version", std::string("kvo-razv ") + KVO_VERSION,
                       "print \"kvo-razv\" and the version, then exit");

  std::string texts[4];
  const char* names[4] = {"S", "DV", "DN", "H"};
  const char* help[4] = {"sheet thickness, mm (or --units in)", "smaller outer diameter, mm",
                         "larger outer diameter, mm", "height of the transition, mm"};
  CLI::Option* positionals[4];
  for (int i = 0; i < 4; ++i) positionals[i] = app.add_option(names[i], texts[i], help[i]);

  bool json = false;
  bool batch = false;
  bool scr = false;
  std::string osmode;
  std::string language;
  app.add_option("--lang", language,
                 "the language of the report and of the JSON's texts\n"
                 "(never its keys); default: KVO_LANG (ru or en), else\n"
                 "English when the system's first interface language is\n"
                 "English, else Russian. Example: --lang en")
      ->type_name("LANG")
      ->check(CLI::IsMember({"ru", "en"}));
  std::string unitsName = "mm";
  app.add_option("--units", unitsName,
                 "mm (default) or in: the units of S DV DN H (and of\n"
                 "--batch lines), of every MM option (--gap, --fit-sheet,\n"
                 "--sheet-margin, --weld-gap, --lap, --allowance-*,\n"
                 "--offset) and of every length in the report, the JSON\n"
                 "(3 decimals in inches) and the files (DXF and SVG in\n"
                 "inches); the JSON gets \"units\", its \"values\" stay in\n"
                 "mm, as do the script, areas (m2) and masses (kg).\n"
                 "Example: --units in 0.125 12 20 16")
      ->type_name("UNITS")
      ->check(CLI::IsMember({"mm", "in"}));
  app.add_flag("--json", json, "print the case as one JSON object instead of the report");
  app.add_flag("--batch", batch,
               "read cases from stdin (see below), write JSON Lines; no S DV DN H");
  app.add_flag("--scr", scr,
               "also write the script of a calculated case into the working folder,\n"
               "named DNxDVxHxS.scr (DNxDVxHxS_in.scr with --units in; its points\n"
               "stay in mm; cut to 50 characters); replaces a writable file of\n"
               "that name, keeps a read-only one (exit status 5)");
  CLI::Option* osmodeOption =
      app.add_option("--osmode", osmode,
                     "snap mode for the script's last line, copied unchanged; may be\n"
                     "empty (--osmode \"\"); default: from Kvo_ini.txt");
  cli::PatternArguments patternArguments;
  AddPatternOptions(app, patternArguments);
  cli::PrintArguments printArguments;
  AddPrintOptions(app, printArguments);
  cli::EccentricArguments eccentricArguments;
  cli::AddEccentricOptions(app, eccentricArguments);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help or --version
    const int status = app.exit(e);
    std::cout.flush();
    if (!std::cout) {
      std::cerr << "kvo-razv: cannot write to standard output\n";
      return cli::kExitIo;
    }
    return status;
  } catch (const CLI::ParseError& e) {
    std::cerr << "kvo-razv: " << e.what() << "\nRun kvo-razv --help for usage.\n";
    return cli::kExitUsage;
  }

  // Qt's translation needs an application object; it reads no arguments.
  QCoreApplication qt(argc, argv);
  i18n::Install(qt, i18n::ChooseLanguage(i18n::LanguageNamed(language)));
  // Checked by the parser: "mm" or "in".
  const calc::Units units = calc::UnitsNamed(unitsName).value_or(calc::Units::Mm);
  calc::display::SetUnits(units);

  std::size_t given = 0;
  for (auto* option : positionals) given += option->count();
  if (batch && given != 0) {
    std::cerr << "kvo-razv: --batch reads the cases from standard input; give no S DV DN H\n";
    return cli::kExitUsage;
  }
  if (!batch && given != 4) {
    std::cerr << "kvo-razv: give the four texts S DV DN H (or --batch)\n"
                 "Run kvo-razv --help for usage.\n";
    return cli::kExitUsage;
  }
  // A line break in the snap mode would add lines to the 58-line script.
  if (osmode.find_first_of("\r\n") != std::string::npos) {
    std::cerr << "kvo-razv: --osmode must not contain a line break\n";
    return cli::kExitUsage;
  }

  cli::Options options;
  options.writeScript = scr;
  options.units = units;
  try {
    options.pattern = cli::ReadPatternOptions(patternArguments, batch, units);
    options.print = cli::ReadPrintOptions(printArguments, batch);
    options.eccentric = cli::ReadEccentricOptions(eccentricArguments, patternArguments, units);
    if (batch && options.eccentric.wanted)
      throw cli::UsageError("--offset and --flat develop one case; not with --batch");
    std::optional<calc::FieldTexts> fields;
    if (!batch) fields = calc::FieldTexts{texts[0], texts[1], texts[2], texts[3], units};
    cli::CheckOutputFiles(options, fields, json || batch);
  } catch (const cli::UsageError& e) {
    std::cerr << "kvo-razv: " << e.what() << "\nRun kvo-razv --help for usage.\n";
    return cli::kExitUsage;
  }
  if (osmodeOption->count() > 0) {
    options.osmode = osmode;
  } else {
    const script::Settings settings = script::ReadSettings();
    if (settings.status == script::SettingsStatus::Missing) {
      // The window's message, in the catalogue under "script".
      std::cerr << CrToNewline(calc::text::Tr("script", script::kMissingSettingsMessage))
                << "\nkvo-razv: put Kvo_ini.txt into the working folder or give --osmode\n";
      return cli::kExitSettingsMissing;
    }
    // An unreadable file leaves the snap mode empty, as in the window.
    options.osmode = settings.osmode;
  }

  if (batch) return cli::RunBatch(std::cin, std::cout, std::cerr, options);

  const calc::FieldTexts fields{texts[0], texts[1], texts[2], texts[3], units};
  const cli::CaseResult result = cli::RunCase(fields, options);
  if (json) {
    std::cout << cli::Dump(cli::ToJson(result)) << '\n';
    if (const auto* check = std::get_if<cli::CheckFailed>(&result.outcome))
      std::cerr << "kvo-razv: " << cli::FieldName(check->focus) << ": "
                << CrToNewline(check->message) << '\n';
    else if (const auto* failed = std::get_if<cli::Failed>(&result.outcome))
      std::cerr << "kvo-razv: " << failed->message << '\n';
    else if (const auto* calculated = result.IfCalculated(); calculated && calculated->writeError)
      std::cerr << "kvo-razv: " << CrToNewline(*calculated->writeError) << '\n';
    if (const auto* calculated = result.IfCalculated(); calculated && calculated->pattern)
      for (const std::string& problem : cli::PatternProblems(*calculated->pattern))
        std::cerr << "kvo-razv: " << problem << '\n';
    if (const auto* calculated = result.IfCalculated(); calculated && calculated->print)
      for (const std::string& problem : cli::PrintProblems(*calculated->print))
        std::cerr << "kvo-razv: " << problem << '\n';
    if (const auto* calculated = result.IfCalculated(); calculated && calculated->eccentric)
      for (const std::string& problem : cli::EccentricProblems(*calculated->eccentric))
        std::cerr << "kvo-razv: " << problem << '\n';
    if (const auto* calculated = result.IfCalculated())
      for (const std::string& problem : cli::NotWrittenProblems(*calculated))
        std::cerr << "kvo-razv: " << problem << '\n';
  } else if (cli::WritesToStandardOutput(options)) {
    // A file goes to standard output; the report must not run into it.
    std::cout.flush();
    cli::WriteReport(result, std::cerr, std::cerr);
  } else {
    cli::WriteReport(result, std::cout, std::cerr);
  }
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "kvo-razv: cannot write to standard output\n";
    return cli::kExitIo;
  }
  return cli::CaseExitStatus(result);
}
