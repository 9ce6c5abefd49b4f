// Reading the sample files, checked like every file the game is handed.
#include "platform/sound.h"

#include "platform/printable.h"
#include "platform/resource_error.h"
#include "platform/whole_file.h"

namespace zw {

void readSamples(std::vector<SampleFile>& files) {
  for (SampleFile& file : files) {
    try {
      file.bytes = readWholeFile(file.path, kMaxSampleBytes);
    } catch (const WholeFileError& e) {
      throw ResourceError("cannot read " + printable(file.path) + ": " + e.what());
    }
  }
}

}  // namespace zw
