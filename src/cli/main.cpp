// orvelta-cli: the numerical core of Orvelta without a window.
#include <csignal>
#include <exception>
#include <iostream>
#include <vector>

#include "cli/Commands.h"
#include "cli/FreeWords.h"
#include "core/AtomicFile.h"
#include "core/Language.h"

namespace {

// A signal that ends the program removes the temporary file of a write under way first (a
// --save or --plot cut short leaves nothing hidden beside its target), then ends it as the
// signal would, so the shell sees the usual status (130 for Ctrl+C, 141 for a closed pipe).
extern "C" void EndBySignal(int signal) {
  orvelta::RemovePendingTemporaries();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void HandleSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    struct sigaction action {};
    // A signal the caller ignores (a background job's Ctrl+C) stays ignored.
    if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN &&
        signal != SIGPIPE)
      continue;
    action = {};
    action.sa_handler = EndBySignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
  // Past the file size limit a write fails with its reason, reported like a full disk, instead
  // of the program being killed.
  ::signal(SIGXFSZ, SIG_IGN);
}

// What was printed must have arrived: a full disk or a closed pipe is no success.
bool OutputWritten() {
  std::cout.flush();
  if (std::cout) return true;
  std::cerr << orvelta::cli::kWriteFailedMessage << ": standard output\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  HandleSignals();
  // The messages follow the locale, as the window's do.
  orvelta::SetMessageLanguage(orvelta::SystemLanguage());
  CLI::App app{"Orvelta: generalized Fourier series experiments without a window"};
  app.require_subcommand(1);
  int exitCode = 0;
  orvelta::cli::AddParseCommand(app, exitCode);
  orvelta::cli::AddEvalCommand(app, exitCode);
  orvelta::cli::AddRunCommand(app, exitCode);
  try {
    std::vector<char*> args = orvelta::cli::WithoutLeadingSeparator(argc, argv);
    app.parse(static_cast<int>(args.size()), args.data());
  } catch (const CLI::ParseError& e) {
    // --help too: its text must have arrived.
    const int code = app.exit(e);
    if (!OutputWritten()) return orvelta::cli::kExitWriteFailed;
    return code == 0 ? 0 : 2;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << '\n';
    return 3;
  }
  if (!OutputWritten()) return orvelta::cli::kExitWriteFailed;
  return exitCode;
}
