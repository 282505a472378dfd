// The pages of the options sheet, in sheet order: each page's template and dialog procedure. The
// associations page comes from its own folder.
#pragma once

#include <cstdint>
#include <span>

#include "prefs/options/option_page.h"

struct OptionPageEntry {
    std::uint16_t dialog;
    ce::DLGPROC procedure;
};

std::span<const OptionPageEntry> OptionPageEntries();

ce::INT_PTR GeneralPageProcedure(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM);
ce::INT_PTR DecoderPageProcedure(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM);
ce::INT_PTR StreamingPageProcedure(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM);
ce::INT_PTR SkinsPageProcedure(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM);
ce::INT_PTR PluginsPageProcedure(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM);
ce::INT_PTR KeysPageProcedure(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM);
ce::INT_PTR DisplayPageProcedure(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM);
ce::INT_PTR LyricsTextPageProcedure(ce::HWND, ce::UINT, ce::WPARAM, ce::LPARAM);
