#include "platform/package/native_code.hpp"

#include "platform/package/package.hpp"

#include <dlfcn.h>
#include <fstream>
#include <sys/mman.h>
#include <unistd.h>

namespace qm {

void* linkCode(std::string_view library, const char* symbol) {
    // The linker knows a library by its path, so the descriptor of one that is linked is never closed.
    const int memory = memfd_create("quillmoor-code", MFD_CLOEXEC);
    if (memory < 0)
        throw PackageError("there is no room for the code");
    const std::string path = "/proc/self/fd/" + std::to_string(memory);

    const bool written = (std::ofstream(path, std::ios::binary) << library << std::flush).good();
    void* handle = written ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!handle) {
        close(memory);
        throw PackageError(written ? dlerror() : "there is no room for the code");
    }
    void* address = dlsym(handle, symbol);
    if (!address)
        throw PackageError(std::string("the code has no ") + symbol);
    return address;
}

} // namespace qm
