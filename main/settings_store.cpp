// Reading, keeping aside and writing the settings file.
#include "main/settings_store.h"

#include <utility>

#include "platform/atomic_file.h"
#include "platform/printable.h"
#include "platform/whole_file.h"

namespace zw {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(std::optional<fs::path> folder, Tell tell) : tell_(std::move(tell)) {
  if (!folder) return;
  path_ = *folder / kSettingsFileName;
  std::error_code error;
  if (!fs::exists(fs::symlink_status(*path_, error))) return;  // the first run: the defaults
  const std::string name = printable(path_->string());
  std::string problem;
  try {
    readBytes_ = readWholeFile(path_->string(), kMaxSettingsBytes);
    const SettingsReading reading = parseSettings(readBytes_);
    saved_ = reading.settings;
    if (reading.problem.empty()) return;
    keepAsideSuffix_ = reading.newerVersion ? ".newer" : ".damaged";
    problem = reading.problem + "; the defaults stand for what could not be read";
  } catch (const WholeFileError& e) {
    keepAsideSuffix_ = ".damaged";
    problem = std::string(e.what()) + "; the defaults stand";
  }
  // One line for the whole fault: what was wrong and what becomes of the file.
  std::string aside = kSettingsFileName;
  aside.append(keepAsideSuffix_);
  tell_("settings file " + name + ": " + problem + ", and the file is kept aside as " + aside +
        " before the settings are next written");
}

// The file read at start is moved aside under a name of its own (settings.txt.damaged, then
// settings.txt.damaged-2, ...: an earlier one is kept too), unless it has gone or another copy
// of the game has written a whole new one meanwhile.
bool SettingsStore::keepAside(const std::string& name) {
  std::string now;
  try {
    now = readWholeFile(path_->string(), kMaxSettingsBytes);
  } catch (const WholeFileError&) {
    now = readBytes_;  // still the file that could not be read
  }
  std::error_code error;
  if (now != readBytes_ || !fs::exists(fs::symlink_status(*path_, error))) return true;
  try {
    moveToFreeName(*path_, numberedNames(fs::path(*path_) += keepAsideSuffix_));
    return true;
  } catch (const AtomicWriteError& e) {
    tell_("cannot keep the settings file " + name + " aside: " + e.what() +
          "; it is left as it is and the settings are not written");
    return false;
  }
}

void SettingsStore::save(const PlayerSettings& settings) {
  if (!path_ || settings == saved_ || settings == failed_) return;
  const std::string name = printable(path_->string());
  if (!keepAsideSuffix_.empty()) {
    if (!keepAside(name)) {
      failed_ = settings;
      return;
    }
    keepAsideSuffix_.clear();
  }
  try {
    std::error_code error;
    fs::create_directories(path_->parent_path(), error);
    if (error) throw AtomicWriteError(error.message());
    writeFileAtomically(*path_, formatSettings(settings));
    saved_ = settings;
    failed_.reset();
  } catch (const AtomicWriteError& e) {
    tell_("cannot write the settings file " + name + ": " + e.what());
    failed_ = settings;
  }
}

}  // namespace zw
