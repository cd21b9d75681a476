// Makes a publisher's keys, and packs and signs a downloadable level. See docs/publishing.md.

#include "level/downloadable.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/package/package.hpp"
#include "platform/package/signed_package.hpp"

#include <iostream>

namespace {

namespace fs = std::filesystem;

constexpr const char* usage = "usage: quillmoor-sign keys SECRET_KEY_FILE\n"
                              "       quillmoor-sign level NUMBER ART.qmp CODE.so SECRET_KEY_FILE FOLDER\n";

qm::DirectoryFiles folderOf(const fs::path& file) {
    return qm::DirectoryFiles(fs::absolute(file).parent_path());
}

std::string read(const fs::path& file) {
    std::optional<std::string> content = folderOf(file).read(file.filename().string());
    return content ? std::move(*content) : throw std::runtime_error(file.string() + " is missing");
}

/// The secret key goes into a new file that only its owner can read, and the public key to standard output.
void makeKeys(const fs::path& secretFile) {
    if (fs::exists(secretFile))
        throw std::runtime_error(secretFile.string() + " exists already");
    const qm::KeyPair keys = qm::makeKeyPair();
    folderOf(secretFile).replace(secretFile.filename().string(), keys.secretKey);
    std::cout << keys.publicKey << '\n';
}

void signLevel(const qm::SignedPackage& level, const std::string& secretKey, const fs::path& folder) {
    qm::Package::read(level.archive); // what the game would refuse is not signed
    const std::string name = "QM_" + std::to_string(level.number) + std::string(qm::Package::extension);
    qm::DirectoryFiles(folder).replace(name, qm::sign(level, secretKey));
    // It is published: a web server that runs as another user must be able to read it.
    fs::permissions(folder / name, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 2 && words[0] == "keys") {
        makeKeys(words[1]);
    } else if (words.size() == 6 && words[0] == "level") {
        const auto number = static_cast<std::uint32_t>(std::stoul(words[1]));
        signLevel({number, qm::levelInterfaceVersion, read(words[2]), read(words[3])}, read(words[4]),
                  words[5]);
    } else {
        std::cerr << usage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quillmoor-sign: " << error.what() << '\n';
    return 1;
}
