/// What a chest is, how much goes into one, and what the client refuses before it asks the server.
#pragma once

#include <string>
#include <string_view>

namespace cardhall {

struct ChestRecord {
    int id = 0;       ///< by which its owner locks it
    std::string seq;  ///< by which it is opened
    int gold = 0;
    std::string password;  ///< shown to the owner, and never logged
    int status = 0;
};

namespace ChestRules {

inline constexpr std::size_t kSeqLength = 10, kPasswordLength = 8;
/// Up to this maximum the slider chooses single coins.
inline constexpr int kFineMaximum = 100'000;

bool givingAllowed();
/// The gold in one chest, and the number of chests, for a VIP level; 0 for level 0.
int goldLimit(int level);
int countLimit(int level);

/// The gold that a slider position from 0 to 1 stands for; never more than the maximum.
int sliderAmount(float position, int maximum);

// Each check gives the words of its refusal, or nothing when all is well.

std::string_view checkSaving(int level, int amount);
std::string_view checkLocking(int locks, std::string_view password);
std::string_view checkOpening(std::string_view seq, std::string_view password);

}  // namespace ChestRules
}  // namespace cardhall
