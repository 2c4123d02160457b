#pragma once
// The simulated radio's memory file: exactly 8192 bytes.

#include <string>

#include "core/radio/RadioImage.h"

namespace mv::sim {

// A blank radio: every byte 0xFF.
RadioImage BlankMemory();
// A radio that holds the demonstration set-up (MakeDemoSetUp), as a write job
// would have left it.
RadioImage DemoMemory();
// False with error set when the file exists but cannot be read or is not 8192 bytes;
// a missing file leaves memory as it is (blank, or the demonstration set-up).
bool LoadMemory(const std::string& path, RadioImage& memory, std::string& error);
// Writes beside the file, then replaces it, so a reader never sees half a memory.
bool SaveMemory(const std::string& path, const RadioImage& memory, std::string& error);

}  // namespace mv::sim
