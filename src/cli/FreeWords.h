#pragma once
// The words of a command whose arguments may begin with "-" (formulas such as -x^2, points such
// as -1): the command is a prefix command, so CLI11 reads no option among them.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace orvelta::cli {

// The words of a parsed prefix command in the order given, without the first "--", which only
// separates (as it does for every other program).
std::vector<std::string> FreeWords(const CLI::App& command);

// argv without a "--" right after the subcommand name (CLI11 would refuse the words after it
// for a prefix command): "eval -- -x^2 1" reads as "eval -x^2 1".
std::vector<char*> WithoutLeadingSeparator(int argc, char** argv);

}  // namespace orvelta::cli
