#include "platform/display/stage.hpp"
#include "platform/package/manifest.hpp"
#include "platform/package/outside_art.hpp"
#include "platform/package/package.hpp"
#include "platform/package/signed_package.hpp"

#include <cstdint>
#include <cstdlib>

namespace qm {
namespace {

/// Whatever can be read can be put on the stage, played and pointed at.
void show(const Package& package) {
    for (const std::string& name : package.classNames()) {
        Stage stage;
        const Clip clip = stage.root().add(package.getClass(name));
        clip.play();
        stage.advanceTo(50ms);
        clip.gotoAndStop(clip.frameCount());
        stage.clipAt(clip.bounds().centre());
    }
}

void unlessRefused(const std::function<void()>& reading) try { reading(); } catch (const PackageError&) {
    return;
}

} // namespace
} // namespace qm

/// The input is tried as an archive, as a bare manifest (which checksums would otherwise shield), as one
/// that came from outside and as a signed level, which it can never be.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qm;
    static const KeyPair keys = makeKeyPair();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    unlessRefused([&] { show(Package::read(bytes)); });
    unlessRefused([&] { show(Package(std::make_shared<PackageContent>(readManifest(bytes)))); });
    unlessRefused([&] {
        PackageContent content = readManifest(bytes);
        admitOutsideArt(content);
        show(Package(std::make_shared<PackageContent>(std::move(content))));
    });
    unlessRefused([&] {
        verify(bytes, keys.publicKey);
        std::abort();
    });
    return 0;
}
