#pragma once
// Experiment files (.qnd): the entry texts of a page exactly as typed, the basis, the Chebyshev
// kind and, when the page has them, the results of its last run, so that an opened file shows
// its chart without a run. The format is JSON:
//
//   {"format": "orvelta-experiment", "version": 1, "basis": "trig", "chebyshev_kind": "first",
//    "entries": {"FuncEdit": "Sin(pi*x)", "CountEdit": "10", ...},
//    "results": {"deviation": …, "coefficient_sum": …, "grid": […], "f": […], "sums": […],
//                "coefficients": […], "roots": […], "eigenvalues": […], "formula": "…",
//                "stale": false, "basis": {"basis": "trig", "a1": 1, …}},
//    "note": "what to look at", "note_en": "…", "title": "how a menu names it", "title_en": "…",
//    "pins": [{"basis": …, "conditions": …, "terms": …, "deviation": …, "l2_error": …,
//              "coefficient_sum": …, "grid": […], "sums": […]}]}
//
// Unknown keys are ignored, so a later version can add some; an entry missing from "entries"
// reads as its initial text; "results" may be absent, and so may its formula, stale mark and
// basis (files of earlier builds: the entries then stand for them); so may "note", "title", their
// English versions "note_en" and "title_en", and "pins", which are written only when present.
// A file of a newer version is refused. Every failure comes back as a Russian message that names
// the file and never repeats more than a few dozen characters of what the file holds.
//
// The reader streams (SchemaReader.h): it keeps only the members it knows, each array up to the
// length a run can have, so a file costs memory by what it means, not by its size.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "experiment/EntryTable.h"
#include "experiment/Experiment.h"
#include "experiment/FileTextRules.h"
#include "experiment/PinnedRun.h"

namespace orvelta {

inline constexpr const char* kExperimentFormatName = "orvelta-experiment";
inline constexpr int kExperimentFormatVersion = 1;
// The results of the largest run (three arrays of 1 000 001 numbers of up to 25 characters)
// take at most about 75 MB (a Legendre run, 49 MB); anything beyond this is no file of ours.
// A file of exactly this size is read.
inline constexpr std::size_t kMaxExperimentFileSize = 100u << 20;
// A note is a few sentences, a title one line; a page keeps at most this many pins.
inline constexpr std::size_t kMaxNoteLength = 4000;
inline constexpr std::size_t kMaxTitleLength = 200;
inline constexpr std::size_t kMaxPinCount = 16;

struct TExperimentFile {
  TEntryTexts Texts;
  // What the page showed; the coefficients are kept as doubles. Results->Basis is the basis the
  // results belong to, which may differ from the entries' when they are stale.
  std::optional<TRunResults> Results;
  // With results: the formula they were computed for ("" writes the entries' formula), and
  // whether the page showed them as no longer matching its entries.
  std::string ResultsFormula;
  bool ResultsStale = false;
  // A few sentences on what to look at (the examples carry one); may hold line breaks.
  std::string Note;
  // The runs pinned on the page's chart, in the order they were pinned.
  std::vector<TPinnedRun> Pins;
  // A short name for a menu or a tab (the examples carry one); one line.
  std::string Title;
  // The note and title written for an English interface, under the same rules; both languages
  // stay with the file whichever one the window shows.
  std::string NoteEn;
  std::string TitleEn;
};

// The title or note an interface in language shows: the one written in it, else whichever the
// file has, so that a file written in one language only still shows its text.
const std::string& TitleIn(const TExperimentFile& file, TLanguage language);
const std::string& NoteIn(const TExperimentFile& file, TLanguage language);

struct TExperimentReadOutcome {
  std::optional<TExperimentFile> File;  // present exactly when the file was read
  std::string Message;                  // otherwise the text to show, unless cancelled
  bool Cancelled = false;               // the progress callback asked to stop
};

// The file's text. Throws std::invalid_argument for a basis index that no basis has.
std::string ExperimentText(const TExperimentFile& file);

// Why file cannot be written as it is, as the completion of "Не удалось сохранить файл «…»: "
// (a text that breaks the file's rules, named by its field), or "" when it can.
std::string ExperimentFileProblem(const TExperimentFile& file);

// Reads a file's text; name is how the messages call the file.
TExperimentReadOutcome ParseExperimentText(std::string_view text, const std::string& name);

// Told the bytes read so far and the file's size while a file is read; false stops the reading.
using TReadProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Gives the next bytes of a file in buffer (left empty at its end); returns 0, or the errno of
// a failed read.
using TChunkReader = std::function<int(std::string& buffer)>;

// Reads a file's text chunk by chunk, wherever the chunks are cut, as ReadExperimentFile does
// with a file of total bytes; name is how the messages call the file.
TExperimentReadOutcome ReadExperimentChunks(const TChunkReader& next, const std::string& name,
                                            std::size_t total, const TReadProgress& progress = {});

// Reads the file at path; the messages name it by path. Anything but a regular file (a pipe, a
// device) is refused without waiting for it.
TExperimentReadOutcome ReadExperimentFile(const std::string& path,
                                          const TReadProgress& progress = {});

// Writes the file atomically after checking it (ExperimentFileProblem); returns an empty text on
// success, otherwise the message.
std::string WriteExperimentFile(const std::string& path, const TExperimentFile& file);

}  // namespace orvelta
