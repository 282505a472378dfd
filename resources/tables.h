// The tables of each resource type, one function per data file; built_in_resources.cpp hands
// them to the lookups. Internal to resources/.
#pragma once

#include <span>

#include "platform/res/resource_types.h"

namespace resources {

std::span<const ce::StringResource> StringTable();
std::span<const ce::MenuTemplate> MenuTable();
std::span<const ce::AcceleratorEntry> AcceleratorTable();
std::span<const ce::PictureResource> PictureTable();
std::span<const ce::PictureResource> BitmapTable();
std::span<const ce::IconResource> IconTable();

// Dialog templates, one group per file under dialogs/.
std::span<const ce::DialogTemplate> LyricsDialogs();
std::span<const ce::DialogTemplate> PlaylistDialogs();
std::span<const ce::DialogTemplate> EffectsDialogs();
std::span<const ce::DialogTemplate> OptionPages();
std::span<const ce::DialogTemplate> ToolDialogs();

}  // namespace resources
