// Any bytes as one kvo-razv command line with any combination of its
// pattern, print and eccentric options, each written "--name value",
// "--name=value" or "--name=" and parsed by the program's own option table:
// every option takes exactly the value written (a value never comes from
// the next argument when "=" was written) and the texts after "--" stay as
// they are; every option text is read or refused with a usage error, and
// every pattern it plans is built within the limits (a drawing of at most
// 100 m each way, eccentric edges within 0.01 mm) or refused with a
// message; every file of a built pattern is composed or refused with a
// message. The stage is never written: nothing touches the disk.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "calc/errors.h"
#include "cli/case_plan.h"
#include "cli/command_line.h"
#include "cli/eccentric_options.h"
#include "cli/pattern_options.h"
#include "cli/print_options.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"
#include "fuzz_input.h"
#include "plan/eccentric_part.h"
#include "plan/option_text.h"
#include "pattern/drawing.h"

namespace {

// Eight bytes of bits, then lines: S, Dv, Dn, H, --pieces, --bend-lines,
// --gap, --fit-sheet, --offset, --seam, --stations, --paper, --weld-gap,
// --allowance-large, --allowance-small, --dxf-version, --outline, --marks,
// --lap, --courses, --sheet-margin. Bits 0-21 say which options are given
// (and --flat), bit 32 + k writes the k-th of kOptions with "=" (an empty line is then
// "--name="), bit 29 empties the file names, bit 30 reverses the order of
// the options.
using Input = kvo_fuzz::Input<1, 21>;

struct Given {
  const char* name;
  int bit;   // given
  int line;  // the value's line; -1: a file, named after the option
};

const Given kOptions[] = {
    {"--pieces", 0, 4},
    {"--bend-lines", 1, 5},
    {"--gap", 2, 6},
    {"--fit-sheet", 3, 7},
    {"--dxf", 4, -1},
    {"--svg", 5, -1},
    {"--offset", 6, 8},
    {"--seam", 8, 9},
    {"--stations", 9, 10},
    {"--paper", 10, 11},
    {"--template", 11, -1},
    {"--job-sheet", 12, -1},
    {"--weld-gap", 13, 12},
    {"--allowance-large", 14, 13},
    {"--allowance-small", 15, 14},
    {"--dxf-version", 16, 15},
    {"--outline", 17, 16},
    {"--marks", 18, 17},
    {"--lap", 19, 18},
    {"--courses", 20, 19},
    {"--sheet-margin", 21, 20},
};
constexpr int kFlat = 7, kEmptyFiles = 29, kReversed = 30, kFormBits = 32;

// A text as an argument carries it: up to its first NUL byte.
std::string Argument(const std::string& text) { return text.substr(0, text.find('\0')); }

// The value the parser gave each option; nothing for one not given.
std::optional<std::string> Parsed(const cli::CommandLine& line, const char* name) {
  const cli::PatternArguments& p = line.pattern;
  const cli::PrintArguments& q = line.print;
  const cli::EccentricArguments& e = line.eccentric;
  const std::pair<const char*, const std::optional<std::string>*> values[] = {
      {"--pieces", &p.pieces},
      {"--bend-lines", &p.bendLines},
      {"--gap", &p.gap},
      {"--fit-sheet", &p.fitSheet},
      {"--dxf", &p.dxf},
      {"--svg", &p.svg},
      {"--offset", &e.offset},
      {"--seam", &e.seam},
      {"--stations", &e.stations},
      {"--paper", &q.paper},
      {"--template", &q.templateFile},
      {"--job-sheet", &q.jobSheet},
      {"--weld-gap", &p.weldGap},
      {"--allowance-large", &p.allowanceLarge},
      {"--allowance-small", &p.allowanceSmall},
      {"--dxf-version", &p.dxfVersion},
      {"--outline", &p.outline},
      {"--marks", &p.marks},
      {"--lap", &p.lap},
      {"--courses", &p.courses},
      {"--sheet-margin", &p.sheetMargin}};
  for (const auto& [option, value] : values)
    if (std::strcmp(option, name) == 0) return *value;
  Check(false);
  return std::nullopt;
}

// Parses the options and texts of the input by the program's table, and
// checks that each took exactly what was written.
void ParseCommandLine(const Input& in, std::uint64_t bits, cli::CommandLine& line) {
  std::vector<std::pair<const Given*, std::string>> written;
  std::vector<std::string> arguments = {"kvo-razv"};
  for (const Given& option : kOptions) {
    if (!(bits & (1ull << option.bit))) continue;
    const std::string value =
        option.line >= 0 ? Argument(in.lines[option.line])
                         : (bits & (1ull << kEmptyFiles) ? std::string() : option.name + 2);
    written.emplace_back(&option, value);
  }
  if (bits & (1ull << kReversed)) std::reverse(written.begin(), written.end());
  for (const auto& [option, value] : written) {
    const int index = static_cast<int>(option - kOptions);
    if (bits & (1ull << (kFormBits + index))) {
      arguments.push_back(std::string(option->name) + "=" + value);
    } else {
      arguments.push_back(option->name);
      arguments.push_back(value);
    }
  }
  // A flag after the last option, then the texts, whatever they say.
  if (bits & (1ull << kFlat)) arguments.push_back("--flat");
  arguments.push_back("--json");
  arguments.push_back("--");
  for (int i = 0; i < 4; ++i) arguments.push_back(Argument(in.lines[i]));

  CLI::App app;
  cli::AddCommandLine(app, line);
  std::vector<const char*> argv;
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  try {
    cli::ParseCommandLine(app, static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "refused: %s\n", e.what());
    Check(false);  // every option once, with a value: nothing to refuse
  }
  for (const auto& [option, value] : written) Check(Parsed(line, option->name) == value);
  for (const Given& option : kOptions)
    if (!(bits & (1ull << option.bit))) Check(!Parsed(line, option.name));
  Check(line.json);
  Check(line.eccentric.flat == static_cast<bool>(bits & (1ull << kFlat)));
  Check(line.TextsGiven() == 4);
  for (int i = 0; i < 4; ++i) Check(line.texts[i] == Argument(in.lines[i]));
}

// Every usage error says what is wrong; one of an empty file name names
// its option.
void CheckRefusal(const cli::UsageError& e, const cli::CommandLine& line) {
  const std::string message = e.what();
  Check(!message.empty());
  if (message.find("the file name is empty") == std::string::npos) return;
  const std::string option = message.substr(0, message.find(':'));
  Check(Parsed(line, option.c_str()) == std::string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input in = kvo_fuzz::Split<1, 21>(data, size);
  std::uint64_t bits = 0;
  std::memcpy(&bits, in.raw, sizeof bits);
  cli::CommandLine line;
  ParseCommandLine(in, bits, line);

  const calc::FieldTexts texts{line.texts[0], line.texts[1], line.texts[2], line.texts[3]};
  calc::CalculateResult calculated;
  try {
    calculated = calc::Calculate(texts);
  } catch (const calc::CommandError&) {  // a text that is no number, an overflow
    return 0;
  }
  const auto* development = std::get_if<calc::Development>(&calculated);
  if (development == nullptr) return 0;

  cli::PatternOptions po;
  cli::EccentricOptions eo;
  cli::PrintOptions printOptions;
  try {
    po = cli::ReadPatternOptions(line.pattern, false);
    eo = cli::ReadEccentricOptions(line.eccentric, line.pattern);
    printOptions = cli::ReadPrintOptions(line.print, false);
  } catch (const cli::UsageError& e) {
    CheckRefusal(e, line);
    return 0;
  }
  plan::PatternRequest request = cli::RequestOf({po, eo, printOptions, false, {}, {}}, texts);
  // A sheet fit nests its parts: at the least budget, so that an input runs
  // in seconds; and a split fixed at more parts than a sheet fit's search
  // ever starts from is not nested here (its first pile alone takes
  // minutes under the sanitizers).
  request.nestSeconds = plan::kMinNestSeconds;
  if (request.sheet && request.piecesFixed &&
      request.courses.value_or(1) * request.options.pieces > 64)
    return 0;

  // Never throws; whatever is not built says why.
  const plan::PlannedPattern plan = plan::PlanPattern(*development, request);
  Check(plan.allowances.weldGap == po.request.allowances.weldGap);
  Check(plan.allowances.lap == po.request.allowances.lap);
  if (plan.status != plan::PlannedPattern::Status::Built) {
    Check(!plan.message.empty());
    Check(plan.drawing.pieces.empty() && !plan::EccentricPatternOf(plan));
    return 0;
  }
  const pattern::Rect& e = plan.drawing.extent;
  Check(!plan.drawing.pieces.empty());
  Check(e.right - e.left <= pattern::kMaxDrawingSize &&
        e.top - e.bottom <= pattern::kMaxDrawingSize);
  if (const eccentric::Developed* p = plan::EccentricPatternOf(plan))
    Check(p->checks.chainDeviation <= eccentric::kEdgeTolerance);
  // Every outline stays one closed chain, whatever was cut off or added,
  // and its ends lie in its blank.
  for (const pattern::DrawnPiece& piece : plan.drawing.pieces) {
    const pattern::Outline& o = piece.outline;
    Check(o.size() >= 4);
    const pattern::Rect& b = piece.blank;
    for (const pattern::Element& element : o) {
      const pattern::Point p = element.to;
      const double hair = 1e-6 * (1 + std::fabs(p.x) + std::fabs(p.y));
      Check(p.x >= b.left - hair && p.x <= b.right + hair && p.y >= b.bottom - hair &&
            p.y <= b.top + hair);
    }
    for (size_t i = 0; i < o.size(); ++i) {
      const pattern::Point a = o[i].to, b = o[(i + 1) % o.size()].from;
      Check(std::hypot(a.x - b.x, a.y - b.y) <= 1e-6 * (1 + std::fabs(a.x) + std::fabs(a.y)));
    }
  }

  using exporter::FileFormat;
  for (const auto& [format, name] : {std::pair{FileFormat::Dxf, "p.dxf"},
                                     {FileFormat::Svg, "p.svg"},
                                     {FileFormat::Template, "t.pdf"},
                                     {FileFormat::JobSheet, "j.pdf"}}) {
    try {
      const exporter::ComposedFile file = exporter::ComposeCaseFile(
          {format, name, printOptions.paper, po.dxfFormat}, *development, texts, request, plan);
      Check(!file.bytes.empty());
      if (format == FileFormat::Template) Check(file.pages && file.pages->tilePages <= 250);
    } catch (const calc::CommandError& error) {
      // Only the printed files may be refused: too many pages, a page the
      // PDF writer cannot make.
      Check(format == FileFormat::Template || format == FileFormat::JobSheet);
      Check(!error.BoxText().empty());
    }
  }
  return 0;
}
