// Sound effects in the browser, through Web Audio (platform/web/web_sound.js): the same samples
// and limits as the desktop's mixer, behind the same interface. Browsers let a page sound only
// after the player's first key, touch or click; until then, and until a sample has been fetched
// and decoded, it plays nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/sound.h"

namespace zw {

class WebSound : public Sound {
 public:
  // Tells the page's script every sample file (its path from the page) and how many copies of it
  // may sound at once; nothing is fetched yet.
  explicit WebSound(const std::vector<SampleFile>& files);
  WebSound(const WebSound&) = delete;
  WebSound& operator=(const WebSound&) = delete;

  // Fetches the files, larger ones than kMaxSampleBytes refused. A file that cannot be fetched
  // or decoded is told on the browser's console and stays silent; the game goes on.
  void load();

 protected:
  void start(std::size_t index, float volume, float pan) override;
  void stop() override;
};

}  // namespace zw
