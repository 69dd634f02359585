// The --nest file: read as the settings file is (never blocking on a FIFO
// without a writer, a folder refused) with bounded memory, and each of its
// lines parsed into a job by a parser of its own, with the same options and
// readers as kvo-razv's command line.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <utility>
#include <variant>

#include "calc/errors.h"
#include "calc/text.h"
#include "cli/case_plan.h"
#include "cli/cli.h"
#include "cli/eccentric_options.h"
#include "cli/exit_codes.h"
#include "cli/help_numbers.h"
#include "cli/nest_jobs.h"
#include "plan/option_reader.h"

namespace cli {

namespace {

using calc::text::Arg;
using calc::text::Tr;

// The options a job's line may give: the case's own, in the order of the
// help.
constexpr const char* kJobOptions[] = {
    "--pieces",          "--courses", "--bend-lines", "--weld-gap", "--lap",  "--allowance-large",
    "--allowance-small", "--marks",   "--offset",     "--flat",     "--seam", "--stations"};

bool JobOption(const std::string& name) {
  return std::find(std::begin(kJobOptions), std::end(kJobOptions), name) != std::end(kJobOptions);
}

std::string JobOptionList() {
  std::string list;
  for (const char* name : kJobOptions) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

LineRefusal Refused(int line, std::string reason, int status = kExitUsage) {
  return {line, std::move(reason), status};
}

// The quantity a line starts with, read by the reader of --quantity.
std::variant<int, LineRefusal> Quantity(const std::string& word, int line, const NestRun& run) {
  if (word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1])))
    return Refused(line, "the line starts with the quantity " +
                             HelpRange(plan::kMinQuantity, plan::kMaxQuantity) + ", not '" + word +
                             "'");
  plan::OptionTexts texts;
  texts.quantity = word;
  texts.fitSheet = run.fitSheet;
  const plan::OptionReading reading = plan::ReadOptions(texts, run.units);
  if (const plan::FieldRefusal* r = reading.RefusalOf(plan::OptionField::Quantity))
    return Refused(line, "the quantity: " + r->message);
  return reading.request.quantity;
}

// The case's options and sizes of a line through a parser of its own.
std::optional<LineRefusal> ParseCase(const std::vector<std::string>& words, int line,
                                     CommandLine& parsed, CLI::App& app) {
  AddCommandLine(app, parsed);
  try {
    std::vector<std::string> given =
        ParserArguments(app, std::vector<std::string>(words.begin() + 1, words.end()));
    std::reverse(given.begin(), given.end());  // the parser takes them last first
    app.parse(std::move(given));
  } catch (const CLI::Success&) {
    return Refused(line, "--help is no option of a job");
  } catch (const CLI::ParseError& e) {
    return Refused(line, e.what());
  }
  for (const CLI::Option* option : app.get_options()) {
    if (option->count() == 0 || option->get_positional()) continue;
    const std::string name = option->get_name();
    if (!JobOption(name))
      return Refused(line, name +
                               " is not taken on a job's line; a line gives only the case's "
                               "own options (" +
                               JobOptionList() + ")");
  }
  if (parsed.TextsGiven() != 4)
    return Refused(line, "give the quantity, the case's options and its four sizes S DV DN H");
  return std::nullopt;
}

// One line's job: its quantity, its case read and calculated.
std::variant<plan::Job, LineRefusal> ReadJob(const std::vector<std::string>& words, int line,
                                             const NestRun& run) {
  plan::Job job;
  job.line = line;
  const auto quantity = Quantity(words.front(), line, run);
  if (const auto* refused = std::get_if<LineRefusal>(&quantity)) return *refused;
  job.quantity = std::get<int>(quantity);
  CLI::App app;
  CommandLine parsed;
  if (auto refused = ParseCase(words, line, parsed, app)) return *refused;

  // The job's options with the run's sheet, read as kvo-razv reads them.
  PatternArguments arguments = parsed.pattern;
  arguments.fitSheet = run.fitSheet;
  arguments.sheetMargin = run.sheetMargin;
  arguments.gap = run.gap;
  PatternOptions pattern;
  EccentricOptions eccentric;
  try {
    pattern = ReadPatternOptions(arguments, false, run.units);
    eccentric = ReadEccentricOptions(parsed.eccentric, arguments, run.units);
  } catch (const UsageError& e) {
    return Refused(line, e.what());
  }
  job.texts = calc::FieldTexts{parsed.texts[0], parsed.texts[1], parsed.texts[2], parsed.texts[3],
                               run.units};
  const PrintOptions print;
  job.request = RequestOf(PlanAsked{pattern, eccentric, print, false, ".", ""}, job.texts);
  try {
    calc::CalculateResult calculated = calc::Calculate(job.texts);
    if (const auto* check = std::get_if<calc::CheckFailure>(&calculated))
      return Refused(line,
                     std::string(FieldName(check->field)) + ": " +
                         calc::ReplaceLineBreaks(check->message, ' '),
                     kExitCheck);
    job.development = std::get<calc::Development>(std::move(calculated));
  } catch (const calc::CommandError& e) {
    return Refused(line, calc::ReplaceLineBreaks(e.BoxText(), ' '), kExitError);
  }
  return job;
}

bool Blank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::vector<std::string> SplitJobLine(std::string_view line) {
  std::vector<std::string> words;
  size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
    const size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

JobsRead ReadJobs(std::string_view text, const NestRun& run) {
  JobsRead read;
  // A byte-order mark some editors put first is no part of the first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Blank(line) || line[line.find_first_not_of(" \t")] == '#') continue;
    if (read.jobs.size() == kMaxJobs) {
      read.refused = Refused(number, "more than " + HelpNumber(static_cast<double>(kMaxJobs)) +
                                         " jobs; nest the rest on a plan of their own");
      return read;
    }
    auto job = ReadJob(SplitJobLine(line), number, run);
    if (auto* refused = std::get_if<LineRefusal>(&job)) {
      read.refused = std::move(*refused);
      return read;
    }
    read.jobs.push_back(std::get<plan::Job>(std::move(job)));
  }
  if (read.jobs.empty())
    read.refused =
        Refused(0, Arg(Tr("cli", "В файле заданий %1 нет ни одного задания"), {run.file}));
  return read;
}

}  // namespace cli
