#pragma once
// Each subcommand of orvelta-cli registers itself on the application and reports its exit
// status through the shared code: 0 success, 1 rejected input, 2 usage error, 3 arithmetic fault,
// 4 an output file that could not be written.
#include <CLI/CLI.hpp>

namespace orvelta::cli {

void AddParseCommand(CLI::App& app, int& exitCode);
void AddEvalCommand(CLI::App& app, int& exitCode);
void AddRunCommand(CLI::App& app, int& exitCode);

}  // namespace orvelta::cli
