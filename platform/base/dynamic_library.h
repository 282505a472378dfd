// Shared libraries loaded at run time (decoder plug-ins).
#pragma once

#include <string_view>

namespace ce {

using ModuleHandle = void*;

ModuleHandle LoadLibrary(std::u16string_view path);
void* GetProcAddress(ModuleHandle module, const char* name);
void FreeLibrary(ModuleHandle module);

}  // namespace ce
