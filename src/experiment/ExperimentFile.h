#pragma once
// Experiment files (.qnd): the entry texts of a page exactly as typed, the basis, the Chebyshev
// kind and, when the page has them, the results of its last run, so that an opened file shows
// its chart without a run. The format is JSON:
//
//   {"format": "orvelta-experiment", "version": 1, "basis": "trig", "chebyshev_kind": "first",
//    "entries": {"FuncEdit": "Sin(pi*x)", "CountEdit": "10", ...},
//    "results": {"deviation": …, "coefficient_sum": …, "grid": […], "f": […], "sums": […],
//                "coefficients": […], "roots": […], "eigenvalues": […]},
//    "note": "what to look at", "pins": [{"basis": …, "conditions": …, "terms": …,
//             "deviation": …, "l2_error": …, "coefficient_sum": …, "grid": […], "sums": […]}],
//    "title": "how a menu names the experiment"}
//
// Unknown keys are ignored, so a later version can add some; an entry missing from "entries"
// reads as its initial text; "results", "note", "pins" and "title" may be absent. A file of a newer version
// is refused. Every failure comes back as a Russian message that names the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "experiment/EntryTable.h"
#include "experiment/Experiment.h"
#include "experiment/PinnedRun.h"

namespace orvelta {

inline constexpr const char* kExperimentFormatName = "orvelta-experiment";
inline constexpr int kExperimentFormatVersion = 1;
// The results of the largest run (three arrays of 1 000 001 numbers of up to 25 characters)
// take at most about 75 MB (a Legendre run, 49 MB); anything beyond this is no file of ours.
inline constexpr std::size_t kMaxExperimentFileSize = 100u << 20;
// An entry holds at most this many UTF-16 units, as the page's entries do.
inline constexpr std::size_t kMaxEntryTextLength = 32767;
// A note is a few sentences; a page keeps at most this many pins.
inline constexpr std::size_t kMaxNoteLength = 4000;
inline constexpr std::size_t kMaxTitleLength = 200;
inline constexpr std::size_t kMaxPinCount = 16;

struct TExperimentFile {
  TEntryTexts Texts;
  // What the page showed; the coefficients are kept as doubles.
  std::optional<TRunResults> Results;
  // A few sentences on what to look at (the examples carry one); may hold line breaks.
  std::string Note;
  // The runs pinned on the page's chart, in the order they were pinned.
  std::vector<TPinnedRun> Pins;
  // A short name for a menu or a tab (the examples carry one); one line.
  std::string Title;
};

struct TExperimentReadOutcome {
  std::optional<TExperimentFile> File;  // present exactly when the file was read
  std::string Message;                  // otherwise the text to show
};

// The file's text. Throws std::invalid_argument for a basis index that no basis has.
std::string ExperimentText(const TExperimentFile& file);

// Reads a file's text; name is how the messages call the file.
TExperimentReadOutcome ParseExperimentText(std::string_view text, const std::string& name);

// Reads the file at path; the messages name it by path.
TExperimentReadOutcome ReadExperimentFile(const std::string& path);

// Writes the file atomically; returns an empty text on success, otherwise the message.
std::string WriteExperimentFile(const std::string& path, const TExperimentFile& file);

}  // namespace orvelta
