#include "cli/print_options.h"

#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "cli/exit_codes.h"
#include "export/case_export.h"
#include "script/atomic_file.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

bool SameFile(const std::string& a, const std::filesystem::path& b) {
  return std::filesystem::path(a).lexically_normal() == b.lexically_normal();
}

std::string OrientationText(exporter::PageOrientation orientation) {
  return orientation == exporter::PageOrientation::Landscape ? "альбомная" : "книжная";
}

}  // namespace

PrintOptions ReadPrintOptions(const PrintArguments& a, bool batch, const PatternOptions& pattern) {
  if (batch && (a.templateFile || a.jobSheet))
    throw UsageError("--template and --job-sheet write the files of one case; not with --batch");
  if (a.paper && !a.templateFile)
    throw UsageError("--paper chooses the template's paper; give it with --template");
  PrintOptions o;
  if (a.paper) {
    const std::optional<exporter::Paper> paper = exporter::ParsePaper(*a.paper);
    if (!paper) throw UsageError("--paper: '" + *a.paper + "' is none of A4, A3, Letter");
    o.paper = *paper;
  }
  for (const auto* file : {&a.templateFile, &a.jobSheet}) {
    if (*file && std::filesystem::path(**file).filename().empty())
      throw UsageError("'" + **file + "' names a folder, not a file");
  }
  if (a.templateFile && a.jobSheet && SameFile(*a.templateFile, *a.jobSheet))
    throw UsageError("--template and --job-sheet name the same file");
  for (const auto* file : {&a.templateFile, &a.jobSheet}) {
    if (!*file) continue;
    for (const auto* other : {&pattern.dxf, &pattern.svg}) {
      if (*other && SameFile(**file, **other))
        throw UsageError("'" + **file + "' is named for two files");
    }
  }
  if (a.templateFile) o.templateFile = *a.templateFile;
  if (a.jobSheet) o.jobSheet = *a.jobSheet;
  return o;
}

PrintResult RunPrint(const calc::Development& development, const calc::FieldTexts& texts,
                     const PatternOptions& patternOptions, const PatternResult* pattern,
                     const PrintOptions& options) {
  PrintResult r;
  r.templateAsked = options.templateFile.has_value();
  r.paper = options.paper;

  const exporter::PatternRequest request = PatternRequestOf(patternOptions);
  const bool patternBuilt = !pattern || pattern->status == PatternResult::Status::Built;
  // Without pattern options: the whole development, as no option changes it.
  const exporter::PlannedPattern plan = pattern
                                            ? static_cast<const exporter::PlannedPattern&>(*pattern)
                                            : exporter::PlanPattern(development, request);
  const auto write = [&](exporter::FileFormat format, const std::filesystem::path& file) {
    return exporter::WriteCaseFile({format, file, options.paper}, development, texts, request,
                                   plan);
  };

  if (options.templateFile) {
    const std::filesystem::path& file = *options.templateFile;
    if (!patternBuilt) {
      r.refused = "Шаблон не сделан: раскрой не выполнен.";
    } else {
      try {
        r.plan = write(exporter::FileFormat::Template, file);
        r.templateWritten = file.string();
      } catch (const exporter::TooManyPagesError& e) {
        r.refused = e.what();
      } catch (const calc::CommandError& e) {
        r.writeErrors.push_back(e.BoxText());
      } catch (const pattern::PatternError& e) {
        r.refused = e.what();
      }
    }
  }
  if (options.jobSheet) {
    const std::filesystem::path& file = *options.jobSheet;
    try {
      write(exporter::FileFormat::JobSheet, file);
      r.jobSheetWritten = file.string();
    } catch (const calc::CommandError& e) {
      r.writeErrors.push_back(e.BoxText());
    } catch (const pattern::PatternError& e) {
      r.writeErrors.push_back(script::CannotWrite(file, e.what()).BoxText());
    }
  }
  return r;
}

nlohmann::ordered_json TemplateJson(const PrintResult& r) {
  Json j = Json::object();
  if (!r.plan) {
    j["fits"] = false;
    j["message"] = r.refused ? *r.refused : std::string("Шаблон не сделан.");
    return j;
  }
  const exporter::TilePlan& p = *r.plan;
  j["pages"] = p.pages;
  j["rows"] = p.rows;
  j["cols"] = p.cols;
  j["orientation"] = exporter::OrientationName(p.grid.orientation);
  j["paper"] = exporter::PaperName(r.paper);
  j["skipped"] = p.skipped;
  return j;
}

void WritePrintReport(const PrintResult& r, std::ostream& out, std::ostream& err) {
  if (r.plan && r.templateWritten) {
    const exporter::TilePlan& p = *r.plan;
    out << "Шаблон 1:1: " << *r.templateWritten << " (записан): бумага "
        << exporter::PaperName(r.paper) << ", " << OrientationText(p.grid.orientation) << ", "
        << p.rows << " x " << p.cols << " листов, печатаются " << p.tilePages << ", пустых "
        << p.skipped << ", всего страниц " << p.pages << '\n';
  }
  if (r.jobSheetWritten) out << "Карта раскроя: " << *r.jobSheetWritten << " (записана)\n";
  if (r.refused) err << "Шаблон не записан: " << calc::ReplaceLineBreaks(*r.refused) << '\n';
  for (const std::string& e : r.writeErrors)
    err << "Файл не записан: " << calc::ReplaceLineBreaks(e) << '\n';
}

std::vector<std::string> PrintProblems(const PrintResult& r) {
  std::vector<std::string> problems;
  if (r.refused) problems.push_back(calc::ReplaceLineBreaks(*r.refused, ' '));
  for (const std::string& e : r.writeErrors) problems.push_back(calc::ReplaceLineBreaks(e, ' '));
  return problems;
}

int PrintExitStatus(const PrintResult& r) {
  return r.refused || !r.writeErrors.empty() ? kExitWriteFailed : kExitOk;
}

}  // namespace cli
