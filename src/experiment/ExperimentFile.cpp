#include "experiment/ExperimentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "core/AtomicFile.h"
#include "core/MathError.h"
#include "experiment/SchemaReader.h"
#include "experiment/basis/Basis.h"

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
    case ENXIO:
      // A pipe that nobody reads, or a device that is not there.
      return "канал или устройство, которое никто не читает";
    case ELOOP:
      return "слишком много символических ссылок";
    case EFBIG:
      return "файл слишком велик";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case EBUSY:
    case ETXTBSY:
      return "файл занят";
    case EIO:
      return "ошибка ввода-вывода";
    default:
      return "системная ошибка " + std::to_string(error);
  }
}

// ---- the layout a file may have ----

// Grid, f and S have M + 1 ≤ kMaxNodeCount + 1 points; coefficients, roots and eigenvalues one
// per term.
constexpr TSchema kScalar{};
constexpr TSchema kGridArray{TSchema::TKind::Array, {}, &kScalar, kMaxNodeCount + 1};
constexpr TSchema kTermArray{TSchema::TKind::Array, {}, &kScalar, kMaxTermCount};

// The numbers of the basis the results belong to, in the order of TSeriesBasis.
struct TSeriesNumber {
  const char* Key;
  double TSeriesBasis::*Field;
};
constexpr std::array<TSeriesNumber, 6> kSeriesNumbers = {{
    {"a1", &TSeriesBasis::A1},
    {"b1", &TSeriesBasis::B1},
    {"a2", &TSeriesBasis::A2},
    {"b2", &TSeriesBasis::B2},
    {"order", &TSeriesBasis::Order},
    {"length", &TSeriesBasis::Len},
}};
constexpr auto kSeriesMembers = [] {
  std::array<TSchemaMember, kSeriesNumbers.size() + 2> members{};
  members[0] = {"basis", &kScalar};
  members[1] = {"chebyshev_kind", &kScalar};
  for (std::size_t i = 0; i < kSeriesNumbers.size(); ++i)
    members[i + 2] = {kSeriesNumbers[i].Key, &kScalar};
  return members;
}();
constexpr TSchema kSeries{TSchema::TKind::Object, kSeriesMembers};

constexpr TSchemaMember kResultsMembers[] = {
    {"deviation", &kScalar}, {"coefficient_sum", &kScalar}, {"grid", &kGridArray},
    {"f", &kGridArray},      {"sums", &kGridArray},         {"coefficients", &kTermArray},
    {"roots", &kTermArray},  {"eigenvalues", &kTermArray},  {"formula", &kScalar},
    {"stale", &kScalar},     {"basis", &kSeries},
};
constexpr TSchema kResults{TSchema::TKind::Object, kResultsMembers};

constexpr auto kEntryMembers = [] {
  std::array<TSchemaMember, kEntryTable.size()> members{};
  for (std::size_t i = 0; i < kEntryTable.size(); ++i) members[i] = {kEntryTable[i].Name, &kScalar};
  return members;
}();
constexpr TSchema kEntries{TSchema::TKind::Object, kEntryMembers};

const Json* Member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// "запись «key» не является строкой (это массив)": what the value is, never the value itself.
std::string NotA(const char* what, const std::string& where, const Json& value) {
  return where + " не является " + what + " (это " + JsonKindName(value) + ")";
}

// ---- the top-level members, one row each ----

void ReadEntries(const Json* entries, TExperimentFile& file) {
  if (!entries) throw Damaged{"нет записи «entries»"};
  if (!entries->is_object()) throw Damaged{NotA("объектом", "запись «entries»", *entries)};
  for (const TEntryRow& row : kEntryTable) {
    const Json* value = Member(*entries, row.Name);
    if (!value) continue;
    if (!value->is_string())
      throw Damaged{NotA("строкой", "текст поля " + Quoted(row.Name), *value)};
    std::string text = value->get<std::string>();
    if (std::string problem = EntryTextProblem(text, row.Name); !problem.empty())
      throw Damaged{std::move(problem)};
    file.Texts.*row.Text = std::move(text);
  }
}

const TBasisRow& BasisOf(const Json* basis, const std::string& where) {
  if (!basis) throw Damaged{"нет записи " + where};
  if (!basis->is_string()) throw Damaged{NotA("строкой", "запись " + where, *basis)};
  const std::string& key = basis->get_ref<const std::string&>();
  const TBasisRow* found = FindBasis(key);
  if (!found) throw Damaged{"неизвестный базис " + Quoted(EchoText(key))};
  return *found;
}

bool FirstKindOf(const Json* kind, bool absent) {
  if (!kind) return absent;
  if (!kind->is_string()) throw Damaged{NotA("строкой", "запись «chebyshev_kind»", *kind)};
  const std::string& key = kind->get_ref<const std::string&>();
  if (key != kFirstKindKey && key != kSecondKindKey)
    throw Damaged{"неизвестный род многочленов Чебышева " + Quoted(EchoText(key))};
  return key == kFirstKindKey;
}

void ReadBasis(const Json* basis, TExperimentFile& file) {
  file.Texts.Basis = BasisOf(basis, "«basis»").Index;
}

void ReadKind(const Json* kind, TExperimentFile& file) {
  file.Texts.FirstKind = FirstKindOf(kind, true);
}

void ReadResults(const Json* results, TExperimentFile& file);
void ReadNote(const Json* note, TExperimentFile& file);
void ReadTitle(const Json* title, TExperimentFile& file);
void ReadNoteEn(const Json* note, TExperimentFile& file);
void ReadTitleEn(const Json* title, TExperimentFile& file);
void ReadPins(const Json* pins, TExperimentFile& file);

constexpr TSchema kPinArray{TSchema::TKind::Array, {}, &kScalar, kMaxPinPoints};
constexpr TSchemaMember kPinMembers[] = {
    {"basis", &kScalar},     {"conditions", &kScalar}, {"terms", &kScalar},
    {"deviation", &kScalar}, {"l2_error", &kScalar},   {"coefficient_sum", &kScalar},
    {"grid", &kPinArray},    {"sums", &kPinArray},
};
constexpr TSchema kPin{TSchema::TKind::Object, kPinMembers};
constexpr TSchema kPins{TSchema::TKind::Array, {}, &kPin, kMaxPinCount};

// What the reader keeps of the top level: the key, the layout of its value and what reads it
// (given nullptr when the member is absent). "format" and "version" are read first, apart.
// A new optional member is one more row here.
struct TTopRow {
  TSchemaMember Member;
  void (*Read)(const Json* value, TExperimentFile& file);
};
constexpr TTopRow kTopRows[] = {
    {{"format", &kScalar}, nullptr},
    {{"version", &kScalar}, nullptr},
    {{"entries", &kEntries}, ReadEntries},
    {{"basis", &kScalar}, ReadBasis},
    {{"chebyshev_kind", &kScalar}, ReadKind},
    {{"results", &kResults}, ReadResults},
    {{"note", &kScalar}, ReadNote},
    {{"note_en", &kScalar}, ReadNoteEn},
    {{"title", &kScalar}, ReadTitle},
    {{"title_en", &kScalar}, ReadTitleEn},
    {{"pins", &kPins}, ReadPins},
};
constexpr auto kTopMembers = [] {
  std::array<TSchemaMember, std::size(kTopRows)> members{};
  for (std::size_t i = 0; i < members.size(); ++i) members[i] = kTopRows[i].Member;
  return members;
}();
constexpr TSchema kTop{TSchema::TKind::Object, kTopMembers};

// ---- the results ----

double FiniteNumber(const Json& value, const std::string& where) {
  if (!value.is_number()) throw Damaged{NotA("числом", where, value)};
  const double number = value.get<double>();
  if (!std::isfinite(number)) throw Damaged{where + " не является конечным числом"};
  return number;
}

std::vector<double> NumberArray(const Json& results, const char* key) {
  const Json* value = Member(results, key);
  if (!value) throw Damaged{"в результатах нет массива " + Quoted(key)};
  if (!value->is_array()) throw Damaged{NotA("массивом", "результат " + Quoted(key), *value)};
  std::vector<double> numbers;
  numbers.reserve(value->size());
  for (const Json& item : *value)
    numbers.push_back(FiniteNumber(item, "элемент массива " + Quoted(key)));
  return numbers;
}

// The shortest text that reads back as the same double.
std::string NumberText(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// Whether a page with this basis and the results' N and M passes the validation: results whose
// basis does not (such as a length of 0) are shown but never summed again.
bool Checks(const TSeriesBasis& b, std::size_t terms, std::size_t points) {
  TEntryTexts texts;
  texts.FuncEdit = "0";
  texts.CountEdit = std::to_string(terms);
  texts.GraphEdit = std::to_string(points - 1);
  texts.Basis = b.Basis;
  texts.FirstKind = b.FirstKind;
  texts.EditA1 = NumberText(b.A1), texts.EditB1 = NumberText(b.B1);
  texts.EditA2 = NumberText(b.A2), texts.EditB2 = NumberText(b.B2);
  texts.LenEdit = NumberText(b.Len);
  texts.Edit4 = NumberText(b.A1), texts.Edit5 = NumberText(b.B1);
  texts.LabeledEdit3 = NumberText(b.Len), texts.LabeledEdit4 = NumberText(b.Order);
  TExperiment page;
  try {
    return page.CheckParams(texts).Ok;
  } catch (const std::exception&) {
    ClearFaultFlags();
    return false;
  }
}

TSeriesBasis SeriesBasisOf(const Json& series, const TRunResults& r) {
  if (!series.is_object()) throw Damaged{NotA("объектом", "запись «basis» результатов", series)};
  TSeriesBasis b;
  b.Basis = BasisOf(Member(series, "basis"), "«basis» в базисе результатов").Index;
  b.FirstKind = FirstKindOf(Member(series, "chebyshev_kind"), true);
  for (const TSeriesNumber& number : kSeriesNumbers) {
    const Json* value = Member(series, number.Key);
    if (!value) throw Damaged{"в базисе результатов нет числа " + Quoted(number.Key)};
    b.*number.Field = FiniteNumber(*value, "число " + Quoted(number.Key) + " базиса результатов");
  }
  b.Known = Checks(b, r.Coefficients.size(), r.Grid.size());
  return b;
}

// Files of earlier builds keep no basis beside their results: it is the one the entries
// describe when they pass the validation, otherwise only the family is known.
TSeriesBasis SeriesBasisOfEntries(const TEntryTexts& texts) {
  TExperiment check;
  try {
    if (check.CheckParams(texts).Ok) return check.SeriesBasis();
  } catch (const std::exception&) {
    ClearFaultFlags();  // a literal beyond range: the entries do not check
  }
  TSeriesBasis b;
  b.Basis = texts.Basis;
  b.FirstKind = texts.FirstKind;
  b.Known = false;
  return b;
}

// What a run yields, with its shape checked: M + 1 ≥ 2 grid points, f and S beside each,
// N ≥ 1 coefficients and, where the basis has them, a root and an eigenvalue beside each.
void ReadResults(const Json* results, TExperimentFile& file) {
  if (!results || results->is_null()) return;
  if (!results->is_object()) throw Damaged{NotA("объектом", "запись «results»", *results)};
  TRunResults r;
  for (auto [key, field] :
       {std::pair{"deviation", &r.Deviation}, std::pair{"coefficient_sum", &r.CoefficientSum}}) {
    const Json* value = Member(*results, key);
    if (!value) throw Damaged{"в результатах нет числа " + Quoted(key)};
    *field = FiniteNumber(*value, "результат " + Quoted(key));
    if (*field < 0) throw Damaged{"результат " + Quoted(key) + " отрицателен"};
  }
  r.Grid = NumberArray(*results, "grid");
  r.FValues = NumberArray(*results, "f");
  r.Sums = NumberArray(*results, "sums");
  const std::vector<double> coefficients = NumberArray(*results, "coefficients");
  r.Coefficients.assign(coefficients.begin(), coefficients.end());
  if (r.Grid.size() < 2 || r.FValues.size() != r.Grid.size() || r.Sums.size() != r.Grid.size())
    throw Damaged{"массивы «grid», «f» и «sums» результатов должны быть одной длины, не меньше 2"};
  if (coefficients.empty()) throw Damaged{"в результатах нет ни одного коэффициента"};
  // Roots and eigenvalues are optional: the closed-form and polynomial cases have none.
  if (Member(*results, "roots") || Member(*results, "eigenvalues")) {
    r.Roots = NumberArray(*results, "roots");
    r.Eigenvalues = NumberArray(*results, "eigenvalues");
    if (r.Roots.empty() != r.Eigenvalues.empty() ||
        (!r.Roots.empty() &&
         (r.Roots.size() != coefficients.size() || r.Eigenvalues.size() != coefficients.size())))
      throw Damaged{"массивы «roots» и «eigenvalues» результатов не соответствуют коэффициентам"};
  }
  if (const Json* formula = Member(*results, "formula")) {
    if (!formula->is_string()) throw Damaged{NotA("строкой", "формула результатов", *formula)};
    file.ResultsFormula = formula->get<std::string>();
    if (std::string problem = EntryTextProblem(file.ResultsFormula, "formula"); !problem.empty())
      throw Damaged{"в результатах " + problem};
  } else {
    file.ResultsFormula = file.Texts.FuncEdit;
  }
  if (const Json* stale = Member(*results, "stale")) {
    if (!stale->is_boolean())
      throw Damaged{NotA("логическим значением", "отметка «stale» результатов", *stale)};
    file.ResultsStale = stale->get<bool>();
  }
  const Json* series = Member(*results, "basis");
  r.Basis = series ? SeriesBasisOf(*series, r) : SeriesBasisOfEntries(file.Texts);
  // Builds that kept no basis beside their results scaled the exponential mode of a negative
  // eigenvalue otherwise, so its stored coefficient fits none of today's terms: the stored curve
  // is shown, and not summed again with fewer terms.
  if (!series && std::any_of(r.Eigenvalues.begin(), r.Eigenvalues.end(),
                             [](double lambda) { return lambda < 0; }))
    r.Basis.Known = false;
  // A family that keeps a root per term cannot sum again with fewer roots than terms.
  const TBasisFamily* family = FindFamily(r.Basis.Basis);
  if (family && family->KeepsRootPerTerm() && r.Roots.size() != coefficients.size())
    r.Basis.Known = false;
  file.Results = std::move(r);
}

// ---- note, title and pins ----

// Why a text of the document's own ("note", "title") breaks the rules, or "": within limit
// UTF-16 units, line breaks and tabs allowed where lineBreaks says so, no other control
// character.
std::string DocumentTextProblem(std::string_view text, const char* key, std::size_t limit,
                                bool lineBreaks) {
  if (Utf16Length(text) > limit)
    return "запись " + Quoted(key) + " длиннее " + std::to_string(limit) + " знаков";
  for (const unsigned char c : text)
    if ((c < 0x20 && !(lineBreaks && (c == '\n' || c == '\t'))) || c == 0x7F)
      return "запись " + Quoted(key) + " содержит управляющий знак";
  return {};
}

std::string DocumentText(const Json& value, const char* key, std::size_t limit, bool lineBreaks) {
  if (!value.is_string()) throw Damaged{NotA("строкой", "запись " + Quoted(key), value)};
  std::string text = value.get<std::string>();
  if (std::string problem = DocumentTextProblem(text, key, limit, lineBreaks); !problem.empty())
    throw Damaged{std::move(problem)};
  return text;
}

void ReadNote(const Json* note, TExperimentFile& file) {
  if (note) file.Note = DocumentText(*note, "note", kMaxNoteLength, true);
}

void ReadTitle(const Json* title, TExperimentFile& file) {
  if (title) file.Title = DocumentText(*title, "title", kMaxTitleLength, false);
}

void ReadNoteEn(const Json* note, TExperimentFile& file) {
  if (note) file.NoteEn = DocumentText(*note, "note_en", kMaxNoteLength, true);
}

void ReadTitleEn(const Json* title, TExperimentFile& file) {
  if (title) file.TitleEn = DocumentText(*title, "title_en", kMaxTitleLength, false);
}

// Why a pin breaks what the page keeps (one-line texts, 1 ≤ N ≤ kMaxTermCount, figures ≥ 0, an
// increasing grid of 2 … kMaxPinPoints points with S beside each), or "".
std::string PinProblem(const TPinnedRun& pin) {
  for (auto [text, key] :
       {std::pair{&pin.Basis, "basis"}, std::pair{&pin.Conditions, "conditions"}})
    if (std::string problem = EntryTextProblem(*text, key); !problem.empty())
      return "в закреплённом расчёте " + problem;
  if (pin.Terms < 1 || pin.Terms > kMaxTermCount)
    return "число членов закреплённого расчёта не является целым от 1 до " +
           std::to_string(kMaxTermCount);
  for (auto [value, key] :
       {std::pair{pin.Deviation, "deviation"}, std::pair{pin.L2Error, "l2_error"},
        std::pair{pin.CoefficientSum, "coefficient_sum"}})
    if (!(value >= 0) || !std::isfinite(value))
      return "число " + Quoted(key) + " закреплённого расчёта отрицательно или не конечно";
  if (pin.Grid.size() < 2 || pin.Grid.size() > kMaxPinPoints || pin.Sums.size() != pin.Grid.size())
    return "массивы «grid» и «sums» закреплённого расчёта должны быть одной длины, от 2 до " +
           std::to_string(kMaxPinPoints);
  for (std::size_t j = 0; j < pin.Grid.size(); ++j)
    if (!std::isfinite(pin.Grid[j]) || !std::isfinite(pin.Sums[j]) ||
        (j > 0 && !(pin.Grid[j] > pin.Grid[j - 1])))
      return "сетка закреплённого расчёта не возрастает или содержит не конечное число";
  return {};
}

TPinnedRun ReadPin(const Json& value) {
  if (!value.is_object()) throw Damaged{NotA("объектом", "закреплённый расчёт", value)};
  TPinnedRun pin;
  for (auto [key, field] :
       {std::pair{"basis", &pin.Basis}, std::pair{"conditions", &pin.Conditions}}) {
    const Json* text = Member(value, key);
    if (!text) throw Damaged{"в закреплённом расчёте нет текста " + Quoted(key)};
    if (!text->is_string())
      throw Damaged{NotA("строкой", "текст " + Quoted(key) + " закреплённого расчёта", *text)};
    *field = text->get<std::string>();
  }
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
  }
  pin.Grid = NumberArray(value, "grid");
  pin.Sums = NumberArray(value, "sums");
  if (std::string problem = PinProblem(pin); !problem.empty()) throw Damaged{std::move(problem)};
  return pin;
}

void ReadPins(const Json* pins, TExperimentFile& file) {
  if (!pins) return;
  if (!pins->is_array()) throw Damaged{NotA("массивом", "запись «pins»", *pins)};
  for (const Json& pin : *pins) file.Pins.push_back(ReadPin(pin));
}

// ---- reading ----

std::string NotOurs(const std::string& name) {
  return "Файл " + Quoted(name) + " не является файлом эксперимента";
}

std::string TooBig(const std::string& name) {
  return "Файл " + Quoted(name) + " слишком велик для файла эксперимента (больше " +
         std::to_string(kMaxExperimentFileSize >> 20) + " МБ)";
}

TExperimentReadOutcome Fail(std::string message) {
  return TExperimentReadOutcome{std::nullopt, std::move(message)};
}

// The document as the schema reader kept it, checked member by member.
TExperimentReadOutcome Interpret(TSchemaReadOutcome read, const std::string& name) {
  // The number reader may raise fault flags that a later computation must not take for its own.
  ClearFaultFlags();
  const std::string damaged = "Файл " + Quoted(name) + " повреждён: ";
  if (read.OutOfRange) return Fail(damaged + "число вне допустимого диапазона");
  if (!read.Value) return Fail(damaged + read.Detail);
  const Json& document = *read.Value;
  if (!document.is_object()) return Fail(NotOurs(name));
  const Json* format = Member(document, "format");
  if (!format || *format != kExperimentFormatName) return Fail(NotOurs(name));

  const Json* version = Member(document, "version");
  if (!version || !version->is_number_integer() || *version < 1)
    return Fail(damaged + "нет версии формата (целого числа от 1)");
  if (*version > kExperimentFormatVersion)
    return Fail("Файл " + Quoted(name) + " записан более новой версией программы (версия формата " +
                version->dump() + ", эта версия читает версию " +
                std::to_string(kExperimentFormatVersion) +
                "); откройте его в новой версии Орвелты");
  TExperimentFile file;
  try {
    for (const TTopRow& row : kTopRows)
      if (row.Read) row.Read(Member(document, row.Member.Key), file);
  } catch (const Damaged& e) {
    return Fail(damaged + e.detail);
  }
  return {std::move(file), {}};
}

// Before the JSON itself: an editor's byte-order mark is passed over, and a file that does not
// even begin as a JSON object is some other kind of file, refused without reading it.
class TFileStart {
 public:
  // Passes over what precedes the object in bytes (which it may shorten), wherever the chunks
  // of a file are cut; false when the file is found to be no experiment.
  bool Pass(std::string_view& bytes) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    while (!done_ && mark_ < kByteOrderMark.size() && !bytes.empty()) {
      if (bytes.front() != kByteOrderMark[mark_]) {
        if (mark_ > 0) return false;  // part of a mark, then something else
        break;
      }
      bytes.remove_prefix(1);
      ++mark_;
    }
    if (done_ || bytes.empty()) return true;
    mark_ = kByteOrderMark.size();  // a mark can only stand first
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return true;  // still nothing but blanks
    done_ = true;
    return bytes[start] == '{';
  }
  bool Found() const { return done_; }

 private:
  std::size_t mark_ = 0;  // bytes of the byte-order mark passed
  bool done_ = false;
};

// An open file descriptor, closed on every exit.
struct TFd {
  int fd;
  ~TFd() {
    if (fd >= 0) ::close(fd);
  }
};

constexpr std::size_t kReadChunk = 1u << 20;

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
  if (file.Results) {
    // Each number array on one line: a file of a large run stays readable and takes about 25
    // characters a number.
    const TRunResults& r = *file.Results;
    std::vector<double> coefficients(r.Coefficients.begin(), r.Coefficients.end());
    const std::string& formula =
        file.ResultsFormula.empty() ? file.Texts.FuncEdit : file.ResultsFormula;
    const std::pair<const char*, Json> members[] = {
        {"deviation", r.Deviation}, {"coefficient_sum", r.CoefficientSum},
        {"grid", r.Grid},           {"f", r.FValues},
        {"sums", r.Sums},           {"coefficients", coefficients},
        {"roots", r.Roots},         {"eigenvalues", r.Eigenvalues},
        {"formula", formula},       {"stale", file.ResultsStale},
    };
    text += ",\n  \"results\": {";
    for (const auto& [key, value] : members) {
      text += text.back() == '{' ? "\n    \"" : ",\n    \"";
      text += key;
      text += "\": " + value.dump();
    }
    // Also a basis that does not check: it reads back as unknown again.
    if (const TBasisRow* series = FindBasis(r.Basis.Basis)) {
      nlohmann::ordered_json b;
      b["basis"] = series->Key;
      b["chebyshev_kind"] = r.Basis.FirstKind ? kFirstKindKey : kSecondKindKey;
      for (const TSeriesNumber& number : kSeriesNumbers) b[number.Key] = r.Basis.*number.Field;
      text += ",\n    \"basis\": " + b.dump();
    }
    text += "\n  }";
  }
  if (!file.Note.empty()) text += ",\n  \"note\": " + Json(file.Note).dump();
  if (!file.NoteEn.empty()) text += ",\n  \"note_en\": " + Json(file.NoteEn).dump();
  if (!file.Title.empty()) text += ",\n  \"title\": " + Json(file.Title).dump();
  if (!file.TitleEn.empty()) text += ",\n  \"title_en\": " + Json(file.TitleEn).dump();
  if (!file.Pins.empty()) {
    text += ",\n  \"pins\": [";
    for (const TPinnedRun& pin : file.Pins) {
      // Each pin one object, its two arrays on a line each, as the results' are.
      const std::pair<const char*, Json> members[] = {
          {"basis", pin.Basis},      {"conditions", pin.Conditions},
          {"terms", pin.Terms},      {"deviation", pin.Deviation},
          {"l2_error", pin.L2Error}, {"coefficient_sum", pin.CoefficientSum},
          {"grid", pin.Grid},        {"sums", pin.Sums},
      };
      text += text.back() == '[' ? "\n    {" : ",\n    {";
      for (const auto& [key, value] : members) {
        text += text.back() == '{' ? "\n      \"" : ",\n      \"";
        text += key;
        text += "\": " + value.dump();
      }
      text += "\n    }";
    }
    text += "\n  ]";
  }
  return text + "\n}\n";
}

namespace {

const std::string& InLanguage(const std::string& russian, const std::string& english,
                              TLanguage language) {
  const std::string& own = language == TLanguage::English ? english : russian;
  return own.empty() ? (language == TLanguage::English ? russian : english) : own;
}

}  // namespace

const std::string& TitleIn(const TExperimentFile& file, TLanguage language) {
  return InLanguage(file.Title, file.TitleEn, language);
}

const std::string& NoteIn(const TExperimentFile& file, TLanguage language) {
  return InLanguage(file.Note, file.NoteEn, language);
}

std::string ExperimentFileProblem(const TExperimentFile& file) {
  for (const TEntryRow& row : kEntryTable)
    if (std::string problem = EntryTextProblem(file.Texts.*row.Text, row.Name); !problem.empty())
      return problem;
  if (file.Results)
    if (std::string problem = EntryTextProblem(file.ResultsFormula, "formula"); !problem.empty())
      return "в результатах " + problem;
  // The author's texts: the notes may hold line breaks, the titles are one line each.
  const struct {
    const std::string& text;
    const char* name;
    std::size_t limit;
    bool lines;
  } documents[] = {{file.Note, "note", kMaxNoteLength, true},
                   {file.NoteEn, "note_en", kMaxNoteLength, true},
                   {file.Title, "title", kMaxTitleLength, false},
                   {file.TitleEn, "title_en", kMaxTitleLength, false}};
  for (const auto& d : documents)
    if (std::string problem = DocumentTextProblem(d.text, d.name, d.limit, d.lines);
        !problem.empty())
      return problem;
  if (file.Pins.size() > kMaxPinCount)
    return "закреплённых расчётов больше " + std::to_string(kMaxPinCount);
  for (const TPinnedRun& pin : file.Pins)
    if (std::string problem = PinProblem(pin); !problem.empty()) return problem;
  return {};
}

TExperimentReadOutcome ParseExperimentText(std::string_view text, const std::string& name) {
  if (text.size() > kMaxExperimentFileSize) return Fail(TooBig(name));
  TFileStart start;
  if (!start.Pass(text) || !start.Found()) return Fail(NotOurs(name));
  return Interpret(ReadWithSchema(text, kTop), name);
}

TExperimentReadOutcome ReadExperimentChunks(const TChunkReader& next, const std::string& name,
                                            std::size_t total, const TReadProgress& progress) {
  TFileStart start;
  std::size_t done = 0;
  int error = 0;
  bool cancelled = false, tooBig = false, notOurs = false;
  const TByteFeed feed = [&](std::string& buffer) {
    if (progress && !progress(done, total)) {
      cancelled = true;
      return false;
    }
    buffer.clear();
    error = next(buffer);
    if (error != 0 || buffer.empty()) return false;
    done += buffer.size();
    // A file may grow while it is read.
    if (done > kMaxExperimentFileSize) {
      tooBig = true;
      return false;
    }
    std::string_view bytes(buffer);
    if (!start.Pass(bytes)) {
      notOurs = true;
      return false;
    }
    buffer.erase(0, buffer.size() - bytes.size());  // the byte-order mark, if any
    return true;
  };
  TSchemaReadOutcome read = ReadWithSchema(feed, kTop);
  if (cancelled) {
    ClearFaultFlags();
    TExperimentReadOutcome outcome;
    outcome.Cancelled = true;
    return outcome;
  }
  if (error != 0)
    return Fail("Не удалось открыть файл " + Quoted(name) + ": " + SystemReason(error, false));
  if (tooBig) return Fail(TooBig(name));
  if (notOurs || !start.Found()) return Fail(NotOurs(name));
  return Interpret(std::move(read), name);
}

TExperimentReadOutcome ReadExperimentFile(const std::string& path, const TReadProgress& progress) {
  const auto fail = [&path](const std::string& reason) {
    return Fail("Не удалось открыть файл " + Quoted(path) + ": " + reason);
  };
  // Without blocking: a pipe with no writer would otherwise hold the open for ever.
  const TFd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (file.fd < 0) return fail(SystemReason(errno, false));
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) return fail(SystemReason(errno, false));
  if (S_ISDIR(info.st_mode)) return fail(SystemReason(EISDIR, false));
  if (!S_ISREG(info.st_mode)) return fail("это не обычный файл, а канал или устройство");
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxExperimentFileSize) return Fail(TooBig(path));
  const TChunkReader next = [&file](std::string& buffer) {
    buffer.resize(kReadChunk);
    for (;;) {
      const ssize_t got = ::read(file.fd, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return errno;
      buffer.resize(static_cast<std::size_t>(got));
      return 0;
    }
  };
  return ReadExperimentChunks(next, path, static_cast<std::size_t>(info.st_size), progress);
}

std::string WriteExperimentFile(const std::string& path, const TExperimentFile& file) {
  const std::string failed = "Не удалось сохранить файл " + Quoted(path) + ": ";
  if (std::string problem = ExperimentFileProblem(file); !problem.empty()) return failed + problem;
  const int error = WriteFileWholeError(path, ExperimentText(file));
  if (error == 0) return {};
  return failed + SystemReason(error, true);
}

}  // namespace orvelta
