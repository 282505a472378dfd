// The program's own resources: call once at start, before any resource is looked up.
#pragma once

void RegisterBuiltInResources();
