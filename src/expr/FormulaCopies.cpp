#include "expr/FormulaCopies.h"

namespace orvelta {

namespace {

// Two cache lines beyond the end of each written table: whatever the heap puts next, no other
// copy's written values share a line with these.
constexpr std::size_t kSpareDoubles = 128 / sizeof(double);

}  // namespace

std::vector<TMathFunction> FormulaCopies(const TMathFunction& f, std::size_t count) {
  std::vector<TMathFunction> copies(count, f);
  for (TMathFunction& copy : copies) {
    copy.Values.reserve(copy.Values.size() + kSpareDoubles);
    copy.Slots.reserve(copy.Slots.size() + kSpareDoubles);
  }
  return copies;
}

}  // namespace orvelta
