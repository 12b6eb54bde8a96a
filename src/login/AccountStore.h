/// The account with which the game logs in by itself, kept in the host's files with its password encrypted.
#pragma once

#include <optional>
#include <string>

namespace cardhall {

struct Account {
    std::string user;
    std::string password;
};

/// Nothing unless both texts are there. A password that an older version stored in clear is taken as it is.
std::optional<Account> loadAccount();

/// On the test servers it goes to a file of its own, which is never read.
void storeAccount(const Account& account);

}  // namespace cardhall
