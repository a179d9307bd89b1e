#pragma once
// The end of a fuzz target whose check says what an input did wrong: the message goes to stderr
// and the abort makes libFuzzer keep the input as a finding.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvelta::fuzzing {

inline int AbortOnFault(const std::string& fault) {
  if (!fault.empty()) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace orvelta::fuzzing
