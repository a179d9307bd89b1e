#include "cli/Commands.h"

namespace orvelta::cli {

void AddRunCommand(CLI::App& app, int& exitCode) {
  auto* command = app.add_subcommand("run", "Not available yet");
  command->callback([&exitCode] { exitCode = 2; });
}

}  // namespace orvelta::cli
