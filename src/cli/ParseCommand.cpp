// orvelta-cli parse TEXT...: compiles TEXT and shows the result code and, when it compiled, the
// node table the evaluator will run.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FreeWords.h"
#include "core/MathError.h"
#include "expr/MathParser.h"
#include "expr/ParseListing.h"

namespace orvelta::cli {

namespace {

int RunParse(const std::string& text) {
  TMathFunction f;
  ParseResult code;
  try {
    code = f.Parse(text);
  } catch (const MathError& e) {
    // A literal beyond the single-precision range overflows while compiling.
    std::cout << "error: " << FaultName(e.Kind()) << '\n';
    return 3;
  }
  std::cout << static_cast<int>(code) << ' ' << ParseResultName(code) << '\n';
  if (code != prOk) return 1;
  std::cout << ParseListing(f);
  return 0;
}

}  // namespace

void AddParseCommand(CLI::App& app, int& exitCode) {
  auto* command = app.add_subcommand("parse", "Compile a formula and show its node table");
  // Everything after "parse" is the text, so that a formula such as -x^2 is no option.
  command->prefix_command();
  command->footer("The formula may come in several words: spaces are insignificant in it.");
  command->callback([command, &exitCode] {
    const std::vector<std::string> all = FreeWords(*command);
    if (all.empty()) {
      std::cerr << "error: parse needs a formula text\n";
      exitCode = 2;
      return;
    }
    std::string text = all.front();
    for (std::size_t i = 1; i < all.size(); ++i) (text += ' ') += all[i];
    exitCode = RunParse(text);
  });
}

}  // namespace orvelta::cli
