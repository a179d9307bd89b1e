#pragma once
// What every input to the experiment file reader must give, for the fuzz target and for the
// replay of its seeds in the tests: either a file or a message naming the file, never both; no
// fault flag left behind; the same outcome read whole or in chunks; a short message; and a file
// that was read writes a text that reads back the same.
#include <string>
#include <string_view>

#include "core/MathError.h"
#include "experiment/ExperimentFile.h"

namespace orvelta::fuzzing {

// An empty text when the input behaves, otherwise what went wrong.
inline std::string CheckExperimentFileInput(std::string_view text) {
  const std::string name = "fuzz.qnd";
  const TExperimentReadOutcome read = ParseExperimentText(text, name);
  if (RaisedFault()) return "a fault flag is left raised";
  if (read.File.has_value() == !read.Message.empty()) return "not exactly one of file and message";
  // As a file reads it, in chunks of 1 to 8 bytes (the input's size decides): the same outcome.
  const std::size_t chunk = text.size() % 8 + 1;
  std::size_t at = 0;
  const TExperimentReadOutcome chunked = ReadExperimentChunks(
      [&](std::string& buffer) {
        buffer = std::string(text.substr(at, chunk));
        at += buffer.size();
        return 0;
      },
      name, text.size());
  if (RaisedFault()) return "a fault flag is left raised by the chunked reading";
  if (chunked.Message != read.Message) return "read in chunks: " + chunked.Message;
  if (chunked.File.has_value() != read.File.has_value() ||
      (read.File && ExperimentText(*read.File) != ExperimentText(*chunked.File)))
    return "read in chunks, another file";
  // A message echoes no more than a few dozen characters of the file.
  if (read.Message.size() > 600) return "a message of " + std::to_string(read.Message.size());
  if (!read.File) {
    const bool named = read.Message.starts_with("Файл «" + name + "» ");
    return named ? std::string() : "the message does not name the file: " + read.Message;
  }
  const std::string written = ExperimentText(*read.File);
  const TExperimentReadOutcome again = ParseExperimentText(written, name);
  if (!again.File) return "its own text is refused: " + again.Message;
  if (!(again.File->Texts == read.File->Texts)) return "the texts change when written and read";
  if (again.File->Results.has_value() != read.File->Results.has_value())
    return "the results come and go when written and read";
  if (ExperimentText(*again.File) != written) return "the text changes when written and read";
  return {};
}

}  // namespace orvelta::fuzzing
