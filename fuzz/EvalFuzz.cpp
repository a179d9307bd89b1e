// Fuzz target for the evaluator: see EvalFuzzCheck.h for the input and what is checked.
#include <cstdio>
#include <cstdlib>

#include "EvalFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = orvelta::fuzzing::EvalFuzzFault(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
