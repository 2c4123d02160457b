#pragma once
// Every member of a record, one after the other: enough to tell two records
// apart. Built without coverage instrumentation (see CMakeLists.txt), since a
// harness that compares documents after every job would otherwise spend most
// of its time here instead of in the code under test.

#include <string>

#include "core/document/DataFileRecord.h"

namespace mv::fuzz {

std::string RecordBytesOf(const DataFileRecord& r);

}  // namespace mv::fuzz
