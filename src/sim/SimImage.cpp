/*
 * Builds, loads and saves the simulated radio's memory image. A start image is either all 0xFF or
 * the demonstration set-up encoded over such a blank. A file is accepted only when it holds
 * exactly one image. Saving goes through WriteFileAtomically.
 */
#include "sim/SimImage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "core/base/FileIo.h"
#include "core/features/DemoSetUp.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"

namespace mv::sim {

RadioImage BlankMemory()
{
    RadioImage m;
    m.fill(0xFF);
    return m;
}

RadioImage DemoMemory()
{
    Document doc;
    MakeDemoSetUp(doc);
    RadioImage m = BlankMemory();
    FillImage(m);
    // The document is encoded onto the 0xFF-filled image after FillImage has run on it.
    EncodeDocument(doc, m, Latin1CodePage());
    return m;
}

bool LoadMemory(const std::string& path, RadioImage& memory, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A radio without a memory file yet keeps the memory it starts with.
        if (errno == ENOENT) return true;
        error = path + ": " + std::strerror(errno);
        return false;
    }
    // The file is read into a local image, so memory is untouched on every failure path.
    RadioImage m;
    in.read(reinterpret_cast<char*>(m.data()), static_cast<std::streamsize>(m.size()));
    const bool full = in.gcount() == static_cast<std::streamsize>(m.size());
    // Reads one byte past a full image. EOF is set only if the file ends exactly there, so a
    // longer file is rejected too.
    in.get();
    if (!full || !in.eof()) {
        error = path + ": not a radio memory of 8192 bytes";
        return false;
    }
    memory = m;
    return true;
}

bool SaveMemory(const std::string& path, const RadioImage& memory, std::string& error)
{
    std::string reason;
    if (WriteFileAtomically(path, std::string(reinterpret_cast<const char*>(memory.data()), memory.size()), &reason))
        return true;
    error = path + ": " + reason;
    return false;
}

}  // namespace mv::sim
