// Fuzz target for the experiment file reader: any bytes are read into an experiment or refused
// with a message that names the file, without a crash, a hang or a leak, and whatever is read
// writes back into a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FileFuzzCheck.h"
#include "FuzzFault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  return orvelta::fuzzing::AbortOnFault(orvelta::fuzzing::CheckExperimentFileInput(text));
}
