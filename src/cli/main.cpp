// orvelta-cli: the numerical core of Orvelta without a window.
#include <exception>
#include <iostream>

#include "cli/Commands.h"
#include "core/Language.h"

int main(int argc, char** argv) {
  // The messages follow the locale, as the window's do.
  orvelta::SetMessageLanguage(orvelta::SystemLanguage());
  CLI::App app{"Orvelta: generalized Fourier series experiments without a window"};
  app.require_subcommand(1);
  int exitCode = 0;
  orvelta::cli::AddParseCommand(app, exitCode);
  orvelta::cli::AddEvalCommand(app, exitCode);
  orvelta::cli::AddRunCommand(app, exitCode);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << '\n';
    return 3;
  }
  // Results on a full disk or a closed pipe are lost: that must not end as a success.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << orvelta::cli::kWriteFailedMessage << ": standard output\n";
    return orvelta::cli::kExitWriteFailed;
  }
  return exitCode;
}
