// Fuzz target for the evaluator: see EvalFuzzCheck.h for the input and what is checked.
#include "EvalFuzzCheck.h"
#include "FuzzFault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return orvelta::fuzzing::AbortOnFault(orvelta::fuzzing::EvalFuzzFault(data, size));
}
