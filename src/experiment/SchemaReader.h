#pragma once
// A streaming JSON reader for files of a known shape. It keeps only what a schema names: the
// members an object row lists, arrays up to the length their row allows; everything else is
// skipped as it streams past, so the memory a file takes is bounded by its schema, not by its
// size. Depth is bounded too, also inside what is skipped. What it keeps is an ordinary JSON
// value for the caller's checks.
//
// A value of the wrong kind where the schema expects a scalar is kept as an empty object or
// array, so the caller can say what kind it was without the reader keeping its contents. A
// member that an object row names may appear only once; repeated unknown members are skipped
// like any other. An object keeps at most 64 named members.
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvelta {

struct TSchema;

// One member an object keeps: its key and the schema of its value.
struct TSchemaMember {
  const char* Key;
  const TSchema* Value;
};

struct TSchema {
  enum class TKind : unsigned char { Scalar, Object, Array };
  TKind Kind = TKind::Scalar;
  std::span<const TSchemaMember> Members = {};  // Object: the members kept
  const TSchema* Element = nullptr;             // Array: the schema of each element
  std::size_t MaxElements = 0;                  // Array: a longer one is refused
};

// Nesting deeper than this (objects and arrays, counted from the top) is refused.
inline constexpr std::size_t kMaxJsonDepth = 64;
// A skipped array or object, or a kept object, with more elements than this is refused, so that
// not even the parser's own bookkeeping grows with a file's size. Files of this program hold no
// more than a grid of points in any one array.
inline constexpr std::size_t kMaxSkippedElements = 1000001;

struct TSchemaReadOutcome {
  std::optional<nlohmann::json> Value;  // present exactly when the text was read
  // Otherwise why not: the completion of "Файл «…» повреждён: " for a damaged file; empty when
  // the input was cancelled.
  std::string Detail;
  bool OutOfRange = false;  // a number beyond the double range
};

// Reads one JSON value from bytes (with nothing but white space after it) as schema keeps it.
TSchemaReadOutcome ReadWithSchema(std::string_view bytes, const TSchema& top);

// The same from a stream of bytes: next(buffer) refills buffer and returns false at the end of
// the input (or when it is to stop; the outcome then has neither value nor detail).
using TByteFeed = std::function<bool(std::string& buffer)>;
TSchemaReadOutcome ReadWithSchema(const TByteFeed& next, const TSchema& top);

// What kind of JSON value this is, for messages that must not echo the value itself.
const char* JsonKindName(const nlohmann::json& value) noexcept;

}  // namespace orvelta
