// The program's folder from SDL_GetBasePath.
#include "platform/sdl/program_folder.h"

#include <SDL.h>

#include <memory>

namespace zw {

std::optional<std::filesystem::path> programFolder() {
  std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), &SDL_free);
  if (!base) return std::nullopt;
  return std::filesystem::path(base.get());
}

}  // namespace zw
