// What each fuzz target does with one input. libFuzzer drives them in the fuzz build; the
// regular tests replay the committed corpora and crash reproducers through the same functions.
// Each returns normally for any input the code under test handles as it should (accepting or
// refusing it), and traps on a broken promise.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zw::fuzz {

using Input = std::span<const std::uint8_t>;

// The input as command-line arguments, separated by zero bytes.
std::vector<std::string> argumentsOf(Input data);
// Traps unless `message` is one line without raw control bytes, as every refusal must be.
void requireOneLine(const char* message);

// A PNG decoded from memory, as the sheets are.
void decodePngInput(Input data);
// A map file read into the tile grid.
void readMapInput(Input data);
// A key script read line by line to its end.
void parseKeyScriptInput(Input data);
// The simulator's command line, the arguments separated by zero bytes.
void parseSimOptionsInput(Input data);
// The game's command line, the arguments separated by zero bytes.
void parseGameOptionsInput(Input data);
// A recorded game, read whole.
void parseRecordingInput(Input data);

}  // namespace zw::fuzz
