// orvelta-cli run: the experiment of one page without a window. The options carry the texts of
// the page's entries (their defaults are the page's initial texts), so the same texts meet the
// same validation, the same messages and the same results as in the window.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "cli/Commands.h"
#include "cli/ConvergenceJson.h"
#include "cli/PlotExport.h"
#include "cli/RealText.h"
#include "cli/RunMonitor.h"
#include "core/AtomicFile.h"
#include "core/Language.h"
#include "core/MathError.h"
#include "experiment/Convergence.h"
#include "experiment/Experiment.h"
#include "experiment/ExperimentFile.h"
#include "experiment/FileTextRules.h"
#include "experiment/ResultFormat.h"
#include "experiment/RunControl.h"
#include "experiment/RunEstimate.h"
#include "expr/DegreeError.h"

namespace orvelta::cli {

namespace {

struct RunOptions {
  TEntryTexts texts;
  std::string basis = FindBasis(kDefaultBasis)->Key;
  std::string kind = kFirstKindKey;
  std::string format = "text";
  std::string plot;  // chart file (.svg or .png), empty for none
  std::string plotView = "series";
  std::string open;  // experiment file whose entries the run starts from, empty for none
  std::string save;  // experiment file to write after a successful run, empty for none
  // The notes, pins and titles of the --open file, kept by --save.
  std::string note, noteEn, title, titleEn;
  std::vector<TPinnedRun> pins;
  int plotWidth = 1200;
  int plotHeight = 800;
  unsigned threads = 0;      // worker threads, 0 for one per core
  bool noTimeLimit = false;  // run even when the forecast exceeds a minute
};

constexpr const char* kNoTimeLimitHint = "Чтобы всё же выполнить расчёт, добавьте --no-time-limit";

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
    std::cout << "  c" << k << " = " << FormatReal(static_cast<double>(r.Coefficients[k]));
    if (!r.Roots.empty()) {
      std::cout << "  (root " << FormatReal(r.Roots[k]);
      // A negative eigenvalue −μ² is named: the root alone reads like a positive one.
      if (k < r.Eigenvalues.size() && r.Eigenvalues[k] < 0)
        std::cout << ", eigenvalue " << FormatReal(r.Eigenvalues[k]);
      std::cout << ")";
    }
    std::cout << '\n';
  }
  std::cout << "deviation: " << FormatResult(r.Deviation, '.') << '\n'
            << "coefficient sum: " << FormatResult(r.CoefficientSum, '.') << '\n'
            << "diagnosis: " << AnalyseCoefficientDecay(r, MessageDiagnosisLanguage()).Diagnosis
            << '\n';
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
  out["convergence"] =
      ConvergenceJson(AnalyseConvergence(r, TWorkerPool(o.threads), MessageDiagnosisLanguage()));
  std::cout << out.dump() << '\n';
}

void WriteCsv(const TRunResults& r) {
  std::string out = "x,f,S\n";
  for (std::size_t j = 0; j < r.Grid.size(); ++j)
    out +=
        FormatReal(r.Grid[j]) + ',' + FormatReal(r.FValues[j]) + ',' + FormatReal(r.Sums[j]) + '\n';
  std::cout << out;
}

// The entries of the file where the command line gave none of its own; false (the message on
// stderr) when the file cannot be read.
bool TakeFromFile(RunOptions& o, const CLI::App& command) {
  const TExperimentReadOutcome read = ReadExperimentFile(o.open);
  if (!read.File) {
    std::cerr << Localized(read.Message) << '\n';
    return false;
  }
  const TEntryTexts& file = read.File->Texts;
  for (const TEntryRow& row : kEntryTable)
    if (command.count(row.Option) == 0) o.texts.*row.Text = file.*row.Text;
  if (command.count("--basis") == 0) o.basis = FindBasis(file.Basis)->Key;
  if (command.count("--kind") == 0) o.kind = file.FirstKind ? kFirstKindKey : kSecondKindKey;
  o.note = read.File->Note;
  o.noteEn = read.File->NoteEn;
  o.pins = read.File->Pins;
  o.title = read.File->Title;
  o.titleEn = read.File->TitleEn;
  return true;
}

// A file name given empty names nothing: refused, rather than quietly doing nothing.
bool NamesGiven(const RunOptions& o, const CLI::App& command) {
  for (const auto& [option, name] :
       {std::pair{"--open", &o.open}, std::pair{"--save", &o.save}, std::pair{"--plot", &o.plot}}) {
    if (command.count(option) > 0 && name->empty()) {
      std::cerr << "error: " << option << " needs a file name\n";
      return false;
    }
  }
  return true;
}

// The texts --save would write, checked before the run against the rules of the file (one line,
// at most 32767 characters), so that it never writes a file that --open then refuses.
bool SavableTexts(const RunOptions& o) {
  for (const TEntryRow& row : kEntryTable) {
    const std::string problem = EntryTextProblem(o.texts.*row.Text, row.Name);
    if (problem.empty()) continue;
    std::cerr << kWriteFailedMessage << ": " << o.save << ": " << problem << '\n'
              << "entry: " << row.Name << " (" << row.Option << ")\n";
    return false;
  }
  return true;
}

// The forecast on a thread of its own with a copy of the page: Ctrl+C only asks the run to
// stop, and the forecast's sampling (up to a second) cannot be asked, so the command ends at
// once without waiting for it. Nothing has been written yet that would need cleaning up.
double ForecastUnlessStopped(const TExperiment& page, const TRunControl& control,
                             unsigned threads) {
  auto promise = std::make_shared<std::promise<double>>();
  std::future<double> forecast = promise->get_future();
  std::thread([promise, copy = page, threads] {
    try {
      promise->set_value(EstimateRunSeconds(copy, threads));
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  }).detach();
  while (forecast.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    if (!control.StopRequested()) continue;
    // The detached forecast may still use the program's tables: end without running the
    // destructors of static objects under it.
    if (isatty(STDERR_FILENO)) std::fputs("\r\033[K", stderr);
    std::fprintf(stderr, "%s\n", RunStopped().what());
    std::fflush(stderr);
    std::_Exit(130);
  }
  return forecast.get();
}

int Run(RunOptions& o, const CLI::App& command) {
  if (!NamesGiven(o, command)) return 2;
  if (!o.open.empty() && !TakeFromFile(o, command)) return 1;
  if (!o.save.empty() && !SavableTexts(o)) return kExitWriteFailed;
  o.texts.Basis = FindBasis(o.basis)->Index;
  o.texts.FirstKind = o.kind == kFirstKindKey;
  // A chart name that cannot work is a usage error, found before the run spends its time.
  if (!o.plot.empty()) {
    if (const std::string usage = PlotUsageError(o.plot); !usage.empty()) {
      std::cerr << "chart: " << usage << '\n';
      return 2;
    }
  }
  TExperiment page;
  try {
    // Ctrl+C is taken from here on, so that it also ends the forecast's measurements cleanly:
    // the run then stops at its first block.
    TRunControl control;
    TRunOutcome outcome;
    {
      TRunMonitor monitor(control);  // its progress line is erased before any output
      outcome.Check = page.CheckParams(o.texts);
      if (outcome.Check.Ok && !o.noTimeLimit) {
        // A run of minutes would look like a hang; it is refused before it starts.
        const double seconds = ForecastUnlessStopped(page, control, o.threads);
        if (seconds > kRunTimeLimitSeconds) {
          std::cerr << Localized(RunTooLongMessage(seconds)) << '\n'
                    << Localized(kNoTimeLimitHint) << '\n';
          return 1;
        }
        monitor.StartRun(seconds);
      }
      if (outcome.Check.Ok) outcome.Results = page.Run(&control, o.threads);
    }
    if (!outcome.Check.Ok) {
      std::cerr << Localized(outcome.Check.Message) << '\n';
      if (!outcome.Check.Detail.empty()) std::cerr << Localized(outcome.Check.Detail) << '\n';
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
    if (!o.save.empty()) {
      TExperimentFile file;
      file.Texts = o.texts;
      file.Results = r;
      file.ResultsFormula = o.texts.FuncEdit;
      file.Note = o.note;
      file.NoteEn = o.noteEn;
      file.Pins = o.pins;
      file.Title = o.title;
      file.TitleEn = o.titleEn;
      // The entries were checked before the run; what came from --open is checked here. The
      // reason of a failed write is the system's, as for the chart.
      std::string failure = ExperimentFileProblem(file);
      if (failure.empty()) failure = WriteFileWhole(o.save, ExperimentText(file));
      if (!failure.empty()) {
        std::cerr << kWriteFailedMessage << ": " << o.save << ": " << Localized(failure) << '\n';
        return kExitWriteFailed;
      }
    }
    if (!o.plot.empty()) {
      const std::string failure =
          WritePlot(o.plot, o.plotView, o.texts.FuncEdit, r, o.plotWidth, o.plotHeight);
      if (!failure.empty()) {
        std::cerr << kWriteFailedMessage << ": " << o.plot << ": " << failure << '\n';
        return kExitWriteFailed;
      }
    }
    return 0;
  } catch (const RunStopped& e) {
    std::cerr << Localized(e.what()) << '\n';
    return 130;  // the shell's status for a program ended by Ctrl+C
  } catch (const MathError& e) {
    std::cerr << Localized(e.what()) << " (" << FaultName(e.Kind()) << ")\n";
    if (const auto* at = dynamic_cast<const EvaluationFault*>(&e))
      std::cerr << "f(x) failed at x = " << at->X << '\n';
  } catch (const DegreeError& e) {
    std::cerr << Localized(e.what()) << '\n';
  } catch (const std::runtime_error& e) {
    // Lack of memory, or a zero search that did not converge.
    std::cerr << Localized(e.what()) << '\n';
  }
  return 3;
}

constexpr const char* kFooter =
    R"(Every option takes the text of the page's entry, checked as the page checks it
(decimal point "."; integers also as $FF, xFF or 0xFF). The defaults shown
beside the options are the page's initial texts. Only the options of the
chosen basis are read.

Output (numbers with "." as decimal separator):
  text  inputs, coefficients (with the roots where the basis has them),
        deviation and coefficient sum as the page shows them, and the
        diagnosis of the coefficients' decay
  json  one object: basis, terms, nodes, coefficients, roots and eigenvalues
        (trigonometric general case, Bessel basis), grid, f, sums, deviation,
        coefficient_sum, deviation_text, coefficient_sum_text, convergence:
        max_error and l2_error for n = 1 ... N, the decay laws fitted to the
        coefficients and to both errors ({law: algebraic, geometric or none,
        exponent p of k^-p, rho of rho^-k or null}) and the diagnosis
  csv   columns x,f,S, one row per grid point
  --plot FILE also writes the chart of f and S as FILE (.svg or .png),
        --plot-width by --plot-height pixels, without needing a display; the
        file appears whole or not at all (an existing one stays as it was);
        --plot-view spectrum draws log10|c_k| against k instead, error |S - f|,
        convergence both errors against n with the diagnosis

Before the run starts its time is forecast from the measured cost of f and the
number of evaluations the run makes; a run forecast above a minute is refused
(status 1, the forecast on stderr) unless --no-time-limit is given.

Experiment files: --open FILE starts from the entries, basis and kind saved in
FILE, and every option given on the command line replaces its part; the texts
then meet the same validation as typed ones (a pipe or a device is refused at
once). --save FILE writes the entries, basis, kind and results of a successful
run, the same file the window opens; the note, title and pinned runs of the
--open file are kept. A text the file cannot keep (a control character, over
32767 characters) is refused before the run.

Exit status:
  0  success
  1  rejected input: the page's message and the entry at fault on stderr; a
     file of --open that cannot be read (its message on stderr); or a run
     forecast above a minute without --no-time-limit
  2  usage error, also an empty name for --open, --save or --plot
  3  the run failed: an arithmetic fault, the degree error, lack of memory or
     a zero search that did not converge (its text on stderr)
  4  could not write the output (the chart file, the file of --save or the
     standard output): "could not write the output: PATH: REASON" on stderr;
     no partial file is left behind
  130 stopped by Ctrl+C, also during the forecast ("Расчёт остановлен")
  141 the reader of the standard output went away (| head): ended quietly by
     SIGPIPE, as cat or grep are
A signal that ends the program (Ctrl+C, SIGTERM, SIGHUP, SIGPIPE) during a
write removes its temporary file first.

A run that lasts over half a second shows its progress on stderr when stderr
is a terminal.)";

}  // namespace

void AddRunCommand(CLI::App& app, int& exitCode) {
  auto o = std::make_shared<RunOptions>();
  TEntryTexts& t = o->texts;
  auto* command = app.add_subcommand("run", "Run one experiment and print its results");
  for (const TEntryRow& row : kEntryTable) {
    command->add_option(row.Option, t.*row.Text, row.Help)->capture_default_str();
    // The basis and the kind stand right after the formula, as on the page.
    if (row.Id != TEntry::FuncEdit) continue;
    std::vector<std::string> bases;
    for (const TBasisRow& basis : kBasisTable) bases.emplace_back(basis.Key);
    command->add_option("--basis", o->basis, "basis family")
        ->check(CLI::IsMember(bases))
        ->capture_default_str();
    command->add_option("--kind", o->kind, "Chebyshev polynomials of the first or second kind")
        ->check(CLI::IsMember({kFirstKindKey, kSecondKindKey}))
        ->capture_default_str();
  }
  command->add_option("--format", o->format, "output format")
      ->check(CLI::IsMember({"text", "json", "csv"}))
      ->capture_default_str();
  command->add_option("--open", o->open,
                      "start from the entries of an experiment file (.qnd); the options given "
                      "replace its entries");
  command->add_option("--save", o->save,
                      "after a successful run, write the experiment with its results to FILE");
  command->add_option("--plot", o->plot, "also write the chart to FILE (.svg or .png)");
  command->add_option("--plot-view", o->plotView, "what the chart shows")
      ->check(CLI::IsMember({"series", "spectrum", "error", "convergence"}))
      ->capture_default_str();
  command->add_option("--plot-width", o->plotWidth, "chart width in pixels")
      ->check(CLI::Range(200, 8000))
      ->capture_default_str();
  command->add_option("--plot-height", o->plotHeight, "chart height in pixels")
      ->check(CLI::Range(150, 8000))
      ->capture_default_str();
  command->add_option("--threads", o->threads, "worker threads (0: one per core)")
      ->check(CLI::Range(0u, kMaxThreadCount))
      ->capture_default_str();
  command->add_flag("--no-time-limit", o->noTimeLimit,
                    "run even when the run is forecast to take more than a minute");
  command->footer(kFooter);
  command->callback([o, command, &exitCode] { exitCode = Run(*o, *command); });
}

}  // namespace orvelta::cli
