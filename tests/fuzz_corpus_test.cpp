// Replays every committed fuzz input (the seed corpora and the reproducers of past findings)
// through its fuzz target, so that what once broke stays fixed in every build, with or without
// a fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets.h"

namespace zw::fuzz {
namespace {

namespace fs = std::filesystem;

struct TargetCase {
  const char* name;  // folder under tests/fuzz/corpus and tests/fuzz/regressions
  void (*run)(Input);
};

class FuzzCorpus : public ::testing::TestWithParam<TargetCase> {};

TEST_P(FuzzCorpus, EveryCommittedInputIsHandled) {
  int inputs = 0;
  for (const char* folder : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(ZW_SOURCE_DIR) / "tests/fuzz" / folder / GetParam().name;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                            std::istreambuf_iterator<char>()};
      SCOPED_TRACE(entry.path().string());
      GetParam().run(bytes);
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no seed corpus for " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(TargetCase{"png", decodePngInput},
                                           TargetCase{"map", readMapInput},
                                           TargetCase{"key_script", parseKeyScriptInput},
                                           TargetCase{"sim_options", parseSimOptionsInput},
                                           TargetCase{"game_options", parseGameOptionsInput},
                                           TargetCase{"recording", parseRecordingInput}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zw::fuzz
