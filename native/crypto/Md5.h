// MD5 digests, as lower-case hexadecimal text (32 characters).
#pragma once

#include <string>
#include <string_view>

namespace native {

std::string md5Hex(std::string_view data);

}  // namespace native
