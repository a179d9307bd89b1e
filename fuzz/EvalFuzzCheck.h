#pragma once
// The check behind the evaluator's fuzz target, shared with the replay of its seeds in the
// normal test run. An input is a formula text, optionally followed by a newline and raw bytes
// read eight at a time as further values of x. The formula is evaluated at fixed points and at
// those values; every evaluation either throws MathError or DegreeError or returns a finite
// value, and the same x evaluated again gives the same bits (the record's scratch leaks nothing
// from one evaluation into the next). The unrounded value faults where the value does and
// rounds to it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/MathError.h"
#include "expr/DegreeError.h"
#include "expr/MathParser.h"

namespace orvelta::fuzzing {

// Points where formulas take their special paths: zero, the unit interval's ends, tiny and huge
// magnitudes, the smallest subnormal.
inline constexpr double kFixedPoints[] = {0.0,    1.0,     -1.0,  0.5,    -0.5,     2.0,
                                          1e-300, -1e-300, 1e300, -1e300, 4.9e-324, 3.0,
                                          -7.25,  100.5,   1e-8,  65536.0};

// The value of one evaluation, or nothing when it ended in a fault of the kinds a formula may
// raise; any other exception passes through to the fuzzer, which reports it.
inline std::optional<double> EvaluateOrFault(TMathFunction& f, double x) {
  try {
    return f.Evaluate(x, 0, 0);
  } catch (const MathError&) {
    ClearFaultFlags();
  } catch (const DegreeError&) {
  }
  return std::nullopt;
}

// A value in full for a report, or "fault".
template <class T>
std::string Shown(const std::optional<T>& value) {
  if (!value) return "fault";
  std::ostringstream out;
  out.precision(21);
  out << *value;
  return out.str();
}

// An empty text when the input behaves, otherwise what went wrong.
inline std::string EvalFuzzFault(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view text = input.substr(0, newline);
  std::vector<double> points(std::begin(kFixedPoints), std::end(kFixedPoints));
  if (newline != std::string_view::npos) {
    const std::string_view rest = input.substr(newline + 1);
    for (std::size_t at = 0; at + sizeof(double) <= rest.size(); at += sizeof(double)) {
      double x;
      std::memcpy(&x, rest.data() + at, sizeof x);
      points.push_back(x);
    }
  }

  TMathFunction f;
  try {
    if (f.Parse(text) != prOk) return {};
  } catch (const MathError&) {
    ClearFaultFlags();
    return {};  // a literal beyond the single-precision range
  }
  std::vector<std::optional<double>> values;
  for (const double x : points) {
    const std::optional<double> value = EvaluateOrFault(f, x);
    if (value && !std::isfinite(*value)) {
      std::ostringstream out;
      out.precision(17);
      out << "f(" << x << ") = " << *value << " reported as a value";
      return out.str();
    }
    values.push_back(value);
    std::optional<long double> extended;
    try {
      extended = f.EvaluateExtended(x, 0, 0);
    } catch (const MathError&) {
      ClearFaultFlags();
    } catch (const DegreeError&) {
    }
    if (extended.has_value() != value.has_value() ||
        (value && static_cast<double>(*extended) != *value)) {
      std::ostringstream out;
      out.precision(21);
      out << "f(" << x << "): the unrounded value " << Shown(extended)
          << " disagrees with the value " << Shown(value);
      return out.str();
    }
  }
  // Again in reverse order, so each point follows a different one than the first time.
  for (std::size_t i = points.size(); i-- > 0;) {
    const std::optional<double> again = EvaluateOrFault(f, points[i]);
    const bool same = again.has_value() == values[i].has_value() &&
                      (!again || std::memcmp(&*again, &*values[i], sizeof(double)) == 0);
    if (!same) {
      std::ostringstream out;
      out.precision(17);
      out << "f(" << points[i] << ") changed between evaluations: ";
      out << Shown(values[i]) << " then " << Shown(again);
      return out.str();
    }
  }
  return {};
}

}  // namespace orvelta::fuzzing
