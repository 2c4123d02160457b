#pragma once
// The live document: the record the user edits, the saved snapshot it is
// compared with, and the state kept beside the record (not in the file).

#include <string>

#include "core/app/ProgramVersion.h"
#include "core/document/DataFileRecord.h"

namespace mv {

inline constexpr const char* Band0Text = "28.000000 - 29.700000 MHz";
inline constexpr const char* Band1Text = "24.715000 - 30.105000 MHz";
inline constexpr const char* UntitledName = "new.dat";
inline constexpr const char* OwnModelCode = "8273";

struct Document {
    DataFileRecord Record;         // the live record (DataFileRecord)
    DataFileRecord SavedSnapshot;  // last loaded, saved or created state
    std::string DocumentPath = UntitledName;
    bool IsUntitled = true;
    std::string ModelCode = OwnModelCode;
    std::string ModelName = OwnModelCode;
    std::string BandText = Band0Text;
    double BandLowerLimit = 28.0;
    double BandUpperLimit = 29.7;
    std::string DataVersion = ProgramDataVersion;
};

}  // namespace mv
