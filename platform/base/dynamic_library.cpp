// Run-time loading of shared libraries through the dynamic linker.
#include "platform/base/dynamic_library.h"

#include <dlfcn.h>

#include "platform/base/path.h"

namespace ce {

ModuleHandle LoadLibrary(std::u16string_view path) { return dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL); }

void* GetProcAddress(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) return nullptr;
    return dlsym(module, name);
}

void FreeLibrary(ModuleHandle module) {
    if (module != nullptr) dlclose(module);
}

}  // namespace ce
