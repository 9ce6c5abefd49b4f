// The standard streams of a Windows program: a windowed game has no console of its own, so its
// text (--help, --version, messages) goes to the console it was started from, if any. Elsewhere
// these calls do nothing.
#pragma once

namespace zw {

#ifdef _WIN32
// For a windowed program: standard output and error that lead nowhere are sent to the console
// of the program that started it (a player who typed the command sees the text there); streams
// redirected to a file or a pipe are kept. Called first thing in main.
void attachToParentConsole();

// Whether standard error leads nowhere (a windowed program started without a console, its
// streams not redirected): a message there would never be seen. Called after
// attachToParentConsole.
bool standardErrorLeadsNowhere();

// Standard output writes bytes as they are: no "\r" before every "\n" (traces and fingerprints
// are compared byte for byte with those of other systems).
void writeStandardOutputAsBytes();
#else
inline void attachToParentConsole() {}
inline bool standardErrorLeadsNowhere() { return false; }
inline void writeStandardOutputAsBytes() {}
#endif

}  // namespace zw
