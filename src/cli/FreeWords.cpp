/*
 * Drops one "--" separator at two stages: from argv before CLI11 parses it, and from the words a
 * command has left afterwards.
 */
#include "cli/FreeWords.h"

#include <algorithm>
#include <string_view>

namespace orvelta::cli {

std::vector<std::string> FreeWords(const CLI::App& command) {
  std::vector<std::string> words = command.remaining();
  if (const auto separator = std::find(words.begin(), words.end(), "--"); separator != words.end())
    words.erase(separator);
  return words;
}

std::vector<char*> WithoutLeadingSeparator(int argc, char** argv) {
  // Only the pointers are copied, without argv's closing null, so the strings must outlive the
  // result.
  std::vector<char*> args(argv, argv + argc);
  // The size test must come first, since args[2] may not exist.
  if (args.size() > 2 && std::string_view(args[2]) == "--" &&
      (std::string_view(args[1]) == "parse" || std::string_view(args[1]) == "eval"))
    args.erase(args.begin() + 2);
  return args;
}

}  // namespace orvelta::cli
