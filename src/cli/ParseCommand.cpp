#include "cli/Commands.h"

namespace orvelta::cli {

void AddParseCommand(CLI::App& app, int& exitCode) {
  auto* command = app.add_subcommand("parse", "Not available yet");
  command->callback([&exitCode] { exitCode = 2; });
}

}  // namespace orvelta::cli
