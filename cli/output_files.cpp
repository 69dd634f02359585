// The files one kvo-razv run writes, checked before anything is composed:
// no two of them reach one file, standard output takes one at most, and
// none replaces the settings file the program reads.

#include "cli/cli.h"
#include "plan/shape.h"
#include "script/atomic_file.h"
#include "script/script_text.h"
#include "script/settings.h"

namespace cli {

namespace {

// The file a path reaches, as an absolute path: symbolic links followed as
// the writer follows them (a dangling link gives the path it names), and
// the links of its folders resolved.
std::filesystem::path Reached(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(script::ReachedPath(file), error);
  const std::filesystem::path folder =
      std::filesystem::weakly_canonical(absolute.parent_path(), error);
  return (folder / absolute.filename()).lexically_normal();
}

// Two paths reach one file: the same path once links are resolved, or the
// same file on disk (another hard link).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (Reached(a) == Reached(b)) return true;
  std::error_code missing;  // a file not there yet is no other one's name
  return std::filesystem::equivalent(a, b, missing);
}

}  // namespace

std::vector<std::pair<std::string, std::filesystem::path>> OutputFiles(
    const Options& options, const std::optional<calc::FieldTexts>& texts) {
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  if (options.writeScript && texts) {
    const PlanAsked asked{options.pattern, options.eccentric, options.print, true,
                          options.folder,  options.osmode};
    const plan::PatternRequest request = RequestOf(asked, *texts);
    files.emplace_back("--scr",
                       options.folder / plan::ShapeFor(request).ScriptName(request, *texts));
  }
  const std::pair<const char*, const std::optional<std::filesystem::path>*> named[] = {
      {"--dxf", &options.pattern.dxf},
      {"--svg", &options.pattern.svg},
      {"--template", &options.print.templateFile},
      {"--job-sheet", &options.print.jobSheet}};
  for (const auto& [option, file] : named)
    if (*file) files.emplace_back(option, **file);
  return files;
}

bool WritesToStandardOutput(const Options& options) {
  for (const auto& [option, file] : OutputFiles(options, std::nullopt))
    if (file == "-") return true;
  return false;
}

void CheckOutputFiles(const Options& options, const std::optional<calc::FieldTexts>& texts,
                      bool jsonOrBatch) {
  const auto files = OutputFiles(options, texts);
  for (size_t i = 0; i < files.size(); ++i) {
    const auto& [option, file] = files[i];
    const bool toOutput = file == "-";
    if (toOutput && jsonOrBatch)
      throw UsageError(option + " -: standard output carries the JSON of --json and --batch");
    // The settings file in the working folder, which kvo-razv reads.
    if (!toOutput && SameFile(file, script::kSettingsFileName))
      throw UsageError(option + " '" + file.string() + "' is the settings file " +
                       script::kSettingsFileName +
                       " of the working folder, which kvo-razv reads; name another file");
    for (size_t j = 0; j < i; ++j) {
      const auto& [other, otherFile] = files[j];
      if (toOutput != (otherFile == "-")) continue;
      if (toOutput || SameFile(file, otherFile))
        throw UsageError(other + " and " + option + " name the same file: '" + file.string() + "'");
    }
  }
}

void CheckNotInput(const Options& options, const std::filesystem::path& input,
                   const char* inputOption) {
  for (const auto& [option, file] : OutputFiles(options, std::nullopt))
    if (file != "-" && SameFile(file, input))
      throw UsageError(option + " '" + file.string() + "' is the file of " + inputOption +
                       ", which kvo-razv reads; name another file");
}

}  // namespace cli
