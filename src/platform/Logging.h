#pragma once
// The log of mv8273 and mv8273-cli (--log FILE, --verbose). Messages of the
// program's categories (LogCategories.h) go to the log file when one is given,
// with a time stamp and the category; to stderr when verbose (and debug messages
// always, since they show only when QT_LOGGING_RULES or --verbose asked for
// them). Messages of Qt's own categories keep their usual way.

#include <string>

namespace mv {

inline constexpr const char* LogCategoryPrefix = "mv8273.";

struct LogOptions {
    std::string File;  // empty: no log file
    bool Verbose = false;
};

// Installs the message handler; with Verbose also turns on the debug messages of
// every mv8273 category (QT_LOGGING_RULES still has the last word). False with a
// message when the log file cannot be written (logging then goes on without it).
bool StartLogging(const LogOptions& options, std::string& error);
// Puts back the handler in place before StartLogging and puts the log file in
// place (the old log with this run's lines after it); false with a message
// naming the file and the reason when it could not be written, the old log
// then stays as it was.
bool StopLogging(std::string* error = nullptr);

}  // namespace mv
