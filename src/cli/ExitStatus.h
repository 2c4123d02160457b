#pragma once
// The exit status of every command.

namespace mv::cli::ExitStatus {

inline constexpr int Ok = 0;
inline constexpr int Failed = 1;        // refused or failed; the message is on standard error
inline constexpr int Usage = 2;         // wrong arguments; the message and the command's usage line
// A signal (Ctrl+C, SIGTERM, SIGHUP) ended a job cleanly: 128 + its number, as a
// shell reports a program the signal ended.
constexpr int BySignal(int signalNumber) { return 128 + signalNumber; }

}  // namespace mv::cli::ExitStatus
