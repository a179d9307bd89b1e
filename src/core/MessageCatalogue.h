#pragma once
// The English catalogue of the core's messages: one row per message the core can give, its
// Russian text as the core writes it and the English one. "%1" … "%9" mark the variable parts,
// which the English text may place in another order.
#include <span>

namespace orvelta {

struct TMessageRow {
  const char* Russian;
  const char* English;
};

std::span<const TMessageRow> MessageCatalogue();

}  // namespace orvelta
