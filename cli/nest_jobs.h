#pragma once
// kvo-razv --nest FILE: several jobs nested together on the sheets of
// --fit-sheet. Each line of FILE is a quantity, a case's own options and
// its four sizes, read by the command line's own parser and option readers;
// the jobs are planned by plan::PlanJobs, and the report, the JSON and the
// cutting plan's DXF and SVG made of what it found. A bad line refuses the
// whole run with its line number, and then nothing is written.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/units.h"
#include "cli/command_line.h"
#include "cli/pattern_options.h"
#include "plan/jobs.h"

namespace cli {

// The most a --nest file may hold: its bytes and its jobs.
inline constexpr std::size_t kMaxNestFileBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxJobs = 100;

// The help of --nest: the option and its file's format.
std::string NestHelp();

// The run's own options, read and checked.
struct NestRun {
  std::string file;        // as named
  PatternOptions pattern;  // the sheet, its margin, the gap, the budget, the files
  std::optional<std::string> fitSheet, sheetMargin, gap;  // as typed, for every job
  calc::Units units = calc::Units::Mm;
  bool json = false;
};

// Checks the command line of a --nest run and reads its options into `run`;
// a usage error (naming the option that does not belong) is written to
// standard error and its exit status returned.
std::optional<int> ReadNestRun(const CLI::App& app, const CommandLine& line, calc::Units units,
                               NestRun& run);

// A line of the file that was refused: where, why, and the exit status.
struct LineRefusal {
  int line = 0;  // 0: the file as a whole
  std::string reason;
  int status = 0;
};

// The file's bytes, or why it cannot be read (missing, a folder,
// unreadable, larger than kMaxNestFileBytes), its name in the reason.
struct NestFile {
  std::string bytes;
  std::optional<std::string> refused;
};
NestFile ReadNestFile(const std::string& file);

// The jobs of the file's text, each line parsed by a parser of its own and
// the case calculated; the first bad line refuses them all.
struct JobsRead {
  std::vector<plan::Job> jobs;
  std::optional<LineRefusal> refused;
};
JobsRead ReadJobs(std::string_view text, const NestRun& run);

// The words of a job's line split on spaces and tabs, nothing else: no
// quotes, no escapes, no expansion.
std::vector<std::string> SplitJobLine(std::string_view line);

// The run: the file read, its jobs planned together, the report (or the
// JSON) to `out`, refusals and failures to `err`, the files written.
// Returns the exit status.
int RunNest(const NestRun& run, std::ostream& out, std::ostream& err);

}  // namespace cli
