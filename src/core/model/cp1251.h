// Code page 1251, the one-byte encoding of every letter and text inside the game.
// Files hold it as is; the screen needs UTF-8, so text crosses over only through these functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvek {

// Code points outside the code page, and each byte of malformed UTF-8, become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// Whether the bytes are well-formed UTF-8 (plain ASCII is).
bool IsWellFormedUtf8(std::string_view text);
// The UTF-8 text in the code page; nullopt when it is not well-formed UTF-8
// or holds a character that the code page lacks.
std::optional<std::string> Utf8ToCp1251Exactly(std::string_view utf8);

// Every one of the 256 bytes has a code point, so this never loses anything.
std::string Cp1251ToUtf8(std::string_view bytes);

// Case of the ASCII letters, of А..Я / а..я and of Ё / ё; other bytes stay as they are.
char ToUpper1251(char c);
char ToLower1251(char c);
std::string UpperCase1251(std::string_view text);
std::string LowerCase1251(std::string_view text);
// Leading and trailing blanks (spaces and tabs) removed.
std::string_view TrimBlanks(std::string_view text);

}  // namespace zarvek
