#include "experiment/ExperimentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "core/AtomicFile.h"
#include "core/MathError.h"

namespace orvelta {

namespace {

using Json = nlohmann::json;

// A damaged file: the detail completes "Файл «…» повреждён: ".
struct Damaged {
  std::string detail;
};

std::string Quoted(const std::string& name) {
  return "«" + name + "»";
}

// writing: a missing name then means a missing folder, since the file itself is made anew.
std::string SystemReason(int error, bool writing) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return writing ? "папка не найдена" : "файл не найден";
    case EACCES:
    case EPERM:
      return "нет доступа";
    case EISDIR:
      return "это папка, а не файл";
    case ENOSPC:
    case EDQUOT:
      return "на диске нет места";
    case EROFS:
      return "диск доступен только для чтения";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    default:
      return std::error_code(error, std::generic_category()).message();
  }
}

// ---- writing ----

// The members of results, each number array on one line: a file of a large run stays readable
// and takes about 25 characters a number.
std::string ResultsText(const TRunResults& r) {
  std::vector<double> coefficients(r.Coefficients.begin(), r.Coefficients.end());
  const std::pair<const char*, Json> members[] = {
      {"deviation", r.Deviation}, {"coefficient_sum", r.CoefficientSum},
      {"grid", r.Grid},           {"f", r.FValues},
      {"sums", r.Sums},           {"coefficients", coefficients},
      {"roots", r.Roots},         {"eigenvalues", r.Eigenvalues},
  };
  std::string text = "{";
  for (const auto& [key, value] : members) {
    if (text.size() > 1) text += ',';
    text += "\n    \"";
    text += key;
    text += "\": " + value.dump();
  }
  return text + "\n  }";
}

// A pin as one object; its two arrays on one line each, as the results' are.
std::string PinText(const TPinnedRun& pin) {
  const std::pair<const char*, Json> members[] = {
      {"basis", pin.Basis},      {"conditions", pin.Conditions},
      {"terms", pin.Terms},      {"deviation", pin.Deviation},
      {"l2_error", pin.L2Error}, {"coefficient_sum", pin.CoefficientSum},
      {"grid", pin.Grid},        {"sums", pin.Sums},
  };
  std::string text = "{";
  for (const auto& [key, value] : members) {
    if (text.size() > 1) text += ',';
    text += "\n      \"";
    text += key;
    text += "\": " + value.dump();
  }
  return text + "\n    }";
}

// ---- reading ----

const Json* Member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// UTF-16 units of a valid UTF-8 text, as an entry counts its length.
std::size_t Utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (const unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++units;  // a lead byte or an ASCII character
    if (c >= 0xF0) ++units;           // beyond the BMP: a surrogate pair
  }
  return units;
}

// A text that an entry can hold: one line of printable characters within its length.
std::string EntryText(const Json& value, const char* name) {
  if (!value.is_string()) throw Damaged{"текст поля " + Quoted(name) + " не является строкой"};
  std::string text = value.get<std::string>();
  if (Utf16Length(text) > kMaxEntryTextLength)
    throw Damaged{"текст поля " + Quoted(name) + " длиннее " + std::to_string(kMaxEntryTextLength) +
                  " знаков"};
  for (const unsigned char c : text)
    if (c < 0x20 || c == 0x7F)
      throw Damaged{"текст поля " + Quoted(name) + " содержит управляющий знак"};
  return text;
}

double FiniteNumber(const Json& value, const std::string& where) {
  if (!value.is_number()) throw Damaged{where + " не является числом"};
  const double number = value.get<double>();
  if (!std::isfinite(number)) throw Damaged{where + " не является конечным числом"};
  return number;
}

std::vector<double> NumberArray(const Json& results, const char* key) {
  const Json* value = Member(results, key);
  if (!value) throw Damaged{"в результатах нет массива " + Quoted(key)};
  if (!value->is_array()) throw Damaged{"результат " + Quoted(key) + " не является массивом"};
  std::vector<double> numbers;
  numbers.reserve(value->size());
  for (const Json& item : *value)
    numbers.push_back(FiniteNumber(item, "элемент массива " + Quoted(key)));
  return numbers;
}

// What a run yields, with its shape checked: M + 1 ≥ 2 grid points, f and S beside each,
// N ≥ 1 coefficients and, where the basis has them, a root and an eigenvalue beside each.
TRunResults ReadResults(const Json& results) {
  if (!results.is_object()) throw Damaged{"запись «results» не является объектом"};
  TRunResults r;
  for (auto [key, field] :
       {std::pair{"deviation", &r.Deviation}, std::pair{"coefficient_sum", &r.CoefficientSum}}) {
    const Json* value = Member(results, key);
    if (!value) throw Damaged{"в результатах нет числа " + Quoted(key)};
    *field = FiniteNumber(*value, "результат " + Quoted(key));
    if (*field < 0) throw Damaged{"результат " + Quoted(key) + " отрицателен"};
  }
  r.Grid = NumberArray(results, "grid");
  r.FValues = NumberArray(results, "f");
  r.Sums = NumberArray(results, "sums");
  const std::vector<double> coefficients = NumberArray(results, "coefficients");
  r.Coefficients.assign(coefficients.begin(), coefficients.end());
  if (r.Grid.size() < 2 || r.FValues.size() != r.Grid.size() || r.Sums.size() != r.Grid.size())
    throw Damaged{"массивы «grid», «f» и «sums» результатов должны быть одной длины, не меньше 2"};
  if (coefficients.empty()) throw Damaged{"в результатах нет ни одного коэффициента"};
  // Roots and eigenvalues are optional: the closed-form and polynomial cases have none.
  if (Member(results, "roots") || Member(results, "eigenvalues")) {
    r.Roots = NumberArray(results, "roots");
    r.Eigenvalues = NumberArray(results, "eigenvalues");
    if (!r.Roots.empty() &&
        (r.Roots.size() != coefficients.size() || r.Eigenvalues.size() != coefficients.size()))
      throw Damaged{"массивы «roots» и «eigenvalues» результатов не соответствуют коэффициентам"};
    if (r.Roots.empty() != r.Eigenvalues.empty())
      throw Damaged{"массивы «roots» и «eigenvalues» результатов не соответствуют коэффициентам"};
  }
  return r;
}

// A text of the document's own ("note", "title"): within limit UTF-16 units, line breaks and
// tabs allowed where lineBreaks says so, no other control character.
std::string DocumentText(const Json& value, const char* key, std::size_t limit, bool lineBreaks) {
  if (!value.is_string()) throw Damaged{"запись " + Quoted(key) + " не является строкой"};
  std::string text = value.get<std::string>();
  if (Utf16Length(text) > limit)
    throw Damaged{"запись " + Quoted(key) + " длиннее " + std::to_string(limit) + " знаков"};
  for (const unsigned char c : text)
    if ((c < 0x20 && !(lineBreaks && (c == '\n' || c == '\t'))) || c == 0x7F)
      throw Damaged{"запись " + Quoted(key) + " содержит управляющий знак"};
  return text;
}

std::string PinString(const Json& pin, const char* key) {
  const Json* value = Member(pin, key);
  if (!value || !value->is_string())
    throw Damaged{"в закреплённом расчёте нет текста " + Quoted(key)};
  std::string text = value->get<std::string>();
  if (Utf16Length(text) > kMaxEntryTextLength)
    throw Damaged{"текст " + Quoted(key) + " закреплённого расчёта слишком длинный"};
  return text;
}

// A pin as the page keeps it: a curve of 2 … kMaxPinPoints points, S beside each, N ≥ 1 and
// non-negative figures.
TPinnedRun ReadPin(const Json& value) {
  if (!value.is_object()) throw Damaged{"закреплённый расчёт не является объектом"};
  TPinnedRun pin;
  pin.Basis = PinString(value, "basis");
  pin.Conditions = PinString(value, "conditions");
  const Json* terms = Member(value, "terms");
  if (!terms || !terms->is_number_integer() || *terms < 1 || *terms > kMaxTermCount)
    throw Damaged{"число членов закреплённого расчёта не является целым от 1 до " +
                  std::to_string(kMaxTermCount)};
  pin.Terms = terms->get<int>();
  for (auto [key, field] :
       {std::pair{"deviation", &pin.Deviation}, std::pair{"l2_error", &pin.L2Error},
        std::pair{"coefficient_sum", &pin.CoefficientSum}}) {
    const Json* number = Member(value, key);
    if (!number) throw Damaged{"в закреплённом расчёте нет числа " + Quoted(key)};
    *field = FiniteNumber(*number, "число " + Quoted(key) + " закреплённого расчёта");
    if (*field < 0) throw Damaged{"число " + Quoted(key) + " закреплённого расчёта отрицательно"};
  }
  pin.Grid = NumberArray(value, "grid");
  pin.Sums = NumberArray(value, "sums");
  if (pin.Grid.size() < 2 || pin.Grid.size() > kMaxPinPoints || pin.Sums.size() != pin.Grid.size())
    throw Damaged{
        "массивы «grid» и «sums» закреплённого расчёта должны быть одной длины, от 2 до " +
        std::to_string(kMaxPinPoints)};
  for (std::size_t j = 1; j < pin.Grid.size(); ++j)
    if (!(pin.Grid[j] > pin.Grid[j - 1]))
      throw Damaged{"сетка закреплённого расчёта не возрастает"};
  return pin;
}

TExperimentFile ReadDocument(const Json& document) {
  TExperimentFile file;
  const Json* entries = Member(document, "entries");
  if (!entries) throw Damaged{"нет записи «entries»"};
  if (!entries->is_object()) throw Damaged{"запись «entries» не является объектом"};
  for (const TEntryRow& row : kEntryTable)
    if (const Json* value = Member(*entries, row.Name))
      file.Texts.*row.Text = EntryText(*value, row.Name);

  const Json* basis = Member(document, "basis");
  if (!basis) throw Damaged{"нет записи «basis»"};
  const TBasisRow* found = basis->is_string() ? FindBasis(basis->get<std::string>()) : nullptr;
  if (!found)
    throw Damaged{"неизвестный базис " +
                  (basis->is_string() ? Quoted(basis->get<std::string>()) : basis->dump())};
  file.Texts.Basis = found->Index;

  if (const Json* kind = Member(document, "chebyshev_kind")) {
    const std::string key = kind->is_string() ? kind->get<std::string>() : kind->dump();
    if (key != kFirstKindKey && key != kSecondKindKey)
      throw Damaged{"неизвестный род многочленов Чебышева " + Quoted(key)};
    file.Texts.FirstKind = key == kFirstKindKey;
  }

  if (const Json* results = Member(document, "results"); results && !results->is_null())
    file.Results = ReadResults(*results);
  if (const Json* note = Member(document, "note"))
    file.Note = DocumentText(*note, "note", kMaxNoteLength, true);
  if (const Json* title = Member(document, "title"))
    file.Title = DocumentText(*title, "title", kMaxTitleLength, false);
  if (const Json* pins = Member(document, "pins")) {
    if (!pins->is_array()) throw Damaged{"запись «pins» не является массивом"};
    if (pins->size() > kMaxPinCount)
      throw Damaged{"закреплённых расчётов больше " + std::to_string(kMaxPinCount)};
    for (const Json& pin : *pins) file.Pins.push_back(ReadPin(pin));
  }
  return file;
}

}  // namespace

std::string ExperimentText(const TExperimentFile& file) {
  const TBasisRow* basis = FindBasis(file.Texts.Basis);
  if (!basis) throw std::invalid_argument("no basis has the selector index of the experiment");
  nlohmann::ordered_json ordered;
  for (const TEntryRow& row : kEntryTable) ordered[row.Name] = file.Texts.*row.Text;
  std::string text = "{\n  \"format\": " + Json(kExperimentFormatName).dump() +
                     ",\n  \"version\": " + std::to_string(kExperimentFormatVersion) +
                     ",\n  \"basis\": " + Json(basis->Key).dump() + ",\n  \"chebyshev_kind\": " +
                     Json(file.Texts.FirstKind ? kFirstKindKey : kSecondKindKey).dump() +
                     ",\n  \"entries\": ";
  // The entries indented one level deeper than the top.
  std::string block = ordered.dump(2);
  for (std::size_t at = block.find('\n'); at != std::string::npos; at = block.find('\n', at + 1))
    block.insert(at + 1, "  ");
  text += block;
  if (file.Results) text += ",\n  \"results\": " + ResultsText(*file.Results);
  if (!file.Note.empty()) text += ",\n  \"note\": " + Json(file.Note).dump();
  if (!file.Title.empty()) text += ",\n  \"title\": " + Json(file.Title).dump();
  if (!file.Pins.empty()) {
    text += ",\n  \"pins\": [";
    for (std::size_t i = 0; i < file.Pins.size(); ++i)
      text += (i ? ",\n    " : "\n    ") + PinText(file.Pins[i]);
    text += "\n  ]";
  }
  return text + "\n}\n";
}

TExperimentReadOutcome ParseExperimentText(std::string_view text, const std::string& name) {
  const auto fail = [](std::string message) {
    return TExperimentReadOutcome{std::nullopt, std::move(message)};
  };
  const std::string notOurs = "Файл " + Quoted(name) + " не является файлом эксперимента";
  if (text.size() > kMaxExperimentFileSize)
    return fail("Файл " + Quoted(name) + " слишком велик для файла эксперимента (больше " +
                std::to_string(kMaxExperimentFileSize >> 20) + " МБ)");
  // An editor may have put a byte-order mark in front.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // Anything that does not even begin as a JSON object is some other kind of file.
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || text[start] != '{') return fail(notOurs);

  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& e) {
    ClearFaultFlags();
    return fail("Файл " + Quoted(name) + " повреждён: ошибка в записи JSON (байт " +
                std::to_string(e.byte) + ")");
  } catch (const Json::exception&) {
    // The reader refuses a number beyond the double range with an exception of its own.
    ClearFaultFlags();
    return fail("Файл " + Quoted(name) + " повреждён: число вне допустимого диапазона");
  }
  // The number reader may raise fault flags that a later computation must not take for its own.
  ClearFaultFlags();
  const Json* format = Member(document, "format");
  if (!format || *format != kExperimentFormatName) return fail(notOurs);

  const Json* version = Member(document, "version");
  if (!version || !version->is_number_integer() || *version < 1)
    return fail("Файл " + Quoted(name) + " повреждён: нет версии формата (целого числа от 1)");
  if (*version > kExperimentFormatVersion)
    return fail("Файл " + Quoted(name) + " записан более новой версией программы (версия формата " +
                version->dump() + ", эта версия читает версию " +
                std::to_string(kExperimentFormatVersion) +
                "); откройте его в новой версии Орвелты");
  try {
    return {ReadDocument(document), {}};
  } catch (const Damaged& damaged) {
    return fail("Файл " + Quoted(name) + " повреждён: " + damaged.detail);
  }
}

TExperimentReadOutcome ReadExperimentFile(const std::string& path) {
  const auto fail = [&path](int error) {
    return TExperimentReadOutcome{std::nullopt, "Не удалось открыть файл " + Quoted(path) + ": " +
                                                    SystemReason(error, false)};
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    return fail(error);
  }
  // Read one byte past the limit, so that a device or a pipe without a size is refused too.
  std::string text;
  char buffer[1 << 16];
  while (text.size() <= kMaxExperimentFileSize) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      return fail(error);
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return ParseExperimentText(text, path);
}

std::string WriteExperimentFile(const std::string& path, const TExperimentFile& file) {
  const int error = WriteFileWholeError(path, ExperimentText(file));
  if (error == 0) return {};
  return "Не удалось сохранить файл " + Quoted(path) + ": " + SystemReason(error, true);
}

}  // namespace orvelta
