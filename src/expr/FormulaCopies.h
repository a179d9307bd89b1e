#pragma once
// Copies of a compiled formula for workers on separate threads.
#include <cstddef>
#include <vector>

#include "expr/MathParser.h"

namespace orvelta {

// count copies of f. Every evaluation writes the record's Values and Slots; copies made one
// after another would hold them in neighbouring heap blocks, so that workers evaluating side by
// side kept taking cache lines from each other. Each copy's writable tables get room of their own.
std::vector<TMathFunction> FormulaCopies(const TMathFunction& f, std::size_t count);

}  // namespace orvelta
