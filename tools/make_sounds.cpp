// Synthesizes the game's sound effects, always the same way, as WAV files into the folder given
// as the only argument (default "res/sfx"), one for each entry of the game's effect table.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/sound_effects.h"
#include "sfx/effects.h"

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : "res/sfx";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                 error.message().c_str());
    return 1;
  }
  bool ok = true;
  for (const zw::SoundEffect& effect : zw::kSoundEffects) {
    std::vector<std::uint8_t> bytes = sfx::encodeWav(sfx::makeEffect(effect.event));
    std::filesystem::path path = folder / effect.fileName;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
