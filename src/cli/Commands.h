#pragma once
// Each subcommand of orvelta-cli registers itself on the application and reports its exit
// status through the shared code: 0 success, 1 rejected input, 2 usage error, 3 arithmetic fault,
// 4 an output that could not be written.
#include <CLI/CLI.hpp>

namespace orvelta::cli {

// A file or the standard output could not be written (full disk, missing folder, no right);
// apart from 2, since the command was right and its results may already be on stdout.
inline constexpr int kExitWriteFailed = 4;
inline constexpr const char* kWriteFailedMessage = "could not write the output";

void AddParseCommand(CLI::App& app, int& exitCode);
void AddEvalCommand(CLI::App& app, int& exitCode);
void AddRunCommand(CLI::App& app, int& exitCode);

}  // namespace orvelta::cli
