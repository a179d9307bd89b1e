// orvelta-cli parse TEXT: compiles TEXT and shows the result code and, when it compiled, the
// node table the evaluator will run. A text that starts with "-" follows "--".
#include <iostream>
#include <memory>
#include <string>

#include "cli/Commands.h"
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
  auto text = std::make_shared<std::string>();
  auto* command = app.add_subcommand("parse", "Compile a formula and show its node table");
  command->add_option("text", *text, "The formula, as typed in the function entry")->required();
  command->callback([text, &exitCode] { exitCode = RunParse(*text); });
}

}  // namespace orvelta::cli
