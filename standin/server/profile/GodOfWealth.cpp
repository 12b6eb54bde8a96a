/*
 * Gives a random amount of gold for a visit, once per player, day and slot. A visit is a row in
 * wealth_visits, which visit() writes and hasVisited() looks up for both the visit and the list
 * added to TaskInfo. Since the day is part of the key, a new day opens the slots again without any
 * cleanup.
 */
#include "server/profile/GodOfWealth.h"

namespace standin {
namespace {

// Begins is included and ends is not, so 09:00 belongs to the second slot alone. Rows store the
// position in kSlots, so a change of order would give today's visits to other slots.
struct Slot {
    std::string_view begins, ends;
    int leastGold, mostGold;
};

/// They cover the day, so that whoever comes finds one open.
constexpr Slot kSlots[] = {
    {"00:00", "09:00", 2'000, 8'000},
    {"09:00", "14:00", 3'000, 10'000},
    {"14:00", "19:00", 3'000, 10'000},
    {"19:00", "23:59", 5'000, 20'000},
};

constexpr int kOpen = 1, kTaken = 2;

}  // namespace

GodOfWealth::GodOfWealth(Context& context) : context_(context) {
    context.db.script(R"(CREATE TABLE IF NOT EXISTS wealth_visits (
        uid INTEGER, day INTEGER, slot INTEGER, PRIMARY KEY (uid, day, slot)))");
    context.api.action("CaiShenGet", [this](const Call& call) { return visit(call.account.uid); });
    context.api.extend("TaskInfo", [this](const Call& call, Json::Value& data) {
        data["caishen_config"] = listSlots(call.account.uid);
    });
}

bool GodOfWealth::hasVisited(int uid, int slot) const {
    return context_.db.number("SELECT 1 FROM wealth_visits WHERE uid = ? AND day = ? AND slot = ?", uid,
                              context_.clock.today(), slot);
}

Json::Value GodOfWealth::listSlots(int uid) const {
    Json::Value slots;
    for (int i = 0; i < std::ssize(kSlots); ++i) {
        const Slot& slot = kSlots[i];
        // The tag tells whether the gift was taken, not whether the hour is right: an unvisited
        // slot is shown as open outside its hours too.
        slots.append(object({{"btime", std::string(slot.begins)},
                             {"etime", std::string(slot.ends)},
                             {"minrmb", slot.leastGold},
                             {"maxrmb", slot.mostGold},
                             {"tag", hasVisited(uid, i) ? kTaken : kOpen}}));
    }
    return slots;
}

Answer GodOfWealth::visit(int uid) {
    const std::string now = Clock::format(context_.clock.now(), "%H:%M");
    for (int i = 0; i < std::ssize(kSlots); ++i) {
        const Slot& slot = kSlots[i];
        // Comparing text works because both sides are HH:MM with leading zeros. At 14:30 the loop
        // stops at i = 2, which pays from the 3,000 to 10,000 range and is reported as number 3.
        if (now < slot.begins || now >= slot.ends || hasVisited(uid, i)) continue;
        context_.db.execute("INSERT INTO wealth_visits VALUES (?, ?, ?)", uid, context_.clock.today(), i);
        const int gift =
            context_.wallets.award(uid, Item::Gold, context_.random.between(slot.leastGold, slot.mostGold));
        return object({{"money", context_.wallets.gold(uid)}, {"getmoney", gift}, {"caishenno", i + 1}});
    }
    return refuse("现在不能参拜财神");
}

}  // namespace standin
