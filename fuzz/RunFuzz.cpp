// Fuzz target for the validation and the run over every basis: see RunFuzzCheck.h.
#include "FuzzFault.h"
#include "RunFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return orvelta::fuzzing::AbortOnFault(orvelta::fuzzing::RunFuzzFault(data, size));
}
