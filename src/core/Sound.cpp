/*
 * Maps effects to recording files and passes them to the audio engine. Noises have fixed files,
 * phrases are spoken in a male or a female voice, and playGameEffect() picks one where
 * recordingsOf() finds several. Music and effects both start only while canPlay() allows it, and a
 * sound refused then is dropped, not played later.
 */
#include "core/Sound.h"

#include <fmt/format.h>

#include "core/GameModel.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"

namespace cardhall::Sound {
namespace {

struct Recording {
    // Several rows may share an effect; recordingsOf() collects them all.
    Effect effect;
    // The path below MyRes/Sound for a noise, the bare name for a phrase. The ending .ogg is added
    // later, so it must not be part of the stem.
    std::string_view stem;
};

constexpr Recording kNoises[] = {
    {Effect::AddChip, "audio/ogg/g_addchip"},
    {Effect::Alarm, "audio/ogg/g_alarm"},
    {Effect::CompareStart, "audio/ogg/g_cmp_anim"},
    {Effect::CompareLost, "audio/ogg/g_cmp_fail"},
    {Effect::CompareFire, "audio/ogg/g_cmp_fire"},
    {Effect::CompareLightning, "audio/ogg/g_cmp_light"},
    {Effect::CompareWon, "audio/ogg/g_cmp_suc"},
    {Effect::Deal, "audio/ogg/g_deal"},
    {Effect::Egg, "g_egg"},
    {Effect::Flip, "audio/ogg/g_flop"},
    {Effect::CollectChips, "g_get_chip"},
    {Effect::Fold, "audio/ogg/g_giveup"},
    {Effect::BigHand, "g_max_hand"},
    {Effect::ReceiveGift, "g_recvgift"},
    {Effect::CoinShower, "audio/ogg/g_static_gold"},
    {Effect::Win, "audio/ogg/g_win"},
    {Effect::Click, "audio/ogg/click"},
    {Effect::Point, "g_point"},
    {Effect::SlotEnd, "slot_end"},
    {Effect::SlotReelStop, "slot_run_stop"},
    {Effect::SlotRun, "slot_run"},
    {Effect::SlotStart, "slot_start"},
    {Effect::WheelRun, "audio/ogg/lottery_run"},
    {Effect::FaceBomb, "audio/ogg/face_bomb"},
    {Effect::FaceCheers, "audio/ogg/face_cheers"},
    {Effect::FaceEgg, "audio/ogg/face_egg"},
    {Effect::FaceFlower, "audio/ogg/face_flower"},
    {Effect::FaceKiss, "audio/ogg/face_kiss"},
    {Effect::FaceBrick, "audio/ogg/face_brick"},
    {Effect::Bicycle, "audio/ogg/car_bicycle"},
    {Effect::Motorcycle, "audio/ogg/car_motorcycle"},
    {Effect::Car, "audio/ogg/car_car"},
    {Effect::Look, "audio/ogg/g_watch"},
    {Effect::Kick, "audio/ogg/g_tiren"},
};

/// Each exists in both voices. An effect with several rows picks one by chance.
constexpr Recording kPhrases[] = {
    {Effect::SayRaise, "add"},
    {Effect::SayCompare, "cmp"},
    {Effect::SayCall1, "follow1"},
    {Effect::SayCall2, "follow2"},
    {Effect::SayCall3, "follow3"},
    {Effect::SayFold, "giveup"},
    {Effect::SayReady, "ready"},
    {Effect::SayLook, "watch"},
    {Effect::SayAllIn, "allin"},
    {Effect::SayTakeBank, "qiang"},
    {Effect::SayPassBank, "buqiang"},
    {Effect::SayGetOut, "getout"},
    {Effect::SayGetOut, "getout2"},
    {Effect::SayFlower, "flower"},
    {Effect::SayCheers, "cheers"},
    {Effect::SayKiss, "kiss"},
    {Effect::SayBomb, "bomb"},
    {Effect::SayEgg, "egg"},
    {Effect::SayBrick, "brick"},
    {Effect::SayPlaceBets, "bo_yi_bo"},
    {Effect::SayPlaceBets, "ya_zhu_ya_zhu"},
    {Effect::SayPlaceBets, "mai_ding_li_shou"},
};

// Any value other than kMale gets the female voice. SayFold for a man gives
// MyRes/Sound/player/gg_ogg/m_giveup.ogg.
std::string spoken(std::string_view stem, int sex) {
    return fmt::format("MyRes/Sound/player/{}{}.ogg", sex == kMale ? "gg_ogg/m_" : "mm_ogg/f_", stem);
}

}  // namespace

// Asked only when a sound starts, so a change of either flag does not by itself stop what is
// already playing.
bool canPlay() {
    return !model().resumePending && !model().quiet;
}

void PlayBgSound(std::string_view file) {
    if (canPlay()) audio().playMusic(file);
}

void StopBgSound() {
    // Not subject to canPlay(), so that music can be stopped while new sounds are held back.
    audio().stopMusic();
}

void playEffect(std::string_view file, bool loop) {
    if (canPlay()) audio().playEffect(file, loop);
}

void playGameEffect(Effect effect, int sex) {
    const std::vector<std::string> files = recordingsOf(effect, sex);
    // An effect without a recording stays silent; without this return the choice below would index
    // an empty list.
    if (files.empty()) return;
    // SayPlaceBets has three files and draws an index from 0 to 2; a single file needs no draw.
    playEffect(files.size() == 1 ? files.front() : files[randomInt(0, static_cast<int>(files.size()) - 1)]);
}

std::vector<std::string> recordingsOf(Effect effect, int sex) {
    // These have no table rows, as the file name follows from the distance to SayNiuFirst: 7
    // places after it gives niu07. The enumerators between first and last must therefore stay
    // consecutive and in the order of the files.
    if (effect >= Effect::SayNiuFirst && effect <= Effect::SayNiuLast) {
        const int hand = static_cast<int>(effect) - static_cast<int>(Effect::SayNiuFirst);
        return {spoken(fmt::format("niu{:02}", hand), sex)};
    }
    std::vector<std::string> files;
    // Both tables are searched to the end, since rows of one effect add up. The sex matters only
    // for phrases.
    for (const Recording& noise : kNoises) {
        if (noise.effect == effect) files.push_back(fmt::format("MyRes/Sound/{}.ogg", noise.stem));
    }
    for (const Recording& phrase : kPhrases) {
        if (phrase.effect == effect) files.push_back(spoken(phrase.stem, sex));
    }
    return files;
}

}  // namespace cardhall::Sound
