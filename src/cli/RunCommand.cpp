// orvelta-cli run: the experiment of one page without a window. The options carry the texts of
// the page's entries (their defaults are the page's initial texts), so the same texts meet the
// same validation, the same messages and the same results as in the window.
#include <charconv>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/PlotExport.h"
#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "experiment/ResultFormat.h"
#include "experiment/RunEstimate.h"
#include "expr/DegreeError.h"

namespace orvelta::cli {

namespace {

struct RunOptions {
  TEntryTexts texts;
  std::string basis = "trig";
  std::string kind = "first";
  std::string format = "text";
  std::string plot;  // chart file (.svg or .png), empty for none
  int plotWidth = 1200;
  int plotHeight = 800;
  bool noTimeLimit = false;  // run even when the forecast exceeds a minute
};

constexpr const char* kNoTimeLimitHint = "Чтобы всё же выполнить расчёт, добавьте --no-time-limit";

const std::map<std::string, std::int32_t> kBasisNames = {{"trig", kTrigonometricBasis},
                                                         {"legendre", kLegendreBasis},
                                                         {"chebyshev", kChebyshevBasis},
                                                         {"bessel", kBesselBasis}};

// The option that carries each entry's text, for the report of a rejected input.
const char* EntryOption(TEntry entry) {
  switch (entry) {
    case TEntry::Unchanged:
      return "";
    case TEntry::FuncEdit:
      return "--function";
    case TEntry::CountEdit:
      return "--terms";
    case TEntry::GraphEdit:
      return "--nodes";
    case TEntry::EditA1:
      return "--a1";
    case TEntry::EditB1:
      return "--b1";
    case TEntry::EditA2:
      return "--a2";
    case TEntry::EditB2:
      return "--b2";
    case TEntry::LenEdit:
      return "--length";
    case TEntry::Edit4:
      return "--bessel-a";
    case TEntry::Edit5:
      return "--bessel-b";
    case TEntry::LabeledEdit3:
      return "--bessel-length";
    case TEntry::LabeledEdit4:
      return "--order";
  }
  return "";
}

std::string Real(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  return std::string(buffer, result.ptr);
}

std::vector<double> AsDoubles(const TArray& values) {
  return std::vector<double>(values.begin(), values.end());
}

void WriteText(const RunOptions& o, const TExperiment& page, const TRunResults& r) {
  const TEntryTexts& t = o.texts;
  std::cout << "function: " << t.FuncEdit << '\n' << "basis: " << o.basis;
  if (page.FBasis == kTrigonometricBasis)
    std::cout << " (a1 = " << t.EditA1 << ", b1 = " << t.EditB1 << ", a2 = " << t.EditA2
              << ", b2 = " << t.EditB2 << ", L = " << t.LenEdit << ")";
  if (page.FBasis == kChebyshevBasis) std::cout << " (" << o.kind << " kind)";
  if (page.FBasis == kBesselBasis)
    std::cout << " (a = " << t.Edit4 << ", b = " << t.Edit5 << ", L = " << t.LabeledEdit3
              << ", order = " << t.LabeledEdit4 << ")";
  std::cout << '\n'
            << "terms: " << page.FTermCount << '\n'
            << "nodes: " << page.FNodeCount << '\n'
            << "coefficients:\n";
  for (std::size_t k = 0; k < r.Coefficients.size(); ++k) {
    std::cout << "  c" << k << " = " << Real(static_cast<double>(r.Coefficients[k]));
    if (!r.Roots.empty()) std::cout << "  (root " << Real(r.Roots[k]) << ")";
    std::cout << '\n';
  }
  std::cout << "deviation: " << FormatResult(r.Deviation, '.') << '\n'
            << "coefficient sum: " << FormatResult(r.CoefficientSum, '.') << '\n';
}

void WriteJson(const RunOptions& o, const TExperiment& page, const TRunResults& r) {
  // nlohmann writes the shortest text that reads back as the same double (at most 17 digits).
  nlohmann::ordered_json out;
  out["basis"] = o.basis;
  if (page.FBasis == kChebyshevBasis) out["kind"] = o.kind;
  out["terms"] = page.FTermCount;
  out["nodes"] = page.FNodeCount;
  out["coefficients"] = AsDoubles(r.Coefficients);
  if (!r.Roots.empty()) {
    out["roots"] = r.Roots;
    out["eigenvalues"] = r.Eigenvalues;
  }
  out["grid"] = r.Grid;
  out["f"] = r.FValues;
  out["sums"] = r.Sums;
  out["deviation"] = r.Deviation;
  out["coefficient_sum"] = r.CoefficientSum;
  out["deviation_text"] = FormatResult(r.Deviation, '.');
  out["coefficient_sum_text"] = FormatResult(r.CoefficientSum, '.');
  std::cout << out.dump() << '\n';
}

void WriteCsv(const TRunResults& r) {
  std::string out = "x,f,S\n";
  for (std::size_t j = 0; j < r.Grid.size(); ++j)
    out += Real(r.Grid[j]) + ',' + Real(r.FValues[j]) + ',' + Real(r.Sums[j]) + '\n';
  std::cout << out;
}

int Run(RunOptions& o) {
  o.texts.Basis = kBasisNames.at(o.basis);
  o.texts.FirstKind = o.kind == "first";
  // A chart name that cannot work is a usage error, found before the run spends its time.
  if (!o.plot.empty()) {
    if (const std::string usage = PlotUsageError(o.plot); !usage.empty()) {
      std::cerr << "chart: " << usage << '\n';
      return 2;
    }
  }
  TExperiment page;
  try {
    TRunOutcome outcome;
    outcome.Check = page.CheckParams(o.texts);
    if (outcome.Check.Ok && !o.noTimeLimit) {
      // A run of minutes would look like a hang; it is refused before it starts.
      if (const double seconds = EstimateRunSeconds(page); seconds > kRunTimeLimitSeconds) {
        std::cerr << RunTooLongMessage(seconds) << '\n' << kNoTimeLimitHint << '\n';
        return 1;
      }
    }
    if (outcome.Check.Ok) outcome.Results = page.Run();
    if (!outcome.Check.Ok) {
      std::cerr << outcome.Check.Message << '\n';
      if (outcome.Check.Focus != TEntry::Unchanged)
        std::cerr << "entry: " << EntryName(outcome.Check.Focus) << " ("
                  << EntryOption(outcome.Check.Focus) << ")\n";
      return 1;
    }
    const TRunResults& r = *outcome.Results;
    if (o.format == "json") {
      WriteJson(o, page, r);
    } else if (o.format == "csv") {
      WriteCsv(r);
    } else {
      WriteText(o, page, r);
    }
    if (!o.plot.empty()) {
      const std::string failure = WritePlot(o.plot, r, o.plotWidth, o.plotHeight);
      if (!failure.empty()) {
        std::cerr << kWriteFailedMessage << ": " << o.plot << ": " << failure << '\n';
        return kExitWriteFailed;
      }
    }
    return 0;
  } catch (const MathError& e) {
    std::cerr << e.what() << " (" << FaultName(e.Kind()) << ")\n";
  } catch (const DegreeError& e) {
    std::cerr << e.what() << '\n';
  } catch (const std::runtime_error& e) {
    // Lack of memory, or a zero search that did not converge.
    std::cerr << e.what() << '\n';
  }
  return 3;
}

constexpr const char* kFooter =
    R"(Every option takes the text of the page's entry, checked as the page checks it
(decimal point "."; integers also as $FF, xFF or 0xFF). The defaults are the
page's initial texts: Sin(pi*x), 10 terms, 100 nodes, a1 = 1.0, b1 = 0.0,
a2 = 1.0, b2 = 0.0, L = 1; Bessel a = 1.0, b = 0.0, L = 1.0, order 0.7.
Only the options of the chosen basis are read.

Output (numbers with "." as decimal separator):
  text  inputs, coefficients (with the roots where the basis has them),
        deviation and coefficient sum as the page shows them
  json  one object: basis, terms, nodes, coefficients, roots and eigenvalues
        (trigonometric general case, Bessel basis), grid, f, sums, deviation,
        coefficient_sum, deviation_text, coefficient_sum_text
  csv   columns x,f,S, one row per grid point
  --plot FILE also writes the chart of f and S as FILE (.svg or .png),
        --plot-width by --plot-height pixels, without needing a display; the
        file appears whole or not at all (an existing one stays as it was)

Before the run starts its time is forecast from the measured cost of f and the
number of evaluations the run makes; a run forecast above a minute is refused
(status 1, the forecast on stderr) unless --no-time-limit is given.

Exit status:
  0  success
  1  rejected input: the page's message and the entry at fault on stderr, or a
     run forecast above a minute
  2  usage error
  3  the run failed: an arithmetic fault, the degree error, lack of memory or
     a zero search that did not converge (its text on stderr)
  4  could not write the output (the chart file or the standard output): the
     path and the reason on stderr; no partial file is left behind)";

}  // namespace

void AddRunCommand(CLI::App& app, int& exitCode) {
  auto o = std::make_shared<RunOptions>();
  TEntryTexts& t = o->texts;
  auto* command = app.add_subcommand("run", "Run one experiment and print its results");
  command->add_option("--function", t.FuncEdit, "the formula of f(x)")->capture_default_str();
  command->add_option("--basis", o->basis, "basis family")
      ->check(CLI::IsMember({"trig", "legendre", "chebyshev", "bessel"}))
      ->capture_default_str();
  command->add_option("--kind", o->kind, "Chebyshev polynomials of the first or second kind")
      ->check(CLI::IsMember({"first", "second"}))
      ->capture_default_str();
  command->add_option("--terms", t.CountEdit, "number of series terms N")->capture_default_str();
  command->add_option("--nodes", t.GraphEdit, "grid intervals M (M + 1 points)")
      ->capture_default_str();
  command->add_option("--a1", t.EditA1, "trig: a1 in a1*y(0) - b1*y'(0) = 0")
      ->capture_default_str();
  command->add_option("--b1", t.EditB1, "trig: b1")->capture_default_str();
  command->add_option("--a2", t.EditA2, "trig: a2 in a2*y(L) + b2*y'(L) = 0")
      ->capture_default_str();
  command->add_option("--b2", t.EditB2, "trig: b2")->capture_default_str();
  command->add_option("--length", t.LenEdit, "trig: interval length L")->capture_default_str();
  command->add_option("--bessel-a", t.Edit4, "bessel: a in a*y(L) + b*y'(L) = 0")
      ->capture_default_str();
  command->add_option("--bessel-b", t.Edit5, "bessel: b")->capture_default_str();
  command->add_option("--bessel-length", t.LabeledEdit3, "bessel: interval length L")
      ->capture_default_str();
  command->add_option("--order", t.LabeledEdit4, "bessel: order nu >= 0")->capture_default_str();
  command->add_option("--format", o->format, "output format")
      ->check(CLI::IsMember({"text", "json", "csv"}))
      ->capture_default_str();
  command->add_option("--plot", o->plot, "also write the chart to FILE (.svg or .png)");
  command->add_option("--plot-width", o->plotWidth, "chart width in pixels")
      ->check(CLI::Range(200, 8000))
      ->capture_default_str();
  command->add_option("--plot-height", o->plotHeight, "chart height in pixels")
      ->check(CLI::Range(150, 8000))
      ->capture_default_str();
  command->add_flag("--no-time-limit", o->noTimeLimit,
                    "run even when the run is forecast to take more than a minute");
  command->footer(kFooter);
  command->callback([o, &exitCode] { exitCode = Run(*o); });
}

}  // namespace orvelta::cli
