#pragma once
// The check behind the run's fuzz target, shared with the replay of its seeds in the normal
// test run. An input is lines of text: the first picks the basis (its first character modulo 4)
// and the Chebyshev kind (a second character '2' for the second kind); the following lines are
// the entry texts in the page's order (formula, N, M, a1, b1, a2, b2, L, Bessel a, b, L, order),
// a missing line keeping the entry's initial text. The validation either refuses the input or
// passes it; a passed run, with N and M capped so every input stays fast, either throws one of
// the run's documented errors or returns results of the promised sizes, all finite.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "expr/DegreeError.h"

namespace orvelta::fuzzing {

inline constexpr std::int32_t kRunFuzzMaxTerms = 16;
inline constexpr std::int32_t kRunFuzzMaxNodes = 64;

inline TEntryTexts RunFuzzTexts(std::string_view input) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= input.size();) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    lines.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  TEntryTexts texts;
  const std::string_view head = lines[0];
  // Every row of the basis table, however many there are.
  texts.Basis =
      head.empty()
          ? kTrigonometricBasis
          : static_cast<std::int32_t>(static_cast<unsigned char>(head[0]) % kBasisTable.size());
  texts.FirstKind = head.size() < 2 || head[1] != '2';
  std::string* fields[] = {&texts.FuncEdit, &texts.CountEdit,    &texts.GraphEdit,
                           &texts.EditA1,   &texts.EditB1,       &texts.EditA2,
                           &texts.EditB2,   &texts.LenEdit,      &texts.Edit4,
                           &texts.Edit5,    &texts.LabeledEdit3, &texts.LabeledEdit4};
  for (std::size_t i = 0; i < std::size(fields) && i + 1 < lines.size(); ++i)
    *fields[i] = std::string(lines[i + 1]);
  return texts;
}

// An empty text when every value is finite, otherwise the first that is not.
template <class Values>
std::string NonFinite(const char* name, const Values& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!std::isfinite(values[i])) {
      std::ostringstream out;
      out << name << '[' << i << "] = " << static_cast<double>(values[i]) << " reported as a value";
      return out.str();
    }
  }
  return {};
}

inline std::string RunResultsFault(const TExperiment& page, const TRunResults& r) {
  const std::size_t n = static_cast<std::size_t>(page.FTermCount);
  const std::size_t points = static_cast<std::size_t>(page.FNodeCount) + 1;
  if (r.Coefficients.size() != n) return "wrong number of coefficients";
  if (r.Grid.size() != points || r.FValues.size() != points || r.Sums.size() != points)
    return "wrong number of grid points";
  if (!r.Roots.empty() && r.Roots.size() != n) return "wrong number of roots";
  if (r.Eigenvalues.size() != r.Roots.size()) return "eigenvalues do not match the roots";
  for (std::string fault : {NonFinite("coefficient", r.Coefficients), NonFinite("grid", r.Grid),
                            NonFinite("f", r.FValues), NonFinite("sum", r.Sums),
                            NonFinite("root", r.Roots), NonFinite("eigenvalue", r.Eigenvalues)})
    if (!fault.empty()) return fault;
  if (!(std::isfinite(r.Deviation) && r.Deviation >= 0)) return "deviation not a finite figure";
  if (!(std::isfinite(r.CoefficientSum) && r.CoefficientSum >= 0))
    return "coefficient sum not a finite figure";
  const bool polynomial = page.FBasis == kLegendreBasis || page.FBasis == kChebyshevBasis;
  const double from = polynomial ? -1.0 : 0.0, to = polynomial ? 1.0 : page.FLen;
  if (r.Grid.front() != from || r.Grid.back() != to) return "grid does not span the interval";
  if (!std::is_sorted(r.Grid.begin(), r.Grid.end())) return "grid not in ascending order";
  return {};
}

inline std::string RunFuzzFault(const std::uint8_t* data, std::size_t size) {
  const TEntryTexts texts = RunFuzzTexts({reinterpret_cast<const char*>(data), size});
  TExperiment page;
  try {
    if (!page.CheckParams(texts).Ok) return {};
    page.FTermCount = std::min(page.FTermCount, kRunFuzzMaxTerms);
    page.FNodeCount = std::min(page.FNodeCount, kRunFuzzMaxNodes);
    return RunResultsFault(page, page.Run());
  } catch (const MathError&) {
    ClearFaultFlags();
  } catch (const DegreeError&) {
  } catch (const std::runtime_error&) {
    // The run's own errors: lack of memory, a zero search that did not converge.
  }
  return {};
}

}  // namespace orvelta::fuzzing
