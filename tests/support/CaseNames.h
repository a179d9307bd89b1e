#pragma once
// The rows of a case table print as their `why` in gtest's test names and failure messages,
// not as a dump of their bytes. A test file brings this into the namespace of its case types
// (`using testing_support::PrintTo;`), where gtest's unqualified call finds it.
#include <ostream>

namespace orvelta::testing_support {

template <class Case>
requires requires(const Case& c, std::ostream& os) {
  os << c.why;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.why;
}

}  // namespace orvelta::testing_support
