#pragma once
// The recovery copy: what a crashed run needs to give the user back their
// unsaved document (the live record, the saved state it is compared with, the
// path and whether it is untitled).

#include <optional>
#include <string>

#include "core/document/Document.h"

namespace mv {

// The copy's bytes: a tag line, the path's length and the path, the untitled
// flag, then the live record and the saved snapshot as the data file holds them.
std::string RecoveryCopyBytes(const Document& doc);

// The document the copy holds (with model, band and version taken from its
// record), or nothing for a copy that is damaged or of another layout.
std::optional<Document> ReadRecoveryCopy(const std::string& bytes);

}  // namespace mv
