#pragma once
// The logic of kvo-razv without main: one case from four field texts, as a
// JSON object or as a report for a person, and one line of batch input.

#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "cli/case_plan.h"
#include "cli/eccentric_options.h"
#include "cli/exit_codes.h"
#include "cli/file_stage.h"
#include "cli/pattern_options.h"
#include "cli/print_options.h"

namespace cli {

struct Options {
  std::string osmode;                  // the script's last line, bytes unchanged
  bool writeScript = false;            // --scr: write the script of a calculated case
  std::filesystem::path folder = ".";  // where --scr writes
  PatternOptions pattern;              // --pieces, --bend-lines, --gap, --fit-sheet, --dxf, --svg
  PrintOptions print;                  // --template, --paper, --job-sheet
  EccentricOptions eccentric;          // --offset or --flat, --seam, --stations
  // --units: what the four texts of a batch line are typed in and every
  // length of the JSON is written in ("values" stays in mm).
  calc::Units units = calc::Units::Mm;
};

enum class Outcome { Calculated, Check, Error };

// The JSON name of a field, as the window names its input box ("EditS").
const char* FieldName(calc::Field field);

// What a press on the transition sketch would do with the case's Dn and Dv.
struct HeightResult {
  Outcome outcome = Outcome::Calculated;  // Calculated: `text` is the new EditH text
  std::string text;                       // height text, or the message
  calc::Field focus = calc::Field::LargerDiameter;
};

// A case whose checks passed: the development and its script.
struct Calculated {
  calc::Development development;
  std::string scriptName;
  std::string script;
  bool scriptWritten = false;
  std::optional<std::string> writeError;  // --scr failed
  // The pattern of the case and its files, when a pattern option or
  // printed file asks for it, or the shape is nothing but its pattern.
  std::optional<PlanResult> plan;
  // Files asked for but not written, and why: the run failed (none of them
  // changed), or a file could not be written.
  std::vector<NotWritten> notWritten;
  // Standard output or a FIFO broke off while a file went to it.
  bool streamBroken = false;
};

// A check that did not pass: its message ("\r" breaks) and field.
struct CheckFailed {
  std::string message;
  calc::Field focus = calc::Field::Thickness;
};

// A failure shown in the error box: the box text.
struct Failed {
  std::string message;
};

// Everything kvo-razv knows about one case.
struct CaseResult {
  calc::FieldTexts texts;
  std::variant<Calculated, CheckFailed, Failed> outcome;
  HeightResult height;

  // The alternatives stand in the order of Outcome (asserted below).
  Outcome Kind() const { return static_cast<Outcome>(outcome.index()); }
  const Calculated* IfCalculated() const { return std::get_if<Calculated>(&outcome); }
};
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Outcome::Calculated),
                                              decltype(CaseResult::outcome)>,
                   Calculated> &&
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Outcome::Check),
                                              decltype(CaseResult::outcome)>,
                   CheckFailed> &&
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Outcome::Error),
                                              decltype(CaseResult::outcome)>,
                   Failed>);

// The files a run writes, each with the option that names it: the script
// (with --scr and `texts`, the name it gets), --dxf, --svg, --template and
// --job-sheet.
std::vector<std::pair<std::string, std::filesystem::path>> OutputFiles(
    const Options& options, const std::optional<calc::FieldTexts>& texts);

// Refuses, with a UsageError, files of one run that would overwrite each
// other or the settings file Kvo_ini.txt of the working folder, compared as
// the files they reach, through symbolic links (a dangling one reaches the
// path it names) and hard links. "-" (standard output) is taken by one file
// at most, and by none with --json or --batch, which write there themselves.
void CheckOutputFiles(const Options& options, const std::optional<calc::FieldTexts>& texts,
                      bool jsonOrBatch);

// Throws a UsageError when a file the run writes is the file it reads its
// input from (`input`, given with `inputOption`): writing it would lose the
// input.
void CheckNotInput(const Options& options, const std::filesystem::path& input,
                   const char* inputOption);

// The lines that name the files a run did not write because it or another
// file failed; none when it dropped none.
std::vector<std::string> NotWrittenProblems(const Calculated& calculated);

// Whether a file of the run goes to standard output.
bool WritesToStandardOutput(const Options& options);

// Runs one case like the calculate command of the window, plus the
// suggested height; with options.writeScript also writes the script of a
// calculated case. Never throws for any input text.
CaseResult RunCase(const calc::FieldTexts& texts, const Options& options);

nlohmann::ordered_json ToJson(const CaseResult& result);
nlohmann::ordered_json CaseToJson(const calc::FieldTexts& texts, const Options& options);

// A report for a person, in the language installed (calc::text::Tr) and
// its lengths in the case's units. `out` gets the results, `err` the
// failed check or error. Line breaks of messages become newlines.
void WriteReport(const CaseResult& result, std::ostream& out, std::ostream& err);

// Exit status of a single case.
int CaseExitStatus(const CaseResult& result);

// The four texts of a batch line (TAB-separated: S, Dv, Dn, H), or the
// message of an "input" object. The line comes without its LF; a single
// trailing CR is dropped here. A line longer than kMaxBatchLine bytes is
// refused whole.
inline constexpr std::size_t kMaxBatchLine = std::size_t{1} << 20;
struct SplitLine {
  std::optional<calc::FieldTexts> texts;
  std::string message;
};
SplitLine SplitBatchLine(std::string_view line);

// One batch line to one JSON object text, without a newline. Valid UTF-8
// whatever the input bytes; never throws.
std::string HandleBatchLine(std::string_view line, const Options& options);

// JSON text of an object on one line (keys in insertion order); invalid
// UTF-8 becomes U+FFFD.
std::string Dump(const nlohmann::ordered_json& object);
// The same text, written by the JSON library alone (the reference for Dump).
std::string DumpByLibrary(const nlohmann::ordered_json& value);

// Reads cases from `in` until its end and writes one object per line to
// `out`; write failures of --scr also go to `err`. Returns the exit status.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const Options& options);

}  // namespace cli
