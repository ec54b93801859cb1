#include "native/secure/Wipe.h"

#include <openssl/crypto.h>

namespace native {

void wipe(std::string& secret) {
    // Spare capacity may still hold the tail of an earlier, longer value;
    // growing into it (no reallocation) brings it under the overwrite.
    secret.resize(secret.capacity());
    OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
    secret.shrink_to_fit();
}

}  // namespace native
