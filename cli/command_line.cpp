/*
 * Builds the CLI11 parser for kvo-razv and feeds it the program's arguments. AddCommandLine runs
 * first and ties each option to a field of one CommandLine, through references and callbacks;
 * ParseCommandLine then fills that object as a side effect of parsing. The pattern and print
 * options arrive as raw optional texts, while --lang and --units are checked against fixed words
 * during the parse. Before parsing, ParserArguments rewrites the arguments and looks their names
 * up in the same parser, so the options must already be declared on it.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "cli/eccentric_arguments.h"
#include "cli/help_numbers.h"
#include "cli/nest_jobs.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "plan/option_text.h"

namespace cli {

namespace {

// An option kept as its text, to be read and checked below the front end.
auto TextOptions(CLI::App& app, const char* group) {
  // The returned lambda outlives this call: it refers to the caller's app, not to a local, and
  // copies only the pointer to the group name, which must stay valid as string literals do.
  return [&app, group](const char* name, const char* value, std::optional<std::string>& target,
                       const std::string& help) {
    // The callback runs during the parse and holds a reference to the target, so the target may
    // not move or die before then. An option not given leaves the optional empty, which keeps it
    // apart from one given with an empty value.
    app.add_option_function<std::string>(
           name, [&target](const std::string& given) { target = given; }, help)
        ->type_name(value)
        ->group(group);
  };
}

// The pattern options, read as texts: their ranges and messages are the
// pattern's own (ReadPatternOptions), and so are the ranges their help
// states.
// The sheet fit's options: the sheet, its courses and margin, the quantity
// nested and the nesting's budget.
template <typename Text>
void AddSheetOptions(const Text& text, PatternArguments& a) {
  using pattern::kMaxPieces;
  using pattern::kMinPieces;
  text("--fit-sheet", "WxH", a.fitSheet,
       "sheet WIDTHxHEIGHT in mm: the splits (courses " +
           HelpRange(pattern::kMinCourses, pattern::kMaxCourses) + " x pieces " +
           HelpRange(kMinPieces, kMaxPieces) +
           ")\n"
           "from the fewest parts whose blanks fit are each nested by their true\n"
           "outlines at any useful turn; the split on the fewest sheets is kept\n"
           "(then the best used, then the fewest parts and courses). --pieces and\n"
           "--courses fix the split. The DXF and SVG become the cutting plan.\n"
           "Example: --fit-sheet 1250x2500");
  // Only the text is stored here. How --courses combines with --pieces and --fit-sheet is not
  // expressed to the parser, which accepts them in any combination and order.
  text("--courses", "K", a.courses,
       "cut the reducer into K courses of equal height, " +
           HelpRange(pattern::kMinCourses, pattern::kMaxCourses) +
           " (default 1),\n"
           "numbered from the large end, each developed on the one neutral cone\n"
           "and cut into the pieces; with --fit-sheet only the pieces are\n"
           "searched. Example: --courses 2");
  text("--sheet-margin", "MM", a.sheetMargin,
       "trim kept free at every edge of --fit-sheet's sheet, " +
           HelpRange(0, pattern::kMaxSheetMargin) + "\n(default " +
           HelpNumber(pattern::kDefaultSheetMargin) + "). Example: --sheet-margin 15");
  text("--quantity", "N", a.quantity,
       "with --fit-sheet: N of the whole reducer, " +
           HelpRange(plan::kMinQuantity, plan::kMaxQuantity) +
           " (default 1), every part\n"
           "nested N times and numbered in its label. Example: --quantity 10");
  // The default follows its constant, but the limits 0.1 and 3600 are typed into the text and have
  // to be edited by hand if the accepted range changes.
  text("--nest-seconds", "S", a.nestSeconds,
       "with --fit-sheet: the nesting's budget, 0.1 to 3600 (default " +
           HelpNumber(plan::kDefaultNestSeconds) +
           ");\n"
           "counted in work, not by the clock: the same input and budget give the\n"
           "same plan. Example: --nest-seconds 30");
}

void AddPatternOptions(CLI::App& app, PatternArguments& a) {
  using pattern::kMaxPieces;
  using pattern::kMinPieces;
  const auto text = TextOptions(app, "Pattern (Раскрой)");
  text("--dxf", "FILE", a.dxf,
       "write the pattern as a DXF for CNC cutting (AutoCAD 2000, mm): the\n"
       "outline on layer CUT, bend lines on BEND, axis, labels and the case\n"
       "on MARK. Example: --dxf reducer.dxf");
  text("--svg", "FILE", a.svg,
       "write the pattern as an SVG in mm for laser cutters and browsers:\n"
       "cut lines red, bend lines blue, marks green. Example: --svg reducer.svg");
  text("--pieces", "N", a.pieces,
       "cut the development into N equal pieces, " + HelpRange(kMinPieces, kMaxPieces) +
           " (default 1), each\n"
           "on its own blank, side by side. Example: --pieces 3");
  text("--bend-lines", "K", a.bendLines,
       "K radial bend lines per piece for a press brake, " +
           HelpRange(pattern::kMinBendLines, pattern::kMaxBendLines) +
           " (default\n"
           "0), at equal angles. Example: --bend-lines 8");
  text("--gap", "MM", a.gap,
       "mm between neighbouring blanks, in the files and on the sheet, 0 to\n" +
           HelpNumber(plan::kMaxLength) + " (default " + HelpNumber(pattern::kDefaultGap) +
           "). Example: --gap 20");
  // Passes on the same lambda, so the sheet options share this group's heading and appear in the
  // help between --gap and --marks.
  AddSheetOptions(text, a);
  text("--marks", "KIND", a.marks,
       "match marks where the generators at 90, 180 and 270 degrees from the\n"
       "seam meet both edges: ticks (" +
           HelpNumber(pattern::kTickLength) + " mm lines on MARK) or notches (" +
           HelpNumber(pattern::kNotchWidth) + " x " + HelpNumber(pattern::kNotchDepth) +
           " mm\n"
           "V cut into the outline). Example: --marks notches");
  text("--dxf-version", "VER", a.dxfVersion,
       "R12 (AC1009, for CAM that reads nothing newer; the case text states\n"
       "the units) or 2000 (default). Example: --dxf-version R12");
  text("--outline", "STYLE", a.outline,
       "arcs (default) or polyline: each piece's cut outline in the DXF as one\n"
       "closed polyline with bulges. Example: --outline polyline");
  text("--dxf-layers", "WHICH", a.dxfLayers,
       "all (default) or cut: only what is cut, the outlines on CUT, for CAM\n"
       "that cuts every layer (no bend lines, axes, labels, case text or\n"
       "sheets). Example: --dxf-layers cut");
  // At a joint both neighbouring edges move, so the halves add up to the gap: with --weld-gap 2
  // each edge goes in by 1 mm and 2 mm stay open between the pieces.
  text("--weld-gap", "MM", a.weldGap,
       "root gap of a butt weld at the seam and every joint, " +
           HelpRange(0, pattern::kMaxWeldGap) +
           " (default\n"
           "0): each cut edge moves into its piece by MM/2. Example: --weld-gap 2");
  // The ban on combining this with --weld-gap is only stated in the help; the parser takes both
  // texts, and no exclusion is declared on the options here.
  text("--lap", "MM", a.lap,
       "lap strip MM wide, " + HelpRange(0, pattern::kMaxLap) +
           " (default 0), outside the left cut of\n"
           "every piece, for a lap or lock seam; the cut stays drawn on MARK. Not\n"
           "with --weld-gap. Example: --lap 15");
  text("--allowance-large", "MM", a.allowanceLarge,
       "material beyond the large edge, along the generators, " +
           HelpRange(0, pattern::kMaxAllowance) +
           "\n"
           "(default 0). Example: --allowance-large 20");
  text("--allowance-small", "MM", a.allowanceSmall,
       "material beyond the small edge, along the generators, " +
           HelpRange(0, pattern::kMaxAllowance) +
           "\n"
           "(default 0). Example: --allowance-small 20");
}

// The printed files, read as texts and checked by ReadPrintOptions.
void AddPrintOptions(CLI::App& app, PrintArguments& a) {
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

// S DV DN H and the options of the run itself, before the files'.
void AddRunOptions(CLI::App& app, CommandLine& line) {
  const char* names[4] = {"S", "DV", "DN", "H"};
  const char* help[4] = {"sheet thickness, mm (or --units in)", "smaller outer diameter, mm",
                         "larger outer diameter, mm", "height of the transition, mm"};
  // CLI11 fills positionals in the order they are added, so this loop fixes S, DV, DN, H as the
  // typing order. The option pointers are kept because the texts alone cannot tell a missing
  // argument from an empty one; TextsGiven counts through them.
  for (int i = 0; i < 4; ++i)
    line.positionals[i] = app.add_option(names[i], line.texts[i], help[i]);

  // IsMember makes the parse itself fail on any other word. Without the option the string stays
  // empty, which leaves the default described in the help to be chosen after the parse.
  app.add_option("--lang", line.language,
                 "the language of the report and of the JSON's texts\n"
                 "(never its keys); default: KVO_LANG (ru or en), else\n"
                 "English when the system's first interface language is\n"
                 "English, else Russian. Example: --lang en")
      ->type_name("LANG")
      ->check(CLI::IsMember({"ru", "en"}));
  // The field starts as "mm", so it holds one of the two accepted words after a successful parse
  // whether or not the option was given.
  app.add_option("--units", line.unitsName,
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
  app.add_flag("--json", line.json, "print the case as one JSON object instead of the report");
  app.add_flag("--batch", line.batch,
               "read cases from stdin (see below), write JSON Lines; no S DV DN H");
  // Stored through a callback into an optional, so that a run without --nest can be told from one
  // with an empty file name.
  app.add_option_function<std::string>(
         "--nest", [&line](const std::string& given) { line.nest = given; }, NestHelp())
      ->type_name("FILE");
  app.add_flag("--scr", line.scr,
               "also write the script of a calculated case into the working folder,\n"
               "named DNxDVxHxS.scr (DNxDVxHxS_in.scr with --units in; its points\n"
               "stay in mm; cut to 50 characters); replaces a writable file of\n"
               "that name, keeps a read-only one (exit status 5)");
  // The option pointer is kept because osmode is an empty string both when the option is absent
  // and when it is given as empty; only the option's count separates the two.
  line.osmodeOption =
      app.add_option("--osmode", line.osmode,
                     "snap mode for the script's last line, copied unchanged; may be\n"
                     "empty (--osmode \"\"); default: from Kvo_ini.txt");
}

}  // namespace

// Each positional takes one value, so the sum runs from 0 to 4: "1 500 800" gives 3. Before
// AddCommandLine the pointers are null and count as 0.
std::size_t CommandLine::TextsGiven() const {
  std::size_t given = 0;
  for (const CLI::Option* option : positionals) given += option ? option->count() : 0;
  return given;
}

void AddCommandLine(CLI::App& app, CommandLine& line) {
  AddRunOptions(app, line);
  AddPatternOptions(app, line.pattern);
  AddPrintOptions(app, line.print);
  AddEccentricOptions(app, line.eccentric);
}

// Walks the arguments once and copies them, splitting only the "--name=" form. For example
// "--osmode=", "1", "500" becomes "--osmode", "", "1", "500". On a parser without its options
// every name is unknown and the arguments come back unchanged.
std::vector<std::string> ParserArguments(const CLI::App& app,
                                         const std::vector<std::string>& arguments) {
  std::vector<std::string> given;
  // One spare place covers a single split; this is a hint and not a limit, as the vector grows
  // when several options are written with an empty value.
  given.reserve(arguments.size() + 1);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The "--" itself is copied too, since the parser needs it to read what follows as
    // positionals. After it even "--gap=" is a text and must not be split.
    if (argument == "--") {  // the rest are the texts, whatever they say
      given.insert(given.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i),
                   arguments.end());
      break;
    }
    given.push_back(argument);
    // Positional texts, a negative number such as "-5" and a lone "-" go through as they are; only
    // a long name can need splitting.
    if (argument.size() <= 2 || argument.compare(0, 2, "--") != 0) continue;
    // Without "=" the position is npos and substr returns the whole argument, so one lookup serves
    // both spellings.
    const std::size_t equals = argument.find('=');
    const CLI::Option* option = app.get_option_no_throw(argument.substr(0, equals));
    // Flags take no value; an unknown name is the parser's to refuse.
    if (option == nullptr || option->get_items_expected_max() == 0) continue;
    // Copying the value here also steps i past it, so the loop never examines it: in "--osmode --"
    // the second argument is a value, not the end of the options. When nothing follows, the option
    // is passed on alone and the parser deals with the missing value. "--gap=20" meets neither
    // branch and stays whole.
    if (equals == std::string::npos) {
      // The parser takes the next argument as the value, whatever it says.
      if (i + 1 < arguments.size()) given.push_back(arguments[++i]);
    } else if (equals + 1 == argument.size()) {
      // Cuts the "=" from the copy, leaving the caller's argument alone. In "--osmode=" the "=" is
      // at index 8 of 9 characters, so 8 + 1 equals the size. The empty argument added next must
      // follow directly, or the option would take whatever came after it.
      given.back().pop_back();  // "--name=" is "--name" with the empty value
      given.emplace_back();
    }
  }
  return given;
}

// Starts at argv[1], so the program's name never reaches the parser from here; with no arguments
// an empty list is parsed. Exceptions of the parse pass through to the caller.
void ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  std::vector<std::string> given = ParserArguments(app, arguments);
  // CLI11's parse from a vector consumes it from the back, unlike its argc and argv form. Without
  // this step the positionals would be filled in reverse and values would come before their
  // options.
  std::reverse(given.begin(), given.end());  // the parser takes them last first
  app.parse(std::move(given));
}

}  // namespace cli
