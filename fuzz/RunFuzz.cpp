// Fuzz target for the validation and the run over every basis: see RunFuzzCheck.h.
#include <cstdio>
#include <cstdlib>

#include "RunFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = orvelta::fuzzing::RunFuzzFault(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
