// Two measures of UTF-8 text that name checks share (role creation, sect
// names and notices, the confession wall).
//
// Both walk the text byte by byte from the start, reading each byte as the
// lead byte of a character: 6 bytes long for a lead byte of at least 0xFC, 5
// for 0xF8, 4 for 0xF0, 3 for 0xE0, 2 for 0xC0 and 1 otherwise (a stray
// continuation byte counts as a character of one byte); the walk then skips
// that many bytes.
#pragma once

#include <cstddef>
#include <string_view>

// The number of characters met. A character whose length runs past the end
// of the text counts as one and ends the walk.
std::size_t utf8len(std::string_view text);

// True as soon as the walk meets a lead byte of at least 0xF0 (a character
// of four bytes or more, such as an emoji).
bool utf8byte4(std::string_view text);
