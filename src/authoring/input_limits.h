#pragma once

#include "platform/user_file.h"

namespace scenario::authoring {

// The largest file of each kind that scenario_tool reads. Each is several
// times the largest that a real scenario makes (the longest line the
// compiler takes is 1000000 m), and small enough that a file named by
// mistake (a disk image, a log) is refused at once rather than read until
// memory runs out. doc/authors_guide.md ("Limits") gives them to authors.
inline constexpr std::uint64_t kMebibyte = 1024 * 1024;

// The texts of the 1000 km line of the measurements (bench/) are 224 KB
// (line) and 110 KB (run). The check keeps a record of about 50 bytes for
// each field it reads as a keyword, so a text of nothing but commas at this
// limit costs it some 230 MB, and any real text far less.
inline constexpr platform::UserFileLimit kDescriptionTextLimit{4 * kMebibyte,
                                                               "un testo di descrizione"};
// Notes and documents are pages a driver reads.
inline constexpr platform::UserFileLimit kNotesLimit{1 * kMebibyte, "un testo di note"};
inline constexpr platform::UserFileLimit kDocumentLimit{16 * kMebibyte, "un documento"};
// The longest line's data file is 20 MB, a table whose 87 texts are all
// of the longest 5.7 MB, the longest line's cell file 0.3 MB.
inline constexpr platform::UserFileLimit kLineDataFileLimit{32 * kMebibyte,
                                                            "un file di dati di linea"};
inline constexpr platform::UserFileLimit kTableFileLimit{8 * kMebibyte,
                                                         "una tabella dello scenario"};
inline constexpr platform::UserFileLimit kCellFileLimit{4 * kMebibyte, "un file delle celle"};

}  // namespace scenario::authoring
