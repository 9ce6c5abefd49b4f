// Reading, keeping aside and writing the settings file.
#include "main/settings_store.h"

#include <utility>

#include "platform/atomic_file.h"
#include "platform/printable.h"
#include "platform/whole_file.h"

namespace zw {

namespace fs = std::filesystem;

// Without a folder `path_` stays empty, and that alone makes `save` return at once for the whole
// run.
SettingsStore::SettingsStore(std::optional<fs::path> folder, Tell tell) : tell_(std::move(tell)) {
  if (!folder) return;
  path_ = *folder / kSettingsFileName;
  std::error_code error;
  // The link itself is looked at, not its target, so a dangling link is not taken for a first run
  // but goes on to the read.
  if (!fs::exists(fs::symlink_status(*path_, error))) return;  // the first run: the defaults
  const std::string name = printable(path_->string());
  try {
    const SettingsReading reading =
        parseSettings(readWholeFile(path_->string(), kMaxSettingsBytes));
    saved_ = reading.settings;
    if (reading.problem.empty()) return;
    // Nothing is moved yet. The suffix only makes the first `save` rename the file before it
    // writes, so a run without changes leaves it in place.
    keepAsideSuffix_ = reading.newerVersion ? ".newer" : ".damaged";
    tell_("settings file " + name + ": " + reading.problem +
          "; the defaults stand for what could not be read");
  } catch (const WholeFileError& e) {
    keepAsideSuffix_ = ".damaged";
    tell_("settings file " + name + ": " + e.what() + "; the defaults stand");
  }
}

void SettingsStore::save(const PlayerSettings& settings) {
  // An empty `failed_` equals no settings, so only a real earlier failure holds a write back.
  if (!path_ || settings == saved_ || settings == failed_) return;
  const std::string name = printable(path_->string());
  try {
    if (!keepAsideSuffix_.empty()) {
      fs::path aside = *path_;
      aside += keepAsideSuffix_;
      std::error_code error;
      fs::rename(*path_, aside, error);
      if (error) {
        tell_("cannot keep the settings file " + name + " aside: " + error.message() +
              "; it is left as it is and the settings are not written");
        // The suffix stays set, so the next different settings try the rename again before any
        // write.
        failed_ = settings;
        return;
      }
      tell_("the settings file was kept as " + printable(aside.string()));
      // Cleared only after the rename worked. Left set, the next save would move the file written
      // here over the one kept aside.
      keepAsideSuffix_.clear();
    }
    writeFileAtomically(*path_, formatSettings(settings));
    saved_ = settings;
    failed_.reset();
  } catch (const AtomicWriteError& e) {
    tell_("cannot write the settings file " + name + ": " + e.what());
    failed_ = settings;
  }
}

}  // namespace zw
