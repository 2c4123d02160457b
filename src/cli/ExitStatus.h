#pragma once
// The exit status of every command.

namespace mv::cli::ExitStatus {

inline constexpr int Ok = 0;
inline constexpr int Failed = 1;        // refused or failed; the message is on standard error
inline constexpr int Usage = 2;         // wrong arguments; the message and the command's usage line
inline constexpr int Interrupted = 130; // Ctrl+C ended a job (cleanly; the message says what the radio holds)

}  // namespace mv::cli::ExitStatus
