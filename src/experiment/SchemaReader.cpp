#include "experiment/SchemaReader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace orvelta {

namespace {

using Json = nlohmann::json;

// nlohmann's SAX interface over a schema: a frame per kept object or array, a counter for the
// levels of a skipped value. The events of a skipped value cost no memory.
class TSchemaSax {
 public:
  explicit TSchemaSax(const TSchema& top) : top_(top) {}

  // The handler names nlohmann::json's SAX interface calls.
  // NOLINTBEGIN(readability-identifier-naming)
  bool null() { return Scalar(Json(nullptr)); }
  bool boolean(bool value) { return Scalar(Json(value)); }
  bool number_integer(std::int64_t value) { return Scalar(Json(value)); }
  bool number_unsigned(std::uint64_t value) { return Scalar(Json(value)); }
  bool number_float(double value, const std::string&) { return Scalar(Json(value)); }
  bool string(std::string& value) { return Scalar(Json(std::move(value))); }
  bool binary(Json::binary_t&) { return Scalar(Json(nullptr)); }  // JSON text has none
  bool start_object(std::size_t) { return Start(TSchema::TKind::Object); }
  bool start_array(std::size_t) { return Start(TSchema::TKind::Array); }
  bool end_object() { return End(); }
  bool end_array() { return End(); }

  bool key(std::string& key) {
    if (skipped_ > 0) return true;
    TFrame& frame = frames_.back();
    if (++frame.Count > kMaxSkippedElements)
      return Fail("в файле есть массив или объект больше чем из " +
                  std::to_string(kMaxSkippedElements) + " элементов");
    frame.Next = nullptr;  // an unknown member: skipped
    const std::span<const TSchemaMember> members = frame.Schema->Members;
    for (std::size_t i = 0; i < members.size() && i < 64; ++i) {
      if (key != members[i].Key) continue;
      const std::uint64_t bit = std::uint64_t{1} << i;
      // nlohmann would keep the last of two values silently; a file must say one thing.
      if (frame.Seen & bit) return Fail("запись «" + key + "» повторяется");
      frame.Seen |= bit;
      frame.Next = members[i].Value;
      frame.Child = members[i].Key;
    }
    return true;
  }

  bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
    // 406: a number beyond the double range; the rest are errors of the JSON text itself.
    if (e.id == 406) {
      outOfRange_ = true;
    } else {
      detail_ = "ошибка в записи JSON (байт " + std::to_string(byte) + ")";
    }
    return false;
  }
  // NOLINTEND(readability-identifier-naming)

  Json& Root() { return root_; }
  const std::string& Detail() const { return detail_; }
  bool OutOfRange() const { return outOfRange_; }

 private:
  struct TFrame {
    const TSchema* Schema;
    Json* Value;
    const char* Name;             // the member this value is, for messages
    const char* Child = nullptr;  // an object's member being read
    const TSchema* Next = nullptr;
    std::uint64_t Seen = 0;
    std::size_t Count = 0;
  };

  bool Fail(std::string detail) {
    detail_ = std::move(detail);
    return false;
  }

  // Where the next value goes and what it must be; schema nullptr: it is skipped.
  bool Place(const TSchema*& schema, Json*& slot) {
    if (frames_.empty()) {
      schema = &top_;
      slot = &root_;
      return true;
    }
    TFrame& parent = frames_.back();
    if (parent.Schema->Kind == TSchema::TKind::Object) {
      schema = parent.Next;
      slot = schema ? &(*parent.Value)[parent.Child] : nullptr;
      return true;
    }
    if (++parent.Count > parent.Schema->MaxElements)
      return Fail("в массиве «" + std::string(parent.Name) + "» больше " +
                  std::to_string(parent.Schema->MaxElements) + " элементов");
    schema = parent.Schema->Element;
    parent.Value->push_back(Json());
    slot = &parent.Value->back();
    return true;
  }

  // Every value of a skipped array or object counts against kMaxSkippedElements.
  bool CountSkipped() {
    if (++skippedCounts_[skipped_ - 1] <= kMaxSkippedElements) return true;
    return Fail("в файле есть массив или объект больше чем из " +
                std::to_string(kMaxSkippedElements) + " элементов");
  }

  bool Scalar(Json value) {
    if (skipped_ > 0) return CountSkipped();
    const TSchema* schema = nullptr;
    Json* slot = nullptr;
    if (!Place(schema, slot)) return false;
    if (slot) *slot = std::move(value);
    return true;
  }

  bool Start(TSchema::TKind kind) {
    if (frames_.size() + skipped_ >= kMaxJsonDepth)
      return Fail("вложенность записей глубже " + std::to_string(kMaxJsonDepth) + " уровней");
    if (skipped_ > 0) {
      if (!CountSkipped()) return false;
      skippedCounts_[skipped_++] = 0;
      return true;
    }
    const TSchema* schema = nullptr;
    Json* slot = nullptr;
    if (!Place(schema, slot)) return false;
    const bool object = kind == TSchema::TKind::Object;
    if (slot) *slot = object ? Json::object() : Json::array();
    if (!schema || schema->Kind != kind) {
      // Kept empty, so that the caller can name its kind.
      skipped_ = 1;
      skippedCounts_[0] = 0;
      return true;
    }
    const char* name = "";
    if (!frames_.empty()) {
      const TFrame& parent = frames_.back();
      name = parent.Schema->Kind == TSchema::TKind::Object ? parent.Child : parent.Name;
    }
    frames_.push_back(TFrame{schema, slot, name});
    return true;
  }

  bool End() {
    if (skipped_ > 0) {
      --skipped_;
    } else {
      frames_.pop_back();
    }
    return true;
  }

  const TSchema& top_;
  Json root_;
  std::vector<TFrame> frames_;
  std::size_t skipped_ = 0;  // levels of the skipped value being read
  std::array<std::size_t, kMaxJsonDepth> skippedCounts_{};  // values so far, per skipped level
  std::string detail_;
  bool outOfRange_ = false;
};

constexpr const char* kNulByte = "в файле есть нулевой байт";

// The bytes of the input one at a time, as the SAX parser takes them, chunk after chunk. The
// parser would take a NUL byte for the end of the text, so the input ends before it and the
// file is refused as soon as the parser asks for it; an error found earlier is reported as it
// is, so the outcome does not depend on where the chunks are cut.
struct TFeedState {
  explicit TFeedState(std::function<bool(std::string_view&)> next) : Next(std::move(next)) {}
  std::function<bool(std::string_view&)> Next;
  std::string_view Chunk;
  std::size_t At = 0;
  bool Ended = false;
  bool NulAhead = false;    // the chunk was cut at a NUL byte
  bool NulReached = false;  // and the parser asked for it

  bool Available() {
    while (At == Chunk.size() && !Ended) {
      if (NulAhead) {
        NulReached = Ended = true;
        break;
      }
      At = 0;
      Chunk = {};
      if (!Next(Chunk)) {
        Ended = true;
      } else if (const std::size_t nul = Chunk.find('\0'); nul != std::string_view::npos) {
        Chunk = Chunk.substr(0, nul);
        NulAhead = true;
      }
    }
    return At < Chunk.size();
  }
};

class TFeedIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  explicit TFeedIterator(TFeedState* state = nullptr) : state_(state) {}
  reference operator*() const { return state_->Chunk[state_->At]; }
  TFeedIterator& operator++() {
    ++state_->At;
    return *this;
  }
  TFeedIterator operator++(int) {
    TFeedIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TFeedIterator& other) const { return AtEnd() == other.AtEnd(); }

 private:
  bool AtEnd() const { return !state_ || !state_->Available(); }
  TFeedState* state_;
};

TSchemaReadOutcome ReadFeed(TFeedState& state, const TSchema& top) {
  TSchemaSax sax(top);
  TSchemaReadOutcome outcome;
  const bool read = Json::sax_parse(TFeedIterator(&state), TFeedIterator(), &sax,
                                    Json::input_format_t::json, true);
  if (state.NulReached) return {std::nullopt, kNulByte};
  if (read) {
    outcome.Value = std::move(sax.Root());
  } else {
    outcome.Detail = sax.Detail();
    outcome.OutOfRange = sax.OutOfRange();
  }
  return outcome;
}

}  // namespace

TSchemaReadOutcome ReadWithSchema(std::string_view bytes, const TSchema& top) {
  bool given = false;
  TFeedState state([&](std::string_view& chunk) {
    if (given) return false;
    given = true;
    chunk = bytes;
    return true;
  });
  return ReadFeed(state, top);
}

TSchemaReadOutcome ReadWithSchema(const TByteFeed& next, const TSchema& top) {
  std::string buffer;
  TFeedState state([&](std::string_view& chunk) {
    buffer.clear();
    if (!next(buffer)) return false;
    chunk = buffer;
    return true;
  });
  return ReadFeed(state, top);
}

const char* JsonKindName(const nlohmann::json& value) noexcept {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "логическое значение";
    case Json::value_t::string:
      return "строка";
    case Json::value_t::object:
      return "объект";
    case Json::value_t::array:
      return "массив";
    default:
      return "число";
  }
}

}  // namespace orvelta
