/// What players are called: no name may pass for another's, or for the system's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// The system's own names: on its broadcast lines, and on the bank that nobody else holds.
constexpr const char* kSystemName = "系统";
constexpr const char* kSystemBankerName = "萌萌哒系统";

/// The characters that show as a blank, in UTF-8. Names are compared without them at either end.
const std::string& blanks();

/// "玩家" and the uid: what an account is called until its player chooses a name.
std::string defaultName(int uid);
/// Without blanks at either end.
std::string trimmedName(std::string_view name);

/// Why the player `uid` may not take this trimmed name, whoever else has it; nothing if he may.
std::optional<std::string_view> objectionToName(std::string_view name, int uid);

}  // namespace standin
