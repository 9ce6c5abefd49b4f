// Replays every committed fuzz input (the seed corpora and the reproducers of past findings)
// through its fuzz target, so that what once broke stays fixed in every build, with or without
// a fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/targets.h"
#include "support/temp_dir.h"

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
      const std::string text = test::readFile(entry.path());
      const std::vector<std::uint8_t> bytes(text.begin(), text.end());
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
