// Overwriting secrets (passwords, login keys, tokens) before their memory is
// given back, so that they do not linger in freed heap blocks.
#pragma once

#include <string>

namespace native {

// Overwrites every byte the text holds, spare capacity included, in a way the
// compiler may not leave out, then leaves the text empty with its buffer
// released.
void wipe(std::string& secret);

}  // namespace native
