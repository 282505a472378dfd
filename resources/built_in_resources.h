// The program's own resources: call once at start, before any resource is looked up. Registers
// the Russian set and chooses the language TAVORIN_LANGUAGE names (platform/res/language.h).
#pragma once

void RegisterBuiltInResources();
