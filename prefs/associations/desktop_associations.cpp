/*
 * Makes the player the default application of a row's MIME types by editing mimeapps.list, and
 * undoes it from backups kept in the registry. Associate and Unassociate each read the file once,
 * gather the changes for all the row's types in memory and replace the file in one write. Backups
 * are stored before the file changes and removed after the old openers are back, so the order of
 * these steps matters.
 */
#include "prefs/associations/desktop_associations.h"

#include <optional>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/path.h"
#include "platform/base/replace_file.h"
#include "platform/base/wide_string.h"
#include "platform/base/user_folders.h"
#include "platform/registry/registry.h"
#include "prefs/associations/mime_apps_list.h"

namespace {

// An absent file reads as an empty text, so a first association can create it. A file that is
// there but cannot be read gives nullopt, which makes the callers stop instead of replacing its
// contents with our lines alone.
std::optional<std::string> ReadMimeAppsList() {
    const std::u16string path = MimeAppsListPath();
    if (path.empty()) return std::nullopt;
    std::string text;
    if (ce::ReadWholeFile(path, text)) return text;
    return ce::PathExists(path) ? std::nullopt : std::optional<std::string>(std::string());
}

// Just the first id counts: "tavorin.desktop;a.desktop;" is ours, "a.desktop;tavorin.desktop;" is
// not.
bool OwnedByUs(const std::string& text, const std::string& type) {
    const std::optional<std::string> value = MimeAppsValue(text, kDefaultApplications, type);
    return value && FirstDesktopId(*value) == kDesktopId;
}

class BackupStore {
public:
    explicit BackupStore(bool create) {
        if (create)
            ce::RegCreateKeyEx(ce::HKEY_CURRENT_USER, kAssociationBackupKey, &key_);
        else
            ce::RegOpenKeyEx(ce::HKEY_CURRENT_USER, kAssociationBackupKey, &key_);
    }
    ~BackupStore() {
        if (key_ != nullptr) ce::RegCloseKey(key_);
    }
    // A copy would close the same key a second time.
    BackupStore(const BackupStore&) = delete;
    BackupStore& operator=(const BackupStore&) = delete;

    void Keep(const std::string& type, const std::string& opener) {
        if (key_ != nullptr) ce::RegSetString(key_, ce::FromUtf8(type), ce::FromUtf8(opener));
    }
    std::string Read(const std::string& type) const {
        if (key_ == nullptr) return {};
        const std::u16string name = ce::FromUtf8(type);
        std::uint32_t size = 0;
        std::u16string text;
        if (ce::RegQueryValueEx(key_, name, nullptr, nullptr, &size) == ce::ERROR_SUCCESS && size >= 2) {
            // The size is in bytes: "a.desktop" stored with its terminator takes 20, which makes
            // 10 characters, and 9 once the terminator is cut.
            text.resize(size / 2);
            if (ce::RegQueryValueEx(key_, name, nullptr, text.data(), &size) != ce::ERROR_SUCCESS) text.clear();
            while (!text.empty() && text.back() == u'\0') text.pop_back();
        }
        return ce::ToUtf8(text);
    }
    void Forget(const std::string& type) {
        if (key_ != nullptr) ce::RegDeleteValue(key_, ce::FromUtf8(type));
    }

private:
    ce::HKEY key_ = nullptr;
};

}  // namespace

std::u16string MimeAppsListPath() {
    const std::u16string config = ce::XdgConfigHome();
    return config.empty() ? std::u16string() : ce::JoinPath(config, u"mimeapps.list");
}

bool IsAssociated(const FileTypeRow& row) {
    const std::optional<std::string> text = ReadMimeAppsList();
    if (!text || row.mimeTypes.empty()) return false;
    for (const std::string& type : row.mimeTypes)
        if (!OwnedByUs(*text, type)) return false;
    return true;
}

bool Associate(const FileTypeRow& row) {
    const std::optional<std::string> old = ReadMimeAppsList();
    if (!old) return false;
    std::string text = *old;
    std::vector<std::pair<std::string, std::string>> backups;
    for (const std::string& type : row.mimeTypes) {
        // Skipping a type that is already ours keeps our own id from overwriting the backup of the
        // opener before us.
        if (OwnedByUs(text, type)) continue;
        // A type with no default is backed up as an empty string, which Unassociate takes as no
        // default and so removes the line.
        backups.emplace_back(type, MimeAppsValue(text, kDefaultApplications, type).value_or(std::string()));
        text = WithMimeAppsValue(text, kDefaultApplications, type, std::string(kDesktopId) + ";");
    }
    if (text == *old) return true;
    // The backups first: a crash between the two writes leaves a backup and no change, never a
    // change without its backup.
    BackupStore store(true);
    for (const auto& [type, opener] : backups) store.Keep(type, opener);
    return ce::ReplaceFile(MimeAppsListPath(), text);
}

bool Unassociate(const FileTypeRow& row) {
    const std::optional<std::string> old = ReadMimeAppsList();
    if (!old) return false;
    std::string text = *old;
    BackupStore store(false);
    for (const std::string& type : row.mimeTypes) {
        if (!OwnedByUs(text, type)) continue;
        const std::string backup = store.Read(type);
        text = WithMimeAppsValue(text, kDefaultApplications, type,
                                 backup.empty() ? std::nullopt : std::optional<std::string_view>(backup));
    }
    // The backups go only once the opener they hold is back.
    if (text != *old && !ce::ReplaceFile(MimeAppsListPath(), text)) return false;
    // Covers the types another program has since taken over too, so that a stale opener is not put
    // back later.
    for (const std::string& type : row.mimeTypes) store.Forget(type);
    return true;
}
