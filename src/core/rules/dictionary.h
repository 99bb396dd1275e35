// The dictionary of the current language: a text file of items, cached in
// memory and re-read whenever the file changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/dictionary_cache.h"

namespace zarvek {

struct Zarvek;

// Beyond every language's word list many times over; reading it would only
// exhaust the memory. A larger file reads as an empty dictionary.
inline constexpr std::uintmax_t kMaxDictionaryBytes = 256u << 20;

// True when the dictionary at DictPath holds the word (case and outer blanks
// ignored).
bool WordInDictionary(Zarvek& z, const std::string& word);
// Number of items in the dictionary file; 0 when it is missing.
int SizeOfDict(Zarvek& z);
// Appends the word in lower case, quoted, with CR LF; creates a missing file.
// False when the append failed (then the word is not in the dictionary).
bool AddWordToDic(Zarvek& z, const std::string& word);
// The dictionary's items in file order (upper case, outer blanks removed),
// as the computer's search scans them. The reference holds until the next
// call of a routine of this file; a scan that yields should take a snapshot.
const std::vector<std::string>& DictionaryWords(Zarvek& z);
// The current words, kept alive for the holder even if the file changes.
std::shared_ptr<const DictionaryContents> DictionarySnapshot(Zarvek& z);

}  // namespace zarvek
