#pragma once
// A table of eigen roots known to three significant digits, shared by the tests of the Newton
// routine and of the complete search for the lowest eigenvalues.
#include <ostream>

namespace orvelta::testing_support {

struct DocumentedEigenRow {
  const char* name;
  double a1, b1, a2, b2, L;
  double roots[4];
};

inline std::ostream& operator<<(std::ostream& os, const DocumentedEigenRow& row) {
  return os << row.name << ": a1 = " << row.a1 << ", b1 = " << row.b1 << ", a2 = " << row.a2
            << ", b2 = " << row.b2 << ", L = " << row.L;
}

inline constexpr DocumentedEigenRow kDocumentedEigenRows[] = {
    {"Robin", 1, 1, 1, 1, 1, {1.31, 3.67, 6.58, 9.63}},
    {"Robin, unequal", 2, 1, 1, 3, 1, {1.26, 3.72, 6.63, 9.66}},
    {"b1 = 0", 1, 0, 1, 1, 1, {2.03, 4.91, 7.98, 11.1}},
    {"b2 = 0", 1, 1, 1, 0, 1, {2.03, 4.91, 7.98, 11.1}},
    {"stiff", 5, 0.1, 3, 0.2, 1, {2.89, 5.80, 8.73, 11.7}},
    {"pole below pi/2", 1, 1, 0.5, 2, 0.7, {0.87, 3.40, 6.42, 9.52}},
};

}  // namespace orvelta::testing_support
