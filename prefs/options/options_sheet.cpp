// The options sheet: its page table, the sheet itself, and the engine's share of the options.
#include "prefs/options/options_sheet.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/wide_string.h"
#include "platform/controls/common_controls.h"
#include "platform/dialogs/message_box.h"
#include "platform/res/resources.h"
#include "prefs/associations/associations_page.h"
#include "prefs/dialog_common/dialog_look.h"
#include "prefs/options/option_pages.h"
#include "resources/dialog_ids.h"
#include "resources/string_ids.h"

namespace {

// Builds the options sheet from a table of page templates and dialog procedures, runs it modally,
// then brings the engine into line with the edited settings. ShowOptions hands the address of one
// context on its stack to the pages, so they write straight into the caller's settings. After OK,
// EngineRefused offers the output and streaming options to the engine and reports whether
// something was not taken, and Tell shows the message for it. The table's order is the order of
// the tabs.
constexpr std::array<OptionPageEntry, 9> kPages = {{
    {kPageGeneral, GeneralPageProcedure},
    {kPageDecoder, DecoderPageProcedure},
    {kPageStreaming, StreamingPageProcedure},
    {kPageSkins, SkinsPageProcedure},
    {kPageAssociations, AssociationsPageProcedure},
    {kPagePlugins, PluginsPageProcedure},
    {kPageKeys, KeysPageProcedure},
    {kPageDisplay, DisplayPageProcedure},
    {kPageLyricsText, LyricsTextPageProcedure},
}};

// The proxies are compared as text, not as raw arrays, so leftover characters behind the
// terminator do not count as a change.
bool SameStreaming(const MapStreamingOptions& a, const MapStreamingOptions& b) {
    return a.bufferBlocks == b.bufferBlocks && a.prebufferBlocks == b.prebufferBlocks && a.useProxy == b.useProxy &&
           ce::WideView(a.proxy) == ce::WideView(b.proxy);
}

// The engine refuses output options unless stopped and streaming options while a stream is
// connected; what it refused reaches it when the player next opens a track.
bool EngineRefused(PlayerEngine* engine, const AppSettings& settings) {
    MapOutputOptions output{};
    mapGetOutputOptions(engine, &output);
    MapOutputOptions wanted = settings.output;
    // The engine's current thread priority is carried over, so a difference in that field alone
    // neither counts as a change nor is written to the engine.
    wanted.threadPriority = output.threadPriority;
    bool refused = std::memcmp(&output, &wanted, sizeof output) != 0 && mapSetOutputOptions(engine, &wanted) == 0;
    MapStreamingOptions streaming{};
    mapGetStreamingOptions(engine, &streaming);
    if (!SameStreaming(streaming, settings.streaming)) {
        // Starting from the engine's own copy leaves it every streaming field that is not set
        // below.
        MapStreamingOptions changed = streaming;
        changed.bufferBlocks = settings.streaming.bufferBlocks;
        changed.prebufferBlocks = settings.streaming.prebufferBlocks;
        changed.useProxy = settings.streaming.useProxy;
        ce::CopyWide(changed.proxy, ce::WideView(settings.streaming.proxy));
        mapSetStreamingOptions(engine, &changed);
        // The setter's result is not used; reading back shows what was taken. If the engine holds
        // 32 blocks, is given 64 and still reports 32, it refused.
        mapGetStreamingOptions(engine, &streaming);
        refused = refused || !SameStreaming(streaming, changed);
    }
    return refused;
}

void Tell(ce::HWND owner, std::uint16_t textId) {
    const std::u16string text(ce::ResourceText(textId));
    ce::MessageBox(owner, text.c_str(), nullptr, ce::MB_OK | ce::MB_ICONINFORMATION);
}

}  // namespace

std::span<const OptionPageEntry> OptionPageEntries() { return kPages; }

bool ShowOptions(ce::HWND owner, MainSettings& settings, PlayerEngine* engine) {
    if (!ce::InitCommonControls()) return false;
    OptionsContext context{settings, engine};
    std::vector<ce::PROPSHEETPAGE> pages;
    for (const OptionPageEntry& entry : kPages) {
        ce::PROPSHEETPAGE page{};
        page.pszTemplate = entry.dialog;
        page.pfnDlgProc = entry.procedure;
        page.lParam = reinterpret_cast<ce::LPARAM>(&context);
        pages.push_back(page);
    }
    // The header keeps only a pointer to the caption, so the string has to live until
    // PropertySheet returns.
    const std::u16string caption(ce::ResourceText(kStringOptionsCaption));
    ce::PROPSHEETHEADER header{};
    header.dwFlags = ce::PSH_PROPSHEETPAGE | ce::PSH_USECALLBACK | ce::PSH_MAXIMIZE | ce::PSH_NOAPPLYNOW;
    header.hwndParent = owner;
    header.pszCaption = caption.c_str();
    header.nPages = static_cast<ce::UINT>(pages.size());
    header.ppsp = pages.data();
    header.pfnCallback = prefs::SheetCallback;
    // Copied before the sheet runs, because the pages overwrite the settings on OK and the old
    // language would be lost for the comparison below.
    const std::u16string language(ce::WideView(settings.Language));
    // Cancel gives 0 and a failure -1, so both return false before the engine is touched.
    if (ce::PropertySheet(&header) != 1) return false;
    if (engine != nullptr && EngineRefused(engine, settings)) Tell(owner, kStringOptionsAfterStop);
    // Menus and dialogs take their texts when made, so the language is chosen only at start.
    if (language != ce::WideView(settings.Language)) Tell(owner, kStringLanguageAtNextStart);
    return true;
}
