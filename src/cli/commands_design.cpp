// The design command: a whole design from a saved design or a JSON object of
// control names and texts, or a batch of them from a CSV file.

#include <unistd.h>

#include <iostream>
#include <sstream>
#include <utility>

#include "app/design_record.h"
#include "app/design_run.h"
#include "app/json_reader.h"
#include "app/regular_file.h"
#include "app/safe_file.h"
#include "cli.h"
#include "section_check_json.h"
#include "soils/soil_tree.h"

namespace waterway::cli {
namespace {

// Input files are read only when they are regular files of a sane size, so
// that a FIFO or a device never blocks or floods the tool.
std::string ReadInputFile(const std::string& path, std::size_t limit) {
  RegularFileBytes file = ReadRegularFile(path, limit);
  if (!file.Problem) return std::move(file.Bytes);
  switch (*file.Problem) {
    case RegularFileProblem::NotRegular: throw UsageError("\"" + path + "\" is not a regular file");
    case RegularFileProblem::TooLarge: throw UsageError("\"" + path + "\" is too large");
    case RegularFileProblem::CannotOpen: break;
  }
  throw UsageError("cannot read \"" + path + "\"");
}

constexpr std::size_t kMaxBatchBytes = 256u << 20;

Json FieldsJson(const DesignRecord& r) {
  Json fields = Json::Object();
  for (const DesignField& f : r.Fields) {
    if (auto* text = std::get_if<std::string>(&f.Value)) fields.set(f.Name, Json::String(*text));
    else if (auto* flag = std::get_if<bool>(&f.Value)) fields.set(f.Name, Json::Bool(*flag));
    else {
      const ListChoice& list = std::get<ListChoice>(f.Value);
      Json choice = Json::Object();
      choice.set("index", Json::Integer(list.Index));
      choice.set("text", Json::String(list.Text));
      fields.set(f.Name, std::move(choice));
    }
  }
  return fields;
}

std::optional<SoilTrees> Database(const Args& a) {
  if (auto dir = a.optional("database")) return LoadSoilTrees(*dir);
  return std::nullopt;
}

int DesignOne(const Args& a, Json& out) {
  const std::string input = a.required("input");
  const std::string text = ReadInputFile(input, kMaxDesignFileBytes);
  if (auto report = a.optional("report"); report && (*report == input || SameFile(*report, input)))
    throw UsageError("--report must not be the design file itself");
  DesignReading reading = ReadDesignJson(text, /*requireFormat=*/false);
  if (!reading.Record) {
    Json error = Json::Object();
    error.set("step", Json::String("input"));
    error.set("message", Json::String(reading.Error));
    out.set("error", std::move(error));
    return 1;
  }
  const auto trees = Database(a);
  const DesignRunOutcome run =
      RunDesign(*reading.Record, AnswersInOrder(a.all("answer")), trees ? &*trees : nullptr);
  out.set("fields", FieldsJson(run.Record));
  if (run.Record.HydraulicRadius) out.set("hydraulicRadius", Json::Number(*run.Record.HydraulicRadius));
  if (!run.Failure)
    if (const auto check = DesignedSectionCheck(run)) out.set("sectionCheck", SectionCheckJson(*check));
  if (run.Failure) {
    Json error = Json::Object();
    error.set("step", Json::String(run.Failure->Step));
    error.set("message", Json::String(run.Failure->Message));
    out.set("error", std::move(error));
  }
  if (auto report = a.optional("report")) {
    const ReportWriter& write = DesignReportWriter();
    if (!write) throw UsageError("this build of waterway-cli cannot write reports");
    if (auto problem = write(run.Record, *report)) {
      out.set("reportError", Json::String(*problem));
      return 1;
    }
    out.set("report", Json::String(*report));
  }
  return run.Failure ? 1 : 0;
}

// --- CSV -------------------------------------------------------------------

// One record of RFC 4180 CSV from position i: quoted fields may hold commas,
// quotes (doubled) and line ends. Returns false at the end of the text.
bool NextCsvRecord(std::string_view s, std::size_t& i, std::vector<std::string>& fields) {
  fields.clear();
  if (i >= s.size()) return false;
  std::string field;
  bool quoted = false, wasQuoted = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (quoted) {
      if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') { field.push_back('"'); ++i; }
      else if (c == '"') quoted = false;
      else field.push_back(c);
    } else if (c == '"' && field.empty() && !wasQuoted) {
      quoted = wasQuoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      ++i;
      break;
    } else {
      field.push_back(c);
    }
  }
  fields.push_back(std::move(field));
  return true;
}

// A plain decimal number: optional sign, digits with at most one point, an
// optional exponent. A spreadsheet reads it as the number it is.
bool IsPlainNumber(std::string_view t) {
  std::size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++digits;
  if (i < t.size() && t[i] == '.')
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++digits;
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t start = i;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    }
    if (i == start) return false;
  }
  return i == t.size();
}

std::string CsvField(std::string_view cell) {
  // A text a spreadsheet would run as a formula is written as text.
  std::string escaped;
  if (!cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos &&
      !IsPlainNumber(cell)) {
    escaped = "'" + std::string(cell);
    cell = escaped;
  }
  const std::string_view text = cell;
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += "\"\"";
    else out.push_back(c);
  }
  return out + "\"";
}

// A CSV cell as the value of its control: options and check boxes "true" or
// "1", lists their index, text boxes the text.
std::optional<FieldValue> CellValue(const std::string& name, const std::string& cell) {
  if (name.rfind("opt", 0) == 0 || name.rfind("chk", 0) == 0) return cell == "true" || cell == "1";
  if (name.rfind("cbo", 0) == 0) {
    try {
      std::size_t used = 0;
      const int index = std::stoi(cell, &used);
      if (used == cell.size() && index >= -1) return ListChoice{index, ""};
    } catch (const std::exception&) {
    }
    return std::nullopt;
  }
  return cell;
}

int DesignBatch(const std::string& text, const Args& a, Json& out, std::ostream& csv, std::ostream& progress) {
  const auto trees = Database(a);
  std::size_t pos = 0;
  std::vector<std::string> header, row;
  if (!NextCsvRecord(text, pos, header) || header.empty() || header == std::vector<std::string>{""})
    throw UsageError("the batch file has no header of control names");
  const std::vector<InitialField>& outputs = InitialTextFields();
  csv << "row";
  for (const InitialField& f : outputs) csv << ',' << f.Name;
  csv << ",errorStep,error\n";

  const bool bar = isatty(STDERR_FILENO);
  const std::size_t total = text.size();
  long rows = 0, failed = 0;
  while (NextCsvRecord(text, pos, row)) {
    if (row.size() == 1 && row[0].empty()) continue;  // a blank line
    ++rows;
    DesignRecord input;
    std::optional<DesignStepFailure> bad;
    if (row.size() != header.size())
      bad = DesignStepFailure{"input", "the row has " + std::to_string(row.size()) + " cells, the header " +
                                           std::to_string(header.size())};
    for (std::size_t c = 0; !bad && c < row.size(); ++c) {
      auto value = CellValue(header[c], row[c]);
      if (!value) bad = DesignStepFailure{"input", "\"" + row[c] + "\" is not a list index for " + header[c]};
      else input.Set(header[c], *value);
    }
    DesignRunOutcome run;
    if (bad) run.Failure = bad;
    else run = RunDesign(input, AnswersInOrder({}), trees ? &*trees : nullptr);
    if (run.Failure) ++failed;
    csv << rows;
    for (const InitialField& f : outputs) csv << ',' << CsvField(run.Failure && bad ? "" : run.Record.Text(f.Name));
    csv << ',' << CsvField(run.Failure ? run.Failure->Step : "") << ','
        << CsvField(run.Failure ? run.Failure->Message : "") << '\n';
    if (bar && (rows % 100 == 0 || pos >= total)) {
      const int percent = total ? static_cast<int>(100.0 * static_cast<double>(pos) / static_cast<double>(total)) : 100;
      progress << "\r[" << std::string(percent / 5, '#') << std::string(20 - percent / 5, ' ') << "] "
               << percent << " %  " << rows << " designs" << std::flush;
    }
  }
  if (bar) progress << "\n";
  out.set("rows", Json::Integer(rows));
  out.set("failed", Json::Integer(failed));
  return failed ? 1 : 0;
}

int Design(const Args& a, Json& out) {
  if (a.has("input") == a.has("batch")) throw UsageError("give either --input FILE or --batch FILE.csv");
  if (a.has("batch")) {
    if (a.has("report")) throw UsageError("--report goes with --input");
    const std::string batch = a.required("batch");
    const std::string output = a.required("output");
    // The input is read and checked before anything is written: a bad batch
    // never costs the results of an earlier one.
    const std::string text = ReadInputFile(batch, kMaxBatchBytes);
    if (output == batch || SameFile(output, batch))
      throw UsageError("--output must not be the batch file itself");
    std::ostringstream csv;
    const int status = DesignBatch(text, a, out, csv, std::cerr);
    if (auto problem = WriteFileReplacing(output, csv.str())) {
      Json error = Json::Object();
      error.set("step", Json::String("output"));
      error.set("message", Json::String("The results could not be written to \"" + output + "\": " + *problem + "."));
      out.set("error", std::move(error));
      return 1;
    }
    out.set("output", Json::String(output));
    return status;
  }
  return DesignOne(a, out);
}

}  // namespace

ReportWriter& DesignReportWriter() {
  static ReportWriter writer;
  return writer;
}

void AddDesignCommands(std::vector<Command>& commands) {
  commands.push_back(Command{
      "design",
      "design (--input FILE.json [--report FILE.pdf] | --batch FILE.csv --output FILE.csv) [--database DIR] [--answer T]...",
      {"input", "batch", "output", "database", "report", "answer"},
      {"answer"},
      Design});
}

}  // namespace waterway::cli
