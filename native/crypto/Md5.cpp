/*
 * Hashes a byte range through OpenSSL's EVP interface and spells the digest in hexadecimal; an
 * empty result means that hashing failed.
 */
#include "native/crypto/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "native/system/SystemHelpers.h"

namespace native {

std::string md5Hex(std::string_view data) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Evaluated left to right, so the context is used only once it is known to exist.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        SystemHelpers::log("[MD5] digest failed", kLogRed);
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first: byte 0xA7 gives 'a' and then '7'.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

}  // namespace native
