// The command-line file list that a start hands to the player window: paths each ended by a
// zero and one more zero at the end. An empty path ends the list for the receiver.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Paths are taken as given; relative ones are made absolute against workingFolder first, since
// the receiving player runs in a folder of its own. Addresses ("scheme://...") stay as they are.
std::u16string CommandLineList(const std::vector<std::string>& arguments, const std::string& workingFolder);
// The paths of a list up to its first empty path.
std::vector<std::u16string> SplitCommandLineList(std::u16string_view list);
