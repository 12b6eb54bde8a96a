/// The account with which the game logs in by itself, kept in the host's files with its password encrypted.
#pragma once

#include <optional>
#include <string>

namespace cardhall {

struct Account {
    std::string user;
    std::string password;
};

/// What the device holds of the account. Only a first start has no files; a stored file that is there but
/// cannot be read stops the start, since a new account would be written over the old one.
struct StoredAccount {
    /// To log in with. Without it, and without a problem, a new account is to be made.
    std::optional<Account> account;
    /// The name under which a damaged account was kept, since a new one is to be made: for the player.
    std::string keptAs;
    /// Why the start cannot go on, for the player: which file cannot be read, and why.
    std::string problem;
};

/// An account file that does not give both texts, or whose password the key does not open, is damaged: it is
/// first kept aside. A password that an older version stored in clear is taken as it is. An account that
/// could not be stored in this run is the one to log in with.
StoredAccount loadAccount();

/// On the test servers it goes to a file of its own, which is never read. A key that cannot be read is left
/// as it is. When the account cannot be stored the player is told why, and it is stored as soon as writing
/// works again during the run.
void storeAccount(const Account& account);

}  // namespace cardhall
