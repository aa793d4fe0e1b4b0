#pragma once
// The save-file library's memory cache: one in-memory copy per resolved path, owned by the
// running engine so that every engine (and every test) starts with an empty cache.
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/SaveFile.h"

namespace engine {

class SaveCache : public EngineSystem {
 public:
  std::map<std::string, SaveFile> files;
};

}  // namespace engine
