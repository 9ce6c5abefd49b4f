// Reading the sample files, checked like every file the game is handed, and as sound.
#include "platform/sound.h"

#include "platform/printable.h"
#include "platform/resource_error.h"
#include "platform/wave_check.h"
#include "platform/whole_file.h"

namespace zw {

void readSamples(std::vector<SampleFile>& files) {
  for (SampleFile& file : files) {
    try {
      file.bytes = readWholeFile(file.path, kMaxSampleBytes);
    } catch (const WholeFileError& e) {
      throw ResourceError("cannot read " + printable(file.path) + ": " + e.what());
    }
    // Checked here, not by the sound device: a machine without one refuses the same files.
    if (const std::string problem = waveProblem(file.bytes); !problem.empty()) {
      throw ResourceError("cannot play " + printable(file.path) + ": " + problem);
    }
  }
}

}  // namespace zw
