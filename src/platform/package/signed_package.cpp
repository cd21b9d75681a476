#include "platform/package/signed_package.hpp"

#include "platform/package/package.hpp"

#include <sodium.h>

#include <array>

namespace qm {
namespace {

constexpr std::string_view magic = "QMSIGNED";
constexpr std::size_t numberSize = 4;

template <std::size_t size>
using Bytes = std::array<unsigned char, size>;

void startSodium() {
    if (sodium_init() < 0)
        throw PackageError("the signature library cannot start");
}

template <std::size_t size>
Bytes<size> keyFrom(std::string_view hex) {
    Bytes<size> key{};
    if (hex.size() != 2 * size ||
        sodium_hex2bin(key.data(), size, hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0)
        throw PackageError("the key is missing or malformed");
    return key;
}

template <std::size_t size>
std::string hexOf(const Bytes<size>& key) {
    std::array<char, 2 * size + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), key.data(), size);
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string encoded(std::size_t number) {
    std::string bytes(numberSize, '\0');
    for (std::size_t place = numberSize; place-- > 0; number >>= 8)
        bytes[place] = static_cast<char>(number & 0xff);
    return bytes;
}

/// Takes that many bytes off the front of `rest`.
std::string_view take(std::string_view& rest, std::size_t count) {
    if (rest.size() < count)
        throw PackageError("the package is cut short");
    const std::string_view front = rest.substr(0, count);
    rest.remove_prefix(count);
    return front;
}

std::uint32_t takeNumber(std::string_view& rest) {
    std::uint32_t number = 0;
    for (const char byte : take(rest, numberSize))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

} // namespace

KeyPair makeKeyPair() {
    startSodium();
    Bytes<crypto_sign_PUBLICKEYBYTES> publicKey{};
    Bytes<crypto_sign_SECRETKEYBYTES> secretKey{};
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    return {hexOf(publicKey), hexOf(secretKey)};
}

std::string sign(const SignedPackage& package, std::string_view secretKey) {
    startSodium();
    const auto key = keyFrom<crypto_sign_SECRETKEYBYTES>(secretKey);
    const std::string content = encoded(package.number) + encoded(package.interfaceVersion) +
                                encoded(package.archive.size()) + package.archive + package.code;
    Bytes<crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, bytesOf(content), content.size(), key.data());
    return std::string(magic) + std::string(signature.begin(), signature.end()) + content;
}

SignedPackage verify(std::string_view bytes, std::string_view publicKey) {
    startSodium();
    const auto key = keyFrom<crypto_sign_PUBLICKEYBYTES>(publicKey);
    if (take(bytes, magic.size()) != magic)
        throw PackageError("the package is not signed");
    const std::string_view signature = take(bytes, crypto_sign_BYTES);
    if (crypto_sign_verify_detached(bytesOf(signature), bytesOf(bytes), bytes.size(), key.data()) != 0)
        throw PackageError("the signature does not hold");

    SignedPackage package;
    package.number = takeNumber(bytes);
    package.interfaceVersion = takeNumber(bytes);
    const std::uint32_t archiveSize = takeNumber(bytes);
    package.archive = take(bytes, archiveSize);
    package.code = bytes;
    return package;
}

} // namespace qm
