/*
 * Runs one case from typed texts to files, and renders the result as JSON or as a report. RunCase
 * calculates, suggests a height, composes the files onto a stage and settles the stage only after
 * the exit status is known; ToJson, WriteReport and CaseExitStatus then read the finished
 * CaseResult. Batch mode wraps the same path: RunBatch reads a line, SplitBatchLine cuts it into
 * four texts, RunCase handles them and one JSON object goes out. Errors of a single line stay in
 * its object, while a broken input or output stream ends the batch.
 */
#include "cli/cli.h"

#include <istream>
#include <ostream>
#include <utility>
#include <variant>

#include "calc/dimensions.h"
#include "calc/errors.h"
#include "calc/text.h"
#include "cli/batch_input.h"
#include "plan/shape.h"
#include "script/atomic_file.h"
#include "script/script_text.h"

namespace cli {

using Json = nlohmann::ordered_json;

namespace {

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Calculated:
      return "calculated";
    case Outcome::Check:
      return "check";
    case Outcome::Error:
      return "error";
  }
  return "";
}

// Suggests a height from the two diameters alone, so it can succeed when the calculation itself
// failed, and the other way round. `text` holds the height, the check's message or the error's
// message, depending on `outcome`; `focus` is set only for a failed check.
HeightResult Height(const calc::FieldTexts& texts) {
  HeightResult h;
  try {
    auto suggested = calc::SuggestHeight(texts.dn, texts.dv, texts.units);
    if (auto* text = std::get_if<std::string>(&suggested)) {
      h.outcome = Outcome::Calculated;
      h.text = std::move(*text);
    } else {
      auto& failure = std::get<calc::CheckFailure>(suggested);
      h.outcome = Outcome::Check;
      h.text = std::move(failure.message);
      h.focus = failure.field;
    }
  } catch (const calc::CommandError& e) {
    h.outcome = Outcome::Error;
    h.text = e.BoxText();
  }
  return h;
}

// What a person calls each field.
std::string FieldLabel(calc::Field field) {
  switch (field) {
    case calc::Field::Thickness:
      return calc::text::Tr("cli", "толщина S");
    case calc::Field::SmallerDiameter:
      return calc::text::Tr("cli", "меньший диаметр Dv");
    case calc::Field::LargerDiameter:
      return calc::text::Tr("cli", "больший диаметр Dn");
    case calc::Field::Height:
      return calc::text::Tr("cli", "высота H");
  }
  return "";
}

// The window's picture and angle label of a layout, named in the report as
// a user of the window knows them.
struct LayoutNames {
  const char* picture;
  const char* angleLabel;
};
LayoutNames NamesOf(calc::Layout layout) {
  return layout == calc::Layout::Under180 ? LayoutNames{"ImageRazv1", "Label1Grad"}
                                          : LayoutNames{"ImageRazv2", "Label2Grad"};
}

std::string CrToNewline(std::string text) { return calc::ReplaceLineBreaks(std::move(text)); }

using calc::text::Arg;
using calc::text::Tr;

// Success is called "height" here, not "calculated" as for the case itself, and only a failed
// check has a "focus".
Json HeightJson(const HeightResult& h) {
  Json j = Json::object();
  switch (h.outcome) {
    case Outcome::Calculated:
      j["outcome"] = "height";
      j["text"] = h.text;
      break;
    case Outcome::Check:
      j["outcome"] = "check";
      j["message"] = h.text;
      j["focus"] = FieldName(h.focus);
      break;
    case Outcome::Error:
      j["outcome"] = "error";
      j["message"] = h.text;
      break;
  }
  return j;
}

// For a line that could not be split into a case: nothing was calculated, so the object has
// neither "height" nor "units".
Json InputJson(std::string message) {
  Json j = Json::object();
  j["outcome"] = "input";
  j["message"] = std::move(message);
  return j;
}

// Only resource exhaustion gets here; the line still gets its object.
Json InternalErrorJson(const std::exception& e) {
  Json j = Json::object();
  j["outcome"] = "error";
  j["message"] = std::string("internal error: ") + e.what();
  return j;
}

// One batch line: its object, and the write error of --scr if any.
Json HandleLine(std::string_view line, const Options& options,
                std::optional<std::string>* writeError) {
  SplitLine split = SplitBatchLine(line);
  if (!split.texts) return InputJson(std::move(split.message));
  // A batch line holds no units; those of the options apply to every line. They must be set before
  // RunCase, which passes the texts to the calculation, the height and the plan.
  split.texts->units = options.units;
  CaseResult result = RunCase(*split.texts, options);
  if (writeError)
    if (const auto* calculated = result.IfCalculated()) *writeError = calculated->writeError;
  return ToJson(result);
}

// The line's object as text; every line gets exactly one, whatever happens.
std::string GuardedLine(std::string_view line, const Options& options,
                        std::optional<std::string>* writeError) {
  try {
    // Dump stands inside the try as well, so that a failure while the object is turned into text
    // also ends as an error object.
    return Dump(HandleLine(line, options, writeError));
  } catch (const std::exception& e) {
    return Dump(InternalErrorJson(e));
  }
}

}  // namespace

// The fixed identifier of a field, used as "focus" in the JSON and beside the label in the report.
// Unlike FieldLabel it is not translated, so a program reading the JSON can rely on it in any
// language.
const char* FieldName(calc::Field field) {
  switch (field) {
    case calc::Field::Thickness:
      return "EditS";
    case calc::Field::SmallerDiameter:
      return "EditDv";
    case calc::Field::LargerDiameter:
      return "EditDn";
    case calc::Field::Height:
      return "EditH";
  }
  return "";
}

std::vector<std::string> NotWrittenProblems(const Calculated& c) {
  return NotWrittenLines(c.notWritten);
}

// Turns only calc::CommandError into a result; any other exception goes on to the caller, which in
// batch mode is GuardedLine. The height is worked out whatever the calculation gave, while files
// are composed only for a calculated case.
CaseResult RunCase(const calc::FieldTexts& texts, const Options& options) {
  CaseResult r;
  // Kept with the result because ToJson takes the units from here, also for a case that failed.
  r.texts = texts;
  try {
    calc::CalculateResult calculated = calc::Calculate(texts);
    if (auto* failure = std::get_if<calc::CheckFailure>(&calculated)) {
      r.outcome = CheckFailed{std::move(failure->message), failure->field};
    } else {
      Calculated c;
      c.development = std::get<calc::Development>(std::move(calculated));
      c.scriptName = script::ScriptName(texts);
      c.script = script::ScriptText(c.development.values, options.osmode);
      r.outcome = std::move(c);
    }
  } catch (const calc::CommandError& e) {
    r.outcome = Failed{e.BoxText()};
  }
  r.height = Height(texts);

  // This pointer and the slots below refer into r.outcome, so the outcome must not be assigned
  // again before Settle has returned.
  auto* calculated = std::get_if<Calculated>(&r.outcome);
  if (!calculated) return r;
  // Every file is composed first and written only when the whole run can
  // succeed: a run that fails changes nothing it was asked to write.
  FileStage stage;
  std::vector<FileSlot> slots;
  const PlanAsked asked{options.pattern, options.eccentric, options.print, options.writeScript,
                        options.folder, options.osmode};
  // The case's own script, unless its shape writes one of its own.
  if (!plan::ShapeFor(RequestOf(asked, texts)).OwnScript()) {
    if (options.writeScript) {
      stage.Add(RunFile::Script, options.folder, calculated->scriptName, calculated->script);
      // Set ahead of the writing; the slot below gives Settle the flag's address together with
      // that of the error text.
      calculated->scriptWritten = true;  // once the stage is written
    }
    slots.push_back(
        {RunFile::Script, nullptr, &calculated->scriptWritten, nullptr, &calculated->writeError});
  }
  if (Planned(asked, texts)) {
    // The plan is stored in its final place first and the slots are taken from there; slots taken
    // from a temporary would dangle.
    calculated->plan = RunPlan(calculated->development, texts, asked, stage);
    AddPlanSlots(*calculated->plan, slots);
  }
  // Asked before anything is written, so the status reflects the planning and composing alone.
  // Example: a pattern that fits no sheet gives kExitCheck, `go` is false, and the case's script
  // is held back too although its calculation succeeded. Asked again after Settle, the status also
  // covers broken streams and write errors.
  const bool go = CaseExitStatus(r) == kExitOk;
  Settled settled = Settle(stage, go, slots);
  calculated->streamBroken = settled.streamBroken;
  if (go) {
    calculated->notWritten = std::move(settled.notWritten);
  } else {
    // A failed run names every file it was asked for: none of them changed.
    for (const auto& [option, file] : OutputFiles(options, texts))
      calculated->notWritten.push_back(RunFailed(file.string()));
  }
  return r;
}

// The object keeps its keys in the order of insertion, so the order of these statements is the
// order of the output. "outcome" and "height" are there for every case; the keys between them
// depend on the outcome.
nlohmann::ordered_json ToJson(const CaseResult& r) {
  Json j = Json::object();
  j["outcome"] = OutcomeName(r.Kind());
  if (const auto* check = std::get_if<CheckFailed>(&r.outcome)) {
    j["message"] = check->message;
    j["focus"] = FieldName(check->focus);
  } else if (const auto* failed = std::get_if<Failed>(&r.outcome)) {
    j["message"] = failed->message;
  } else {
    const Calculated& c = std::get<Calculated>(r.outcome);
    const calc::Calculation& v = c.development.values;
    const calc::DimensionTexts& t = c.development.texts;
    if (c.development.credits) j["credits"] = true;
    j["layout"] = static_cast<int>(t.layout);
    j["angle"] = t.angle.text;
    j["hint"] = t.angle.hint;
    j["Rk"] = t.rk;
    j["Rkm"] = t.rkm;
    j["B1"] = t.b1;
    j["B2"] = t.b2;
    j["reference"] = t.reference;
    j["values"] = Json{{"S", v.S},       {"Dv", v.Dv},           {"Dn", v.Dn},
                       {"H", v.H},       {"DvNeitr", v.DvNeitr}, {"DnNeitr", v.DnNeitr},
                       {"Alfa", v.Alfa}, {"Rk", v.Rk},           {"Rkm", v.Rkm},
                       {"Fi", v.Fi}};
    j["script_name"] = c.scriptName;
    j["script"] = c.script;
    // Concerns the case's own script only; errors of the plan's files are kept in the plan's
    // result.
    if (c.writeError) j["write_error"] = *c.writeError;
    if (!c.notWritten.empty()) j["not_written"] = NotWrittenJson(c.notWritten);
  }
  j["height"] = HeightJson(r.height);
  // Every case names the units of its texts and lengths; "values" stays in
  // mm. It stands before the keys that only some cases have.
  const calc::Units units = r.texts.units;
  j["units"] = calc::UnitsName(units);
  // Added last, so that every other key keeps its place.
  if (const auto* c = r.IfCalculated(); c && c->plan) AddPlanJson(*c->plan, units, j);
  return j;
}

nlohmann::ordered_json CaseToJson(const calc::FieldTexts& texts, const Options& options) {
  return ToJson(RunCase(texts, options));
}

// The height has no say here: a calculated case whose height could not be suggested still gives
// kExitOk. Among the failures of a calculated case, a broken stream outranks a script that could
// not be written, and that outranks whatever the plan reports.
int CaseExitStatus(const CaseResult& r) {
  switch (r.Kind()) {
    case Outcome::Check:
      return kExitCheck;
    case Outcome::Error:
      return kExitError;
    case Outcome::Calculated: {
      const Calculated& c = *r.IfCalculated();
      // Standard output or a FIFO broke off: as for a closed standard output.
      if (c.streamBroken) return kExitIo;
      if (c.writeError) return kExitWriteFailed;
      return c.plan ? PlanExitStatus(*c.plan) : kExitOk;
    }
  }
  return kExitError;
}

// Results go to `out` and failures to `err`. The height closes the report for every outcome and
// goes to `out` even when it could not be determined, since it is only a suggestion and does not
// change the exit status.
void WriteReport(const CaseResult& r, std::ostream& out, std::ostream& err) {
  if (const auto* check = std::get_if<CheckFailed>(&r.outcome)) {
    err << Arg(Tr("cli", "Проверка не пройдена, поле %1 (%2):"),
               {FieldName(check->focus), FieldLabel(check->focus)})
        << '\n'
        << CrToNewline(check->message) << '\n';
  } else if (const auto* failed = std::get_if<Failed>(&r.outcome)) {
    err << Arg(Tr("cli", "Ошибка: %1"), {failed->message}) << '\n';
  } else {
    const Calculated& c = std::get<Calculated>(r.outcome);
    const calc::DimensionTexts& t = c.development.texts;
    const LayoutNames names = NamesOf(t.layout);
    const bool under180 = t.layout == calc::Layout::Under180;
    const std::string layout = std::to_string(static_cast<int>(t.layout));
    out << Arg(Tr("cli", "Развертка рассчитана (%1)."), {names.picture}) << '\n';
    out << (under180 ? Arg(Tr("cli", "Тип развертки: %1 (сектор менее 180°)"), {layout})
                     : Arg(Tr("cli", "Тип развертки: %1 (сектор 180° и более)"), {layout}))
        << '\n';
    out << (under180 ? Arg(Tr("cli", "%1, половина угла сектора: %2 (подсказка: %3)"),
                           {names.angleLabel, t.angle.text, t.angle.hint})
                     : Arg(Tr("cli", "%1, половина угла выреза: %2 (подсказка: %3)"),
                           {names.angleLabel, t.angle.text, t.angle.hint}))
        << '\n';
    out << Arg(Tr("cli", "Rk, наружный радиус развертки: %1"), {t.rk}) << '\n';
    out << Arg(Tr("cli", "Rkm, внутренний радиус развертки: %1"), {t.rkm}) << '\n';
    out << Arg(Tr("cli", "B1, ширина заготовки: %1"), {t.b1}) << '\n';
    out << Arg(Tr("cli", "B2, высота заготовки: %1"), {t.b2}) << '\n';
    out << Tr("cli", "Справка:") << '\n' << CrToNewline(t.reference) << '\n';
    if (c.development.credits)
      out << Tr("cli", "Сумма размеров равна 9604: окно показывает строку об авторах программы.")
          << '\n';
    // The script's name is shown in either case, and "(записан)" only after it was written. When
    // the shape has a script of its own, this flag stays false and WritePlanReport names the file
    // that was written.
    out << (c.scriptWritten ? Arg(Tr("cli", "Файл развертки: %1 (записан)"), {c.scriptName})
                            : Arg(Tr("cli", "Файл развертки: %1"), {c.scriptName}))
        << '\n';
    if (c.writeError)
      err << Arg(Tr("cli", "Файл развертки не записан: %1"), {CrToNewline(*c.writeError)}) << '\n';
    if (c.plan) WritePlanReport(*c.plan, out, err);
    for (const std::string& line : NotWrittenProblems(c)) err << line << '\n';
  }

  switch (r.height.outcome) {
    case Outcome::Calculated:
      out << Arg(Tr("cli", "Предлагаемая высота (щелчок по эскизу перехода): %1"), {r.height.text})
          << '\n';
      break;
    case Outcome::Check:
      out << Arg(Tr("cli", "Предлагаемая высота не определена, поле %1 (%2):"),
                 {FieldName(r.height.focus), FieldLabel(r.height.focus)})
          << '\n'
          << CrToNewline(r.height.text) << '\n';
      break;
    case Outcome::Error:
      out << Arg(Tr("cli", "Предлагаемая высота не определена: %1"), {r.height.text}) << '\n';
      break;
  }
}

namespace {

// No field of a real case comes near kMaxBatchLine; echoing a longer line
// would only flood the output.
std::string LongLineMessage(std::size_t bytes) {
  return "line of " + std::to_string(bytes) + " bytes; at most " + std::to_string(kMaxBatchLine) +
         " bytes (1 MiB) are read";
}

}  // namespace

// One trailing CR is dropped before the length is checked, so a line of exactly kMaxBatchLine
// bytes followed by CR LF is accepted, in step with what ReadBatchLine keeps. The texts themselves
// are not judged here: three TABs alone give four empty texts, which go on to the calculation's
// checks.
SplitLine SplitBatchLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kMaxBatchLine) {
    SplitLine split;
    split.message = LongLineMessage(line.size());
    return split;
  }
  std::string_view parts[4];
  std::size_t tabs = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\t') continue;
    // Only three parts end at a TAB, but the count goes on so that the message can give the true
    // number. For "3<TAB>100<TAB>200<TAB>150" the TABs are at 1, 5 and 9; the parts are "3", "100"
    // and "200", and `start` ends at 10, where "150" begins.
    if (tabs < 3) parts[tabs] = line.substr(start, i - start);
    ++tabs;
    start = i + 1;
  }
  SplitLine split;
  if (tabs != 3) {
    split.message = "expected 4 texts separated by 3 TABs (S, Dv, Dn, H), found " +
                    std::to_string(tabs) + (tabs == 1 ? " TAB" : " TABs");
    return split;
  }
  parts[3] = line.substr(start);
  // The parts are views into the caller's buffer, which RunBatch reuses for the next line, so the
  // texts are copied out.
  split.texts = calc::FieldTexts{std::string(parts[0]), std::string(parts[1]),
                                 std::string(parts[2]), std::string(parts[3])};
  return split;
}

// With no place given for the write error, nothing is reported apart from the object, which still
// has it as "write_error".
std::string HandleBatchLine(std::string_view line, const Options& options) {
  return GuardedLine(line, options, nullptr);
}

// A failed check or a calculation error in a line does not change the exit status; it is told in
// that line's object. An empty line is answered too, with "found 0 TABs", so output lines match
// input lines one to one.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const Options& options) {
  int status = kExitOk;
  BatchLine line;
  for (long lineNumber = 1; ReadBatchLine(in, line); ++lineNumber) {
    std::optional<std::string> writeError;
    // A line read only in part is refused by its length alone.
    out << (line.whole ? GuardedLine(line.text, options, &writeError)
                       : Dump(InputJson(LongLineMessage(line.length))))
        << '\n';
    // A script that could not be written does not stop the batch. The status is remembered and the
    // remaining lines are still handled.
    if (writeError) {
      err << "kvo-razv: line " << lineNumber << ": " << calc::ReplaceLineBreaks(*writeError, ' ')
          << '\n';
      status = kExitWriteFailed;
    }
    // Tested after every line, so that a closed output ends the run at once instead of calculating
    // cases and writing scripts whose answers cannot be delivered.
    if (!out) {
      err << "kvo-razv: cannot write to standard output\n";
      return kExitIo;
    }
  }
  // ReadBatchLine returns false both at the end of the input and on a read error; badbit tells the
  // two apart, so a truncated input does not pass for a complete one.
  if (in.bad()) {
    err << "kvo-razv: cannot read standard input\n";
    return kExitIo;
  }
  // Buffered output may fail only when it is flushed, so the last test of the stream has to come
  // after this.
  out.flush();
  if (!out) {
    err << "kvo-razv: cannot write to standard output\n";
    return kExitIo;
  }
  return status;
}

}  // namespace cli
