// State of the rules subsystem: the dictionary cache and which missing
// dictionary files have been reported already.
#pragma once

#include <set>
#include <string>

#include "core/rules/dictionary_cache.h"

namespace zarvek {

struct RulesState {
  DictionaryCache dictCache;
  // Paths of unreadable dictionaries already logged; a path leaves the set
  // once it can be read again.
  std::set<std::string> dictReported;
};

}  // namespace zarvek
