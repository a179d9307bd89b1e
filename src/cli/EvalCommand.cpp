#include "cli/Commands.h"

namespace orvelta::cli {

void AddEvalCommand(CLI::App& app, int& exitCode) {
  auto* command = app.add_subcommand("eval", "Not available yet");
  command->callback([&exitCode] { exitCode = 2; });
}

}  // namespace orvelta::cli
