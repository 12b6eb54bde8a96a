/// Small helpers that every screen shares: amount texts, names, times, the word filter and files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "engine/base/Files.h"

namespace cardhall::Utils {

// Amounts: plain below 10,000, then in 万 (ten thousand) and 亿 (hundred million). Negative ones read "0".

/// One decimal: "1.2万", "2.3亿".
std::string formatNum(int amount);
/// "15万", but "2.3亿".
std::string formatNum1(int amount);
/// Two decimals.
std::string formatNum2(int amount);
/// No decimals.
std::string toNum0(int amount);
/// Other names of formatNum().
inline constexpr auto& toNum = formatNum;
inline constexpr auto& toNum1 = formatNum;

// Amounts that keep their sign.

/// Whole 万, cut towards zero: "-2万".
std::string createFormatStringInt(int amount);
/// "-1.5万".
std::string createFormatStringFloat(int amount);
/// "-7,654,321".
std::string formatNumWithCommas(std::int64_t amount);

// Texts.

/// Shortens a name to the width of `n` Chinese characters, with ".." where it is cut.
std::string parseName(int n, std::string_view text);
/// Removes spaces, tabs and line ends from both ends.
void trim(std::string& text);
/// Puts one "*" in place of each forbidden word; true when there was any.
bool filterForbiddenWord(std::string& text);

// Times.

/// Seconds since local midnight.
int getCurrentTime();
/// Seconds since midnight of "HH:MM"; 0 for a text of another form.
int getCurrentTime2(std::string_view time);
/// "3月5日" of "2016-03-05"; empty for a text of another form.
std::string getCurrentTime3(std::string_view date);

// Numbers.

/// From `low` to `high`, both included.
int random(int low, int high);
/// A card's value in a points game: its rank, and 10 for a picture.
int toTen(int card);

// Files. Those that write tell whether they succeeded.

std::string getPathOfGame();
bool makeMultiDir(const std::filesystem::path& path);
bool putStrToFile(const std::filesystem::path& file, std::string_view text);
/// Empty when the file cannot be read.
std::string getStrFromFile(const std::filesystem::path& file);

/// Removes from the game's folders the drafts of replacing writes ("….json.Ab12Cd") that are older than
/// `since`, the start of the running game: they were left by a game that ended during a write.
void removeDrafts(std::filesystem::file_time_type since);

/// Makes the folder of an account's chat histories.
bool preMkdirOfChat(int uid);
bool putChatToFile(int uid, int peer, std::string_view text);
/// Empty when there is none, or it cannot be read.
std::string getChatFromFile(int uid, int peer);
/// The same, telling a history that is not there from one that is there and cannot be read.
FileRead readChatFile(int uid, int peer);
/// Empty when the host has no directory for the game.
std::filesystem::path chatFilePath(int uid, int peer);

/// For the player: what is wrong with a stored file, in plain words, and the one thing that helps.
struct FileTrouble {
    std::string wrong;  ///< "这里是一个文件夹"
    std::string helps;  ///< "请把这个文件夹移走"
};
FileTrouble readTrouble(std::error_code problem);
FileTrouble writeTrouble(std::error_code problem);

/// Inflates a gzip or zlib reply; nothing when it is neither or is damaged. It reads at most 20,480 bytes
/// and gives at most 81,920, so a longer reply comes out cut.
std::optional<std::string> ungzip(std::string_view body);

}  // namespace cardhall::Utils
