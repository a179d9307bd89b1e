// orvelta-cli eval TEXT X...: compiles TEXT and prints f(X) with t = z = 0 for each X, one line
// each in extended precision, or the fault that ended that evaluation.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Commands.h"
#include "cli/FreeWords.h"
#include "cli/RealText.h"
#include "core/Language.h"
#include "core/MathError.h"
#include "expr/DegreeError.h"
#include "expr/MathParser.h"
#include "expr/ParseMessages.h"

namespace orvelta::cli {

namespace {

// "." is the decimal separator whatever the locale: from_chars ignores it.
bool ParseReal(const std::string& text, double& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && first != last;
}

struct EvalOptions {
  std::string text;
  std::vector<std::string> points;
};

int RunEval(const EvalOptions& options) {
  std::vector<double> points;
  for (const std::string& point : options.points) {
    double value = 0;
    if (!ParseReal(point, value)) {
      std::cerr << "error: not a number: " << point << '\n';
      return 2;
    }
    points.push_back(value);
  }
  TMathFunction f;
  try {
    if (const ParseResult code = f.Parse(options.text); code != prOk) {
      std::cout << Localized(ParseMessage(code)) << '\n';
      return 1;
    }
  } catch (const MathError& e) {
    // A literal beyond the single-precision range overflows while compiling.
    std::cout << "error: " << FaultName(e.Kind()) << '\n';
    return 3;
  }
  int status = 0;
  for (const double x : points) {
    try {
      std::cout << FormatExtended(f.EvaluateExtended(x, 0, 0)) << '\n';
    } catch (const MathError& e) {
      std::cout << "error: " << FaultName(e.Kind()) << '\n';
      status = 3;
    } catch (const DegreeError& e) {
      std::cout << "error: " << Localized(e.what()) << '\n';
      status = 3;
    }
  }
  return status;
}

}  // namespace

void AddEvalCommand(CLI::App& app, int& exitCode) {
  auto* command = app.add_subcommand(
      "eval", "Evaluate a formula at the given points x (t = z = 0), one line per point");
  // The formula and the points as words, so that -x^2 and -1 are no options, as with parse.
  command->prefix_command();
  command->footer("TEXT is the formula, e.g. \"Sin(pi*x)\"; X... the points at which to evaluate.");
  command->callback([command, &exitCode] {
    std::vector<std::string> all = FreeWords(*command);
    if (all.size() < 2) {
      std::cerr << "error: eval needs a formula text and at least one point\n";
      exitCode = 2;
      return;
    }
    EvalOptions options{all.front(), std::vector<std::string>(all.begin() + 1, all.end())};
    exitCode = RunEval(options);
  });
}

}  // namespace orvelta::cli
