#pragma once
// What every input to the experiment file reader must give, for the fuzz target and for the
// replay of its seeds in the tests: either a file or a message naming the file, never both; no
// fault flag left behind; and a file that was read writes a text that reads back the same.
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
