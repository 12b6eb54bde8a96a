/// The free gold that comes with time: the login bonus, bankruptcy relief and the pet's earnings.
#pragma once

#include "server/Context.h"

namespace standin {

/// Once a day, by the days in a row and the VIP level. Keeps the table `login_bonuses` (uid, day).
class LoginBonus : public Feature {
public:
    explicit LoginBonus(Context& context);

private:
    bool isTaken(int uid) const;
    Answer collect(const Account& account);

    Context& context_;
};

/// A few times a day, for a player who is out of gold. Keeps the table `reliefs` (uid, day).
class Relief : public Feature {
public:
    explicit Relief(Context& context);

private:
    int claimsLeft(int uid) const;
    Answer claim(int uid);

    Context& context_;
};

/// Makes gold at ten past every even hour. Keeps the table `pets` (uid, round, collections).
class Pets : public Feature {
public:
    explicit Pets(Context& context);

private:
    struct Pet {
        int level;
        int gold;  ///< waiting to be collected
    };

    int currentRound() const;
    Pet petOf(int uid);
    Answer collect(int uid);

    Context& context_;
};

}  // namespace standin
