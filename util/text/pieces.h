#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Pieces of a text, by a count of characters or at separators.
namespace zaro::util {

// These decode and encode again, so a byte that does not decode comes out as U+FFFF.
std::string leftChars(std::string_view text, std::size_t count);
/// The unchanged text when it has no more than `count` characters.
std::string rightChars(std::string_view text, std::size_t count);
std::string dropLeftChars(std::string_view text, std::size_t count);
std::string dropRightChars(std::string_view text, std::size_t count);
/// A combining circumflex or caron stays behind its base.
std::string reverse(std::string_view text);

// These give the whole text when the part does not occur.
std::string textBeforeFirst(std::string_view text, std::string_view part);
/// Includes the part.
std::string textFromFirst(std::string_view text, std::string_view part);
std::string textBeforeLast(std::string_view text, std::string_view part);
std::string textAfterLast(std::string_view text, std::string_view part);

// These return a piece and leave the rest in the text. Without a separator the piece is the whole text.
std::string cutFirstChars(std::string& text, std::size_t count);
std::string cutLastChars(std::string& text, std::size_t count);
/// Drops the first character of the separator.
std::string cutBefore(std::string& text, std::string_view separator);
/// Cuts at the last of the separator characters and drops it.
std::string cutAfterLast(std::string& text, std::string_view separators);

/// What stands before and behind the first separator; without one, the text and nothing.
std::pair<std::string, std::string> splitAt(std::string_view separator, std::string_view text);

/// The pieces between the delimiter characters, empty ones too: always at least one.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);

} // namespace zaro::util
