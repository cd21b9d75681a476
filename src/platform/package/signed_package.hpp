#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

/// An archive together with code, under one Ed25519 signature that covers every field.
///
/// On disk: "QMSIGNED", the signature's 64 bytes, then `number`, `interfaceVersion` and the archive's size
/// as big-endian 32-bit numbers, then the archive, then the code.
struct SignedPackage {
    std::uint32_t number = 0;           ///< which of its kind this is, so that none can pass for another
    std::uint32_t interfaceVersion = 0; ///< of the headers that the code was compiled against
    std::string archive;
    std::string code; ///< a shared library
};

/// Both in hex.
struct KeyPair {
    std::string publicKey;
    std::string secretKey;
};

// Each throws `PackageError`.

KeyPair makeKeyPair();
std::string sign(const SignedPackage& package, std::string_view secretKey);
/// Looks at nothing that follows the signature before that has been found good.
SignedPackage verify(std::string_view bytes, std::string_view publicKey);

} // namespace qm
